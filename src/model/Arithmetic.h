// Half-up rounding and 32-bit integer stores, shared by the estimate and the plan.
#pragma once

#include <QtGlobal>

#include <cmath>

namespace zyv {

// Nearest integer, the greater one when exactly halfway (also for negatives).
// Comparing the fraction avoids floor(x + 0.5) rounding 0.49999999999999994 up.
inline double roundHalfUp(double x)
{
    if (!std::isfinite(x))
        return x;
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1 : f;
}

// Store into a 32-bit signed field: fraction dropped, wrapped modulo 2^32 rather than
// undefined behaviour when out of range; NaN and infinities store as 0.
inline qint32 toInt32(double x)
{
    if (!std::isfinite(x))
        return 0;
    double m = std::fmod(std::trunc(x), 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<qint32>(static_cast<quint32>(m));
}

} // namespace zyv
