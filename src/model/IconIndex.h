// The proposal's icon entries by id, in constant time: every property an icon
// sets looks its entry up, so a linear search would make a resume of n icons
// cost n squared.
#pragma once

#include "model/Proposal.h"

#include <QHash>

namespace zyv {

class IconIndex
{
public:
    // The entry of that id in icons, or null. The index follows the list by
    // itself: a position that no longer holds the id, or an id it does not
    // know, has it built again from the list, so it is never wrong, whoever
    // changed the list. Only a look-up that finds nothing costs the list's length.
    ProposalIcon *find(QList<ProposalIcon> &icons, int id);

private:
    void rebuild(const QList<ProposalIcon> &icons);
    std::optional<qsizetype> position(const QList<ProposalIcon> &icons, int id) const;

    QHash<int, qsizetype> m_positions;
};

} // namespace zyv
