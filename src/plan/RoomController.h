// The room rectangle's controller: the room drawn to scale from its typed size
// when there is no drawing.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "plan/WallController.h"

#include <functional>

namespace zyv {

// What the room rectangle asks of the rest of the application.
struct RoomHooks
{
    // The input check of a screen (6 for the typed size); false when it has told of a fault.
    std::function<bool(unsigned)> checkPage;
    // The photo leaves the plan, and none still decoding may turn up on it.
    std::function<void()> dropPhoto;
    // The rectangle and its size labels drawn as the document's room has them.
    std::function<void(const ProposalRoom &)> drawRoom;
    // The scale bar at this length, with the icons sized and the ends placed to it.
    std::function<void(double)> setScaleBar;
    // The free ruler's handles shown or hidden.
    std::function<void(bool)> setBallsShown;
};

class RoomController
{
public:
    // Keeps the references only (see Stage); the walls are traced on the rectangle.
    RoomController(Stage &stage, Proposal &proposal, WallController &walls, RoomHooks hooks);

    // The room rectangle's handlers.
    void gotoPage06RoomSizeSet();
    void returnFromPage06();
    void makeAreaSq();

private:
    Stage &m_stage;
    Proposal &m_proposal;
    WallController &m_walls;
    RoomHooks m_hooks;
};

} // namespace zyv
