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
    // As the pattern would put them, without running it: every figure on the
    // result screens and the quotation comes through here at each recompute.
    const QString digits = QString::number(value);
    const qsizetype sign = digits.startsWith(u'-') ? 1 : 0;
    const qsizetype count = digits.size() - sign;
    QString text;
    text.reserve(digits.size() + count / 3);
    text.append(QStringView(digits).first(sign));
    for (qsizetype k = 0; k < count; ++k) {
        if (k > 0 && (count - k) % 3 == 0)
            text.append(u',');
        text.append(digits[sign + k]);
    }
    return text;
}

} // namespace zyv
