// Undo and redo as the user meets them: every kind of edit on every editing
// screen is one step that undo takes back exactly and redo puts again; texts
// count when their input is left; the histories are per screen, capped, and
// cleared where an earlier screen's change leaves nothing for them; a seeded
// random session undone and redone whole, with kills and resumes between.
// ZYV_UNDO_SEED picks one seed, ZYV_UNDO_STEPS the random steps per round (30).
#include "PlanSteps.h"
#include "RandomSession.h"

#include "model/ProposalDocument.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageKeyboard.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::partBit;
using zyv::ProposalApp;
using zyv::ProposalPart;

namespace {

// What undo must put back: everything but where the user is and the library's record.
bool sameEdits(const zyv::Proposal &a, const zyv::Proposal &b)
{
    return (zyv::differingParts(a, b) &
            ~(partBit(ProposalPart::Screen) | partBit(ProposalPart::Record))) == 0;
}

int steps(ProposalApp &app)
{
    const QUndoStack *stack = app.document().history()->activeStack();
    return stack ? stack->index() : -1;
}

void key(AppFixture &f, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(&f.view(), k, mods);
}

// The steps of PlanSteps, and a finger's drag ("drag x y dx dy" from a point,
// "dragItem path dx dy" from an item's centre), a pick ("pick path row"), a
// wheel turn ("wheel x y delta") and keys ("key Left", "focus path").
void run(AppFixture &f, const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringList w = line.split(u' ');
        if (w[0] == u"drag" || w[0] == u"dragItem") {
            const bool item = w[0] == u"dragItem";
            const QPointF from = item ? StageDriver::centreOf(f.app().node(w[1]))
                                      : QPointF(w[1].toDouble(), w[2].toDouble());
            const QPointF by(w[item ? 2 : 3].toDouble(), w[item ? 3 : 4].toDouble());
            f.driver().pressAt(from);
            for (int k = 1; k <= 4; ++k)
                f.driver().moveTo(from + by * k / 4);
            f.driver().releaseAt(from + by);
        } else if (w[0] == u"pick") {
            f.pick(w[1], w[2].toInt());
        } else if (w[0] == u"wheel") {
            f.driver().wheelAt(QPointF(w[1].toDouble(), w[2].toDouble()), w[3].toInt());
        } else if (w[0] == u"key") {
            static const QMap<QString, Qt::Key> keys = {{u"Left"_s, Qt::Key_Left},
                                                        {u"Right"_s, Qt::Key_Right},
                                                        {u"Up"_s, Qt::Key_Up},
                                                        {u"R"_s, Qt::Key_R}};
            key(f, keys.value(w[1]));
        } else if (w[0] == u"focusFan") {
            zyv::StageKeyboard *keyboard = zyv::StageKeyboard::ofView(&f.view());
            keyboard->focus(f.app().myAirArr[1].first());
        } else {
            runSteps(f, {line});
        }
    }
}

QStringList toPosition()
{
    return toDrawingChoice() + QStringList{u"press page04Zumen/zumenOtherBtn"_s,
                                           u"press page07CameraStart/cameraStartBtn"_s, u"photo"_s};
}

QStringList withFan()
{
    return toPlacement() + QStringList{u"press page13Haichi/addAir01Btn"_s};
}

QStringList toForm()
{
    return withFan() +
           QStringList{u"press page13Haichi/haichiOKBtn"_s, u"press pageTab/BtnSetsudenNatsu"_s};
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { hideUnacceptedPresses(); }
    void cleanupTestCase() { showUnacceptedPresses(); }

    // Each control and gesture of the editing screens: one step, undone to the
    // state before it (document and stage), redone to the state after it.
    void everyEditIsOneStep_data()
    {
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("edit");
        const QString form = u"setsudenInput/"_s;
        const auto row = [](const char *name, const QStringList &to, const char *screen,
                            const QStringList &edit) {
            QTest::newRow(name) << to << QString::fromLatin1(screen) << edit;
        };
        row("scale: typed and left",
            toDrawingChoice() + QStringList{"press page04Zumen/zumenA3Btn"}, "page05Shukushaku",
            {"type page05Shukushaku/shukushakuTB 30", "tapAt 640 600"});
        row("room: typed and left",
            toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn"}, "page06RoomSizeSet",
            {"type page06RoomSizeSet/roomSizeYokoTB 12", "tapAt 640 600"});
        row("photo: dragged", toPosition(), "page10PosFit", {"drag 400 400 60 -40"});
        row("free ruler: handle dragged", toPosition() + QStringList{"press page10PosFit/PosOKBtn"},
            "page11FreeShukushaku", {"dragItem RBall 80 0"});
        row("walls: a corner", toDrawingChoice() + typedRoom(), "page12WallLine",
            {"tapAt 300 300"});
        row("walls: the rectangle", toDrawingChoice() + typedRoom(), "page12WallLine",
            {"press page12WallLine/traceRectBtn"});
        row("walls: one corner back",
            toDrawingChoice() + typedRoom() + QStringList{"tapAt 300 300", "tapAt 500 300"},
            "page12WallLine", {"press page12WallLine/wallLineBackBtn"});
        row("walls: from the start", toDrawingChoice() + typedRoom() + traceClosedRoom(),
            "page12WallLine", {"press page12WallLine/wallLineReTryBtn"});
        row("icons: added", toPlacement(), "page13Haichi", {"press page13Haichi/addAir01Btn"});
        row("icons: dragged", withFan(), "page13Haichi", {"drag 980 140 -400 200"});
        row("icons: turned", withFan(), "page13Haichi", {"tapAt 980 140"});
        row("icons: all removed", withFan(), "page13Haichi", {"press page13Haichi/deleteWindBtn"});
        row("icons: arrow keys", withFan(), "page13Haichi",
            {"focusFan", "key Left", "key Left", "key Up"});
        row("form: a pick", toForm(), "setsudenInput", {"pick " + form + "CbZyvNum01 3"});
        row("form: a set-point", toForm(), "setsudenInput", {"pick setsudenNatsu/CbTempAf 1"});
        row("form: the frequency", toForm(), "setsudenInput", {"pick " + form + "CbZyvHz 1"});
        row("quotation: a count", toForm() + QStringList{"press pageTab/BtnMitsumori"},
            "ctnMitsumori", {"pick ctnMitsumori/CbBuzaiNum01 2"});
    }
    void everyEditIsOneStep()
    {
        QFETCH(QStringList, to);
        QFETCH(QString, screen);
        QFETCH(QStringList, edit);
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        run(f, to);
        QCOMPARE(app.historyScreen(), screen);
        const int first = steps(app);
        const zyv::Proposal before = app.proposal();
        const QStringList stageBefore = stage(app);
        run(f, edit);
        QCOMPARE(steps(app), first + 1);
        QVERIFY(!sameEdits(app.proposal(), before));
        QVERIFY(app.node(u"undoBtn"_s)->isEnabled());
        QVERIFY(!app.node(u"redoBtn"_s)->isEnabled());
        const zyv::Proposal after = app.proposal();
        const QStringList stageAfter = stage(app);

        f.press(u"undoBtn"_s);
        QCOMPARE(steps(app), first);
        QVERIFY(sameEdits(app.proposal(), before));
        QCOMPARE(firstDifference(stageBefore, stage(app)), QString());
        QCOMPARE(app.historyScreen(), screen);
        QVERIFY(app.node(u"redoBtn"_s)->isEnabled());

        f.press(u"redoBtn"_s);
        QCOMPARE(steps(app), first + 1);
        QVERIFY(sameEdits(app.proposal(), after));
        QCOMPARE(firstDifference(stageAfter, stage(app)), QString());
        QVERIFY(!app.node(u"redoBtn"_s)->isEnabled());

        // The keys do the same.
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameEdits(app.proposal(), before));
        key(f, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(sameEdits(app.proposal(), after));
        key(f, Qt::Key_Z, Qt::ControlModifier);
        key(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(sameEdits(app.proposal(), after));
    }

    // Arrow moves of one focused icon are one step while the keys follow
    // within a second; a pause or another icon starts the next step.
    void keyMovesMergeWhileTheyFollow_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("otherIcon");
        QTest::addColumn<int>("expected");
        QTest::newRow("following") << 900 << false << 1;
        QTest::newRow("after a pause") << 1100 << false << 2;
        QTest::newRow("another icon") << 0 << true << 2;
    }
    void keyMovesMergeWhileTheyFollow()
    {
        QFETCH(int, pauseMs);
        QFETCH(bool, otherIcon);
        QFETCH(int, expected);
        AppFixture f;
        run(f, withFan() + QStringList{"drag 980 140 -400 200", "press page13Haichi/addAir01Btn"});
        const int first = steps(f.app());
        zyv::StageKeyboard *keyboard = zyv::StageKeyboard::ofView(&f.view());
        keyboard->focus(f.app().myAirArr[1].first());
        key(f, Qt::Key_Left);
        key(f, Qt::Key_Left);
        f.platform().clock.advance(pauseMs);
        if (otherIcon)
            keyboard->focus(f.app().myAirArr[1].last());
        key(f, Qt::Key_Up);
        QCOMPARE(steps(f.app()), first + expected);
    }

    // While the input has the focus, Ctrl+Z takes back its own typing; the
    // text is one step once the input is left.
    void aTextIsOneStepOnceLeft()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        run(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn",
                                               "type page06RoomSizeSet/roomSizeYokoTB 12"});
        const QString path = u"page06RoomSizeSet/roomSizeYokoTB"_s;
        QCOMPARE(steps(app), 0);
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(app.input(path)->text().size() < 2);
        QCOMPARE(steps(app), 0);
        f.type(path, u"34"_s);
        const QString typed = app.input(path)->text();
        QCOMPARE(steps(app), 0);
        f.driver().tapAt(QPointF(640, 600));
        QCOMPARE(steps(app), 1);
        f.press(u"undoBtn"_s);
        QCOMPARE(app.input(path)->text(), QString());
        f.press(u"redoBtn"_s);
        QCOMPARE(app.input(path)->text(), typed);
    }

    // Once the input is left, its typing is a step: the keys undo that step
    // and redo it, not the typing inside the input it was left by.
    void theKeysUndoATextOnceLeft()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        const QString width = u"page06RoomSizeSet/roomSizeYokoTB"_s;
        const QString depth = u"page06RoomSizeSet/roomSizeTateTB"_s;
        run(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn",
                                               "type " + width + " 12", "tapAt 640 600",
                                               "type " + depth + " 8", "tapAt 640 600"});
        QCOMPARE(steps(app), 2);
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(steps(app), 1);
        QCOMPARE(app.input(depth)->text(), QString());
        QCOMPARE(app.input(width)->text(), u"12"_s);
        QVERIFY(app.node(u"redoBtn"_s)->isEnabled());
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(steps(app), 0);
        QCOMPARE(app.input(width)->text(), QString());
        key(f, Qt::Key_Y, Qt::ControlModifier);
        key(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(steps(app), 2);
        QCOMPARE(app.input(depth)->text(), u"8"_s);
    }

    // While a window stands over the screen, the keys undo nothing under it.
    void noUndoUnderAWindow()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        // The top button asks first, in a window over the placement.
        run(f, withFan() + QStringList{"press returnTopBtn"});
        QVERIFY(f.app().isPanelShown(u"returnTopAlertWindow"_s));
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.app().proposal().icons.size(), 1);
        run(f, {"press returnTopAlertWindow/BtnReturnTopCancelAlert"});
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.app().proposal().icons.size(), 0);
    }

    // Nor under any other window of the stage, by the keys or by a call.
    void noUndoUnderAnyWindow()
    {
        AppFixture f;
        run(f, withFan());
        int windows = 0;
        for (QGraphicsItem *item : f.app().scene()->items()) {
            QGraphicsObject *window = item->toGraphicsObject();
            if (item->parentItem() || !window ||
                window->property(zyv::front::kRole).toString() !=
                    QLatin1String(zyv::front::kDialog))
                continue;
            ++windows;
            // Some are shown by their place, some by their visibility.
            const bool visible = window->isVisible();
            f.app().showPanel(window->objectName());
            window->setVisible(true);
            key(f, Qt::Key_Z, Qt::ControlModifier);
            f.app().undo();
            QVERIFY2(f.app().proposal().icons.size() == 1, qPrintable(window->objectName()));
            f.app().hidePanel(window->objectName());
            window->setVisible(visible);
        }
        QVERIFY(windows > 10);
        key(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.app().proposal().icons.size(), 0);
    }

    // An undo is kept as any change is: a kill after it resumes the undone proposal.
    void anUndoIsKept()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        run(f, withFan());
        settle(f);
        run(f, {"press page13Haichi/addAir02Btn"});
        settle(f);
        f.press(u"undoBtn"_s);
        settle(f);
        const zyv::Proposal undone = f.app().proposal();
        QCOMPARE(undone.icons.size(), 1);
        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        QVERIFY(sameEdits(f.app().proposal(), undone));
        QVERIFY(!f.app().node(u"undoBtn"_s)->isEnabled());
    }

    // At most 200 steps a screen are kept: the oldest go.
    void theHistoryKeepsTwoHundredSteps()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        run(f, toDrawingChoice() + typedRoom());
        QList<QPointF> corners;
        for (int k = 0; k < zyv::ProposalDocument::kStepLimit + 5; ++k) {
            // A zigzag that never comes back to the first corner, which would close it.
            f.driver().tapAt(k == 0 ? QPointF(850, 680)
                                    : QPointF(100 + (k % 2) * 600, 100 + k * 2.5));
            if (k == 4)
                corners = app.proposal().walls.corners;
        }
        QCOMPARE(steps(app), zyv::ProposalDocument::kStepLimit);
        for (int k = 0; k < zyv::ProposalDocument::kStepLimit; ++k)
            f.press(u"undoBtn"_s);
        QVERIFY(!app.node(u"undoBtn"_s)->isEnabled());
        QCOMPARE(app.proposal().walls.corners, corners);
    }

    // Each screen has its own history; the screen in front shows its own, and
    // an undo never changes the screen.
    void historiesArePerScreen()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        run(f, toForm() + QStringList{"pick setsudenInput/CbZyvNum01 3"});
        QCOMPARE(steps(app), 1);
        run(f, {"press pageTab/BtnMitsumori"});
        QCOMPARE(app.historyScreen(), u"ctnMitsumori"_s);
        QCOMPARE(steps(app), 0);
        QVERIFY(!app.node(u"undoBtn"_s)->isEnabled());
        run(f, {"pick ctnMitsumori/CbBuzaiNum01 2", "press pageTab/BtnSetsudenFuyu"});
        QCOMPARE(app.historyScreen(), u"setsudenInput"_s);
        QCOMPARE(steps(app), 1);
        f.press(u"undoBtn"_s);
        QCOMPARE(app.proposal().screen.activeTab, u"BtnSetsudenFuyu"_s);
        QCOMPARE(app.dropDown(u"setsudenInput/CbZyvNum01"_s)->currentIndex(),
                 app.proposal().form.picks.value(u"setsudenInput/CbZyvNum01"_s).index);
        QCOMPARE(steps(app), 0);
        run(f, {"press pageTab/BtnMitsumori"});
        QCOMPARE(steps(app), 1);
    }

    // Going back from the placement to the tracing clears the walls: the
    // placement's history and the tracing's start afresh.
    void clearedWallsClearTheLaterHistories()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        ProposalApp &app = f.app();
        run(f, withFan() + QStringList{"drag 980 140 -400 200"});
        QCOMPARE(steps(app), 2);
        run(f, {"press page13Haichi/returnBtn"});
        QCOMPARE(app.historyScreen(), u"page12WallLine"_s);
        QVERIFY(app.proposal().walls.corners.isEmpty());
        QCOMPARE(steps(app), 0);
        QCOMPARE(app.document().stack(u"page13Haichi"_s)->count(), 0);
        QVERIFY(!app.node(u"undoBtn"_s)->isEnabled());
    }

    // The count transfer on entering the result tabs is where the form's history starts.
    void theFormsHistoryStartsAfterTheTransfer()
    {
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        run(f, toForm());
        QCOMPARE(f.app().historyScreen(), u"setsudenInput"_s);
        QCOMPARE(steps(f.app()), 0);
        QVERIFY(!f.app().node(u"undoBtn"_s)->isEnabled());
        // The buttons stand on the tab bar too.
        run(f, {"press pageTab/BtnHaichizu"});
        QVERIFY(f.app().node(u"undoBtn"_s)->isVisible());
        QVERIFY(!f.app().node(u"undoBtn"_s)->isEnabled());
    }

    // The buttons are there on the editing screens only.
    void theButtonsStandOnEditingScreens_data()
    {
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<bool>("shown");
        QTest::newRow("cover") << QStringList() << false;
        QTest::newRow("registration")
            << QStringList{"tap page00Hyousi", "press page01Top/newFileBtn"} << false;
        QTest::newRow("drawing choice") << toDrawingChoice() << false;
        QTest::newRow("room size")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn"} << true;
        QTest::newRow("placement") << toPlacement() << true;
        QTest::newRow("layout tab") << toForm() + QStringList{"press pageTab/BtnHaichizu"} << true;
    }
    void theButtonsStandOnEditingScreens()
    {
        QFETCH(QStringList, to);
        QFETCH(bool, shown);
        AppFixture f;
        run(f, to);
        for (const QString &name : {u"undoBtn"_s, u"redoBtn"_s}) {
            QGraphicsObject *button = f.app().node(name);
            QCOMPARE(button->isVisible(), shown);
            QVERIFY(button->boundingRect().width() >= 44 && button->boundingRect().height() >= 44);
            // In the corner right of the top button.
            const QRectF at = button->sceneBoundingRect();
            const QRectF top = f.app().node(u"returnTopBtn"_s)->sceneBoundingRect();
            QVERIFY(at.left() >= top.right() && at.right() <= 1280);
            QVERIFY(at.top() >= 8 && at.bottom() <= 80);
        }
    }

    // The words of the corner's buttons keep 8 px to either side of their
    // buttons, as the other buttons' words do (the undo and redo buttons' stood
    // 5 px from their edges): the columns where a button drawn with its word
    // differs from one drawn without it.
    void theCornerButtonsKeepRoomAroundTheirWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("top") << u"returnTopBtn"_s;
        QTest::newRow("undo") << u"undoBtn"_s;
        QTest::newRow("redo") << u"redoBtn"_s;
    }
    void theCornerButtonsKeepRoomAroundTheirWords()
    {
        QFETCH(QString, name);
        AppFixture f;
        zyv::Clip *button = f.app().clip(name);
        const auto drawn = [button] {
            QImage image(button->boundingRect().size().toSize(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            button->paint(&painter, nullptr, nullptr);
            return image;
        };
        const QString caption = button->caption();
        const QImage with = drawn();
        button->setCaption({});
        const QImage without = drawn();
        button->setCaption(caption);
        int left = with.width(), right = -1;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= left);
        QVERIFY2(left >= 8, qPrintable(QString::number(left)));
        QVERIFY2(with.width() - 1 - right >= 8, qPrintable(QString::number(right)));
        // The three stand side by side on the stage without overlapping.
        const QRectF at = button->sceneBoundingRect();
        QVERIFY(QRectF(0, 0, 1280, 752).contains(at));
        for (const QString &other : {u"returnTopBtn"_s, u"undoBtn"_s, u"redoBtn"_s})
            if (other != name)
                QVERIFY(!at.intersects(f.app().node(other)->sceneBoundingRect()));
    }

    // A seeded random session through the stage: on whatever editing screen it
    // stands, every step undone gives back the document and the stage as the
    // screen was entered, and every step redone the state before the first
    // undo; a stage resumed from the document alone matches the live one.
    // Kills and resumes come between, each starting the history afresh.
    void aRandomSessionUndoesAndRedoesWhole_data()
    {
        seedRows("ZYV_UNDO_SEED", {11u, 12u, 13u, 14u, 15u, 16u});
    }
    void aRandomSessionUndoesAndRedoesWhole()
    {
        QFETCH(quint32, seed);
        const int perRound = envNumber("ZYV_UNDO_STEPS", 30);
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        QRandomGenerator random(seed);
        const QList<QStringList> ways = proposalStarts();
        runSteps(f, ways[random.bounded(int(ways.size()))]);
        Session session(f, seed);
        session.keepWorking();
        session.leaveHistory();
        QString entered;
        int enteredAt = 0;
        zyv::Proposal entry;
        QStringList entryStage;
        const auto enter = [&] {
            // A direct call's change (the session's zoom) is a step of its own.
            f.app().recordStep();
            entered = f.app().historyScreen();
            enteredAt = steps(f.app());
            entry = f.app().proposal();
            entryStage = stage(f.app());
        };
        enter();
        int checked = 0;
        for (int round = 0; round < 3; ++round) {
            for (int n = 0; n < perRound; ++n) {
                session.steps(1);
                if (f.app().historyScreen() != entered || steps(f.app()) < enteredAt ||
                    steps(f.app()) == 0)
                    enter();
                if (entered.isEmpty() || transientUp(f.app()) || random.bounded(5))
                    continue;
                f.app().recordStep();
                const int top = steps(f.app());
                const zyv::Proposal end = f.app().proposal();
                const QStringList endStage = stage(f.app());
                for (int k = top; k > enteredAt; --k)
                    f.press(u"undoBtn"_s);
                const QString where =
                    u"seed %1 round %2 on %3, %4 steps\n"_s.arg(seed).arg(round).arg(entered).arg(
                        top - enteredAt);
                QVERIFY2(
                    sameEdits(f.app().proposal(), entry),
                    qPrintable(where + u"undone: the document differs in "_s +
                               QString::number(zyv::differingParts(f.app().proposal(), entry)) +
                               u"\n  "_s + session.log()));
                QVERIFY2(entryStage == stage(f.app()),
                         qPrintable(where + firstDifference(entryStage, stage(f.app())) +
                                    u"\n  "_s + session.log()));
                for (int k = enteredAt; k < top; ++k)
                    f.press(u"redoBtn"_s);
                QVERIFY2(sameEdits(f.app().proposal(), end),
                         qPrintable(where + u"redone: the document differs in "_s +
                                    QString::number(zyv::differingParts(f.app().proposal(), end)) +
                                    firstDifference(
                                        QString::fromUtf8(zyv::proposalToJson(end)).split(u'\n'),
                                        QString::fromUtf8(zyv::proposalToJson(f.app().proposal()))
                                            .split(u'\n')) +
                                    u"\n  "_s + session.log()));
                QVERIFY2(endStage == stage(f.app()),
                         qPrintable(where + firstDifference(endStage, stage(f.app())) + u"\n  "_s +
                                    session.log()));
                ++checked;
            }
            // A second stage from the document alone: written, then resumed.
            settle(f);
            if (!f.app().keepsWorkInProgress() || transientUp(f.app()))
                continue;
            const QStringList live = stage(f.app());
            // The kill: the same data folder, started again and resumed.
            f.restart();
            f.view().viewport()->setUpdatesEnabled(false);
            f.press(u"resumeWindow/resumeOkBtn"_s);
            QVERIFY2(live == stage(f.app()),
                     qPrintable(u"seed %1 round %2: resumed\n"_s.arg(seed).arg(round) +
                                firstDifference(live, stage(f.app())) + u"\n  "_s + session.log()));
            QVERIFY(!f.app().node(u"undoBtn"_s)->isEnabled());
            session.note(u"-- killed and resumed"_s);
            enter();
        }
        qInfo("seed %u: %d whole undos and redos", seed, checked);
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
