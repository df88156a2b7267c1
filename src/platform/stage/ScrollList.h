// A list that a finger drags and the mouse wheel scrolls: the content clip
// moves inside a viewport clip that clips it, a thumb beside it shows where
// the view is, and a press that does not become a drag is a tap.
#pragma once

#include <QObject>
#include <QPointF>

namespace zyv {

class Clip;

class ScrollList : public QObject
{
    Q_OBJECT
public:
    // The viewport takes the input; the thumb stands at the viewport's side,
    // its top at the viewport's top, and is hidden while everything fits.
    ScrollList(Clip *viewport, Clip *content, Clip *thumb, QObject *parent = nullptr);

    // The content's height changed: the view is kept within its ends.
    void setContentHeight(qreal height);
    // The content's top relative to the viewport: 0 at the start, negative below it.
    void scrollTo(qreal offset);
    qreal offset() const;

    // A finger moving further than this drags instead of tapping.
    static constexpr qreal kDragSlop = 12;
    // A notch of the wheel (120) moves the content by this much.
    static constexpr qreal kWheelStep = 120;

signals:
    // A press and release without a drag, at the release.
    void tapped(QPointF scenePos);
    // Pressed and still undecided between a tap and a drag, or no longer.
    void pressedAt(QPointF scenePos);
    void pressEnded();

private:
    void press(QPointF scenePos);
    void move(QPointF scenePos);
    void release(QPointF scenePos);
    void endDrag();

    Clip *m_viewport;
    Clip *m_content;
    Clip *m_thumb;
    qreal m_thumbTop = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    qreal m_grabOffset = 0;
};

} // namespace zyv
