// The application's window onto the stage: its keys and its close button go
// to the controller, which asks before the application ends.
#pragma once

namespace zyv {

class ProposalApp;
class StageView;

void connectWindow(ProposalApp &app, StageView &view);

} // namespace zyv
