// One wall drawing of the trace: empty until it is given its straight line,
// then the line with round ends in the trace's width and colour.
#pragma once

#include "platform/stage/Clip.h"

#include <QColor>
#include <QLineF>

#include <optional>

namespace zyv {

class WallSprite : public Clip
{
    Q_OBJECT
public:
    explicit WallSprite(QGraphicsItem *parent = nullptr);

    void setLineStyle(double thickness, quint32 rgb);
    // Draws the one straight line of this wall, replacing any earlier one.
    void lineTo(QPointF from, QPointF to);

    std::optional<QLineF> line() const { return m_line; }
    double thickness() const { return m_thickness; }
    QColor color() const { return m_color; }

    // The stroke's box: |dx| + thickness wide, |dy| + thickness high; empty
    // while there is no line.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    std::optional<QLineF> m_line;
    double m_thickness = 1;
    QColor m_color = Qt::black;
};

} // namespace zyv
