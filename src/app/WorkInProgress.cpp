// The proposal in progress, kept between runs: the model's parts kept in step
// by the handlers, the debounced write, and the stage put back from the model
// when the user continues the last run's work.
#include "app/ProposalApp.h"
#include "design/Screens.h"
#include "estimate/CountTransfer.h"
#include "layout/EquipmentIcon.h"
#include "model/ExportNames.h"
#include "model/ProposalStore.h"
#include "plan/RoomFit.h"

#include <QFileDevice>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPen>
#include <array>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// A change is written within this time; changes in between share one write.
constexpr int kKeepDelayMs = 500;

const QString kForm = u"setsudenInput/"_s;

// The windows are never part of the screen the user was on.
bool isWindow(const QString &panel)
{
    return panel.endsWith(u"Window"_s) || panel == u"page15deleteZumenFile"_s;
}

QStringList formPickPaths()
{
    QStringList paths;
    for (int row = 1; row <= 4; ++row)
        for (const QString &prefix : {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s})
            paths << kForm + ProposalApp::rowName(prefix, row);
    paths << kForm + u"CbZyvHz"_s;
    for (int row = 1; row <= 6; ++row)
        for (const QString &prefix : {u"CbZyvName"_s, u"CbZyvNum"_s})
            paths << kForm + ProposalApp::rowName(prefix, row);
    for (const QString &season : {u"setsudenNatsu/"_s, u"setsudenFuyu/"_s})
        for (const QString &name : {u"CbTempBf"_s, u"CbTempAf"_s})
            paths << season + name;
    return paths;
}

// A form or set-point drop-down's record as the control shows it.
ProposalPick pickShown(const DropDown *dd)
{
    return {dd->currentIndex(), dd->count(), dd->isVisible(), dd->isEnabled()};
}

QStringList quotationPickPaths()
{
    // The fittings' counts in row order, then the two inverters.
    QStringList paths;
    for (int row = 1; row <= 10; ++row)
        paths << u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, row);
    paths << u"ctnMitsumori/CbInverterName01"_s << u"ctnMitsumori/CbInverterName02"_s;
    return paths;
}

const QString kRegistration[] = {
    u"page02Registration/clientNameTB"_s, u"page02Registration/kaishaNameTB"_s,
    u"page02Registration/shitenNameTB"_s, u"page02Registration/TantoNameTB"_s};

// The wizard's inputs whose texts count only from their OK, kept as typed until then.
const QString kDrafts[] = {u"page05Shukushaku/shukushakuTB"_s,
                           u"page06RoomSizeSet/roomSizeYokoTB"_s,
                           u"page06RoomSizeSet/roomSizeTateTB"_s};

QStringList addButtonPaths()
{
    QStringList paths;
    for (int row = 2; row <= 4; ++row)
        paths << kForm + ProposalApp::rowName(u"addPacBtn"_s, row);
    for (int row = 2; row <= 3; ++row)
        paths << kForm + ProposalApp::rowName(u"addZyvBtn"_s, row);
    return paths;
}

const QString kTabs[] = {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s,
                         u"BtnSetsudenTsunen"_s, u"BtnMitsumori"_s};

} // namespace

QStringList ProposalApp::keptDropDownPaths()
{
    return formPickPaths() + quotationPickPaths();
}

QStringList ProposalApp::keptTextInputPaths()
{
    return QStringList{std::begin(kRegistration), std::end(kRegistration)} +
           QStringList{std::begin(kDrafts), std::end(kDrafts)};
}

// ---- Start and the two windows ----

void ProposalApp::startWorkInProgress()
{
    hidePanel(u"resumeWindow"_s);
    hidePanel(u"resumeErrorWindow"_s);
    hidePanel(u"keepErrorWindow"_s);
    onPress(u"resumeWindow/resumeOkBtn"_s, &ProposalApp::resumeWork);
    onPress(u"resumeWindow/resumeCancelBtn"_s, &ProposalApp::startAfresh);
    onPress(u"resumeErrorWindow/BtnResumeErrorOK"_s, &ProposalApp::returnResumeErrorWindow);
    onPress(u"keepErrorWindow/BtnKeepErrorOK"_s, &ProposalApp::returnKeepErrorWindow);
    wireLibrary();
    wireSignature();
    followTypedTexts();
    m_proposal.screen.footerX = copyRightX;
    // The plan layers stand where the layout puts them until a handler moves them.
    for (const QString &layer : {u"container1"_s, u"container2"_s, u"container3"_s})
        if (node(layer)->x() == 0 && !m_proposal.screen.shown.contains(layer))
            m_proposal.screen.shown.append(layer);
    followScale();
    followPhoto();
    followRoom();
    if (m_platform.data) {
        m_store = std::make_unique<ProposalStore>(m_platform.data->path());
        m_store->reportTo(
            this, [this](const ProposalStore::Written &w) { keepWritten(w.ok, w.osError); });
    }
    offerResume();
}

bool ProposalApp::keepsWorkInProgress() const
{
    if (!m_keeping && !m_offerPending)
        return false;
    // A failed write keeps nothing: the quit question must not promise otherwise.
    return m_store && m_store->lastError().isEmpty();
}

void ProposalApp::offerResume()
{
    if (!m_store)
        return;
    ProposalStore::Loaded loaded = m_store->load(m_platform.clock->now());
    // Each bad document of the library is set aside in turn; the start goes on.
    while (loaded.status == ProposalStore::Loaded::Status::Bad) {
        // Nothing is lost: the files go aside under another name.
        const QString moved = m_store->moveAside(m_platform.clock->now());
        qWarning("kept work could not be restored (%s); moved to %s", qPrintable(loaded.error),
                 moved.isEmpty() ? "nowhere, it stays" : qPrintable(moved));
        // One that could not be moved was told of at an earlier start.
        if (!loaded.reported)
            showPanel(u"resumeErrorWindow"_s);
        loaded = m_store->load(m_platform.clock->now());
    }
    // A closed proposal stays in the library, never offered.
    if (loaded.status != ProposalStore::Loaded::Status::Ok)
        return;
    m_offered = std::move(loaded.proposal);
    m_offerPending = true;
    label(u"resumeWindow/tbResumeClient"_s)
        ->setText(design::resumeClientText(m_offered.registration.clientName));
    label(u"resumeWindow/tbResumeTime"_s)->setText(design::resumeTimeText(m_offered.changed));
    showPanel(u"resumeWindow"_s);
}

void ProposalApp::returnResumeErrorWindow()
{
    hidePanel(u"resumeErrorWindow"_s);
}

void ProposalApp::returnKeepErrorWindow()
{
    hidePanel(u"keepErrorWindow"_s);
    // The user may have made room or changed the settings: try again at once.
    proposalChanged();
}

void ProposalApp::keepWritten(bool ok, int osError)
{
    if (ok) {
        m_keepFailed = false;
        return;
    }
    // Told once, until a write has succeeded again; nothing to tell of work
    // that has ended since.
    if (!m_keeping || std::exchange(m_keepFailed, true))
        return;
    const QString shown =
        design::keepErrorMessage(exportFailure(osError, QFileDevice::UnspecifiedError, {}).fault);
    for (const QString &message : design::keepErrorMessages())
        node(u"keepErrorWindow/"_s + message)->setVisible(message == shown);
    showPanel(u"keepErrorWindow"_s);
}

void ProposalApp::startAfresh()
{
    hidePanel(u"resumeWindow"_s);
    // Only the offered proposal is ended here, never one in progress.
    if (!std::exchange(m_offerPending, false))
        return;
    if (m_store)
        m_store->end(m_offered);
    m_offered = {};
}

void ProposalApp::resumeWork()
{
    hidePanel(u"resumeWindow"_s);
    if (!std::exchange(m_offerPending, false))
        return;
    const Proposal kept = std::exchange(m_offered, {});
    // The model is the kept one; the stage is put back from it, part by part,
    // and no write is made until the whole proposal is back.
    m_restoring = true;
    m_proposal = kept;
    reflectParts(kept, kAllProposalParts);
    m_proposal.changed = kept.changed;
    m_restoring = false;
    m_keeping = true;
    m_photoDirty = false;
    // The history starts empty: a resume, an opening from the library and a
    // new revision come this way.
    startHistoryAfresh();
    signedProposalShown();
}

void ProposalApp::reflectParts(const Proposal &kept, ProposalParts parts)
{
    const auto has = [parts](ProposalPart part) { return (parts & partBit(part)) != 0; };
    if (has(ProposalPart::Photo))
        input(u"myPhotoFileURLTB"_s)->setText(kept.photo.fileUrl);
    if (has(ProposalPart::Registration)) {
        input(kRegistration[0])->setText(kept.registration.clientText);
        input(kRegistration[1])->setText(kept.registration.companyText);
        input(kRegistration[2])->setText(kept.registration.branchText);
        input(kRegistration[3])->setText(kept.registration.personText);
        m_proposal.registration = kept.registration;
    }
    if (has(ProposalPart::Drafts))
        for (const QString &path : kDrafts)
            input(path)->setText(kept.screen.drafts.value(path));
    if (has(ProposalPart::Ceiling)) {
        m_proposal.ceilingHigh = kept.ceilingHigh;
        m_proposal.imageLoadMode = kept.imageLoadMode;
    }
    if (has(ProposalPart::Scale)) {
        reflectScale(kept);
        // The trace-the-rectangle button goes with the scale's mode.
        showTraceRectButton();
    }
    if (has(ProposalPart::Photo))
        reflectPhoto(kept);
    if (has(ProposalPart::Room))
        reflectRoom(kept);
    if (has(ProposalPart::Walls))
        reflectWalls(kept);
    if (has(ProposalPart::Icons))
        reflectIcons(kept);
    if (has(ProposalPart::Form))
        reflectForm(kept);
    if (has(ProposalPart::Quotation))
        reflectQuotation(kept);
    // The figures follow from the form as it was; the count transfer is not run
    // again, so hand edits stay.
    if ((has(ProposalPart::Form) || has(ProposalPart::Quotation)) && kept.form.estimated) {
        culcShisanNatsu();
        culcShisanFuyu();
    }
    if (has(ProposalPart::Screen))
        reflectScreen(kept);
    if (has(ProposalPart::Record)) {
        if (kept.record.exportFolder.isEmpty())
            forgetLastExport();
        else
            showLastExport(kept.record.exportFolder);
    }
}

// ---- Keeping ----

void ProposalApp::startKeeping()
{
    // A new proposal of the library; a registration confirmed again is the same one.
    if (m_store && !m_keeping)
        m_proposal.record = m_store->begin(m_platform.clock->now());
    m_keeping = true;
    m_photoDirty = true;
    proposalChanged();
}

void ProposalApp::endKeeping()
{
    m_keeping = false;
    m_keepPending = false;
    if (m_store)
        m_store->end(m_proposal);
    // The next proposal starts unsigned.
    m_proposal.signature = {};
    signedProposalShown();
}

void ProposalApp::proposalExported()
{
    if (m_proposal.record.exported)
        return;
    m_proposal.record.exported = true;
    proposalChanged();
}

QString ProposalApp::exportNumberText() const
{
    const ProposalRecord &r = m_proposal.record;
    return r.number.isEmpty() ? QString() : design::proposalNumberText(r.number, r.revision);
}

void ProposalApp::proposalChanged()
{
    // The place of the last export stands until the proposal is no longer as exported.
    if (m_exportedAs) {
        Proposal now = m_proposal;
        now.changed = m_exportedAs->changed;
        now.record = m_exportedAs->record;
        now.screen = m_exportedAs->screen;
        if (!now.sameDocument(*m_exportedAs))
            forgetLastExport();
    }
    if (!m_keeping || m_restoring || !m_store || signedEditAsked() || m_keepPending)
        return;
    m_keepPending = true;
    m_platform.clock->singleShot(kKeepDelayMs, this, [this] { keepNow(); });
}

void ProposalApp::keepNow()
{
    if (!m_keepPending || !m_keeping || !m_store)
        return;
    m_keepPending = false;
    if (signedEditAsked())
        return;
    m_proposal.changed = m_platform.clock->now();
    m_store->write(m_proposal, std::exchange(m_photoDirty, false));
}

void ProposalApp::followTypedTexts()
{
    // The four texts as typed, whoever sets them: a key, a handler or a restore.
    ProposalRegistration &r = m_proposal.registration;
    const std::array<QString *, 4> fields{&r.clientText, &r.companyText, &r.branchText,
                                          &r.personText};
    for (std::size_t k = 0; k < fields.size(); ++k)
        follow(*fields[k], input(kRegistration[k])->lineEdit(), &QLineEdit::textChanged,
               &QLineEdit::text);
    // A draft is looked up by its path at each change: a resume replaces the map.
    for (const QString &path : kDrafts) {
        const QLineEdit *edit = input(path)->lineEdit();
        const auto keep = [this, edit, path] {
            QMap<QString, QString> &drafts = m_proposal.screen.drafts;
            if (drafts.value(path) == edit->text() && drafts.contains(path))
                return;
            drafts.insert(path, edit->text());
            proposalChanged();
        };
        connect(edit, &QLineEdit::textChanged, this, keep);
        keep();
    }
}

void ProposalApp::followFormAndQuotation()
{
    // The model follows each kept drop-down through its own signals, whoever
    // changes it: a pick, a handler, a refill, a restore or an outside caller.
    // The form's records are entries of maps, so each is looked up afresh.
    for (const QString &path : formPickPaths()) {
        DropDown *dd = dropDown(path);
        const auto take = [this, dd, path] {
            const ProposalPick now = pickShown(dd);
            ProposalPick &kept = m_proposal.form.picks[path];
            if (kept == now)
                return;
            kept = now;
            proposalChanged();
        };
        connect(dd, &DropDown::contentChanged, this, take);
        connect(dd, &QGraphicsObject::visibleChanged, this, take);
        connect(dd, &QGraphicsObject::enabledChanged, this, take);
        take();
    }
    for (const QString &path : addButtonPaths()) {
        QGraphicsObject *button = node(path);
        const auto take = [this, button, path] {
            bool &kept = m_proposal.form.addButtons[path];
            if (kept == button->isVisible())
                return;
            kept = button->isVisible();
            proposalChanged();
        };
        connect(button, &QGraphicsObject::visibleChanged, this, take);
        take();
    }
    ProposalQuotation &q = m_proposal.quotation;
    const QStringList paths = quotationPickPaths();
    for (qsizetype k = 0; k < paths.size(); ++k) {
        int &field = k < qsizetype(q.buzaiCounts.size()) ? q.buzaiCounts[std::size_t(k)]
                     : k == 10                           ? q.inverter01
                                                         : q.inverter02;
        follow(field, dropDown(paths[k]), &DropDown::contentChanged, &DropDown::currentIndex);
    }
}

void ProposalApp::reflectForm(const Proposal &kept)
{
    const auto &picks = kept.form.picks;
    for (const QString &path : formPickPaths()) {
        const auto it = picks.constFind(path);
        DropDown *dd = dropDown(path);
        if (it == picks.cend()) {
            // A control the document does not name stays as it is, and so does its record.
            m_proposal.form.picks[path] = pickShown(dd);
            continue;
        }
        // A model list was refilled for its row's type, put back before it (the
        // start's list is another type's); a count list may have grown past fifty.
        if (path.contains(u"CbPacName"_s) && it->rows != dd->count()) {
            const QString type = QString(path).replace(u"CbPacName"_s, u"CbPacType"_s);
            const int typeIndex = picks.value(type).index;
            fillDropDown(
                path,
                catalogue.pacNameList(catalogue.PacTypeArray.value(typeIndex).data.value_or(0)),
                tf);
        } else if (path.contains(u"CbPacNum"_s) && it->rows != dd->count()) {
            fillDropDown(path, countItemsFor(catalogue.PacNumArray, it->rows - 1), tf);
        } else if (path.contains(u"CbZyvNum"_s) && it->rows != dd->count()) {
            fillDropDown(path, countItemsFor(catalogue.ZyvNumArray, it->rows - 1), tf);
        }
        dd->setCurrentIndex(it->index);
        dd->setVisible(it->shown);
        dd->setEnabled(it->enabled);
        applyTextStyle(dd, tf);
    }
    for (const QString &path : addButtonPaths()) {
        QGraphicsObject *button = node(path);
        const auto it = kept.form.addButtons.constFind(path);
        if (it == kept.form.addButtons.cend())
            m_proposal.form.addButtons[path] = button->isVisible();
        else
            button->setVisible(*it);
    }
}

void ProposalApp::reflectQuotation(const Proposal &kept)
{
    const ProposalQuotation &q = kept.quotation;
    const QStringList paths = quotationPickPaths();
    for (std::size_t row = 0; row < q.buzaiCounts.size(); ++row)
        dropDown(paths[qsizetype(row)])->setCurrentIndex(q.buzaiCounts[row]);
    dropDown(paths[10])->setCurrentIndex(q.inverter01);
    dropDown(paths[11])->setCurrentIndex(q.inverter02);
    inverterChange(1);
    inverterChange(2);
}

// ---- Scale ----

void ProposalApp::reflectScale(const Proposal &kept)
{
    m_proposal.scale = kept.scale;
    showScale();
}

void ProposalApp::setBallsShown(bool shown)
{
    m_proposal.scale.ballsShown = shown;
    showScale();
}

// ---- Photo ----

void ProposalApp::reflectPhoto(const Proposal &kept)
{
    const ProposalPhoto &p = kept.photo;
    if (p.unlocked)
        photoHaichiListenerInit();
    else
        imgLock();
    if (kept.hasPhoto())
        putPhoto(p.image, p.imageScale);
    else
        qDeleteAll(clip(u"containerPhoto"_s)->childItems());
    m_proposal.photo = p;
    showPhotoLayer();
}

void ProposalApp::setMaskOpacity(double opacity)
{
    m_proposal.photo.maskOpacity = opacity;
    node(u"photo_mask"_s)->setOpacity(opacity);
    proposalChanged();
}

// ---- Room rectangle ----

void ProposalApp::drawRoom(const ProposalRoom &room)
{
    TextLabel *widthLabel = label(u"container3/tbAreaSqWidth"_s);
    TextLabel *depthLabel = label(u"container3/tbAreaSqHeight"_s);
    widthLabel->setVisible(room.labelsShown);
    depthLabel->setVisible(room.labelsShown);
    widthLabel->setText(room.widthLabel);
    depthLabel->setText(room.depthLabel);
    qDeleteAll(containerAreaSq->childItems());
    containerAreaSq->setVisible(room.areaShown);
    // Where the model has it even when empty: it is part of what a finger finds there.
    containerAreaSq->setPos(room.origin);
    proposalChanged();
    if (!room.drawn)
        return;
    auto *rect = new QGraphicsRectItem(room.rect, containerAreaSq);
    QPen stroke(Qt::black, kRoomRectStroke);
    stroke.setJoinStyle(Qt::MiterJoin);
    rect->setPen(stroke);
    rect->setBrush(Qt::NoBrush);
    rect->setAcceptedMouseButtons(Qt::NoButton);
    widthLabel->setY(room.widthLabelY);
    depthLabel->setX(room.depthLabelX);
}

void ProposalApp::followRoom()
{
    // Whoever shows, hides or relabels the room, the model takes it; the
    // rectangle itself is drawn only from the model.
    ProposalRoom &r = m_proposal.room;
    TextLabel *width = label(u"container3/tbAreaSqWidth"_s);
    follow(r.areaShown, containerAreaSq, &QGraphicsObject::visibleChanged,
           &QGraphicsObject::isVisible);
    // Both labels are shown and hidden together.
    follow(r.labelsShown, width, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(r.widthLabel, width, &TextLabel::textChanged, &TextLabel::text);
    follow(r.depthLabel, label(u"container3/tbAreaSqHeight"_s), &TextLabel::textChanged,
           &TextLabel::text);
}

void ProposalApp::setAreaShown(bool shown)
{
    m_proposal.room.areaShown = shown;
    containerAreaSq->setVisible(shown);
    proposalChanged();
}

void ProposalApp::setRoomLabels(const QString &width, const QString &depth)
{
    m_proposal.room.widthLabel = width;
    m_proposal.room.depthLabel = depth;
    label(u"container3/tbAreaSqWidth"_s)->setText(width);
    label(u"container3/tbAreaSqHeight"_s)->setText(depth);
    proposalChanged();
}

void ProposalApp::clearRoom()
{
    // The layer stays shown or hidden as it was.
    ProposalRoom cleared;
    cleared.areaShown = m_proposal.room.areaShown;
    m_proposal.room = cleared;
    drawRoom(m_proposal.room);
}

void ProposalApp::reflectRoom(const Proposal &kept)
{
    m_proposal.room = kept.room;
    drawRoom(m_proposal.room);
}

// ---- Walls ----

void ProposalApp::reflectWalls(const Proposal &kept)
{
    m_proposal.walls = kept.walls;
    showWalls();
}

// ---- Icons ----

void ProposalApp::reflectIcons(const Proposal &kept)
{
    m_layout.releaseHeldIcon();
    m_proposal.icons = kept.icons;
    // Layer by layer, the icons that stay keep their items (an undo touches one
    // or a few of many); a layer whose order would change is made afresh, so
    // that the stacking is the entries' order, as on a fresh stage.
    const auto layer = [this](bool fan, int kind) {
        QList<int> wanted;
        for (const ProposalIcon &entry : std::as_const(m_proposal.icons))
            if (entry.fan == fan && entry.kind == kind)
                wanted.append(entry.id);
        QList<Clip *> &items = fan ? myAirArr[kind] : myPacArr[kind];
        QList<int> standing;
        for (Clip *item : std::as_const(items))
            standing.append(static_cast<EquipmentIcon *>(item)->entryId());
        qsizetype stays = 0;
        while (stays < standing.size() && stays < wanted.size() && standing[stays] == wanted[stays])
            ++stays;
        qDeleteAll(items.mid(stays));
        items.resize(stays);
        for (qsizetype k = 0; k < wanted.size(); ++k) {
            Clip *icon = k < stays ? items[k] : makeIcon(fan, kind, wanted[k]);
            if (const ProposalIcon *entry = iconEntry(icon))
                syncIcon(icon, *entry);
        }
    };
    for (int kind = 1; kind <= 8; ++kind)
        layer(true, kind);
    for (int kind = 1; kind <= 5; ++kind)
        layer(false, kind);
    m_nextIconId = 1;
    for (const ProposalIcon &entry : std::as_const(m_proposal.icons))
        m_nextIconId = std::max(m_nextIconId, entry.id + 1);
    PacZYVCnt = quint32(m_proposal.icons.size());
}

// ---- Screen ----

void ProposalApp::setFooterX(double x)
{
    node(u"copyRight"_s)->setX(x);
    m_proposal.screen.footerX = x;
    proposalChanged();
}

void ProposalApp::setKeisaiShown(bool shown)
{
    if (shown)
        label(u"keisai"_s)->setText(design::keisaiText(tanka, !CeilHgihMode));
    node(u"keisai"_s)->setVisible(shown);
    m_proposal.screen.keisaiShown = shown;
    proposalChanged();
}

void ProposalApp::reflectScreen(const Proposal &kept)
{
    const ProposalScreen &s = kept.screen;
    // The last tab's view places the graphs as a press on it would; the panels
    // are then those kept, which the view may not have arranged (the tab bar
    // opens on the layout view without arranging it). std::array: GCC's bounds
    // sanitizer misreads an index into a plain array of member-function pointers.
    const std::array<Handler, 5> views{&ProposalApp::HaichizuView, &ProposalApp::ShisanNatsuView,
                                       &ProposalApp::ShisanFuyuView, &ProposalApp::ShisanTsunenView,
                                       &ProposalApp::MitsumoriView};
    for (std::size_t t = 0; t < views.size(); ++t)
        if (s.activeTab == kTabs[t])
            (this->*views[t])();
    for (const QString &panel : screenPanels())
        if (!s.shown.contains(panel) || isWindow(panel))
            hidePanel(panel);
    for (const QString &panel : s.shown)
        if (screenPanels().contains(panel) && !isWindow(panel))
            showPanel(panel);
    for (const QString &layer : {u"container1"_s, u"container2"_s, u"container3"_s}) {
        if (s.shown.contains(layer))
            showPanel(layer);
        else
            hidePanel(layer);
    }
    setFooterX(s.footerX);
    setKeisaiShown(s.keisaiShown);
    node(u"pageTab/setsudenTabSet"_s)->setVisible(s.estimateTabs);
    node(u"pageTab/setsudenTabInv"_s)->setVisible(!s.estimateTabs);
}

} // namespace zyv
