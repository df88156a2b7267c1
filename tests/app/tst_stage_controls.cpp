// The stage and its ready-made controls, driven by real pointer and key events.
#include "StageDriver.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "design/StageBuilder.h"
#include "platform/stage/Clip.h"
#include "platform/stage/Registry.h"
#include "platform/stage/StageView.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace zyv;
using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

// A bare stage with a few controls on it.
struct Stage
{
    // Leaves the view exposed at stage size, where the scale is 1.0, so one scene unit is one
    // pixel until a test resizes the view.
    Stage() : builder(&scene, registry), view(&scene), driver(&view)
    {
        // A set scene rect stays put. Left unset, a QGraphicsScene grows it around its items, so a
        // panel parked at x = 2000 would count as part of the scene.
        scene.setSceneRect(0, 0, kStageWidth, kStageHeight);
        view.resize(kStageWidth, kStageHeight);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Members are built in this order and destroyed in reverse: the builder needs the scene and
    // registry, the driver needs the view, and the scene outlives the view showing it. Keep the
    // order when adding members.
    QGraphicsScene scene;
    Registry registry;
    design::StageBuilder builder;
    StageView view;
    StageDriver driver;
};

// Rows run from 0 to n inclusive, so counts(50) has 51 rows. Each row's index equals its data
// value, which lets the tests compare either with the same number.
QList<DropDownItem> counts(int n)
{
    QList<DropDownItem> items;
    for (int i = 0; i <= n; ++i)
        items.append({QString::number(i) + QStringLiteral(" 台"), i});
    return items;
}

} // namespace

// A slot ending in _data fills a table, and the slot of the same name without the suffix runs once
// per row. Tests that need a window build their own Stage, so no state passes from one to the
// next.
class TestStageControls : public QObject
{
    Q_OBJECT
private slots:
    // A path found once is found again as the stage is now: its item deleted,
    // renamed or moved, the path answers as a fresh search would.
    void registryFollowsTheStage_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("found"); // the object name of what the path finds after it
        QTest::newRow("unchanged") << u"none"_s << u"ok"_s;
        QTest::newRow("deleted, another of the name stays") << u"delete"_s << u"ok"_s;
        QTest::newRow("deleted, none left") << u"delete both"_s << QString();
        QTest::newRow("renamed") << u"rename"_s << QString();
        QTest::newRow("moved out of the panel") << u"unparent"_s << QString();
        QTest::newRow("moved from under its group") << u"move up"_s << QString();
    }
    void registryFollowsTheStage()
    {
        QFETCH(QString, change);
        QFETCH(QString, found);
        Registry registry;
        QGraphicsScene scene;
        auto *panel = new Clip(u"panel"_s);
        scene.addItem(panel);
        // Only the panel is registered; the group and the button are reached through it by the
        // path.
        registry.add(panel);
        auto *group = new Clip(u"group"_s, {}, panel);
        auto *button = new Clip(u"ok"_s, {}, group);
        auto *spare = new Clip(u"spare"_s, {}, group);
        const QString path = u"panel/group/ok"_s;
        // This first lookup matters: without it, the one after the change would be the path's
        // first search and would show nothing about repeating a path.
        QCOMPARE(registry.find(path), button);
        if (change == u"delete"_s) {
            // The spare takes the name while the button still has it, so once the button is
            // deleted the path has to lead to another item.
            spare->setObjectName(u"ok"_s);
            delete button;
        } else if (change == u"delete both"_s) {
            delete button;
            delete spare;
        } else if (change == u"rename"_s) {
            button->setObjectName(u"cancel"_s);
        } else if (change == u"unparent"_s) {
            // The button stays in the scene as a top-level item that still has its name, so a
            // search by name alone would find it.
            button->setParentItem(nullptr);
        } else if (change == u"move up"_s) {
            // The button is still inside the panel, but the path also names the group between
            // them, so it must no longer match.
            button->setParentItem(panel);
        }
        QGraphicsObject *now = registry.find(path);
        // A null result is compared as a blank name, so one column covers both finding an item and
        // finding none.
        QCOMPARE(now ? now->objectName() : QString(), found);
        if (now)
            QCOMPARE(now->parentItem(), group);
    }

    void fitScaleKeepsTheAspect_data()
    {
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<double>("scale");
        QTest::newRow("stage size") << QSize(1280, 752) << 1.0;
        QTest::newRow("half") << QSize(640, 376) << 0.5;
        // The smaller of the two ratios wins: 1080 / 752 is about 1.44 and 1920 / 1280 is 1.5, so
        // the height decides.
        QTest::newRow("wide screen: height limits") << QSize(1920, 1080) << 1080.0 / 752;
        QTest::newRow("square: width limits") << QSize(1000, 1000) << 1000.0 / 1280;
        // The scale may go above 1. Here 2560 / 1280 = 2.0 is below 1600 / 752, about 2.13, so the
        // width decides.
        QTest::newRow("high-DPI tablet") << QSize(2560, 1600) << 2.0;
    }
    void fitScaleKeepsTheAspect()
    {
        QFETCH(QSize, viewport);
        QFETCH(double, scale);
        QCOMPARE(StageView::fitScale(viewport), scale);
    }

    void resizedWindowShowsTheWholeStageCentred()
    {
        Stage s;
        s.view.resize(1000, 1000);
        // The width decides at 0.78125, which makes the stage 587.5 pixels high and leaves bands
        // of 206.25 above and below. Those fractions are why the corner checks below allow one
        // pixel of rounding.
        QTRY_COMPARE(s.view.stageScale(), 1000.0 / 1280);
        // Letterboxed: the stage's top-left and bottom-right corners are inside the
        // viewport, with equal bands above and below.
        const QPoint topLeft = s.view.mapFromScene(QPointF(0, 0));
        const QPoint bottomRight = s.view.mapFromScene(QPointF(kStageWidth, kStageHeight));
        QVERIFY(qAbs(topLeft.x()) <= 1);
        QVERIFY(qAbs(topLeft.y() - (1000 - bottomRight.y())) <= 1);
        QVERIFY(bottomRight.y() < 1000);
    }

    void letterboxHidesWhatLiesOffTheStage()
    {
        Stage s;
        // An export-only panel parked below the stage must not show in the band.
        s.builder.topLevel(QStringLiteral("hyoushi"), {0, 760}, QSizeF(kStageWidth, 400), 0,
                           art::fill(Qt::red));
        // At scale 1.0 the spare 248 pixels split into bands of 124. View row 990 is then scene
        // row 866, inside the red panel that starts at 760, so the pixel would be red if the band
        // did not cover it.
        s.view.resize(1280, 1000);
        QTRY_COMPARE(s.view.stageScale(), 1.0);
        const QImage shown = s.view.grab().toImage();
        QCOMPARE(shown.pixelColor(640, 990), s.view.backgroundBrush().color());
    }

    // A portrait window asks, over the band above the stage, to turn the device.
    void portraitWindowShowsTheTurnHint_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("shown");
        QTest::newRow("portrait tablet") << QSize(800, 1280) << true;
        QTest::newRow("small portrait window") << QSize(400, 700) << true;
        QTest::newRow("landscape") << QSize(1280, 752) << false;
        // A square window also has bands above and below, so a band alone must not bring up the
        // hint.
        QTest::newRow("square") << QSize(1000, 1000) << false;
    }
    void portraitWindowShowsTheTurnHint()
    {
        QFETCH(QSize, window);
        QFETCH(bool, shown);
        Stage s;
        design::dressStageView(s.view);
        s.view.resize(window);
        // The hint's place depends on the fitted stage, so wait for the new scale before asking
        // for its rectangle.
        QTRY_COMPARE(s.view.stageScale(), StageView::fitScale(window));
        const QRect hint = s.view.portraitHintRect();
        QCOMPARE(!hint.isEmpty(), shown);
        if (!shown)
            return;
        // In the band above the stage, and drawn there in a light colour.
        QVERIFY(hint.bottom() < s.view.mapFromScene(QPointF(0, 0)).y());
        const QImage image = s.view.grab().toImage();
        const QColor band = s.view.backgroundBrush().color();
        // Counts light pixels along the single row through the hint's middle; lightness runs from
        // 0 to 255.
        int light = 0;
        for (int x = hint.left(); x <= hint.right(); ++x)
            light += image.pixelColor(x, hint.center().y()).lightness() > 200;
        QVERIFY(light > 10);
        // The corner keeps the plain band colour, so the hint does not simply paint the whole band
        // light.
        QCOMPARE(image.pixelColor(2, 2), band);
    }

    void letterboxTakesNoTouches()
    {
        Stage s;
        // A button parked right of the stage, where a very wide window would show it.
        Clip *parked =
            s.builder.button(nullptr, QStringLiteral("parkedBtn"), QRectF(1290, 300, 200, 100),
                             art::ButtonKind::Primary, QStringLiteral("B"));
        s.scene.addItem(parked);
        // The height holds the scale at 1.0 and the centred stage starts at x = 860. The button
        // therefore lies at 2150 to 2350, inside the viewport, and the tap really lands where it
        // would be seen.
        s.view.resize(3000, 752);
        QTRY_COMPARE(s.view.stageScale(), 1.0);
        QSignalSpy pressed(parked, &Clip::pressed);
        s.driver.tap(parked);
        QCOMPARE(pressed.count(), 0);
    }

    void userPicksRaiseChangeProgramPositionsDoNot()
    {
        Stage s;
        DropDown *dd =
            s.builder.dropDown(nullptr, QStringLiteral("CbPacNum01"), QRectF(100, 100, 200, 50));
        s.scene.addItem(dd);
        dd->setItems(counts(50));
        QSignalSpy changes(dd, &DropDown::changed);

        dd->setCurrentIndex(3);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(dd->currentLabel(), QStringLiteral("3 台"));

        s.driver.pick(dd, 7);
        QCOMPARE(changes.count(), 1);
        // takeFirst() also removes the record, so the spy is back at zero and the next real pick
        // brings the count to 1 again.
        QCOMPARE(changes.takeFirst().at(0).toInt(), 7);
        QCOMPARE(dd->currentData().toInt(), 7);
        QVERIFY(!dd->isListOpen());

        // The last row lies far below the list's first screen: it is reached by scrolling.
        s.driver.pick(dd, 50);
        QCOMPARE(dd->currentIndex(), 50);
        QCOMPARE(changes.count(), 1);

        // Picking the row already shown closes the list and is no change.
        s.driver.pick(dd, 50);
        QCOMPARE(changes.count(), 1);
        QVERIFY(!dd->isListOpen());

        // A tap beside the opened list closes it and changes nothing.
        s.driver.tap(dd);
        QVERIFY(dd->isListOpen());
        // The field covers 100 to 300 across and 100 to 150 down, so this point is well clear of
        // it.
        s.driver.tapAt(QPointF(1200, 700));
        QVERIFY(!dd->isListOpen());
        QCOMPARE(dd->currentIndex(), 50);
        QCOMPARE(changes.count(), 1);

        // Parking the field's panel closes its list.
        Clip *panel =
            s.builder.topLevel(QStringLiteral("setsudenInput"), {0, 0}, QSizeF(400, 300), 0);
        // The panel sits at the origin, so the field keeps its place in the scene under its new
        // parent.
        dd->setParentItem(panel);
        s.driver.tap(dd);
        QVERIFY(dd->isListOpen());
        // Only the parent moves; the field's own position within the panel stays the same, and the
        // list must close all the same.
        panel->setX(2000);
        QVERIFY(!dd->isListOpen());
        // Bring the panel back first, or the tap below would miss the field and the disabled check
        // would pass for the wrong reason.
        panel->setX(0);

        // A disabled drop-down does not open.
        dd->setEnabled(false);
        s.driver.tap(dd);
        QVERIFY(!dd->isListOpen());
    }

    // Every other row or list, set by the program or picked, is announced; a
    // pick announces it before its change event, so handlers find it.
    void contentChangesAreAnnouncedWhoeverMakesThem()
    {
        Stage s;
        DropDown *dd =
            s.builder.dropDown(nullptr, QStringLiteral("CbZyvNum01"), QRectF(100, 100, 200, 50));
        s.scene.addItem(dd);
        QSignalSpy content(dd, &DropDown::contentChanged);
        // Starts at -1, a value no count can have, so a handler that never ran cannot look like a
        // right answer.
        int contentAtChange = -1;
        connect(dd, &DropDown::changed, this, [&] { contentAtChange = int(content.count()); });

        dd->setItems(counts(50));
        QCOMPARE(content.count(), 1);
        dd->setItems(counts(60)); // the same row, other rows
        QCOMPARE(content.count(), 2);
        dd->setCurrentIndex(55);
        QCOMPARE(content.count(), 3);
        dd->setCurrentIndex(55);
        QCOMPARE(content.count(), 3);
        // counts(60) ends at row 60, so 99 becomes 60. Coming from 55 that is a new row and is
        // announced; the repeat below lands on 60 again and is not.
        dd->setCurrentIndex(99); // held at the last row, which is another
        QCOMPARE(dd->currentIndex(), 60);
        QCOMPARE(content.count(), 4);
        dd->setCurrentIndex(99);
        QCOMPARE(content.count(), 4);

        s.driver.pick(dd, 2);
        QCOMPARE(content.count(), 5);
        // The fifth announcement was already counted when the change handler ran, which proves the
        // order of the two signals.
        QCOMPARE(contentAtChange, 5);
        s.driver.pick(dd, 2);
        QCOMPARE(content.count(), 5);
    }

    void listScrollsByDragging()
    {
        Stage s;
        DropDown *dd =
            s.builder.dropDown(nullptr, QStringLiteral("CbZyvNum01"), QRectF(100, 40, 200, 50));
        s.scene.addItem(dd);
        dd->setItems(counts(50));
        QSignalSpy changes(dd, &DropDown::changed);
        s.driver.tap(dd);
        DropDownList *list = dd->list();
        // The press starts on a row, so a drag mistaken for a tap would have something to pick.
        const QPointF start = list->rowRect(5).center();
        s.driver.pressAt(start);
        s.driver.moveTo(start - QPointF(0, 60));
        s.driver.moveTo(start - QPointF(0, 200));
        s.driver.releaseAt(start - QPointF(0, 200));
        // The offset is the whole distance from the press, 200, not the sum of both moves, 260.
        QCOMPARE(list->scrollOffset(), 200.0);
        QCOMPARE(changes.count(), 0); // a drag picks nothing
        QVERIFY(dd->isListOpen());
    }

    void allowedCharactersHoldForTypingAndPasting_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterTyping");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("afterPasting");
        // Typing is filtered character by character, so only the "a" is lost. A paste is taken or
        // refused whole: "3m" adds nothing, not even its 3.
        QTest::newRow("room size") << "0-9."
                                   << "12a.5"
                                   << "12.5"
                                   << "3m"
                                   << "12.5";
        // An allowed paste goes in after the typed text: "1" and "0.5" give "10.5".
        QTest::newRow("room size, digits pasted") << "0-9."
                                                  << "1"
                                                  << "1"
                                                  << "0.5"
                                                  << "10.5";
        QTest::newRow("scale") << "0-9"
                               << "1.5x0"
                               << "150"
                               << "2.0"
                               << "150";
        QTest::newRow("registration takes anything") << ""
                                                     << "株式会社 A-1"
                                                     << "株式会社 A-1"
                                                     << "様"
                                                     << "株式会社 A-1様";
    }
    void allowedCharactersHoldForTypingAndPasting()
    {
        QFETCH(QString, allowed);
        QFETCH(QString, typed);
        QFETCH(QString, afterTyping);
        QFETCH(QString, pasted);
        QFETCH(QString, afterPasting);
        Stage s;
        TextInput *in =
            s.builder.input(nullptr, QStringLiteral("roomSizeYokoTB"), QRectF(100, 100, 300, 64));
        s.scene.addItem(in);
        in->setAllowedCharacters(allowed);
        s.driver.type(in, typed);
        QCOMPARE(in->text(), afterTyping);
        s.driver.paste(in, pasted);
        QCOMPARE(in->text(), afterPasting);
    }

    void tapNeedsPressAndReleaseOnTheSameClip()
    {
        Stage s;
        Clip *a = s.builder.button(nullptr, QStringLiteral("aBtn"), QRectF(100, 100, 200, 80),
                                   art::ButtonKind::Primary, QStringLiteral("A"));
        s.scene.addItem(a);
        QSignalSpy pressed(a, &Clip::pressed), released(a, &Clip::released),
            tapped(a, &Clip::tapped), left(a, &Clip::left);
        s.driver.tap(a);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(tapped.count(), 1);
        // Sliding off before lifting: the clip is left, and there is no release or tap.
        s.driver.press(a);
        // The button ends at 300 across and 180 down, so this point is outside it.
        s.driver.moveTo(QPointF(600, 600));
        s.driver.releaseAt(QPointF(600, 600));
        QCOMPARE(left.count(), 1);
        // Both counts still stand at 1 from the full tap above; the slide added nothing.
        QCOMPARE(released.count(), 1);
        QCOMPARE(tapped.count(), 1);
    }

    void fingerTouchPressesAndTaps()
    {
        Stage s;
        Clip *a = s.builder.button(nullptr, QStringLiteral("aBtn"), QRectF(100, 100, 200, 80),
                                   art::ButtonKind::Primary, QStringLiteral("A"));
        s.scene.addItem(a);
        QSignalSpy pressed(a, &Clip::pressed), tapped(a, &Clip::tapped);
        QPointingDevice *finger = QTest::createTouchDevice();
        const QPoint at = s.driver.toView(StageDriver::centreOf(a));
        // Each temporary sequence sends its event when it is destroyed at the end of the
        // statement, so press and release arrive separately.
        QTest::touchEvent(s.view.viewport(), finger).press(0, at);
        QTest::touchEvent(s.view.viewport(), finger).release(0, at);
        // Exactly one of each: the touch must not count a second time as a mouse click.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(tapped.count(), 1);
    }

    void parkedPanelStillRenders()
    {
        Stage s;
        Clip *panel = s.builder.topLevel(QStringLiteral("page02Registration"), {2000, 0},
                                         QSizeF(kStageWidth, kStageHeight), 20,
                                         art::fill(QColor(10, 20, 30)));
        s.builder.text(panel, QStringLiteral("tbLabel"), QRectF(0, 0, 300, 40),
                       QStringLiteral("表示"), {});
        QImage page(kStageWidth, kStageHeight, QImage::Format_RGB32);
        // White differs from the panel's fill, so a panel that was not rendered would show in the
        // pixel check.
        page.fill(Qt::white);
        QPainter painter(&page);
        // The source is the panel's own rectangle mapped to the scene, so the page is found
        // wherever the panel is parked, and is drawn at its own size.
        s.scene.render(&painter, QRectF(0, 0, kStageWidth, kStageHeight),
                       panel->mapRectToScene(0, 0, kStageWidth, kStageHeight),
                       Qt::IgnoreAspectRatio);
        painter.end();
        QCOMPARE(page.pixelColor(640, 400), QColor(10, 20, 30));
        // Parked off the stage, the panel shows nowhere on the view.
        const QImage shown = s.view.grab().toImage();
        QVERIFY(shown.pixelColor(640, 400) != QColor(10, 20, 30));
    }
    // The explicit clip is only a faster way to the same pixels, and it never
    // widens a clip the painter already has.
    void deviceClipChangesNoPixel_data()
    {
        QTest::addColumn<QTransform>("world");
        QTest::addColumn<QRegion>("clip");
        // An empty region stands for a painter without a clip; the drawing code then sets none.
        QTest::newRow("plain") << QTransform() << QRegion();
        QTest::newRow("scaled stage")
            << QTransform::fromScale(0.75, 0.75).translate(13, 7) << QRegion();
        QTest::newRow("clipped") << QTransform() << QRegion(40, 30, 200, 120);
        QTest::newRow("clipped to two parts")
            << QTransform::fromTranslate(0.5, 0)
            << (QRegion(10, 10, 100, 100) + QRegion(150, 60, 120, 80));
    }
    void deviceClipChangesNoPixel()
    {
        QFETCH(QTransform, world);
        QFETCH(QRegion, clip);
        const auto draw = [&](bool deviceClip) {
            QImage image(320, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            // The clip is set before the world transform, so its numbers are device pixels. Set
            // afterwards, the transform would move and scale it.
            if (!clip.isEmpty())
                p.setClipRegion(clip);
            p.setWorldTransform(world);
            if (deviceClip)
                clipToDevice(&p);
            // The pen is partly transparent, so a line painted twice would come out darker. Being
            // cosmetic, it stays one pixel wide under any transform.
            QPen thin(QColor(20, 90, 200, 80), 1);
            thin.setCosmetic(true);
            p.setPen(thin);
            // Without scaling, the lines run past the image's 320 by 200 pixels, so there is
            // something for the device clip to cut away.
            for (int x = 0; x < 400; x += 10)
                p.drawLine(QPointF(x, 0), QPointF(x, 260));
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(80, 80, 80), 10, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-20, 180), QPointF(330, 20));
            return image;
        };
        const QImage before = draw(false);
        QCOMPARE(draw(true), before);
        // This point lies outside every clip region in the table, and a grid line would cross it
        // at x = 300 under the plain transform. As both images are equal, the check holds for the
        // one with the device clip too.
        if (!clip.isEmpty())
            QCOMPARE(before.pixelColor(300, 190), QColor(Qt::white));
    }

    // The shown view paints the plan's grid as rendering the scene does.
    void shownViewPaintsAsTheRender()
    {
        Stage s;
        s.builder.topLevel(QStringLiteral("pageGrid"), {0, 0}, QSizeF(kStageWidth, kStageHeight),
                           20, art::plan::grid(QRectF(60, 40, 1100, 640)));
        QImage rendered(kStageWidth, kStageHeight, QImage::Format_RGB32);
        QPainter painter(&rendered);
        // The render gets the view's hints and background as well, since scene.render() takes
        // neither from the view and the two images must match exactly.
        painter.setRenderHints(s.view.renderHints());
        s.scene.setBackgroundBrush(s.view.backgroundBrush());
        s.scene.render(&painter, QRectF(0, 0, kStageWidth, kStageHeight),
                       QRectF(0, 0, kStageWidth, kStageHeight));
        painter.end();
        s.view.viewport()->repaint();
        // Images of different formats do not compare equal, so the grab is first converted to the
        // format of the render.
        QCOMPARE(s.view.grab().toImage().convertToFormat(QImage::Format_RGB32), rendered);
    }
};

QTEST_MAIN(TestStageControls)
#include "tst_stage_controls.moc"
