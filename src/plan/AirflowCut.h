// Where a fan's airflow stops at the traced walls: the walls in the hit bar's
// path, the nearest of them in the direction the fan faces, and the new band
// lengths. Plain values in and out; boxes are in stage pixels.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace zyv {

// A wall box narrower than this is upright, one lower than this is level.
inline constexpr double kAirflowWallSpan = 80;
// A band cut shorter than this (3 m in picture units) makes all four this long.
inline constexpr double kAirflowShortest = 30;

struct AirflowWall
{
    QRectF box;     // the stroke's box; empty for the first entry, which holds no line
    QPointF corner; // the later-tapped end of the wall
};

// The four bands of a fan picture, in picture units along its +x axis.
struct AirflowBands
{
    double wind01 = 0;
    double wind02 = 0;
    double wind03 = 0;
    double wind04 = 0;
};

struct AirflowInput
{
    QPointF fan;      // the fan's anchor
    int rotation = 0; // 0, 90, 180 or -90 (270 counts as -90)
    double scale = 1; // stage pixels per picture unit
    QRectF hitBarBox; // box of windHitBar
    // Boxes of the bands at their drawn length. Each band is tested before its
    // own length changes, so these are the boxes as they stand at each test.
    QRectF wind01Box;
    QRectF wind03Box;
    QRectF wind04Box;
    AirflowBands drawn; // the artwork's lengths
    double wind03X = 0; // offsets along the axis, in picture units
    double wind04X = 0;
    QList<AirflowWall> walls; // in tap order, index-aligned with the corners
};

struct AirflowResult
{
    // Indexes into the walls that lie in the path and count for the direction, in order.
    QList<qsizetype> hits;
    qsizetype chosen = -1; // the nearest of the hits, or -1
    double distance = 0;   // D: stage pixels from the fan to the chosen corner along the flow
    AirflowBands widths;   // the bands' new lengths
    bool cutShown = false; // wind01 shows in place of wind02
};

// The airflow cut of one release. Only this release's walls are considered.
// A corner level with or behind the anchor (D <= 0) gives a band length of 0,
// never a negative one; a wind04 cut that short still lifts all four to 30.
// A scale of 0 or less, or a rotation that is not a quarter turn, cuts nothing.
AirflowResult cutAirflow(const AirflowInput &input);

} // namespace zyv
