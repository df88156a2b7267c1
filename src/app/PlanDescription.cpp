#include "app/PlanDescription.h"

#include "app/ProposalApp.h"
#include "design/IconArtwork.h"
#include "layout/PlanSummary.h"
#include "platform/stage/StageFront.h"

namespace zyv {

void describePlan(ProposalApp &app)
{
    QGraphicsObject *area = app.node(QStringLiteral("pageGrid"));
    if (!area)
        return;
    // Made when read, so it always tells the proposal as it stands.
    const front::Describer describe = [&app] {
        const Proposal &proposal = app.proposal();
        // The fans by model, VN-01 to VN-08 (kinds 7 and 8 are VN-08 and VN-07).
        QList<std::pair<QString, int>> fans;
        for (int kind : {1, 2, 3, 4, 5, 6, 8, 7}) {
            const auto count = std::count_if(
                proposal.icons.cbegin(), proposal.icons.cend(),
                [kind](const ProposalIcon &icon) { return icon.fan && icon.kind == kind; });
            fans.append({art::icons::fanModel(kind), int(count)});
        }
        const auto pacs = std::count_if(proposal.icons.cbegin(), proposal.icons.cend(),
                                        [](const ProposalIcon &icon) { return !icon.fan; });
        return planSummary(wallCount(int(proposal.walls.corners.size())), fans, int(pacs));
    };
    area->setProperty(front::kDescription, QVariant::fromValue(describe));
}

} // namespace zyv
