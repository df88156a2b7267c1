// The result tab bar: five views of the proposal, each a fixed arrangement of
// panels and graph places.
#include "estimate/ResultTabsController.h"

#include "platform/stage/Clip.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The panels that the views arrange; each view shows some and parks the rest.
const QStringList &resultPanels()
{
    // Built on the first call and shared afterwards. A panel missing from this list is neither
    // shown nor hidden by a view change.
    static const QStringList panels = {u"page13Haichi"_s,  u"container1"_s,   u"container2"_s,
                                       u"container3"_s,    u"pageGraph"_s,    u"setsudenInput"_s,
                                       u"setsudenNatsu"_s, u"setsudenFuyu"_s, u"setsudenTsunen"_s,
                                       u"ctnMitsumori"_s};
    return panels;
}

} // namespace

// The stage, proposal and parkedX must outlive the controller. Both hooks must be set, because
// they are called without a check and an empty std::function throws.
ResultTabsController::ResultTabsController(Stage &stage, Proposal &proposal, const qint32 &parkedX,
                                           ResultTabsHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_parkedX(parkedX), m_hooks(std::move(hooks))
{
}

// Lights the one button whose object name equals tab and records that name in the proposal. It
// moves no panels, so each view pairs it with arrangeResultPanels. The change is reported even
// when the tab was already active.
void ResultTabsController::setActiveTab(const QString &tab)
{
    for (const QString &name : {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s,
                                u"BtnSetsudenTsunen"_s, u"BtnMitsumori"_s}) {
        Clip *t = m_stage.clip(u"pageTab/"_s + name);
        t->find(u"activeColor"_s)->setVisible(t->objectName() == tab);
        t->update();
    }
    m_proposal.screen.activeTab = tab;
    m_hooks.proposalChanged();
}

// Goes through the full panel list rather than just the shown names, so the result doesn't depend
// on which view was open before. Panels are shown in the list's order, not in the order of the
// argument.
void ResultTabsController::arrangeResultPanels(const QStringList &shown)
{
    for (const QString &panel : resultPanels()) {
        if (shown.contains(panel))
            m_stage.showPanel(panel);
        else
            m_stage.hidePanel(panel);
    }
}

void ResultTabsController::placeGraphs(const QString &season, quint32 x, quint32 powerY,
                                       quint32 feeY)
{
    m_stage.node(u"pageGraph/powerGraph"_s + season)->setPos(x, powerY);
    m_stage.node(u"pageGraph/feeGraph"_s + season)->setPos(x, feeY);
}

// Only x changes, so the graphs keep their old y while parked; placeGraphs sets both coordinates
// again. The parked x is read through the reference at each call and so follows later changes to
// it.
void ResultTabsController::parkGraphs(const QString &season)
{
    m_stage.node(u"pageGraph/powerGraph"_s + season)->setX(m_parkedX);
    m_stage.node(u"pageGraph/feeGraph"_s + season)->setX(m_parkedX);
}

void ResultTabsController::openResultTabs()
{
    m_stage.showPanel(u"pageTab"_s);
    setActiveTab(u"BtnHaichizu"_s);
    // A high ceiling offers no estimate: its look-alike swallows the presses.
    const bool high = m_proposal.ceilingHigh;
    m_stage.node(u"pageTab/setsudenTabSet"_s)->setVisible(!high);
    m_stage.node(u"pageTab/setsudenTabInv"_s)->setVisible(high);
    // setActiveTab has already reported a change, but before this value was set, so a second
    // report follows to cover it.
    m_proposal.screen.estimateTabs = !high;
    m_hooks.proposalChanged();
}

void ResultTabsController::TabChangeHaichizu()
{
    HaichizuView();
}

void ResultTabsController::TabChangeSetsudenNatsu()
{
    ShisanNatsuView();
}

void ResultTabsController::TabChangeSetsudenFuyu()
{
    ShisanFuyuView();
}

void ResultTabsController::TabChangeSetsudenTsunen()
{
    ShisanTsunenView();
}

void ResultTabsController::TabChangeMitsumori()
{
    MitsumoriView();
}

void ResultTabsController::HaichizuView()
{
    // The walls and icons without the corner points.
    arrangeResultPanels({u"page13Haichi"_s, u"container2"_s, u"container3"_s});
    setActiveTab(u"BtnHaichizu"_s);
}

// Both seasons' graphs live in the one pageGraph panel, so hiding panels can't separate them: the
// winter pair has to be parked, or it would stay where an earlier view put it.
void ResultTabsController::ShisanNatsuView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenInput"_s, u"setsudenNatsu"_s});
    placeGraphs(u"Natsu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
    parkGraphs(u"Fuyu"_s);
    setActiveTab(u"BtnSetsudenNatsu"_s);
}

void ResultTabsController::ShisanFuyuView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenInput"_s, u"setsudenFuyu"_s});
    placeGraphs(u"Fuyu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
    parkGraphs(u"Natsu"_s);
    setActiveTab(u"BtnSetsudenFuyu"_s);
}

// All four graphs are placed afresh, since a single-season view leaves one pair parked and the
// other at its own coordinates.
void ResultTabsController::ShisanTsunenView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenTsunen"_s});
    // Winter above summer, energy left and cost right.
    m_stage.node(u"pageGraph/powerGraphFuyu"_s)
        ->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphFuyuY);
    m_stage.node(u"pageGraph/feeGraphFuyu"_s)
        ->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphFuyuY);
    m_stage.node(u"pageGraph/powerGraphNatsu"_s)
        ->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphNatsuY);
    m_stage.node(u"pageGraph/feeGraphNatsu"_s)
        ->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphNatsuY);
    setActiveTab(u"BtnSetsudenTsunen"_s);
}

void ResultTabsController::MitsumoriView()
{
    arrangeResultPanels({u"ctnMitsumori"_s});
    setActiveTab(u"BtnMitsumori"_s);
    // Runs last, so the refresh hook finds the quotation panel shown and its tab already recorded
    // as active.
    MitsumoriKakidashiFromShisan();
}

void ResultTabsController::MitsumoriKakidashiFromShisan()
{
    m_hooks.refreshQuotation();
}

} // namespace zyv
