// The rules behind the input checks, on plain values. The controller reads the
// controls, asks these rules and shows the message they name.
#pragma once

#include <QString>

namespace zyv {

struct CheckVerdict
{
    bool pass = true;
    QString message; // name of the message clip to show when refused

    static CheckVerdict refuse(const QString &clip) { return {false, clip}; }
};

// Registration: branch and person together must stay under 30 text units.
CheckVerdict checkRegistrationNames(const QString &branch, const QString &person);

// Typed drawing scale 1/N: N must be more than 0 and at most 500.
CheckVerdict checkDrawingScale(const QString &typed);

// Room size in metres: neither side 0 or unreadable, above 200 or below 1.
struct RoomSizeVerdict
{
    CheckVerdict verdict;
    double width = 0; // as read, in metres; NaN when not a number
    double depth = 0;
};
RoomSizeVerdict checkRoomSize(const QString &width, const QString &depth);

// Adding an icon: at most 100 on the plan.
CheckVerdict checkIconCount(unsigned iconsOnPlan);

} // namespace zyv
