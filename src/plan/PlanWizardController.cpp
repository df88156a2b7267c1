/*
 * Takes the plan wizard from screen to screen: paper choice, scale, camera, paper fit, position,
 * free ruler, wall tracing and placement. A step hides the panels it may have come from, shows its
 * own and, through the hooks, sets what goes with it, such as the mask, the scale bar and the
 * photo's lock. The scale mode in the proposal, set at the paper choice, decides which way later
 * steps branch, forward and back. Some steps change what they also depend on, such as the shown
 * panel or the photo's zoom, so the order of reads and calls matters.
 */
#include "plan/PlanWizardController.h"

#include "model/PhotoView.h"

using namespace Qt::StringLiterals;

namespace zyv {

PlanWizardController::PlanWizardController(Stage &stage, Proposal &proposal, const qint32 &parkedX,
                                           WallController &walls, RoomController &room,
                                           PlanWizardHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_parkedX(parkedX), m_walls(walls), m_room(room),
      m_hooks(std::move(hooks))
{
}

// ---- Drawing choice and scale ----

void PlanWizardController::choosePaper(unsigned mode)
{
    m_proposal.scale.mode = mode;
    m_stage.hidePanel(u"page04Zumen"_s);
    m_stage.showPanel(u"page05Shukushaku"_s);
    m_hooks.setAreaShown(false);
}

void PlanWizardController::A3GotoPage05Shukushaku()
{
    choosePaper(kScaleModeA3);
}

void PlanWizardController::A4GotoPage05Shukushaku()
{
    choosePaper(kScaleModeA4);
}

void PlanWizardController::gotoPage07CameraStartUnknown()
{
    m_stage.hidePanel(u"page04Zumen"_s);
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    m_stage.showPanel(u"page07CameraStart"_s);
    // Later steps branch on this mode: it skips the paper fit and leads from positioning to the
    // free ruler.
    m_proposal.scale.mode = kScaleModeFree;
    m_hooks.setAreaShown(false);
}

// Does not hide page04Zumen: choosePaper has done so on the usual way here, and
// gotoPage07CameraStartOther does it itself.
void PlanWizardController::cameraStartWithScale(double scaleNum)
{
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    m_stage.showPanel(u"page07CameraStart"_s);
    m_proposal.scale.num = scaleNum;
}

void PlanWizardController::gotoPage07CameraStart50()
{
    cameraStartWithScale(50);
}

void PlanWizardController::gotoPage07CameraStart100()
{
    cameraStartWithScale(100);
}

void PlanWizardController::gotoPage07CameraStart200()
{
    cameraStartWithScale(200);
}

void PlanWizardController::gotoPage07CameraStart250()
{
    cameraStartWithScale(250);
}

void PlanWizardController::gotoPage07CameraStart300()
{
    cameraStartWithScale(300);
}

void PlanWizardController::gotoPage07CameraStartOther()
{
    // A failed check leaves the panels and the scale as they are. Past it, a draft that is missing
    // or is not a number is read as 0.
    if (!m_hooks.checkPage(5))
        return;
    m_stage.hidePanel(u"page04Zumen"_s);
    // The scale as typed, which the document keeps as the screen's draft.
    cameraStartWithScale(
        m_proposal.screen.drafts.value(u"page05Shukushaku/shukushakuTB"_s).toDouble());
}

void PlanWizardController::returnFromPage05()
{
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.showPanel(u"page04Zumen"_s);
}

// ---- Camera start and the camera step ----

void PlanWizardController::returnFromPage07()
{
    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.hidePanel(u"page07CameraStart"_s);
    // Goes back the way the mode came in: the free mode skipped page05Shukushaku, so it returns to
    // the paper choice.
    m_stage.showPanel(m_proposal.scale.mode == kScaleModeFree ? u"page04Zumen"_s
                                                              : u"page05Shukushaku"_s);
    m_hooks.resetScaleBar();
}

void PlanWizardController::gotoPage07CameraStart()
{
    m_stage.hidePanel(u"page10PosFit"_s);
    m_stage.hidePanel(u"page09ZumenFit"_s);
    m_hooks.setMaskOpacity(1);
    m_stage.hidePanel(u"page04Zumen"_s);
    m_stage.hidePanel(u"page06RoomSizeSet"_s);
    m_stage.hidePanel(u"page05Shukushaku"_s);
    m_stage.showPanel(u"page07CameraStart"_s);
    m_hooks.setAreaShown(false);
}

void PlanWizardController::gotoPage08Camera()
{
    // Read before the panel is hidden below; later it could no longer tell whether the camera was
    // opened from the start screen.
    const bool fromStart = m_stage.isPanelShown(u"page07CameraStart"_s);
    m_hooks.setRoomLabels({}, {});
    m_hooks.setBarUnit(barUnitForCamera(m_proposal.scale.num, m_proposal.scale.mode));
    m_stage.hidePanel(u"page07CameraStart"_s);
    // Without a paper size there is nothing to fit: the photo goes straight to positioning.
    if (m_proposal.scale.mode == kScaleModeFree) {
        m_stage.showPanel(u"page10PosFit"_s);
        m_stage.hidePanel(u"page09ZumenFit"_s);
        m_hooks.setMaskOpacity(1);
    } else {
        m_stage.showPanel(u"page09ZumenFit"_s);
        m_stage.hidePanel(u"page10PosFit"_s);
        m_hooks.setMaskOpacity(photoMaskAlpha);
    }
    // The bar stays hidden during the camera step and the paper fit. gotoPage10PosFit shows it
    // again, or gotoNextPageFrom10PosFit in the free mode, which goes to positioning directly from
    // here.
    m_hooks.setBarShown(false);
    m_hooks.unlockPhoto();
    m_walls.moveWallLayers(m_parkedX);
    // Comes last, so the panels, mask, lock and wall layers are already set for the new photo when
    // the camera starts.
    m_hooks.startCamera(fromStart);
}

// ---- Paper fit and position ----

void PlanWizardController::gotoPage10PosFit()
{
    // Confirming the paper fit: the sheet fills the frame at the zoom the photo has now.
    const bool fitConfirmed = m_stage.isPanelShown(u"page09ZumenFit"_s);
    const double zoom = m_proposal.photo.layerScale;
    m_stage.hidePanel(u"page12WallLine"_s);
    m_stage.hidePanel(u"pageDraw"_s);
    m_stage.hidePanel(u"page07CameraStart"_s);
    // Must stay after fitConfirmed is read above: with the panel hidden first, a confirmed fit
    // would look like an entry from elsewhere.
    m_stage.hidePanel(u"page09ZumenFit"_s);
    m_hooks.setMaskOpacity(1);
    m_stage.showPanel(u"page10PosFit"_s);
    m_hooks.setBarShown(true);
    const double paperBar = paperBarLength(m_proposal.scale.mode, m_proposal.scale.barWidth,
                                           m_stage.clip(u"myArea"_s)->size().width(),
                                           m_proposal.scale.base10m, m_proposal.scale.num);
    if (m_proposal.scale.mode == kScaleModeA3 || m_proposal.scale.mode == kScaleModeA4) {
        // Entered another way with the photo at another zoom (goto10Btn), the
        // paper's bar is taken to that zoom, so that it measures the photo shown.
        if (fitConfirmed || !(m_proposal.scale.paperFitZoom > 0))
            m_proposal.scale.paperFitZoom = zoom;
        // A fit confirmed at zoom 1.5 stores 1.5; a later entry from elsewhere at zoom 3 keeps
        // that 1.5 and passes both zooms on. When the stored zoom is 0, as after removePhoto,
        // there is no fit to compare with, so the current zoom becomes the fit.
        m_hooks.setScaleBar(paperBarAtZoom(paperBar, zoom, m_proposal.scale.paperFitZoom));
    } else {
        m_hooks.setScaleBar(paperBar);
    }
}

void PlanWizardController::returnFrom10PosFit()
{
    // A3 and A4 have a paper fit to go back to; the other modes return to the camera start.
    if (m_proposal.scale.mode == kScaleModeA3 || m_proposal.scale.mode == kScaleModeA4) {
        m_stage.showPanel(u"page09ZumenFit"_s);
        m_hooks.setMaskOpacity(photoMaskAlpha);
        m_hooks.setBarShown(false);
        m_stage.hidePanel(u"page10PosFit"_s);
    } else {
        gotoPage07CameraStart();
    }
}

void PlanWizardController::gotoNextPageFrom10PosFit()
{
    // Locked before leaving, as positioning ends here; returnFrom11FreeShukushaku unlocks the
    // photo when it leads back to that screen.
    m_hooks.lockPhoto();
    m_hooks.sizeIcons();
    if (m_proposal.scale.mode == kScaleModeFree) {
        gotoPage11FreeShukushaku();
        // gotoPage11FreeShukushaku does not show the bar itself, and in the free mode it may still
        // be hidden from gotoPage08Camera.
        m_hooks.setBarShown(true);
    } else {
        gotoPage12WallLine();
    }
}

// ---- Free ruler ----

void PlanWizardController::gotoPage11FreeShukushaku()
{
    m_stage.hidePanel(u"page12WallLine"_s);
    m_stage.hidePanel(u"pageDraw"_s);
    m_stage.hidePanel(u"page10PosFit"_s);
    m_stage.showPanel(u"page11FreeShukushaku"_s);
    m_hooks.setBallsShown(true);
}

void PlanWizardController::returnFrom11FreeShukushaku()
{
    m_stage.hidePanel(u"page11FreeShukushaku"_s);
    // The handles belong to the free ruler only: they would float over the ceiling screen.
    m_hooks.setBallsShown(false);
    // In this mode the way back goes past positioning, so the photo is not unlocked.
    if (m_proposal.imageLoadMode) {
        m_stage.showPanel(u"page03Ceil"_s);
    } else {
        m_stage.showPanel(u"page10PosFit"_s);
        m_hooks.setBarShown(true);
        m_hooks.unlockPhoto();
    }
    m_hooks.footerHome();
}

// ---- Wall tracing and on to placement ----

void PlanWizardController::gotoPage12WallLine()
{
    m_walls.lineDelete();
    m_walls.drawModeTrue();
    m_stage.showPanel(u"pageGrid"_s);
    for (const QString &panel :
         {u"page14LoadImage"_s, u"ctnMitsumori"_s, u"setsudenInput"_s, u"setsudenFuyu"_s,
          u"setsudenNatsu"_s, u"setsudenTsunen"_s, u"pageGraph"_s, u"page13Haichi"_s,
          u"page10PosFit"_s, u"page11FreeShukushaku"_s, u"pageTab"_s})
        m_stage.hidePanel(panel);
    m_stage.showPanel(u"page12WallLine"_s);
    m_stage.showPanel(u"pageDraw"_s);
    m_walls.showTraceRectButton();
    m_hooks.setBallsShown(false);
    // Brings the wall layers to their place for tracing; gotoPage08Camera and
    // gotoNextPageFrom12WallLine move them back to m_parkedX.
    m_walls.moveWallLayers(0);
    m_hooks.footerHome();
    m_hooks.setKeisaiShown(false);
}

void PlanWizardController::gotoNextPageFrom12WallLine()
{
    m_stage.hidePanel(u"pageGrid"_s);
    m_stage.hidePanel(u"pageTab"_s);
    if (m_proposal.scale.mode == kScaleModeFree) {
        gotoPage11FreeShukushaku();
    } else if (m_proposal.scale.mode == kScaleModeRoomSize) {
        m_room.gotoPage06RoomSizeSet();
    } else {
        // The bar measured the photo at the zoom it was traced on; the home
        // placement takes the photo back to scale 1, and the bar goes with it.
        const double tracedZoom = m_proposal.photo.layerScale;
        // Both traced values are taken before the calls below, because gotoPage10PosFit sets the
        // bar anew and unlocking changes the photo's scale. Read any later, they would no longer
        // describe the photo the walls were traced on.
        const double tracedBar = m_proposal.scale.barWidth;
        gotoPage10PosFit();
        m_hooks.unlockPhoto();
        // Set last, so that it replaces the bar gotoPage10PosFit has just worked out from the
        // paper.
        m_hooks.setScaleBar(barFollowingPhoto(tracedBar, tracedZoom, kPhotoHomeScale));
    }
    // Runs whichever branch was taken, since each of them leaves the tracing screen.
    m_walls.moveWallLayers(m_parkedX);
}

void PlanWizardController::gotoPage13Haichi()
{
    // A failed check keeps the user on the tracing screen, with its panels and drawing mode
    // unchanged.
    if (!m_hooks.checkPage(12))
        return;
    m_hooks.setKeisaiShown(true);
    m_stage.hidePanel(u"page12WallLine"_s);
    m_stage.hidePanel(u"pageDraw"_s);
    m_stage.showPanel(u"page13Haichi"_s);
    // Ends the drawing mode that gotoPage12WallLine turned on, so it does not carry on into
    // placement.
    m_walls.drawModeFalse();
}

} // namespace zyv
