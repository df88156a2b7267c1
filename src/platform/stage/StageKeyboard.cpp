/*
 * Lets the keyboard do on the stage what a finger does. An event filter sees each key press before
 * the view does. It calls follow() to bring the stored focus in line with what is in front, hands
 * the key to key(), and after a key that was used calls follow() again. The focus moves through
 * setCurrent(), which also redraws the ring, and controls are worked through front::tap() or a
 * clip's own drag signals. Whether the ring shows hangs on one shared flag, m_keyboardUsed, set by
 * keys and cleared by a touch or click.
 */
#include "platform/stage/StageKeyboard.h"

#include "platform/stage/StageActions.h"

#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/TextInput.h"

#include <QAccessible>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace zyv {

namespace {

// The scene and the view both carry the keyboard's pointer under this name; of() and ofView() read
// it back.
constexpr char kKeyboardProperty[] = "zyvStageKeyboard";
// Above every panel, window and open list.
constexpr qreal kRingZ = 20000;
// How often the focus follows the stage while assistive technology listens.
constexpr int kFollowMs = 250;

} // namespace

// The focus ring: drawn on the view only, never into a page rendered from the scene.
class FocusRing : public QGraphicsObject
{
public:
    // The viewport pointer is only compared with the widget being painted, never followed.
    FocusRing(const FocusRingLook &look, const QWidget *viewport)
        : m_look(look), m_viewport(viewport)
    {
        setZValue(kRingZ);
        // Without this the ring, lying on top of everything, would take the clicks meant for the
        // control under it.
        setAcceptedMouseButtons(Qt::NoButton);
        setVisible(false);
    }
    void setBox(const QRectF &box)
    {
        if (box == m_box)
            return;
        // Must run before m_box changes: the scene still needs the old bounding rectangle to
        // repaint the place the ring leaves.
        prepareGeometryChange();
        m_box = box;
    }
    QRectF boundingRect() const override
    {
        // Room for the wider pen, half of which falls outside the box. With a width of 3 the
        // margin is 8, while the halo pen of 7 reaches 3.5 out.
        const qreal m = m_look.width * 2 + 2;
        return m_box.adjusted(-m, -m, m, m);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget) override
    {
        // The widget is null when the scene is rendered to a page or image, and a different one
        // when another view shows the same scene.
        if (!widget || widget != m_viewport || m_box.isEmpty())
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        // A light edge on both sides of the ring keeps it clear on dark controls.
        painter->setPen(QPen(m_look.halo, m_look.width + 4));
        painter->drawRoundedRect(m_box, 8, 8);
        // Drawn second, over the middle of the halo: with a width of 3 the halo is 7 wide, so 2
        // stay visible on each side.
        painter->setPen(QPen(m_look.ring, m_look.width));
        painter->drawRoundedRect(m_box, 8, 8);
    }

private:
    FocusRingLook m_look;
    const QWidget *m_viewport;
    QRectF m_box;
};

StageKeyboard::StageKeyboard(QGraphicsView *view, const FocusRingLook &look)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_look(look)
{
    // Keys come to the view first, wherever the focus is on the stage; a
    // touch or click anywhere on it takes the ring away.
    view->installEventFilter(this);
    // Both are needed: keys arrive at the view, mouse and touch events at its viewport.
    view->viewport()->installEventFilter(this);
    view->setProperty(kKeyboardProperty, QVariant::fromValue<QObject *>(this));
    attach();
    auto *timer = new QTimer(this);
    timer->setInterval(kFollowMs);
    // Keys call follow() themselves. The timer catches changes that come without a key, so that
    // the signals reach assistive technology in time.
    connect(timer, &QTimer::timeout, this, [this] {
        if (QAccessible::isActive())
            follow();
    });
    timer->start();
}

// The scene may live on, so its property must not keep a pointer to this object. If the scene went
// first, it deleted the ring with its other items; both QPointers are then null and nothing is
// done twice.
StageKeyboard::~StageKeyboard()
{
    if (m_scene)
        m_scene->setProperty(kKeyboardProperty, {});
    delete m_ring.data();
}

// Does nothing while the scene is unchanged and the ring exists. If the same scene has deleted the
// ring, as QGraphicsScene::clear() does, a new one is made. On a change of scene the ring is taken
// out of the old one and reused, and what was remembered of the old stage is dropped without
// signals.
void StageKeyboard::attach()
{
    QGraphicsScene *scene = m_view->scene();
    if (scene == m_scene && (m_ring || !scene))
        return;
    if (m_scene && m_scene != scene) {
        m_scene->setProperty(kKeyboardProperty, {});
        if (m_ring)
            m_scene->removeItem(m_ring);
        m_current.clear();
        m_dialog.clear();
        m_beforeDialog.clear();
        m_panels.clear();
    }
    m_scene = scene;
    if (!scene)
        return;
    scene->setProperty(kKeyboardProperty, QVariant::fromValue<QObject *>(this));
    if (!m_ring)
        m_ring = new FocusRing(m_look, m_view->viewport());
    // The scene owns the ring from here until removeItem() gives it back.
    scene->addItem(m_ring);
}

StageKeyboard *StageKeyboard::of(const QGraphicsScene *scene)
{
    return scene ? qobject_cast<StageKeyboard *>(
                       scene->property(kKeyboardProperty).value<QObject *>())
                 : nullptr;
}

StageKeyboard *StageKeyboard::ofView(const QWidget *view)
{
    return view
               ? qobject_cast<StageKeyboard *>(view->property(kKeyboardProperty).value<QObject *>())
               : nullptr;
}

bool StageKeyboard::ringShown() const
{
    return m_ring && m_ring->scene() && m_ring->isVisible();
}

// Follows first, so that a window that has just opened or closed is dealt with before the item is
// set and cannot override it later. An item outside the chain is ignored.
void StageKeyboard::focus(QGraphicsObject *item)
{
    follow();
    if (item && front::keyboardChain(m_scene).contains(item))
        setCurrent(item, false);
}

void StageKeyboard::follow()
{
    attach();
    if (!m_scene)
        return;
    // Read once: the stage holds thousands of items, and this runs on every key.
    const front::Front now = front::frontOf(m_scene);
    const QList<QGraphicsObject *> &panels = now.panels;
    // The difference from the last look: with A and B remembered and B and C in front now, C is
    // shown and A hidden. A panel deleted meanwhile is a null QPointer and is not reported.
    QList<QGraphicsObject *> shown, hidden;
    for (QGraphicsObject *panel : panels)
        if (!m_panels.contains(panel))
            shown.append(panel);
    for (const QPointer<QGraphicsObject> &panel : std::as_const(m_panels))
        if (panel && !panels.contains(panel.data()))
            hidden.append(panel);
    if (!shown.isEmpty() || !hidden.isEmpty()) {
        // Stored before the signal, so a slot that calls follow() does not get the same change
        // again.
        m_panels.clear();
        for (QGraphicsObject *panel : panels)
            m_panels.append(panel);
        emit panelsChanged(shown, hidden);
    }
    const QList<QGraphicsObject *> &chain = now.chain;
    QGraphicsObject *dialog = now.dialog;
    if (dialog != m_dialog) {
        const bool opened = dialog != nullptr;
        // Only when no window was up: if one window follows another, the control from before the
        // first is kept.
        if (opened && !m_dialog)
            m_beforeDialog = m_current;
        // Set before setCurrent() and the signal, whose listeners may call follow() again.
        m_dialog = dialog;
        if (opened) {
            setCurrent(front::confirmButton(dialog), false);
            emit dialogShown(dialog);
            return;
        }
        // Closed: back where the focus stood before it opened.
        QGraphicsObject *back = m_beforeDialog;
        m_beforeDialog.clear();
        // The earlier control may be gone or covered by now; then nothing has the focus.
        setCurrent(chain.contains(back) ? back : nullptr, false);
        return;
    }
    if (m_current && !chain.contains(m_current)) {
        setCurrent(nullptr, false);
        return;
    }
    // A tap put the focus on an input.
    if (QGraphicsItem *focused = m_scene->focusItem()) {
        auto *input = qobject_cast<TextInput *>(focused->toGraphicsObject());
        if (input && input != m_current && chain.contains(input)) {
            setCurrent(input, false);
            return;
        }
    }
    // Nothing changed hands, but the focused control may have moved or changed size.
    placeRing();
}

// The one place where the focus changes. A drop-down that is left gets its list closed first, and
// currentChanged comes last, when current() and the ring already agree. Setting the same item
// again sends no signal but still resets the list row.
void StageKeyboard::setCurrent(QGraphicsObject *item, bool byKeyboard)
{
    if (byKeyboard)
        m_keyboardUsed = true;
    QGraphicsObject *previous = m_current;
    if (auto *dd = qobject_cast<DropDown *>(previous); dd && previous != item)
        dd->closeList();
    m_current = item;
    m_listRow = -1;
    // Only the keyboard moves the real focus: a touch user's keyboard is
    // neither called up nor sent away by a window opening or closing.
    if (m_keyboardUsed) {
        // On another kind of control the old input must lose the real focus, or typed characters
        // would still land in it. With no item at all the real focus stays where it is.
        if (auto *input = qobject_cast<TextInput *>(item))
            input->setFocus(Qt::TabFocusReason);
        else if (QGraphicsItem *focused = m_scene->focusItem(); focused && item)
            focused->clearFocus();
    }
    placeRing();
    if (previous != item)
        emit currentChanged(item);
}

// Puts the ring 4 outside the focused control, or just inside the current row while its list is
// open. With no focus the box is empty, which hides the ring.
void StageKeyboard::placeRing()
{
    QRectF box;
    if (m_current) {
        box = m_current->sceneBoundingRect().adjusted(-4, -4, 4, 4);
        auto *dd = qobject_cast<DropDown *>(m_current.data());
        if (dd && dd->isListOpen() && m_listRow >= 0)
            box = dd->list()->rowRect(m_listRow).adjusted(4, 3, -4, -3);
    }
    if (!m_ring)
        return;
    m_ring->setBox(box);
    m_ring->setVisible(m_keyboardUsed && !box.isEmpty());
    m_ring->update();
}

void StageKeyboard::step(bool forward)
{
    // Read again: following the stage may have closed a list.
    const QList<QGraphicsObject *> chain = front::keyboardChain(m_scene);
    if (chain.isEmpty()) {
        m_keyboardUsed = true;
        setCurrent(nullptr, true);
        return;
    }
    const auto at = chain.indexOf(m_current.data());
    const auto n = chain.size();
    // Wraps at both ends. Of 4 controls, forward from 3 gives (4 + 4) % 4 = 0 and back from 0
    // gives (-1 + 4) % 4 = 3; adding n keeps the left side from going negative. With no focus yet,
    // Tab starts at the first control and Shift+Tab at the last.
    qsizetype next = 0;
    if (at < 0)
        next = forward ? 0 : n - 1;
    else
        next = ((forward ? at + 1 : at - 1) + n) % n;
    setCurrent(chain[next], true);
}

bool StageKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view && watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // A finger or the mouse: the ring goes until the keyboard is used again.
        if (m_keyboardUsed) {
            // m_current stays, so the next Tab goes on from the same control.
            m_keyboardUsed = false;
            placeRing();
        }
        break;
    case QEvent::KeyPress: {
        if (watched != m_view)
            break;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        StageActions *actions = StageActions::of(m_scene);
        if (actions)
            actions->begin(keyEvent->key());
        follow();
        if (key(keyEvent)) {
            keyEvent->accept();
            // The key may have opened or closed a window or changed the screen; the focus goes
            // there now instead of at the next key. This also comes before end(), so it still
            // belongs to the same action.
            follow();
            if (actions)
                actions->end(keyEvent->key());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// Returns true when the key is used up here. The order matters: Tab first, then an open list, then
// a message window, and last the focused control by its kind.
bool StageKeyboard::key(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own; without it they count as the plain ones.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int k = event->key();
    if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // Shift+Tab may arrive as Backtab or as Tab with Shift; both go back.
        step(k == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    }
    const bool enter = (k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier;
    const bool space = k == Qt::Key_Space && mods == Qt::NoModifier;
    auto *dd = qobject_cast<DropDown *>(m_current.data());
    // Ahead of the window, so Escape closes only the list and leaves the window around it open.
    if (dd && dd->isListOpen())
        return listKey(event);
    if (m_dialog) {
        if (k == Qt::Key_Escape && mods == Qt::NoModifier) {
            m_keyboardUsed = true;
            front::tap(front::cancelButton(m_dialog));
            return true;
        }
        // Enter on one of the window's own buttons taps that button further down, even the
        // cancelling one. From anywhere else, such as an input, it confirms.
        const bool onButton = m_current && front::kindOf(m_current) == front::Kind::Button &&
                              m_current->topLevelItem() == m_dialog;
        if (enter && !onButton) {
            m_keyboardUsed = true;
            front::tap(front::confirmButton(m_dialog));
            return true;
        }
    }
    if (!m_current)
        return false;
    switch (front::kindOf(m_current)) {
    case front::Kind::Input:
        // Keys go on to the input; the focus it lost to a window comes back.
        if (!m_current->hasFocus())
            m_current->setFocus(Qt::OtherFocusReason);
        return false;
    case front::Kind::Button:
        if (enter || space) {
            m_keyboardUsed = true;
            front::tap(m_current);
            return true;
        }
        return false;
    case front::Kind::DropDown:
        if (enter || space || (k == Qt::Key_Down && mods == Qt::AltModifier)) {
            m_keyboardUsed = true;
            front::tap(m_current);
            if (dd->isListOpen()) {
                // Starts on the chosen row, or on the first when nothing is chosen and the index
                // is negative.
                m_listRow = std::max(dd->currentIndex(), 0);
                placeRing();
            }
            return true;
        }
        // A closed list changes nothing by arrows.
        return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    case front::Kind::Movable:
        return movableKey(event);
    default:
        return false;
    }
}

// Called only while the focused control is a drop-down with its list open, so the cast is not
// checked.
bool StageKeyboard::listKey(QKeyEvent *event)
{
    auto *dd = qobject_cast<DropDown *>(m_current.data());
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    m_keyboardUsed = true;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        const int last = dd->count() - 1;
        int row = std::max(m_listRow, 0);
        if (event->key() == Qt::Key_Up)
            row = mods == Qt::AltModifier ? row : row - 1;
        else if (event->key() == Qt::Key_Down)
            row += 1;
        else
            row = event->key() == Qt::Key_Home ? 0 : last;
        // Stops at the ends without wrapping: with 5 rows, Down on row 4 gives 5 and is held at 4.
        m_listRow = std::clamp(row, 0, last);
        dd->list()->scrollToRow(m_listRow);
        placeRing();
        if (event->key() == Qt::Key_Up && mods == Qt::AltModifier)
            dd->closeList();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const int row = m_listRow;
        // Cleared before the pick, so whatever the pick sets off no longer finds a current row.
        m_listRow = -1;
        dd->pickByUser(row);
        placeRing();
        return true;
    }
    case Qt::Key_Escape:
        m_listRow = -1;
        dd->closeList();
        placeRing();
        return true;
    default:
        // Nothing behind the open list takes keys.
        return true;
    }
}

bool StageKeyboard::movableKey(QKeyEvent *event)
{
    auto *clip = qobject_cast<Clip *>(m_current.data());
    if (!clip)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_R && mods == Qt::NoModifier) {
        // A quick tap turns it.
        m_keyboardUsed = true;
        front::tap(clip);
        return true;
    }
    // Combinations with Ctrl or Alt are left for others to handle.
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    const qreal distance = mods == Qt::ShiftModifier ? 10 : 1;
    QPointF by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = {-distance, 0};
        break;
    case Qt::Key_Right:
        by = {distance, 0};
        break;
    case Qt::Key_Up:
        by = {0, -distance};
        break;
    case Qt::Key_Down:
        by = {0, distance};
        break;
    default:
        return false;
    }
    m_keyboardUsed = true;
    // A drag of that distance, press to release; held long enough not to be a tap.
    const QPointF from = clip->mapToScene(clip->boundingRect().center());
    // The three signals must come in this order, as from a finger. Shift+Right on an item centred
    // at (100, 50) presses there, then moves to and releases at (110, 50).
    emit clip->pressed(from);
    emit clip->moved(from + by);
    emit clip->released(from + by);
    // Reads the item's real position, so the ring is right even if the item did not move the full
    // distance.
    placeRing();
    return true;
}

} // namespace zyv
