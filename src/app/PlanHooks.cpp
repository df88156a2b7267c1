// What the plan's controllers ask of the rest of the application.
#include "app/ProposalApp.h"

namespace zyv {

WallHooks ProposalApp::wallHooks()
{
    return {.lockPhoto = [this] { imgLock(); }, .changed = [this] { proposalChanged(); }};
}

RoomHooks ProposalApp::roomHooks()
{
    return {.checkPage = [this](unsigned page) { return checkPage(page); },
            .dropPhoto =
                [this] {
                    if (photoHolder()) {
                        removePhoto();
                        imgLock();
                    }
                    ++m_photoGeneration;
                },
            .drawRoom = [this](const ProposalRoom &room) { drawRoom(room); },
            .setScaleBar =
                [this](double width) {
                    setBarWidth(width);
                    syukusyakuZyvPacChange();
                    placeBarEnds();
                },
            .setBallsShown = [this](bool shown) { setBallsShown(shown); }};
}

} // namespace zyv
