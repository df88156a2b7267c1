#include "app/ProposalApp.h"

#include "app/PlanDescription.h"
#include "app/StageAhead.h"
#include "design/ResultArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "estimate/GraphScale.h"
#include "model/AmountFormat.h"
#include "model/ProposalBounds.h"
#include "model/ProposalStore.h"
#include "model/SeasonalEstimate.h"
#include "model/Version.h"
#include "output/SavedImages.h"
#include "platform/stage/StageView.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace zyv {

ProposalApp::ProposalApp(const Platform &platform, QObject *parent)
    : ProposalApp(platform, Build::Whole, parent)
{
}

ProposalApp::ProposalApp(const Platform &platform, Build build, QObject *parent)
    : QObject(parent), m_platform(platform)
{
    prepareScene();
    if (build == Build::ApartOnWorker) {
        // As the application's start builds it, only waited for here.
        StageAhead(imageFolderLabels(m_platform)).take().finishIn(m_scene, m_registry);
        return;
    }
    design::StageBuilder builder(&m_scene, m_registry);
    builder.setImageFolders(imageFolderLabels(m_platform));
    builder.setLineEditsWhenNeeded(build == Build::TextInputsWhenNeeded);
    design::buildStage(builder);
}

ProposalApp::ProposalApp(const Platform &platform, design::BuiltStage built, QObject *parent)
    : QObject(parent), m_platform(platform)
{
    prepareScene();
    built.finishIn(m_scene, m_registry);
}

void ProposalApp::prepareScene()
{
    m_scene.setSceneRect(0, 0, kStageWidth, kStageHeight);
    // Panels move in and out all the time; an index would only cost.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    desktopDownloadDir =
        savedImageFolders(m_platform.home->path(), m_platform.home->downloadPath()).value(1);
}

QStringList ProposalApp::imageFolderLabels(const Platform &platform)
{
    const QString home = platform.home->path();
    QStringList labels;
    for (const QString &folder : savedImageFolders(home, platform.home->downloadPath()))
        labels.append(folderLabel(home, folder));
    return labels;
}

void ProposalApp::makeDeferredControls()
{
    for (QGraphicsItem *item : m_scene.items())
        if (!item->parentItem())
            TextInput::makeLineEdits(item);
}

ProposalApp::~ProposalApp()
{
    // Like a crash, the end of the run writes nothing of its own: what the timer
    // has queued is written (the store waits for it), a change of the last half
    // second is not.
    // The camera may outlive the stage its fallback shows the picker on.
    if (m_platform.camera)
        m_platform.camera->setFallback({});
}

void ProposalApp::showPanel(const QString &name)
{
    m_stage.showPanel(name);
}

void ProposalApp::hidePanel(const QString &name)
{
    m_stage.hidePanel(name);
}

bool ProposalApp::isPanelShown(const QString &name) const
{
    return m_stage.isPanelShown(name);
}

const QStringList &ProposalApp::screenPanels()
{
    // One list with the reader of kept documents, which refuses any other name.
    return bounds::screenPanels();
}

void ProposalApp::onPress(const QString &path, Handler handler)
{
    connect(clip(path), &Clip::pressed, this, handler);
}

void ProposalApp::onTap(const QString &path, Handler handler)
{
    connect(clip(path), &Clip::tapped, this, handler);
}

// ---- Start-up ----

void ProposalApp::startUp()
{
    if (m_started)
        return;
    m_started = true;
    // The proposal's record of the form and the quotation follows them from the first fill.
    followFormAndQuotation();
    startFormatsAndConstants(); // 1
    startResultTabs();          // 2, 3
    startInputFormStyling();    // 4 to 8
    startInputFormRows();       // 9 to 11
    startQuotationStyling();    // 12
    markButtons();              // 13
    startTextInputs();          // 14
    // 15: the save notices start hidden (laid out so).
    onPress(u"pageTab/saveBtn"_s, &ProposalApp::onSaveBtnDown);
    onPress(u"saveErrorWindow/BtnSaveErrorOK"_s, &ProposalApp::returnSaveErrorWindow);
    node(u"saveFinishWindow"_s)->setVisible(false);
    node(u"saveAlertWindow"_s)->setVisible(false);
    // The print windows, like the save notices, are no screen of the kept proposal.
    node(u"printWindow"_s)->setVisible(false);
    node(u"printErrorWindow"_s)->setVisible(false);
    startSavedImages(); // 16
    startPlanLayers();  // 17 to 20
    // 21: the stage view takes touch and gestures; the photo layer takes the
    // two-finger zoom (and the desktop's) once its handler is attached.
    clip(u"containerPhoto"_s)->setZoomable(true);
    startRegistrationAndTop(); // 22
    startVisibility();         // 23
    startNavigation();         // 24, 25
    startWindows();            // 26
    // 27: once per run; the reply may come at any later moment, or never.
    checkLatestVersion();
    onTap(u"page00Hyousi"_s, &ProposalApp::page00HyousiCLICK); // 28
    describePlan(*this);
    startHistory();
    // Then the work kept from the last run is offered over the cover.
    startWorkInProgress();
}

void ProposalApp::startFormatsAndConstants()
{
    tf = 20;
    tanka = zyv::tanka;
    label(u"keisai"_s)->setText(design::keisaiText(tanka));
    pattern = amountPattern();
    tf2 = 19;
    addPosX = 980;
    addPosY = 140;
    myRotateTimeLength = 200;
    KakidashiPacArray.clear();
    KakidashiZyvArray.clear();
    KakidashiZyvExistArray.clear();
    imageLoadMode = false;
    // The size factors of the five air-conditioner icon kinds come with the catalogue.
    for (int kind = 1; kind <= 5; ++kind)
        revisePac[kind] = Catalogue::standard().revisePac(kind);
    currentVersion = QString::fromLatin1(appVersion);
}

void ProposalApp::startResultTabs()
{
    const QStringList tabs = {u"pageTab/BtnHaichizu"_s, u"pageTab/BtnSetsudenNatsu"_s,
                              u"pageTab/BtnSetsudenFuyu"_s, u"pageTab/BtnSetsudenTsunen"_s,
                              u"pageTab/BtnMitsumori"_s};
    // Only the layout tab's marker shows until the bar is first used.
    const Handler handlers[] = {
        &ProposalApp::TabChangeHaichizu, &ProposalApp::TabChangeSetsudenNatsu,
        &ProposalApp::TabChangeSetsudenFuyu, &ProposalApp::TabChangeSetsudenTsunen,
        &ProposalApp::TabChangeMitsumori};
    for (qsizetype t = 0; t < tabs.size(); ++t)
        onPress(tabs[t], handlers[t]);
    setActiveTab(u"BtnHaichizu"_s);
    ShisanGraphX = 745;
    ShisanPowerGraphY = 186;
    ShisanFeeGraphY = 460;
    ShisanTsunenGraphFuyuY = 85;
    ShisanTsunenPowerGraphX = 218;
    ShisanTsunenFeeGraphX = 743;
    ShisanTsunenGraphNatsuY = 361;
}

void ProposalApp::startInputFormStyling()
{
    catalogue = Catalogue::standard(); // 4

    for (int row = 1; row <= 4; ++row) { // 5
        fillDropDown(u"setsudenInput/"_s + rowName(u"CbPacType"_s, row), catalogue.PacTypeArray,
                     tf);
        fillDropDown(u"setsudenInput/"_s + rowName(u"CbPacName"_s, row), catalogue.pacNameList(0),
                     tf);
        fillDropDown(u"setsudenInput/"_s + rowName(u"CbPacNum"_s, row), catalogue.PacNumArray, tf);
    }

    startChangeHandlers(); // 6

    // 7: fans and the frequency.
    for (int row = 1; row <= 6; ++row) {
        fillDropDown(u"setsudenInput/"_s + rowName(u"CbZyvNum"_s, row), catalogue.ZyvNumArray, tf);
        fillDropDown(u"setsudenInput/"_s + rowName(u"CbZyvName"_s, row), catalogue.ZyvNameArray,
                     tf);
    }
    fillDropDown(u"setsudenInput/CbZyvHz"_s, catalogue.ZyvHzArray01, tf);

    // 8: summer set-points, 26 and 28 degrees.
    startSetPoints(u"setsudenNatsu"_s, catalogue.TempArrayNatsu, 0, 2);
    graphMemoriH = zyv::graphMemoriH;
}

void ProposalApp::startSetPoints(const QString &season, const ItemList &temperatures, int before,
                                 int after)
{
    fillDropDown(season + u"/CbTempBf"_s, temperatures, tf);
    fillDropDown(season + u"/CbTempAf"_s, temperatures, tf);
    dropDown(season + u"/CbTempBf"_s)->setCurrentIndex(before);
    dropDown(season + u"/CbTempAf"_s)->setCurrentIndex(after);
}

void ProposalApp::startInputFormRows()
{
    for (int row = 2; row <= 4; ++row) {
        node(u"setsudenInput/"_s + rowName(u"addPacBtn"_s, row))->setVisible(true);
        for (const QString &prefix : {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s})
            node(u"setsudenInput/"_s + rowName(prefix, row))->setVisible(false);
    }
    for (int row = 2; row <= 3; ++row) {
        node(u"setsudenInput/"_s + rowName(u"addZyvBtn"_s, row))->setVisible(true);
        for (const QString &prefix : {u"CbZyvName"_s, u"CbZyvNum"_s})
            node(u"setsudenInput/"_s + rowName(prefix, row))->setVisible(false);
    }

    // 10: a line layer on top of each graph.
    nGraphLineThickness = 4;
    nGraphLineColor = 0x003366;
    const auto lineLayer = [this](const QString &graph) {
        Clip *g = clip(u"pageGraph/"_s + graph);
        auto *layer = new Clip(graph + u"Line"_s, g->size(), g);
        layer->setPainter(art::result::lineLayer());
        return layer;
    };
    myPowerGraphLineNatsu = lineLayer(u"powerGraphNatsu"_s);
    myFeeGraphLineNatsu = lineLayer(u"feeGraphNatsu"_s);
    onPress(u"setsudenInput/addPacBtn02"_s, &ProposalApp::addPac02);
    onPress(u"setsudenInput/addPacBtn03"_s, &ProposalApp::addPac03);
    onPress(u"setsudenInput/addPacBtn04"_s, &ProposalApp::addPac04);
    onPress(u"setsudenInput/addZyvBtn02"_s, &ProposalApp::addZyv02);
    onPress(u"setsudenInput/addZyvBtn03"_s, &ProposalApp::addZyv03);

    // 11: winter set-points, 22 and 20 degrees, and the winter line layers.
    startSetPoints(u"setsudenFuyu"_s, catalogue.TempArrayFuyu, 4, 2);
    myPowerGraphLineFuyu = lineLayer(u"powerGraphFuyu"_s);
    myFeeGraphLineFuyu = lineLayer(u"feeGraphFuyu"_s);
}

void ProposalApp::startQuotationStyling()
{
    for (int row = 1; row <= 10; ++row)
        fillDropDown(u"ctnMitsumori/"_s + rowName(u"CbBuzaiNum"_s, row), catalogue.NumArray, tf2);
    for (int row = 1; row <= 2; ++row) {
        const QString path = u"ctnMitsumori/"_s + rowName(u"CbInverterName"_s, row);
        fillDropDown(path, catalogue.InverterNameArray, tf2);
        connect(dropDown(path), &DropDown::changed, this,
                row == 1 ? &ProposalApp::cbCbInverterNameChange01
                         : &ProposalApp::cbCbInverterNameChange02);
    }
    // The inverter prices show the first row's price before the sheet is ever opened.
    resetQuotationChoices();
    for (int k = 1; k <= 8; ++k)
        label(u"ctnMitsumori/"_s + rowName(u"tbBuzaiTanka"_s, k))
            ->setText(formatAmount(catalogue.buzaiPrice(k - 1)));
    for (int row = 1; row <= 10; ++row)
        connect(dropDown(u"ctnMitsumori/"_s + rowName(u"CbBuzaiNum"_s, row)), &DropDown::changed,
                this, &ProposalApp::CalcNumChange);
    std::fill(std::begin(zyvKei), std::end(zyvKei), 0u);
    std::fill(std::begin(buzaiKei), std::end(buzaiKei), 0u);
    zyvSyoukei = buzaiSyoukei = goukei = 0;
}

void ProposalApp::markButtons()
{
    // The screen design makes every button clip as a button (addPacBtn02 and
    // btnLoadImage included, which no naming rule would catch); the mail button
    // is explicitly not one, and still takes presses.
    clip(u"pageTab/sendMailBtn"_s)->setButtonMode(false);
}

void ProposalApp::startTextInputs()
{
    const TextInputStyle style = design::textInputStyle(inputTf);
    for (const QString &path :
         {u"page02Registration/clientNameTB"_s, u"page02Registration/kaishaNameTB"_s,
          u"page02Registration/shitenNameTB"_s, u"page02Registration/TantoNameTB"_s,
          u"page05Shukushaku/shukushakuTB"_s, u"page06RoomSizeSet/roomSizeTateTB"_s,
          u"page06RoomSizeSet/roomSizeYokoTB"_s})
        input(path)->setStyle(style);
    input(u"page06RoomSizeSet/roomSizeTateTB"_s)->setAllowedCharacters(u"0-9."_s);
    input(u"page06RoomSizeSet/roomSizeYokoTB"_s)->setAllowedCharacters(u"0-9."_s);
    input(u"page05Shukushaku/shukushakuTB"_s)->setAllowedCharacters(u"0-9"_s);
}

void ProposalApp::startSavedImages()
{
    loadImageDir = QDir(m_platform.home->path()).filePath(u"Download"_s);
    onPress(u"page01Top/viewFileBtn"_s, &ProposalApp::goToPage14LoadImage);
    DropDown *list = dropDown(u"page14LoadImage/CbLoadImage"_s);
    list->setCurrentIndex(0);
    // The rows take the form's format now; the field takes it when the list is filled.
    list->setStyle(design::dropDownStyle(tf));
    list->setFieldPixelSize(theme::kCaption);
    onPress(u"page14LoadImage/btnLoadImage"_s, &ProposalApp::loadSavedImage);
    m_savedImages.wireSavedImageList();
}

void ProposalApp::startPlanLayers()
{
    node(u"containerPhoto"_s)->setPos(kStageWidth / 2.0, kStageHeight / 2.0);

    // Icon layers inside container3, later ones above earlier ones; the room
    // rectangle's layer above them all.
    auto *icons = node(u"container3"_s);
    auto layer = [icons](const QString &name) { return new Clip(name, {}, icons); };
    for (int kind = 1; kind <= 4; ++kind)
        containerPac[kind] = layer(rowName(u"containerPac"_s, kind));
    for (int kind = 1; kind <= 8; ++kind)
        containerZyv[kind] = layer(rowName(u"containerZyv"_s, kind));
    containerPac[5] = layer(rowName(u"containerPac"_s, 5));
    wireEquipmentIcons();
    cornerArr.clear();
    spriteArr.clear();
    for (auto &list : myAirArr)
        list.clear();
    for (auto &list : myPacArr)
        list.clear();

    drawModeFalse();
    i = 0;
    nThickness = 10;
    nColor = 0x4F4F4F;
    connect(clip(u"pageDraw/drawArea"_s), &Clip::tapped, this, &ProposalApp::addCorner);
    hitSpriteArray.clear();
    hitCornerArray.clear();

    A3widthmm = 420;
    A4widthmm = 297;
    syukusyakuBase10m = 10000;
    syukusyakuNum = 100;
    syukusyakuMode = 0;
    containerAreaSq = layer(u"containerAreaSq"_s);
    node(u"container3/tbAreaSqWidth"_s)->setVisible(false);
    node(u"container3/tbAreaSqHeight"_s)->setVisible(false);
    connect(clip(u"LBall"_s), &Clip::pressed, this, &ProposalApp::LBallpickup);
    connect(clip(u"LBall"_s), &Clip::released, this, &ProposalApp::LBallplace);
    connect(clip(u"LBall"_s), &Clip::left, this, &ProposalApp::LBallplace);
    connect(clip(u"RBall"_s), &Clip::pressed, this, &ProposalApp::RBallpickup);
    connect(clip(u"RBall"_s), &Clip::released, this, &ProposalApp::RBallplace);
    connect(clip(u"RBall"_s), &Clip::left, this, &ProposalApp::RBallplace);
}

void ProposalApp::startRegistrationAndTop()
{
    clientName.clear();
    kashaName.clear();
    shitenName.clear();
    tantoName.clear();
    inVisibleX = 2000;
    onPress(u"returnTopBtn"_s, &ProposalApp::returnTopAlert);
    onPress(u"returnTopAlertWindow/BtnReturnTopCancelAlert"_s, &ProposalApp::returnTopCancel);
    onPress(u"returnTopAlertWindow/BtnReturnTopAlert"_s, &ProposalApp::returnTop);
    onPress(u"pageTab/sendMailBtn"_s, &ProposalApp::sendMail);
    onPress(u"pageTab/printBtn"_s, &ProposalApp::openPrintWindow);
    onPress(u"printWindow/BtnPrintOK"_s, &ProposalApp::printOK);
    onPress(u"printWindow/BtnPrintCancel"_s, &ProposalApp::printCancel);
    onPress(u"printErrorWindow/BtnPrintErrorOK"_s, &ProposalApp::printErrorOK);
    connect(clip(u"printWindow/printCopiesMinusBtn"_s), &Clip::pressed, this,
            [this] { printCopiesStep(-1); });
    connect(clip(u"printWindow/printCopiesPlusBtn"_s), &Clip::pressed, this,
            [this] { printCopiesStep(1); });
    connect(clip(u"printWindow/printColorBtn"_s), &Clip::pressed, this,
            [this] { printPickColor(true); });
    connect(clip(u"printWindow/printGrayBtn"_s), &Clip::pressed, this,
            [this] { printPickColor(false); });
    onPress(u"page15deleteZumenFile/deleteZumenFileBtn"_s, &ProposalApp::deleteZumenOutFile);
    onPress(u"page15deleteZumenFile/BtnDeleteZumenCancel"_s, &ProposalApp::deleteZumenCancel);
}

void ProposalApp::startVisibility()
{
    // Every panel of the registry but the cover is parked; the three plan
    // layers stay where they are laid out.
    for (const QString &panel : screenPanels())
        hidePanel(panel);
    showPanel(u"page00Hyousi"_s);
    node(u"photo_mask"_s)->setOpacity(1);
}

void ProposalApp::startNavigation()
{
    onPress(u"page01Top/newFileBtn"_s, &ProposalApp::gotoPage02Registration);
    onPress(u"page02Registration/RegistrationOKBtn"_s, &ProposalApp::gotoPage03Ceil);
    onPress(u"page03Ceil/ceilHighBtn"_s, &ProposalApp::ceilHighGotoPage04Zumen);
    onPress(u"page03Ceil/ceilLowBtn"_s, &ProposalApp::ceilLowGotoPage04Zumen);
    onPress(u"page03Ceil/returnBtn"_s, &ProposalApp::returnFromPage03);
    CeilHgihMode = false;
    onPress(u"page04Zumen/returnBtn"_s, &ProposalApp::returnFromPage04);
    wirePlanButtons();
    wirePhotoPicker();
    roomSizeMeterMode = true;
    photoMaskAlpha = 0.5;
    node(u"LBall"_s)->setVisible(false);
    node(u"RBall"_s)->setVisible(false);

    PacZYVCnt = 0;
    syukusyakuHosei = 1;
    copyRightX = 28;
    node(u"copyRight"_s)->setVisible(true);
    node(u"keisai"_s)->setVisible(false);
}

void ProposalApp::startWindows()
{
    hidePanel(u"errorMsgWindow"_s);
    onPress(u"errorMsgWindow/BtnErrorOK"_s, &ProposalApp::returnErrorWindow);
    hidePanel(u"page02AlertWindow"_s);
    onPress(u"page02AlertWindow/BtnPage02OK"_s, &ProposalApp::okPage02Window);
    onPress(u"page02AlertWindow/BtnPage02Return"_s, &ProposalApp::returnPage02Window);
    connect(dropDown(u"page14LoadImage/CbLoadImage"_s), &DropDown::tapped, this,
            &ProposalApp::cbLoadImageCLICK);
    hidePanel(u"quitWindow"_s);
    onPress(u"quitWindow/BtnQuitOK"_s, &ProposalApp::quitOK);
    onPress(u"quitWindow/BtnQuitCancel"_s, &ProposalApp::quitCancel);
}

// ---- Floor plan: the icons follow the scale bar ----

void ProposalApp::resizePlanIcons(double fanScale)
{
    const auto resize = [this](Clip *icon, double scale) {
        if (ProposalIcon *entry = iconEntry(icon)) {
            entry->scale = scale;
            syncIcon(icon, *entry);
        } else if (icon->scale() != scale) {
            // As syncIcon: Qt marks the item changed even for the same scale.
            icon->setScale(scale);
        }
    };
    for (int kind = 1; kind <= 8; ++kind)
        for (Clip *icon : std::as_const(myAirArr[kind]))
            resize(icon, fanScale);
    for (int kind = 1; kind <= 5; ++kind)
        for (Clip *icon : std::as_const(myPacArr[kind]))
            resize(icon, fanScale * revisePac[kind]);
}

} // namespace zyv
