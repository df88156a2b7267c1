// The scale bar from the paper and the drawing scale, and the free ruler.
#include "PlanSteps.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

using namespace zyvtest;

namespace {

// Builds the steps for a paper sheet whose scale is typed in instead of picked. paperButton is the
// bare button name on page04Zumen and scale goes into the text box as it stands. The path stops
// right after the OK of the scale screen, so kToPosition can be joined on directly.
QStringList typedScale(const char *paperButton, const QString &scale)
{
    return toDrawingChoice() + QStringList{QStringLiteral("press page04Zumen/") + paperButton,
                                           "type page05Shukushaku/shukushakuTB " + scale,
                                           "press page05Shukushaku/shukushakuOtherOKBtn"};
}

// Expects to begin on the camera start screen with a paper size and scale already chosen. Without
// them the photo leads straight to the position screen and the paper-fit button pressed here would
// not be on show.
const QStringList kToPosition = {"press page07CameraStart/cameraStartBtn", "photo",
                                 "press page09ZumenFit/zumenFitOKBtn"};

// A drawing of another size has no paper fit, so the photo is followed at once by the position
// screen, and its OK opens the ruler. The list is built during static initialisation, before main
// has made an application object.
const QStringList kToRuler =
    toDrawingChoice() + QStringList{"press page04Zumen/zumenOtherBtn",
                                    "press page07CameraStart/cameraStartBtn", "photo",
                                    "press page10PosFit/PosOKBtn"};

} // namespace

// Every test makes its own AppFixture, so the bar, handles and icons start from their home state:
// left end at 60, right end at 170, bar 110 px wide. QCOMPARE on doubles is a fuzzy comparison,
// which is why the expected values can be written as formulas.
class TestPlanScale : public QObject
{
    Q_OBJECT
private slots:
    // The frame is 900 px wide; the bar stands for 10 m, or 1 m at 1:40 and larger.
    void paperBar_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("iconScale");
        // The long side of A3 is 420 mm, so at 1:100 the frame spans 42000 mm and 10 m take 900 *
        // 10000 / 42000 = 214.29 px. Icons are drawn at bar / 100, here 2.14.
        QTest::newRow("A3 at 1:100") << toDrawingChoice() +
                                            QStringList{"press page04Zumen/zumenA3Btn",
                                                        "press page05Shukushaku/shukushaku100Btn"} +
                                            kToPosition
                                     << 900 * 10000.0 / 42000 << "10ｍ" << 2.142857142857143;
        // The long side of A4 is 297 mm, and 297 * 30 = 8910 mm. One metre then takes 101.01 px,
        // and because the bar stands for a tenth of the usual length the icon scale is 101.01 /
        // 100 * 10 = 10.10.
        QTest::newRow("A4 at a typed 1:30") << typedScale("zumenA4Btn", "30") + kToPosition
                                            << 900 * 1000.0 / 8910 << "1ｍ" << 10.101010101010102;
        // 1:40 is the last scale that still gets the 1 m bar: 900 * 1000 / 16800 = 53.57 px, icon
        // scale 5.36.
        QTest::newRow("A3 at 1:40")
            << typedScale("zumenA3Btn", "40") + kToPosition << 900 * 1000.0 / (420 * 40) << "1ｍ"
            << 900 * 1000.0 / 16800 / 100 * 10;
        // One step further the bar stands for 10 m again and jumps to 522.65 px, yet the icon
        // scale moves just from 5.36 to 5.23. The pair of rows pins the boundary and shows that
        // icons do not jump with the unit.
        QTest::newRow("A3 at 1:41")
            << typedScale("zumenA3Btn", "41") + kToPosition << 900 * 10000.0 / (420 * 41) << "10ｍ"
            << 900 * 10000.0 / (420 * 41) / 100;
        // The typed 1:30 first switches the bar to 1 m. Going back and choosing the unknown scale
        // has to undo that, leaving the home bar of 110 px, the 10 m label and an icon scale of
        // 110 / 100.
        QTest::newRow("scale not known after a typed 1:30")
            << typedScale("zumenA4Btn", "30") +
                   QStringList{"press page07CameraStart/returnBtn",
                               "press page05Shukushaku/shukushakuUnKnownBtn",
                               "press page07CameraStart/cameraStartBtn", "photo"}
            << 110.0 << "10ｍ" << 1.1;
    }
    void paperBar()
    {
        // The bar is checked together with everything derived from it: the label, the length it
        // stands for, the icon correction, the icon scale and both ends of the ruler.
        QFETCH(QStringList, path);
        QFETCH(double, bar);
        QFETCH(QString, unit);
        QFETCH(double, iconScale);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // All expected bar widths in the data are worked out from this 900 px frame, so a change
        // of its width shows here first.
        QCOMPARE(app.clip("myArea")->size().width(), 900.0);
        // The icon is put into the container and its list before the path runs. Its scale at the
        // end is therefore the work of the wizard steps and not of the code that places a new
        // icon.
        auto *fan = new zyv::Clip("air03", {}, app.containerZyv[3]);
        app.myAirArr[3].append(fan);
        runSteps(f, path);
        // Mode 0 has no paper scale, so this OK leads on to the free ruler, and the home bar is
        // checked there. In the paper modes the same button would go to tracing, so it is not
        // pressed.
        if (app.syukusyakuMode == 0)
            runSteps(f, {"press page10PosFit/PosOKBtn"});
        QCOMPARE(app.clip("sq")->size().width(), bar);
        QCOMPARE(app.label("memori10m/memoriTxt")->text(), unit);
        // The length the bar stands for is in millimetres: 1000 for the 1 m bar, 10000 for the 10
        // m bar.
        QCOMPARE(app.syukusyakuBase10m, unit == u"1ｍ" ? 1000.0 : 10000.0);
        // The correction evens out the shorter bar in the icon scale, which is bar / 100 *
        // correction.
        QCOMPARE(app.syukusyakuHosei, unit == u"1ｍ" ? 10u : 1u);
        QCOMPARE(fan->scale(), iconScale);
        QCOMPARE(app.node("memori0m")->x(), 60.0);
        QCOMPARE(app.node("LBall")->x(), 60.0);
        // The paper's bar is not held to the track of the free ruler: at 1:41 the right handle
        // stands at 60 + 522.65 = 582.65, past the 560 where dragging stops.
        QCOMPARE(app.node("RBall")->x(), 60 + bar);
        QCOMPARE(app.node("memori10m")->x(), 60 + bar);
    }

    // The handles keep 50 px apart and stay on the track from 60 to 560; the
    // bar and the icons follow them.
    void freeRuler_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // The right handle rests at 170, so the left one can go no further than 170 - 50 = 120.
        QTest::newRow("left handle right: stops 50 short") << "LBall" << 400.0 << 120.0 << 170.0;
        QTest::newRow("left handle left: stops at 60") << "LBall" << 10.0 << 60.0 << 170.0;
        QTest::newRow("right handle right: stops at 560") << "RBall" << 900.0 << 60.0 << 560.0;
        // The left handle rests at 60, so the right one stops at 60 + 50 = 110 although the finger
        // goes on to 20.
        QTest::newRow("right handle left: stops 50 past") << "RBall" << 20.0 << 60.0 << 110.0;
        QTest::newRow("right handle within") << "RBall" << 310.0 << 60.0 << 310.0;
    }
    // Drags one handle from its home position and checks that the other stays put while the bar,
    // the end marks and the icon follow.
    void freeRuler()
    {
        QFETCH(QString, handle);
        QFETCH(double, to);
        QFETCH(double, left);
        QFETCH(double, right);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        auto *fan = new zyv::Clip("air01", {}, app.containerZyv[1]);
        app.myAirArr[1].append(fan);
        runSteps(f, kToRuler);
        QVERIFY(app.node("LBall")->isVisible());
        // The footer stays where it is on every screen.
        QCOMPARE(app.node("copyRight")->x(), 28.0);
        // Slide in small steps, as a finger does; the handle stays under it until a bound.
        const double from = app.node(handle)->x();
        // The longest slide, 170 to 900, gives steps of 18.25 px. Larger steps could carry the
        // pointer off the handle between two moves, and that ends the drag before the bound is
        // reached.
        const int steps = 40;
        f.driver().pressAt({from, 725});
        for (int k = 1; k <= steps; ++k)
            f.driver().moveTo({from + (to - from) * k / steps, 725});
        // For the rows that run past a bound the finger is let go far from the handle, which has
        // to stay at the bound.
        f.driver().releaseAt({to, 725});
        QCOMPARE(app.node("LBall")->x(), left);
        QCOMPARE(app.node("RBall")->x(), right);
        QCOMPARE(app.node("LBall")->y(), 725.0);
        QCOMPARE(app.node("sq")->x(), left);
        QCOMPARE(app.clip("sq")->size().width(), right - left);
        QCOMPARE(app.node("memori0m")->x(), left);
        QCOMPARE(app.node("memori10m")->x(), right);
        // The free ruler works with the 10 m bar, so no correction enters: handles at 60 and 310
        // give a 250 px bar and a scale of 2.5.
        QCOMPARE(fan->scale(), (right - left) / 100);
    }

    // Moves count only over the handle: a finger that slides off ends the drag.
    void slidingOffEndsTheDrag()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRuler);
        // 170 is the home position of the right handle, and 725 is the height at which both
        // handles hang.
        f.driver().pressAt({170, 725});
        f.driver().moveTo({200, 725});
        f.driver().moveTo({230, 725});
        QCOMPARE(app.node("RBall")->x(), 230.0);
        // 640 is 85 px above the handle line. The button is still down when the pointer comes back
        // at 300, and the drag must not pick up again.
        f.driver().moveTo({230, 640}); // off the handle: left
        f.driver().moveTo({300, 725});
        f.driver().releaseAt({300, 725});
        QCOMPARE(app.node("RBall")->x(), 230.0);
        // The bar runs from the untouched left handle at 60 to 230, the last position before the
        // pointer left.
        QCOMPARE(app.clip("sq")->size().width(), 170.0);
        // Back to the position screen: handles away, the bar stays as measured.
        runSteps(f, {"press page11FreeShukushaku/returnBtn"});
        QVERIFY(!app.node("RBall")->isVisible());
        QCOMPARE(app.node("copyRight")->x(), 28.0);
        QCOMPARE(app.clip("sq")->size().width(), 170.0);
        // The photo can be moved again on the position screen, so leaving the ruler has to unlock
        // it.
        QVERIFY(app.isPhotoUnlocked());
    }

    // The handles hang below the plan area, clear of its edge and of the bar,
    // with a touch area a finger can hit.
    void handlesBelowThePlan()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRuler);
        const QRectF plan(app.node("myArea")->mapToScene(QPointF(0, 0)),
                          app.clip("myArea")->size());
        // The header check at the end of this test relies on this top edge.
        QCOMPARE(plan.top(), 80.0);
        for (const char *name : {"LBall", "RBall"}) {
            zyv::Clip *ball = app.clip(name);
            const QRectF drawn = ball->sceneBoundingRect();
            const QRectF stage(0, 0, 1280, 752);
            // The touch shape is cut to the stage, because a part of it that hangs over the edge
            // cannot be hit by a finger.
            const QRectF touch = ball->mapToScene(ball->shape()).boundingRect() & stage;
            QVERIFY2(drawn.top() > plan.bottom() && drawn.bottom() <= 752, name);
            QVERIFY2(!drawn.intersects(app.clip("sq")->sceneBoundingRect()), name);
            QVERIFY2(touch.width() >= 44 && touch.height() >= 44,
                     qPrintable(QStringLiteral("%1: %2 x %3 on the stage")
                                    .arg(name)
                                    .arg(touch.width())
                                    .arg(touch.height())));
            // The drag tests press at this height, so it has to lie within the touch area.
            QVERIFY2(touch.contains(QPointF(ball->x(), 725)), name);
            // Whole: nothing of the art, its shadow included, outside its box.
            const QSize box = ball->boundingRect().size().toSize();
            // The picture has a margin of 10 px on every side of the box, so that paint spilling
            // over an edge has somewhere to land.
            QImage image(box + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. It has to be cleared to transparent, since any
            // pixel with alpha above zero in the margin counts as spilled paint.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            // Moves the top left corner of the box to (10, 10), whatever the item's own origin is.
            painter.translate(10 - ball->boundingRect().left(), 10 - ball->boundingRect().top());
            QStyleOptionGraphicsItem option;
            // Painting the item directly leaves out the scene.
            ball->paint(&painter, &option, nullptr);
            painter.end();
            const QRect inside(QPoint(10, 10), box);
            // Positions in the failure message are relative to the corner of the box, so a
            // negative number means above it or to its left.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) > 0)
                        QFAIL(qPrintable(QStringLiteral("%1 drawn outside its box at %2, %3")
                                             .arg(name)
                                             .arg(x - 10)
                                             .arg(y - 10)));
        }
        // Nor does the plan reach into the header of any plan screen.
        for (const char *screen : {"page09ZumenFit", "page10PosFit", "page11FreeShukushaku",
                                   "page12WallLine", "page13Haichi"})
            QVERIFY2(app.clip(screen)->size().height() <= plan.top(), screen);
    }
};

// Supplies main with the application object. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestPlanScale)
#include "tst_plan_scale.moc"
