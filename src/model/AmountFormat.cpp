#include "model/AmountFormat.h"

using namespace Qt::StringLiterals;

namespace zyv {

const QRegularExpression &amountPattern()
{
    static const QRegularExpression pattern(u"(\\d)(?=(\\d{3})+(?!\\d))"_s);
    return pattern;
}

QString applyAmountPattern(const QString &digits)
{
    QString text = digits;
    return text.replace(amountPattern(), u"\\1,"_s);
}

QString formatAmount(qint64 value)
{
    return applyAmountPattern(QString::number(value));
}

} // namespace zyv
