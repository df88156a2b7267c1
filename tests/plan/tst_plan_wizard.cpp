// The floor-plan wizard through its buttons: every return, every path to the
// placement screen, and what the transitions leave on the stage.
#include "PlanSteps.h"
#include "plan/WallSprite.h"

#include <QTest>

using namespace zyvtest;

namespace {

// Joins two paths. As a function it accepts braced lists for both parts, which the plus operator
// does not take as its right-hand side.
QStringList steps(const QStringList &head, const QStringList &tail)
{
    return head + tail;
}

// Ends on the camera start screen with A3 at 1:100. The lists from here on build on one another
// and are initialised in the order they are written, so a list must stay below the ones it uses.
const QStringList kA3 = toDrawingChoice() + QStringList{"press page04Zumen/zumenA3Btn",
                                                        "press page05Shukushaku/shukushaku100Btn"};
// Ends on the paper-fit screen with a photo taken.
const QStringList kA3Fit = kA3 + QStringList{"press page07CameraStart/cameraStartBtn", "photo"};
const QStringList kA3Position = kA3Fit + QStringList{"press page09ZumenFit/zumenFitOKBtn"};
// Without a paper size there is nothing to fit, so this path ends on the position screen right
// after the photo.
const QStringList kOther =
    toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                    "press page07CameraStart/cameraStartBtn", "photo"};
const QStringList kRuler = kOther + QStringList{"press page10PosFit/PosOKBtn"};
// Stops with both sides typed but OK not yet pressed, so that a test can add the OK itself or
// alter an earlier step.
const QStringList kRoom = toDrawingChoice() + QStringList{
                                                  "press page04Zumen/zumenNashiBtn",
                                                  "type page06RoomSizeSet/roomSizeYokoTB 20",
                                                  "type page06RoomSizeSet/roomSizeTateTB 10",
                                              };

} // namespace

// Drives the wizard by named button presses and compares the screens on show afterwards. The
// screen lists are compared in order, so an expected list has to follow the order in which
// shownAmong gives them. Each test and data row starts from a new AppFixture.
class TestPlanWizard : public QObject
{
    Q_OBJECT
private slots:
    // Where each return button leads; from placement and the result tabs the
    // walls are cleared.
    void returns_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("corners");
        // Shortens the rows: corners defaults to 0, so only the paths that keep a traced outline
        // have to give a number.
        auto row = [](const char *name, const QStringList &path, const QStringList &shown,
                      int corners = 0) { QTest::newRow(name) << path << shown << corners; };
        row("drawing choice", steps(toDrawingChoice(), {"press page04Zumen/returnBtn"}),
            {"page03Ceil"});
        row("scale",
            steps(toDrawingChoice(),
                  {"press page04Zumen/zumenA3Btn", "press page05Shukushaku/returnBtn"}),
            {"page04Zumen"});
        row("room size",
            steps(toDrawingChoice(),
                  {"press page04Zumen/zumenNashiBtn", "press page06RoomSizeSet/returnBtn"}),
            {"page04Zumen"});
        // This return button has three rows because its target depends on how the screen was
        // reached. Another drawing size never saw the scale screen and goes back to the drawing
        // choice.
        row("camera start, other drawing",
            steps(toDrawingChoice(),
                  {"press page04Zumen/zumenOtherBtn", "press page07CameraStart/returnBtn"}),
            {"page04Zumen"});
        // Here the scale screen was passed, but the unknown scale sends the return past it to the
        // drawing choice.
        row("camera start, scale not known",
            steps(toDrawingChoice(),
                  {"press page04Zumen/zumenA3Btn", "press page05Shukushaku/shukushakuUnKnownBtn",
                   "press page07CameraStart/returnBtn"}),
            {"page04Zumen"});
        // With a paper size and a chosen scale the return does lead to the scale screen.
        row("camera start, A4 with a scale",
            steps(toDrawingChoice(),
                  {"press page04Zumen/zumenA4Btn", "press page05Shukushaku/shukushaku200Btn",
                   "press page07CameraStart/returnBtn"}),
            {"page05Shukushaku"});
        row("paper fit", steps(kA3Fit, {"press page09ZumenFit/returnBtn"}), {"page07CameraStart"});
        // The position screen goes back to the paper fit when there is a sheet, and to the camera
        // start when there is none, as the next row shows.
        row("position, A3", steps(kA3Position, {"press page10PosFit/returnBtn"}),
            {"page09ZumenFit"});
        row("position, other drawing", steps(kOther, {"press page10PosFit/returnBtn"}),
            {"page07CameraStart"});
        // The first four steps of the common path stop on the ceiling screen. In this mode the
        // ceiling button leads straight to the ruler, so its return leads back to the ceiling and
        // not to the position screen.
        row("free ruler, reopened image",
            steps({"imageLoadMode"},
                  steps(toDrawingChoice().mid(0, 4),
                        {"press page03Ceil/ceilHighBtn", "press page11FreeShukushaku/returnBtn"})),
            {"page03Ceil"});
        row("free ruler", steps(kRuler, {"press page11FreeShukushaku/returnBtn"}),
            {"page10PosFit"});
        // Tracing has three ways in, and its return must find the right one: the ruler here, the
        // room size and the position screen in the next two rows. All three keep the outline,
        // whose five corners include the closing one.
        row("tracing, free ruler",
            steps(kRuler, steps({"press page11FreeShukushaku/FreeShukushakuOKBtn"},
                                traceClosedRoom() + QStringList{"press page12WallLine/returnBtn"})),
            {"page11FreeShukushaku"}, 5);
        row("tracing, room size",
            steps(kRoom, steps({"press page06RoomSizeSet/roomSizeOKBtn"},
                               traceClosedRoom() + QStringList{"press page12WallLine/returnBtn"})),
            {"page06RoomSizeSet"}, 5);
        row("tracing, A3",
            steps(kA3Position,
                  steps({"press page10PosFit/PosOKBtn"},
                        traceClosedRoom() + QStringList{"press page12WallLine/returnBtn"})),
            {"page10PosFit"}, 5);
        // Leaving placement goes back to tracing with an empty outline, hence the default of 0
        // corners.
        row("placement",
            steps(kA3Position,
                  steps({"press page10PosFit/PosOKBtn"},
                        traceClosedRoom() + QStringList{"press page12WallLine/wallLineOKBtn",
                                                        "press page13Haichi/returnBtn"})),
            {"page12WallLine", "pageDraw", "pageGrid"});
        // The tab page is put up directly by a step here instead of through the placement screen.
        // Its return must end in the same state as the one from placement.
        row("result tabs",
            steps(kA3Position, steps({"press page10PosFit/PosOKBtn"},
                                     traceClosedRoom() +
                                         QStringList{"press page12WallLine/wallLineOKBtn",
                                                     "show pageTab", "press pageTab/returnBtn"})),
            {"page12WallLine", "pageDraw", "pageGrid"});
    }
    // Follows the path and compares the screens, then the corner count in all three places that
    // hold it, so a return that clears just one of them is caught.
    void returns()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, shown);
        QFETCH(int, corners);
        AppFixture f;
        runSteps(f, path);
        QCOMPARE(f.shownAmong(planScreens()), shown);
        QCOMPARE(f.app().cornerArr.size(), corners);
        QCOMPARE(f.app().spriteArr.size(), corners);
        QCOMPARE(f.app().i, corners);
    }

    // From the drawing choice to placement by each path, with the camera double.
    void paths_data()
    {
        // screens lists what comes up in order, without the drawing choice and the two layers that
        // accompany tracing. The modes that appear are 0 without a usable paper scale, 1 for A3, 2
        // for A4 and 4 for a typed room size.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("photo");
        const QString fit = "page09ZumenFit", pos = "page10PosFit", ruler = "page11FreeShukushaku",
                      trace = "page12WallLine", room = "page06RoomSizeSet";
        // The bar is 900 * 10000 / 42000 = 214.29 px and must reach the tracing screen unchanged.
        QTest::newRow("A3, scale picked")
            << QStringList{"press page04Zumen/zumenA3Btn",
                           "press page05Shukushaku/shukushaku100Btn",
                           "press page07CameraStart/cameraStartBtn",
                           "photo",
                           "press page09ZumenFit/zumenFitOKBtn",
                           "press page10PosFit/PosOKBtn"}
            << QStringList{"page05Shukushaku", "page07CameraStart", fit, pos, trace} << 1u
            << 900 * 10000.0 / (420 * 100) << "10ｍ" << true;
        // At 1:30 the bar stands for 1 m: 900 * 1000 / 8910 = 101.01 px.
        QTest::newRow("A4, scale typed")
            << QStringList{"press page04Zumen/zumenA4Btn",
                           "type page05Shukushaku/shukushakuTB 30",
                           "press page05Shukushaku/shukushakuOtherOKBtn",
                           "press page07CameraStart/cameraStartBtn",
                           "photo",
                           "press page09ZumenFit/zumenFitOKBtn",
                           "press page10PosFit/PosOKBtn"}
            << QStringList{"page05Shukushaku", "page07CameraStart", fit, pos, trace} << 2u
            << 900 * 1000.0 / (297 * 30) << "1ｍ" << true;
        // Nothing is dragged on the ruler, so its OK takes over the home bar of 110 px.
        QTest::newRow("other drawing")
            << QStringList{"press page04Zumen/zumenOtherBtn",
                           "press page07CameraStart/cameraStartBtn", "photo",
                           "press page10PosFit/PosOKBtn",
                           "press page11FreeShukushaku/FreeShukushakuOKBtn"}
            << QStringList{"page07CameraStart", pos, ruler, trace} << 0u << 110.0 << "10ｍ" << true;
        // Differs from the row above by the scale screen on the way. The A4 chosen before must not
        // count any more, so the mode is 0 and not 2.
        QTest::newRow("scale not known")
            << QStringList{"press page04Zumen/zumenA4Btn",
                           "press page05Shukushaku/shukushakuUnKnownBtn",
                           "press page07CameraStart/cameraStartBtn",
                           "photo",
                           "press page10PosFit/PosOKBtn",
                           "press page11FreeShukushaku/FreeShukushakuOKBtn"}
            << QStringList{"page05Shukushaku", "page07CameraStart", pos, ruler, trace} << 0u
            << 110.0 << "10ｍ" << true;
        // 400 px for 10 m is 40 px a metre, so the 20 m side takes 800 px of the plan. The path
        // has no photo, and the camera must stay closed.
        QTest::newRow("no drawing") << QStringList{"press page04Zumen/zumenNashiBtn",
                                                   "type page06RoomSizeSet/roomSizeYokoTB 20",
                                                   "type page06RoomSizeSet/roomSizeTateTB 10",
                                                   "press page06RoomSizeSet/roomSizeOKBtn"}
                                    << QStringList{room, trace} << 4u << 400.0 << "10ｍ" << false;
    }
    // Walks the path one step at a time to collect the screens, then checks the state on the
    // tracing screen and goes on to placement.
    void paths()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, screens);
        QFETCH(unsigned, mode);
        QFETCH(double, bar);
        QFETCH(QString, unit);
        QFETCH(bool, photo);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toDrawingChoice());
        QStringList seen;
        // Looking after every single step catches screens that are gone again by the end. Each is
        // noted once, at its first showing, so the order of seen is the order of the path.
        for (const QString &step : path) {
            runSteps(f, {step});
            for (const QString &screen : f.shownAmong(planScreens()))
                if (!seen.contains(screen) && screen != u"pageDraw" && screen != u"pageGrid")
                    seen.append(screen);
        }
        seen.removeAll(u"page04Zumen"_qs);
        QCOMPARE(seen, screens);
        // The camera is opened once on the paths with a photo and not at all for a typed room
        // size.
        QCOMPARE(f.platform().camera.opened, photo ? 1 : 0);

        // On the tracing screen: the grid up, the layers on the stage, the photo fixed,
        // the handles away, the footer home.
        QCOMPARE(f.shownAmong(planScreens()),
                 (QStringList{"page12WallLine", "pageDraw", "pageGrid"}));
        // The layers wait at x = 2000, off the 1280 px wide stage, until tracing brings them to 0.
        for (const char *layer : {"container1", "container2", "container3"})
            QCOMPARE(app.node(layer)->x(), 0.0);
        // The photo has to be fixed while tracing, or a tap that slides a little would shift the
        // drawing under the walls.
        QVERIFY(!app.isPhotoUnlocked());
        // Tells the paths with a photo from the one without, where no holder may exist.
        QCOMPARE(app.photoHolder() != nullptr, photo);
        QVERIFY(!app.node("LBall")->isVisible());
        QCOMPARE(app.node("copyRight")->x(), 28.0);
        QCOMPARE(app.node("photo_mask")->opacity(), 1.0);
        // The mode and the bar are checked after all screens have been passed, so a later screen
        // that overwrites the paper's scale shows up here.
        QCOMPARE(app.syukusyakuMode, mode);
        QCOMPARE(app.clip("sq")->size().width(), bar);
        QCOMPARE(app.label("memori10m/memoriTxt")->text(), unit);
        QCOMPARE(app.node("memori10m")->x(), app.node("sq")->x() + bar);
        QVERIFY(app.node("sq")->isVisible());
        QVERIFY(app.drawMode);

        runSteps(f, traceClosedRoom() + QStringList{"press page12WallLine/wallLineOKBtn"});
        // Accepting the outline takes the drawing surface away and leaves the grid up under the
        // placement screen.
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"pageGrid", "page13Haichi"}));
        QVERIFY(app.node("keisai")->isVisible());
        QVERIFY(!app.drawMode);
        // Placement keeps the four corners and the closing one; they are dropped on the way back.
        QCOMPARE(app.cornerArr.size(), 5);
    }

    // The overlay is see-through exactly on the paper-fit screen.
    void overlayAndBar()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Reads the opacity anew on each call, since it changes with the steps in between.
        auto mask = [&app] { return app.node("photo_mask")->opacity(); };
        runSteps(f, kA3Fit);
        QCOMPARE(mask(), 0.5);
        QVERIFY(!app.node("sq")->isVisible());
        // 2000 lies beyond the right edge of the stage, so the layer is out of sight before
        // tracing.
        QCOMPARE(app.node("container3")->x(), 2000.0);
        runSteps(f, {"press page09ZumenFit/zumenFitOKBtn"});
        QCOMPARE(mask(), 1.0);
        QVERIFY(app.node("sq")->isVisible());
        // Going back to the fit must make the overlay see-through again and take the bar with its
        // marks off the stage.
        runSteps(f, {"press page10PosFit/returnBtn"});
        QCOMPARE(mask(), 0.5);
        QVERIFY(!app.node("memori10m")->isVisible());
        runSteps(f, {"press page09ZumenFit/returnBtn"});
        QCOMPARE(mask(), 1.0);

        // goto10Btn opens the position screen with the bar and without a capture.
        runSteps(f, {"press page07CameraStart/goto10Btn"});
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page10PosFit"});
        QVERIFY(app.node("sq")->isVisible());
        // Still the one capture from the start of the test: the button went to the position screen
        // without opening the camera again.
        QCOMPARE(f.platform().camera.opened, 1);

        // Back to the camera start and the scale: the bar goes home.
        runSteps(f, {"press page10PosFit/returnBtn", "press page09ZumenFit/returnBtn",
                     "press page07CameraStart/returnBtn"});
        // Returning to the scale screen gives up the paper's bar of 214.29 px. The home bar runs
        // from 60 to 170.
        QCOMPARE(app.clip("sq")->size().width(), 110.0);
        QCOMPARE(app.node("RBall")->x(), 170.0);
    }

    // Back from tracing to the position screen: the photo at home, the bar in
    // step with it. The paper's bar holds at the zoom at which the sheet was
    // fitted; at zoom 1 the two agree.
    void backFromTracingPutsThePhotoHome_data()
    {
        // The two zooms are factors that multiply: 1.5 at the fit and 1.2 afterwards show the
        // photo at 1.8.
        QTest::addColumn<double>("fitZoom");
        QTest::addColumn<double>("placedZoom"); // further zoom on the position screen
        QTest::newRow("fitted at 1") << 1.0 << 1.0;
        QTest::newRow("fitted at 2") << 2.0 << 1.0;
        QTest::newRow("fitted at 1.5, zoomed on by 1.2") << 1.5 << 1.2;
    }
    // Fits and moves the photo, zooms it on the position screen, traces, and steps back once. The
    // photo is then reset, and the bar has to be divided by the same zoom to go on measuring it
    // correctly.
    void backFromTracingPutsThePhotoHome()
    {
        QFETCH(double, fitZoom);
        QFETCH(double, placedZoom);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kA3Fit);
        app.onZoom(fitZoom);
        // Starts at the home position of the photo and drags by (55, 42) in two moves, so that the
        // reset below has a shift to undo as well as a zoom.
        f.driver().pressAt({475, 398});
        f.driver().moveTo({500, 420});
        f.driver().moveTo({530, 440});
        f.driver().releaseAt({530, 440});
        QCOMPARE(app.node("containerPhoto")->pos(), QPointF(530, 440));
        runSteps(f, {"press page09ZumenFit/zumenFitOKBtn"});
        const double paperBar = 900 * 10000.0 / (420 * 100);
        // The zoom used for fitting does not enter: the sheet fills the frame at that zoom, so the
        // bar is 214.29 px in every row.
        QCOMPARE(app.clip("sq")->size().width(), paperBar);
        app.onZoom(placedZoom);
        const double zoom = fitZoom * placedZoom;
        // Once fitted, a further zoom enlarges the drawing and the bar alike: 214.29 * 1.2 =
        // 257.14 px in the last row.
        QCOMPARE(app.clip("sq")->size().width(), paperBar * placedZoom);
        runSteps(f, QStringList{"press page10PosFit/PosOKBtn"} + traceClosedRoom());
        // An icon placed earlier (icons survive every step back) follows the bar.
        app.addAir01();
        zyv::Clip *fan = app.myAirArr[1].first();
        // A newly placed icon takes its scale from the current bar, 2.57 in the last row, and is
        // expected to change with it later.
        QCOMPARE(fan->scale(), paperBar * placedZoom / 100);
        runSteps(f, {"press page12WallLine/returnBtn"});

        QCOMPARE(app.node("containerPhoto")->pos(), QPointF(475, 398));
        QCOMPARE(app.node("containerPhoto")->scale(), 1.0);
        QVERIFY(app.isPhotoUnlocked());
        // The bar traced with, divided by the zoom traced at: it measures the photo shown.
        const double bar = paperBar * placedZoom / zoom;
        QCOMPARE(app.clip("sq")->size().width(), bar);
        QCOMPARE(app.node("RBall")->x(), app.node("sq")->x() + bar);
        QCOMPARE(app.node("memori10m")->x(), app.node("sq")->x() + bar);
        QCOMPARE(fan->scale(), bar / 100);
        // The walls are moved off the stage with their layer and not deleted.
        QCOMPARE(app.node("container2")->x(), 2000.0);
        QCOMPARE(app.spriteArr.size(), 5); // kept until tracing is entered again

        // Back to the camera start and in again with goto10Btn: the bar stays in step.
        runSteps(f, {"press page10PosFit/returnBtn", "press page09ZumenFit/returnBtn",
                     "press page07CameraStart/goto10Btn"});
        QCOMPARE(app.node("containerPhoto")->scale(), 1.0);
        QCOMPARE(app.clip("sq")->size().width(), bar);
        QCOMPARE(fan->scale(), bar / 100);
    }

    // goto10Btn with the photo at another zoom than the one it was fitted at:
    // the paper's bar is taken to the zoom shown.
    void goto10KeepsTheBarInStep()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kA3Fit);
        // The sheet counts as fitted at 1.5, the zoom at the moment of the fit OK.
        app.onZoom(1.5);
        runSteps(f, {"press page09ZumenFit/zumenFitOKBtn"});
        const double paperBar = 900 * 10000.0 / (420 * 100);
        // Doubles the zoom after the fit, which brings the photo to 1.5 * 2 = 3.
        app.onZoom(2);
        runSteps(f, {"press page10PosFit/returnBtn", "press page09ZumenFit/returnBtn",
                     "press page07CameraStart/goto10Btn"});
        QCOMPARE(app.node("containerPhoto")->scale(), 3.0);
        // The bar follows the ratio of the zoom shown to the zoom fitted at, 3 / 1.5 = 2, which
        // gives 428.57 px.
        QCOMPARE(app.clip("sq")->size().width(), paperBar * 2);
        QCOMPARE(app.node("RBall")->x(), app.node("sq")->x() + paperBar * 2);

        // A new photo has not been fitted: its paper fit sets the bar afresh.
        runSteps(f, {"press page10PosFit/returnCameraBtn", "photo"});
        QCOMPARE(app.node("containerPhoto")->scale(), 1.0);
        runSteps(f, {"press page09ZumenFit/zumenFitOKBtn"});
        QCOMPARE(app.clip("sq")->size().width(), paperBar);
    }

    // A typed 501 is refused: the scale screen stays under the message, and the scale in use
    // remains 100 instead of taking the typed number.
    void typedScaleRefused()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenA4Btn",
                                                    "type page05Shukushaku/shukushakuTB 501",
                                                    "press page05Shukushaku/shukushakuOtherOKBtn"});
        QCOMPARE(f.shownAmong(planScreens()), (QStringList{"page05Shukushaku", "errorMsgWindow"}));
        QCOMPARE(app.syukusyakuNum, 100.0);
    }

    // A reopened image goes from the ceiling straight to the free ruler and back.
    void reopenedImageRuler()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Has to be set before the path runs, because the ceiling button at its end decides by it
        // whether to go to the drawing choice or to the ruler.
        app.imageLoadMode = true;
        runSteps(f, toDrawingChoice());
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page11FreeShukushaku"});
        QVERIFY(app.node("LBall")->isVisible());
        QCOMPARE(app.node("copyRight")->x(), 28.0);
        runSteps(f, {"press page11FreeShukushaku/returnBtn"});
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page03Ceil"});
        // The footer is checked on the way in and on the way out, as it has to stay at its place
        // on both screens.
        QCOMPARE(app.node("copyRight")->x(), 28.0);
        QVERIFY(!app.node("RBall")->isVisible());
        // The second pass takes the other ceiling button: both lead to the ruler, and the ceiling
        // mode has to follow the button pressed.
        runSteps(f, {"press page03Ceil/ceilHighBtn"});
        QCOMPARE(f.shownAmong(planScreens()), QStringList{"page11FreeShukushaku"});
        QVERIFY(app.CeilHgihMode);
    }

    // The full reset clears the walls and the rectangle, and puts the bar home.
    void fullReset()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Goes all the way to placement so that there are walls, a room rectangle and a note to
        // clear. The reset takes two presses, the second one in the alert window.
        runSteps(f, kRoom + QStringList{"press page06RoomSizeSet/roomSizeOKBtn"} +
                        traceClosedRoom() +
                        QStringList{"press page12WallLine/wallLineOKBtn", "press returnTopBtn",
                                    "press returnTopAlertWindow/BtnReturnTopAlert"});
        QVERIFY(app.cornerArr.isEmpty());
        QVERIFY(app.spriteArr.isEmpty());
        QCOMPARE(app.i, 0);
        // Closing the outline hid this layer. The reset has to show it again, or the markers of
        // the next outline would be traced unseen.
        QVERIFY(app.node("container1")->isVisible());
        // The rectangle comes from the typed room size, and its width label has to disappear
        // together with it.
        QVERIFY(app.containerAreaSq->childItems().isEmpty());
        QVERIFY(!app.node("container3/tbAreaSqWidth")->isVisible());
        QVERIFY(!app.node("keisai")->isVisible());
        // The room had set the bar to 400 px.
        QCOMPARE(app.clip("sq")->size().width(), 110.0);
        QCOMPARE(app.syukusyakuMode, 4u); // kept
        QCOMPARE(f.shownAmong(planScreens()), QStringList{});
    }

    // The note under the plan speaks of the estimate only where there is one.
    void noteFollowsTheCeiling_data()
    {
        // One row for each ceiling button; estimated says whether the note may mention the saving
        // and the price it is based on.
        QTest::addColumn<QString>("ceiling");
        QTest::addColumn<bool>("estimated");
        QTest::newRow("low ceiling") << "press page03Ceil/ceilLowBtn" << true;
        QTest::newRow("high ceiling") << "press page03Ceil/ceilHighBtn" << false;
    }
    void noteFollowsTheCeiling()
    {
        QFETCH(QString, ceiling);
        QFETCH(bool, estimated);
        AppFixture f;
        // A copy, because kRoom is shared by the tests. The local name hides the helper function
        // steps within this test.
        QStringList steps = kRoom;
        // Swaps the ceiling button inside the path. This needs the low-ceiling step to be in the
        // path word for word: otherwise indexOf gives -1 and replace is called with an invalid
        // index.
        steps.replace(steps.indexOf("press page03Ceil/ceilLowBtn"), ceiling);
        runSteps(f, steps + QStringList{"press page06RoomSizeSet/roomSizeOKBtn"} +
                        traceClosedRoom() + QStringList{"press page12WallLine/wallLineOKBtn"});
        QVERIFY(f.app().node("keisai")->isVisible());
        const QString note = f.app().label("keisai")->text();
        // Both the saving and the unit price have to come and go together.
        QCOMPARE(note.contains(u"節電効果"_qs), estimated);
        QCOMPARE(note.contains(u"27 円/kWh"_qs), estimated);
        // The remark on how far the air reaches belongs to the note for either ceiling.
        QVERIFY(note.contains(u"風の到達範囲は目安です"_qs));
    }
};

// Supplies main for this test program and runs the slots of the class in order.
QTEST_MAIN(TestPlanWizard)
#include "tst_plan_wizard.moc"
