// Seasonal figures, their debug lines and the annual sums.
#include "model/Arithmetic.h"
#include "model/SeasonalEstimate.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

// Type data values as the type list gives them.
constexpr int cassette4 = 0;
// One past the five real types, 0 to 4. A row with this type adds no power whatever its count, as
// the "counts above 50" case shows with 80 units.
constexpr int noType = 5;

// Starts from empty rows at 50Hz with a change of two degrees towards saving. Positions go up one
// degree at a time, from 26 ℃ in summer and from 18 ℃ in winter. A degree is worth 0.1 in summer
// and 0.12 in winter, hence the rates 0.2 and 0.24 in the tests below.
EstimateInput defaults(Season season)
{
    EstimateInput in;
    in.season = season;
    in.tempBfPos = season == Season::Summer ? 0 : 4; // 26 ℃ / 22 ℃
    in.tempAfPos = 2;                                // 28 ℃ / 20 ℃
    return in;
}

// One CQ1-05 row of 2 units and 2 VN-03 fans on 50Hz.
EstimateInput exampleInput(Season season)
{
    // The two kinds of row count differently: an air-conditioner's model position starts at 0, so
    // 4 is CQ1-05, while a fan's position equals its number, so 3 is VN-03. The last value of
    // either row is the number of units.
    EstimateInput in = defaults(season);
    in.pac[0] = {cassette4, 4, 2};
    in.zyv[0] = {3, 2};
    return in;
}

} // namespace

class TestSeasonalEstimate : public QObject
{
    Q_OBJECT

private slots:
    void arithmetic();
    void typicalCase_data();
    void typicalCase();
    void debugLines();
    void edgeCases_data();
    void edgeCases();
    void presentEnergyIsWholeHoursOfTwoDecimals();
    void logCategory();
    void annual_data();
    void annual();
    void annualFromSeasons();
};

void TestSeasonalEstimate::arithmetic()
{
    // Halves go towards positive infinity, so -2.5 gives -2, where std::round would give -3.
    QCOMPARE(roundHalfUp(2.5), 3.0);
    QCOMPARE(roundHalfUp(-2.5), -2.0);
    QCOMPARE(roundHalfUp(67.49999999999999), 67.0);
    // The largest double below 0.5. Adding 0.5 to it already rounds to 1.0, so a plain floor(x +
    // 0.5) would wrongly give 1.
    QCOMPARE(roundHalfUp(0.49999999999999994), 0.0);
    QVERIFY(std::isnan(roundHalfUp(std::numeric_limits<double>::quiet_NaN())));

    QCOMPARE(toInt32(-1.7), -1);
    QCOMPARE(toInt32(1.9999), 1);
    // Values outside 32 bits wrap modulo 2^32 instead of saturating: 2^31 becomes the minimum, and
    // 4294967301, which is 2^32 + 5, becomes 5. NaN and infinity become 0. A plain cast would be
    // undefined behaviour for all of these.
    QCOMPARE(toInt32(2147483648.0), std::numeric_limits<qint32>::min());
    QCOMPARE(toInt32(4294967301.0), 5);
    QCOMPARE(toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(toInt32(std::numeric_limits<double>::infinity()), 0);
}

void TestSeasonalEstimate::typicalCase_data()
{
    QTest::addColumn<Season>("season");
    QTest::addColumn<double>("pacKw");
    QTest::addColumn<QList<double>>("figures");

    // before energy/fee, fan W/kWh/fee, rate, ac with fans kWh/fee, with fans kWh/fee
    QTest::newRow("summer") << Season::Summer << 2.64
                            << QList<double>{2376, 64152, 54,    49,   1323,
                                             0.2,  1901,  51327, 1950, 52650};
    // Winter runs 1200 hours against summer's 900: 2.97 kW x 1200 = 3564 kWh, and at 27 yen per
    // kWh 96228 yen. The fans use 54 W x 1200 h = 64.8 -> 65 kWh, and the air-conditioners 3564 x
    // 0.76 = 2708.64 -> 2709 kWh. Each energy is rounded before it is priced or added.
    QTest::newRow("winter") << Season::Winter << 2.97
                            << QList<double>{3564, 96228, 54,    65,   1755,
                                             0.24, 2709,  73143, 2774, 74898};
}

void TestSeasonalEstimate::typicalCase()
{
    QFETCH(Season, season);
    QFETCH(double, pacKw);
    QFETCH(QList<double>, figures);
    const SeasonalResult r = calculateSeason(exampleInput(season));

    QCOMPARE(r.pacPowerKw, pacKw);
    // The order must match the figures column of typicalCase_data().
    const QList<double> actual{double(r.beforePower), r.beforeFee,      r.zyvPowerW,
                               double(r.zyvEnergy),   r.zyvFee,         r.rate,
                               r.pacEnergyWithFans,   r.pacFeeWithFans, r.energyWithFans,
                               r.feeWithFans};
    QCOMPARE(actual, figures);

    const bool summer = season == Season::Summer;
    QCOMPARE(r.setsudenPower, summer ? 426 : 790);
    QCOMPARE(r.setsudenFee, summer ? 11502 : 21330);
    // Holds exactly because fees are taken from whole kWh: in summer 64152 - 52650 = 11502 = 27 x
    // 426.
    QCOMPARE(r.setsudenFee, 27 * r.setsudenPower);
    QCOMPARE(r.percentage, summer ? 18 : 22);
}

void TestSeasonalEstimate::debugLines()
{
    // Pins the order and the exact text of the lines. The labels are not uniform: the rate's has a
    // full-width colon and 節約時電力量 has none, so tidying them breaks this comparison.
    const QList<LogLine> summer{
        {u"PAC電力量:"_s, u"2376"_s},        {u"PAC電気代:"_s, u"64152"_s},
        {u"PAC節電率："_s, u"0.2"_s},        {u"節電時PAC電力量:"_s, u"1901"_s},
        {u"節電時PAC電気代:"_s, u"51327"_s}, {u"ZYV消費電力:"_s, u"49"_s},
        {u"ZYV電気代:"_s, u"1323"_s},        {u"節約時電力量"_s, u"1950"_s},
        {u"節約時電気代:"_s, u"52650"_s},    {u"節電電力量:"_s, u"426"_s},
        {u"節電電気代:"_s, u"11502"_s},      {u"After節電率:"_s, u"18"_s},
    };
    QCOMPARE(calculateSeason(exampleInput(Season::Summer)).log, summer);

    // Winter has no uncorrected-percentage line.
    const QList<LogLine> winter = calculateSeason(exampleInput(Season::Winter)).log;
    QCOMPARE(winter.size(), 11);
    QCOMPARE(winter[2], (LogLine{u"PAC節電率："_s, u"0.24"_s}));
    QCOMPARE(winter.last(), (LogLine{u"節電電気代:"_s, u"21330"_s}));

    // Without air-conditioners the uncorrected percentage is not a number.
    EstimateInput none = defaults(Season::Summer);
    none.zyv[0] = {8, 1};
    const SeasonalResult r = calculateSeason(none);
    // A saving of 0 over a present energy of 0 gives NaN. The line keeps that raw value, while the
    // result's own percentage becomes 0, as edgeCases() checks.
    QCOMPARE(r.log.last(), (LogLine{u"After節電率:"_s, u"NaN"_s}));
}

// Each row stores its own copy of the input, so a block can go on changing the same variable for
// its next row without touching the rows already added.
void TestSeasonalEstimate::edgeCases_data()
{
    QTest::addColumn<EstimateInput>("in");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("fanEnergy");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("percentage");

    {
        EstimateInput in = defaults(Season::Summer);
        for (int i = 0; i < 6; ++i)
            in.zyv[i] = {8, 50};
        QTest::newRow("no air-conditioner, many fans") << in << 0 << 139320 << 0.2 << 0 << 0;
        in.season = Season::Winter;
        // Only the present set-point needs changing for winter, because position 2 is the default
        // target in both seasons.
        in.tempBfPos = 4;
        QTest::newRow("no air-conditioner, winter") << in << 0 << 185760 << 0.24 << 0 << 0;
    }
    {
        EstimateInput in = defaults(Season::Summer);
        in.pac[1] = {cassette4, 10, 1}; // CQ1-11
        in.hzPos = 1;
        in.zyv[5] = {8, 1}; // VN-08 at 60Hz
        // 531 x 0.8 = 424.8 -> 425 kWh, plus 577 of fans, is more than the 531 used today, so the
        // saving is held at 0. The rate stays 0.2, since it depends on the set-points alone.
        QTest::newRow("fans cost more than they save") << in << 531 << 577 << 0.2 << 0 << 0;
    }
    {
        EstimateInput in = exampleInput(Season::Summer);
        in.tempAfPos = in.tempBfPos;
        QTest::newRow("equal set-points") << in << 2376 << 49 << 0.0 << 0 << 0;
        in.tempBfPos = 2;
        in.tempAfPos = 0;
        // A change in the wasteful direction keeps its negative rate, but the saving and the
        // percentage stop at 0.
        QTest::newRow("summer 28 to 26") << in << 2376 << 49 << -0.2 << 0 << 0;
        in = exampleInput(Season::Winter);
        in.tempBfPos = 0;
        in.tempAfPos = 5;
        QTest::newRow("winter 18 to 23") << in << 3564 << 65 << -0.6 << 0 << 0;
        in.tempBfPos = 5;
        in.tempAfPos = 0;
        // 3564 x 0.4 = 1425.6 -> 1426, plus 65 of fans.
        QTest::newRow("winter 23 to 18") << in << 3564 << 65 << 0.6 << 2073 << 58;
        in = exampleInput(Season::Summer);
        in.tempAfPos = 3;
        // 2376 x 0.7 = 1663.2 -> 1663, plus 49 of fans.
        QTest::newRow("summer 26 to 29") << in << 2376 << 49 << 0.3 << 664 << 28;
    }
    {
        EstimateInput in = defaults(Season::Summer);
        in.zyv[2] = {11, 1};
        // This energy falls a hair under 67.5 in floating point and so rounds down, while the
        // exact 13.5 of the next row rounds up. Reordering the multiplication could tip the first
        // one over to 68.
        QTest::newRow("VN-11 just below 67.5") << in << 0 << 67 << 0.2 << 0 << 0;
        in.zyv[2] = {1, 1};
        QTest::newRow("VN-01 exactly 13.5") << in << 0 << 14 << 0.2 << 0 << 0;
    }
    {
        // Counts beyond the list are taken as they come.
        EstimateInput in = defaults(Season::Summer);
        in.pac[3] = {noType, 0, 80};
        in.pac[0] = {4, 11, 120}; // CQ5-12
        in.zyv[0] = {8, 60};
        in.hzPos = 1;
        // 56 x 120 / 3.72 = 1806.45 kW -> 1625805 kWh; fans 38460 W -> 34614 kWh.
        QTest::newRow("counts above 50") << in << 1625805 << 34614 << 0.2 << 290547 << 18;
    }
}

void TestSeasonalEstimate::edgeCases()
{
    QFETCH(EstimateInput, in);
    QFETCH(int, before);
    QFETCH(int, fanEnergy);
    QFETCH(double, rate);
    QFETCH(int, saved);
    QFETCH(int, percentage);

    const SeasonalResult r = calculateSeason(in);
    QCOMPARE(r.beforePower, before);
    QCOMPARE(r.zyvEnergy, fanEnergy);
    QCOMPARE(r.rate, rate);
    QCOMPARE(r.setsudenPower, saved);
    QCOMPARE(r.setsudenFee, 27 * saved);
    QCOMPARE(r.percentage, percentage);
    QVERIFY(r.setsudenPower >= 0 && r.setsudenFee >= 0);
}

// Two-decimal power times 900 or 1200 hours: always a multiple of 9 or 12 kWh.
void TestSeasonalEstimate::presentEnergyIsWholeHoursOfTwoDecimals()
{
    // Power is rounded to 0.01 kW before the hours are applied, and 0.01 kW is 9 kWh over 900
    // hours or 12 kWh over 1200. For example, 2.64 kW gives 264 x 9 = 2376. Rounding only the
    // energy would break the pattern.
    const Catalogue &c = Catalogue::standard();
    for (Season season : {Season::Summer, Season::Winter}) {
        const int multiple = season == Season::Summer ? 9 : 12;
        for (int d = 0; d < 5; ++d) {
            for (int m = 0; m < c.pacTable(d).size(); ++m) {
                for (int n : {1, 3, 7, 50}) {
                    EstimateInput in = defaults(season);
                    in.pac[0] = {d, m, n};
                    in.pac[2] = {4, 0, 1}; // CQ5-01 beside it
                    const SeasonalResult r = calculateSeason(in);
                    // Zero is a multiple of anything, so without this check a model that
                    // contributed no power would pass.
                    QVERIFY(r.beforePower > 0);
                    QVERIFY2(r.beforePower % multiple == 0,
                             qPrintable(u"%1 %2 %3"_s.arg(d).arg(m).arg(n)));
                }
            }
        }
    }
}

void TestSeasonalEstimate::logCategory()
{
    QCOMPARE(lcEstimate().categoryName(), "zyv.estimate");
    QVERIFY(!lcEstimate().isDebugEnabled());
    QVERIFY(lcEstimate().isWarningEnabled());

    // Filter rules are global to the process, so they are cleared again below, before other tests
    // run.
    QLoggingCategory::setFilterRules(u"zyv.estimate.debug=true"_s);
    const QList<LogLine> lines = calculateSeason(exampleInput(Season::Summer)).log;
    for (const LogLine &line : lines)
        QTest::ignoreMessage(QtDebugMsg, (line.label + line.value).toUtf8().constData());
    // Every line must already be announced with ignoreMessage(), because Qt Test fails the test if
    // an announced message never arrives. A message is the label directly followed by the value.
    writeEstimateLog(lines);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!lcEstimate().isDebugEnabled());
}

void TestSeasonalEstimate::annual_data()
{
    QTest::addColumn<QList<qint32>>("seasons"); // before, saved, fee saved: summer then winter
    QTest::addColumn<qint64>("power");
    QTest::addColumn<qint64>("fee");
    QTest::addColumn<int>("percentage");

    QTest::newRow("typical case") << QList<qint32>{2376, 426, 11502, 3564, 790, 21330}
                                  << qint64(1216) << qint64(32832) << 20;
    // With no present energy there is nothing to divide by, and the percentage is defined as 0.
    QTest::newRow("nothing present")
        << QList<qint32>{0, 0, 0, 0, 0, 0} << qint64(0) << qint64(0) << 0;
    // Weighted by present energy: 100 of 10000 is 1 %, not the seasons' mean of 5 %.
    QTest::newRow("weighted") << QList<qint32>{1000, 100, 2700, 9000, 0, 0} << qint64(100)
                              << qint64(2700) << 1;
    // 5 of 1000 kWh is 0.5 %, which rounds up to 1.
    QTest::newRow("half up") << QList<qint32>{1000, 5, 135, 0, 0, 0} << qint64(5) << qint64(135)
                             << 1;
}

void TestSeasonalEstimate::annual()
{
    QFETCH(QList<qint32>, seasons);
    QFETCH(qint64, power);
    QFETCH(qint64, fee);
    QFETCH(int, percentage);

    // Six plain integers in a row, so the compiler cannot catch a mix-up: present energy, energy
    // saved and fee saved for summer, then the same for winter.
    const AnnualFigures a =
        annualFigures(seasons[0], seasons[1], seasons[2], seasons[3], seasons[4], seasons[5]);
    QCOMPARE(a.setsudenPower, power);
    QCOMPARE(a.setsudenFee, fee);
    QCOMPARE(a.percentage, percentage);
}

// Runs the overload that takes two whole results. It must agree with the "typical case" row: 426 +
// 790 = 1216 kWh saved of 2376 + 3564 = 5940, which is 20.47 -> 20 %.
void TestSeasonalEstimate::annualFromSeasons()
{
    const AnnualFigures a = annualFigures(calculateSeason(exampleInput(Season::Summer)),
                                          calculateSeason(exampleInput(Season::Winter)));
    QCOMPARE(a.setsudenPower, 1216);
    QCOMPARE(a.setsudenFee, 32832);
    QCOMPARE(a.percentage, 20);
}

// Only calculations and logging are tested, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSeasonalEstimate)
#include "tst_seasonal_estimate.moc"
