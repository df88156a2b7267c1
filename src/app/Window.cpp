/*
 * Joins two signals into a round trip: quitRequested goes to the controller, whose quitConfirmed
 * returns to closeConfirmed.
 */
#include "app/Window.h"

#include "app/ProposalApp.h"
#include "platform/stage/StageView.h"

namespace zyv {

void connectWindow(ProposalApp &app, StageView &view)
{
    view.setAsksBeforeClosing(true);
    QObject::connect(&view, &StageView::quitRequested, &app, &ProposalApp::quitRequest);
    QObject::connect(&app, &ProposalApp::quitConfirmed, &view, &StageView::closeConfirmed);
}

} // namespace zyv
