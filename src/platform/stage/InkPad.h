// A drawing area of the stage: it takes its own presses from a finger (touch),
// a pen (tablet, with its pressure) and the mouse, and hands on each point in
// its own units. What is drawn is the owner's to keep and to paint.
#pragma once

#include "platform/Ink.h"
#include "platform/stage/Clip.h"

class QTabletEvent;

namespace zyv {

class InkPad : public Clip
{
    Q_OBJECT
public:
    explicit InkPad(const QString &name, QSizeF size, QGraphicsItem *parent = nullptr);

    // A pen's event at scenePos, as the stage view hands it on; true when taken.
    bool takeTablet(const QTabletEvent *event, QPointF scenePos);
    // The pad that a pen at scenePos would draw on: the topmost item there that
    // takes presses, if it is a pad.
    static InkPad *padAt(const QGraphicsScene *scene, QPointF scenePos);

signals:
    void strokeBegan(const zyv::InkPoint &point);
    void strokeMoved(const zyv::InkPoint &point);
    void strokeEnded();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    bool m_drawing = false;
};

} // namespace zyv
