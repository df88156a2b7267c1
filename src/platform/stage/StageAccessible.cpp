/*
 * Presents the stage to Qt's accessibility layer as a tree: the application, the view, the panels
 * in front, their exposed items, and an open list with its rows. stageFactory picks the wrapper
 * for an object; the wrappers hold guarded pointers and work out names, states and rectangles at
 * each query. Actions go back through the same paths as input does: front::tap, StageKeyboard and
 * pickByUser. In the other direction, installStageAccessibility turns the keyboard's signals into
 * accessibility events. A text input is read through its line edit, so parent and child lookups
 * have to agree on that object.
 */
#include "platform/stage/StageAccessible.h"

#include "platform/stage/DropDown.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageKeyboard.h"
#include "platform/stage/TextInput.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The action's description, in the application's language.
QString pressDescription()
{
    return u"押す"_s;
}

// Null when the item is null, is in no scene, or its scene has no view. With several views the
// first one is used for positions and windows.
QGraphicsView *viewOf(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    return scene && !scene->views().isEmpty() ? scene->views().constFirst() : nullptr;
}

QRect screenRect(const QGraphicsItem *item, QRectF sceneBox)
{
    QGraphicsView *view = viewOf(item);
    if (!view)
        return {};
    // A scene rectangle becomes a polygon in the view, which may be scaled or rotated, so its
    // bounding box is taken before the move to screen coordinates.
    const QRect inView = view->mapFromScene(sceneBox).boundingRect();
    return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

// The object an item is read through: an input's own line edit.
QObject *readObject(QGraphicsObject *item)
{
    // The line edit is a widget, for which Qt already has a base interface that InputAccessible
    // builds on. Using it throughout leaves one interface for each input instead of one for the
    // stage item and another for the widget.
    if (auto *input = qobject_cast<TextInput *>(item))
        return input->lineEdit();
    return item;
}

QAccessibleInterface *interfaceOf(QGraphicsObject *item)
{
    return item ? QAccessible::queryAccessibleInterface(readObject(item)) : nullptr;
}

QAccessibleInterface *parentOf(const QGraphicsObject *item)
{
    if (!item)
        return nullptr;
    // A top-level item hangs directly under the view.
    if (!item->parentItem()) {
        QGraphicsView *view = viewOf(item);
        return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
    // Read under its panel, as listed there.
    QGraphicsItem *top = item->topLevelItem();
    return top->toGraphicsObject() ? interfaceOf(top->toGraphicsObject()) : nullptr;
}

QAccessible::State stateOf(const QGraphicsObject *item)
{
    QAccessible::State state;
    // These flags come from the stage item itself, which is why InputAccessible also uses them in
    // place of what the widget reports.
    state.disabled = !item->isEnabled();
    state.invisible = !item->isVisible();
    state.offscreen = !front::isInFront(item);
    if (front::isCheckable(item)) {
        state.checkable = true;
        state.checked = front::isChecked(item);
        state.selected = state.checked;
    }
    if (front::takesKeyboard(front::kindOf(item))) {
        state.focusable = item->isEnabled();
        // Focus here means the stage keyboard's current item. Without a keyboard for the scene the
        // flag stays false.
        if (StageKeyboard *keys = StageKeyboard::of(item->scene()))
            state.focused = keys->current() == item;
    }
    return state;
}

// A panel, text, button, drop-down or movable item of the stage.
class ItemAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ItemAccessible(QGraphicsObject *item) : QAccessibleObject(item), m_item(item) {}

    // An assistive client may hold the interface longer than the item lives. The guarded pointer
    // turns null then, and the queries below test it or pass the null on.
    bool isValid() const override { return m_item && QAccessibleObject::isValid(); }
    QWindow *window() const override
    {
        QGraphicsView *view = viewOf(m_item);
        return view ? view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        // An open list is a top-level item of the scene, so parentOf would put it under the view
        // and not under the drop-down that lists it as its child.
        if (auto *list = qobject_cast<DropDownList *>(m_item.data()))
            return QAccessible::queryAccessibleInterface(list->owner());
        return parentOf(m_item);
    }
    QList<QGraphicsObject *> children() const
    {
        if (!m_item)
            return {};
        const front::Kind kind = front::kindOf(m_item);
        // Only top-level items and graphics list children. Anything else is a leaf here, even if
        // it has child items on the stage, except for the drop-down, which the methods below
        // handle apart.
        if (!m_item->parentItem() || kind == front::Kind::Graphic)
            return front::exposedItems(m_item);
        return {};
    }
    int childCount() const override
    {
        // The one child of a drop-down is its list, and it exists only while the list is open.
        if (auto *dd = qobject_cast<DropDown *>(m_item.data()))
            return dd->isListOpen() ? 1 : 0;
        return int(children().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        if (auto *dd = qobject_cast<DropDown *>(m_item.data()))
            return index == 0 && dd->isListOpen()
                       ? QAccessible::queryAccessibleInterface(dd->list())
                       : nullptr;
        const QList<QGraphicsObject *> items = children();
        return index >= 0 && index < items.size() ? interfaceOf(items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (auto *dd = qobject_cast<DropDown *>(m_item.data()))
            return dd->isListOpen() && child->object() == dd->list() ? 0 : -1;
        const QList<QGraphicsObject *> items = children();
        // Compared by the object that is read, since the interface of an input has its line edit
        // behind it and not the stage item.
        for (int k = 0; k < items.size(); ++k)
            if (readObject(items[k]) == child->object())
                return k;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The first child in listing order that holds the point wins where rectangles overlap.
        for (int k = 0; k < childCount(); ++k)
            if (QAccessibleInterface *c = child(k); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessible::Role role() const override
    {
        switch (front::kindOf(m_item)) {
        case front::Kind::Dialog:
            return m_item->property(front::kRole).toString() == QLatin1String(front::kNotice)
                       ? QAccessible::AlertMessage
                       : QAccessible::Dialog;
        case front::Kind::Button:
            // What counts is whether the property is set at all: a button whose value is false
            // still reads as a tab, one that is not selected.
            return m_item->property(front::kChecked).isValid() ? QAccessible::PageTab
                                                               : QAccessible::Button;
        case front::Kind::DropDown:
            return QAccessible::ComboBox;
        case front::Kind::Text:
            return QAccessible::StaticText;
        case front::Kind::Graphic:
            return QAccessible::Graphic;
        case front::Kind::Movable:
            return QAccessible::Graphic;
        default:
            return QAccessible::Pane;
        }
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_item)
            return {};
        switch (t) {
        case QAccessible::Name:
            return front::nameOf(m_item);
        case QAccessible::Description:
            return front::descriptionOf(m_item);
        case QAccessible::Value:
            if (auto *dd = qobject_cast<DropDown *>(m_item.data()))
                return dd->currentLabel();
            return {};
        default:
            return {};
        }
    }
    QAccessible::State state() const override
    {
        if (!m_item)
            return {};
        QAccessible::State s = stateOf(m_item);
        if (auto *dd = qobject_cast<DropDown *>(m_item.data())) {
            s.expandable = true;
            s.expanded = dd->isListOpen();
            s.collapsed = !dd->isListOpen();
            s.hasPopup = true;
        }
        // A notice has the same kind but a different role property, so it is not reported as
        // modal.
        if (front::kindOf(m_item) == front::Kind::Dialog)
            s.modal = m_item->property(front::kRole).toString() == QLatin1String(front::kDialog);
        return s;
    }
    QRect rect() const override
    {
        if (!m_item)
            return {};
        // The list item's own bounds are the whole stage, so its rows are measured instead, from
        // the first to the last. Rows scrolled out of view count too: 12 rows of 50 give a height
        // of 600. The max keeps the index at 0 for an empty list.
        if (auto *list = qobject_cast<DropDownList *>(m_item.data()))
            return screenRect(list, list->rowRect(0).united(
                                        list->rowRect(std::max(list->owner()->count() - 1, 0))));
        return screenRect(m_item, m_item->sceneBoundingRect());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // A disabled item, or a kind that the keyboard does not stop at, has no action names and
        // so offers no action interface at all.
        if (type == QAccessible::ActionInterface && !actionNames().isEmpty())
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_item || !m_item->isEnabled())
            return {};
        if (front::takesKeyboard(front::kindOf(m_item)))
            return {pressAction(), setFocusAction()};
        return {};
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == setFocusAction())
            return u"フォーカスを移す"_s;
        return name == pressAction() ? pressDescription() : QString();
    }
    QString localizedActionName(const QString &name) const override
    {
        return localizedActionDescription(name);
    }
    // The conditions are tested again at the call, because the item may have been disabled or left
    // the front since the client read its action names.
    void doAction(const QString &name) override
    {
        // What a finger does, only where a finger could.
        if (!m_item || !front::isInFront(m_item) || !m_item->isEnabled())
            return;
        if (name == pressAction())
            front::tap(m_item);
        else if (StageKeyboard *keys = StageKeyboard::of(m_item->scene());
                 keys && name == setFocusAction())
            keys->focus(m_item);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QGraphicsObject> m_item;
};

// One row of an open drop-down's list.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // A row has no object of its own; the drop-down and the row number are all that identify it.
    // Hence object() returns null, and ListAccessible has to register the interface by hand.
    RowAccessible(DropDown *owner, int row) : m_owner(owner), m_row(row) {}
    bool isValid() const override
    {
        // Closing the list or shortening the items makes the row invalid, and the other methods
        // that index the items rely on this test.
        return m_owner && m_owner->isListOpen() && m_row < m_owner->count();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QGraphicsView *view = viewOf(m_owner);
        return view ? view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_owner && m_owner->isListOpen()
                   ? QAccessible::queryAccessibleInterface(m_owner->list())
                   : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_owner->items()[m_row].label : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // rowRect is in scene coordinates and includes the scroll offset, so the result follows
        // the list as it scrolls. The owner serves only to find the view.
        return isValid() ? screenRect(m_owner, m_owner->list()->rowRect(m_row)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_owner->currentIndex() == m_row;
        // While a list is open the keyboard's current item is still the drop-down, and listRow
        // tells which row is marked, so both have to match.
        if (StageKeyboard *keys = StageKeyboard::of(m_owner->scene()))
            s.focused = keys->current() == m_owner && keys->listRow() == m_row;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString &name) const override
    {
        return name == pressAction() ? pressDescription() : QString();
    }
    QString localizedActionName(const QString &name) const override
    {
        return localizedActionDescription(name);
    }
    // A pick of the row counts as the user's, as a finger's does.
    void doAction(const QString &name) override
    {
        // The pick closes the list, so this row is no longer valid when the call returns.
        if (name == pressAction() && isValid())
            m_owner->pickByUser(m_row);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<DropDown> m_owner;
    int m_row;
};

// The open list of a drop-down, with a row for each of its items.
class ListAccessible : public ItemAccessible
{
public:
    explicit ListAccessible(DropDownList *list) : ItemAccessible(list), m_owner(list->owner()) {}
    ~ListAccessible() override
    {
        // The rows were registered without an object whose end would remove them, so they are
        // dropped here; this call also deletes each interface.
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text t) const override
    {
        // The list is read under the name of its drop-down.
        return t == QAccessible::Name && m_owner ? front::nameOf(m_owner) : QString();
    }
    QAccessible::State state() const override { return {}; }
    int childCount() const override { return m_owner ? m_owner->count() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!m_owner || index < 0 || index >= m_owner->count())
            return nullptr;
        // Rows are made on demand and in order: asking for row 3 first registers 0, 1, 2 and 3.
        // Position k in m_rows therefore stands for row k, and a repeated query gets the same
        // interface back.
        while (m_rows.size() <= index) {
            auto *row = new RowAccessible(m_owner, int(m_rows.size()));
            m_rows.append(QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(m_rows[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only rows that were handed out can be asked about, so the search makes no new ones.
        for (int k = 0; k < m_rows.size(); ++k)
            if (QAccessible::accessibleInterface(m_rows[k]) == child)
                return k;
        return -1;
    }
    // Takes back the action interface of the base class: the rows can be pressed, the list as a
    // whole cannot.
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }

private:
    QPointer<DropDown> m_owner;
    // Changed by child(), which Qt declares const.
    mutable QList<QAccessible::Id> m_rows;
};

// A text input: its line edit, read under its panel, edited as typing does.
class InputAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit InputAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), m_edit(edit)
    {
    }
    TextInput *input() const
    {
        // The stage item is the proxy that embeds the line edit, so the way back leads through it.
        // Null once the edit is gone or when its proxy is no TextInput.
        return m_edit ? qobject_cast<TextInput *>(m_edit->graphicsProxyWidget()) : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        TextInput *in = input();
        return in ? parentOf(in) : QAccessibleWidget::parent();
    }
    QWindow *window() const override
    {
        QGraphicsView *view = viewOf(input());
        return view ? view->window()->windowHandle() : nullptr;
    }
    QRect rect() const override
    {
        TextInput *in = input();
        return in ? screenRect(in, in->sceneBoundingRect()) : QRect();
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_edit)
            return {};
        switch (t) {
        case QAccessible::Name:
            // A name set on the stage item wins, even an empty one; otherwise the placeholder text
            // serves as the name.
            if (TextInput *in = input(); in && in->property(front::kName).isValid())
                return in->property(front::kName).toString();
            return m_edit->placeholderText();
        case QAccessible::Value:
            return m_edit->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        // The widget's state is the base, but whether an embedded edit is hidden, disabled or in
        // front is decided on the stage, so those flags are overwritten.
        QAccessible::State s = QAccessibleWidget::state();
        if (TextInput *in = input()) {
            const QAccessible::State own = stateOf(in);
            s.disabled = own.disabled;
            s.offscreen = own.offscreen;
            s.invisible = own.invisible;
            s.focusable = in->isReachable();
            // Either is enough: the widget may have the typing focus, or the stage keyboard may
            // stand on the input.
            s.focused = m_edit->hasFocus() || own.focused;
        }
        s.editable = !m_edit->isReadOnly();
        s.readOnly = m_edit->isReadOnly();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so any index but 0 gives an empty range.
        if (index == 0 && m_edit->hasSelectedText()) {
            *start = m_edit->selectionStart();
            *end = *start + int(m_edit->selectedText().size());
        }
    }
    int selectionCount() const override { return m_edit->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { m_edit->deselect(); }
    void setSelection(int, int start, int end) override
    {
        // The interface speaks of start and end, the line edit of start and length: 2 to 5 selects
        // 3 characters.
        m_edit->setSelection(start, end - start);
    }
    int cursorPosition() const override { return m_edit->cursorPosition(); }
    void setCursorPosition(int position) override { m_edit->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return m_edit->text().mid(start, end - start);
    }
    int characterCount() const override { return int(m_edit->text().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return m_edit->cursorPosition(); }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run without attributes.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editing goes where typing does, through the allowed characters, and only
    // into an input a finger could reach.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    // An insertion is the replacement of an empty range, so it passes the same checks.
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        TextInput *in = input();
        // Anything that is not reachable or is read-only leaves the text as it was, without an
        // error to the client.
        if (!in || !in->isReachable() || m_edit->isReadOnly())
            return;
        const int length = characterCount();
        // Start is limited first, since end is then limited against it. In a text of 5, a range of
        // 3 to 9 becomes 3 to 5, and a reversed one of 4 to 2 becomes the empty range at 4.
        start = std::clamp(start, 0, length);
        end = std::clamp(end, start, length);
        // Both del and insert act on the selection, so selecting the range first makes them
        // replace exactly that part.
        m_edit->setSelection(start, end - start);
        if (text.isEmpty() && end > start)
            m_edit->del();
        else
            m_edit->insert(text);
    }

private:
    QPointer<QLineEdit> m_edit;
};

// The stage view: its children are the panels in front.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(QGraphicsView *view) : QAccessibleWidget(view, QAccessible::Client) {}
    QGraphicsView *view() const { return static_cast<QGraphicsView *>(widget()); }
    QList<QGraphicsObject *> panels() const
    {
        if (StageKeyboard *keys = StageKeyboard::ofView(view()))
            keys->attach();
        return front::panels(view()->scene());
    }
    int childCount() const override { return int(panels().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QGraphicsObject *> shown = panels();
        return index >= 0 && index < shown.size() ? interfaceOf(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Panels are matched by the object behind the interface, so the order is the one that
        // child() uses.
        return child ? int(panels().indexOf(qobject_cast<QGraphicsObject *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int k = 0; k < childCount(); ++k)
            if (QAccessibleInterface *c = child(k); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The stage keyboard's current item is given, not the widget that has Qt's focus, as most
        // stage items are no widgets.
        if (StageKeyboard *keys = StageKeyboard::of(view()->scene()); keys && keys->current())
            return interfaceOf(keys->current());
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return view()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// The application without the stage's line edits: Qt counts them as windows
// of their own, but they are read under their panels.
class ApplicationAccessible : public QAccessibleApplication
{
public:
    QList<QAccessibleInterface *> windows() const
    {
        QList<QAccessibleInterface *> shown;
        // The base class is named on purpose: a plain childCount() or child() would call the
        // overrides below, which call this method again without end.
        for (int k = 0; k < QAccessibleApplication::childCount(); ++k) {
            QAccessibleInterface *window = QAccessibleApplication::child(k);
            auto *widget = window ? qobject_cast<QWidget *>(window->object()) : nullptr;
            // Only widgets embedded in a scene are left out; a window with no widget behind it
            // stays in the list.
            if (window && !(widget && widget->graphicsProxyWidget()))
                shown.append(window);
        }
        return shown;
    }
    int childCount() const override { return int(windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> shown = windows();
        // The index counts the filtered windows, so it must not be handed to the base class, which
        // counts the embedded edits as well.
        return index >= 0 && index < shown.size() ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(windows().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
};

// The order of the tests matters: an open list is a QGraphicsObject too and has to be caught
// before the general case. Views without a stage keyboard, ordinary line edits and foreign scenes
// get null, which leaves them to Qt's other factories. A TextInput is passed over as well, because
// it is read through its line edit.
QAccessibleInterface *stageFactory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    if (auto *view = qobject_cast<QGraphicsView *>(object); view && StageKeyboard::ofView(view))
        return new ViewAccessible(view);
    if (auto *edit = qobject_cast<QLineEdit *>(object);
        edit && qobject_cast<TextInput *>(edit->graphicsProxyWidget()))
        return new InputAccessible(edit);
    if (auto *list = qobject_cast<DropDownList *>(object))
        return new ListAccessible(list);
    auto *item = qobject_cast<QGraphicsObject *>(object);
    if (item && StageKeyboard::of(item->scene()) && !qobject_cast<TextInput *>(item))
        return new ItemAccessible(item);
    return nullptr;
}

void announce(QObject *object, QAccessible::Event event)
{
    // With no assistive client active there is nobody to tell, so no event is built.
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleEvent e(object, event);
    QAccessible::updateAccessibility(&e);
}

} // namespace

void installStageAccessibility(QGraphicsView *view, StageKeyboard *keyboard)
{
    // The factory serves the whole process, so a second view must not install it again. The
    // connections below are made at each call, for the view and keyboard given.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(stageFactory);
    }
    // The view is the context object of these connections, so they end with it. The event has to
    // name the object that is read, which for an input is its line edit.
    QObject::connect(keyboard, &StageKeyboard::currentChanged, view, [](QGraphicsObject *item) {
        if (item)
            announce(readObject(item), QAccessible::Focus);
    });
    QObject::connect(keyboard, &StageKeyboard::dialogShown, view, [](QGraphicsObject *dialog) {
        announce(dialog, QAccessible::ObjectShow);
        announce(dialog, QAccessible::Alert);
    });
    QObject::connect(
        keyboard, &StageKeyboard::panelsChanged, view,
        [view](const QList<QGraphicsObject *> &shown, const QList<QGraphicsObject *> &hidden) {
            // Panels that went are announced before those that came, and one reorder on the view
            // closes the change, so that a client reads its children afresh.
            for (QGraphicsObject *panel : hidden)
                announce(panel, QAccessible::ObjectHide);
            for (QGraphicsObject *panel : shown) {
                announce(panel, QAccessible::ObjectShow);
                // A dialog also raises an alert, as a client may speak that at once where it would
                // pass over a mere show event.
                if (front::kindOf(panel) == front::Kind::Dialog)
                    announce(panel, QAccessible::Alert);
            }
            announce(view, QAccessible::ObjectReorder);
        });
}

} // namespace zyv
