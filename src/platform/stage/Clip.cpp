#include "platform/stage/Clip.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QQueue>

namespace zyv {

Clip::Clip(const QString &name, QSizeF size, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_size(size)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
    if (size.isEmpty())
        setFlag(ItemHasNoContents);
}

void Clip::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    setFlag(ItemHasNoContents, size.isEmpty() && !m_painter);
}

QRectF Clip::boundingRect() const
{
    return QRectF(-m_anchor, m_size);
}

void Clip::setAnchor(QPointF anchor)
{
    prepareGeometryChange();
    m_anchor = anchor;
}

QPainterPath Clip::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect().adjusted(-m_hitMargin, -m_hitMargin, m_hitMargin, m_hitMargin));
    return path;
}

void Clip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_painter)
        m_painter(painter, *this);
}

void Clip::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    setFlag(ItemHasNoContents, !m_painter);
    update();
}

void Clip::setTakesInput(bool on)
{
    m_takesInput = on;
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
}

void Clip::setButtonMode(bool on)
{
    m_buttonMode = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void Clip::setHitMargin(qreal margin)
{
    prepareGeometryChange();
    m_hitMargin = margin;
}

void Clip::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QGraphicsObject *Clip::find(const QString &name) const
{
    return findDescendant(this, name);
}

bool Clip::hit(QPointF itemPos) const
{
    return shape().contains(itemPos);
}

void Clip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_takesInput || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_down = true;
    m_over = true;
    update();
    emit pressed(event->scenePos());
}

void Clip::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const bool over = hit(event->pos());
    if (over)
        emit moved(event->scenePos());
    if (m_over && !over) {
        m_over = false;
        update();
        emit left();
    } else if (!m_over && over) {
        m_over = true;
        update();
    }
}

void Clip::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    update();
    // A handler of the press may have moved this clip away (a screen change):
    // the release then no longer lands on it.
    if (!hit(event->pos()))
        return;
    emit released(event->scenePos());
    if (wasDown)
        emit tapped(event->scenePos());
}

QGraphicsObject *findDescendant(const QGraphicsItem *root, const QString &name)
{
    QQueue<const QGraphicsItem *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        const QGraphicsItem *item = queue.dequeue();
        for (QGraphicsItem *child : item->childItems()) {
            if (QGraphicsObject *object = child->toGraphicsObject();
                object && object->objectName() == name)
                return object;
            queue.enqueue(child);
        }
    }
    return nullptr;
}

} // namespace zyv
