// The estimate's debug log: fixed labels with values, silent unless enabled.
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>

namespace zyv {

Q_DECLARE_LOGGING_CATEGORY(lcEstimate)

struct LogLine
{
    QString label;
    QString value;

    friend bool operator==(const LogLine &, const LogLine &) = default;
};

// Value text of a figure: integers without a fraction, others in their shortest form.
QString logValue(double value);

// Writes each line to lcEstimate at debug level as label immediately followed by value.
void writeEstimateLog(const QList<LogLine> &lines);

} // namespace zyv
