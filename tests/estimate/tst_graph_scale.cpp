// Scale, bars and ticks of the estimate graphs.
#include "estimate/GraphScale.h"
#include "model/SeasonalEstimate.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

// Checks the graph arithmetic without any screen: graphScale() turns a present value and a value
// with fans into an axis, two bar heights and five ticks, graphTickStep() chooses the tick
// distance, and seasonGraphs() joins an energy and a cost graph for one season. The axis works in
// units of 30 px, where a unit is half the difference rounded to two significant digits. Heights
// are measured up from the base line, while y values count down from the top. Expected values are
// worked by hand and handed over as data rows.
constexpr double baseY = 300;

QList<double> tickYs(const GraphScale &g)
{
    QList<double> ys;
    for (const GraphTick &t : g.ticks)
        ys << t.y;
    return ys;
}

QList<qint64> tickValues(const GraphScale &g)
{
    QList<qint64> values;
    for (const GraphTick &t : g.ticks)
        values << t.value;
    return values;
}

QList<bool> tickVisibility(const GraphScale &g)
{
    QList<bool> visible;
    for (const GraphTick &t : g.ticks)
        visible << t.visible;
    return visible;
}

// Expected heights are written to two decimals, so the tolerance is half of the last place:
// 99.4286 matches 99.43.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

} // namespace

class TestGraphScale : public QObject
{
    Q_OBJECT

private slots:
    void typicalCase_data();
    void typicalCase();
    void unit_data();
    void unit();
    void tickStep_data();
    void tickStep();
    void zeroUnit_data();
    void zeroUnit();
    void tickHiding_data();
    void tickHiding();
    void season_data();
    void season();
    void seasonFromEstimate();
    void arrowAngle_data();
    void arrowAngle();
};

// For energy, half of 426 gives h = 213 and u = 210. 1,950 holds 9 whole units, and one less gives
// the floor F = 8 x 210 = 1,680. q is four fifths of u, 168, the next step is t = 200, and the
// first multiple of it from the floor up is V = 1,800. The bars are 696 / 210 x 30 = 99.43 and 270
// / 210 x 30 = 38.57.
void TestGraphScale::typicalCase_data()
{
    QTest::addColumn<bool>("cost");
    QTest::addColumn<double>("present");
    QTest::addColumn<double>("withFans");
    QTest::addColumn<QList<qint64>>("hufqtv"); // h, u, F, q, t, V
    QTest::addColumn<double>("presentBar");
    QTest::addColumn<double>("fansBar");
    QTest::addColumn<QList<double>>("ys");

    QTest::newRow("energy") << false << 2376.0 << 1950.0
                            << QList<qint64>{213, 210, 1680, 168, 200, 1800} << 99.43 << 38.57
                            << QList<double>{283, 254, 226, 197, 169};
    QTest::newRow("cost") << true << 64152.0 << 52650.0
                          << QList<qint64>{5751, 5800, 46400, 4640, 5000, 50000} << 91.82 << 32.33
                          << QList<double>{281, 255, 229, 203, 178};
}

// The plot area starts at 0 here, so no tick is hidden and the five positions can be compared
// freely.
void TestGraphScale::typicalCase()
{
    QFETCH(bool, cost);
    QFETCH(double, present);
    QFETCH(double, withFans);
    QFETCH(QList<qint64>, hufqtv);
    QFETCH(double, presentBar);
    QFETCH(double, fansBar);
    QFETCH(QList<double>, ys);

    // The base line's fraction is dropped.
    const GraphScale g = graphScale(present, withFans,
                                    cost ? std::span<const qint64>(costGraphSteps)
                                         : std::span<const qint64>(energyGraphSteps),
                                    baseY + 0.9, 0);
    QCOMPARE((QList<qint64>{g.halfDiff, g.unit, g.axisFloor, g.q, g.step, g.firstTickValue}),
             hufqtv);
    QVERIFY2(near(g.presentBarHeight, presentBar), qPrintable(QString::number(g.presentBarHeight)));
    QVERIFY2(near(g.fansBarHeight, fansBar), qPrintable(QString::number(g.fansBarHeight)));
    QCOMPARE(tickYs(g), ys);
    // Ticks are rounded to whole pixels: 17.14 px above the base line becomes 17 for energy, and
    // 18.62 becomes 19 for cost.
    QCOMPARE(ys.first(), baseY - (cost ? 19 : 17));
    QCOMPARE(g.ticks[2].labelY, ys[2] - 10);
    const qint64 v = hufqtv[5], t = hufqtv[4];
    QCOMPARE(tickValues(g), (QList<qint64>{v, v + t, v + 2 * t, v + 3 * t, v + 4 * t}));
    QCOMPARE(tickVisibility(g), QList<bool>(5, true));
}

// h drops its fraction, so a difference of 19 gives 9. u then keeps two significant digits and
// rounds a half up: 125 becomes 130, 12,345 becomes 12,000, and 995 gains a digit as 1,000.
void TestGraphScale::unit_data()
{
    QTest::addColumn<double>("difference");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("u");

    QTest::newRow("single digit") << 14.0 << 7 << 7;
    QTest::newRow("one") << 3.0 << 1 << 1;
    QTest::newRow("nine") << 19.0 << 9 << 9;
    QTest::newRow("ten") << 20.0 << 10 << 10;
    QTest::newRow("two digits kept") << 98.0 << 49 << 49;
    QTest::newRow("rounds up a digit") << 1990.0 << 995 << 1000;
    QTest::newRow("half up") << 250.0 << 125 << 130;
    QTest::newRow("five digits") << 24690.0 << 12345 << 12000;
}

void TestGraphScale::unit()
{
    QFETCH(double, difference);
    QFETCH(int, h);
    QFETCH(int, u);
    // The value with fans stays at 5,000, so each row changes the difference and nothing else.
    const GraphScale g = graphScale(5000 + difference, 5000, energyGraphSteps, baseY, 0);
    QCOMPARE(g.halfDiff, h);
    QCOMPARE(g.unit, u);
    // The bar with fans stands one to two units above the floor.
    QVERIFY(g.fansBarHeight >= 30 && g.fansBarHeight < 60);
}

// The step is the first table entry not below q, so 200 stays 200 while 2,001 moves on. The cost
// table also has 2,500 and 25,000, which the energy table skips. Past the last entry the steps
// continue as 1, 2 and 5 times powers of ten.
void TestGraphScale::tickStep_data()
{
    QTest::addColumn<bool>("cost");
    QTest::addColumn<int>("q");
    QTest::addColumn<qint64>("t");

    QTest::newRow("energy 0") << false << 0 << qint64(10);
    QTest::newRow("energy exact") << false << 200 << qint64(200);
    QTest::newRow("energy 2400") << false << 2400 << qint64(5000);
    QTest::newRow("energy 2001") << false << 2001 << qint64(5000);
    QTest::newRow("energy 20001") << false << 20001 << qint64(50000);
    QTest::newRow("energy last") << false << 100000 << qint64(100000);
    QTest::newRow("energy beyond") << false << 100001 << qint64(200000);
    QTest::newRow("energy far beyond") << false << 600000 << qint64(1000000);
    QTest::newRow("cost 2400") << true << 2400 << qint64(2500);
    QTest::newRow("cost 2001") << true << 2001 << qint64(2500);
    QTest::newRow("cost 20001") << true << 20001 << qint64(25000);
    QTest::newRow("cost last") << true << 2000000 << qint64(2000000);
    QTest::newRow("cost beyond") << true << 2000001 << qint64(5000000);
}

void TestGraphScale::tickStep()
{
    QFETCH(bool, cost);
    QFETCH(int, q);
    QFETCH(qint64, t);
    // Both tables are turned into the same span type so that the conditional has a single result
    // type.
    QCOMPARE(graphTickStep(q, cost ? std::span<const qint64>(costGraphSteps)
                                   : std::span<const qint64>(energyGraphSteps)),
             t);
}

// Equal values, or values one apart, have no half difference; the unit is taken as 1.
void TestGraphScale::zeroUnit_data()
{
    QTest::addColumn<double>("present");
    QTest::addColumn<double>("withFans");
    QTest::addColumn<int>("floor");
    QTest::addColumn<double>("presentBar");
    QTest::addColumn<qint64>("firstValue");
    QTest::addColumn<double>("firstY");

    // The floor lies one unit below the value with fans, so here it is -1 and the value 0 already
    // stands 30 px high.
    QTest::newRow("both zero") << 0.0 << 0.0 << -1 << 30.0 << qint64(0) << baseY - 30;
    // The floor 530 is itself a multiple of 10, so the first tick lies on the base line.
    QTest::newRow("equal") << 531.0 << 531.0 << 530 << 30.0 << qint64(530) << baseY;
    // The floor is 8 - 1 = 7, the present bar (9 - 7) x 30 = 60 px, and the first tick of 10 lies
    // 3 units up.
    QTest::newRow("one apart") << 9.0 << 8.0 << 7 << 60.0 << qint64(10) << baseY - 90;
}

void TestGraphScale::zeroUnit()
{
    QFETCH(double, present);
    QFETCH(double, withFans);
    QFETCH(int, floor);
    QFETCH(double, presentBar);
    QFETCH(qint64, firstValue);
    QFETCH(double, firstY);

    const GraphScale g = graphScale(present, withFans, costGraphSteps, baseY, 0);
    QCOMPARE(g.halfDiff, 0);
    QCOMPARE(g.unit, 1);
    QCOMPARE(g.axisFloor, floor);
    QCOMPARE(g.presentBarHeight, presentBar);
    QCOMPARE(g.fansBarHeight, 30.0);
    QCOMPARE(g.step, 10);
    QCOMPARE(g.ticks[0].value, firstValue);
    QCOMPARE(g.ticks[0].y, firstY);
    // Dividing by a half difference of 0 would give infinite positions, hence the unit of 1.
    for (const GraphTick &t : g.ticks)
        QVERIFY(std::isfinite(t.y));
}

void TestGraphScale::tickHiding_data()
{
    QTest::addColumn<double>("plotAreaY");
    QTest::addColumn<QList<bool>>("visible");

    // Ticks of the typical case's energy graph stand at 283, 254, 226, 197 and 169.
    QTest::newRow("all inside") << 169.0 << QList<bool>{true, true, true, true, true};
    // The rounded position decides. This tick lies at 225.71 before rounding and would be hidden
    // if that value were compared with 226.
    QTest::newRow("on the edge stays") << 226.0 << QList<bool>{true, true, true, false, false};
    QTest::newRow("just below a tick") << 226.5 << QList<bool>{true, true, false, false, false};
    QTest::newRow("all above") << 290.0 << QList<bool>{false, false, false, false, false};
}

void TestGraphScale::tickHiding()
{
    QFETCH(double, plotAreaY);
    QFETCH(QList<bool>, visible);
    QCOMPARE(tickVisibility(graphScale(2376, 1950, energyGraphSteps, baseY, plotAreaY)), visible);
}

void TestGraphScale::season_data()
{
    QTest::addColumn<qint32>("saved");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("barsShown");
    QTest::addColumn<bool>("linesShown");

    QTest::newRow("saving") << 426 << 18 << true << true;
    QTest::newRow("nothing saved") << 0 << 0 << false << false;
    // 6 of 2,376 kWh is 0.25 %, which gives a percentage of 0. The bars follow the percentage and
    // vanish, while the lines follow the amount saved and stay.
    QTest::newRow("saving under half a percent") << 6 << 0 << false << true;
}

void TestGraphScale::season()
{
    QFETCH(qint32, saved);
    QFETCH(int, percentage);
    QFETCH(bool, barsShown);
    QFETCH(bool, linesShown);

    SeasonGraphInput in;
    in.presentEnergy = 2376;
    in.energyWithFans = 2376 - saved;
    in.presentFee = 2376 * 27;
    in.feeWithFans = in.energyWithFans * 27;
    in.energySaved = saved;
    in.feeSaved = saved * 27;
    in.percentage = percentage;
    in.energyFrame = {baseY, 0};
    // The cost frame is 100 px lower than the energy frame, so using the wrong base line for a
    // graph would show in the tick positions.
    in.feeFrame = {baseY + 100, 0};
    const SeasonGraphs s = seasonGraphs(in);

    for (const GraphScale *g : {&s.energy, &s.fee}) {
        QCOMPARE(g->presentBarHeight > 0, barsShown);
        QCOMPARE(g->fansBarHeight > 0, barsShown);
    }
    QCOMPARE(s.showEnergyLine, linesShown);
    QCOMPARE(s.showFeeLine, linesShown);
    // Ticks are kept whatever the saving.
    QCOMPARE(
        s.energy.ticks[0].value,
        graphScale(in.presentEnergy, in.energyWithFans, energyGraphSteps, baseY, 0).ticks[0].value);
    QCOMPARE(s.fee.ticks[0].y,
             graphScale(in.presentFee, in.feeWithFans, costGraphSteps, baseY + 100, 0).ticks[0].y);
    QCOMPARE(s.log, (QList<LogLine>{{u"feeMemoriSize:"_s, QString::number(s.fee.step)}}));
}

void TestGraphScale::seasonFromEstimate()
{
    EstimateInput in;
    // The same choice as the form's worked example. The type is 0 here and 1 in the form, whose
    // list has "-" in front.
    in.pac[0] = {0, 4, 2};
    in.zyv[0] = {3, 2};
    in.tempAfPos = 2;
    const SeasonGraphs s = seasonGraphs(calculateSeason(in), {baseY, 0}, {baseY, 0});
    QCOMPARE(s.energy.axisFloor, 1680);
    QCOMPARE(s.fee.axisFloor, 46400);
    QVERIFY(near(s.fee.presentBarHeight, 91.82));
    QVERIFY(s.showEnergyLine && s.showFeeLine);
    QCOMPARE(s.log.first(), (LogLine{u"feeMemoriSize:"_s, u"5000"_s}));
}

// The angle is in degrees. Zero width and height must give 0, and zero width alone must give 90
// without a division by zero.
void TestGraphScale::arrowAngle_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("degrees");

    QTest::newRow("nothing drawn") << 0.0 << 0.0 << 0.0;
    QTest::newRow("flat") << 80.0 << 0.0 << 0.0;
    QTest::newRow("diagonal") << 64.0 << 64.0 << 45.0;
    QTest::newRow("upright") << 0.0 << 10.0 << 90.0;
}

void TestGraphScale::arrowAngle()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, degrees);
    // The qualifier is needed because the test slot has the same name as the function it checks.
    QCOMPARE(zyv::arrowAngle(width, height), degrees);
}

// No GUI application is created, since only numbers are computed here.
QTEST_GUILESS_MAIN(TestGraphScale)
#include "tst_graph_scale.moc"
