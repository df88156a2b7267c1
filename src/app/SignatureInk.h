// The customer's signature as it is drawn: raw points from the pad in, smoothed
// strokes cut to the pad and bounded out, on plain values.
#pragma once

#include "platform/Ink.h"

#include <QRectF>

#include <optional>

namespace zyv {

// How far each point moves toward the finger (1 takes it as it comes): the
// jitter of a touch screen's samples goes, the shape of the hand stays.
inline constexpr double kInkSmoothing = 0.5;
// Points closer than this to the last one kept add nothing to the line.
inline constexpr double kInkMinStep = 1.0;

// A point on the pad: outside points moved onto its edge, the pressure into
// 0 .. 1; a point that is not finite gives none.
std::optional<InkPoint> inkOnPad(const InkPoint &raw, const QRectF &pad);
// The next kept point of a stroke whose last kept point is last: a step of
// kInkSmoothing toward raw.
InkPoint smoothedInk(const InkPoint &last, const InkPoint &raw);
// Strokes as a kept document may hold them: each point on the pad, at most
// maxPoints in all (the later ones cut), no empty strokes.
QList<InkStroke> boundedInk(const QList<InkStroke> &strokes, const QRectF &pad, int maxPoints);

// The strokes drawn so far on one pad.
class SignatureInk
{
public:
    SignatureInk(const QRectF &pad, int maxPoints) : m_pad(pad), m_maxPoints(maxPoints) {}

    void begin(const InkPoint &raw);
    void extend(const InkPoint &raw);
    // The finger lifted at its last point: the stroke ends there.
    void end();
    void clear();
    // The pad as it was: strokes drawn before, bounded as a kept document holds them.
    void restore(const QList<InkStroke> &strokes);

    const QList<InkStroke> &strokes() const { return m_strokes; }
    bool isEmpty() const { return m_strokes.isEmpty(); }
    int pointCount() const { return m_points; }

private:
    bool add(const InkPoint &point);

    QRectF m_pad;
    int m_maxPoints;
    QList<InkStroke> m_strokes;
    int m_points = 0;
    bool m_drawing = false;
    std::optional<InkPoint> m_lastRaw;
};

} // namespace zyv
