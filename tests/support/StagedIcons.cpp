#include "StagedIcons.h"

namespace zyvtest {

void stageIcons(zyv::ProposalApp &app, std::span<const StagedIcon> icons)
{
    for (const StagedIcon &icon : icons) {
        (app.*icon.add)();
        icon.list->last()->setPos(icon.at);
        icon.list->last()->setRotation(icon.rotation);
    }
}

void placeEveryFan(zyv::ProposalApp &app)
{
    for (int kind = 1; kind <= 8; ++kind)
        for (zyv::Clip *fan : app.myAirArr[kind])
            app.place(fan);
}

} // namespace zyvtest
