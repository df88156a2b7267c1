// Tracing the walls with taps on the tracing surface: snapping, closing,
// undo, retry and the check before placement.
#include "PlanSteps.h"
#include "plan/WallSprite.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QTest>

using namespace zyvtest;

namespace {

// Up to the tracing screen by the room size, with nothing traced.
QStringList toTracing()
{
    return toDrawingChoice() + typedRoom();
}

// Writes each point as a step for runSteps, in order. QString::arg prints a double with six
// significant digits, which is exact for the whole coordinates used in these tests.
QStringList taps(const QList<QPointF> &points)
{
    QStringList steps;
    for (const QPointF &p : points)
        steps << QStringLiteral("tapAt %1 %2").arg(p.x()).arg(p.y());
    return steps;
}

// Gives the marker positions in tracing order. These are positions within the parent layer, and
// they match stage coordinates as long as that layer stands at its origin, as it does on the
// tracing screen.
QList<QPointF> markerPositions(zyv::ProposalApp &app)
{
    QList<QPointF> positions;
    for (const zyv::Clip *marker : app.cornerArr)
        positions << marker->pos();
    return positions;
}

} // namespace

// The tests hold markers and walls to one rule: cornerArr and spriteArr have the same length, and
// i equals it. The first wall sprite has no line, and sprite k joins corner k - 1 to corner k.
// Closing adds one more corner equal to the first, so a rectangle has five entries.
class TestPlanWalls : public QObject
{
    Q_OBJECT
private slots:
    // tapsAt holds the raw taps and corners what must become of them. A coordinate less than 40 px
    // from that of an earlier corner takes that one over, separately for x and y; otherwise it is
    // cut down to a multiple of ten.
    void corners_data()
    {
        QTest::addColumn<QList<QPointF>>("tapsAt");
        QTest::addColumn<QList<QPointF>>("corners");
        QTest::addColumn<bool>("closed");
        // Coordinates are cut down, not rounded to the nearest ten: 123 gives 120 and 457 gives
        // 450.
        QTest::newRow("first corner on the grid")
            << QList<QPointF>{{123, 457}} << QList<QPointF>{{120, 450}} << false;
        // Only y is near: 125 is 25 px from 100 and takes it, while x is 200 px away and stays at
        // 300.
        QTest::newRow("level with the first") << QList<QPointF>{{100, 100}, {300, 125}}
                                              << QList<QPointF>{{100, 100}, {300, 100}} << false;
        // 125 lies 25 px from both 100 and 150 and is expected to take 100, the one traced first.
        // For 140 the distance to 100 is exactly 40, which no longer counts, so it takes 150.
        QTest::newRow("125 takes 100, 140 takes 150 (40 from 100 is not near)")
            << QList<QPointF>{{100, 100}, {150, 400}, {125, 650}, {140, 200}}
            << QList<QPointF>{{100, 100}, {150, 400}, {100, 650}, {150, 200}} << false;
        QTest::newRow("40 away is not near") << QList<QPointF>{{100, 300}, {140, 600}}
                                             << QList<QPointF>{{100, 300}, {140, 600}} << false;
        // The tap is 20 px and 10 px off, both under 40, so it lands exactly on the first corner
        // and closes an outline of two equal points.
        QTest::newRow("second tap on the first marker closes at once")
            << QList<QPointF>{{300, 300}, {320, 310}} << QList<QPointF>{{300, 300}, {300, 300}}
            << true;
        // Each tap is some 10 to 15 px off. 710 takes 700, then 190 and 560 take 200 and 550, and
        // the last tap takes 200 in both directions, which is the first corner.
        QTest::newRow("a rectangle closed on its first corner")
            << QList<QPointF>{{200, 200}, {700, 210}, {710, 550}, {190, 560}, {215, 185}}
            << QList<QPointF>{{200, 200}, {700, 200}, {700, 550}, {200, 550}, {200, 200}} << true;
        // The second tap closes the outline, so the third one at (600, 600) leaves no corner
        // behind.
        QTest::newRow("taps after closing add nothing")
            << QList<QPointF>{{300, 300}, {310, 300}, {600, 600}}
            << QList<QPointF>{{300, 300}, {300, 300}} << true;
        // Near the edge the same cut applies: 26 gives 20, 81 gives 80, 924 gives 920 and 715
        // gives 710.
        QTest::newRow("a tap at the plan's edge") << QList<QPointF>{{26, 81}, {924, 715}}
                                                  << QList<QPointF>{{20, 80}, {920, 710}} << false;
    }
    // Traces the taps, checks markers and walls against the expected corners, and then presses OK
    // to see whether the outline is accepted.
    void corners()
    {
        QFETCH(QList<QPointF>, tapsAt);
        QFETCH(QList<QPointF>, corners);
        QFETCH(bool, closed);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toTracing() + taps(tapsAt));
        QCOMPARE(markerPositions(app), corners);
        QCOMPARE(app.i, corners.size());
        QCOMPARE(app.spriteArr.size(), corners.size());
        // The first corner has nothing to be joined to. Its sprite is kept without a line so that
        // the indexes of walls and corners agree.
        QVERIFY(!app.spriteArr.first()->line());
        for (qsizetype k = 1; k < corners.size(); ++k) {
            const zyv::WallSprite *wall = app.spriteArr.at(k);
            QCOMPARE(wall->line(), QLineF(corners[k - 1], corners[k]));
            QCOMPARE(wall->thickness(), 10.0);
            QCOMPARE(wall->color(), QColor(0x4F, 0x4F, 0x4F));
            QCOMPARE(wall->parentItem(), app.node("container2"));
            const QRectF box = wall->sceneBoundingRect();
            // Half the thickness sticks out on each side, so the box is the span plus 10: a wall
            // from (100, 100) to (300, 100) measures 210 by 10. The wall of zero length made by
            // closing on the first marker still measures 10 by 10.
            QCOMPARE(box.size(), QSizeF(std::abs(corners[k].x() - corners[k - 1].x()) + 10,
                                        std::abs(corners[k].y() - corners[k - 1].y()) + 10));
        }
        for (const zyv::Clip *marker : app.cornerArr) {
            QCOMPARE(marker->objectName(), QStringLiteral("cornerPoint"));
            // The marker's box is centred on its position, so the position itself is the corner.
            QCOMPARE(marker->sceneBoundingRect().size(), QSizeF(36, 36));
            QCOMPARE(marker->sceneBoundingRect().center(), marker->scenePos());
        }
        // Closing hides the layer with the markers and ends drawing, which is what makes later
        // taps count for nothing.
        QCOMPARE(app.node("container1")->isVisible(), !closed);
        QCOMPARE(app.drawMode, !closed);

        // OK goes to placement only with a closed outline.
        runSteps(f, {"press page12WallLine/wallLineOKBtn"});
        if (closed) {
            QCOMPARE(f.shownAmong(planScreens()), (QStringList{"pageGrid", "page13Haichi"}));
        } else {
            // The refusal puts the message over the tracing screen and keeps the corners, so
            // tracing can go on from there.
            QCOMPARE(f.shownAmong(planScreens()),
                     (QStringList{"page12WallLine", "pageDraw", "pageGrid", "errorMsgWindow"}));
            QVERIFY(app.node("errorMsgWindow/message12")->isVisible());
            QCOMPARE(app.i, corners.size());
        }
    }

    void undo_data()
    {
        QTest::addColumn<int>("undos");
        QTest::addColumn<QList<QPointF>>("left");
        // Closing adds a fifth corner to these four, so one undo leaves four, three leave two, and
        // seven run past the empty outline and must stop there.
        const QList<QPointF> square = {{200, 200}, {600, 200}, {600, 500}, {200, 500}};
        QTest::newRow("once after closing: open again from the fourth corner") << 1 << square;
        QTest::newRow("three times after closing a four-corner outline") << 3 << square.mid(0, 2);
        QTest::newRow("more than there are") << 7 << QList<QPointF>{};
    }
    void undo()
    {
        QFETCH(int, undos);
        QFETCH(QList<QPointF>, left);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f,
                 toTracing() + taps({{200, 200}, {600, 200}, {600, 500}, {200, 500}, {200, 200}}));
        // Makes sure the outline really is closed, otherwise the checks for reopening below would
        // prove nothing.
        QVERIFY(!app.drawMode);
        for (int k = 0; k < undos; ++k)
            runSteps(f, {"press page12WallLine/wallLineBackBtn"});
        QCOMPARE(markerPositions(app), left);
        QCOMPARE(app.spriteArr.size(), left.size());
        QCOMPARE(app.i, left.size());
        // Holds for every number of undos: taking back the closing corner reopens drawing and
        // brings the markers back.
        QVERIFY(app.drawMode);
        QVERIFY(app.node("container1")->isVisible());
        // The arrays alone are not enough: a marker or wall taken back must also have left its
        // layer, or it would still be drawn.
        QCOMPARE(app.node("container1")->childItems().size(), left.size());
        QCOMPARE(app.node("container2")->childItems().size(), left.size());
        // Tracing goes on from the last corner left.
        runSteps(f, taps({{400, 650}}));
        QCOMPARE(app.i, left.size() + 1);
        // After undoing everything the new tap is a first corner again, whose sprite has no line
        // to look at.
        if (!left.isEmpty())
            QCOMPARE(app.spriteArr.last()->line()->p1(), left.last());
    }

    void retryAndClear()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toTracing() + traceClosedRoom());
        // Retry removes the walls, so a wall noted in this list has to be dropped from it too, or
        // the list would go on pointing at a wall that is no longer in the outline.
        app.hitSpriteArray.append(app.spriteArr[1]);
        runSteps(f, {"press page12WallLine/wallLineReTryBtn"});
        QVERIFY(app.cornerArr.isEmpty());
        QVERIFY(app.spriteArr.isEmpty());
        QVERIFY(app.hitSpriteArray.isEmpty());
        QCOMPARE(app.i, 0);
        QVERIFY(app.drawMode);
        QVERIFY(app.node("container1")->childItems().isEmpty());
        QVERIFY(app.node("container2")->childItems().isEmpty());
        // Undo on nothing changes nothing; OK with no corners is refused.
        runSteps(f, {"press page12WallLine/wallLineBackBtn", "press page12WallLine/wallLineOKBtn"});
        // The count must not fall below zero when there is nothing to undo.
        QCOMPARE(app.i, 0);
        QVERIFY(app.node("errorMsgWindow/message12")->isVisible());
    }

    // Entering tracing by the room size keeps a closed outline; a tap reopens it.
    void closedOutlineReopensFromTheRoomSize()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // The two taps close at once on (300, 300). Going back to the room size and pressing its
        // OK enters tracing a second time.
        runSteps(f, toTracing() + taps({{300, 300}, {310, 300}}) +
                        QStringList{"press page12WallLine/returnBtn",
                                    "press page06RoomSizeSet/roomSizeOKBtn"});
        // Entering turns drawing on but leaves the markers hidden as closing left them. The next
        // tap has to show them.
        QVERIFY(!app.node("container1")->isVisible());
        QVERIFY(app.drawMode);
        runSteps(f, taps({{600, 300}}));
        QVERIFY(app.node("container1")->isVisible());
        QCOMPARE(markerPositions(app).last(), QPointF(600, 300));
        // The new wall starts at the closing corner, which stays in the outline as an ordinary
        // corner.
        QCOMPARE(app.spriteArr.last()->line(), QLineF(300, 300, 600, 300));
    }

    // A long outline's walls are kept as one picture, shown as drawn; an
    // ordinary one is drawn wall by wall, and undo or retry goes back to that.
    void longOutlineIsOnePicture()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toTracing());
        QGraphicsObject *walls = app.node("container2");
        // The points run in rows of 20, 40 px apart, from (160, 200) to (880, 560). No point
        // repeats the first one, since that would close the outline and end the tracing early.
        for (int k = 0; k < 199; ++k)
            app.addCorner(QPointF(160 + 40 * (k % 20), 200 + 40 * (k / 20 % 10)));
        QCOMPARE(app.spriteArr.size(), 199);
        // The change comes with the 200th sprite: at 199 the walls are still drawn one by one.
        QVERIFY(!walls->graphicsEffect());
        app.addCorner(QPointF(900, 600));
        QVERIFY(walls->graphicsEffect());
        // The picture has the size of the stage so that stage coordinates can be used as pixel
        // positions below.
        QImage shown(zyv::kStageWidth, zyv::kStageHeight, QImage::Format_RGB32);
        // Renders twice, so that the picture has to be right on a repaint as well as on the first
        // paint.
        for (int round = 0; round < 2; ++round) {
            shown.fill(Qt::white);
            QPainter painter(&shown);
            app.scene()->render(&painter);
        }
        // The middle of the last wall shows in the wall colour.
        const QLineF last = *app.spriteArr.last()->line();
        // The last wall runs from (880, 560) to (900, 600), so the pixel looked at is (890, 580).
        QCOMPARE(shown.pixelColor(last.center().toPoint()), QColor::fromRgb(zyv::kWallColor));
        // Back to 199 sprites, which is below the limit again. Adding the corner once more must
        // turn the picture back on.
        runSteps(f, {"press page12WallLine/wallLineBackBtn"});
        QVERIFY(!walls->graphicsEffect());
        app.addCorner(QPointF(900, 600));
        QVERIFY(walls->graphicsEffect());
        // Retry empties the outline in one go, and the effect has to go with it.
        runSteps(f, {"press page12WallLine/wallLineReTryBtn"});
        QVERIFY(!walls->graphicsEffect());
    }
};

// Runs the test slots one after another, each data row as a call of its own.
QTEST_MAIN(TestPlanWalls)
#include "tst_plan_walls.moc"
