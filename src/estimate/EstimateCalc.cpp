// Seasonal calculations read from the form, their texts, and the drawing of the
// season's two bar graphs.
#include "estimate/EstimateController.h"

#include "design/FormPaths.h"
#include "design/ResultArtwork.h"
#include "estimate/GraphScale.h"
#include "estimate/Payback.h"
#include "model/AmountFormat.h"
#include "model/SeasonalEstimate.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Reads the form's picks for one season, calculates its savings, and shows them as texts and two
// bar graphs. culcShisan drives this: it fills the input from the model, keeps the results in the
// season's fields, writes the labels and then draws. Winter goes on to the annual figures and the
// payback text, which read the fields of both seasons, so summer has to be calculated first for
// them to be current. Stage items are looked up by path once per season and then reused from
// m_seasonItems.
struct GraphParts
{
    Clip *bar1 = nullptr;
    Clip *bar2 = nullptr;
    Clip *base = nullptr;
    Clip *mark1 = nullptr;
    Clip *mark2 = nullptr;
    Clip *arrow = nullptr;
    Clip *ticks[5] = {};
    TextLabel *tickLabels[5] = {};
    TextLabel *tempBf = nullptr;
    TextLabel *tempAf = nullptr;
};

// Paths are put together from the names of the graph and the kind, so the stage has to name the
// parts of both kinds alike. For "powerGraphNatsu" and "Power" the baseline is
// pageGraph/powerGraphNatsu/powerGraphBase.
GraphParts graphParts(const Stage &stage, const QString &graph, const QString &kind)
{
    const QString at = u"pageGraph/"_s + graph + u'/';
    GraphParts p;
    p.bar1 = stage.clip(at + Stage::rowName(u"graphBar"_s + kind, 1));
    p.bar2 = stage.clip(at + Stage::rowName(u"graphBar"_s + kind, 2));
    p.base = stage.clip(at + kind.toLower() + u"GraphBase"_s);
    p.mark1 = stage.clip(at + Stage::rowName(u"graphBace"_s + kind, 1));
    p.mark2 = stage.clip(at + Stage::rowName(u"graphBace"_s + kind, 2));
    p.arrow = stage.clip(at + u"yagashira"_s + kind);
    for (int k = 1; k <= 5; ++k) {
        p.ticks[k - 1] = stage.clip(at + Stage::rowName(u"memori"_s + kind + u"Bar"_s, k));
        p.tickLabels[k - 1] =
            stage.label(at + Stage::rowName(u"tb"_s + kind + u"MemoriChousei"_s, k));
    }
    p.tempBf = stage.label(at + u"tb"_s + kind + u"GraphTempBf"_s);
    p.tempAf = stage.label(at + u"tb"_s + kind + u"GraphTempAf"_s);
    return p;
}

GraphFrame frameOf(const GraphParts &p)
{
    return {p.bar1->y(), p.base->y()};
}

void drawTicksAndBars(const GraphParts &p, const GraphScale &g)
{
    // A hidden tick still gets its position and text, so nothing of an earlier result is left on
    // it when it shows again.
    for (int k = 0; k < 5; ++k) {
        const GraphTick &tick = g.ticks[k];
        p.ticks[k]->setY(tick.y);
        p.tickLabels[k]->setY(tick.labelY);
        p.tickLabels[k]->setText(formatAmount(tick.value));
        p.ticks[k]->setVisible(tick.visible);
        p.tickLabels[k]->setVisible(tick.visible);
    }
    art::result::setBarHeight(p.bar1, g.presentBarHeight);
    art::result::setBarHeight(p.bar2, g.fansBarHeight);
}

// The sloping line from the present bar's top right corner to the other bar's top
// left corner, and the arrowhead at its end turned along it.
void drawLine(const GraphParts &p, Clip *layer, bool saved, qreal width, const QColor &color)
{
    // The old line goes first, so that a result without a saving leaves no line on the layer.
    art::result::clearLayerLine(layer);
    p.mark1->setVisible(saved);
    p.mark2->setVisible(saved);
    p.arrow->setVisible(saved);
    // A bar's y is its foot, so its top is y minus the height: 300 and 120 give 180. The bar
    // heights must therefore be set by drawTicksAndBars before this runs.
    const qreal top2 = p.bar2->y() - p.bar2->size().height();
    if (saved) {
        const QPointF from(p.bar1->x() + p.bar1->size().width(),
                           p.bar1->y() - p.bar1->size().height());
        art::result::setLayerLine(layer, QLineF(from, QPointF(p.bar2->x(), top2)), width, color);
    }
    p.arrow->setY(top2);
    // Measured after the line is drawn, since the arrowhead's angle comes from the layer's current
    // line. Without a line the arrowhead is hidden, so its angle does not show.
    const QSizeF extent = art::result::layerLineExtent(layer);
    p.arrow->setRotation(arrowAngle(extent.width(), extent.height()));
}

} // namespace

// The pointers are not owned here; they are usable only as long as the stage keeps these items.
struct EstimateController::SeasonItems
{
    GraphParts power;
    GraphParts fee;
    TextLabel *rate = nullptr;
    TextLabel *annualRate = nullptr;
    TextLabel *powerSaved = nullptr;
    TextLabel *feeSaved = nullptr;
};

const EstimateController::SeasonItems &EstimateController::seasonItems(bool summer)
{
    // A reference to the member's slot, so the assignment below fills the member itself and later
    // calls skip the lookups.
    std::shared_ptr<const SeasonItems> &known = m_seasonItems[summer ? 0 : 1];
    if (!known) {
        const QString season = summer ? u"Natsu"_s : u"Fuyu"_s;
        const QString panel = summer ? u"setsudenNatsu"_s : u"setsudenFuyu"_s;
        auto items = std::make_shared<SeasonItems>();
        items->power = graphParts(m_stage, u"powerGraph"_s + season, u"Power"_s);
        items->fee = graphParts(m_stage, u"feeGraph"_s + season, u"Fee"_s);
        items->rate = m_stage.label(panel + u"/txtBoxSetsudenRitsu"_s);
        items->annualRate = m_stage.label(u"setsudenTsunen/txtBoxSetsudenRitsu"_s + season);
        items->powerSaved =
            m_stage.label(u"pageGraph/powerGraph"_s + season + u"/txtBoxSetsudenPower"_s);
        items->feeSaved = m_stage.label(u"pageGraph/feeGraph"_s + season + u"/txtBoxSetsudenFee"_s);
        known = std::move(items);
    }
    return *known;
}

void EstimateController::culcShisanNatsu()
{
    culcShisan(true);
}

void EstimateController::culcShisanFuyu()
{
    culcShisan(false);
}

void EstimateController::culcShisan(bool summer)
{
    const design::FormPaths &paths = design::formPaths();
    const int season = summer ? 0 : 1;
    EstimateInput in;
    in.season = summer ? Season::Summer : Season::Winter;
    // The form as the model holds it.
    for (int row = 0; row < 4; ++row) {
        PacInputRow &pac = in.pac[row];
        // A pick without data counts as type 0, the same as no pick at all.
        pac.typeData = pickedItem(paths.pacType[row]).data.value_or(0);
        // Model and count go in as list positions, not as catalogue values; -1 arrives when the
        // model holds no pick for the drop-down.
        pac.model = pickedIndex(paths.pacName[row]);
        pac.count = pickedIndex(paths.pacNum[row]);
    }
    in.hzPos = pickedIndex(paths.hz);
    for (int row = 0; row < 6; ++row) {
        ZyvInputRow &fan = in.zyv[row];
        fan.model = pickedIndex(paths.zyvName[row]);
        fan.count = pickedIndex(paths.zyvNum[row]);
    }
    in.tempBfPos = pickedIndex(paths.tempBf[season]);
    in.tempAfPos = pickedIndex(paths.tempAf[season]);

    const SeasonalResult r = calculateSeason(in, m_catalogue);
    writeEstimateLog(r.log);
    // Kept beyond this call because the annual figures combine both seasons, while each run
    // calculates only one.
    if (summer) {
        beforePowerNatsu = r.beforePower;
        TempSetsudenRitsuNatsu = r.rate;
        setsudenPowerNatsu = r.setsudenPower;
        setsudenFeeNatsu = r.setsudenFee;
    } else {
        beforePowerFuyu = r.beforePower;
        TempSetsudenRitsuFuyu = r.rate;
        setsudenPowerFuyu = r.setsudenPower;
        setsudenFeeFuyu = r.setsudenFee;
    }

    const SeasonItems &items = seasonItems(summer);
    const QString percentage = QString::number(r.percentage);
    items.rate->setText(percentage);
    items.annualRate->setText(percentage);
    items.powerSaved->setText(formatAmount(r.setsudenPower));
    items.feeSaved->setText(formatAmount(r.setsudenFee));

    drawSeasonGraphs(summer, r);

    // A summer run alone leaves the annual texts as they were; recompute and the count transfer
    // both run winter after it.
    if (!summer) {
        refreshAnnual();
        m_hooks.refreshQuotationFans();
    }
}

void EstimateController::drawSeasonGraphs(bool summer, const SeasonalResult &result)
{
    const SeasonItems &items = seasonItems(summer);
    const GraphParts &power = items.power;
    const GraphParts &fee = items.fee;

    // The scale is fitted to where the first bar and the baseline stand on the stage, separately
    // for each graph.
    const SeasonGraphs graphs = seasonGraphs(result, frameOf(power), frameOf(fee));
    writeEstimateLog(graphs.log);
    drawTicksAndBars(power, graphs.energy);
    drawTicksAndBars(fee, graphs.fee);

    const QString before = pickedItem(design::formPaths().tempBf[summer ? 0 : 1]).label;
    const QString after = pickedItem(design::formPaths().tempAf[summer ? 0 : 1]).label;
    for (const GraphParts *p : {&power, &fee}) {
        p->tempBf->setText(before);
        p->tempAf->setText(after);
    }

    // QColor ignores the alpha byte of a QRgb, so 0x003366 gives an opaque colour.
    const QColor color = QColor(QRgb(nGraphLineColor));
    drawLine(power, summer ? myPowerGraphLineNatsu : myPowerGraphLineFuyu, graphs.showEnergyLine,
             nGraphLineThickness, color);
    drawLine(fee, summer ? myFeeGraphLineNatsu : myFeeGraphLineFuyu, graphs.showFeeLine,
             nGraphLineThickness, color);
}

// The fields of a season that has not been calculated yet are still 0, so the year then holds only
// the other season's figures.
void EstimateController::refreshAnnual()
{
    const AnnualFigures year = annualFigures(beforePowerNatsu, setsudenPowerNatsu, setsudenFeeNatsu,
                                             beforePowerFuyu, setsudenPowerFuyu, setsudenFeeFuyu);
    m_stage.label(u"setsudenTsunen/txtBoxSetsudenPowerTsunen"_s)
        ->setText(formatAmount(year.setsudenPower));
    m_stage.label(u"setsudenTsunen/txtBoxSetsudenFeeTsunen"_s)
        ->setText(formatAmount(year.setsudenFee));
    m_stage.label(u"setsudenTsunen/txtBoxSetsudenRitsuTsunen"_s)
        ->setText(QString::number(year.percentage));
    refreshPayback();
}

// Uses the stored seasonal fees with the quotation's current total, so a changed total needs only
// this call and no new seasonal calculation.
void EstimateController::refreshPayback()
{
    // The first operand is widened so that the sum is made in 64 bits: two fees of 1,500,000,000
    // give 3,000,000,000, which a qint32 cannot hold.
    const qint64 annualFee = qint64(setsudenFeeNatsu) + setsudenFeeFuyu;
    m_stage.label(u"setsudenTsunen/tsunenPaybackTxt"_s)
        ->setText(paybackText(m_hooks.quotationTotal(), annualFee));
}

} // namespace zyv
