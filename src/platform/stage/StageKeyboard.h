// Full use of the stage by keyboard: Tab and Shift+Tab go through the
// controls in front, Enter and Space tap the focused one, a message window
// answers Enter and Esc, a drop-down opens and picks by keys, and a movable
// item moves with the arrows and turns with R, through the same signals a
// finger raises. A ring shows the focus once the keyboard has been used and
// until the next touch.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QGraphicsObject;
class QGraphicsScene;
class QGraphicsView;
class QKeyEvent;

namespace zyv {

class FocusRing;

struct FocusRingLook
{
    QColor ring; // on light surfaces
    QColor halo; // the ring's inner edge, so it reads on dark controls too
    qreal width = 3;
};

class StageKeyboard : public QObject
{
    Q_OBJECT
public:
    StageKeyboard(QGraphicsView *view, const FocusRingLook &look);
    ~StageKeyboard() override;

    // The keyboard of a scene shown in a view that has one, or of a view.
    static StageKeyboard *of(const QGraphicsScene *scene);
    static StageKeyboard *ofView(const QWidget *view);
    // Takes to the scene the view shows now (the view shows a start scene first).
    void attach();
    QGraphicsView *view() const { return m_view; }

    QGraphicsObject *current() const { return m_current; }
    // The row an open drop-down's keys stand on.
    int listRow() const { return m_listRow; }
    bool ringShown() const;
    // Puts the keyboard on a control in front (assistive technology's focus
    // does so too); the ring shows only after keyboard use.
    void focus(QGraphicsObject *item);
    // Brings the focus in line with the stage: a control that left the front
    // loses it, a window that opened takes it, and one that closed gives it
    // back. Runs before every key and when assistive technology asks.
    void follow();

signals:
    // The focus moved to another control (or to none).
    void currentChanged(QGraphicsObject *item);
    // A message window or notice came to the front.
    void dialogShown(QGraphicsObject *dialog);
    // Panels came to the front or left it (a screen change, a window, a notice).
    void panelsChanged(const QList<QGraphicsObject *> &shown,
                       const QList<QGraphicsObject *> &hidden);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool key(QKeyEvent *event);
    bool listKey(QKeyEvent *event);
    bool movableKey(QKeyEvent *event);
    void step(bool forward);
    void setCurrent(QGraphicsObject *item, bool byKeyboard);
    void placeRing();

    QGraphicsView *m_view;
    QPointer<QGraphicsScene> m_scene;
    QPointer<FocusRing> m_ring;
    FocusRingLook m_look;
    QPointer<QGraphicsObject> m_current;
    QPointer<QGraphicsObject> m_dialog;
    QPointer<QGraphicsObject> m_beforeDialog; // focus to go back to when the window closes
    QList<QPointer<QGraphicsObject>> m_panels;
    bool m_keyboardUsed = false;
    int m_listRow = -1;
};

} // namespace zyv
