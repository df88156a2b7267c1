// The estimate form's controller: its rows and enable rules, the seasonal
// calculations with their texts and graphs, and the count transfer from the
// placement screen.
#pragma once

#include "catalogue/Catalogue.h"
#include "design/Stage.h"
#include "model/Proposal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>

namespace zyv {

struct SeasonalResult;

// What the form asks of the rest of the application.
struct EstimateHooks
{
    // The document changed (the form now holds an estimate).
    std::function<void()> proposalChanged;
    // The quotation's fan rows follow the form after each winter calculation.
    std::function<void()> refreshQuotationFans;
    // The quotation's total, for the payback period.
    std::function<quint32()> quotationTotal;
};

class EstimateController
{
public:
    // Keeps the references only (see Stage); textFormat is the form's text size in pixels.
    EstimateController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                       const int &textFormat, EstimateHooks hooks);

    // The form's handlers.
    void addPac02();
    void addPac03();
    void addPac04();
    void addZyv02();
    void addZyv03();
    void ShisanZyvBtnAndCbViewReload();
    void cbPacTypeChange01();
    void cbPacTypeChange02();
    void cbPacTypeChange03();
    void cbPacTypeChange04();
    // Any pick on the form or a set-point: name is the changed drop-down's own name.
    void setsudenCalc(const QString &name);
    void chgCbPacNumEna(const QString &name, const QString &label);
    void chgCbZyvNumEna(const QString &name, const QString &label);
    void pacTypeChangeAll();
    // Seasonal calculations; winter ends with the annual figures and the quotation's fans.
    void culcShisanNatsu();
    void culcShisanFuyu();
    // The payback period from the quotation's total and the annual saving.
    void refreshPayback();
    // The counts of the placed icons into the form, as countTransferRows gives the
    // rows: air-conditioner kinds 1 .. 5, fans in the order of their layers.
    void ShisanKakidashiFromHaichizu(const QList<int> &pacCounts, const QList<int> &fanCounts);

    // Once at start: the form's and the set-points' drop-downs run the calculations.
    void startChangeHandlers();
    void fillDropDown(const QString &path, const ItemList &items, int pixelSize);
    static void applyTextStyle(DropDown *dropDown, int pixelSize);
    // A kept form or set-point drop-down as the model holds it: the row shown
    // (-1 for none), and the catalogue's item in that row.
    int pickedIndex(const QString &path) const;
    ListItem pickedItem(const QString &path) const;

    // The seasonal figures, by the names of the application's fields.
    double TempSetsudenRitsuNatsu = std::numeric_limits<double>::quiet_NaN();
    double TempSetsudenRitsuFuyu = std::numeric_limits<double>::quiet_NaN();
    qint32 beforePowerNatsu = 0;
    qint32 beforePowerFuyu = 0;
    qint32 setsudenPowerNatsu = 0;
    qint32 setsudenPowerFuyu = 0;
    qint32 setsudenFeeNatsu = 0;
    qint32 setsudenFeeFuyu = 0;
    double nGraphLineThickness = 4;
    quint32 nGraphLineColor = 0x003366;
    // Line layers of the four graphs; each layer keeps its line as its own drawing.
    Clip *myPowerGraphLineNatsu = nullptr;
    Clip *myFeeGraphLineNatsu = nullptr;
    Clip *myPowerGraphLineFuyu = nullptr;
    Clip *myFeeGraphLineFuyu = nullptr;

    // One season's texts and graphs, found by name at its first calculation:
    // the result panels stand for the whole run.
    struct SeasonItems;

private:
    void showFormRow(const QStringList &prefixes, int row, const QString &button);
    void pacTypeChange(int row);
    void refillPacNames(int row);
    void recompute();
    void culcShisan(bool summer);
    void drawSeasonGraphs(bool summer, const SeasonalResult &result);
    const SeasonItems &seasonItems(bool summer);
    void refreshAnnual();
    void setCountRow(const QString &path, const ItemList &base, int count);

    Stage &m_stage;
    Proposal &m_proposal;
    const Catalogue &m_catalogue;
    const int &m_tf;
    EstimateHooks m_hooks;
    std::shared_ptr<const SeasonItems> m_seasonItems[2];
};

} // namespace zyv
