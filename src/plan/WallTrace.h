// The traced wall outline as a value: corners in tap order, whether the
// outline is closed, and whether taps add corners.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace zyv {

// The corner marker's artwork is centred on its corner; its box decides how
// near the first corner a tap must land to close the outline.
inline constexpr double kCornerMarkerSize = 36;
inline constexpr double kWallGrid = 10;
// An earlier corner's x or y is taken when the new one is nearer than this.
inline constexpr double kWallSnapDistance = 40;
inline constexpr double kWallThickness = 10;
inline constexpr unsigned kWallColor = 0x4F4F4F;

// Box of a corner marker of markerSize centred on corner.
QRectF cornerMarkerBox(QPointF corner, QSizeF markerSize = {kCornerMarkerSize, kCornerMarkerSize});

// Box of a wall's stroke with round ends: |dx| + 10 wide, |dy| + 10 high.
QRectF wallBox(const QLineF &wall, double thickness = kWallThickness);

// The overlap test of two bounding boxes: QRectF::intersects, so boxes that
// only touch along an edge or at a corner do not overlap, and an empty box
// overlaps nothing.
bool boxesOverlap(const QRectF &a, const QRectF &b);

class WallTrace
{
public:
    enum class TapResult
    {
        Ignored, // draw mode is off
        Added,   // a corner (and, from the second on, a wall) was added
        Closed,  // the corner landed on the first one; draw mode is now off
    };

    explicit WallTrace(QSizeF markerSize = {kCornerMarkerSize, kCornerMarkerSize});

    // A tap on the tracing surface, in stage pixels. While draw mode is on the
    // outline is reopened (a closed outline continues from its last corner)
    // and a corner is appended: the tap floored to the 10 px grid, then either
    // closed onto the first corner when its marker box overlaps the first
    // one's (tested before any snapping), or snapped to the earlier corners'
    // x and y.
    TapResult addCorner(QPointF tap);

    // Traces a whole outline at once, as if its corners had been tapped in
    // order and then the first again, but exactly where they are (no grid, no
    // snapping): the trace so far is replaced, the first corner is repeated at
    // the end and the outline is closed, draw mode off. Fewer than two corners
    // leave the trace as it was and give false.
    bool traceOutline(const QList<QPointF> &corners);

    // Undo: reopens and drops the last corner and its wall. False when there
    // was none. Draw mode is left to the caller (undo switches it on).
    bool lineBack();
    // Clear: reopens and drops every corner. Draw mode is left as it is.
    void lineDelete();
    // Puts back an outline kept earlier, as it was traced.
    void restore(const QList<QPointF> &corners, bool closed);

    void setDrawMode(bool on) { m_drawMode = on; }
    bool drawMode() const { return m_drawMode; }
    // The corner markers are hidden exactly while this is true.
    bool isClosed() const { return m_closed; }

    const QList<QPointF> &corners() const { return m_corners; }
    qsizetype count() const { return m_corners.size(); }
    QSizeF markerSize() const { return m_markerSize; }
    // Box of corner k's marker; an empty box outside the corners.
    QRectF markerBox(qsizetype index) const;

    // Wall k runs from corner k - 1 to corner k; there is no wall 0, and none
    // outside the corners.
    std::optional<QLineF> wall(qsizetype index) const;
    // The box of wall k; an empty box (overlapping nothing) for k = 0.
    QRectF wallBoxAt(qsizetype index) const;

private:
    QPointF snapToCorners(QPointF p) const;

    QList<QPointF> m_corners;
    QSizeF m_markerSize;
    bool m_closed = false;
    bool m_drawMode = false;
};

} // namespace zyv
