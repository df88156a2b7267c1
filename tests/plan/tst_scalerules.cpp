/*
 * Checks the arithmetic that ties a scale bar in pixels to real lengths. A unit of 10 m or 1 m is
 * picked from the paper scale or the room size, the bar's length follows from the paper and the
 * zoom, and pixels per metre and the icon scale are derived from that length. The ruler part
 * limits two draggable handles and turns their positions back into a bar. The functions get their
 * state as arguments, so the tests need no set-up and no fixed order.
 */
#include "model/ScaleRules.h"

#include <QTest>
#include <cmath>

#include <limits>

using namespace Qt::StringLiterals;
using namespace zyv;

class TestScaleRules : public QObject
{
    Q_OBJECT

private slots:
    void barUnits();
    void cameraUnit_data();
    void cameraUnit();
    void roomSizeUnit_data();
    void roomSizeUnit();
    void paperBar_data();
    void paperBar();
    void barInStep_data();
    void barInStep();
    void derivedFromBar_data();
    void derivedFromBar();
    void rulerBounds_data();
    void rulerBounds();
    void barFollowsHandles();
    void home();
};

void TestScaleRules::barUnits()
{
    QCOMPARE(tenMetreBarUnit(), (ScaleBarUnit{10000, 1, u"10ｍ"_s}));
    QCOMPARE(oneMetreBarUnit(), (ScaleBarUnit{1000, 10, u"1ｍ"_s}));
    // The letter is the full-width one.
    QCOMPARE(oneMetreBarUnit().label.back(), QChar(0xFF4D));
    // A default-made unit matches the 10 m one in base and hosei, so code that never picks a unit
    // works with 10 m.
    QCOMPARE(ScaleBarUnit{}.base10m, 10000.0);
    QCOMPARE(ScaleBarUnit{}.hosei, 1u);
}

void TestScaleRules::cameraUnit_data()
{
    QTest::addColumn<double>("scaleNum");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<double>("base10m");

    QTest::newRow("A4 1:30") << 30.0 << kScaleModeA4 << 1000.0;
    QTest::newRow("A3 1:40") << 40.0 << kScaleModeA3 << 1000.0;
    // The A3 limit is inclusive: 1:40 still gets the 1 m bar and 1:41 the 10 m one.
    QTest::newRow("A3 1:41") << 41.0 << kScaleModeA3 << 10000.0;
    QTest::newRow("A3 1:100") << 100.0 << kScaleModeA3 << 10000.0;
    QTest::newRow("mode 0 keeps 10 m whatever N") << 30.0 << kScaleModeFree << 10000.0;
    QTest::newRow("mode 4 small N") << 1.0 << kScaleModeRoomSize << 1000.0;
}

void TestScaleRules::cameraUnit()
{
    QFETCH(double, scaleNum);
    QFETCH(unsigned, mode);
    QFETCH(double, base10m);
    const ScaleBarUnit unit = barUnitForCamera(scaleNum, mode);
    // The whole unit is compared, so base10m, hosei and label have to change together; a new base
    // with the old hosei would fail here.
    QCOMPARE(unit, base10m == 1000 ? oneMetreBarUnit() : tenMetreBarUnit());
}

void TestScaleRules::roomSizeUnit_data()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("base10m");

    QTest::newRow("9 x 9") << 9.0 << 9.0 << 1000.0;
    // Both sides must be at most 9 m for the 1 m bar; a single side of 9.1 is enough to change the
    // unit.
    QTest::newRow("9 x 9.1") << 9.0 << 9.1 << 10000.0;
    QTest::newRow("9.5 x 9") << 9.5 << 9.0 << 10000.0;
    QTest::newRow("5 x 4") << 5.0 << 4.0 << 1000.0;
    // The check sets the unit even when it refuses the size.
    QTest::newRow("0 x 5") << 0.0 << 5.0 << 1000.0;
    // Comparisons with NaN are false, so a test for "at most 9" fails and the result is the 10 m
    // unit.
    QTest::newRow("not a number") << nan << 5.0 << 10000.0;
}

void TestScaleRules::roomSizeUnit()
{
    QFETCH(double, width);
    QFETCH(double, depth);
    QFETCH(double, base10m);
    QCOMPARE(barUnitForRoomSize(width, depth),
             base10m == 1000 ? oneMetreBarUnit() : tenMetreBarUnit());
}

void TestScaleRules::paperBar_data()
{
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<double>("base10m");
    QTest::addColumn<double>("scaleNum");
    QTest::addColumn<double>("expected");

    // An A3 sheet is 420 mm wide, so at 1:100 the frame spans 42000 mm and a 10 m bar takes 900 *
    // 10000 / 42000 = 214.29 px. A4 is 297 mm wide, which at 1:30 gives 8910 mm.
    QTest::newRow("A3 1:100") << kScaleModeA3 << 900.0 << 10000.0 << 100.0 << 900.0 * 10000 / 42000;
    QTest::newRow("A4 1:30") << kScaleModeA4 << 900.0 << 1000.0 << 30.0 << 900.0 * 1000 / 8910;
    QTest::newRow("A4 1:100") << kScaleModeA4 << 900.0 << 10000.0 << 100.0 << 900.0 * 10000 / 29700;
    // 123.4 is the bar length handed in by the test. It comes back when the mode has no paper, and
    // also when N is 0, which would otherwise be a division by zero.
    QTest::newRow("mode 0 unchanged") << kScaleModeFree << 900.0 << 10000.0 << 100.0 << 123.4;
    QTest::newRow("mode 4 unchanged") << kScaleModeRoomSize << 900.0 << 10000.0 << 100.0 << 123.4;
    QTest::newRow("N 0 unchanged") << kScaleModeA3 << 900.0 << 10000.0 << 0.0 << 123.4;
}

void TestScaleRules::paperBar()
{
    QFETCH(unsigned, mode);
    QFETCH(double, frameWidth);
    QFETCH(double, base10m);
    QFETCH(double, scaleNum);
    QFETCH(double, expected);
    QCOMPARE(paperBarLength(mode, 123.4, frameWidth, base10m, scaleNum), expected);
}

void TestScaleRules::barInStep_data()
{
    QTest::addColumn<double>("paperBar");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("fitZoom");
    QTest::addColumn<double>("expected");
    // A3 1:100 in a 900 px frame: 214.29 px at the fit.
    const double paper = 900 * 10000.0 / (420 * 100);
    QTest::newRow("at the fit") << paper << 1.5 << 1.5 << paper;
    QTest::newRow("home after a fit at 1.5") << paper << 1.0 << 1.5 << paper / 1.5;
    // The bar grows with the zoom relative to the fit: 214.29 * 3 / 1.5 = 428.57 px. At zoom 1 the
    // same rule gives 142.86.
    QTest::newRow("zoomed on after the fit") << paper << 3.0 << 1.5 << paper * 2;
    // Without a usable fit zoom there is nothing to divide by, so the paper bar is kept as it is.
    // A NaN zoom is treated alike.
    QTest::newRow("no fit known") << paper << 3.0 << 0.0 << paper;
    QTest::newRow("not a zoom") << paper << std::nan("") << 1.5 << paper;
}

void TestScaleRules::barInStep()
{
    QFETCH(double, paperBar);
    QFETCH(double, zoom);
    QFETCH(double, fitZoom);
    QFETCH(double, expected);
    QCOMPARE(paperBarAtZoom(paperBar, zoom, fitZoom), expected);
    // Back from tracing: the bar traced with, over the zoom traced at.
    if (fitZoom > 0 && zoom > 0)
        QCOMPARE(barFollowingPhoto(paperBarAtZoom(paperBar, zoom, fitZoom), zoom, 1),
                 paperBar / fitZoom);
}

void TestScaleRules::derivedFromBar_data()
{
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<ScaleBarUnit>("unit");
    QTest::addColumn<double>("pxPerMetre");
    QTest::addColumn<double>("icon");

    // A3 1:100 in a 900 px frame, and A4 1:30 with the 1 m bar.
    QTest::newRow("10 m bar") << 900.0 / 4.2 << tenMetreBarUnit() << 21.428571428571
                              << 2.1428571428571;
    // 8910 is 297 * 30, so the bar is 101.01 px for one metre. hosei 10 stretches it to the length
    // of ten metres before the icon scale is taken: 101.01 * 10 / 100 = 10.10.
    QTest::newRow("1 m bar") << 900000.0 / 8910 << oneMetreBarUnit() << 101.01010101010
                             << 10.101010101010;
    QTest::newRow("home bar") << 110.0 << tenMetreBarUnit() << 11.0 << 1.1;
}

void TestScaleRules::derivedFromBar()
{
    QFETCH(double, barWidth);
    QFETCH(ScaleBarUnit, unit);
    QFETCH(double, pxPerMetre);
    QFETCH(double, icon);
    // The expected values are decimals cut short, hence a tolerance instead of an exact match.
    QVERIFY(qAbs(pixelsPerMetre(barWidth, unit.base10m) - pxPerMetre) < 1e-9);
    QVERIFY(qAbs(iconScale(barWidth, unit.hosei) - icon) < 1e-9);
}

void TestScaleRules::rulerBounds_data()
{
    QTest::addColumn<double>("leftX");
    QTest::addColumn<double>("rightX");
    QTest::addColumn<HandleRange>("leftRange");
    QTest::addColumn<HandleRange>("rightRange");

    QTest::newRow("home") << 60.0 << 170.0 << HandleRange{60, 120} << HandleRange{110, 560};
    // The limits are whole pixels: 300.7 gives 300 - 50 = 250 and 100.9 gives 100 + 50 = 150. The
    // handles can therefore come slightly closer than 50 px, here 150 - 100.9 = 49.1.
    QTest::newRow("fractions dropped")
        << 100.9 << 300.7 << HandleRange{60, 250} << HandleRange{150, 560};
}

void TestScaleRules::rulerBounds()
{
    QFETCH(double, leftX);
    QFETCH(double, rightX);
    QFETCH(HandleRange, leftRange);
    QFETCH(HandleRange, rightRange);
    QCOMPARE(leftHandleRange(rightX), leftRange);
    QCOMPARE(rightHandleRange(leftX), rightRange);

    // Dragging the left handle right stops 50 px short of the right one, the
    // right handle stops at the track's end.
    QCOMPARE(leftRange.clamp(10000), leftRange.max);
    QCOMPARE(leftRange.clamp(-5), 60.0);
    QCOMPARE(rightRange.clamp(10000), 560.0);
    QCOMPARE(rightRange.clamp(0), rightRange.min);
}

void TestScaleRules::barFollowsHandles()
{
    QCOMPARE(barFromHandles(80, 330), (ScaleBar{80, 250}));
    QCOMPARE(barFromHandles(80, 330).right(), 330.0);
    // The width is a distance even if the handles were ever crossed.
    QCOMPARE(barFromHandles(330, 80), (ScaleBar{330, 250}));
}

void TestScaleRules::home()
{
    const ScaleBar bar = homeScaleBar();
    // These are the handle positions of the "home" row in rulerBounds_data, 60 and 170, so the
    // starting bar lies within both ranges.
    QCOMPARE(bar.x, 60.0);
    QCOMPARE(bar.width, 110.0);
    QCOMPARE(bar.right(), 170.0);
}

QTEST_APPLESS_MAIN(TestScaleRules)
#include "tst_scalerules.moc"
