// Whole-number amounts with a comma before every group of three digits.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace zyv {

// The amount pattern: a digit followed by a multiple of three digits up to the
// end of its run of digits.
const QRegularExpression &amountPattern();

// Applies the pattern globally to a text ("1234567" -> "1,234,567").
QString applyAmountPattern(const QString &digits);

// Formats a whole number; a leading minus sign stays in front.
QString formatAmount(qint64 value);

} // namespace zyv
