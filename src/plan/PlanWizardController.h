// The floor-plan wizard's controller: the screens from the drawing choice to
// placement, by every path and back.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "model/ScaleRules.h"
#include "plan/RoomController.h"
#include "plan/WallController.h"

#include <functional>

namespace zyv {

// What the wizard asks of the rest of the application.
struct PlanWizardHooks
{
    // The input check of a screen (5: the typed scale, 12: the trace); false when it has told of a
    // fault.
    std::function<bool(unsigned)> checkPage;
    // The camera step begins; fromStart: on the camera start screen, where a cancelled pick goes
    // back.
    std::function<void(bool fromStart)> startCamera;
    // The photo held still, or free to move and zoom.
    std::function<void()> lockPhoto;
    std::function<void()> unlockPhoto;
    std::function<void(double)> setMaskOpacity;
    // The room rectangle and its size labels.
    std::function<void(bool)> setAreaShown;
    std::function<void(const QString &, const QString &)> setRoomLabels;
    // The scale bar: back to its start, its unit, shown or hidden, and at a length
    // with the icons sized and the ends placed to it.
    std::function<void()> resetScaleBar;
    std::function<void(const ScaleBarUnit &)> setBarUnit;
    std::function<void(bool)> setBarShown;
    std::function<void(double)> setScaleBar;
    // The icons sized to the bar as it stands.
    std::function<void()> sizeIcons;
    // The free ruler's handles shown or hidden.
    std::function<void(bool)> setBallsShown;
    // The footer back at its own place, and the price note shown or hidden.
    std::function<void()> footerHome;
    std::function<void(bool)> setKeisaiShown;
};

class PlanWizardController
{
public:
    // Keeps the references only (see Stage); parkedX is where hidden layers stand.
    PlanWizardController(Stage &stage, Proposal &proposal, const qint32 &parkedX,
                         WallController &walls, RoomController &room, PlanWizardHooks hooks);

    // The wizard's handlers.
    void A3GotoPage05Shukushaku();
    void A4GotoPage05Shukushaku();
    void gotoPage07CameraStartUnknown();
    void gotoPage07CameraStart50();
    void gotoPage07CameraStart100();
    void gotoPage07CameraStart200();
    void gotoPage07CameraStart250();
    void gotoPage07CameraStart300();
    void gotoPage07CameraStartOther();
    void returnFromPage05();
    void returnFromPage07();
    void gotoPage07CameraStart();
    void gotoPage08Camera();
    void gotoPage10PosFit();
    void returnFrom10PosFit();
    void gotoNextPageFrom10PosFit();
    void gotoPage11FreeShukushaku();
    void returnFrom11FreeShukushaku();
    void gotoPage12WallLine();
    void gotoNextPageFrom12WallLine();
    void gotoPage13Haichi();

    // The mask's opacity over the photo while the paper is fitted.
    double photoMaskAlpha = 0.5;

private:
    void choosePaper(unsigned mode);
    void cameraStartWithScale(double scaleNum);

    Stage &m_stage;
    Proposal &m_proposal;
    const qint32 &m_parkedX;
    WallController &m_walls;
    RoomController &m_room;
    PlanWizardHooks m_hooks;
};

} // namespace zyv
