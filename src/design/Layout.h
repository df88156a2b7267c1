// Fixed geometry of the stage shared by several screens.
#pragma once

#include <QRectF>

namespace zyv::layout {

// Header band of every screen: title and one line of instruction. It ends
// where the plan area begins, so the plan never covers the instruction.
inline constexpr qreal kHeaderHeight = 80;
// The result tabs' bar, whose tabs are taller than the header's title.
inline constexpr qreal kTabBarHeight = 88;
// The plan area: where the photo, the walls and the icons lie (the hole of photo_mask).
inline const QRectF kPlanArea{25, 80, 900, 636};
// Right-hand column of the plan screens, beside the plan area.
inline const QRectF kSideColumn{940, 88, 326, 628};
// Footer line at the bottom of the stage.
inline constexpr qreal kFooterY = 724;

// The top button, always on the stage.
inline const QRectF kTopButton{1148, 16, 116, 56};
// The return button of every screen.
inline const QRectF kReturnButton{24, 16, 128, 56};

} // namespace zyv::layout
