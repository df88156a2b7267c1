// Rules of the equipment icons, on plain values.
#pragma once

#include <QPointF>
#include <QtGlobal>

namespace zyv {

// An icon dropped right of x 950 and below y 602 (both strict) is removed.
inline bool inDeleteCorner(QPointF pos)
{
    return pos.x() > 950 && pos.y() > 602;
}

// Where an icon's kind stands in the proposal's list of icons: fans by kind,
// then air-conditioners by kind; within a kind, in the order they were added.
inline int iconRank(bool fan, int kind)
{
    return fan ? kind : 8 + kind;
}

// A quarter turn clockwise, kept between -180 and 180: 0, 90, 180, -90, 0.
int quarterTurn(int rotation);

// A tap turns the icon only when it came within `limit` ms of the press; the
// press time is kept in 32 bits, so the difference is taken modulo 2^32.
bool isQuickTap(qint64 now, qint32 pressedAt, quint32 limit);

} // namespace zyv
