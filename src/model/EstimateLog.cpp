#include "model/EstimateLog.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv {

Q_LOGGING_CATEGORY(lcEstimate, "zyv.estimate", QtWarningMsg)

QString logValue(double value)
{
    if (std::isnan(value))
        return u"NaN"_s;
    // Whole figures print as integers ('g' would give 1e+06, and -0 would show its sign).
    if (std::trunc(value) == value && std::abs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void writeEstimateLog(const QList<LogLine> &lines)
{
    for (const LogLine &line : lines)
        qCDebug(lcEstimate).noquote().nospace() << line.label << line.value;
}

} // namespace zyv
