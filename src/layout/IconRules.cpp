/*
 * Turns angles and times presses by wrapping arithmetic, without keeping state.
 */
#include "layout/IconRules.h"

namespace zyv {

int quarterTurn(int rotation)
{
    int turned = (rotation + 90) % 360;
    // From 180 the sum 270 becomes -90.
    if (turned > 180)
        turned -= 360;
    else if (turned <= -180)
        turned += 360;
    return turned;
}

bool isQuickTap(qint64 now, qint32 pressedAt, quint32 limit)
{
    const quint32 held = quint32(now) - quint32(pressedAt);
    return held < limit;
}

} // namespace zyv
