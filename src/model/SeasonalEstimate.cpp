/*
 * Estimates one season's energy and cost, at present and with fans, and the saving between them;
 * annualFigures then joins two seasons. Each figure feeds the next, from power to energy to cost,
 * and several are rounded on the way. Moving or dropping a rounding step therefore changes the
 * later figures.
 */
#include "model/SeasonalEstimate.h"

#include "model/Arithmetic.h"

using namespace Qt::StringLiterals;

namespace zyv {

SeasonalResult calculateSeason(const EstimateInput &in, const Catalogue &catalogue)
{
    const bool summer = in.season == Season::Summer;
    const double months = summer ? summerMonths : winterMonths;
    SeasonalResult r;

    // A position outside its list (never offered by the form) counts like the "-" row.
    double pacKw = 0;
    for (const PacInputRow &row : in.pac) {
        double kw = 0;
        if (const PacRow *model = catalogue.pacRow(row.typeData, row.model)) {
            const double capacity = summer ? model->coolKw : model->heatKw;
            const double cop = summer ? model->coolCop : model->heatCop;
            // A model without a COP adds nothing, which also avoids dividing by zero.
            if (cop != 0)
                kw = capacity * row.count / cop;
        }
        pacKw += kw;
    }
    // Rounded before the energy is taken from it: 20 kW at a COP of 3 becomes 6.67 kW, and a
    // summer of 12 x 25 x 3 hours then gives 6003 kWh, not 6000.
    r.pacPowerKw = roundHalfUp(pacKw * 100) / 100;

    const double beforeEnergy =
        roundHalfUp(r.pacPowerKw * double(hoursPerDay) * double(daysPerMonth) * months);
    r.beforePower = toInt32(beforeEnergy);
    r.beforeFee = beforeEnergy * tanka;

    double zyvW = 0;
    for (const ZyvInputRow &row : in.zyv) {
        if (const ZyvRow *fan = catalogue.zyvRow(row.model))
            zyvW += static_cast<double>(fan->watts(in.hzPos)) * row.count;
    }
    r.zyvPowerW = zyvW;
    // Watts become kilowatts here, and the fee below is charged on the whole kWh.
    r.zyvEnergy =
        toInt32(roundHalfUp(zyvW / 1000 * double(hoursPerDay) * double(daysPerMonth) * months));
    r.zyvFee = static_cast<double>(r.zyvEnergy) * tanka;

    // Two positions up in summer give a rate of 0.2, two down in winter 0.24. A move the other way
    // makes the rate negative, so the energy with fans rises above the present one.
    r.steps = in.tempAfPos - in.tempBfPos;
    // The same doubles as steps / 10.0 and steps * 0.12.
    r.rate = summer ? r.steps * summerSavingPercentPerDegree / 100.0
                    : -r.steps * (winterSavingPercentPerDegree / 100.0);

    r.pacEnergyWithFans = roundHalfUp(beforeEnergy * (1 - r.rate));
    r.pacFeeWithFans = r.pacEnergyWithFans * tanka;
    r.energyWithFans = r.pacEnergyWithFans + r.zyvEnergy;
    r.feeWithFans = r.pacFeeWithFans + r.zyvFee;

    // Fans that cost more than they save show as 0, not as a loss.
    r.setsudenPower = qMax(toInt32(beforeEnergy - r.energyWithFans), 0);
    r.setsudenFee = qMax(toInt32(r.beforeFee - r.feeWithFans), 0);

    // 0 / 0 gives NaN, which the comparison sends to 0 with the negatives.
    r.rawPercentage = roundHalfUp(r.setsudenPower / beforeEnergy * 100);
    r.percentage = r.rawPercentage > 0 ? toInt32(r.rawPercentage) : 0;

    r.log = {
        {u"PAC電力量:"_s, logValue(beforeEnergy)},
        {u"PAC電気代:"_s, logValue(r.beforeFee)},
        {u"PAC節電率："_s, logValue(r.rate)},
        {u"節電時PAC電力量:"_s, logValue(r.pacEnergyWithFans)},
        {u"節電時PAC電気代:"_s, logValue(r.pacFeeWithFans)},
        {u"ZYV消費電力:"_s, logValue(r.zyvEnergy)},
        {u"ZYV電気代:"_s, logValue(r.zyvFee)},
        {u"節約時電力量"_s, logValue(r.energyWithFans)},
        {u"節約時電気代:"_s, logValue(r.feeWithFans)},
        {u"節電電力量:"_s, logValue(r.setsudenPower)},
        {u"節電電気代:"_s, logValue(r.setsudenFee)},
    };
    if (summer)
        r.log.append({u"After節電率:"_s, logValue(r.rawPercentage)});
    return r;
}

AnnualFigures annualFigures(qint32 beforePowerNatsu, qint32 setsudenPowerNatsu,
                            qint32 setsudenFeeNatsu, qint32 beforePowerFuyu,
                            qint32 setsudenPowerFuyu, qint32 setsudenFeeFuyu)
{
    AnnualFigures a;
    // Widened before adding, so two large 32-bit seasons cannot overflow.
    a.setsudenPower = qint64(setsudenPowerFuyu) + setsudenPowerNatsu;
    a.setsudenFee = qint64(setsudenFeeFuyu) + setsudenFeeNatsu;
    const qint64 before = qint64(beforePowerFuyu) + beforePowerNatsu;
    // Savings of 200 out of 1000 and 480 out of 2000 give 680 / 3000, shown as 23, where the plain
    // mean of 20 and 24 would be 22. With no present energy the percentage stays 0.
    if (before != 0)
        a.percentage = toInt32(roundHalfUp(double(a.setsudenPower) / double(before) * 100));
    return a;
}

AnnualFigures annualFigures(const SeasonalResult &summer, const SeasonalResult &winter)
{
    return annualFigures(summer.beforePower, summer.setsudenPower, summer.setsudenFee,
                         winter.beforePower, winter.setsudenPower, winter.setsudenFee);
}

} // namespace zyv
