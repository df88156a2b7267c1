/*
 * Shortens a fan's airflow bands at the nearest traced wall in its path. The rotation becomes one
 * of four directions, and walls that overlap the hit bar and stand across that direction are
 * collected. The one whose corner lies least far downstream sets the distance for the cuts, made
 * with wind01 first because it caps the later bands.
 */
#include "plan/AirflowCut.h"

#include "plan/WallTrace.h"

#include <algorithm>

namespace zyv {

namespace {

enum class Facing
{
    None,
    Right, // r = 0
    Down,  // r = 90
    Left,  // r = 180
    Up,    // r = -90
};

// The second modulo brings negative angles into 0 to 359, so -90 becomes 270 and gives Up.
Facing facing(int rotation)
{
    switch (((rotation % 360) + 360) % 360) {
    case 0:
        return Facing::Right;
    case 90:
        return Facing::Down;
    case 180:
        return Facing::Left;
    case 270:
        return Facing::Up;
    default:
        return Facing::None;
    }
}

// Width is tested first, so a 50 by 50 box is upright and counts only for Right and Left.
bool counts(const QRectF &wall, Facing f)
{
    if (wall.width() < kAirflowWallSpan)
        return f == Facing::Right || f == Facing::Left;
    if (wall.height() < kAirflowWallSpan)
        return f == Facing::Down || f == Facing::Up;
    return false;
}

// How far downstream a point lies; smaller is nearer the fan.
double downstream(QPointF p, Facing f)
{
    switch (f) {
    case Facing::Right:
        return p.x();
    case Facing::Down:
        return p.y();
    case Facing::Left:
        return -p.x();
    case Facing::Up:
        return -p.y();
    case Facing::None:
        break;
    }
    return 0;
}

} // namespace

AirflowResult cutAirflow(const AirflowInput &in)
{
    AirflowResult out;
    out.widths = in.drawn;
    const Facing f = facing(in.rotation);
    if (f == Facing::None)
        return out;

    for (qsizetype k = 0; k < in.walls.size(); ++k) {
        const QRectF &box = in.walls.at(k).box;
        if (boxesOverlap(in.hitBarBox, box) && counts(box, f))
            out.hits.append(k);
    }
    // Leaves before the division by scale; hits stay listed while chosen remains -1.
    if (out.hits.isEmpty() || in.scale <= 0)
        return out;

    out.chosen = out.hits.first();
    // The strict comparison keeps the earlier-tapped wall on a tie.
    for (qsizetype k : out.hits)
        if (downstream(in.walls.at(k).corner, f) < downstream(in.walls.at(out.chosen).corner, f))
            out.chosen = k;
    const AirflowWall &wall = in.walls.at(out.chosen);
    out.distance = downstream(wall.corner, f) - downstream(in.fan, f);

    const auto cut = [&](double offset) {
        return std::max(0.0, (out.distance + offset) / in.scale);
    };
    AirflowBands &w = out.widths;
    if (boxesOverlap(in.wind01Box, wall.box)) {
        w.wind01 = cut(0);
        out.cutShown = true;
    }
    // A band that misses the wall is still held to wind01, cut or not.
    if (boxesOverlap(in.wind03Box, wall.box))
        w.wind03 = cut(in.wind03X);
    else if (w.wind03 > w.wind01)
        w.wind03 = w.wind01;
    if (boxesOverlap(in.wind04Box, wall.box)) {
        w.wind04 = cut(in.wind04X);
        // Overrides the cuts above too: a wind04 of 20 makes all four 30, the one place wind02
        // changes.
        if (w.wind04 < kAirflowShortest)
            w = {kAirflowShortest, kAirflowShortest, kAirflowShortest, kAirflowShortest};
    } else if (w.wind04 > w.wind01) {
        w.wind04 = w.wind01;
    }
    return out;
}

} // namespace zyv
