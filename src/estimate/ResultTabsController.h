// The result tab bar's controller: five views of the proposal, each a fixed
// arrangement of panels and graph places.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zyv {

// What the tab bar asks of the rest of the application.
struct ResultTabsHooks
{
    // The document changed (the tab shown, whether the estimate tabs answer).
    std::function<void()> proposalChanged;
    // The quotation view brings the sheet in line with the estimate form.
    std::function<void()> refreshQuotation;
};

class ResultTabsController
{
public:
    // Keeps the references only (see Stage); parkedX is where hidden graphs go.
    ResultTabsController(Stage &stage, Proposal &proposal, const qint32 &parkedX,
                         ResultTabsHooks hooks);

    // Opens the bar on the layout view (called on leaving the placement screen).
    void openResultTabs();
    void TabChangeHaichizu();
    void TabChangeSetsudenNatsu();
    void TabChangeSetsudenFuyu();
    void TabChangeSetsudenTsunen();
    void TabChangeMitsumori();
    void HaichizuView();
    void ShisanNatsuView();
    void ShisanFuyuView();
    void ShisanTsunenView();
    void MitsumoriView();
    void MitsumoriKakidashiFromShisan();

    void setActiveTab(const QString &tab);
    void arrangeResultPanels(const QStringList &shown);
    void placeGraphs(const QString &season, quint32 x, quint32 powerY, quint32 feeY);
    void parkGraphs(const QString &season);

    // The graphs' places in the views, by the names of the application's fields.
    quint32 ShisanGraphX = 745;
    quint32 ShisanPowerGraphY = 186;
    quint32 ShisanFeeGraphY = 460;
    quint32 ShisanTsunenPowerGraphX = 218;
    quint32 ShisanTsunenFeeGraphX = 743;
    quint32 ShisanTsunenGraphFuyuY = 85;
    quint32 ShisanTsunenGraphNatsuY = 361;

private:
    Stage &m_stage;
    Proposal &m_proposal;
    const qint32 &m_parkedX;
    ResultTabsHooks m_hooks;
};

} // namespace zyv
