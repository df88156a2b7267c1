// The plan in words, for a listener: what it holds, counted.
#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zyv {

// The walls of a traced outline of that many corners; a closed outline ends
// on its first corner again.
int wallCount(int corners);

// 「壁 6 本、循環ファン 3 台（VN-04 2 台、VN-06 1 台）、空調機 2 台」: the fans
// by model in the order given, models without a fan left out.
QString planSummary(int walls, const QList<std::pair<QString, int>> &fansByModel, int pacs);

} // namespace zyv
