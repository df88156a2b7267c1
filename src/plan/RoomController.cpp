/*
 * Turns a room size typed in metres into a rectangle drawn to scale, on which walls can then be
 * traced. Data runs from the screen's drafts through fitRoom into m_proposal.room, and from there
 * to the hooks that draw the room and set the scale bar. The sizes are read and fitted before a
 * panel is switched, so a refused size leaves page06 showing and the earlier room in place.
 */
#include "plan/RoomController.h"

#include "model/ScaleRules.h"
#include "plan/RoomFit.h"

using namespace Qt::StringLiterals;

namespace zyv {

RoomController::RoomController(Stage &stage, Proposal &proposal, WallController &walls,
                               RoomHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_walls(walls), m_hooks(std::move(hooks))
{
}

void RoomController::gotoPage06RoomSizeSet()
{
    m_stage.hidePanel(u"page12WallLine"_s);
    m_stage.hidePanel(u"pageDraw"_s);
    m_proposal.scale.mode = kScaleModeRoomSize;
    m_stage.hidePanel(u"page04Zumen"_s);
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.showPanel(u"page06RoomSizeSet"_s);
    m_hooks.dropPhoto();
}

void RoomController::returnFromPage06()
{
    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    m_stage.showPanel(u"page04Zumen"_s);
}

void RoomController::makeAreaSq()
{
    if (!m_hooks.checkPage(6))
        return;
    // The sizes as typed, which the document keeps as the screen's drafts.
    const QMap<QString, QString> &typed = m_proposal.screen.drafts;
    // Typed in metres, fitted in millimetres: 7.5 becomes 7500.
    const double widthMm =
        readTypedNumber(typed.value(u"page06RoomSizeSet/roomSizeYokoTB"_s)) * 1000;
    const double depthMm =
        readTypedNumber(typed.value(u"page06RoomSizeSet/roomSizeTateTB"_s)) * 1000;
    Clip *base = m_stage.clip(u"myAreaBase"_s);
    const QRectF frame(base->pos(), base->size());
    const auto fit = fitRoom(frame, widthMm, depthMm, m_proposal.scale.base10m);
    // The check lets only numbers from 1 to 200 through; nothing else may reach the scale.
    if (!fit)
        return;

    m_stage.showPanel(u"page12WallLine"_s);
    m_stage.showPanel(u"pageDraw"_s);
    m_stage.showPanel(u"pageGrid"_s);
    m_walls.moveWallLayers(0);
    m_walls.drawModeTrue();

    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    // Filled from a blank room and assigned whole, so nothing of an earlier room survives. The
    // rect is relative to origin, while the two label positions are already stage coordinates.
    ProposalRoom room;
    room.drawn = true;
    room.origin = frame.topLeft();
    room.rect = fit->rect;
    room.areaShown = true;
    room.labelsShown = true;
    room.widthLabel = fit->widthLabel;
    room.depthLabel = fit->depthLabel;
    room.widthLabelY = fit->widthLabelY;
    room.depthLabelX = fit->depthLabelX;
    m_proposal.room = room;
    m_hooks.drawRoom(room);

    m_hooks.setScaleBar(fit->barWidth);

    // Must come before showTraceRectButton, which reads the mode to decide whether the button is
    // visible.
    m_proposal.scale.mode = kScaleModeRoomSize;
    m_walls.showTraceRectButton();
    m_hooks.setBallsShown(false);
}

} // namespace zyv
