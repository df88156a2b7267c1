/*
 * Turns raw input points into strokes that stay on the pad and within a total number of points.
 * begin() opens a stroke, extend() adds smoothed points and end() closes it, with m_drawing
 * telling whether one is open. m_points counts the points of all strokes together and has to
 * change along with m_strokes.
 */
#include "app/SignatureInk.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace zyv {

std::optional<InkPoint> inkOnPad(const InkPoint &raw, const QRectF &pad)
{
    // Clamping would let a NaN through, so such a position is refused; a pressure that is not
    // finite only falls back to kNoPressure.
    if (!std::isfinite(raw.pos.x()) || !std::isfinite(raw.pos.y()))
        return std::nullopt;
    const double pressure = std::isfinite(raw.pressure) ? raw.pressure : kNoPressure;
    return InkPoint{QPointF(std::clamp(raw.pos.x(), pad.left(), pad.right()),
                            std::clamp(raw.pos.y(), pad.top(), pad.bottom())),
                    std::clamp(pressure, 0.0, 1.0)};
}

InkPoint smoothedInk(const InkPoint &last, const InkPoint &raw)
{
    return {last.pos + (raw.pos - last.pos) * kInkSmoothing,
            last.pressure + (raw.pressure - last.pressure) * kInkSmoothing};
}

QList<InkStroke> boundedInk(const QList<InkStroke> &strokes, const QRectF &pad, int maxPoints)
{
    QList<InkStroke> bounded;
    int points = 0;
    for (const InkStroke &stroke : strokes) {
        InkStroke kept;
        for (const InkPoint &raw : stroke) {
            // Leaves this stroke only; later ones come out empty and are dropped. With a limit of
            // 5, strokes of 3, 4 and 2 points become 3 and 2.
            if (points >= maxPoints)
                break;
            if (const std::optional<InkPoint> point = inkOnPad(raw, pad)) {
                kept.append(*point);
                ++points;
            }
        }
        if (!kept.isEmpty())
            bounded.append(kept);
    }
    return bounded;
}

bool SignatureInk::add(const InkPoint &point)
{
    if (m_points >= m_maxPoints || m_strokes.isEmpty())
        return false;
    m_strokes.last().append(point);
    ++m_points;
    return true;
}

void SignatureInk::begin(const InkPoint &raw)
{
    m_drawing = false;
    m_lastRaw.reset();
    const std::optional<InkPoint> point = inkOnPad(raw, m_pad);
    if (!point || m_points >= m_maxPoints)
        return;
    m_strokes.append(InkStroke{});
    m_drawing = add(*point);
    m_lastRaw = point;
}

void SignatureInk::extend(const InkPoint &raw)
{
    const std::optional<InkPoint> point = inkOnPad(raw, m_pad);
    if (!m_drawing || !point)
        return;
    // Set even when the step below is too short to add, so end() still knows the last place
    // touched.
    m_lastRaw = point;
    const InkPoint next = smoothedInk(m_strokes.last().constLast(), *point);
    if (QLineF(next.pos, m_strokes.last().constLast().pos).length() < kInkMinStep)
        return;
    // At the limit add() fails, and the stroke then takes no more points, not even from end().
    m_drawing = add(next);
}

void SignatureInk::end()
{
    // The smoothed line lags behind the finger: it ends where the finger lifted.
    if (m_drawing && m_lastRaw &&
        QLineF(m_lastRaw->pos, m_strokes.last().constLast().pos).length() >= kInkMinStep)
        add(*m_lastRaw);
    m_drawing = false;
    m_lastRaw.reset();
}

void SignatureInk::clear()
{
    m_strokes.clear();
    m_points = 0;
    m_drawing = false;
    m_lastRaw.reset();
}

void SignatureInk::restore(const QList<InkStroke> &strokes)
{
    clear();
    m_strokes = boundedInk(strokes, m_pad, m_maxPoints);
    // Restored points count towards the limit for strokes drawn afterwards.
    for (const InkStroke &stroke : std::as_const(m_strokes))
        m_points += int(stroke.size());
}

} // namespace zyv
