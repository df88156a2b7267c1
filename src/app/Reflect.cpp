// A kept or restored document brought onto the stage, part by part: the one
// path of the resume, an undo and a redo, the library's open and the
// signature's cancel.
#include "app/KeptControls.h"
#include "app/ProposalApp.h"
#include "estimate/CountTransfer.h"
#include "layout/EquipmentIcon.h"

#include <QHash>
#include <array>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The windows are never part of the screen the user was on.
bool isWindow(const QString &panel)
{
    return panel.endsWith(u"Window"_s) || panel == u"page15deleteZumenFile"_s;
}

// Whether records (where known) hold value under path.
template <typename Value>
bool holds(const QMap<QString, Value> *records, const QString &path, const Value &value)
{
    if (!records)
        return false;
    const auto it = records->constFind(path);
    return it != records->cend() && *it == value;
}

const QString kTabs[] = {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s,
                         u"BtnSetsudenTsunen"_s, u"BtnMitsumori"_s};

} // namespace

void ProposalApp::reflectParts(const Proposal &kept, ProposalParts parts, const Proposal *shown)
{
    const auto has = [parts](ProposalPart part) { return (parts & partBit(part)) != 0; };
    if (has(ProposalPart::Photo))
        input(u"myPhotoFileURLTB"_s)->setText(kept.photo.fileUrl);
    if (has(ProposalPart::Registration)) {
        input(keptControls::registrationPaths()[0])->setText(kept.registration.clientText);
        input(keptControls::registrationPaths()[1])->setText(kept.registration.companyText);
        input(keptControls::registrationPaths()[2])->setText(kept.registration.branchText);
        input(keptControls::registrationPaths()[3])->setText(kept.registration.personText);
        m_proposal.registration = kept.registration;
    }
    if (has(ProposalPart::Drafts))
        for (const QString &path : keptControls::draftPaths())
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
        reflectIcons(kept, shown ? &shown->icons : nullptr);
    if (has(ProposalPart::Form))
        reflectForm(kept, shown ? &shown->form : nullptr);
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

void ProposalApp::reflectForm(const Proposal &kept, const ProposalForm *shown)
{
    // The controls follow their records: one whose record is as kept is left
    // alone (an undo takes back a pick or two).
    const QMap<QString, ProposalPick> *shownPicks = shown ? &shown->picks : nullptr;
    const QMap<QString, bool> *shownButtons = shown ? &shown->addButtons : nullptr;
    const auto &picks = kept.form.picks;
    for (const QString &path : keptControls::formPickPaths()) {
        const auto it = picks.constFind(path);
        if (it != picks.cend() && holds(shownPicks, path, *it))
            continue;
        DropDown *dd = dropDown(path);
        if (it == picks.cend()) {
            // A control the document does not name stays as it is, and so does its record.
            m_proposal.form.picks[path] = keptControls::pickShown(dd);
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
    for (const QString &path : keptControls::addButtonPaths()) {
        const auto it = kept.form.addButtons.constFind(path);
        if (it != kept.form.addButtons.cend() && holds(shownButtons, path, *it))
            continue;
        QGraphicsObject *button = node(path);
        if (it == kept.form.addButtons.cend())
            m_proposal.form.addButtons[path] = button->isVisible();
        else
            button->setVisible(*it);
    }
}

void ProposalApp::reflectQuotation(const Proposal &kept)
{
    const ProposalQuotation &q = kept.quotation;
    const QStringList paths = keptControls::quotationPickPaths();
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

void ProposalApp::reflectIcons(const Proposal &kept, const QList<ProposalIcon> *shown)
{
    m_layout.releaseHeldIcon();
    m_proposal.icons = kept.icons;
    // An item that stays shows its entry as it was: where that equals the
    // entry now, there is nothing to bring (an undo changes one of many).
    QHash<int, const ProposalIcon *> was;
    if (shown)
        for (const ProposalIcon &entry : *shown)
            was.insert(entry.id, &entry);
    const auto agrees = [&was](const ProposalIcon &entry) {
        const ProposalIcon *before = was.value(entry.id);
        return before && *before == entry;
    };
    // Layer by layer, the icons that stay keep their items (an undo touches one
    // or a few of many); a layer whose order would change is made afresh, so
    // that the stacking is the entries' order, as on a fresh stage.
    const auto layer = [this, &agrees](bool fan, int kind) {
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
            const bool made = k >= stays;
            Clip *icon = made ? makeIcon(fan, kind, wanted[k]) : items[k];
            if (const ProposalIcon *entry = iconEntry(icon); entry && (made || !agrees(*entry)))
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
