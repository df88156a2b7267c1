// What the plan's controllers ask of the rest of the application, and the plan
// screens' buttons wired to the application's handlers.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

// startNavigation calls this once, within startUp, after the stage is built, because onPress looks
// up each clip by its path to connect it. A second call would connect the buttons again and run
// every handler twice per press. The back button of page04Zumen is wired in startNavigation, not
// here.
void ProposalApp::wirePlanButtons()
{
    onPress(u"page04Zumen/zumenNashiBtn"_s, &ProposalApp::gotoPage06RoomSizeSet);
    onPress(u"page04Zumen/zumenA4Btn"_s, &ProposalApp::A4GotoPage05Shukushaku);
    onPress(u"page04Zumen/zumenA3Btn"_s, &ProposalApp::A3GotoPage05Shukushaku);
    onPress(u"page04Zumen/zumenOtherBtn"_s, &ProposalApp::gotoPage07CameraStartUnknown);

    onPress(u"page05Shukushaku/shukushakuUnKnownBtn"_s, &ProposalApp::gotoPage07CameraStartUnknown);
    // onPress takes a plain member function with no argument, so each fixed scale has its own
    // handler. A further scale button needs both a handler and a line here.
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
    // Goes to the position page without starting the camera, through the same handler that
    // confirms the fit on page09ZumenFit.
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
    // Despite its name, gotoNextPageFrom12WallLine is the way back from the wall page; the way on
    // is gotoPage13Haichi, on the OK button.
    onPress(u"page12WallLine/returnBtn"_s, &ProposalApp::gotoNextPageFrom12WallLine);

    // The layout page and the result tabs share one way back, to the wall page, so a change to
    // gotoPage12WallLine affects both.
    onPress(u"page13Haichi/returnBtn"_s, &ProposalApp::gotoPage12WallLine);
    onPress(u"pageTab/returnBtn"_s, &ProposalApp::gotoPage12WallLine);

    onPress(u"photoErrorWindow/BtnPhotoErrorOK"_s, &ProposalApp::returnPhotoErrorWindow);
}

// The hooks capture this, so whoever holds them must not call them once the application object is
// gone. The same holds for roomHooks and wizardHooks.
WallHooks ProposalApp::wallHooks()
{
    return {.lockPhoto = [this] { imgLock(); }, .changed = [this] { proposalChanged(); }};
}

RoomHooks ProposalApp::roomHooks()
{
    // The answer is handed back as it is, and the caller has to act on it, as gotoPage03Ceil does
    // by stopping when it is false.
    return {.checkPage = [this](unsigned page) { return checkPage(page); },
            .dropPhoto =
                [this] {
                    // With no photo on the plan there is nothing to remove or lock, and both steps
                    // are skipped.
                    if (photoHolder()) {
                        removePhoto();
                        imgLock();
                    }
                    // Counts up even when there was no photo, so a number noted before the call no
                    // longer matches afterwards.
                    ++m_photoGeneration;
                },
            .drawRoom = [this](const ProposalRoom &room) { drawRoom(room); },
            .setScaleBar =
                [this](double width) {
                    // The width is set first because the icons follow the scale bar; the bar's
                    // ends are placed last. wizardHooks repeats these three steps, so keep the two
                    // in step.
                    setBarWidth(width);
                    syukusyakuZyvPacChange();
                    placeBarEnds();
                },
            .setBallsShown = [this](bool shown) { setBallsShown(shown); }};
}

PlanWizardHooks ProposalApp::wizardHooks()
{
    return {.checkPage = [this](unsigned page) { return checkPage(page); },
            .startCamera =
                [this](bool fromStart) {
                    // cameraStart takes no argument, so the choice is left in the member before
                    // the call. Set afterwards, it would still hold the previous choice while
                    // cameraStart runs.
                    m_cameraFromStart = fromStart;
                    cameraStart();
                },
            .lockPhoto = [this] { imgLock(); },
            .unlockPhoto = [this] { photoHaichiListenerInit(); },
            .setMaskOpacity = [this](double opacity) { setMaskOpacity(opacity); },
            .setAreaShown = [this](bool shown) { setAreaShown(shown); },
            .setRoomLabels = [this](const QString &width,
                                    const QString &depth) { setRoomLabels(width, depth); },
            .resetScaleBar = [this] { resetScaleBar(); },
            .setBarUnit = [this](const ScaleBarUnit &unit) { setBarUnit(unit); },
            .setBarShown = [this](bool shown) { setBarShown(shown); },
            .setScaleBar =
                [this](double width) {
                    setBarWidth(width);
                    syukusyakuZyvPacChange();
                    placeBarEnds();
                },
            .sizeIcons = [this] { syukusyakuZyvPacChange(); },
            .setBallsShown = [this](bool shown) { setBallsShown(shown); },
            .footerHome = [this] { setFooterX(copyRightX); },
            .setKeisaiShown = [this](bool shown) { setKeisaiShown(shown); }};
}

} // namespace zyv
