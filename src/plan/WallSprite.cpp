/*
 * Draws a single wall as a round-ended stroke whose box, hit area and painting all come from the
 * same optional line. Until lineTo sets that line, the box is empty and nothing is painted.
 */
#include "plan/WallSprite.h"

#include "plan/WallTrace.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace zyv {

WallSprite::WallSprite(QGraphicsItem *parent) : Clip(u"wallSprite"_s, {}, parent) {}

void WallSprite::setLineStyle(double thickness, quint32 rgb)
{
    // The thickness is part of boundingRect, so the scene must be told before it changes.
    prepareGeometryChange();
    m_thickness = thickness;
    m_color = QColor::fromRgb(rgb);
    update();
}

void WallSprite::lineTo(QPointF from, QPointF to)
{
    prepareGeometryChange();
    m_line = QLineF(from, to);
    // Qt doesn't call paint on an item that carries this flag.
    setFlag(ItemHasNoContents, false);
    update();
}

QRectF WallSprite::boundingRect() const
{
    return m_line ? wallBox(*m_line, m_thickness) : QRectF();
}

QPainterPath WallSprite::shape() const
{
    // The hit area is the full box, so a slanting wall is also hit beside its stroke.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void WallSprite::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_line)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A zero-length line still draws its round end: a dot.
    if (m_line->p1() == m_line->p2())
        painter->drawPoint(m_line->p1());
    else
        painter->drawLine(*m_line);
}

} // namespace zyv
