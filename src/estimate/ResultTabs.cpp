// The result tab bar: five views of the proposal, each a fixed arrangement of
// panels and graph places.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The panels that the views arrange; each view shows some and parks the rest.
const QStringList &resultPanels()
{
    static const QStringList panels = {u"page13Haichi"_s,  u"container1"_s,   u"container2"_s,
                                       u"container3"_s,    u"pageGraph"_s,    u"setsudenInput"_s,
                                       u"setsudenNatsu"_s, u"setsudenFuyu"_s, u"setsudenTsunen"_s,
                                       u"ctnMitsumori"_s};
    return panels;
}

} // namespace

void ProposalApp::setActiveTab(const QString &tab)
{
    for (const QString &name : {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s,
                                u"BtnSetsudenTsunen"_s, u"BtnMitsumori"_s}) {
        Clip *t = clip(u"pageTab/"_s + name);
        t->find(u"activeColor"_s)->setVisible(t->objectName() == tab);
        t->update();
    }
    m_proposal.screen.activeTab = tab;
    proposalChanged();
    showHistoryButtons();
}

void ProposalApp::arrangeResultPanels(const QStringList &shown)
{
    for (const QString &panel : resultPanels()) {
        if (shown.contains(panel))
            showPanel(panel);
        else
            hidePanel(panel);
    }
}

void ProposalApp::placeGraphs(const QString &season, quint32 x, quint32 powerY, quint32 feeY)
{
    node(u"pageGraph/powerGraph"_s + season)->setPos(x, powerY);
    node(u"pageGraph/feeGraph"_s + season)->setPos(x, feeY);
}

void ProposalApp::parkGraphs(const QString &season)
{
    node(u"pageGraph/powerGraph"_s + season)->setX(inVisibleX);
    node(u"pageGraph/feeGraph"_s + season)->setX(inVisibleX);
}

void ProposalApp::openResultTabs()
{
    showPanel(u"pageTab"_s);
    setActiveTab(u"BtnHaichizu"_s);
    // A high ceiling offers no estimate: its look-alike swallows the presses.
    node(u"pageTab/setsudenTabSet"_s)->setVisible(!CeilHgihMode);
    node(u"pageTab/setsudenTabInv"_s)->setVisible(CeilHgihMode);
    m_proposal.screen.estimateTabs = !CeilHgihMode;
    proposalChanged();
}

void ProposalApp::TabChangeHaichizu()
{
    HaichizuView();
}

void ProposalApp::TabChangeSetsudenNatsu()
{
    ShisanNatsuView();
}

void ProposalApp::TabChangeSetsudenFuyu()
{
    ShisanFuyuView();
}

void ProposalApp::TabChangeSetsudenTsunen()
{
    ShisanTsunenView();
}

void ProposalApp::TabChangeMitsumori()
{
    MitsumoriView();
}

void ProposalApp::HaichizuView()
{
    // The walls and icons without the corner points.
    arrangeResultPanels({u"page13Haichi"_s, u"container2"_s, u"container3"_s});
    setActiveTab(u"BtnHaichizu"_s);
}

void ProposalApp::ShisanNatsuView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenInput"_s, u"setsudenNatsu"_s});
    placeGraphs(u"Natsu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
    parkGraphs(u"Fuyu"_s);
    setActiveTab(u"BtnSetsudenNatsu"_s);
}

void ProposalApp::ShisanFuyuView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenInput"_s, u"setsudenFuyu"_s});
    placeGraphs(u"Fuyu"_s, ShisanGraphX, ShisanPowerGraphY, ShisanFeeGraphY);
    parkGraphs(u"Natsu"_s);
    setActiveTab(u"BtnSetsudenFuyu"_s);
}

void ProposalApp::ShisanTsunenView()
{
    arrangeResultPanels({u"pageGraph"_s, u"setsudenTsunen"_s});
    // Winter above summer, energy left and cost right.
    node(u"pageGraph/powerGraphFuyu"_s)->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphFuyuY);
    node(u"pageGraph/feeGraphFuyu"_s)->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphFuyuY);
    node(u"pageGraph/powerGraphNatsu"_s)->setPos(ShisanTsunenPowerGraphX, ShisanTsunenGraphNatsuY);
    node(u"pageGraph/feeGraphNatsu"_s)->setPos(ShisanTsunenFeeGraphX, ShisanTsunenGraphNatsuY);
    setActiveTab(u"BtnSetsudenTsunen"_s);
}

void ProposalApp::MitsumoriView()
{
    arrangeResultPanels({u"ctnMitsumori"_s});
    setActiveTab(u"BtnMitsumori"_s);
    MitsumoriKakidashiFromShisan();
}

void ProposalApp::MitsumoriKakidashiFromShisan()
{
    MitsumoriCalc();
}

} // namespace zyv
