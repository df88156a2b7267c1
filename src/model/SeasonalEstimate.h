// Seasonal power-saving estimate: summer cooling and winter heating, from the form's positions.
#pragma once

#include "catalogue/Catalogue.h"
#include "model/EstimateLog.h"

#include <array>

namespace zyv {

enum class Season
{
    Summer,
    Winter
};

inline constexpr unsigned int tanka = 27; // yen per kWh

// The air-conditioners' saving per degree of set-point moved (summer raised, winter
// lowered), in percent of their energy, and the hours they run in each season.
inline constexpr int summerSavingPercentPerDegree = 10;
inline constexpr int winterSavingPercentPerDegree = 12;
inline constexpr int hoursPerDay = 12;
inline constexpr int daysPerMonth = 25;
inline constexpr int summerMonths = 3; // July to September
inline constexpr int winterMonths = 4; // November to February
inline constexpr int seasonHours(Season season)
{
    return hoursPerDay * daysPerMonth * (season == Season::Summer ? summerMonths : winterMonths);
}

struct PacInputRow
{
    int typeData = 5; // data value of the selected type ("-" is 5)
    int model = 0;    // position in the type's model list
    int count = 0;
};

struct ZyvInputRow
{
    int model = 0; // position in ZyvNameArray
    int count = 0;
};

struct EstimateInput
{
    Season season = Season::Summer;
    std::array<PacInputRow, 4> pac{};
    int hzPos = 0; // 0: 50Hz, 1: 60Hz
    std::array<ZyvInputRow, 6> zyv{};
    int tempBfPos = 0; // present set-point, position in the season's temperature list
    int tempAfPos = 0; // set-point with fans
};

// Every figure of one season. Whole-number figures held as real stay double; the
// 32-bit fields are the ones the controller stores (before/setsuden Power and Fee).
struct SeasonalResult
{
    double pacPowerKw = 0;        // air-conditioners, two decimals
    qint32 beforePower = 0;       // present energy, kWh
    double beforeFee = 0;         // present cost, yen
    double zyvPowerW = 0;         // fans, W
    qint32 zyvEnergy = 0;         // fans, kWh
    double zyvFee = 0;            // fans, yen
    int steps = 0;                // set-point positions, after minus before
    double rate = 0;              // TempSetsudenRitsu
    double pacEnergyWithFans = 0; // air-conditioners at the set-point with fans, kWh
    double pacFeeWithFans = 0;    // yen
    double energyWithFans = 0;    // air-conditioners plus fans, kWh
    double feeWithFans = 0;       // yen
    qint32 setsudenPower = 0;     // energy saved, kWh, never negative
    qint32 setsudenFee = 0;       // cost saved, yen, never negative
    double rawPercentage = 0;     // rounded, before the correction (may be NaN or negative)
    int percentage = 0;           // saving percentage shown, never negative
    QList<LogLine> log;           // debug lines in order
};

SeasonalResult calculateSeason(const EstimateInput &in,
                               const Catalogue &catalogue = Catalogue::standard());

// Sums of both seasons; the percentage is weighted by the present energies.
struct AnnualFigures
{
    qint64 setsudenPower = 0; // kWh
    qint64 setsudenFee = 0;   // yen
    int percentage = 0;
};

AnnualFigures annualFigures(qint32 beforePowerNatsu, qint32 setsudenPowerNatsu,
                            qint32 setsudenFeeNatsu, qint32 beforePowerFuyu,
                            qint32 setsudenPowerFuyu, qint32 setsudenFeeFuyu);
AnnualFigures annualFigures(const SeasonalResult &summer, const SeasonalResult &winter);

} // namespace zyv
