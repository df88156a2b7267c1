// The whole stage by keyboard: the focus chain of each screen, Enter, Space
// and Esc in the message windows, drop-downs opened and picked by keys, the
// arrows and R on a placed icon, the focus ring, and a random keyboard
// session that never reaches a parked control.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "design/Theme.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageKeyboard.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace zyv;
using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

StageKeyboard *keyboardOf(AppFixture &f)
{
    return StageKeyboard::of(f.app().scene());
}

void key(AppFixture &f, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&f.view(), k, modifiers);
}

QString nameOf(const QGraphicsObject *item)
{
    return item ? item->objectName() : QString();
}

// The names the keyboard stops at, going round once with Tab from none.
QStringList tabChain(AppFixture &f)
{
    QStringList names;
    for (int k = 0; k < 80; ++k) {
        key(f, Qt::Key_Tab);
        const QString name = nameOf(keyboardOf(f)->current());
        if (names.contains(name))
            break;
        names.append(name);
    }
    return names;
}

// The text inputs that a finger cannot reach now, with their texts.
QMap<QString, QString> unreachableTexts(AppFixture &f)
{
    QMap<QString, QString> texts;
    for (QGraphicsItem *item : f.app().scene()->items())
        if (auto *input = qobject_cast<TextInput *>(item->toGraphicsObject());
            input && !input->isReachable())
            texts.insert(input->objectName(), input->text());
    return texts;
}

struct EquipmentIconLookup
{
    QGraphicsObject *icon = nullptr;
    ProposalIcon entry;
};

QStringList toRegistration()
{
    return {u"tap page00Hyousi"_s, u"press page01Top/newFileBtn"_s};
}

// In front as the scene's own point query finds it over the whole stage: the
// first item a press at its middle meets that is of its own panel, or that
// takes the touch (an open list and, over the plan, a bare layer aside).
bool inFrontByScene(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item->scene();
    const QRectF box = item->sceneBoundingRect();
    if (!item->isVisible() || box.isEmpty() || !box.intersects(scene->sceneRect()))
        return false;
    const QGraphicsItem *top = item->topLevelItem();
    const auto kindOfTop = [](const QGraphicsItem *i) {
        return i->topLevelItem()->toGraphicsObject()
                   ? front::kindOf(i->topLevelItem()->toGraphicsObject())
                   : front::Kind::None;
    };
    const bool plan = kindOfTop(item) == front::Kind::Graphic;
    for (const QGraphicsItem *other : scene->items(box.intersected(scene->sceneRect()).center(),
                                                   Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (other->topLevelItem() == top)
            return true;
        if (qobject_cast<const DropDownList *>(other->toGraphicsObject()) ||
            (plan && kindOfTop(other) == front::Kind::None))
            continue;
        if (other->isEnabled() && (other->acceptedMouseButtons() & Qt::LeftButton))
            return false;
    }
    return true;
}

} // namespace

// The placed icon of the proposal's last entry, and the entry.
EquipmentIconLookup lastIcon(AppFixture &f)
{
    EquipmentIconLookup found;
    const QList<ProposalIcon> &icons = f.app().proposal().icons;
    if (icons.isEmpty())
        return found;
    found.entry = icons.last();
    for (QGraphicsItem *item : f.app().scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (object && front::kindOf(object) == front::Kind::Movable &&
            object->pos() == found.entry.pos)
            found.icon = object;
    }
    return found;
}

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Tab goes through the controls of the screen in front in reading order,
    // buttons and drop-downs too, never into a parked panel, and Shift+Tab
    // goes back the same way.
    void focusChainPerScreen_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("cover") << QStringList{}
                               << QStringList{u"page00Hyousi"_s, u"returnTopBtn"_s};
        QTest::newRow("top menu") << QStringList{u"tap page00Hyousi"_s}
                                  << QStringList{u"newFileBtn"_s, u"viewFileBtn"_s,
                                                 u"proposalLibraryBtn"_s, u"returnTopBtn"_s};
        QTest::newRow("registration")
            << toRegistration()
            << QStringList{u"clientNameTB"_s, u"kaishaNameTB"_s,      u"shitenNameTB"_s,
                           u"TantoNameTB"_s,  u"RegistrationOKBtn"_s, u"returnTopBtn"_s};
        QTest::newRow("registration question")
            << toRegistration() + QStringList{u"press page02Registration/RegistrationOKBtn"_s}
            << QStringList{u"BtnPage02Return"_s, u"BtnPage02OK"_s};
        QTest::newRow("ceiling") << toDrawingChoice().mid(0, 4)
                                 << QStringList{u"returnBtn"_s, u"ceilHighBtn"_s, u"ceilLowBtn"_s,
                                                u"returnTopBtn"_s};
        QTest::newRow("drawing choice")
            << toDrawingChoice()
            << QStringList{u"returnBtn"_s,     u"zumenA3Btn"_s,    u"zumenA4Btn"_s,
                           u"zumenOtherBtn"_s, u"zumenNashiBtn"_s, u"returnTopBtn"_s};
        QTest::newRow("room size")
            << toDrawingChoice() + QStringList{u"press page04Zumen/zumenNashiBtn"_s}
            << QStringList{u"returnBtn"_s, u"roomSizeYokoTB"_s, u"roomSizeTateTB"_s,
                           u"roomSizeOKBtn"_s, u"returnTopBtn"_s};
        QStringList placement = {u"returnBtn"_s};
        for (int k = 1; k <= 8; ++k)
            placement.append(u"addAir%1Btn"_s.arg(k, 2, 10, QLatin1Char('0')));
        for (int k = 1; k <= 5; ++k)
            placement.append(u"addPac%1Btn"_s.arg(k, 2, 10, QLatin1Char('0')));
        placement += QStringList{u"deleteWindBtn"_s, u"haichiOKBtn"_s, u"returnTopBtn"_s};
        QTest::newRow("placement") << toPlacement() << placement;
        QTest::newRow("placement with a fan")
            << toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s}
            << placement.mid(0, placement.size() - 1) +
                   QStringList{u"air04"_s, u"returnTopBtn"_s, u"undoBtn"_s};
    }
    void focusChainPerScreen()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, chain);
        AppFixture f;
        runSteps(f, steps);
        QCOMPARE(tabChain(f), chain);
        // Round to the first again, then back: the same controls the other way.
        QStringList back;
        for (int k = 0; k < chain.size(); ++k) {
            key(f, Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(nameOf(keyboardOf(f)->current()));
        }
        QCOMPARE(back, chain);
    }

    // Whether an item is in front is answered per panel, not by a query over
    // the whole stage: the answer is still the scene's own, for every item on
    // it, under a window, over the plan and its icons, and with a list open.
    void inFrontAsTheSceneFindsIt_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("openList");
        QTest::newRow("cover") << QStringList{} << false;
        QTest::newRow("registration") << toRegistration() << false;
        QTest::newRow("window over registration")
            << toRegistration() + QStringList{u"press page02Registration/RegistrationOKBtn"_s}
            << false;
        QTest::newRow("plan with icons")
            << toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s,
                                           u"press page13Haichi/addPac02Btn"_s}
            << false;
        QTest::newRow("open list") << QStringList{} << true;
    }
    void inFrontAsTheSceneFindsIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, openList);
        AppFixture f;
        runSteps(f, steps);
        if (openList) {
            f.openResultTabs();
            const QString path = u"setsudenInput/CbPacType01"_s;
            f.press(tabFor(path));
            DropDown *dd = f.app().dropDown(path);
            front::tap(dd);
            QVERIFY(dd->isListOpen());
        }
        int inFront = 0;
        for (QGraphicsItem *item : f.app().scene()->items()) {
            const bool expected = inFrontByScene(item);
            inFront += expected;
            const QGraphicsObject *object = item->toGraphicsObject();
            QVERIFY2(front::isInFront(item) == expected,
                     qPrintable((object ? object->objectName() : u"an item"_s) +
                                (expected ? u" is in front"_s : u" is not in front"_s)));
        }
        QVERIFY(inFront > 0);
    }

    // Enter and Space press the focused button as a tap does.
    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(int, key);
        AppFixture f;
        runSteps(f, {u"tap page00Hyousi"_s});
        QTest::keyClick(&f.view(), Qt::Key_Tab);
        QCOMPARE(nameOf(keyboardOf(f)->current()), u"newFileBtn"_s);
        QTest::keyClick(&f.view(), Qt::Key(key));
        QVERIFY(f.app().isPanelShown(u"page02Registration"_s));
        QVERIFY(!f.app().isPanelShown(u"page01Top"_s));
        // The focus left the parked menu.
        QVERIFY(nameOf(keyboardOf(f)->current()) != u"newFileBtn"_s);
    }

    // In a message window Enter is its confirming button and Esc its cancel,
    // or its only button; the focus goes into the window and back.
    void enterAndEscInWindows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shownAfter");
        const QStringList question =
            toRegistration() + QStringList{u"press page02Registration/RegistrationOKBtn"_s};
        QTest::newRow("question, Enter")
            << question << u"page02AlertWindow"_s << int(Qt::Key_Return) << u"page03Ceil"_s;
        QTest::newRow("question, Esc")
            << question << u"page02AlertWindow"_s << int(Qt::Key_Escape) << u"page02Registration"_s;
        const QStringList top = toDrawingChoice().mid(0, 4) + QStringList{u"press returnTopBtn"_s};
        QTest::newRow("back to the top, Enter")
            << top << u"returnTopAlertWindow"_s << int(Qt::Key_Return) << u"page01Top"_s;
        QTest::newRow("back to the top, Esc")
            << top << u"returnTopAlertWindow"_s << int(Qt::Key_Escape) << u"page03Ceil"_s;
        const QStringList refused =
            toDrawingChoice() + QStringList{u"press page04Zumen/zumenNashiBtn"_s,
                                            u"press page06RoomSizeSet/roomSizeOKBtn"_s};
        QTest::newRow("refusal, Enter")
            << refused << u"errorMsgWindow"_s << int(Qt::Key_Return) << u"page06RoomSizeSet"_s;
        QTest::newRow("refusal, Esc")
            << refused << u"errorMsgWindow"_s << int(Qt::Key_Escape) << u"page06RoomSizeSet"_s;
    }
    void enterAndEscInWindows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, shownAfter);
        AppFixture f;
        runSteps(f, steps);
        QGraphicsObject *dialog = f.app().node(window);
        QCOMPARE(front::frontDialog(f.app().scene()), dialog);
        QTest::keyClick(&f.view(), Qt::Key(key));
        QVERIFY(front::frontDialog(f.app().scene()) == nullptr);
        QVERIFY2(f.app().isPanelShown(shownAfter), qPrintable(shownAfter));
    }

    void focusGoesIntoAWindowAndBack()
    {
        AppFixture f;
        runSteps(f, toRegistration());
        StageKeyboard *keys = keyboardOf(f);
        QGraphicsObject *ok = f.app().node(u"page02Registration/RegistrationOKBtn"_s);
        keys->focus(ok);
        QTest::keyClick(&f.view(), Qt::Key_Return);
        QCOMPARE(keys->current(), f.app().node(u"page02AlertWindow/BtnPage02OK"_s));
        QTest::keyClick(&f.view(), Qt::Key_Escape);
        QCOMPARE(keys->current(), ok);
    }

    // A focused drop-down opens by Space, Enter or Alt+Down; in the open list
    // the arrows move and Enter picks, as the user's pick; arrows on the closed
    // field change nothing.
    void dropDownByKeys_data()
    {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<int>("openModifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void dropDownByKeys()
    {
        QFETCH(int, openKey);
        QFETCH(int, openModifiers);
        AppFixture f;
        f.openResultTabs();
        const QString path = u"setsudenInput/CbPacType01"_s;
        f.press(tabFor(path));
        DropDown *dd = f.app().dropDown(path);
        StageKeyboard *keys = keyboardOf(f);
        keys->focus(dd);
        QCOMPARE(keys->current(), dd);
        QSignalSpy picked(dd, &DropDown::changed);
        const int before = dd->currentIndex();

        QTest::keyClick(&f.view(), Qt::Key_Down);
        QTest::keyClick(&f.view(), Qt::Key_Up);
        QCOMPARE(dd->currentIndex(), before);
        QVERIFY(!dd->isListOpen());

        QTest::keyClick(&f.view(), Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
        QVERIFY(dd->isListOpen());
        QVERIFY(keys->ringShown());
        QTest::keyClick(&f.view(), Qt::Key_Down);
        QCOMPARE(keys->listRow(), before + 1);
        QCOMPARE(dd->currentIndex(), before);
        QTest::keyClick(&f.view(), Qt::Key_Return);
        QVERIFY(!dd->isListOpen());
        QCOMPARE(dd->currentIndex(), before + 1);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toInt(), before + 1);

        // Esc closes an open list and picks nothing.
        QTest::keyClick(&f.view(), Qt::Key_Space);
        QVERIFY(dd->isListOpen());
        QTest::keyClick(&f.view(), Qt::Key_Down);
        QTest::keyClick(&f.view(), Qt::Key_Escape);
        QVERIFY(!dd->isListOpen());
        QCOMPARE(dd->currentIndex(), before + 1);
        QCOMPARE(picked.count(), 1);
    }

    // The arrows move a focused icon by 1 px (10 px with Shift), and its entry
    // in the proposal moves exactly as a drag of the same distance moves it.
    void arrowsMoveAFocusedIcon_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("by");
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPointF(1, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPointF(-1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPointF(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QPointF(0, 1);
        QTest::newRow("Shift+right")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPointF(10, 0);
        QTest::newRow("Shift+up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPointF(0, -10);
    }
    void arrowsMoveAFocusedIcon()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPointF, by);
        const QStringList steps = toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s};

        AppFixture byKeys;
        runSteps(byKeys, steps);
        const EquipmentIconLookup placed = lastIcon(byKeys);
        QVERIFY(placed.icon);
        keyboardOf(byKeys)->focus(placed.icon);
        QCOMPARE(keyboardOf(byKeys)->current(), placed.icon);
        QTest::keyClick(&byKeys.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const ProposalIcon moved = byKeys.app().proposal().icons.last();
        QCOMPARE(moved.pos, placed.entry.pos + by);
        QCOMPARE(moved.rotation, placed.entry.rotation);
        QCOMPARE(placed.icon->pos(), moved.pos);

        AppFixture byFinger;
        runSteps(byFinger, steps);
        const EquipmentIconLookup same = lastIcon(byFinger);
        QVERIFY(same.icon);
        const QPointF from = StageDriver::centreOf(same.icon);
        byFinger.driver().pressAt(from);
        byFinger.driver().moveTo(from + by);
        // Held long enough to be a drag, not a turning tap.
        byFinger.platform().clock.advance(2000);
        byFinger.driver().releaseAt(from + by);
        QCOMPARE(byFinger.app().proposal().icons.last(), moved);
    }

    // R turns a focused icon as a quick tap on it does.
    void rTurnsAFocusedIcon()
    {
        const QStringList steps = toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s};
        AppFixture byKeys;
        runSteps(byKeys, steps);
        const EquipmentIconLookup placed = lastIcon(byKeys);
        QVERIFY(placed.icon);
        keyboardOf(byKeys)->focus(placed.icon);
        QTest::keyClick(&byKeys.view(), Qt::Key_R);
        const ProposalIcon turned = byKeys.app().proposal().icons.last();
        QVERIFY(turned.rotation != placed.entry.rotation);

        AppFixture byFinger;
        runSteps(byFinger, steps);
        byFinger.driver().tap(lastIcon(byFinger).icon);
        QCOMPARE(byFinger.app().proposal().icons.last(), turned);
    }

    // A proposal by keyboard alone, from the cover to the quotation: Tab to
    // each control by name, Enter to press it, keys to type.
    void wholeProposalByKeyboard()
    {
        AppFixture f;
        StageKeyboard *keys = keyboardOf(f);
        const auto tabTo = [&](const QString &name) {
            for (int k = 0; k < 60 && nameOf(keys->current()) != name; ++k)
                key(f, Qt::Key_Tab);
            return nameOf(keys->current()) == name;
        };
        const auto pressNamed = [&](const QString &name) {
            if (!tabTo(name))
                return false;
            key(f, Qt::Key_Return);
            return true;
        };
        QVERIFY(pressNamed(u"page00Hyousi"_s));
        QVERIFY(pressNamed(u"newFileBtn"_s));
        QVERIFY(tabTo(u"clientNameTB"_s));
        QTest::keyClicks(&f.view(), u"abc"_s);
        QCOMPARE(f.app().input(u"page02Registration/clientNameTB"_s)->text(), u"abc"_s);
        QVERIFY(pressNamed(u"RegistrationOKBtn"_s));
        QVERIFY(pressNamed(u"ceilLowBtn"_s));
        QVERIFY(pressNamed(u"zumenNashiBtn"_s));
        QVERIFY(tabTo(u"roomSizeYokoTB"_s));
        QTest::keyClicks(&f.view(), u"20"_s);
        QVERIFY(tabTo(u"roomSizeTateTB"_s));
        QTest::keyClicks(&f.view(), u"10"_s);
        QVERIFY(pressNamed(u"roomSizeOKBtn"_s));
        QVERIFY(pressNamed(u"traceRectBtn"_s));
        QVERIFY(pressNamed(u"wallLineOKBtn"_s));
        QVERIFY(f.app().isPanelShown(u"page13Haichi"_s));
        QVERIFY(pressNamed(u"addAir04Btn"_s));
        QCOMPARE(f.app().proposal().icons.size(), 1);
        const QPointF placed = f.app().proposal().icons.first().pos;
        QVERIFY(tabTo(u"air04"_s));
        key(f, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(f.app().proposal().icons.first().pos, placed - QPointF(10, 0));
        QVERIFY(pressNamed(u"haichiOKBtn"_s));
        // A question about kinds the form has no row for is answered by Enter.
        if (front::frontDialog(f.app().scene()))
            key(f, Qt::Key_Return);
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        QVERIFY(pressNamed(u"BtnMitsumori"_s));
        QVERIFY(f.app().isPanelShown(u"ctnMitsumori"_s));
    }

    // The ring shows only after keyboard use, and goes with the next touch.
    void ringOnlyAfterKeyboardUse()
    {
        AppFixture f;
        runSteps(f, toRegistration());
        StageKeyboard *keys = keyboardOf(f);
        QVERIFY(!keys->ringShown());
        f.type(u"page02Registration/clientNameTB"_s, u"名"_s);
        QVERIFY(!keys->ringShown());
        QTest::keyClick(&f.view(), Qt::Key_Tab);
        QVERIFY(keys->ringShown());
        f.driver().tapAt(QPointF(640, 300));
        QVERIFY(!keys->ringShown());
        // Navy with a white edge: at least 3 : 1 on the light surfaces and on
        // the dark controls alike.
        QVERIFY(theme::contrastRatio(theme::navy, theme::surface) >= 3);
        QVERIFY(theme::contrastRatio(theme::navy, theme::canvas) >= 3);
        QVERIFY(theme::contrastRatio(theme::surface, theme::navyDark) >= 3);
    }

    // A seeded random keyboard session from the cover: typing never edits an
    // input a finger cannot reach, and the focus never rests on a control
    // out of the front.
    void randomSessionStaysInFront_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessionStaysInFront()
    {
        QFETCH(quint32, seed);
        AppFixture f;
        QRandomGenerator random(seed);
        StageKeyboard *keys = keyboardOf(f);
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> moves = {
            {Qt::Key_Tab, Qt::NoModifier},        {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},      {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Left, Qt::ShiftModifier},    {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_R, Qt::NoModifier},          {Qt::Key_Down, Qt::AltModifier},
            {Qt::Key_5, Qt::NoModifier},          {Qt::Key_A, Qt::NoModifier},
        };
        for (int step = 0; step < 300; ++step) {
            const auto [k, modifiers] = moves[random.bounded(int(moves.size()))];
            const QMap<QString, QString> hidden = unreachableTexts(f);
            QTest::keyClick(&f.view(), k, modifiers);
            const QString at = u"step %1, key %2"_s.arg(step).arg(k);
            if (k == Qt::Key_5 || k == Qt::Key_A) {
                const QMap<QString, QString> after = unreachableTexts(f);
                for (auto it = hidden.begin(); it != hidden.end(); ++it)
                    if (after.contains(it.key()))
                        QVERIFY2(after.value(it.key()) == it.value(),
                                 qPrintable(at + u" edited "_s + it.key()));
            }
            if (QGraphicsObject *current = keys->current()) {
                QVERIFY2(front::isInFront(current), qPrintable(at + u" "_s + nameOf(current)));
                QVERIFY2(front::keyboardChain(f.app().scene()).contains(current),
                         qPrintable(at + u" "_s + nameOf(current)));
            }
            if (QGraphicsItem *focused = f.app().scene()->focusItem())
                if (auto *input = qobject_cast<TextInput *>(focused->toGraphicsObject()))
                    QVERIFY2(input->isReachable() || !input->hasFocus(),
                             qPrintable(at + u" focus on "_s + input->objectName()));
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
