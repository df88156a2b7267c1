/*
 * Checks how a room size in millimetres is drawn to scale in a frame, giving a centred rectangle,
 * a scale bar and label positions. Typed text goes through readTypedNumber, is multiplied by 1000
 * and passed to fitRoom, which gives no result for a size it can't draw. Qt Test runs each _data
 * slot first and then its partner once per row, so the fetches must match the columns in name and
 * type.
 */
#include "plan/RoomFit.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyv;

class TestRoomFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void labels();
    void refusedSizes_data();
    void refusedSizes();
    void readNumber_data();
    void readNumber();
};

// The frame of the room-size screen's cases, placed off the origin so that the
// label positions show the frame's offset.
static const QRectF kFrame(100, 150, 800, 500);

void TestRoomFit::fit_data()
{
    QTest::addColumn<double>("widthM");
    QTest::addColumn<double>("depthM");
    QTest::addColumn<double>("base10m");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("barWidth");

    QTest::newRow("20 x 10 fills the width")
        << 20.0 << 10.0 << 10000.0 << QRectF(0, 50, 800, 400) << 400.0;
    QTest::newRow("10 x 20 too high")
        << 10.0 << 20.0 << 10000.0 << QRectF(275, 0, 250, 500) << 250.0;
    // At 800 px across, a 5 x 4 room would need 640 px of height, so the height decides: 500 high,
    // 625 wide and (800 - 625) / 2 = 87.5 at the left. The margin keeps its half pixel.
    QTest::newRow("5 x 4 half pixel") << 5.0 << 4.0 << 1000.0 << QRectF(87.5, 0, 625, 500) << 125.0;
    QTest::newRow("9 x 9 bar rounded") << 9.0 << 9.0 << 1000.0 << QRectF(150, 0, 500, 500) << 56.0;
    // The true width of 2.5 px rounds up to 3, and the bar follows the rounded width: 10000 / 1000
    // * 3 = 30, where 2.5 would give 25.
    QTest::newRow("1 x 200 halves up")
        << 1.0 << 200.0 << 10000.0 << QRectF(398.5, 0, 3, 500) << 30.0;
    // The bar may be longer than the frame: 10 m beside an 8 m room is 10 / 8 * 800 = 1000 px.
    QTest::newRow("height exactly fits")
        << 8.0 << 5.0 << 10000.0 << QRectF(0, 0, 800, 500) << 1000.0;
}

void TestRoomFit::fit()
{
    QFETCH(double, widthM);
    QFETCH(double, depthM);
    QFETCH(double, base10m);
    QFETCH(QRectF, rect);
    QFETCH(double, barWidth);

    const auto fit = fitRoom(kFrame, widthM * 1000, depthM * 1000, base10m);
    // QVERIFY leaves the function on failure, so the dereferences below need a value to be
    // reached.
    QVERIFY(fit);
    QCOMPARE(fit->rect, rect);
    QCOMPARE(fit->barWidth, barWidth);
    // The rectangle is relative to the frame but the labels are not: in the first row 150 + 50 -
    // 40 = 160.
    QCOMPARE(fit->widthLabelY, kFrame.y() + rect.y() - 40);
    // Beyond the 2 px stroke's box, which is w + 2 wide.
    QCOMPARE(fit->depthLabelX, kFrame.x() + rect.x() + rect.width() + 2 + 10);
}

void TestRoomFit::labels()
{
    // Typed "5." and "07.50" read as 5 and 7.5 and show as such.
    const auto fit =
        fitRoom(kFrame, readTypedNumber(u"5."_s) * 1000, readTypedNumber(u"07.50"_s) * 1000, 1000);
    QVERIFY(fit);
    QCOMPARE(fit->widthLabel, u"5"_s);
    QCOMPARE(fit->depthLabel, u"7.5"_s);
    QCOMPARE(shortestDecimal(1.005 * 1000 / 1000), u"1.005"_s);
    QCOMPARE(shortestDecimal(200), u"200"_s);
}

void TestRoomFit::refusedSizes_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("depthMm");
    QTest::addColumn<QRectF>("frame");

    QTest::newRow("zero width") << 0.0 << 5000.0 << kFrame;
    QTest::newRow("negative depth") << 5000.0 << -1.0 << kFrame;
    QTest::newRow("not a number") << std::nan("") << 5000.0 << kFrame;
    QTest::newRow("infinite") << 5000.0 << HUGE_VAL << kFrame;
    QTest::newRow("empty frame") << 5000.0 << 5000.0 << QRectF(0, 0, 800, 0);
}

void TestRoomFit::refusedSizes()
{
    QFETCH(double, widthMm);
    QFETCH(double, depthMm);
    QFETCH(QRectF, frame);
    QVERIFY(!fitRoom(frame, widthMm, depthMm, 10000));
}

void TestRoomFit::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // NaN: not a number

    // Empty text reads as 0, not NaN; fitRoom refuses both.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("trailing point") << u"5."_s << 5.0;
    QTest::newRow("leading zero") << u"07.50"_s << 7.5;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("scale with zeros") << u"0040"_s << 40.0;
    QTest::newRow("lone point") << u"."_s << std::nan("");
    QTest::newRow("two points") << u"1.2.3"_s << std::nan("");
}

void TestRoomFit::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = readTypedNumber(text);
    // NaN is unequal even to itself, so it needs its own check.
    if (std::isnan(value))
        QVERIFY(std::isnan(read));
    else
        QCOMPARE(read, value);
}

QTEST_APPLESS_MAIN(TestRoomFit)
#include "tst_roomfit.moc"
