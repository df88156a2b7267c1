#include "estimate/Payback.h"

using namespace Qt::StringLiterals;

namespace zyv {

std::optional<qint64> paybackTenths(qint64 total, qint64 annualFee)
{
    if (annualFee <= 0 || total < 0)
        return std::nullopt;
    // In whole numbers, so that a figure exactly halfway always goes up.
    return (20 * total + annualFee) / (2 * annualFee);
}

QString paybackText(qint64 total, qint64 annualFee)
{
    const std::optional<qint64> tenths = paybackTenths(total, annualFee);
    if (!tenths)
        return u"投資回収の目安　—"_s;
    return u"投資回収の目安　約 %1.%2 年"_s.arg(*tenths / 10).arg(*tenths % 10);
}

} // namespace zyv
