// What the plan page's legend lists: each kind placed on the plan, by name and
// count, on plain values.
#pragma once

#include "catalogue/Catalogue.h"

#include <QList>
#include <QString>

namespace zyv {

struct PlanLegendEntry
{
    bool fan = false;
    int kind = 0;         // fan model position 1 .. 8, or air-conditioner type position 1 .. 5
    QString name;         // the fan's model, or the air-conditioner's type
    int count = 0;        // icons on the plan, above 0
    bool leftOut = false; // placed, but not in the estimate and the quotation

    friend bool operator==(const PlanLegendEntry &, const PlanLegendEntry &) = default;
};

// pacCounts: icons of air-conditioner kinds 1 .. 5; fanCounts: icons of the fan
// layers in counting order (entry e is model position e + 1). Fans first, by
// model, then air-conditioners, by type; kinds without icons are left out.
// leftOutFans / leftOutPacs: the model and type positions the form has no row for.
QList<PlanLegendEntry> planLegendEntries(const QList<int> &pacCounts, const QList<int> &fanCounts,
                                         const Catalogue &catalogue,
                                         const QList<int> &leftOutFans = {},
                                         const QList<int> &leftOutPacs = {});

} // namespace zyv
