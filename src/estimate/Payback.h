// The simple payback period: the quotation's total over the annual saving in yen.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zyv {

// Years in tenths, rounded half up; none where nothing is saved.
std::optional<qint64> paybackTenths(qint64 total, qint64 annualFee);

// "投資回収の目安　約 8.7 年", or "投資回収の目安　—" where nothing is saved.
QString paybackText(qint64 total, qint64 annualFee);

} // namespace zyv
