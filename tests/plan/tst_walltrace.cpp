/*
 * Checks an outline of walls traced by tapping corners. A tap is floored to a 10 px grid, lined up
 * with earlier corners and appended; a tap near the first corner closes the outline and ends draw
 * mode, after which taps are ignored until draw mode is set again. Corners count from 0 and walls
 * from 1, wall k running from corner k - 1 to corner k. The later tests cover undo, clearing,
 * restoring a kept outline and the boxes around walls and markers.
 */
#include "plan/WallTrace.h"

#include <QTest>

using namespace zyv;
using Tap = WallTrace::TapResult;

class TestWallTrace : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void closing_data();
    void closing();
    void tapsIgnored();
    void closedOutlineContinues();
    void undoAfterClosing();
    void undoAndClearOnEmpty();
    void restoredAsTraced_data();
    void restoredAsTraced();
    void walls();
    void overlapTest_data();
    void overlapTest();
};

using Points = QList<QPointF>;

// Builds a trace with the default marker by replaying taps. Draw mode has to be set first or the
// taps are ignored, and a tap that closes the outline must be the last one, since those after it
// would be dropped.
static WallTrace tracing(const Points &taps)
{
    WallTrace trace;
    trace.setDrawMode(true);
    for (const QPointF &p : taps)
        trace.addCorner(p);
    return trace;
}

void TestWallTrace::placement_data()
{
    QTest::addColumn<Points>("earlier"); // taps before, far from each other
    QTest::addColumn<QPointF>("tap");
    QTest::addColumn<QPointF>("corner");

    QTest::newRow("grid floor") << Points{} << QPointF(123, 457) << QPointF(120, 450);
    // Flooring goes towards minus infinity: -3 becomes -10, where cutting off the fraction of -0.3
    // would give 0.
    QTest::newRow("grid floor negative") << Points{} << QPointF(-3, 9.99) << QPointF(-10, 0);
    QTest::newRow("level with the first")
        << Points{{100, 100}} << QPointF(300, 125) << QPointF(300, 100);
    // On the grid 139 becomes 130, which is then pulled to the earlier corner's 100. The limit is
    // exclusive, so a distance of exactly 40 stays.
    QTest::newRow("39 px snaps") << Points{{100, 100}} << QPointF(300, 139) << QPointF(300, 100);
    QTest::newRow("40 px does not") << Points{{100, 100}} << QPointF(300, 140) << QPointF(300, 140);
    // 125 is equally far from 100 and 150, but it is floored to 120 and so lies 20 from the one
    // and 30 from the other.
    QTest::newRow("x 125 takes 100")
        << Points{{100, 100}, {150, 400}} << QPointF(125, 700) << QPointF(100, 700);
    QTest::newRow("x 140 takes 150")
        << Points{{100, 100}, {150, 400}} << QPointF(140, 700) << QPointF(150, 700);
    // The axes snap separately, so the new corner can take x from one corner and y from another,
    // forming a right angle with both.
    QTest::newRow("x and y from different corners")
        << Points{{100, 100}, {400, 300}} << QPointF(410, 110) << QPointF(400, 100);
}

void TestWallTrace::placement()
{
    QFETCH(Points, earlier);
    QFETCH(QPointF, tap);
    QFETCH(QPointF, corner);

    WallTrace trace = tracing(earlier);
    QCOMPARE(trace.count(), earlier.size());
    QCOMPARE(trace.addCorner(tap), Tap::Added);
    QCOMPARE(trace.corners().last(), corner);
    QVERIFY(!trace.isClosed());
    QVERIFY(trace.drawMode());
}

void TestWallTrace::closing_data()
{
    QTest::addColumn<Points>("earlier");
    QTest::addColumn<QPointF>("tap");
    QTest::addColumn<double>("markerSize");
    QTest::addColumn<bool>("closes");

    const Points square{{100, 100}, {400, 100}, {400, 400}, {100, 400}};
    // One earlier corner is enough to close, so an outline can consist of a single wall without
    // length.
    QTest::newRow("second tap on the first")
        << Points{{100, 100}} << QPointF(105, 95) << 36.0 << true;
    QTest::newRow("near the first") << square << QPointF(129, 129) << 36.0 << true;
    // 30 px off on the grid: the 36 px boxes still overlap.
    QTest::newRow("30 px off") << square << QPointF(139, 100) << 36.0 << true;
    // 40 px off they do not, and the corner stays where it is.
    QTest::newRow("40 px off") << square << QPointF(140, 100) << 36.0 << false;
    // Closing depends on the marker size: boxes of 90 px overlap at a distance of 40, boxes of 36
    // px do not.
    QTest::newRow("40 px off, larger marker") << square << QPointF(140, 100) << 90.0 << true;
    // The first corner is a touch target of 44 px at least: a finger 22 px off
    // in any direction closes the outline with the application's marker.
    for (const QPointF &off :
         {QPointF(-22, -22), QPointF(22, -22), QPointF(-22, 22), QPointF(22, 22)})
        QTest::addRow("finger at %+g, %+g", off.x(), off.y())
            << square << QPointF(100, 100) + off << zyv::kCornerMarkerSize << true;
}

void TestWallTrace::closing()
{
    QFETCH(Points, earlier);
    QFETCH(QPointF, tap);
    QFETCH(double, markerSize);
    QFETCH(bool, closes);

    WallTrace trace({markerSize, markerSize});
    trace.setDrawMode(true);
    for (const QPointF &p : earlier)
        trace.addCorner(p);
    QCOMPARE(trace.addCorner(tap), closes ? Tap::Closed : Tap::Added);
    // The count grows by one in both cases, because closing appends a copy of the first corner
    // instead of only setting a flag.
    QCOMPARE(trace.count(), earlier.size() + 1);
    QCOMPARE(trace.isClosed(), closes);
    QCOMPARE(trace.drawMode(), !closes);
    if (closes)
        QCOMPARE(trace.corners().last(), earlier.first());
    else
        QCOMPARE(trace.corners().last(), QPointF(140, 100));
}

void TestWallTrace::tapsIgnored()
{
    WallTrace off;
    QCOMPARE(off.addCorner({100, 100}), Tap::Ignored);
    QCOMPARE(off.count(), 0);

    // The fourth tap closes the outline and is stored, hence a count of 4 for three distinct
    // corners.
    WallTrace closed = tracing({{100, 100}, {400, 100}, {400, 400}, {100, 100}});
    QVERIFY(closed.isClosed());
    QCOMPARE(closed.addCorner({600, 600}), Tap::Ignored);
    QCOMPARE(closed.count(), 4);
    QVERIFY(closed.isClosed());
}

void TestWallTrace::closedOutlineContinues()
{
    // Back on the tracing screen through the room rectangle: draw mode on
    // again over a closed outline; a tap reopens it from its last corner.
    WallTrace trace = tracing({{100, 100}, {400, 100}, {400, 400}, {100, 100}});
    trace.setDrawMode(true);
    QCOMPARE(trace.addCorner({600, 600}), Tap::Added);
    QVERIFY(!trace.isClosed());
    // The closing corner stays in the list when the outline is reopened, so the new wall starts at
    // (100, 100) as wall 4 of five corners.
    QCOMPARE(trace.wall(4), QLineF(100, 100, 600, 600));
}

void TestWallTrace::undoAfterClosing()
{
    WallTrace trace = tracing({{100, 100}, {400, 100}, {400, 400}, {100, 400}, {100, 100}});
    QVERIFY(trace.isClosed());
    QCOMPARE(trace.count(), 5);

    // The first step back removes the closing corner and thereby opens the outline; the next two
    // remove (100, 400) and (400, 400).
    QVERIFY(trace.lineBack());
    QVERIFY(!trace.isClosed());
    QVERIFY(trace.lineBack());
    QVERIFY(trace.lineBack());
    trace.setDrawMode(true); // the undo button switches draw mode on
    QCOMPARE(trace.corners(), (Points{{100, 100}, {400, 100}}));
    QCOMPARE(trace.wall(1), QLineF(100, 100, 400, 100));
    QVERIFY(!trace.wall(2));

    // Tracing goes on from the second corner.
    QCOMPARE(trace.addCorner({400, 300}), Tap::Added);
    QCOMPARE(trace.wall(2), QLineF(400, 100, 400, 300));
}

void TestWallTrace::undoAndClearOnEmpty()
{
    WallTrace trace;
    // The return value tells whether there was a corner to take back.
    QVERIFY(!trace.lineBack());
    QCOMPARE(trace.count(), 0);
    QVERIFY(!trace.isClosed());

    trace = tracing({{100, 100}, {400, 100}, {400, 400}, {100, 100}});
    trace.lineDelete();
    QCOMPARE(trace.count(), 0);
    QVERIFY(!trace.isClosed());
}

void TestWallTrace::walls()
{
    const WallTrace trace = tracing({{100, 100}, {400, 100}, {400, 400}, {100, 100}});
    QVERIFY(!trace.wall(0));
    // Four corners make three walls, so 4 is already past the end, as 0 is before the start.
    // Asking for either gives no wall instead of failing.
    QVERIFY(!trace.wall(4));
    QVERIFY(trace.wallBoxAt(0).isEmpty());
    QCOMPARE(trace.wall(3), QLineF(400, 400, 100, 100));
    // The box is the wall's bounds widened by 5 px on each side: 300 + 10 = 310 long and 0 + 10 =
    // 10 high.
    QCOMPARE(trace.wallBoxAt(1), QRectF(95, 95, 310, 10));
    QCOMPARE(trace.wallBoxAt(2), QRectF(395, 95, 10, 310));
    // This wall runs up and to the left, yet its box has a positive width and height. A diagonal
    // wall's box covers the whole square around it.
    QCOMPARE(trace.wallBoxAt(3), QRectF(95, 95, 310, 310));

    // A closing second tap gives a zero-length wall, which still has a box.
    const WallTrace dot = tracing({{100, 100}, {100, 100}});
    QVERIFY(dot.isClosed());
    QCOMPARE(dot.wallBoxAt(1), QRectF(95, 95, 10, 10));

    // The default marker is 36 px and centred on its corner: 100 - 18 = 82. The index here is a
    // corner's, so 0 is valid, unlike for walls.
    QCOMPARE(trace.markerBox(0), QRectF(82, 82, 36, 36));
    QVERIFY(trace.markerBox(9).isEmpty());
}

void TestWallTrace::overlapTest_data()
{
    QTest::addColumn<QRectF>("a");
    QTest::addColumn<QRectF>("b");
    QTest::addColumn<bool>("overlap");

    QTest::newRow("overlapping") << QRectF(0, 0, 10, 10) << QRectF(9, 9, 10, 10) << true;
    // Sharing an edge is not overlapping, so two 36 px markers exactly 36 px apart do not count as
    // meeting.
    QTest::newRow("touching edge") << QRectF(0, 0, 10, 10) << QRectF(10, 0, 10, 10) << false;
    QTest::newRow("touching corner") << QRectF(0, 0, 10, 10) << QRectF(10, 10, 10, 10) << false;
    QTest::newRow("contained") << QRectF(0, 0, 10, 10) << QRectF(2, 2, 1, 1) << true;
    QTest::newRow("empty box") << QRectF(0, 0, 10, 10) << QRectF() << false;
}

void TestWallTrace::overlapTest()
{
    QFETCH(QRectF, a);
    QFETCH(QRectF, b);
    QFETCH(bool, overlap);
    QCOMPARE(boxesOverlap(a, b), overlap);
    // The answer must not depend on which box comes first.
    QCOMPARE(boxesOverlap(b, a), overlap);
}

void TestWallTrace::restoredAsTraced_data()
{
    QTest::addColumn<Points>("taps");
    QTest::newRow("nothing") << Points{};
    QTest::newRow("one corner") << Points{{203, 205}};
    // Snapping turns these taps into (200, 200), (700, 200) and (700, 550), so the restored
    // corners differ from the raw taps.
    QTest::newRow("open, snapped") << Points{{203, 205}, {705, 212}, {712, 555}};
    QTest::newRow("closed") << Points{{100, 100}, {400, 100}, {400, 400}, {100, 400}, {104, 98}};
}

void TestWallTrace::restoredAsTraced()
{
    // A kept outline put back behaves as the one traced: same walls, same
    // closed state, and the next tap, undo and clear act alike on both.
    QFETCH(Points, taps);
    WallTrace traced = tracing(taps);
    WallTrace restored;
    restored.restore(traced.corners(), traced.isClosed());
    QCOMPARE(restored.corners(), traced.corners());
    QCOMPARE(restored.isClosed(), traced.isClosed());
    // The loop includes 0 and count(), which have no wall, so the two traces are compared beyond
    // both ends as well.
    for (qsizetype k = 0; k <= traced.count(); ++k)
        QCOMPARE(restored.wall(k), traced.wall(k));
    // Closing switched draw mode off in the "closed" row; setting it on both gives them the same
    // start, and the tap then reopens that outline.
    traced.setDrawMode(true);
    restored.setDrawMode(true);
    QCOMPARE(restored.addCorner({650, 640}), traced.addCorner({650, 640}));
    QCOMPARE(restored.corners(), traced.corners());
    QCOMPARE(restored.lineBack(), traced.lineBack());
    // The second step reaches the corners from before the shared tap. In the "nothing" row it
    // finds an empty list, so the refusal is compared too.
    QCOMPARE(restored.lineBack(), traced.lineBack());
    QCOMPARE(restored.corners(), traced.corners());
    QCOMPARE(restored.isClosed(), traced.isClosed());
}

QTEST_APPLESS_MAIN(TestWallTrace)
#include "tst_walltrace.moc"
