// The scale bar, the photo placement, the room rectangle and the wall trace as
// the proposal model holds them: a change made on an item by anyone reaches
// the model and the next handler; after a working session the model is what
// the stage shows; a resumed proposal has the first one's model.
#include "PlanSteps.h"
#include "model/ProposalStore.h"

#include <QGraphicsRectItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Clip;
using zyv::ProposalApp;

namespace {

// Ten significant digits hide the rounding noise between a value in the model and the same value
// read from an item. Flags and counts pass through here too and print as plain numbers, so false
// is 0 and true is 1.
QString number(double v)
{
    return QString::number(v, 'g', 10);
}

QString point(QPointF p)
{
    return number(p.x()) + u',' + number(p.y());
}

// The four parts as lines, so that a mismatch names its field.
QStringList lines(const zyv::ProposalScale &s)
{
    return {u"bar x "_s + number(s.barX),
            u"bar width "_s + number(s.barWidth),
            u"bar label "_s + s.barLabel,
            u"bar shown "_s + number(s.barShown),
            u"left handle "_s + number(s.leftBallX),
            u"right handle "_s + number(s.rightBallX),
            u"handles shown "_s + number(s.ballsShown),
            u"mark 0 "_s + number(s.mark0X),
            u"mark 10 "_s + number(s.mark10X)};
}

// Whether there is a photo is passed in, because the model and the stage find it out differently:
// one by hasPhoto(), the other by the photo's holder existing.
QStringList lines(const zyv::ProposalPhoto &p, bool present)
{
    return {u"photo "_s + number(present),
            u"holder "_s + point(p.holderPos),
            u"layer size "_s + number(p.layerSize.width()) + u'x' + number(p.layerSize.height()),
            u"layer anchor "_s + point(p.layerAnchor),
            u"layer at "_s + point(p.layerPos),
            u"layer scale "_s + number(p.layerScale),
            u"layer shown "_s + number(p.layerShown),
            u"unlocked "_s + number(p.unlocked),
            u"mask "_s + number(p.maskOpacity)};
}

QStringList lines(const zyv::ProposalRoom &r)
{
    QStringList out{u"room shown "_s + number(r.areaShown),
                    u"labels shown "_s + number(r.labelsShown), u"width label "_s + r.widthLabel,
                    u"depth label "_s + r.depthLabel, u"drawn "_s + number(r.drawn)};
    // The place and size of the rectangle count only while one is drawn. Without one, the values
    // left in the struct are not compared.
    if (r.drawn)
        out << u"room at "_s + point(r.origin) + u" rect "_s + point(r.rect.topLeft()) + u' ' +
                   point(r.rect.bottomRight());
    return out;
}

QStringList lines(const zyv::ProposalWalls &w)
{
    QStringList out{u"closed "_s + number(w.closed), u"draw mode "_s + number(w.drawMode)};
    // One line per corner in the order traced, so a changed order shows up as well as a moved
    // corner.
    for (QPointF c : w.corners)
        out << u"corner "_s + point(c);
    return out;
}

// The same parts read off the stage.
QStringList stageLines(ProposalApp &app)
{
    // A field not read from the stage here keeps its default and is then compared with the model,
    // so a new field printed by lines() has to be filled in below too.
    zyv::ProposalScale s;
    const Clip *bar = app.clip(u"sq"_s);
    s.barX = bar->x();
    s.barWidth = bar->size().width();
    s.barLabel = app.label(u"memori10m/memoriTxt"_s)->text();
    s.barShown = bar->isVisible();
    s.leftBallX = app.node(u"LBall"_s)->x();
    s.rightBallX = app.node(u"RBall"_s)->x();
    // The left handle stands for both, as the model has a single flag for the pair.
    s.ballsShown = app.node(u"LBall"_s)->isVisible();
    s.mark0X = app.node(u"memori0m"_s)->x();
    s.mark10X = app.node(u"memori10m"_s)->x();

    zyv::ProposalPhoto p;
    const Clip *layer = app.clip(u"containerPhoto"_s);
    const Clip *holder = app.photoHolder();
    // Without a holder there is no position to read, so the model's own is used and this line
    // agrees by itself. The "photo" line still tells whether the two agree that there is none.
    p.holderPos = holder ? holder->pos() : app.proposal().photo.holderPos;
    p.layerSize = layer->size();
    p.layerAnchor = layer->anchor();
    p.layerPos = layer->pos();
    p.layerScale = layer->scale();
    p.layerShown = layer->isVisible();
    // An unlocked photo takes the finger.
    p.unlocked = layer->takesInput();
    p.maskOpacity = app.node(u"photo_mask"_s)->opacity();

    zyv::ProposalRoom r;
    r.areaShown = app.containerAreaSq->isVisible();
    // The width label's visibility stands for both labels.
    r.labelsShown = app.node(u"container3/tbAreaSqWidth"_s)->isVisible();
    r.widthLabel = app.label(u"container3/tbAreaSqWidth"_s)->text();
    r.depthLabel = app.label(u"container3/tbAreaSqHeight"_s)->text();
    // The drawn room is a rectangle item among the layer's children. Its origin is the position of
    // the layer and its rect is in the layer's own coordinates, so both are needed to say where it
    // lies.
    for (QGraphicsItem *child : app.containerAreaSq->childItems())
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(child)) {
            r.drawn = true;
            r.origin = app.containerAreaSq->pos();
            r.rect = rect->rect();
        }

    zyv::ProposalWalls w;
    // as_const keeps the loop from detaching the shared list, which would copy it.
    for (const Clip *corner : std::as_const(app.cornerArr))
        w.corners << corner->pos();
    // The stage has no flag for a closed trace: it is read from container1 being hidden.
    w.closed = !app.node(u"container1"_s)->isVisible();
    w.drawMode = app.drawMode;

    // The number of wall sprites is compared with the number of corners in modelLines(), so there
    // has to be one wall for each corner.
    return lines(s) + lines(p, holder != nullptr) + lines(r) + lines(w) +
           QStringList{u"walls drawn "_s + number(app.spriteArr.size())};
}

QStringList modelLines(ProposalApp &app)
{
    const zyv::Proposal &m = app.proposal();
    return lines(m.scale) + lines(m.photo, m.hasPhoto()) + lines(m.room) + lines(m.walls) +
           QStringList{u"walls drawn "_s + number(m.walls.corners.size())};
}

// The first field in which the model and the stage differ, or nothing.
QString mismatch(ProposalApp &app, const QString &when)
{
    // The lists may differ in length, yet stage[k] stays in range. A room drawn on one side only
    // differs at its "drawn" line, before the extra line shifts the rest. With three corners in
    // the model and two on the stage, the third "corner" line meets "walls drawn" and the loop
    // returns there.
    const QStringList model = modelLines(app);
    const QStringList stage = stageLines(app);
    for (qsizetype k = 0; k < model.size(); ++k)
        if (model[k] != stage[k])
            return when + u": model "_s + model[k] + u", stage "_s + stage[k];
    return {};
}

// A macro and not a function, so that a failure is reported at the caller's line and returns from
// the calling test. Its arguments are expanded twice and must have no side effects.
#define COMPARE_MODEL_AND_STAGE(app, when)                                                         \
    QVERIFY2(mismatch(app, when).isEmpty(), qPrintable(mismatch(app, when)))

// Steps of runSteps, and "drag X Y" (the photo by a finger, in twenty moves),
// "pinch F" (a zoom step), "ruler X" (the right handle slid to x), "back"
// (undo of the last corner), "retry" (the trace cleared), "reset" (the full
// reset, confirmed).
void run(AppFixture &f, const QString &step)
{
    // The first word names the step and the others are its numbers, parted by single spaces.
    const QStringList words = step.split(u' ');
    ProposalApp &app = f.app();
    if (words[0] == u"drag") {
        // Taken where the photo's centre is shown.
        const QPointF from = app.node(u"containerPhoto"_s)->pos();
        const QPointF to = from + QPointF(words[1].toDouble(), words[2].toDouble());
        f.driver().pressAt(from);
        // The last move, k = 20, lands on the target, so the release adds no jump of its own.
        for (int k = 1; k <= 20; ++k)
            f.driver().moveTo(from + (to - from) * k / 20);
        f.driver().releaseAt(to);
    } else if (words[0] == u"pinch") {
        // Goes straight to the clip's zoom and not through touch points, so the factor is exact.
        app.clip(u"containerPhoto"_s)->zoomBy(words[1].toDouble());
    } else if (words[0] == u"ruler") {
        // Read from the handle every time, as an earlier slide has moved it: "ruler 90" after
        // "ruler 420" has to take hold where the first one ended.
        const double from = app.node(u"RBall"_s)->x();
        const double to = words[1].toDouble();
        f.driver().pressAt({from, 725});
        for (int k = 1; k <= 20; ++k)
            f.driver().moveTo({from + (to - from) * k / 20, 725});
        f.driver().releaseAt({to, 725});
    } else if (words[0] == u"back") {
        f.press(u"page12WallLine/wallLineBackBtn"_s);
    } else if (words[0] == u"retry") {
        f.press(u"page12WallLine/wallLineReTryBtn"_s);
    } else if (words[0] == u"reset") {
        // The first press only opens the question, and the second confirms it.
        f.press(u"returnTopBtn"_s);
        f.press(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
    } else {
        // Whatever is not handled above, such as "press", "type", "tapAt" and "photo", is left to
        // runSteps, which takes a list.
        runSteps(f, {step});
    }
}

QStringList a3Session()
{
    // The whole way with an A3 drawing. Two "back" steps after the first three steps of the trace
    // leave only the first, so the trace goes on with room.mid(1). The session then returns to the
    // placing of the photo, zooms it and traces the room once more from the beginning, which
    // checks that no corners of the first trace remain.
    const QStringList room = traceClosedRoom();
    return toPaperFit() + QStringList{"drag 30 -20", "pinch 1.4",
                                      "pinch 40",    "pinch 0.01",
                                      "drag -50 10", "press page09ZumenFit/zumenFitOKBtn",
                                      "pinch 1.25",  "press page10PosFit/PosOKBtn"} +
           room.mid(0, 3) + QStringList{"back", "back"} + room.mid(1) +
           QStringList{"press page12WallLine/returnBtn", "pinch 0.8",
                       "press page10PosFit/PosOKBtn"} +
           room + QStringList{"press page12WallLine/wallLineOKBtn"};
}

} // namespace

class TestPlanModel : public QObject
{
    Q_OBJECT
private slots:
    // A change made straight on an item, then a handler: the model has the
    // change at once, and the handler works from it.
    void aDirectChangeReachesTheModelAndTheNextHandler_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("bar resized") << "sq size";
        QTest::newRow("bar moved") << "sq x";
        QTest::newRow("right handle moved") << "RBall x";
        QTest::newRow("left handle moved") << "LBall x";
        QTest::newRow("bar relabelled") << "memoriTxt text";
        QTest::newRow("photo moved") << "containerPhoto pos";
        QTest::newRow("photo scaled") << "containerPhoto scale";
        QTest::newRow("photo hidden") << "containerPhoto hidden";
        QTest::newRow("mask faded") << "photo_mask opacity";
        QTest::newRow("room hidden") << "containerAreaSq hidden";
        QTest::newRow("room labels cleared") << "tbAreaSq text";
    }
    void aDirectChangeReachesTheModelAndTheNextHandler()
    {
        QFETCH(QString, change);
        // A new application for every row, so a change made in one cannot reach another.
        AppFixture f;
        ProposalApp &app = f.app();
        // Mode 1 is one in which the bar follows a zoom, as the rows calling onZoom expect. It is
        // set directly, without walking through the screens that lead to it.
        app.syukusyakuMode = 1;
        app.photoHaichiListenerInit();
        Clip *bar = app.clip(u"sq"_s);
        Clip *layer = app.clip(u"containerPhoto"_s);
        // A reference to the live model: the checks below read it right after a change, without
        // asking for it again.
        const zyv::Proposal &m = app.proposal();
        // The two must agree before the change, or a difference afterwards would say nothing about
        // it.
        COMPARE_MODEL_AND_STAGE(app, "before");

        if (change == u"sq size") {
            bar->setSize({240, bar->size().height()});
            QCOMPARE(m.scale.barWidth, 240.0);
            // A zoom takes the bar with the photo, and the ends follow.
            app.onZoom(1.5);
            QCOMPARE(m.scale.barWidth, 360.0);
            // The left handle is at 60 and the bar is 240 * 1.5 = 360 wide, so the right end comes
            // to 420.
            QCOMPARE(app.node(u"RBall"_s)->x(), 60 + 360.0);
        } else if (change == u"sq x") {
            bar->setX(100);
            QCOMPARE(m.scale.barX, 100.0);
            // The bar starts 110 wide, so doubling gives 220. The handle and the mark are expected
            // at the moved bar only after this zoom, which lays them out from the bar's new x.
            app.onZoom(2);
            QCOMPARE(app.node(u"LBall"_s)->x(), 100.0);
            QCOMPARE(app.node(u"memori10m"_s)->x(), 100 + 220.0);
        } else if (change == u"RBall x") {
            // Moving the handle puts its x into the model at once, but the bar takes its width
            // from the handles only in SliderBallMove(): 400 - 60 = 340.
            app.node(u"RBall"_s)->setX(400);
            QCOMPARE(m.scale.rightBallX, 400.0);
            app.SliderBallMove();
            QCOMPARE(bar->size().width(), 340.0);
            QCOMPARE(app.node(u"memori10m"_s)->x(), 400.0);
        } else if (change == u"LBall x") {
            app.node(u"RBall"_s)->setX(400);
            app.node(u"LBall"_s)->setX(150);
            QCOMPARE(m.scale.leftBallX, 150.0);
            app.SliderBallMove();
            // The bar starts at the left handle and spans the gap between the two: 400 - 150 =
            // 250.
            QCOMPARE(bar->x(), 150.0);
            QCOMPARE(bar->size().width(), 250.0);
        } else if (change == u"memoriTxt text") {
            app.label(u"memori10m/memoriTxt"_s)->setText(u"1ｍ"_s);
            QCOMPARE(m.scale.barLabel, u"1ｍ"_s);
        } else if (change == u"containerPhoto pos") {
            layer->setPos(300, 200);
            QCOMPARE(m.photo.layerPos, QPointF(300, 200));
            // A drag starts from where the photo now is.
            app.startDragImg({500, 400});
            // The signal is sent by hand in place of a finger. Only the way from the start counts:
            // (510, 405) less (500, 400) is (10, 5), added to (300, 200).
            emit layer->moved({510, 405});
            app.stopDragImg();
            QCOMPARE(layer->pos(), QPointF(310, 205));
        } else if (change == u"containerPhoto scale") {
            layer->setScale(2);
            QCOMPARE(m.photo.layerScale, 2.0);
            app.onZoom(1.5);
            QCOMPARE(layer->scale(), 3.0);
            // Setting the scale directly left the bar at 110. Only the zoom step's 1.5 reaches it,
            // not the whole change of the photo from 1 to 3.
            QCOMPARE(m.scale.barWidth, 110 * 1.5);
        } else if (change == u"containerPhoto hidden") {
            layer->setVisible(false);
            QVERIFY(!m.photo.layerShown);
            // The capture shows it again.
            app.cameraStart();
            QVERIFY(layer->isVisible());
        } else if (change == u"photo_mask opacity") {
            app.node(u"photo_mask"_s)->setOpacity(0.3);
            QCOMPARE(m.photo.maskOpacity, 0.3);
        } else if (change == u"containerAreaSq hidden") {
            app.containerAreaSq->setVisible(false);
            QVERIFY(!m.room.areaShown);
            // The reset leaves the layer as it found it.
            run(f, u"reset"_s);
            QVERIFY(!app.containerAreaSq->isVisible());
        } else if (change == u"tbAreaSq text") {
            app.label(u"container3/tbAreaSqWidth"_s)->setText(u"8"_s);
            app.label(u"container3/tbAreaSqHeight"_s)->setText(u"6"_s);
            QCOMPARE(m.room.widthLabel, u"8"_s);
            // Going to the camera screen empties both labels. The model is checked here and the
            // labels on the stage by the comparison at the end.
            app.gotoPage08Camera();
            QVERIFY(m.room.widthLabel.isEmpty());
            QVERIFY(m.room.depthLabel.isEmpty());
        } else {
            // A row without a branch of its own fails here instead of passing with nothing
            // changed.
            QFAIL(qPrintable(change));
        }
        // Covers the fields that the branch did not name, such as a mark or a handle left behind.
        COMPARE_MODEL_AND_STAGE(app, "after");
    }

    // After every step of a session by the stage, the model is what it shows.
    void theModelIsTheStageAfterEveryStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The screen the session has to end on, so that a step which led nowhere does not go
        // unnoticed while the model and the stage still agree.
        QTest::addColumn<QString>("screen");
        QTest::newRow("A3 photo: drags, pinches past both ends, traced, undone, back, closed")
            << a3Session() << "page13Haichi";
        // Leaves the ruler screen and enters it again after the slides, then clears an open trace
        // of two corners before the reset.
        QTest::newRow("other drawing: free ruler slid both ways")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                               "press page07CameraStart/cameraStartBtn",
                                               "photo",
                                               "drag 10 10",
                                               "press page10PosFit/PosOKBtn",
                                               "ruler 420",
                                               "ruler 90",
                                               "ruler 300",
                                               "press page11FreeShukushaku/returnBtn",
                                               "press page10PosFit/PosOKBtn",
                                               "press page11FreeShukushaku/FreeShukushakuOKBtn",
                                               "tapAt 203 205",
                                               "tapAt 705 212",
                                               "retry",
                                               "reset"}
            << "page01Top";
        // The trace taken from the rectangle is undone by one corner and cleared before a closed
        // one is tapped by hand, so both ways of making walls follow each other in one proposal.
        QTest::newRow("room size: drawn, traced from the rectangle, retraced by hand")
            << toDrawingChoice() +
                   QStringList{"press page04Zumen/zumenNashiBtn",
                               "type page06RoomSizeSet/roomSizeYokoTB 8",
                               "type page06RoomSizeSet/roomSizeTateTB 6",
                               "press page06RoomSizeSet/roomSizeOKBtn",
                               "press page12WallLine/traceRectBtn",
                               "back",
                               "retry"} +
                   traceClosedRoom() +
                   QStringList{"press page12WallLine/returnBtn",
                               "press page06RoomSizeSet/roomSizeOKBtn", "reset"}
            << "page01Top";
    }
    void theModelIsTheStageAfterEveryStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, screen);
        AppFixture f;
        COMPARE_MODEL_AND_STAGE(f.app(), "at start");
        for (const QString &step : steps) {
            run(f, step);
            // A failed check inside a helper returns from the helper only. Without this the rest
            // of the session would run on from a broken state and report failures that merely
            // follow from the first.
            if (QTest::currentTestFailed())
                return;
            // The step is passed as the label, so a mismatch names the step that caused it.
            COMPARE_MODEL_AND_STAGE(f.app(), step);
        }
        QVERIFY(f.app().isPanelShown(screen));
    }

    // A drag of twenty moves and a run of pinches are one write, not one each.
    void aDragAndPinchesAreOneWrite()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                                    "press page07CameraStart/cameraStartBtn",
                                                    "photo"});
        // Lets the writes caused by the setup finish first, or they would be counted with those of
        // the drag and the pinches.
        settle(f);
        const int writes = f.app().proposalStore()->writesDone();
        run(f, u"drag 40 30"_s);
        for (int k = 0; k < 10; ++k)
            run(f, u"pinch 1.05"_s);
        // The drag and the ten pinches share one pending timer on the test's clock. One timer per
        // change would show here as a higher count, before anything is written.
        QCOMPARE(f.platform().clock.pendingTimers(), 1);
        settle(f);
        QCOMPARE(f.app().proposalStore()->writesDone(), writes + 1);
    }

    // Ended at any of these points and resumed: the bar, the photo, the room
    // and the walls are the first run's, in the model as on the stage.
    void aResumedProposalHasTheFirstsModel_data()
    {
        QTest::addColumn<QStringList>("steps");
        const QStringList session = a3Session();
        // Cut just after the first "back": three steps of the trace have been made and one undone,
        // so the proposal ends with the walls still open.
        QTest::newRow("A3, traced half way") << session.mid(0, session.indexOf(u"back"_s) + 1);
        QTest::newRow("A3, placing") << session;
        QTest::newRow("room size, traced from the rectangle")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn",
                                               "type page06RoomSizeSet/roomSizeYokoTB 12",
                                               "type page06RoomSizeSet/roomSizeTateTB 7",
                                               "press page06RoomSizeSet/roomSizeOKBtn",
                                               "press page12WallLine/traceRectBtn"};
    }
    void aResumedProposalHasTheFirstsModel()
    {
        QFETCH(QStringList, steps);
        AppFixture f;
        for (const QString &step : steps)
            run(f, step);
        // The pending write has to be done before the restart, or an older state would be resumed.
        settle(f);
        // A copy and not a reference, because the restart replaces the application that holds the
        // model. The stage is kept as text for the same reason.
        const zyv::Proposal first = f.app().proposal();
        const QStringList stage = stageLines(f.app());
        f.restart();
        // The proposal comes back only once the question at the start is answered with yes.
        f.press(u"resumeWindow/resumeOkBtn"_s);
        const zyv::Proposal &again = f.app().proposal();
        QCOMPARE(lines(again.scale), lines(first.scale));
        QCOMPARE(lines(again.photo, again.hasPhoto()), lines(first.photo, first.hasPhoto()));
        // lines() leaves the image out, so its size is compared separately.
        QCOMPARE(again.photo.image.size(), first.photo.image.size());
        QCOMPARE(lines(again.room), lines(first.room));
        QCOMPARE(lines(again.walls), lines(first.walls));
        // Compares the second stage with the first, while the last check compares it with its own
        // model. Together they catch a value that was restored in the model but never put on the
        // stage.
        QCOMPARE(stageLines(f.app()), stage);
        COMPARE_MODEL_AND_STAGE(f.app(), "resumed");
    }
};

QTEST_MAIN(TestPlanModel)
#include "tst_plan_model.moc"
