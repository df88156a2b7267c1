// Scale, bar heights and ticks of the estimate's bar graphs.
#pragma once

#include "model/EstimateLog.h"

#include <array>
#include <span>

namespace zyv {

struct SeasonalResult;

inline constexpr int graphMemoriH = 30; // pixels per scale unit

inline constexpr std::array<qint64, 14> energyGraphSteps{
    10, 20, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
inline constexpr std::array<qint64, 21> costGraphSteps{
    10,    20,    50,    100,   200,    250,    500,    1000,   2000,    2500,   5000,
    10000, 20000, 25000, 50000, 100000, 200000, 250000, 500000, 1000000, 2000000};

struct GraphTick
{
    double y = 0;      // whole pixels, in the coordinates of the bar base line
    double labelY = 0; // y - 10
    qint64 value = 0;  // label value, unformatted
    bool visible = true;
};

struct GraphScale
{
    qint32 halfDiff = 0;  // h
    qint32 unit = 0;      // u, never 0 (see graphScale)
    qint32 axisFloor = 0; // F
    double presentBarHeight = 0;
    double fansBarHeight = 0;  // bar of the value with fans
    qint32 q = 0;              // four fifths of u
    qint64 step = 0;           // t
    qint32 firstTickValue = 0; // V
    std::array<GraphTick, 5> ticks{};
};

// First step not less than q. Beyond the list's end the 1-2-5 series carries on, so
// the ticks keep their usual spacing of at least 24 px instead of a zero step.
qint64 graphTickStep(qint32 q, std::span<const qint64> steps);

// One graph from the present value and the value with fans. barBaseY is the present bar's
// y (its base line); a tick above plotAreaY (smaller y) is hidden with its label.
// Equal values or values one apart give h = 0; the unit is then taken as 1, which keeps
// every figure finite and puts both bars one unit high (step 11 zeroes them anyway
// when nothing is saved).
GraphScale graphScale(double present, double withFans, std::span<const qint64> steps,
                      double barBaseY, double plotAreaY, int unitHeight = graphMemoriH);

// Where a graph's bars and plot area stand in its panel.
struct GraphFrame
{
    double barBaseY = 0;
    double plotAreaY = 0;
};

struct SeasonGraphInput
{
    double presentEnergy = 0;
    double energyWithFans = 0;
    double presentFee = 0;
    double feeWithFans = 0;
    qint32 energySaved = 0;
    qint32 feeSaved = 0;
    int percentage = 0;
    GraphFrame energyFrame;
    GraphFrame feeFrame;
};

// Both graphs of a season: bar heights already zeroed when the percentage is 0.
struct SeasonGraphs
{
    GraphScale energy;
    GraphScale fee;
    bool showEnergyLine = false; // also the marks and the arrowhead
    bool showFeeLine = false;
    QList<LogLine> log;
};

SeasonGraphs seasonGraphs(const SeasonGraphInput &in);
SeasonGraphs seasonGraphs(const SeasonalResult &season, GraphFrame energyFrame,
                          GraphFrame feeFrame);

// Clockwise turn of an arrowhead, in degrees, from its line layer's drawn extent;
// 0 with nothing drawn.
double arrowAngle(double extentWidth, double extentHeight);

} // namespace zyv
