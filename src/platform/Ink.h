// Lines drawn by a finger, a pen or the mouse, as plain values: each point in
// the drawing area's own units, with the pressure it was drawn with.
#pragma once

#include <QList>
#include <QPointF>

namespace zyv {

// The pressure of a device that gives none (a mouse, most touch screens): the
// middle of the pen's range, so that such lines have the pen's usual width.
inline constexpr double kNoPressure = 0.5;

struct InkPoint
{
    QPointF pos;
    // 0 .. 1.
    double pressure = kNoPressure;
    bool operator==(const InkPoint &) const = default;
};

using InkStroke = QList<InkPoint>;

} // namespace zyv
