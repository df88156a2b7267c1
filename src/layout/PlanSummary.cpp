/*
 * Builds the Japanese sentence from plain counts, leaving out empty models and raising negative
 * numbers to zero.
 */
#include "layout/PlanSummary.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

int wallCount(int corners)
{
    // Zero corners would otherwise give -1 walls.
    return std::max(corners - 1, 0);
}

QString planSummary(int walls, const QList<std::pair<QString, int>> &fansByModel, int pacs)
{
    int fans = 0;
    QStringList models;
    for (const auto &[model, count] : fansByModel) {
        // Skipped before the sum, so a negative count cannot lower the fan total.
        if (count <= 0)
            continue;
        fans += count;
        models.append(u"%1 %2 台"_s.arg(model).arg(count));
    }
    QString text = u"壁 %1 本、循環ファン %2 台"_s.arg(std::max(walls, 0)).arg(fans);
    if (!models.isEmpty())
        text += u"（"_s + models.join(u"、"_s) + u"）"_s;
    return text + u"、空調機 %1 台"_s.arg(std::max(pacs, 0));
}

} // namespace zyv
