// What every benchmark prints: one line per figure, ours against a baseline
// measured in the same run, as the ratio of the minima and of the medians.
#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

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

} // namespace zyvbench
