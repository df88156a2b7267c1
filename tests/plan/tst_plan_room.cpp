// The room rectangle drawn from the typed size in its 800 x 500 frame.
#include "PlanSteps.h"
#include "plan/WallSprite.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QTest>

using namespace zyvtest;

namespace {

// Builds the whole walk from the start to the OK press on the room size screen. An empty argument
// leaves its typing step out, so that field stays untouched instead of receiving an empty text;
// the "empty" row of refused() depends on this.
QStringList roomSteps(const QString &width, const QString &depth)
{
    QStringList steps = toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn"};
    if (!width.isEmpty())
        steps << "type page06RoomSizeSet/roomSizeYokoTB " + width;
    if (!depth.isEmpty())
        steps << "type page06RoomSizeSet/roomSizeTateTB " + depth;
    return steps << "press page06RoomSizeSet/roomSizeOKBtn";
}

// Gives the drawn rectangle only when it is the single child of containerAreaSq, and null when
// there is none, when there are several or when the child is of another item type. A redraw that
// left the old rectangle behind would therefore fail the tests too.
QGraphicsRectItem *roomRect(zyv::ProposalApp &app)
{
    const auto children = app.containerAreaSq->childItems();
    return children.size() == 1 ? qgraphicsitem_cast<QGraphicsRectItem *>(children.first())
                                : nullptr;
}

} // namespace

// The tests drive the app with step strings, each on an AppFixture of its own, and then read the
// scene items directly. Expected rectangles are in the frame's coordinates; adding the frame's
// origin (32, 148) gives the scene coordinates that the labels and traced corners are checked
// against.
class TestPlanRoom : public QObject
{
    Q_OBJECT
private slots:
    // The expected scale is the smaller of 800 / width and 500 / depth, and the rectangle is
    // centred with its sides in whole pixels. Rows with a side of 10 or more expect a ten-metre
    // bar, the others a one-metre bar.
    void rectangle_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QRectF>("rect"); // in the frame
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("labels");
        // The width decides: 800 / 20 = 40 px per metre against 500 / 10 = 50. The depth takes 10
        // * 40 = 400 px, which leaves 50 px above and below, and ten metres make a bar of 400.
        QTest::newRow("20 x 10") << "20"
                                 << "10" << QRectF(0, 50, 800, 400) << 400.0 << "10ｍ"
                                 << QStringList{"20", "10"};
        // 500 / 20 = 25 px per metre is less than 800 / 10 = 80, so the height is filled and the
        // width is 250 px, starting at (800 - 250) / 2 = 275.
        QTest::newRow("10 x 20: the depth decides")
            << "10"
            << "20" << QRectF(275, 0, 250, 500) << 250.0 << "10ｍ" << QStringList{"10", "20"};
        QTest::newRow("5 x 4: 1 m bar")
            << "5"
            << "4" << QRectF(87.5, 0, 625, 500) << 125.0 << "1ｍ" << QStringList{"5", "4"};
        // 500 / 9 is about 55.56 px per metre, so the bar for one metre is rounded to 56.
        QTest::newRow("9 x 9") << "9"
                               << "9" << QRectF(150, 0, 500, 500) << 56.0 << "1ｍ"
                               << QStringList{"9", "9"};
        // At 500 / 200 = 2.5 px per metre the 1 m side is 2.5 px and is drawn 3 px wide, from (800
        // - 3) / 2 = 398.5. The bar agrees with the rounded side: 3 px per metre over ten metres
        // is 30, not 25.
        QTest::newRow("1 x 200: 2.5 rounds up")
            << "1"
            << "200" << QRectF(398.5, 0, 3, 500) << 30.0 << "10ｍ" << QStringList{"1", "200"};
        // 800 / 18 is about 44.44 px per metre, so the depth is 466.67 px, rounded to 467, and
        // starts at (500 - 467) / 2 = 16.5. The rectangle fills the frame's width, which pushes
        // the depth label as far right as it goes, with four characters in it.
        QTest::newRow("18 x 10.5: the widest depth label")
            << "18"
            << "10.5" << QRectF(0, 16.5, 800, 467) << 444.0 << "10ｍ" << QStringList{"18", "10.5"};
        // A trailing point and surplus zeros are accepted, and the labels show the parsed numbers
        // instead of the typed text. 500 / 7.5 is about 66.67 px per metre: the width becomes 333
        // px and the one-metre bar 67.
        QTest::newRow("typed 5. and 07.50")
            << "5."
            << "07.50" << QRectF(233.5, 0, 333, 500) << 67.0 << "1ｍ" << QStringList{"5", "7.5"};
    }
    void rectangle()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QRectF, rect);
        QFETCH(double, bar);
        QFETCH(QString, unit);
        QFETCH(QStringList, labels);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // The layout's frame.
        QCOMPARE(QRectF(app.node("myAreaBase")->pos(), app.clip("myAreaBase")->size()),
                 QRectF(32, 148, 800, 500));
        // The unit has to be in myPacArr before the steps run, because its scale is checked as a
        // result of the OK press.
        auto *pac = new zyv::Clip("pac01", {}, app.containerPac[1]);
        app.myPacArr[1].append(pac);
        runSteps(f, roomSteps(width, depth));

        QGraphicsRectItem *drawn = roomRect(app);
        QVERIFY(drawn);
        QCOMPARE(drawn->rect(), rect);
        QCOMPARE(drawn->pen().widthF(), 2.0);
        QCOMPARE(drawn->pen().color(), QColor(Qt::black));
        QCOMPARE(drawn->brush().style(), Qt::NoBrush);
        // The container sits on the frame's origin, which is why the rectangle inside it can be
        // compared in frame coordinates.
        QCOMPARE(app.containerAreaSq->pos(), QPointF(32, 148));
        QVERIFY(app.containerAreaSq->isVisible());

        zyv::TextLabel *w = app.label("container3/tbAreaSqWidth");
        zyv::TextLabel *d = app.label("container3/tbAreaSqHeight");
        QVERIFY(w->isVisible() && d->isVisible());
        QCOMPARE(QStringList({w->text(), d->text()}), labels);
        // The width label keeps its laid-out x and only follows the top edge: for 20 x 10 it is at
        // 148 + 50 - 40 = 158. The depth label does the reverse, keeping its y and following the
        // right edge: 32 + 0 + 800 + 12 = 844.
        QCOMPARE(w->y(), 148 + rect.y() - 40);
        QCOMPARE(w->x(), 372.0); // as laid out
        QCOMPARE(d->x(), 32 + rect.x() + rect.width() + 2 + 10);
        // Each size has its unit in a label of its own, just after the number and
        // inside the plan area.
        for (zyv::TextLabel *value : {w, d}) {
            auto *unitLabel =
                qobject_cast<zyv::TextLabel *>(value->childItems().value(0)->toGraphicsObject());
            QVERIFY(unitLabel);
            QVERIFY(unitLabel->isVisible());
            QCOMPARE(unitLabel->text(), QStringLiteral("m"));
            const QFontMetricsF valueMetrics(value->font());
            const qreal advance = valueMetrics.horizontalAdvance(value->text());
            // The label's box can be wider than its text, so the text's left edge is worked out
            // from the alignment: half the advance left of the middle when centred, otherwise the
            // label's own x.
            const qreal textLeft =
                value->alignment() & Qt::AlignHCenter
                    ? value->x() + value->boundingRect().width() / 2 - advance / 2
                    : value->x();
            const qreal unitLeft = unitLabel->scenePos().x();
            // The unit may start no earlier than the end of the number, so they never overlap, and
            // at most 8 px after it.
            QVERIFY2(unitLeft >= textLeft + advance && unitLeft <= textLeft + advance + 8,
                     qPrintable(value->text()));
            const qreal unitRight =
                unitLeft + QFontMetricsF(unitLabel->font()).horizontalAdvance(unitLabel->text());
            QVERIFY2(unitRight <= 925, qPrintable(value->text())); // the plan area's right edge
            // Emptying the number must hide its unit as well. This wipes the label, so the text
            // comparisons have to come before this loop.
            value->setText({});
            QVERIFY(!unitLabel->isVisible());
        }
        QCOMPARE(d->y(), 382.0);

        QCOMPARE(app.clip("sq")->size().width(), bar);
        QCOMPARE(app.label("memori10m/memoriTxt")->text(), unit);
        QCOMPARE(app.node("memori10m")->x(), 60 + bar);
        QCOMPARE(pac->scale(), bar / 100 * app.syukusyakuHosei * 0.504);
        QCOMPARE(app.syukusyakuMode, 4u);
        QVERIFY(!app.node("RBall")->isVisible());
        QCOMPARE(f.shownAmong(planScreens()),
                 (QStringList{"page12WallLine", "pageDraw", "pageGrid"}));
        QVERIFY(app.drawMode);
    }

    // Zero, an empty field and text that is no number share message61; above 200 gives message62
    // and below 1 gives message63. The rows put the bad value in either field.
    void refused_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << "0"
                           << "5"
                           << "message61";
        QTest::newRow("empty") << ""
                               << "5"
                               << "message61";
        QTest::newRow("201") << "201"
                             << "5"
                             << "message62";
        QTest::newRow("0.5") << "5"
                             << "0.5"
                             << "message63";
        QTest::newRow("a lone point") << "."
                                      << "5"
                                      << "message61";
        QTest::newRow("two points") << "1.2.3"
                                    << "5"
                                    << "message61";
    }
    void refused()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QString, message);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, roomSteps(width, depth));
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"page06RoomSizeSet", "errorMsgWindow"}));
        QVERIFY(app.node("errorMsgWindow/" + message)->isVisible());
        QVERIFY(!roomRect(app));
        // 110 is the bar's length before any size is accepted, so a refused size must leave the
        // scale alone as well as draw nothing.
        QCOMPARE(app.clip("sq")->size().width(), 110.0);
        QVERIFY(!app.drawMode);
    }

    // Both limits are inclusive: 200 and 1 pass, where 201 and 0.5 are refused.
    void boundsAccepted()
    {
        AppFixture f;
        runSteps(f, roomSteps("200", "1"));
        QVERIFY(roomRect(f.app()));
    }

    // Back from tracing: the sizes are still typed; OK redraws and keeps the walls.
    void backAndAgainKeepsTheWalls()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, roomSteps("20", "10") + QStringList{"tapAt 100 200", "tapAt 400 210",
                                                        "press page12WallLine/returnBtn"});
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page06RoomSizeSet"});
        // While the size screen is up the walls are moved aside to x = 2000, not deleted; the next
        // OK brings container2 back to 0 with both corners still there.
        QCOMPARE(app.node("container2")->x(), 2000.0);
        QCOMPARE(app.input("page06RoomSizeSet/roomSizeYokoTB")->text(), QStringLiteral("20"));
        app.input("page06RoomSizeSet/roomSizeTateTB")->setText("20");
        runSteps(f, {"press page06RoomSizeSet/roomSizeOKBtn"});
        // With the depth changed to 20 the scale drops from 40 to 500 / 20 = 25 px per metre,
        // giving a 500 px square at x = 150 and a bar of 250.
        QCOMPARE(roomRect(app)->rect(), QRectF(150, 0, 500, 500));
        QCOMPARE(app.clip("sq")->size().width(), 250.0);
        QCOMPARE(app.node("container2")->x(), 0.0);
        QCOMPARE(app.cornerArr.size(), 2);
        runSteps(f, {"tapAt 400 500"});
        QCOMPARE(app.i, 3);
        // The new wall starts at (400, 200), although the second tap was at (400, 210): the corner
        // was straightened when it was placed, and that position survives the trip back.
        QCOMPARE(app.spriteArr.last()->line(), QLineF(400, 200, 400, 500));
    }

    void traceRectangle_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QStringList>("before"); // taps first
        QTest::addColumn<QList<QPointF>>("corners");
        // These are scene coordinates: the frame's origin (32, 148) plus the rectangle (0, 50,
        // 800, 400) gives corners from (32, 198) to (832, 598).
        const QList<QPointF> wide{{32, 198}, {832, 198}, {832, 598}, {32, 598}};
        QTest::newRow("20 x 10") << "20"
                                 << "10" << QStringList{} << wide;
        // The rectangle is centred in its frame, off the grid by half a pixel.
        QTest::newRow("5 x 4, on half pixels")
            << "5"
            << "4" << QStringList{}
            << QList<QPointF>{{119.5, 148}, {744.5, 148}, {744.5, 648}, {119.5, 648}};
        QTest::newRow("replaces two tapped corners")
            << "20"
            << "10" << QStringList{"tapAt 300 300", "tapAt 500 300"} << wide;
        QTest::newRow("replaces a closed tapped outline") << "20"
                                                          << "10" << traceClosedRoom() << wide;
    }
    // The button leaves the trace as four corner taps and the closing tap would,
    // with the corners exactly on the rectangle's.
    void traceRectangle()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QStringList, before);
        QFETCH(QList<QPointF>, corners);
        // A second app traced by hand serves as the reference for counts, visibility and draw
        // mode. Its corner positions are not compared, since the button's corners are checked
        // against the table.
        AppFixture tapped;
        runSteps(tapped, roomSteps(width, depth) + traceClosedRoom());

        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, roomSteps(width, depth) + before);
        QVERIFY(app.node("page12WallLine/traceRectBtn")->isVisible());
        runSteps(f, {"press page12WallLine/traceRectBtn"});

        // A closed outline repeats its first corner at the end, so four corners make five markers.
        const QList<QPointF> expected = corners + QList<QPointF>{corners.first()};
        QCOMPARE(app.i, 5);
        QList<QPointF> markers;
        for (const zyv::Clip *marker : app.cornerArr)
            markers.append(marker->pos());
        QCOMPARE(markers, expected);
        QCOMPARE(app.spriteArr.size(), 5);
        // The first sprite has no wall because no corner precedes it; sprite k joins corners k - 1
        // and k.
        QVERIFY(!app.spriteArr.first()->line());
        for (int k = 1; k < 5; ++k)
            QCOMPARE(app.spriteArr.at(k)->line(), QLineF(expected.at(k - 1), expected.at(k)));
        for (zyv::ProposalApp *a : {&app, &tapped.app()}) {
            // Counting the children on the stage as well as the arrays shows that replaced corners
            // and walls are really gone from the scene; two leftover taps would make seven.
            QCOMPARE(a->node("container1")->childItems().size(), 5);
            QCOMPARE(a->node("container2")->childItems().size(), 5);
        }
        QCOMPARE(app.i, tapped.app().i);
        QCOMPARE(app.node("container1")->isVisible(), tapped.app().node("container1")->isVisible());
        QCOMPARE(app.drawMode, tapped.app().drawMode);
        QVERIFY(!app.drawMode);
        QVERIFY(app.hitSpriteArray.isEmpty() && app.hitCornerArray.isEmpty());

        // Taps add nothing to the closed outline; undo reopens it at the last corner.
        runSteps(f, {"tapAt 400 400"});
        QCOMPARE(app.i, 5);
        runSteps(f, {"press page12WallLine/wallLineBackBtn"});
        QCOMPARE(app.i, 4);
        QVERIFY(app.drawMode);
        QVERIFY(app.node("container1")->isVisible());
        // Pressed on the reopened outline, the button replaces the four remaining corners and
        // closes it again, so OK can go on to the next screen.
        runSteps(f, {"press page12WallLine/traceRectBtn", "press page12WallLine/wallLineOKBtn"});
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"pageGrid", "page13Haichi"}));
    }

    // Shown only where there is a room rectangle to trace.
    void traceRectButtonOnlyWithTheRoomSize()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        QGraphicsObject *button = app.node("page12WallLine/traceRectBtn");
        QVERIFY(button);
        runSteps(f, roomSteps("20", "10"));
        QVERIFY(button->isVisible());
        // The same app goes back and takes the photo route, so a button that has already been
        // shown must be hidden again.
        runSteps(f, QStringList{
                        "press page12WallLine/returnBtn", "press page06RoomSizeSet/returnBtn",
                        "press page04Zumen/zumenOtherBtn", "press page07CameraStart/cameraStartBtn",
                        "photo", "press page10PosFit/PosOKBtn",
                        "press page11FreeShukushaku/FreeShukushakuOKBtn"});
        // Both routes end on the same screens, so only the button tells them apart here.
        QCOMPARE(f.shownAmong(planScreens()),
                 (QStringList{"page12WallLine", "pageDraw", "pageGrid"}));
        QVERIFY(!button->isVisible());
        // Pressed by program in another mode, it does nothing.
        app.traceAreaSq();
        QCOMPARE(app.i, 0);
    }

    // A photo of an earlier pass is removed and fixed when the room size is entered.
    void roomSizeRemovesThePhoto()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                                    "press page07CameraStart/cameraStartBtn",
                                                    "photo", "press page10PosFit/returnBtn",
                                                    "press page07CameraStart/returnBtn",
                                                    "press page04Zumen/zumenNashiBtn"});
        QVERIFY(!app.photoHolder());
        QVERIFY(!app.isPhotoUnlocked());
        // Choosing zumenNashiBtn is enough to set the mode: no size has been typed yet.
        QCOMPARE(app.syukusyakuMode, 4u);
    }
};

QTEST_MAIN(TestPlanRoom)
#include "tst_plan_room.moc"
