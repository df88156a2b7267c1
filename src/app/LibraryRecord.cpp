// The library's record of the proposal in progress: its number and revision
// on the pages, and whether it was exported.
#include "app/ProposalApp.h"
#include "design/Screens.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::proposalExported()
{
    if (m_proposal.record.exported)
        return;
    m_proposal.record.exported = true;
    proposalChanged();
}

QString ProposalApp::exportNumberText() const
{
    const ProposalRecord &r = m_proposal.record;
    return r.number.isEmpty() ? QString() : design::proposalNumberText(r.number, r.revision);
}

} // namespace zyv
