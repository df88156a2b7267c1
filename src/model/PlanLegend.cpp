/*
 * Turns the two count lists into legend entries, fans before air-conditioners, where a list index
 * plus one is the catalogue position and kinds with a count of zero or less are skipped.
 */
#include "model/PlanLegend.h"

namespace zyv {

QList<PlanLegendEntry> planLegendEntries(const QList<int> &pacCounts, const QList<int> &fanCounts,
                                         const Catalogue &catalogue, const QList<int> &leftOutFans,
                                         const QList<int> &leftOutPacs)
{
    QList<PlanLegendEntry> entries;
    for (int e = 0; e < fanCounts.size(); ++e) {
        if (fanCounts[e] <= 0)
            continue;
        const int model = e + 1;
        // A model without a catalogue row keeps its entry, under an empty name.
        const ZyvRow *row = catalogue.zyvRow(model);
        entries.append(
            {true, model, row ? row->label : QString(), fanCounts[e], leftOutFans.contains(model)});
    }
    for (int k = 0; k < pacCounts.size(); ++k) {
        if (pacCounts[k] <= 0)
            continue;
        const int type = k + 1;
        entries.append({false, type, catalogue.PacTypeArray.value(type).label, pacCounts[k],
                        leftOutPacs.contains(type)});
    }
    return entries;
}

} // namespace zyv
