// The floor-plan wizard: drawing choice to placement, by every path and back.
#include "app/ProposalApp.h"
#include "model/PhotoView.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::wirePlanButtons()
{
    onPress(u"page04Zumen/zumenNashiBtn"_s, &ProposalApp::gotoPage06RoomSizeSet);
    onPress(u"page04Zumen/zumenA4Btn"_s, &ProposalApp::A4GotoPage05Shukushaku);
    onPress(u"page04Zumen/zumenA3Btn"_s, &ProposalApp::A3GotoPage05Shukushaku);
    onPress(u"page04Zumen/zumenOtherBtn"_s, &ProposalApp::gotoPage07CameraStartUnknown);

    onPress(u"page05Shukushaku/shukushakuUnKnownBtn"_s, &ProposalApp::gotoPage07CameraStartUnknown);
    onPress(u"page05Shukushaku/shukushaku50Btn"_s, &ProposalApp::gotoPage07CameraStart50);
    onPress(u"page05Shukushaku/shukushaku100Btn"_s, &ProposalApp::gotoPage07CameraStart100);
    onPress(u"page05Shukushaku/shukushaku200Btn"_s, &ProposalApp::gotoPage07CameraStart200);
    onPress(u"page05Shukushaku/shukushaku250Btn"_s, &ProposalApp::gotoPage07CameraStart250);
    onPress(u"page05Shukushaku/shukushaku300Btn"_s, &ProposalApp::gotoPage07CameraStart300);
    onPress(u"page05Shukushaku/shukushakuOtherOKBtn"_s, &ProposalApp::gotoPage07CameraStartOther);
    onPress(u"page05Shukushaku/returnBtn"_s, &ProposalApp::returnFromPage05);

    onPress(u"page06RoomSizeSet/roomSizeOKBtn"_s, &ProposalApp::makeAreaSq);
    onPress(u"page06RoomSizeSet/returnBtn"_s, &ProposalApp::returnFromPage06);

    onPress(u"page07CameraStart/cameraStartBtn"_s, &ProposalApp::gotoPage08Camera);
    onPress(u"page07CameraStart/returnBtn"_s, &ProposalApp::returnFromPage07);
    onPress(u"page07CameraStart/goto10Btn"_s, &ProposalApp::gotoPage10PosFit);

    onPress(u"page09ZumenFit/zumenFitOKBtn"_s, &ProposalApp::gotoPage10PosFit);
    onPress(u"page09ZumenFit/returnCameraBtn"_s, &ProposalApp::gotoPage08Camera);
    onPress(u"page09ZumenFit/returnBtn"_s, &ProposalApp::gotoPage07CameraStart);

    onPress(u"page10PosFit/PosOKBtn"_s, &ProposalApp::gotoNextPageFrom10PosFit);
    onPress(u"page10PosFit/returnCameraBtn"_s, &ProposalApp::gotoPage08Camera);
    onPress(u"page10PosFit/returnBtn"_s, &ProposalApp::returnFrom10PosFit);

    onPress(u"page11FreeShukushaku/FreeShukushakuOKBtn"_s, &ProposalApp::gotoPage12WallLine);
    onPress(u"page11FreeShukushaku/returnBtn"_s, &ProposalApp::returnFrom11FreeShukushaku);

    onPress(u"page12WallLine/wallLineReTryBtn"_s, &ProposalApp::wallLineReTry);
    onPress(u"page12WallLine/wallLineBackBtn"_s, &ProposalApp::wallLineBack);
    onPress(u"page12WallLine/wallLineOKBtn"_s, &ProposalApp::gotoPage13Haichi);
    onPress(u"page12WallLine/traceRectBtn"_s, &ProposalApp::traceAreaSq);
    onPress(u"page12WallLine/returnBtn"_s, &ProposalApp::gotoNextPageFrom12WallLine);

    onPress(u"page13Haichi/returnBtn"_s, &ProposalApp::gotoPage12WallLine);
    onPress(u"pageTab/returnBtn"_s, &ProposalApp::gotoPage12WallLine);

    onPress(u"photoErrorWindow/BtnPhotoErrorOK"_s, &ProposalApp::returnPhotoErrorWindow);
}

// ---- Drawing choice and scale ----

void ProposalApp::choosePaper(unsigned mode)
{
    syukusyakuMode = mode;
    hidePanel(u"page04Zumen"_s);
    showPanel(u"page05Shukushaku"_s);
    setAreaShown(false);
}

void ProposalApp::A3GotoPage05Shukushaku()
{
    choosePaper(kScaleModeA3);
}

void ProposalApp::A4GotoPage05Shukushaku()
{
    choosePaper(kScaleModeA4);
}

void ProposalApp::gotoPage07CameraStartUnknown()
{
    hidePanel(u"page04Zumen"_s);
    hidePanel(u"page05Shukushaku"_s);
    hidePanel(u"page06RoomSizeSet"_s);
    showPanel(u"page07CameraStart"_s);
    syukusyakuMode = kScaleModeFree;
    setAreaShown(false);
}

void ProposalApp::cameraStartWithScale(double scaleNum)
{
    hidePanel(u"page05Shukushaku"_s);
    hidePanel(u"page06RoomSizeSet"_s);
    showPanel(u"page07CameraStart"_s);
    syukusyakuNum = scaleNum;
}

void ProposalApp::gotoPage07CameraStart50()
{
    cameraStartWithScale(50);
}

void ProposalApp::gotoPage07CameraStart100()
{
    cameraStartWithScale(100);
}

void ProposalApp::gotoPage07CameraStart200()
{
    cameraStartWithScale(200);
}

void ProposalApp::gotoPage07CameraStart250()
{
    cameraStartWithScale(250);
}

void ProposalApp::gotoPage07CameraStart300()
{
    cameraStartWithScale(300);
}

void ProposalApp::gotoPage07CameraStartOther()
{
    if (!checkPage(5))
        return;
    hidePanel(u"page04Zumen"_s);
    cameraStartWithScale(input(u"page05Shukushaku/shukushakuTB"_s)->text().toDouble());
}

void ProposalApp::returnFromPage05()
{
    hidePanel(u"page05Shukushaku"_s);
    showPanel(u"page04Zumen"_s);
}

// ---- Camera start and the camera step ----

void ProposalApp::returnFromPage07()
{
    hidePanel(u"page06RoomSizeSet"_s);
    hidePanel(u"page05Shukushaku"_s);
    hidePanel(u"page07CameraStart"_s);
    showPanel(syukusyakuMode == kScaleModeFree ? u"page04Zumen"_s : u"page05Shukushaku"_s);
    resetScaleBar();
}

void ProposalApp::gotoPage07CameraStart()
{
    hidePanel(u"page10PosFit"_s);
    hidePanel(u"page09ZumenFit"_s);
    setMaskOpacity(1);
    hidePanel(u"page04Zumen"_s);
    hidePanel(u"page06RoomSizeSet"_s);
    hidePanel(u"page05Shukushaku"_s);
    showPanel(u"page07CameraStart"_s);
    setAreaShown(false);
}

void ProposalApp::gotoPage08Camera()
{
    m_cameraFromStart = isPanelShown(u"page07CameraStart"_s);
    setRoomLabels({}, {});
    setBarUnit(barUnitForCamera(syukusyakuNum, syukusyakuMode));
    hidePanel(u"page07CameraStart"_s);
    // Without a paper size there is nothing to fit: the photo goes straight to positioning.
    if (syukusyakuMode == kScaleModeFree) {
        showPanel(u"page10PosFit"_s);
        hidePanel(u"page09ZumenFit"_s);
        setMaskOpacity(1);
    } else {
        showPanel(u"page09ZumenFit"_s);
        hidePanel(u"page10PosFit"_s);
        setMaskOpacity(photoMaskAlpha);
    }
    setBarShown(false);
    photoHaichiListenerInit();
    moveWallLayers(inVisibleX);
    cameraStart();
}

// ---- Paper fit and position ----

void ProposalApp::gotoPage10PosFit()
{
    // Confirming the paper fit: the sheet fills the frame at the zoom the photo has now.
    const bool fitConfirmed = isPanelShown(u"page09ZumenFit"_s);
    const double zoom = m_proposal.photo.layerScale;
    hidePanel(u"page12WallLine"_s);
    hidePanel(u"pageDraw"_s);
    hidePanel(u"page07CameraStart"_s);
    hidePanel(u"page09ZumenFit"_s);
    setMaskOpacity(1);
    showPanel(u"page10PosFit"_s);
    setBarShown(true);
    const double paperBar =
        paperBarLength(syukusyakuMode, barWidth(), clip(u"myArea"_s)->size().width(),
                       syukusyakuBase10m, syukusyakuNum);
    if (syukusyakuMode == kScaleModeA3 || syukusyakuMode == kScaleModeA4) {
        // Entered another way with the photo at another zoom (goto10Btn), the
        // paper's bar is taken to that zoom, so that it measures the photo shown.
        if (fitConfirmed || !(m_proposal.scale.paperFitZoom > 0))
            m_proposal.scale.paperFitZoom = zoom;
        setBarWidth(paperBarAtZoom(paperBar, zoom, m_proposal.scale.paperFitZoom));
    } else {
        setBarWidth(paperBar);
    }
    syukusyakuZyvPacChange();
    placeBarEnds();
}

void ProposalApp::returnFrom10PosFit()
{
    if (syukusyakuMode == kScaleModeA3 || syukusyakuMode == kScaleModeA4) {
        showPanel(u"page09ZumenFit"_s);
        setMaskOpacity(photoMaskAlpha);
        setBarShown(false);
        hidePanel(u"page10PosFit"_s);
    } else {
        gotoPage07CameraStart();
    }
}

void ProposalApp::gotoNextPageFrom10PosFit()
{
    imgLock();
    syukusyakuZyvPacChange();
    if (syukusyakuMode == kScaleModeFree) {
        gotoPage11FreeShukushaku();
        setBarShown(true);
    } else {
        gotoPage12WallLine();
    }
}

// ---- Free ruler ----

void ProposalApp::gotoPage11FreeShukushaku()
{
    hidePanel(u"page12WallLine"_s);
    hidePanel(u"pageDraw"_s);
    hidePanel(u"page10PosFit"_s);
    showPanel(u"page11FreeShukushaku"_s);
    setBallsShown(true);
}

void ProposalApp::returnFrom11FreeShukushaku()
{
    hidePanel(u"page11FreeShukushaku"_s);
    // The handles belong to the free ruler only: they would float over the ceiling screen.
    setBallsShown(false);
    if (imageLoadMode) {
        showPanel(u"page03Ceil"_s);
    } else {
        showPanel(u"page10PosFit"_s);
        setBarShown(true);
        photoHaichiListenerInit();
    }
    setFooterX(copyRightX);
}

// ---- Wall tracing and on to placement ----

void ProposalApp::gotoPage12WallLine()
{
    lineDelete();
    drawModeTrue();
    showPanel(u"pageGrid"_s);
    for (const QString &panel :
         {u"page14LoadImage"_s, u"ctnMitsumori"_s, u"setsudenInput"_s, u"setsudenFuyu"_s,
          u"setsudenNatsu"_s, u"setsudenTsunen"_s, u"pageGraph"_s, u"page13Haichi"_s,
          u"page10PosFit"_s, u"page11FreeShukushaku"_s, u"pageTab"_s})
        hidePanel(panel);
    showPanel(u"page12WallLine"_s);
    showPanel(u"pageDraw"_s);
    showTraceRectButton();
    setBallsShown(false);
    moveWallLayers(0);
    setFooterX(copyRightX);
    setKeisaiShown(false);
}

void ProposalApp::gotoNextPageFrom12WallLine()
{
    hidePanel(u"pageGrid"_s);
    hidePanel(u"pageTab"_s);
    if (syukusyakuMode == kScaleModeFree) {
        gotoPage11FreeShukushaku();
    } else if (syukusyakuMode == kScaleModeRoomSize) {
        gotoPage06RoomSizeSet();
    } else {
        // The bar measured the photo at the zoom it was traced on; the home
        // placement takes the photo back to scale 1, and the bar goes with it.
        const double tracedZoom = m_proposal.photo.layerScale;
        const double tracedBar = barWidth();
        gotoPage10PosFit();
        photoHaichiListenerInit();
        setBarWidth(barFollowingPhoto(tracedBar, tracedZoom, kPhotoHomeScale));
        syukusyakuZyvPacChange();
        placeBarEnds();
    }
    moveWallLayers(inVisibleX);
}

void ProposalApp::gotoPage13Haichi()
{
    if (!checkPage(12))
        return;
    setKeisaiShown(true);
    hidePanel(u"page12WallLine"_s);
    hidePanel(u"pageDraw"_s);
    showPanel(u"page13Haichi"_s);
    drawModeFalse();
}

} // namespace zyv
