// Review shots of the result tabs: estimate, graphs and quotation.
#include "Shots.h"

using namespace Qt::StringLiterals;

namespace zyv::tools {

void estimateShots(Renderer &r, ProposalApp &app)
{
    Q_UNUSED(app);
    r.shot(u"10-layout-tab"_s, {u"page13Haichi"_s, u"pageTab"_s});
    r.shot(u"10-summer"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s});
    r.shot(u"10-winter"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenFuyu"_s, u"pageGraph"_s});
    r.shot(u"10-annual"_s, {u"pageTab"_s, u"setsudenTsunen"_s, u"pageGraph"_s});
    r.shot(u"10-quotation"_s, {u"pageTab"_s, u"ctnMitsumori"_s});
}

} // namespace zyv::tools
