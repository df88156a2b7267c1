/*
 * Turns pen, touch and left-button mouse input into one sequence of signals: strokeBegan, any
 * number of strokeMoved, then strokeEnded, with points in the pad's own coordinates. The three
 * input paths share m_drawing, which is set at the start and read and cleared in one step at the
 * end, so a stray release ends nothing. Pen events arrive through takeTablet; padAt finds the pad
 * under a position.
 */
#include "platform/stage/InkPad.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>

namespace zyv {

InkPad::InkPad(const QString &name, QSizeF size, QGraphicsItem *parent) : Clip(name, size, parent)
{
    setTakesInput(true);
    // A finger draws: the touch is taken here, not turned into a mouse press.
    setAcceptTouchEvents(true);
}

InkPad *InkPad::padAt(const QGraphicsScene *scene, QPointF scenePos)
{
    const QList<QGraphicsItem *> items =
        scene->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    // The topmost visible item that takes the left button decides. If it is not a pad the result
    // is null, so a pen does not draw through something lying over a pad.
    for (QGraphicsItem *item : items) {
        if (!item->isVisible() || !(item->acceptedMouseButtons() & Qt::LeftButton))
            continue;
        return qobject_cast<InkPad *>(item->toGraphicsObject());
    }
    return nullptr;
}

bool InkPad::takeTablet(const QTabletEvent *event, QPointF scenePos)
{
    // A device without pressure reports 0 while it touches.
    const double pressure = event->pressure() > 0 ? event->pressure() : kNoPressure;
    const InkPoint point{mapFromScene(scenePos), pressure};
    switch (event->type()) {
    case QEvent::TabletPress:
        m_drawing = true;
        emit strokeBegan(point);
        return true;
    case QEvent::TabletMove:
        if (m_drawing)
            emit strokeMoved(point);
        // A pen moving without a press before it is reported as not taken.
        return m_drawing;
    case QEvent::TabletRelease:
        if (!std::exchange(m_drawing, false))
            return false;
        emit strokeMoved(point);
        emit strokeEnded();
        return true;
    default:
        return false;
    }
}

void InkPad::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_drawing = true;
    emit strokeBegan({event->pos(), kNoPressure});
}

void InkPad::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_drawing)
        emit strokeMoved({event->pos(), kNoPressure});
}

void InkPad::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!std::exchange(m_drawing, false))
        return;
    emit strokeMoved({event->pos(), kNoPressure});
    emit strokeEnded();
}

bool InkPad::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto *touch = static_cast<QTouchEvent *>(event);
        // Qt sends the updates and the end of a touch only to an item that accepted its begin.
        event->accept();
        if (touch->points().isEmpty())
            return true;
        // The first finger draws; a second one (a palm) is left out.
        const QEventPoint &finger = touch->points().constFirst();
        // A reading of 0 or of 1 counts as no pressure; 0.4 is passed on as it is.
        const double pressure =
            finger.pressure() > 0 && finger.pressure() < 1 ? finger.pressure() : kNoPressure;
        const InkPoint point{mapFromScene(finger.scenePosition()), pressure};
        if (event->type() == QEvent::TouchBegin) {
            m_drawing = true;
            emit strokeBegan(point);
        } else if (event->type() == QEvent::TouchUpdate && m_drawing) {
            emit strokeMoved(point);
        } else if (std::exchange(m_drawing, false)) {
            // A cancelled touch ends the stroke without a last point. An update without a begin
            // also comes to this branch, where the cleared flag makes it do nothing.
            if (event->type() == QEvent::TouchEnd)
                emit strokeMoved(point);
            emit strokeEnded();
        }
        return true;
    }
    default:
        return Clip::sceneEvent(event);
    }
}

} // namespace zyv
