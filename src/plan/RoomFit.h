// The room drawn to scale in its frame when there is no drawing, and the
// reading of the typed room size and drawing scale.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace zyv {

// Stroke of the room rectangle, centred on its edges.
inline constexpr double kRoomRectStroke = 2;
// The width label sits this far above the rectangle, the depth label this far
// beyond its right edge.
inline constexpr double kRoomWidthLabelGap = 40;
inline constexpr double kRoomDepthLabelGap = 10;

struct RoomFit
{
    // The rectangle in frame coordinates: whole-pixel size, top left at
    // ((frame width - w) / 2, (frame height - h) / 2), possibly on a half pixel.
    QRectF rect;
    // Bar length for base10m: base10m x w / W, halves up.
    double barWidth = 0;
    QString widthLabel; // W in metres, shortest decimal text
    QString depthLabel; // D in metres
    // Stage y of the width label and stage x of the depth label; their other
    // coordinates are the layout's.
    double widthLabelY = 0;
    double depthLabelX = 0;
};

// Fits a room of widthMm x depthMm into frame (stage coordinates), keeping its
// proportions. Gives nothing when a side is not a positive finite number or the
// frame is empty, so such a size never reaches the rectangle or the scale.
//
// The depth label's x is frame x + rect x + drawn width + 10, where the drawn
// width is that of the stroke's box: a 2 px stroke centred on the edges reaches
// 1 px beyond each side, so the box is w + 2 wide. The label thus starts 11 px
// clear of the stroke's outer right edge.
std::optional<RoomFit> fitRoom(const QRectF &frame, double widthMm, double depthMm, double base10m);

// Shortest decimal text of a number: 5 -> "5", 7.5 -> "7.5".
QString shortestDecimal(double value);

// A typed number: empty reads as 0, a text that is not a decimal number
// ("." or "1.2.3") as NaN, which fails every comparison of the checks.
double readTypedNumber(const QString &text);

} // namespace zyv
