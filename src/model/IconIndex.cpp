/*
 * Looks an icon up through a hash of list positions, checks the hit against the list itself and
 * rebuilds the hash once when that check fails.
 */
#include "model/IconIndex.h"

namespace zyv {

ProposalIcon *IconIndex::find(QList<ProposalIcon> &icons, int id)
{
    std::optional<qsizetype> at = position(icons, id);
    if (!at) {
        rebuild(icons);
        at = position(icons, id);
    }
    return at ? &icons[*at] : nullptr;
}

std::optional<qsizetype> IconIndex::position(const QList<ProposalIcon> &icons, int id) const
{
    const auto it = m_positions.constFind(id);
    // The range is tested before the id because the list may have shrunk.
    if (it == m_positions.cend() || *it >= icons.size() || icons.at(*it).id != id)
        return std::nullopt;
    return *it;
}

void IconIndex::rebuild(const QList<ProposalIcon> &icons)
{
    m_positions.clear();
    m_positions.reserve(icons.size());
    for (qsizetype k = 0; k < icons.size(); ++k)
        m_positions.insert(icons.at(k).id, k);
}

} // namespace zyv
