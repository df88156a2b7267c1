// The one palette and type scale of every screen, window and exported page.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace zyv::theme {

inline const QString kFontFamily = QStringLiteral("Noto Sans CJK JP");

// Palette. Every pair of a text or border colour and the colour it stands on
// is listed in colourPairs() and meets the contrast it needs there.
inline const QColor ink{0x1B, 0x26, 0x33};         // body text
inline const QColor inkMuted{0x5B, 0x67, 0x78};    // secondary text
inline const QColor navy{0x12, 0x3A, 0x63};        // brand, primary actions
inline const QColor navyDark{0x0B, 0x27, 0x44};    // pressed primary, cover
inline const QColor sky{0x23, 0x8B, 0xC8};         // accent, focus
inline const QColor skyLight{0xE4, 0xF1, 0xFA};    // selected rows, highlights
inline const QColor mint{0x0F, 0x7B, 0x67};        // savings
inline const QColor amber{0xC7, 0x6A, 0x06};       // attention
inline const QColor danger{0xC4, 0x3C, 0x3C};      // refusals
inline const QColor canvas{0xF3, 0xF6, 0xFA};      // screen background
inline const QColor surface{0xFF, 0xFF, 0xFF};     // cards, fields
inline const QColor line{0xD3, 0xDB, 0xE5};        // rules, card edges (not controls)
inline const QColor lineStrong{0x7D, 0x8B, 0x9C};  // borders of controls
inline const QColor placeholder{0x6B, 0x76, 0x85}; // hint text in empty inputs
inline const QColor disabled{0x5F, 0x6B, 0x7A};    // text of disabled controls
inline const QColor disabledField{0xEC, 0xEF, 0xF3};
inline const QColor plotBackground{0xF7, 0xF9, 0xFC};
inline const QColor scrim{0x0B, 0x17, 0x24, 0x99}; // behind windows
inline const QColor letterbox{0x10, 0x18, 0x24};   // around the stage in the window

// Type scale, in pixels.
inline constexpr int kDisplay = 52;
inline constexpr int kTitle = 32;
inline constexpr int kHeading = 26;
inline constexpr int kBody = 22;
inline constexpr int kControl = 20;      // drop-downs of the form (the `tf` format)
inline constexpr int kControlSmall = 19; // drop-downs of the quotation (`tf2`)
inline constexpr int kInput = 30;        // text inputs (`inputTf`)
inline constexpr int kCaption = 17;
inline constexpr int kSmall = 16;    // the smallest text a user has to read
inline constexpr int kFootnote = 14; // footer and side notes only

// Smallest side of anything a finger has to hit.
inline constexpr int kTouchMin = 48;

QFont font(int pixelSize, bool bold = false);

// Contrast as WCAG 2.1 measures it, 1 to 21. A translucent foreground is
// first laid over the background.
double contrastRatio(const QColor &foreground, const QColor &background);

// What a pair must reach: text under 24 px (19 px bold), larger text, and the
// borders of controls and other shapes a user has to see.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
inline constexpr double kShapeContrast = 3.0;

struct ColourPair
{
    QString use;
    QColor foreground;
    QColor background;
    double minimum;
};

// Every foreground colour of the screens on the backgrounds it is drawn on.
QList<ColourPair> colourPairs();

} // namespace zyv::theme
