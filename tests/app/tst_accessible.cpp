// The stage as assistive technology reads it, through Qt's accessibility
// interfaces: roles and names of the controls in front, nothing of a parked
// panel, the press action doing what a tap does, drop-downs with their rows,
// inputs edited as typing does, and the focus announced into a window.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "design/Screens.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageKeyboard.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace zyv;
using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

// Reads the running application through Qt's accessibility interfaces and compares what they tell
// with the application's own objects. A test builds an AppFixture, usually replays text steps to
// reach a screen, then either looks a control up in the tree under the view or asks for the
// interface of one known object. The helpers chain: viewOf gives the root, tree flattens what
// hangs under it, findRead picks one entry by role and name, and pressRead acts on it. Only the
// focus test shares state outside its fixture, through g_events, which a plain handler function
// fills.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    // A null root gives an empty list, so callers need no check of their own before the walk.
    for (int k = 0; root && k < root->childCount(); ++k) {
        QAccessibleInterface *child = root->child(k);
        if (!child)
            continue;
        // A child goes in before its own descendants, and the root itself is left out. Where a
        // control and something inside it share role and name, findRead therefore returns the
        // outer one.
        all.append(child);
        all += tree(child);
    }
    return all;
}

// Qt keeps one interface per object, so repeated calls give the same pointer. The parent walk in
// namedControlsPerScreen compares by address and rests on this.
QAccessibleInterface *viewOf(AppFixture &f)
{
    return QAccessible::queryAccessibleInterface(&f.view());
}

// Walks the tree afresh on each call, so the answer fits the screen as it is now. Role and name
// must both match exactly; null means that nothing matched, and the first match wins.
QAccessibleInterface *findRead(AppFixture &f, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *iface : tree(viewOf(f)))
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    return nullptr;
}

// Takes the result of findRead as it comes, null included. A QVERIFY that fails in here marks the
// test as failed but returns from this helper only, so the caller carries on with its next line.
void pressRead(QAccessibleInterface *iface)
{
    QVERIFY(iface);
    QAccessibleActionInterface *action = iface->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The action is looked up by Qt's fixed key, while the description is the text meant for the
    // user, so the two are checked apart.
    QCOMPARE(action->localizedActionDescription(QAccessibleActionInterface::pressAction()),
             u"押す"_s);
    action->doAction(QAccessibleActionInterface::pressAction());
}

// The item an interface reads: an input's proxy for its line edit.
const QGraphicsItem *itemOf(QAccessibleInterface *iface)
{
    // A line edit is a widget and not a scene item; its place in the scene is that of the proxy
    // that embeds it.
    QObject *object = iface->object();
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->graphicsProxyWidget();
    // The cast passes null through, so an interface without an object, or with one that is no
    // graphics object, gives null and the caller skips it.
    return qobject_cast<QGraphicsObject *>(object);
}

QStringList toRegistration()
{
    return {u"tap page00Hyousi"_s, u"press page01Top/newFileBtn"_s};
}

// An update handler is a bare function pointer and can't capture anything, so the list is reached
// through this global. It points at a local of the focus test and is null outside it.
QList<std::pair<QAccessible::Event, QObject *>> *g_events = nullptr;

// Copies out the type and the object, because the event itself belongs to the code that sends it.
void recordEvent(QAccessibleEvent *event)
{
    if (g_events)
        g_events->append({event->type(), event->object()});
}

} // namespace

class TestAccessible : public QObject
{
    Q_OBJECT
private slots:
    void namedControlsPerScreen_data()
    {
        // Steps lead from the cover to the screen under test. The role travels as an int, which
        // the data table stores without further registration, and is cast back in the test.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("cover") << QStringList{} << int(QAccessible::Button)
                               << u"画面をタップしてはじめる"_s;
        QTest::newRow("top menu") << QStringList{u"tap page00Hyousi"_s} << int(QAccessible::Button)
                                  << u"新しい提案書をつくる"_s;
        QTest::newRow("registration input")
            << toRegistration() << int(QAccessible::EditableText) << u"例：株式会社サンプル"_s;
        QTest::newRow("registration next")
            << toRegistration() << int(QAccessible::Button) << u"次へ"_s;
        QTest::newRow("question window")
            << toRegistration() + QStringList{u"press page02Registration/RegistrationOKBtn"_s}
            << int(QAccessible::Dialog) << design::windowText(u"page02AlertWindow"_s).title;
        QTest::newRow("add a fan")
            << toPlacement() << int(QAccessible::Button) << u"VN-04 を追加"_s;
        QTest::newRow("add an air-conditioner")
            << toPlacement() << int(QAccessible::Button) << u"空調機 4方向 を追加"_s;
        QTest::newRow("plan") << toPlacement() << int(QAccessible::Graphic) << u"図面"_s;
        // A fan is added first, so that there is a step to undo.
        QTest::newRow("undo") << toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s}
                              << int(QAccessible::Button) << u"元に戻す"_s;
        // A button with nothing to act on must still be found.
        QTest::newRow("redo, with nothing to redo")
            << toPlacement() << int(QAccessible::Button) << u"やり直し"_s;
        QTest::newRow("placed fan")
            << toPlacement() + QStringList{u"press page13Haichi/addAir04Btn"_s}
            << int(QAccessible::Graphic) << u"循環ファン VN-04"_s;
    }
    void namedControlsPerScreen()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, role);
        QFETCH(QString, name);
        AppFixture f;
        runSteps(f, steps);
        QAccessibleInterface *found = findRead(f, QAccessible::Role(role), name);
        QVERIFY2(found, qPrintable(name));
        // Read under the view, and the view lists it.
        QAccessibleInterface *up = found;
        // The walk also stops at null, so a parent chain that never reaches the view ends in a
        // failed check and not in a crash.
        while (up && up != viewOf(f))
            up = up->parent();
        QVERIFY(up == viewOf(f));
        QVERIFY(!found->rect().isEmpty());
    }

    // Nothing read lies off the front: parked screens, a screen under a
    // window or under the cover are not exposed.
    void parkedPanelsAreNotRead_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("cover") << QStringList{};
        QTest::newRow("registration") << toRegistration();
        QTest::newRow("question") << toRegistration() +
                                         QStringList{
                                             u"press page02Registration/RegistrationOKBtn"_s};
        QTest::newRow("placement") << toPlacement();
    }
    void parkedPanelsAreNotRead()
    {
        QFETCH(QStringList, steps);
        AppFixture f;
        runSteps(f, steps);
        const QList<QAccessibleInterface *> read = tree(viewOf(f));
        // With an empty tree the loop below would check nothing and pass.
        QVERIFY(!read.isEmpty());
        for (QAccessibleInterface *iface : read) {
            const QGraphicsItem *item = itemOf(iface);
            if (!item)
                continue;
            // Items without a parent item are exempt from the front check; the rest must be in
            // front.
            QVERIFY2(item->parentItem() ? front::isInFront(item) : true,
                     qPrintable(iface->text(QAccessible::Name)));
            // An empty rectangle intersects nothing in Qt, so it is let through before the test
            // against the scene's bounds.
            QVERIFY2(item->sceneBoundingRect().isEmpty() ||
                         item->sceneBoundingRect().intersects(f.app().scene()->sceneRect()),
                     qPrintable(iface->text(QAccessible::Name)));
        }
    }

    // The press action does what a tap does: a screen change on press, an
    // icon added on release.
    void pressActionTaps()
    {
        AppFixture f;
        runSteps(f, {u"tap page00Hyousi"_s});
        pressRead(findRead(f, QAccessible::Button, u"新しい提案書をつくる"_s));
        QVERIFY(f.app().isPanelShown(u"page02Registration"_s));
        // Assistive technology may move the keyboard's focus, without a press.
        QAccessibleInterface *next = findRead(f, QAccessible::Button, u"次へ"_s);
        next->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(StageKeyboard::of(f.app().scene())->current(), next->object());
        QVERIFY(next->state().focused);
        QVERIFY(f.app().isPanelShown(u"page02Registration"_s));

        // A second application, so that placement doesn't start from the proposal opened above.
        AppFixture placing;
        runSteps(placing, toPlacement());
        // Taken before the press, so the check holds whatever number of icons the steps leave on
        // the plan.
        const auto before = placing.app().proposal().icons.size();
        pressRead(findRead(placing, QAccessible::Button, u"VN-04 を追加"_s));
        QCOMPARE(placing.app().proposal().icons.size(), before + 1);
        QAccessibleInterface *plan = findRead(placing, QAccessible::Graphic, u"図面"_s);
        QVERIFY(plan);
        QVERIFY2(plan->text(QAccessible::Description).contains(u"VN-04 1 台"_s),
                 qPrintable(plan->text(QAccessible::Description)));
    }

    // A drop-down reads its current row as its value; pressed, it opens a
    // list of its rows, and a row's press is the user's pick.
    void dropDownRows()
    {
        AppFixture f;
        f.openResultTabs();
        const QString path = u"setsudenInput/CbPacType01"_s;
        f.press(tabFor(path));
        DropDown *dd = f.app().dropDown(path);
        QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(dd);
        QCOMPARE(combo->role(), QAccessible::ComboBox);
        QCOMPARE(combo->text(QAccessible::Value), dd->currentLabel());
        QCOMPARE(combo->text(QAccessible::Name), dd->currentLabel());
        // The list is a child only while it is open: none here, exactly one after the press.
        QCOMPARE(combo->childCount(), 0);
        pressRead(combo);
        QVERIFY(dd->isListOpen());
        QCOMPARE(combo->childCount(), 1);
        QAccessibleInterface *list = combo->child(0);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), dd->count());
        // The row after the current one makes the pick a real change. This needs the current row
        // not to be the last.
        const int row = dd->currentIndex() + 1;
        QAccessibleInterface *item = list->child(row);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), dd->items()[row].label);
        // Opening the list picks nothing, so the old row is still the selected one.
        QVERIFY(list->child(row - 1)->state().selected);
        QSignalSpy picked(dd, &DropDown::changed);
        pressRead(item);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(dd->currentIndex(), row);
        QCOMPARE(combo->text(QAccessible::Value), dd->items()[row].label);
    }

    // Editing through the interface goes where typing goes: the allowed
    // characters hold, and an input off the front takes nothing.
    void editingAsTyping()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice() + QStringList{u"press page04Zumen/zumenNashiBtn"_s});
        TextInput *width = f.app().input(u"page06RoomSizeSet/roomSizeYokoTB"_s);
        // The editable interface belongs to the embedded line edit, not to the TextInput around
        // it.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(width->lineEdit());
        QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
        QVERIFY(editable);
        // Replacing from 0 to the current length clears whatever the field held before.
        editable->replaceText(0, iface->textInterface()->characterCount(), u"12"_s);
        QCOMPARE(width->text(), u"12"_s);
        // Letters are outside the field's allowed characters, so the insertion at the end leaves
        // "12" as it was.
        editable->insertText(2, u"ab"_s);
        QCOMPARE(width->text(), u"12"_s);
        QCOMPARE(iface->text(QAccessible::Value), u"12"_s);

        // The registration screen was left behind on the way here, so its input is off the front
        // and must keep its text.
        TextInput *client = f.app().input(u"page02Registration/clientNameTB"_s);
        const QString kept = client->text();
        QAccessible::queryAccessibleInterface(client->lineEdit())
            ->editableTextInterface()
            ->insertText(0, u"X"_s);
        QCOMPARE(client->text(), kept);
    }

    // A window takes the focus when it opens and gives it back when it
    // closes; the keyboard says so, and the view announces it (recorded where
    // the platform lets accessibility be switched on).
    void windowsTakeTheFocusAndGiveItBack()
    {
        AppFixture f;
        runSteps(f, toRegistration());
        QList<std::pair<QAccessible::Event, QObject *>> events;
        g_events = &events;
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
        // Read back because the platform may refuse the switch; the recorded events are asserted
        // only when this is true.
        const bool recording = QAccessible::isActive();
        StageKeyboard *keys = StageKeyboard::of(f.app().scene());
        QSignalSpy moved(keys, &StageKeyboard::currentChanged);
        QSignalSpy opened(keys, &StageKeyboard::dialogShown);
        QGraphicsObject *next = f.app().node(u"page02Registration/RegistrationOKBtn"_s);
        QGraphicsObject *window = f.app().node(u"page02AlertWindow"_s);
        QGraphicsObject *confirm = f.app().node(u"page02AlertWindow/BtnPage02OK"_s);
        // Gives the focus a known place to return to once the window closes.
        keys->focus(next);
        f.press(u"page02Registration/RegistrationOKBtn"_s);
        keys->follow();
        QCOMPARE(keys->current(), confirm);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().value<QGraphicsObject *>(), window);
        // Kept as a result because it counts only if recording worked. The casts give the pairs
        // the same type as the list's entries, which contains needs.
        const bool announcedIn =
            events.contains(std::pair{QAccessible::Focus, static_cast<QObject *>(confirm)}) &&
            events.contains(std::pair{QAccessible::ObjectShow, static_cast<QObject *>(window)});
        // The list already holds what happened when next was focused at the start. Without this,
        // that event could pass for the return of the focus.
        events.clear();
        f.press(u"page02AlertWindow/BtnPage02Return"_s);
        keys->follow();
        const bool announcedBack =
            events.contains(std::pair{QAccessible::Focus, static_cast<QObject *>(next)});
        // Recording is switched off and the handler and pointer are put back before the last
        // checks, since a failing check leaves the function at once.
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous);
        g_events = nullptr;
        QCOMPARE(keys->current(), next);
        QCOMPARE(moved.last().first().value<QGraphicsObject *>(), next);
        if (recording) {
            QVERIFY(announcedIn);
            QVERIFY(announcedBack);
        }
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
