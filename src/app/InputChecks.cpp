/*
 * Judges typed names, a scale, room sizes and the icon count without touching a control: a rule
 * returns either a passing verdict or the name of the message clip that ProposalApp::checkPage
 * then shows.
 */
#include "app/InputChecks.h"
#include "model/ProposalBounds.h"

#include "plan/RoomFit.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv {

CheckVerdict checkRegistrationNames(const QString &branch, const QString &person)
{
    // The joined length counts UTF-16 units: 15 + 14 = 29 passes, 15 + 15 = 30 is refused.
    if ((branch + person).size() >= 30)
        return CheckVerdict::refuse(u"message2"_s);
    return {};
}

CheckVerdict checkDrawingScale(const QString &typed)
{
    const double n = readTypedNumber(typed);
    if (n == 0)
        return CheckVerdict::refuse(u"message51"_s);
    if (n > 500)
        return CheckVerdict::refuse(u"message52"_s);
    return {};
}

RoomSizeVerdict checkRoomSize(const QString &width, const QString &depth)
{
    const double w = readTypedNumber(width);
    const double d = readTypedNumber(depth);
    // The first matching test names the message, so 250 x 0.5 gets message62, not message63.
    RoomSizeVerdict result;
    // A text that is not a number is refused like a missing size, so it never
    // reaches the rectangle or the scale.
    if (w == 0 || d == 0 || std::isnan(w) || std::isnan(d))
        result.verdict = CheckVerdict::refuse(u"message61"_s);
    else if (w > 200 || d > 200)
        result.verdict = CheckVerdict::refuse(u"message62"_s);
    else if (w < 1 || d < 1)
        result.verdict = CheckVerdict::refuse(u"message63"_s);
    // Filled in even on refusal, since checkPage sets the bar's unit from them either way.
    result.width = w;
    result.depth = d;
    return result;
}

CheckVerdict checkIconCount(unsigned iconsOnPlan)
{
    if (iconsOnPlan >= unsigned(bounds::kMaxIcons))
        return CheckVerdict::refuse(u"message11"_s);
    return {};
}

} // namespace zyv
