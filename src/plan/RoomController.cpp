// The room drawn to scale from its typed size when there is no drawing.
#include "app/ProposalApp.h"
#include "plan/RoomFit.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::gotoPage06RoomSizeSet()
{
    hidePanel(u"page12WallLine"_s);
    hidePanel(u"pageDraw"_s);
    syukusyakuMode = kScaleModeRoomSize;
    hidePanel(u"page04Zumen"_s);
    hidePanel(u"page05Shukushaku"_s);
    showPanel(u"page06RoomSizeSet"_s);
    if (photoHolder()) {
        removePhoto();
        imgLock();
    }
    // Nor may a photo still decoding turn up on a plan without a drawing.
    ++m_photoGeneration;
}

void ProposalApp::returnFromPage06()
{
    hidePanel(u"page06RoomSizeSet"_s);
    showPanel(u"page04Zumen"_s);
}

void ProposalApp::makeAreaSq()
{
    if (!checkPage(6))
        return;
    const double widthMm =
        readTypedNumber(input(u"page06RoomSizeSet/roomSizeYokoTB"_s)->text()) * 1000;
    const double depthMm =
        readTypedNumber(input(u"page06RoomSizeSet/roomSizeTateTB"_s)->text()) * 1000;
    Clip *base = clip(u"myAreaBase"_s);
    const QRectF frame(base->pos(), base->size());
    const auto fit = fitRoom(frame, widthMm, depthMm, syukusyakuBase10m);
    // The check lets only numbers from 1 to 200 through; nothing else may reach the scale.
    if (!fit)
        return;

    showPanel(u"page12WallLine"_s);
    showPanel(u"pageDraw"_s);
    showPanel(u"pageGrid"_s);
    moveWallLayers(0);
    drawModeTrue();

    hidePanel(u"page06RoomSizeSet"_s);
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
    drawRoom(room);

    setBarWidth(fit->barWidth);
    syukusyakuZyvPacChange();
    placeBarEnds();

    syukusyakuMode = kScaleModeRoomSize;
    showTraceRectButton();
    setBallsShown(false);
}

} // namespace zyv
