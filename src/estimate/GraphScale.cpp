/*
 * Turns two values, the present one and the one with fans, into a bar graph: half their difference
 * sets the unit, the unit sets the axis floor and bar heights, and a step close to the unit spaces
 * the ticks. A season runs this once for energy and once for fees, then flattens the bars when the
 * percentage is 0.
 */
#include "estimate/GraphScale.h"

#include "model/Arithmetic.h"
#include "model/SeasonalEstimate.h"

#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

int decimalDigits(qint32 n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

qint64 graphTickStep(qint32 q, std::span<const qint64> steps)
{
    // The steps must ascend, since the first fit is returned: q = 240 gives 250 from the energy
    // list.
    for (qint64 s : steps) {
        if (s >= q)
            return s;
    }
    const qint64 last = steps.empty() ? 0 : steps.back();
    // With q = 150000, past the energy list's 100000, the search reaches decade 100000, where 1
    // falls short and 2 gives 200000.
    for (qint64 decade = 1;; decade *= 10) {
        for (qint64 m : {1, 2, 5}) {
            if (m * decade >= q && m * decade > last)
                return m * decade;
        }
    }
}

GraphScale graphScale(double present, double withFans, std::span<const qint64> steps,
                      double barBaseY, double plotAreaY, int unitHeight)
{
    GraphScale g;
    const double H = unitHeight;

    g.halfDiff = toInt32(std::abs(present - withFans) / 2);
    // Two significant digits; below 10 the power is 0.1 and h comes back unchanged.
    const double magnitude = std::pow(10.0, decimalDigits(g.halfDiff) - 2);
    // A halfDiff of 347 has magnitude 10, so 34.7 rounds to 35 and the unit becomes 350.
    g.unit = toInt32(roundHalfUp(g.halfDiff / magnitude) * magnitude);
    if (g.unit == 0)
        g.unit = 1;
    const double u = g.unit;

    // One unit below the last multiple not above withFans, so that its bar stands one to two units
    // high: 1000 with u = 350 gives a floor of 350.
    g.axisFloor = toInt32(u * (std::floor(withFans / u) - 1));
    g.presentBarHeight = toInt32(present - g.axisFloor) / u * H;
    g.fansBarHeight = toInt32(withFans - g.axisFloor) / u * H;

    g.q = toInt32(std::floor(4 * u) / 5);
    g.step = graphTickStep(g.q, steps);
    const double t = static_cast<double>(g.step);
    // The first multiple of the step at or above the floor: floor 350 and step 500 give 500.
    g.firstTickValue = toInt32(std::ceil(g.axisFloor / t) * t);

    const double y0 = toInt32(barBaseY);
    const double firstY = roundHalfUp(y0 - (double(g.firstTickValue) - g.axisFloor) / u * H);
    for (int k = 0; k < int(g.ticks.size()); ++k) {
        GraphTick &tick = g.ticks[k];
        // Each tick is measured from the first, so rounding does not accumulate.
        tick.y = k == 0 ? firstY : roundHalfUp(firstY - double(k) * t / u * H);
        tick.labelY = tick.y - 10;
        tick.value = g.firstTickValue + k * g.step;
        tick.visible = !(tick.y < plotAreaY);
    }
    return g;
}

SeasonGraphs seasonGraphs(const SeasonGraphInput &in)
{
    SeasonGraphs s;
    s.energy = graphScale(in.presentEnergy, in.energyWithFans, energyGraphSteps,
                          in.energyFrame.barBaseY, in.energyFrame.plotAreaY);
    s.fee = graphScale(in.presentFee, in.feeWithFans, costGraphSteps, in.feeFrame.barBaseY,
                       in.feeFrame.plotAreaY);
    s.log.append({u"feeMemoriSize:"_s, QString::number(s.fee.step)});

    // Only the bars go flat; the unit and ticks keep their computed values.
    if (in.percentage == 0) {
        s.energy.presentBarHeight = s.energy.fansBarHeight = 0;
        s.fee.presentBarHeight = s.fee.fansBarHeight = 0;
    }
    s.showEnergyLine = in.energySaved != 0;
    s.showFeeLine = in.feeSaved != 0;
    return s;
}

SeasonGraphs seasonGraphs(const SeasonalResult &season, GraphFrame energyFrame, GraphFrame feeFrame)
{
    SeasonGraphInput in;
    in.presentEnergy = season.beforePower;
    in.energyWithFans = season.energyWithFans;
    in.presentFee = season.beforeFee;
    in.feeWithFans = season.feeWithFans;
    in.energySaved = season.setsudenPower;
    in.feeSaved = season.setsudenFee;
    in.percentage = season.percentage;
    in.energyFrame = energyFrame;
    in.feeFrame = feeFrame;
    return seasonGraphs(in);
}

double arrowAngle(double extentWidth, double extentHeight)
{
    return qRadiansToDegrees(std::atan2(extentHeight, extentWidth));
}

} // namespace zyv
