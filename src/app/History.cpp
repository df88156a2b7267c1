// Undo and redo: one history per editing screen, a step per user action, put
// back through the resume's own path.
#include "app/ProposalApp.h"
#include "platform/stage/StageActions.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageKeyboard.h"

#include <QUndoGroup>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kWalls = u"page12WallLine"_s;
const QString kPlacement = u"page13Haichi"_s;
const QString kForm = u"setsudenInput"_s;
const QString kQuotation = u"ctnMitsumori"_s;

// The wizard's editing screens, the later first: an overlay screen may stand
// over an earlier one.
const QStringList &wizardScreens()
{
    static const QStringList screens = {kPlacement,
                                        kWalls,
                                        u"page11FreeShukushaku"_s,
                                        u"page10PosFit"_s,
                                        u"page06RoomSizeSet"_s,
                                        u"page05Shukushaku"_s};
    return screens;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

void ProposalApp::startHistory()
{
    m_windows = front::windowsAmong(m_registry.tops());
    onPress(u"undoBtn"_s, &ProposalApp::undo);
    onPress(u"redoBtn"_s, &ProposalApp::redo);
    StageActions *actions = StageActions::of(&m_scene);
    connect(actions, &StageActions::started, this, &ProposalApp::recordAction);
    connect(actions, &StageActions::finished, this, &ProposalApp::recordAction);
    connect(actions, &StageActions::historyAsked, this, [this](bool again) {
        if (again)
            redo();
        else
            undo();
    });
    connect(&m_document, &ProposalDocument::restored, this, &ProposalApp::restoreParts);
    QUndoGroup *group = m_document.history();
    connect(group, &QUndoGroup::canUndoChanged, this, &ProposalApp::showHistoryButtons);
    connect(group, &QUndoGroup::canRedoChanged, this, &ProposalApp::showHistoryButtons);
    startHistoryAfresh();
}

void ProposalApp::startHistoryAfresh()
{
    m_document.clearAllHistory();
    m_document.rebase();
    m_historyFrom = historyScreen();
    showHistoryButtons();
}

void ProposalApp::takeWithoutStep()
{
    m_document.record(QString());
    m_document.dropStale(historyScreen());
    showHistoryButtons();
}

QString ProposalApp::historyScreen() const
{
    const ProposalScreen &s = m_proposal.screen;
    if (s.shown.contains(u"pageTab"_s)) {
        if (s.activeTab == u"BtnSetsudenNatsu"_s || s.activeTab == u"BtnSetsudenFuyu"_s)
            return kForm;
        return s.activeTab == u"BtnMitsumori"_s ? kQuotation : QString();
    }
    for (const QString &screen : wizardScreens())
        if (s.shown.contains(screen))
            return screen;
    return {};
}

void ProposalApp::recordStep()
{
    recordAction(0);
}

void ProposalApp::recordAction(int key)
{
    if (!m_started)
        return;
    const QString to = historyScreen();
    // An action that changed the screen is no step: what it changed comes with
    // the screen (the count transfer on entering the result tabs among it).
    const QString from = std::exchange(m_historyFrom, to);
    const QString screen = from == to ? to : QString();
    // A text counts once its input is left: while keys go to it, it waits; a
    // touch anywhere, or a key that takes the focus away, ends it.
    QGraphicsItem *focus = m_scene.focusItem();
    const auto *input = focus ? qobject_cast<TextInput *>(focus->toGraphicsObject()) : nullptr;
    const bool typing = key != 0 && input && input->isReachable();
    const ProposalParts deferred =
        typing ? partBit(ProposalPart::Drafts) | partBit(ProposalPart::Registration) : 0;
    // Arrow moves of one focused icon follow each other as one step.
    ProposalDocument::Merge merge;
    if (isArrow(key))
        if (StageKeyboard *keyboard = StageKeyboard::of(&m_scene))
            if (const ProposalIcon *entry = iconEntry(qobject_cast<Clip *>(keyboard->current())))
                merge = {entry->id, m_platform.clock->milliseconds()};
    const bool hadWalls = !m_document.recorded().walls.corners.isEmpty();
    const bool hadIcons = !m_document.recorded().icons.isEmpty();
    const ProposalParts changed = m_document.record(screen, deferred, merge);
    // A change on an earlier screen that cleared the walls or the icons leaves
    // nothing for the later screens' steps to act on.
    if ((changed & partBit(ProposalPart::Walls)) && hadWalls &&
        m_proposal.walls.corners.isEmpty() && from != kWalls) {
        m_document.clearHistory(kWalls);
        m_document.clearHistory(kPlacement);
    }
    if ((changed & partBit(ProposalPart::Icons)) && hadIcons && m_proposal.icons.isEmpty() &&
        from != kPlacement)
        m_document.clearHistory(kPlacement);
    // The form's history starts with the counts brought from the plan.
    if (from == kPlacement && to != kPlacement && (changed & partBit(ProposalPart::Form)))
        m_document.clearHistory(kForm);
    m_document.dropStale(to, deferred);
    showHistoryButtons();
}

void ProposalApp::undo()
{
    // A window up over the screen is answered first: the keys change nothing under it.
    if (front::frontDialog(&m_scene, m_windows))
        return;
    recordStep();
    m_document.undo();
}

void ProposalApp::redo()
{
    if (front::frontDialog(&m_scene, m_windows))
        return;
    recordStep();
    m_document.redo();
}

void ProposalApp::clearHistory(const QString &screen)
{
    m_document.clearHistory(screen);
}

void ProposalApp::restoreParts(ProposalParts parts)
{
    // Copies: the reflection writes into the document as it goes. The stage
    // shows the state recorded just before the undo.
    const Proposal target = m_proposal;
    const Proposal shown = m_document.recorded();
    const bool restoring = std::exchange(m_restoring, true);
    reflectParts(target, parts & ~partBit(ProposalPart::Screen), &shown);
    // The quotation's totals and the payback follow its picks; on an estimated
    // form the figures' recompute has just brought them.
    if ((parts & (partBit(ProposalPart::Form) | partBit(ProposalPart::Quotation))) &&
        !target.form.estimated)
        MitsumoriCalc();
    m_restoring = restoring;
    if (parts & partBit(ProposalPart::Photo))
        m_photoDirty = true;
    proposalChanged();
}

void ProposalApp::showHistoryButtons()
{
    // Looked up once: this runs at every action.
    if (!m_undoButton) {
        m_undoButton = node(u"undoBtn"_s);
        m_redoButton = node(u"redoBtn"_s);
    }
    QGraphicsObject *undoButton = m_undoButton;
    QGraphicsObject *redoButton = m_redoButton;
    if (!undoButton || !redoButton)
        return;
    const QString screen = historyScreen();
    m_document.setActiveScreen(screen);
    // On every editing screen and on the result tab bar, in the same place.
    const bool shown = !screen.isEmpty() || m_proposal.screen.shown.contains(u"pageTab"_s);
    undoButton->setVisible(shown);
    redoButton->setVisible(shown);
    undoButton->setEnabled(m_document.canUndo());
    redoButton->setEnabled(m_document.canRedo());
}

} // namespace zyv
