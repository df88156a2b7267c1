// The airflow cut as a value: walls in the hit bar's path, the nearest one in
// the direction faced, and the bands' new lengths, for a fan whose bands are
// laid out as the pictures lay them: from the anchor along the icon's +x axis.
#include "plan/AirflowCut.h"
#include "plan/WallTrace.h"

#include <QLineF>
#include <QTest>
#include <QTransform>

using zyv::AirflowInput;
using zyv::AirflowResult;

namespace {

// A fan whose drawn reach is 200 units at scale 2: its hit bar covers 400 px.
constexpr double kScale = 2;
constexpr zyv::AirflowBands kDrawn = {200, 200, 140, 80};
// Thicknesses are in drawn units, so the hit bar is 3.5 * 2 = 7 px across: 3.5 px to each side of
// the fan's axis. There is none for wind02 because fanAt gives that band no box.
constexpr double kThick01 = 7, kThick03 = 12.6, kThick04 = 18.2, kThickHitBar = 3.5;

// The box of one band in stage pixels. x and length are in drawn units along the fan's own axis,
// and the thickness is centred on that axis.
QRectF bandBox(QPointF fan, int rotation, double x, double length, double thickness)
{
    QTransform t;
    // QTransform applies the last call first: a point is scaled, then turned, then moved to the
    // fan. Another order would scale or turn the fan's position as well.
    t.translate(fan.x(), fan.y());
    t.rotate(rotation);
    t.scale(kScale, kScale);
    // mapRect returns the upright box around the turned rectangle, which is exact for the quarter
    // turns used here. The hit bar of a fan at (200, 300) facing right becomes x 200 to 600, y
    // 296.5 to 303.5.
    return t.mapRect(QRectF(x, -thickness / 2, length, thickness));
}

// Builds the input with boxes that agree with the fan, rotation and scale. The offsets x03 and x04
// are in drawn units, so an offset of 10 moves the band's box 20 px.
AirflowInput fanAt(QPointF fan, int rotation, const QList<QLineF> &walls, double x03 = 0,
                   double x04 = 0)
{
    AirflowInput in;
    in.fan = fan;
    in.rotation = rotation;
    in.scale = kScale;
    in.drawn = kDrawn;
    in.wind03X = x03;
    in.wind04X = x04;
    in.hitBarBox = bandBox(fan, rotation, 0, kDrawn.wind01, kThickHitBar);
    in.wind01Box = bandBox(fan, rotation, 0, kDrawn.wind01, kThick01);
    in.wind03Box = bandBox(fan, rotation, x03, kDrawn.wind03, kThick03);
    in.wind04Box = bandBox(fan, rotation, x04, kDrawn.wind04, kThick04);
    // Entry 0 is the first corner, which ends no wall.
    in.walls.append({QRectF(), walls.isEmpty() ? QPointF() : walls.first().p1()});
    // Each wall is stored with its later end, p2, as its corner. Because of the leading entry, the
    // first wall of a row has index 1, and the expected hits and chosen count that way.
    for (const QLineF &wall : walls)
        in.walls.append({zyv::wallBox(wall), wall.p2()});
    return in;
}

QList<double> widths(const AirflowResult &r)
{
    return {r.widths.wind01, r.widths.wind02, r.widths.wind03, r.widths.wind04};
}

// Must stay equal to kDrawn, in the order that widths() lists the bands.
const QList<double> kUncut = {200, 200, 140, 80};

} // namespace

// cut_data supplies the rows and cut runs once for each. noScaleCutsNothing stands apart because
// it has to change the scale after the boxes are built.
class TestAirflowCut : public QObject
{
    Q_OBJECT
private slots:
    void cut_data()
    {
        QTest::addColumn<QPointF>("fan");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QList<QLineF>>("walls");
        QTest::addColumn<double>("x03");
        QTest::addColumn<double>("x04");
        // The column types must be the very types that QFETCH and QTEST use for them, since QTest
        // checks the type when it reads a column.
        QTest::addColumn<QList<qsizetype>>("hits");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<bool>("cutShown");

        const QPointF fan(200, 300);
        // With the level piece from (400, 400) to (500, 400) between them, these form one
        // continuous trace. That piece is entry 2 and lies at y 400, clear of the bar, so the hits
        // are 1 and 3.
        const QLineF at400(400, 200, 400, 400), at500(500, 400, 500, 200);
        QTest::newRow("no walls") << fan << 0 << QList<QLineF>{} << 0.0 << 0.0 << QList<qsizetype>{}
                                  << -1 << 0.0 << kUncut << false;
        QTest::newRow("wall beside the path")
            << fan << 0 << QList<QLineF>{{500, 400, 500, 600}} << 0.0 << 0.0 << QList<qsizetype>{}
            << -1 << 0.0 << kUncut << false;
        // The wall is 500 - 200 = 300 px away, and 300 / 2 = 150 units. Only wind01 is longer than
        // that among the bands that get cut; wind02 keeps its 200.
        QTest::newRow("upright wall at 500: 150 units")
            << fan << 0 << QList<QLineF>{{500, 200, 500, 400}} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 300.0 << QList<double>{150, 200, 140, 80} << true;
        QTest::newRow("right stops at 400")
            << fan << 0 << QList<QLineF>{at400, {400, 400, 500, 400}, at500} << 0.0 << 0.0
            << QList<qsizetype>{1, 3} << 1 << 200.0 << QList<double>{100, 200, 100, 80} << true;
        // The same trace from the other side: distance is measured in the direction faced, 700 -
        // 500 = 200 px, so entry 3 is now the nearest.
        QTest::newRow("left from their right stops at 500")
            << QPointF(700, 300) << 180 << QList<QLineF>{at400, {400, 400, 500, 400}, at500} << 0.0
            << 0.0 << QList<qsizetype>{1, 3} << 3 << 200.0 << QList<double>{100, 200, 100, 80}
            << true;
        QTest::newRow("a nearer wall tapped later wins")
            << fan << 0 << QList<QLineF>{{500, 200, 500, 400}, {400, 400, 400, 200}} << 0.0 << 0.0
            << QList<qsizetype>{1, 2} << 2 << 200.0 << QList<double>{100, 200, 100, 80} << true;
        // Both walls touch the bar around y 300 and end at x 400, so both are hits at 200 px and
        // the order of tracing decides.
        QTest::newRow("equally near: the earlier wins")
            << fan << 0 << QList<QLineF>{{400, 200, 400, 300}, {400, 300, 400, 420}} << 0.0 << 0.0
            << QList<qsizetype>{1, 2} << 1 << 200.0 << QList<double>{100, 200, 100, 80} << true;
        // Distance runs to the wall's later end: 490 - 200 = 290 px, or 145 units. wind03 spans
        // 200 to 480 px and so meets the wall's box, which sets it to 145 although it was drawn at
        // 140.
        QTest::newRow("short level wall cuts a fan facing right")
            << fan << 0 << QList<QLineF>{{430, 300, 490, 300}} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 290.0 << QList<double>{145, 200, 145, 80} << true;
        QTest::newRow("short level wall never one facing down")
            << QPointF(460, 100) << 90 << QList<QLineF>{{430, 300, 490, 300}} << 0.0 << 0.0
            << QList<qsizetype>{} << -1 << 0.0 << kUncut << false;
        const QLineF level(300, 500, 600, 500);
        QTest::newRow("level wall cuts a fan facing down")
            << QPointF(450, 200) << 90 << QList<QLineF>{level} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 300.0 << QList<double>{150, 200, 140, 80} << true;
        QTest::newRow("level wall cuts a fan facing up (270 is -90)")
            << QPointF(450, 800) << 270 << QList<QLineF>{level} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 300.0 << QList<double>{150, 200, 140, 80} << true;
        QTest::newRow("level wall never one facing right")
            << QPointF(200, 500) << 0 << QList<QLineF>{level} << 0.0 << 0.0 << QList<qsizetype>{}
            << -1 << 0.0 << kUncut << false;
        // It passes through (450, 300), which is on the bar in both of the rows below, yet it is
        // expected to be no hit in either.
        const QLineF diagonal(300, 100, 600, 500);
        QTest::newRow("long diagonal, facing right")
            << fan << 0 << QList<QLineF>{diagonal} << 0.0 << 0.0 << QList<qsizetype>{} << -1 << 0.0
            << kUncut << false;
        QTest::newRow("long diagonal, facing down")
            << QPointF(450, 100) << 90 << QList<QLineF>{diagonal} << 0.0 << 0.0
            << QList<qsizetype>{} << -1 << 0.0 << kUncut << false;
        // 50 px gives 25 units. Once a cut wind04 falls below 30, every band becomes 30, wind02
        // included.
        QTest::newRow("wind04 below 30: all four 30")
            << fan << 0 << QList<QLineF>{{250, 200, 250, 400}} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 50.0 << QList<double>{30, 30, 30, 30} << true;
        // 60 px gives exactly 30, which is not below the limit, so wind02 stays at 200.
        QTest::newRow("wind04 at 30 stays alone")
            << fan << 0 << QList<QLineF>{{260, 200, 260, 400}} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << 60.0 << QList<double>{30, 200, 30, 30} << true;
        // wind03 starts 20 px out and spans 220 to 500, so it meets the wall at 440. Its expected
        // length is (240 + 10) / 2 = 125, while wind01 gets 240 / 2 = 120.
        QTest::newRow("wind03 cut with its offset")
            << fan << 0 << QList<QLineF>{{440, 200, 440, 400}} << 10.0 << 10.0
            << QList<qsizetype>{1} << 1 << 240.0 << QList<double>{120, 200, 125, 80} << true;
        // wind03 spans 160 to 440 px and does not reach 460, but its 140 units exceed the 130 left
        // to wind01 and are reduced to that.
        QTest::newRow("wind03 short of the wall is kept within wind01")
            << fan << 0 << QList<QLineF>{{460, 200, 460, 400}} << -20.0 << 0.0
            << QList<qsizetype>{1} << 1 << 260.0 << QList<double>{130, 200, 130, 80} << true;
        // The wall's later end lies behind the anchor: bands of 0, never negative.
        QTest::newRow("corner behind the anchor")
            << fan << 0 << QList<QLineF>{{230, 250, 190, 350}} << 0.0 << 60.0 << QList<qsizetype>{1}
            << 1 << -10.0 << QList<double>{0, 200, 0, 0} << true;
        // Here wind04 starts at the anchor and meets the wall's box, so the rule of 30 applies. In
        // the row before, its offset of 60 puts it at 320 to 480 px, past the wall, and it just
        // follows wind01 down to 0.
        QTest::newRow("corner behind the anchor, wind04 cut too")
            << fan << 0 << QList<QLineF>{{230, 250, 190, 350}} << 0.0 << 0.0 << QList<qsizetype>{1}
            << 1 << -10.0 << QList<double>{30, 30, 30, 30} << true;
    }
    void cut()
    {
        QFETCH(QPointF, fan);
        QFETCH(int, rotation);
        QFETCH(QList<QLineF>, walls);
        QFETCH(double, x03);
        QFETCH(double, x04);
        const AirflowResult r = zyv::cutAirflow(fanAt(fan, rotation, walls, x03, x04));
        QTEST(r.hits, "hits");
        // Cast because the column is declared int and QTEST needs matching types.
        QTEST(int(r.chosen), "chosen");
        QTEST(r.distance, "distance");
        QTEST(widths(r), "widths");
        QTEST(r.cutShown, "cutShown");
    }

    void noScaleCutsNothing()
    {
        // The boxes are made at kScale before the scale is cleared, so the bar still crosses the
        // wall. The hit is therefore reported, but no wall is chosen and the bands keep their
        // lengths.
        AirflowInput in = fanAt({200, 300}, 0, {{500, 200, 500, 400}});
        in.scale = 0;
        const AirflowResult r = zyv::cutAirflow(in);
        QCOMPARE(r.hits, QList<qsizetype>{1});
        QCOMPARE(r.chosen, -1);
        QCOMPARE(widths(r), kUncut);
        QVERIFY(!r.cutShown);
    }
};

QTEST_GUILESS_MAIN(TestAirflowCut)
#include "tst_airflow_cut.moc"
