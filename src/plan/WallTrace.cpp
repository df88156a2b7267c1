/*
 * Keeps the outline as a plain list of corners in which a closed outline ends with a repeat of its
 * first corner. A tap goes through the grid, then the closing test, then snapping; undo, clear and
 * restore work on the list directly. Walls are not stored but derived from neighbouring corners,
 * so they can't disagree with them.
 */
#include "plan/WallTrace.h"

#include <cmath>

namespace zyv {

QRectF cornerMarkerBox(QPointF corner, QSizeF markerSize)
{
    return {corner.x() - markerSize.width() / 2, corner.y() - markerSize.height() / 2,
            markerSize.width(), markerSize.height()};
}

QRectF wallBox(const QLineF &wall, double thickness)
{
    const double half = thickness / 2;
    // Normalized because a wall drawn leftwards or upwards gives a negative size. From (10, 50) to
    // (10, 20) at thickness 10, the box is x 5, y 15, 10 wide and 40 high.
    return QRectF(wall.p1(), wall.p2()).normalized().adjusted(-half, -half, half, half);
}

bool boxesOverlap(const QRectF &a, const QRectF &b)
{
    return a.intersects(b);
}

WallTrace::WallTrace(QSizeF markerSize) : m_markerSize(markerSize) {}

WallTrace::TapResult WallTrace::addCorner(QPointF tap)
{
    if (!m_drawMode)
        return TapResult::Ignored;
    m_closed = false;

    // Floor rather than truncation keeps the grid even across zero: 127 goes to 120 and -3 to -10.
    const QPointF onGrid(std::floor(tap.x() / kWallGrid) * kWallGrid,
                         std::floor(tap.y() / kWallGrid) * kWallGrid);
    if (m_corners.isEmpty()) {
        m_corners.append(onGrid);
        return TapResult::Added;
    }

    const QPointF first = m_corners.first();
    // With 36 px markers the boxes overlap when both x and y differ by less than 36, so by at most
    // 30 between grid points.
    if (boxesOverlap(cornerMarkerBox(onGrid, m_markerSize), cornerMarkerBox(first, m_markerSize))) {
        m_corners.append(first);
        m_closed = true;
        m_drawMode = false;
        return TapResult::Closed;
    }
    m_corners.append(snapToCorners(onGrid));
    return TapResult::Added;
}

QPointF WallTrace::snapToCorners(QPointF p) const
{
    // In tap order and from the position so far, so a later corner can
    // override an earlier one.
    for (const QPointF &c : m_corners) {
        // With earlier corners at x 100 and then 70, a tap at 130 moves to 100 and from there to
        // 70, although it began 60 away from 70.
        if (std::abs(p.x() - c.x()) < kWallSnapDistance)
            p.setX(c.x());
        if (std::abs(p.y() - c.y()) < kWallSnapDistance)
            p.setY(c.y());
    }
    return p;
}

bool WallTrace::traceOutline(const QList<QPointF> &corners)
{
    if (corners.size() < 2)
        return false;
    m_corners = corners;
    m_corners.append(corners.first());
    m_closed = true;
    m_drawMode = false;
    return true;
}

bool WallTrace::lineBack()
{
    m_closed = false;
    if (m_corners.isEmpty())
        return false;
    // On a closed outline this drops the repeated first corner, so only the closing wall goes.
    m_corners.removeLast();
    return true;
}

void WallTrace::lineDelete()
{
    m_closed = false;
    m_corners.clear();
}

QRectF WallTrace::markerBox(qsizetype index) const
{
    if (index < 0 || index >= m_corners.size())
        return {};
    return cornerMarkerBox(m_corners.at(index), m_markerSize);
}

std::optional<QLineF> WallTrace::wall(qsizetype index) const
{
    if (index < 1 || index >= m_corners.size())
        return std::nullopt;
    return QLineF(m_corners.at(index - 1), m_corners.at(index));
}

QRectF WallTrace::wallBoxAt(qsizetype index) const
{
    const auto line = wall(index);
    return line ? wallBox(*line) : QRectF();
}

void WallTrace::restore(const QList<QPointF> &corners, bool closed)
{
    m_corners = corners;
    // A closed outline needs its first corner repeated, hence at least two entries. Draw mode is
    // not restored here; the caller sets it.
    m_closed = closed && corners.size() > 1;
}

} // namespace zyv
