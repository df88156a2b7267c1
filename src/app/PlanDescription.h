// The plan area read out as a summary of what the proposal's plan holds.
#pragma once

namespace zyv {

class ProposalApp;

void describePlan(ProposalApp &app);

} // namespace zyv
