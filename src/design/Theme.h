// The one palette and type scale of every screen, window and exported page.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace zyv::theme {

inline const QString kFontFamily = QStringLiteral("Noto Sans CJK JP");

// Palette.
inline const QColor ink{0x1B, 0x26, 0x33};      // body text
inline const QColor inkMuted{0x5B, 0x67, 0x78}; // secondary text
inline const QColor navy{0x12, 0x3A, 0x63};     // brand, primary actions
inline const QColor navyDark{0x0B, 0x27, 0x44}; // pressed primary, cover
inline const QColor sky{0x23, 0x8B, 0xC8};      // accent, focus
inline const QColor skyLight{0xE4, 0xF1, 0xFA}; // selected rows, highlights
inline const QColor mint{0x16, 0x9E, 0x84};     // savings
inline const QColor amber{0xEF, 0x93, 0x25};    // attention
inline const QColor danger{0xC4, 0x3C, 0x3C};   // refusals
inline const QColor canvas{0xF3, 0xF6, 0xFA};   // screen background
inline const QColor surface{0xFF, 0xFF, 0xFF};  // cards, fields
inline const QColor line{0xD3, 0xDB, 0xE5};     // borders, rules
inline const QColor lineStrong{0x9A, 0xA8, 0xB8};
inline const QColor disabled{0xB7, 0xC1, 0xCC};
inline const QColor disabledField{0xEC, 0xEF, 0xF3};
inline const QColor scrim{0x0B, 0x17, 0x24, 0x99}; // behind windows

// Type scale, in pixels.
inline constexpr int kDisplay = 52;
inline constexpr int kTitle = 32;
inline constexpr int kHeading = 26;
inline constexpr int kBody = 22;
inline constexpr int kControl = 20;      // drop-downs of the form (the `tf` format)
inline constexpr int kControlSmall = 19; // drop-downs of the quotation (`tf2`)
inline constexpr int kInput = 30;        // text inputs (`inputTf`)
inline constexpr int kCaption = 17;
inline constexpr int kSmall = 14;

// Smallest side of anything a finger has to hit.
inline constexpr int kTouchMin = 48;

QFont font(int pixelSize, bool bold = false);

} // namespace zyv::theme
