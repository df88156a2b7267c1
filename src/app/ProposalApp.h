// The one controller: it owns the stage with every panel, layer and control,
// every piece of state, and every handler.
#pragma once

#include "app/KeepController.h"
#include "app/LibraryController.h"
#include "app/ResumeOffer.h"
#include "catalogue/Catalogue.h"
#include "design/BuiltStage.h"
#include "design/Stage.h"
#include "estimate/EstimateController.h"
#include "estimate/ResultTabsController.h"
#include "layout/LayoutController.h"
#include "model/IconIndex.h"
#include "model/Proposal.h"
#include "model/ProposalDocument.h"
#include "model/ScaleRules.h"
#include "output/ExportController.h"
#include "output/MailController.h"
#include "output/OffThread.h"
#include "output/PrintController.h"
#include "output/SavedImagesController.h"
#include "plan/ModelFollow.h"
#include "plan/PhotoController.h"
#include "plan/PhotoPickerList.h"
#include "plan/PlanWizardController.h"
#include "plan/RoomController.h"
#include "plan/ScaleController.h"
#include "plan/WallController.h"
#include "plan/WallTrace.h"
#include "platform/Platform.h"
#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/Registry.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"
#include "quote/QuoteController.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <limits>
#include <memory>

namespace zyv {

struct QuotationInput;
class WallSprite;
struct DecodedPhoto;
class EquipmentIcon;
class ProposalStore;
struct ExportPage;

class ProposalApp : public QObject
{
    Q_OBJECT
public:
    // How the stage is built: every control whole at once (tests and tools), or
    // for the application's start, with the text inputs' line edits made when
    // first needed (see TextInput) and the rest by makeDeferredControls(); that
    // also on a thread of its own, apart from the scene, which then takes it
    // (see design::BuiltStage).
    enum class Build
    {
        Whole,
        TextInputsWhenNeeded,
        ApartOnWorker
    };
    explicit ProposalApp(const Platform &platform, QObject *parent = nullptr);
    ProposalApp(const Platform &platform, Build build, QObject *parent = nullptr);
    // On the stage built apart beforehand (buildStageApart with imageFolderLabels,
    // its objects given to this thread).
    ProposalApp(const Platform &platform, design::BuiltStage built, QObject *parent = nullptr);
    // How the stage names the folders whose images can be opened.
    static QStringList imageFolderLabels(const Platform &platform);
    ~ProposalApp() override;

    // Makes what the build left to be made when needed (idle time after the start).
    void makeDeferredControls();

    QGraphicsScene *scene() { return &m_scene; }
    const Registry &registry() const { return m_registry; }
    const Platform &platform() const { return m_platform; }

    // Runs the start-up sequence once; the stage view calls it on its first display.
    void startUp();
    bool isStarted() const { return m_started; }

    // ---- Reaching the stage by name ("panel/control") ----
    // The stage's own lookups (see Stage).
    QGraphicsObject *node(const QString &path) const { return m_stage.node(path); }
    template <class T> T *get(const QString &path) const { return m_stage.get<T>(path); }
    Clip *clip(const QString &path) const { return m_stage.clip(path); }
    DropDown *dropDown(const QString &path) const { return m_stage.dropDown(path); }
    TextLabel *label(const QString &path) const { return m_stage.label(path); }
    TextInput *input(const QString &path) const { return m_stage.input(path); }
    // A numbered row's name: "CbPacType" and 1 give "CbPacType01", 10 gives "...010".
    static QString rowName(const QString &prefix, int row) { return Stage::rowName(prefix, row); }

    // Screens are shown at x = 0 and parked at x = inVisibleX; y stays as laid out.
    void showPanel(const QString &name);
    void hidePanel(const QString &name);
    bool isPanelShown(const QString &name) const;
    // Every panel that is shown and hidden by position (the three plan layers aside).
    static const QStringList &screenPanels();

    // ---- Input checks ----
    bool checkPage(unsigned code);
    void returnErrorWindow();
    void cbLoadImageCLICK();

    // ---- Opening screens and the full reset ----
    void page00HyousiCLICK();
    void gotoPage02Registration();
    void gotoPage03Ceil();
    void ResistClientName();
    void okPage02Window();
    void returnPage02Window();
    void ceilHighGotoPage04Zumen();
    void ceilLowGotoPage04Zumen();
    void returnFromPage03();
    void returnFromPage04();
    void returnTopAlert();
    void returnTopCancel();
    void returnTop();

    // ---- Estimate form, seasonal estimate, graphs, result tabs, quotation ----
    // Input form (rows shown, type changes, enable rules).
    void addPac02() { m_estimate.addPac02(); }
    void addPac03() { m_estimate.addPac03(); }
    void addPac04() { m_estimate.addPac04(); }
    void addZyv02() { m_estimate.addZyv02(); }
    void addZyv03() { m_estimate.addZyv03(); }
    void ShisanZyvBtnAndCbViewReload() { m_estimate.ShisanZyvBtnAndCbViewReload(); }
    void cbPacTypeChange01() { m_estimate.cbPacTypeChange01(); }
    void cbPacTypeChange02() { m_estimate.cbPacTypeChange02(); }
    void cbPacTypeChange03() { m_estimate.cbPacTypeChange03(); }
    void cbPacTypeChange04() { m_estimate.cbPacTypeChange04(); }
    // Any pick on the form or a set-point: name is the changed drop-down's own name.
    void setsudenCalc(const QString &name) { m_estimate.setsudenCalc(name); }
    void chgCbPacNumEna(const QString &name, const QString &label)
    {
        m_estimate.chgCbPacNumEna(name, label);
    }
    void chgCbZyvNumEna(const QString &name, const QString &label)
    {
        m_estimate.chgCbZyvNumEna(name, label);
    }
    void pacTypeChangeAll() { m_estimate.pacTypeChangeAll(); }
    // Seasonal calculations; winter ends with the annual figures and the quotation's fans.
    void culcShisanNatsu() { m_estimate.culcShisanNatsu(); }
    void culcShisanFuyu() { m_estimate.culcShisanFuyu(); }
    // Result tabs. openResultTabs opens the bar on the layout view (called on leaving
    // the placement screen).
    void openResultTabs() { m_tabs.openResultTabs(); }
    void TabChangeHaichizu() { m_tabs.TabChangeHaichizu(); }
    void TabChangeSetsudenNatsu() { m_tabs.TabChangeSetsudenNatsu(); }
    void TabChangeSetsudenFuyu() { m_tabs.TabChangeSetsudenFuyu(); }
    void TabChangeSetsudenTsunen() { m_tabs.TabChangeSetsudenTsunen(); }
    void TabChangeMitsumori() { m_tabs.TabChangeMitsumori(); }
    void HaichizuView() { m_tabs.HaichizuView(); }
    void ShisanNatsuView() { m_tabs.ShisanNatsuView(); }
    void ShisanFuyuView() { m_tabs.ShisanFuyuView(); }
    void ShisanTsunenView() { m_tabs.ShisanTsunenView(); }
    void MitsumoriView() { m_tabs.MitsumoriView(); }
    void MitsumoriKakidashiFromShisan() { m_tabs.MitsumoriKakidashiFromShisan(); }
    // Quotation sheet.
    void cbZyvNameMitsumoriChangeAll() { m_quote.cbZyvNameMitsumoriChangeAll(); }
    void cbCbInverterNameChange01() { m_quote.cbCbInverterNameChange01(); }
    void cbCbInverterNameChange02() { m_quote.cbCbInverterNameChange02(); }
    void CalcNumChange() { m_quote.CalcNumChange(); }
    void MitsumoriCalc() { m_quote.MitsumoriCalc(); }
    void ChgShowTxt() { m_quote.ChgShowTxt(); }

    // ---- Floor plan: photo, scale, room rectangle, wall tracing, wizard ----
    // Photo layer.
    void cameraStart() { m_photo.cameraStart(); }
    void onComplete(const QUrl &photo) { m_photo.onComplete(photo); }
    void photoHaichiListenerInit() { m_photo.photoHaichiListenerInit(); }
    void imgLock() { m_photo.imgLock(); }
    void startDragImg(QPointF scenePos) { m_photo.startDragImg(scenePos); }
    void stopDragImg() { m_photo.stopDragImg(); }
    void onZoom(double factor) { m_photo.onZoom(factor); }
    // The holder of the shown photo inside containerPhoto, or null.
    Clip *photoHolder() const { return m_photo.photoHolder(); }
    bool isPhotoUnlocked() const { return m_proposal.photo.unlocked; }
    void returnPhotoErrorWindow() { m_photo.returnPhotoErrorWindow(); }

    // Photo picker, the camera's fallback: the stored images on the stage; a
    // chosen file reaches done as the camera's photo would.
    void photoPickerOpen(Camera::Done done) { m_photo.photoPickerOpen(std::move(done)); }
    void photoPickerCancel() { m_photo.photoPickerCancel(); }
    // Chooses the tile at index (from 0, newest first), as a tap on it does.
    void photoPickerChoose(int index) { m_photo.photoPickerChoose(index); }
    bool isPhotoPickerOpen() const { return m_photo.isPhotoPickerOpen(); }

    // Scale bar and free ruler.
    void LBallpickup(QPointF scenePos) { m_scale.LBallpickup(scenePos); }
    void RBallpickup(QPointF scenePos) { m_scale.RBallpickup(scenePos); }
    void SliderBallMove() { m_scale.SliderBallMove(); }
    void LBallplace() { m_scale.LBallplace(); }
    void RBallplace() { m_scale.RBallplace(); }
    void syukusyakuZyvPacChange() { m_scale.syukusyakuZyvPacChange(); }

    // Room rectangle.
    void gotoPage06RoomSizeSet() { m_room.gotoPage06RoomSizeSet(); }
    void returnFromPage06() { m_room.returnFromPage06(); }
    void makeAreaSq() { m_room.makeAreaSq(); }

    // Wall tracing.
    void addCorner(QPointF scenePos) { m_walls.addCorner(scenePos); }
    void drawModeTrue() { m_walls.drawModeTrue(); }
    void drawModeFalse() { m_walls.drawModeFalse(); }
    void lineDelete() { m_walls.lineDelete(); }
    void lineBack() { m_walls.lineBack(); }
    void wallLineBack() { m_walls.wallLineBack(); }
    void wallLineReTry() { m_walls.wallLineReTry(); }
    // Room-size mode: the drawn rectangle's four corners as the closed outline.
    void traceAreaSq() { m_walls.traceAreaSq(); }

    // Wizard.
    void A3GotoPage05Shukushaku() { m_wizard.A3GotoPage05Shukushaku(); }
    void A4GotoPage05Shukushaku() { m_wizard.A4GotoPage05Shukushaku(); }
    void gotoPage07CameraStartUnknown() { m_wizard.gotoPage07CameraStartUnknown(); }
    void gotoPage07CameraStart50() { m_wizard.gotoPage07CameraStart50(); }
    void gotoPage07CameraStart100() { m_wizard.gotoPage07CameraStart100(); }
    void gotoPage07CameraStart200() { m_wizard.gotoPage07CameraStart200(); }
    void gotoPage07CameraStart250() { m_wizard.gotoPage07CameraStart250(); }
    void gotoPage07CameraStart300() { m_wizard.gotoPage07CameraStart300(); }
    void gotoPage07CameraStartOther() { m_wizard.gotoPage07CameraStartOther(); }
    void returnFromPage05() { m_wizard.returnFromPage05(); }
    void returnFromPage07() { m_wizard.returnFromPage07(); }
    void gotoPage07CameraStart() { m_wizard.gotoPage07CameraStart(); }
    void gotoPage08Camera() { m_wizard.gotoPage08Camera(); }
    void gotoPage10PosFit() { m_wizard.gotoPage10PosFit(); }
    void returnFrom10PosFit() { m_wizard.returnFrom10PosFit(); }
    void gotoNextPageFrom10PosFit() { m_wizard.gotoNextPageFrom10PosFit(); }
    void gotoPage11FreeShukushaku() { m_wizard.gotoPage11FreeShukushaku(); }
    void returnFrom11FreeShukushaku() { m_wizard.returnFrom11FreeShukushaku(); }
    void gotoPage12WallLine() { m_wizard.gotoPage12WallLine(); }
    void gotoNextPageFrom12WallLine() { m_wizard.gotoNextPageFrom12WallLine(); }
    void gotoPage13Haichi() { m_wizard.gotoPage13Haichi(); }

    // ---- Equipment icons ----
    // Adding, on release of the kind's add button.
    void addAir01() { m_layout.addIcon(true, 1); }
    void addAir02() { m_layout.addIcon(true, 2); }
    void addAir03() { m_layout.addIcon(true, 3); }
    void addAir04() { m_layout.addIcon(true, 4); }
    void addAir05() { m_layout.addIcon(true, 5); }
    void addAir06() { m_layout.addIcon(true, 6); }
    void addAir07() { m_layout.addIcon(true, 7); }
    void addAir08() { m_layout.addIcon(true, 8); }
    void addPacIcon01() { m_layout.addIcon(false, 1); }
    void addPacIcon02() { m_layout.addIcon(false, 2); }
    void addPacIcon03() { m_layout.addIcon(false, 3); }
    void addPacIcon04() { m_layout.addIcon(false, 4); }
    void addPacIcon05() { m_layout.addIcon(false, 5); }
    // A press on an icon, then its release and tap; scenePos is the finger's.
    void startDraggingAir(Clip *icon, QPointF scenePos)
    {
        m_layout.startDraggingAir(icon, scenePos);
    }
    void pickup(Clip *icon, QPointF scenePos) { m_layout.pickup(icon, scenePos); }
    // A fan's release, before stopDraggingAir: cuts its airflow at the nearest wall it faces.
    void place(Clip *icon) { m_layout.place(icon); }
    void stopDraggingAir(Clip *icon) { m_layout.stopDraggingAir(icon); }
    void rotateAir(Clip *icon) { m_layout.rotateAir(icon); }
    void deleteWind() { m_layout.deleteWind(); }
    // Counts the icons into the estimate form, then opens the result tabs, or first
    // leftOutWindow when the form has no row for some placed kinds.
    void gotoPageTab() { m_layout.gotoPageTab(); }
    void okLeftOutWindow() { m_layout.okLeftOutWindow(); }
    void ShisanKakidashiFromHaichizu()
    {
        m_estimate.ShisanKakidashiFromHaichizu(placedPacCounts(), placedFanCounts());
    }

    // ---- Export ----
    void onSaveBtnDown() { m_export.onSaveBtnDown(); }
    void save() { m_export.save(); }
    void saveComplete() { m_export.saveComplete(); }
    void returnSaveErrorWindow() { m_export.returnSaveErrorWindow(); }
    // From the save button's press until every page is written or the failure is known.
    bool isExporting() const { return m_export.isExporting(); }
    // The steps of the export's one pass over the stage, also run by its benchmark:
    // ready the panels for print; for each page (index from 0, of count pages) set its
    // texts and arrangement, then draw it; then put the screen back.
    void beginExportPages() { m_export.beginExportPages(); }
    void prepareExportPage(const ExportPage &page, int count)
    {
        m_export.prepareExportPage(page, count);
    }
    QImage renderExportPage(const ExportPage &page) { return m_export.renderExportPage(page); }
    void endExportPages() { m_export.endExportPages(); }

    // ---- Saved images ----
    // Lists the images of every folder of imageFolders(); each entry loads from its own.
    void goToPage14LoadImage() { m_savedImages.goToPage14LoadImage(); }
    void loadSavedImage() { m_savedImages.loadSavedImage(); }

    // ---- Mail hand-off and the update check ----
    // An empty new mail, then the prompt whether the work on this drawing is done.
    void sendMail() { m_mail.sendMail(); }
    void deleteZumenOutFile() { m_mail.deleteZumenOutFile(); }
    void deleteZumenCancel() { m_mail.deleteZumenCancel(); }

    // ---- Printing ----
    // The print window with the printers there are, or the message that there are none.
    void openPrintWindow() { m_print.openPrintWindow(); }
    void printOK() { m_print.printOK(); }
    void printCancel() { m_print.printCancel(); }
    void printErrorOK() { m_print.printErrorOK(); }
    void printCopiesStep(int step) { m_print.printCopiesStep(step); }
    void printPickColor(bool color) { m_print.printPickColor(color); }
    // The one check per run: the reply goes to completeHandler, later, if ever.
    void checkLatestVersion();
    void completeHandler(const QString &body);
    void updateOK();
    void updateCancel();

    // ---- Work in progress, kept between runs ----
    // Whether a proposal is kept on disk for the next start: the one in progress,
    // or the last run's while its window offers it; not while the last write failed.
    bool keepsWorkInProgress() const { return m_keep.keepsWork(m_resume.pending); }
    // The controls whose state the proposal keeps and puts back: the drop-downs
    // of the estimate form, its set-points and the quotation, the typed
    // registration texts and the wizard's texts typed but not yet confirmed.
    static QStringList keptDropDownPaths();
    static QStringList keptTextInputPaths();
    // The proposal in progress as the handlers have left it.
    const Proposal &proposal() const { return m_proposal; }
    // Where it is kept; null without a data folder.
    ProposalStore *proposalStore() const { return m_keep.store.get(); }
    // The last run's proposal is read on a worker after the start; this
    // finishes the reading at once and makes its offer.
    void settleResumeReading() { m_resume.settle(); }
    // The window over the cover: continue the kept proposal, or start afresh.
    void resumeWork() { m_resume.resumeWork(); }
    void startAfresh() { m_resume.startAfresh(); }
    void returnResumeErrorWindow() { m_resume.returnResumeErrorWindow(); }
    // keepErrorWindow: a write of the work in progress failed; OK tries again.
    void returnKeepErrorWindow() { m_keep.returnKeepErrorWindow(); }
    // Writes the proposal now if a change waits for its write (the timer does this
    // within a second of the change).
    void keepNow() { m_keep.keepNow(); }

    // ---- The proposal library (page16Library) ----
    void libraryShow() { m_libraryController.libraryShow(); }
    void libraryBack() { m_libraryController.libraryBack(); }
    // Chooses the row at index (from 0, as shown), as a tap on it does.
    void librarySelect(int index) { m_libraryController.librarySelect(index); }
    void libraryOpen() { m_libraryController.libraryOpen(); }
    void libraryRevise() { m_libraryController.libraryRevise(); }
    void libraryDeleteAsk() { m_libraryController.libraryDeleteAsk(); }
    void libraryDeleteOK() { m_libraryController.libraryDeleteOK(); }
    void libraryDeleteCancel() { m_libraryController.libraryDeleteCancel(); }
    void libraryRestore() { m_libraryController.libraryRestore(); }
    // The ids of the rows shown, in order, and the chosen one.
    QStringList libraryRowIds() const { return m_libraryController.libraryRowIds(); }
    QString librarySelected() const { return m_libraryController.librarySelected(); }

    // ---- The customer's signature (signatureWindow) and the revision guard ----
    void signatureOpen();
    void signatureClear();
    void signatureCancel();
    void signatureOK();
    // The customer has signed: the signed proposal is kept at once. Signing is
    // not an undo step; the quotation's undo history is cleared here.
    void signatureConfirmed();
    // reviseWindow: an edit of a signed proposal goes into its next revision, or
    // the signed one goes back on the stage.
    void reviseOK();
    void reviseCancel();
    // ---- Undo and redo (undoBtn, redoBtn, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) ----
    // The steps of the screen in front; an undo never changes the screen.
    void undo();
    void redo();
    // Records what changed since the last step as one step of the screen in
    // front; the stage does so at the start and end of every user action.
    void recordStep();
    // The editing screen whose history is in front ("page13Haichi",
    // "setsudenInput", "ctnMitsumori", ...), or empty on any other screen.
    QString historyScreen() const;
    // Empties one screen's history (signing empties the quotation's).
    void clearHistory(const QString &screen);
    ProposalDocument &document() { return m_document; }
    const ProposalDocument &document() const { return m_document; }

    // ---- Leaving the application ----
    // Ctrl+Q or the window's close: quitWindow asks first, saying what becomes of
    // the work in progress; while an export runs, it asks once the export has ended.
    void quitRequest();
    void quitOK();
    void quitCancel();

signals:
    // An export has ended, written or failed.
    void exportFinished();
    // A print job has ended, handed to the print system or failed.
    void printFinished();
    // The user has agreed to end the application.
    void quitConfirmed();

private:
    // The proposal in progress with its history: the record the handlers update
    // and the stage reflects. Declared before the named fields that refer into it.
    ProposalDocument m_document;
    Proposal &m_proposal = m_document.value();

public:
    // ---- State: navigation and registration ----
    qint32 inVisibleX = 2000;
    // The named state of the proposal is the model's own: each name reads and
    // writes its field of proposal() (a handler or a test may use either).
    bool &imageLoadMode = m_proposal.imageLoadMode;
    bool &CeilHgihMode = m_proposal.ceilingHigh;
    QString &clientName = m_proposal.registration.clientName;
    QString &kashaName = m_proposal.registration.kashaName;
    QString &shitenName = m_proposal.registration.shitenName;
    QString &tantoName = m_proposal.registration.tantoName;
    quint32 copyRightX = 28;
    QString currentVersion;
    QString korrinURL;

    // ---- Shared styling and formatting (text formats in pixels) ----
    int tf = 20;
    int tf2 = 19;
    int inputTf = 30;
    QRegularExpression pattern;

    // ---- Estimate and graphs ----
    quint32 tanka = 27;
    QList<int> &KakidashiPacArray = m_proposal.form.pacCounts;
    QList<int> &KakidashiZyvArray = m_proposal.form.fanCounts;
    QList<int> &KakidashiZyvExistArray = m_proposal.form.fanKinds;
    quint32 graphMemoriH = 30;
    // The catalogue's tables and lists (PacTypeArray, PacDataArray, ZyvNameArray, ...).
    Catalogue catalogue;

private:
    // The stage as the controllers reach it, and the controllers. Declared
    // after the document, inVisibleX and the catalogue they are given, and
    // before the named fields that refer into them.
    Stage m_stage{m_registry, m_proposal.screen, inVisibleX, [this] {
                      proposalChanged();
                      showHistoryButtons();
                  }};
    QuoteController m_quote{m_stage, m_proposal, catalogue, {[this] { refreshPayback(); }}};
    // The plan's controllers, with their hooks (PlanHooks.cpp).
    WallHooks wallHooks();
    RoomHooks roomHooks();
    WallController m_walls{m_stage, m_proposal, inVisibleX, wallHooks()};
    RoomController m_room{m_stage, m_proposal, m_walls, roomHooks()};
    PlanWizardHooks wizardHooks();
    PlanWizardController m_wizard{m_stage, m_proposal, inVisibleX, m_walls, m_room, wizardHooks()};

    // ---- Floor plan: the scale bar's controller ----
    ScaleController m_scale{
        m_stage,
        m_proposal,
        {[this] { proposalChanged(); }, [this](double fanScale) { resizePlanIcons(fanScale); }}};
    double barWidth() const { return m_scale.barWidth(); }
    void setBarWidth(double width) { m_scale.setBarWidth(width); }
    void placeBarEnds() { m_scale.placeBarEnds(); }
    void resetScaleBar() { m_scale.resetScaleBar(); }
    void setBarShown(bool shown) { m_scale.setBarShown(shown); }
    void setBarUnit(const ScaleBarUnit &unit) { m_scale.setBarUnit(unit); }
    void showScale() { m_scale.showScale(); }
    void followScale() { m_scale.followScale(); }
    // The placed icons take the bar's size: an entry takes it and its icon
    // follows; an item put there without one is resized as it stands.
    void resizePlanIcons(double fanScale);

    // ---- Floor plan: the photo layer's and the photo picker's controller ----
    PhotoController m_photo{m_stage,
                            m_proposal,
                            m_scale,
                            m_scene,
                            m_platform,
                            {[this] { proposalChanged(); }, [this] { m_photoDirty = true; },
                             [this] { return imageFolders(); }, [this] { gotoPage07CameraStart(); },
                             [this] { takeWithoutStep(); }}};
    quint64 &m_photoGeneration = m_photo.photoGeneration;
    bool &m_cameraFromStart = m_photo.cameraFromStart;
    Clip *putPhoto(const QImage &image, qreal imageScale)
    {
        return m_photo.putPhoto(image, imageScale);
    }
    void removePhoto() { m_photo.removePhoto(); }
    void showPhotoLayer() { m_photo.showPhotoLayer(); }
    void followPhoto() { m_photo.followPhoto(); }
    void wirePhotoPicker() { m_photo.wirePhotoPicker(); }
    void photoPickerClose() { m_photo.photoPickerClose(); }

    // The output's controllers: the mail hand-off, the saved images screen,
    // printing and the export.
    MailController m_mail{m_stage,
                          m_proposal,
                          m_platform,
                          {[this] { return isExporting(); },
                           [this](std::function<void()> done) {
                               connect(this, &ProposalApp::exportFinished, this, std::move(done),
                                       Qt::SingleShotConnection);
                               onSaveBtnDown();
                           },
                           [this] { return goukei; }, [this] { returnTop(); }}};
    // The saved images screen.
    SavedImagesController m_savedImages{
        m_stage,
        m_proposal,
        m_platform,
        {[this](DropDown *list) { applyTextStyle(list, tf); }, [this] { checkPage(14); },
         [this] {
             if (photoHolder()) {
                 removePhoto();
                 imgLock();
             }
         },
         [this] { return ++m_photoGeneration; },
         [this](quint64 generation) { return generation == m_photoGeneration; },
         [this](const QImage &image, qreal imageScale) { putPhoto(image, imageScale); },
         [this] { showPhotoLayer(); }, [this] { takeWithoutStep(); }}};
    // Printing.
    PrintController m_print{m_stage,
                            m_proposal,
                            m_platform,
                            {[this] { return isExporting(); },
                             [this](std::function<void(int, int)> pageDone) {
                                 return m_export.printDrawing(std::move(pageDone));
                             },
                             [this] { emit printFinished(); }}};
    // The export, and the pages as printed.
    ExportController m_export{
        m_stage,
        m_proposal,
        catalogue,
        m_platform,
        m_scene,
        {[this] { return placedPacCounts(); }, [this] { return placedFanCounts(); },
         [this](const QString &path) { return pickedItem(path); },
         [this] { return quotationInput(); },
         [this](const QString &season, quint32 x, quint32 powerY, quint32 feeY) {
             placeGraphs(season, x, powerY, feeY);
         },
         [this](const QString &season) { parkGraphs(season); },
         [this] {
             return GraphPlaces{ShisanGraphX,           ShisanPowerGraphY,
                                ShisanFeeGraphY,        ShisanTsunenPowerGraphX,
                                ShisanTsunenFeeGraphX,  ShisanTsunenGraphFuyuY,
                                ShisanTsunenGraphNatsuY};
         },
         [this] { return exportNumberText(); },
         [this](const Proposal &document, const QString &pdf) {
             proposalExported();
             m_mail.exported(document, pdf);
         },
         [this] { proposalChanged(); }, [this] { emit exportFinished(); }}};

    // The work in progress kept in the data folder, and the last run's offered.
    KeepController m_keep{m_stage, m_proposal, m_platform, *this,
                          KeepHooks{.changed = [this] { proposalChanged(); },
                                    .restoring = [this] { return m_restoring; },
                                    .signedEditAsked = [this] { return signedEditAsked(); },
                                    .ended =
                                        [this] {
                                            // The next proposal starts unsigned.
                                            m_proposal.signature = {};
                                            m_proposal.screen.signatureInk.clear();
                                            signedProposalShown();
                                        }}};
    ResumeOffer m_resume{
        m_stage, m_keep, m_platform, *this, {[this](const Proposal &kept) { continueKept(kept); }}};
    std::unique_ptr<ProposalStore> &m_store = m_keep.store;
    bool &m_keeping = m_keep.keeping;
    bool &m_keepPending = m_keep.keepPending;
    bool &m_photoDirty = m_keep.photoDirty;
    Proposal &m_offered = m_resume.offered;
    bool &m_offerPending = m_resume.pending;
    LibraryController m_libraryController{
        m_stage, m_keep, m_platform, *this, {[this](const Proposal &kept) {
            openAsResumed(kept);
        }}};

public:
    // ---- Quotation: the quote controller's figures ----
    quint32 &InverterTanka01 = m_quote.InverterTanka01;
    quint32 &InverterTanka02 = m_quote.InverterTanka02;
    quint32 (&ZyvTanka)[7] = m_quote.ZyvTanka; // ZyvTanka01 .. ZyvTanka06 at 1 .. 6
    quint32 (&zyvKei)[7] = m_quote.zyvKei;     // zyvKei01 .. zyvKei06 at 1 .. 6
    quint32 &zyvSyoukei = m_quote.zyvSyoukei;
    quint32 (&buzaiKei)[11] = m_quote.buzaiKei; // buzaiKei01 .. buzaiKei010 at 1 .. 10
    quint32 &buzaiSyoukei = m_quote.buzaiSyoukei;
    quint32 &goukei = m_quote.goukei;

private:
    // The estimate's controllers.
    EstimateController m_estimate{m_stage,
                                  m_proposal,
                                  catalogue,
                                  tf,
                                  {[this] { proposalChanged(); },
                                   [this] { cbZyvNameMitsumoriChangeAll(); },
                                   [this] { return goukei; }}};
    ResultTabsController m_tabs{m_stage,
                                m_proposal,
                                inVisibleX,
                                {[this] {
                                     proposalChanged();
                                     // Each tab has its own history.
                                     showHistoryButtons();
                                 },
                                 [this] { MitsumoriCalc(); }}};

public:
    // ---- Estimate: the seasonal figures and the graphs' line layers ----
    double &TempSetsudenRitsuNatsu = m_estimate.TempSetsudenRitsuNatsu;
    double &TempSetsudenRitsuFuyu = m_estimate.TempSetsudenRitsuFuyu;
    qint32 &beforePowerNatsu = m_estimate.beforePowerNatsu;
    qint32 &beforePowerFuyu = m_estimate.beforePowerFuyu;
    qint32 &setsudenPowerNatsu = m_estimate.setsudenPowerNatsu;
    qint32 &setsudenPowerFuyu = m_estimate.setsudenPowerFuyu;
    qint32 &setsudenFeeNatsu = m_estimate.setsudenFeeNatsu;
    qint32 &setsudenFeeFuyu = m_estimate.setsudenFeeFuyu;
    double &nGraphLineThickness = m_estimate.nGraphLineThickness;
    quint32 &nGraphLineColor = m_estimate.nGraphLineColor;
    // Line layers of the four graphs; each layer keeps its line as its own drawing.
    Clip *&myPowerGraphLineNatsu = m_estimate.myPowerGraphLineNatsu;
    Clip *&myFeeGraphLineNatsu = m_estimate.myFeeGraphLineNatsu;
    Clip *&myPowerGraphLineFuyu = m_estimate.myPowerGraphLineFuyu;
    Clip *&myFeeGraphLineFuyu = m_estimate.myFeeGraphLineFuyu;
    // ---- Result tabs: the graphs' places in the views ----
    quint32 &ShisanGraphX = m_tabs.ShisanGraphX;
    quint32 &ShisanPowerGraphY = m_tabs.ShisanPowerGraphY;
    quint32 &ShisanFeeGraphY = m_tabs.ShisanFeeGraphY;
    quint32 &ShisanTsunenPowerGraphX = m_tabs.ShisanTsunenPowerGraphX;
    quint32 &ShisanTsunenFeeGraphX = m_tabs.ShisanTsunenFeeGraphX;
    quint32 &ShisanTsunenGraphFuyuY = m_tabs.ShisanTsunenGraphFuyuY;
    quint32 &ShisanTsunenGraphNatsuY = m_tabs.ShisanTsunenGraphNatsuY;

    // ---- Plan photo and scale ----
    QString &myPhotoFileURL = m_proposal.photo.fileUrl;
    quint32 &syukusyakuMode = m_proposal.scale.mode;
    double &syukusyakuNum = m_proposal.scale.num;
    double &syukusyakuBase10m = m_proposal.scale.base10m;
    quint32 &syukusyakuHosei = m_proposal.scale.hosei;
    quint32 A3widthmm = 420;
    quint32 A4widthmm = 297;
    bool roomSizeMeterMode = true;
    double &photoMaskAlpha = m_wizard.photoMaskAlpha;
    Clip *containerAreaSq = nullptr;
    QString &loadImageDir = m_savedImages.loadImageDir;
    // The desktop's own download folder where it is another folder than
    // loadImageDir, else empty; fixed when the controller is made.
    QString &desktopDownloadDir = m_savedImages.desktopDownloadDir;
    // Every folder whose images can be opened: loadImageDir, then desktopDownloadDir.
    QStringList imageFolders() const { return m_savedImages.imageFolders(); }

    // ---- Wall trace: the wall controller's items ----
    QList<Clip *> &cornerArr = m_walls.cornerArr;
    QList<WallSprite *> &spriteArr = m_walls.spriteArr;
    int &i = m_walls.i;
    bool &drawMode = m_proposal.walls.drawMode;
    double &nThickness = m_walls.nThickness;
    quint32 &nColor = m_walls.nColor;
    QList<Clip *> &hitSpriteArray = m_walls.hitSpriteArray;
    QList<Clip *> &hitCornerArray = m_walls.hitCornerArray;

private:
    // The placement screen's controller. Declared after the document, the stage
    // and the catalogue it is given, and before the named fields that refer into it.
    LayoutController m_layout{
        m_stage,
        m_proposal,
        catalogue,
        m_platform,
        {.checkPage = [this](unsigned code) { return checkPage(code); },
         .changed = [this] { proposalChanged(); },
         .transferCounts = [this] { ShisanKakidashiFromHaichizu(); },
         .openResultTabs = [this] { openResultTabs(); },
         .walls =
             [this] {
                 return PlanWalls{cornerArr, spriteArr, hitSpriteArray, hitCornerArray};
             }}};
    // The resume puts the icons back with their own ids.
    int &m_nextIconId = m_layout.nextIconId;
    void wireEquipmentIcons() { m_layout.wireEquipmentIcons(); }
    EquipmentIcon *makeIcon(bool fan, int kind, int id) { return m_layout.makeIcon(fan, kind, id); }
    ProposalIcon *iconEntry(const Clip *icon) { return m_layout.iconEntry(icon); }
    void syncIcon(Clip *icon, const ProposalIcon &entry) { m_layout.syncIcon(icon, entry); }
    void removeIconItems() { m_layout.removeIconItems(); }
    QList<int> placedPacCounts() const { return m_layout.placedPacCounts(); }
    QList<int> placedFanCounts() const { return m_layout.placedFanCounts(); }

public:
    // ---- Equipment icons: the layout controller's items and settings ----
    Clip *(&containerPac)[6] = m_layout.containerPac; // containerPac01 .. 05 at 1 .. 5
    Clip *(&containerZyv)[9] = m_layout.containerZyv; // containerZyv01 .. 08 at 1 .. 8
    QList<Clip *> (&myAirArr)[9] = m_layout.myAirArr; // myAir01Arr .. myAir08Arr at 1 .. 8
    QList<Clip *> (&myPacArr)[6] = m_layout.myPacArr; // myPac01Arr .. myPac05Arr at 1 .. 5
    quint32 &PacZYVCnt = m_layout.PacZYVCnt;
    qint32 &addPosX = m_layout.addPosX;
    qint32 &addPosY = m_layout.addPosY;
    quint32 &myRotateTimeLength = m_layout.myRotateTimeLength;
    qint32 &myTime = m_layout.myTime;
    double (&revisePac)[6] = m_layout.revisePac; // revisePac01 .. 05 at 1 .. 5

private:
    using Handler = void (ProposalApp::*)();
    void onPress(const QString &path, Handler handler);
    void onTap(const QString &path, Handler handler);

    // Start-up, in its order.
    void startFormatsAndConstants();
    void startResultTabs();
    void startInputFormStyling();
    void startSetPoints(const QString &season, const ItemList &temperatures, int before, int after);
    void startInputFormRows();
    void startQuotationStyling();
    void markButtons();
    void startTextInputs();
    void startSavedImages();
    void startPlanLayers();
    void startRegistrationAndTop();
    void startVisibility();
    void startNavigation();
    void startWindows();

    void showMessage(const QString &clipName);
    void setCeilingAndGoOn(bool high);

    // Private helpers of the estimate, graphs, tabs and quotation.
    void startChangeHandlers() { m_estimate.startChangeHandlers(); }
    void fillDropDown(const QString &path, const ItemList &items, int pixelSize)
    {
        m_estimate.fillDropDown(path, items, pixelSize);
    }
    void applyTextStyle(DropDown *dropDown, int pixelSize)
    {
        EstimateController::applyTextStyle(dropDown, pixelSize);
    }
    // A kept form or set-point drop-down's catalogue item, as the model holds it.
    ListItem pickedItem(const QString &path) const { return m_estimate.pickedItem(path); }
    void setActiveTab(const QString &tab) { m_tabs.setActiveTab(tab); }
    void placeGraphs(const QString &season, quint32 x, quint32 powerY, quint32 feeY)
    {
        m_tabs.placeGraphs(season, x, powerY, feeY);
    }
    // The payback period from the quotation's total and the annual saving.
    void refreshPayback() { m_estimate.refreshPayback(); }
    void parkGraphs(const QString &season) { m_tabs.parkGraphs(season); }
    void resetQuotationChoices() { m_quote.resetQuotationChoices(); }
    void inverterChange(int row) { m_quote.inverterChange(row); }
    QuotationInput quotationInput() const { return m_quote.quotationInput(); }

    // Private helpers of the floor plan.
    void wirePlanButtons();
    // The model's parts that follow their items' change signals.
    void followRoom();
    void setAreaShown(bool shown);
    void setRoomLabels(const QString &width, const QString &depth);
    void clearRoom();
    void showWalls() { m_walls.showWalls(); }
    void moveWallLayers(qreal x) { m_walls.moveWallLayers(x); }
    void showTraceRectButton() { m_walls.showTraceRectButton(); }

    // Private helpers of the equipment icons.

    // Private helpers of the export: the last export's place stands on the tab
    // bar while the proposal is as exported.
    std::optional<Proposal> &m_exportedAs = m_export.exportedAs;
    void showLastExport(const QString &folder) { m_export.showLastExport(folder); }
    void forgetLastExport() { m_export.forgetLastExport(); }
    // Runs work on the platform's workers, or at once without them.
    void offThread(std::function<void()> work, std::function<void()> done, bool first = false)
    {
        runOffThread(m_platform.workers, this, std::move(work), std::move(done), first);
    }

    // Private helpers of the mail hand-off and the update check.
    bool m_updateButtonsWired = false;

    // Private helpers of the library.
    // Leaves the library and puts a kept proposal on the stage as the resume
    // does, and keeps it open.
    void openKept(const Proposal &kept) { m_libraryController.openKept(kept); }
    void openAsResumed(const Proposal &kept);

    // Private helpers of the signature.
    void wireSignature();
    void showSignaturePad();
    // The sheet's signature block and button as the model has them.
    void showSignature();
    // A proposal has been put on the stage: a signed one is guarded from here on.
    void signedProposalShown();
    // A change of a signed proposal's parts: reviseWindow asks, nothing is kept.
    bool signedEditAsked();
    std::shared_ptr<struct SignatureState> m_signature;

    // Private helpers of the work in progress.
    void startWorkInProgress();
    void startKeeping() { m_keep.startKeeping(); }
    void endKeeping() { m_keep.endKeeping(); }
    // The library records an export of the proposal (出力済).
    void proposalExported();
    // The pages' header: "No. 20261225-003　第2版", empty outside the library.
    QString exportNumberText() const;
    void proposalChanged();
    // A model field that follows one property of an item (see followItem); a
    // change is written like any other.
    template <typename Field, typename Item, typename Signal, typename Read>
    void follow(Field &field, Item *item, Signal signal, Read read)
    {
        followItem(field, item, signal, read, this, [this] { proposalChanged(); });
    }
    // The typed texts follow their inputs from the start.
    void followTypedTexts();
    // Once at start: the form's, the set-points' and the quotation's records
    // follow their drop-downs and the add-row buttons from then on.
    void followFormAndQuotation();
    void reflectForm(const Proposal &kept, const ProposalForm *shown);
    void reflectQuotation(const Proposal &kept);
    void reflectScale(const Proposal &kept);
    void reflectPhoto(const Proposal &kept);
    void reflectRoom(const Proposal &kept);
    void reflectWalls(const Proposal &kept);
    // shown: the entries the plan's items show now, where known.
    void reflectIcons(const Proposal &kept, const QList<ProposalIcon> *shown);
    void reflectScreen(const Proposal &kept);
    // The given parts of a kept or restored proposal brought onto the stage:
    // the one path of the resume, an undo and a redo. shown: what the stage
    // shows now, where known (an undo); what equals it there is left alone.
    void reflectParts(const Proposal &kept, ProposalParts parts, const Proposal *shown = nullptr);
    // A kept proposal on the stage as the one in progress, with an empty history.
    void continueKept(const Proposal &kept);
    // Undo and redo.
    void startHistory();
    void recordAction(int key);
    void restoreParts(ProposalParts parts);
    void showHistoryButtons();
    void startHistoryAfresh();
    // Takes what changed since the last step as it is, as no step.
    void takeWithoutStep();
    // The screen in front at the last record.
    QString m_historyFrom;
    QGraphicsObject *m_undoButton = nullptr;
    QGraphicsObject *m_redoButton = nullptr;
    // The message windows, which alone can stand over a screen and stop an undo.
    QList<QGraphicsObject *> m_windows;
    void setFooterX(double x);
    void setKeisaiShown(bool shown);
    void setMaskOpacity(double opacity);
    void setBallsShown(bool shown);
    void drawRoom(const ProposalRoom &room);
    bool m_restoring = false;
    // A quit asked for while an export ran, to be asked once it has ended.
    bool m_quitAfterExport = false;

    void prepareScene();
    Platform m_platform;
    QGraphicsScene m_scene;
    Registry m_registry;
    bool m_started = false;
};

} // namespace zyv
