// What every benchmark prints: one line per figure, ours against a baseline
// measured in the same run, as the ratio of the minima and of the medians.
#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <sched.h>

namespace zyvbench {

inline double minimum(QList<double> v)
{
    return v.isEmpty() ? 0 : *std::min_element(v.begin(), v.end());
}

inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// figure | ours min / median | baseline min / median | ratio min / median | goal
inline void printFigure(const QString &figure, const QList<double> &ours,
                        const QList<double> &baseline, const char *unit, const QString &goal)
{
    const double oMin = minimum(ours), oMed = median(ours);
    const double bMin = minimum(baseline), bMed = median(baseline);
    std::printf(
        "%s | ours %.2f / %.2f %s | baseline %.2f / %.2f %s | ratio %.2f / %.2f | goal %s\n",
        qPrintable(figure), oMin, oMed, unit, bMin, bMed, unit, bMin > 0 ? oMin / bMin : 0.0,
        bMed > 0 ? oMed / bMed : 0.0, qPrintable(goal));
    std::fflush(stdout);
}

// Holds the process, and every thread it starts, to the first two cores it may use.
inline bool holdToTwoCores()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return false;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    return CPU_COUNT(&two) == 2 && sched_setaffinity(0, sizeof two, &two) == 0;
}

} // namespace zyvbench
