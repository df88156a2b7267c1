// Review shots of the floor-plan screens.
#include "Shots.h"

using namespace Qt::StringLiterals;

namespace zyv::tools {

void planShots(Renderer &r, ProposalApp &app)
{
    Q_UNUSED(app);
    r.shot(u"05-drawing-scale"_s, {u"page05Shukushaku"_s});
    r.shot(u"06-room-size"_s, {u"page06RoomSizeSet"_s});
    r.shot(u"07-camera-start"_s, {u"page07CameraStart"_s});
    r.shot(u"08-paper-fit"_s, {u"page09ZumenFit"_s});
    r.shot(u"08-position"_s, {u"page10PosFit"_s});
    r.shot(u"08-free-ruler"_s, {u"page11FreeShukushaku"_s});
    r.shot(u"08-wall-tracing"_s, {u"page12WallLine"_s, u"pageDraw"_s, u"pageGrid"_s});
    r.shot(u"08-placement"_s, {u"page13Haichi"_s, u"pageGrid"_s});
}

} // namespace zyv::tools
