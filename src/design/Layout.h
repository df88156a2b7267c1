// Fixed geometry of the stage shared by several screens.
#pragma once

#include <QRectF>

namespace zyv::layout {

// Header band of every screen: title and one line of instruction. It ends
// where the plan area begins, so the plan never covers the instruction.
inline constexpr qreal kHeaderHeight = 80;
// The plan area: where the photo, the walls and the icons lie (the hole of photo_mask).
inline const QRectF kPlanArea{25, 80, 900, 636};
// Right-hand column of the plan screens, beside the plan area.
inline const QRectF kSideColumn{940, 88, 326, 628};
// Footer line at the bottom of the stage.
inline constexpr qreal kFooterY = 724;

// The photo picker's list (in its card's coordinates) and its tiles, laid
// out in rows from the list's top left; each tile shows its thumbnail in the
// thumbnail box and the file's name and time below it.
inline const QRectF kPickerList{32, 112, 1136, 564};
// A list's scroll bar: wide enough to be seen and hit.
inline constexpr qreal kScrollBarWidth = 12;
// page14LoadImage: the list's card, its rows' viewport (page coordinates), a
// row of it and the thumbnail inside a row; the card of the chosen file.
inline const QRectF kSavedListCard{32, 96, 824, 620};
inline const QRectF kSavedList{48, 112, 768, 588};
inline constexpr qreal kSavedRowHeight = 84;
inline const QRectF kSavedThumb{10, 8, 120, 68};
inline const QRectF kSavedChoiceCard{880, 96, 368, 620};
inline constexpr int kPickerColumns = 4;
inline constexpr qreal kPickerGap = 16;
inline const QSizeF kPickerTile{272, 246};
inline const QRectF kPickerThumb{8, 8, 256, 172};
inline QRectF pickerTileRect(int index)
{
    return {(index % kPickerColumns) * (kPickerTile.width() + kPickerGap),
            (index / kPickerColumns) * (kPickerTile.height() + kPickerGap), kPickerTile.width(),
            kPickerTile.height()};
}

// The library screen: the search field and the count above the list of rows,
// the actions in a column beside it; each row shows its plan in the thumbnail box.
inline const QRectF kLibrarySearch{40, 96, 560, 56};
inline const QRectF kLibraryCount{620, 96, 300, 56};
inline const QRectF kLibraryList{40, 168, 880, 548};
inline const QRectF kLibrarySide{944, 96, 312, 620};
inline constexpr qreal kLibraryRowHeight = 96;
inline constexpr qreal kLibraryRowGap = 8;
inline const QRectF kLibraryThumb{8, 8, 120, 80};
inline QRectF libraryRowRect(int index)
{
    return {0, index * (kLibraryRowHeight + kLibraryRowGap), kLibraryList.width(),
            kLibraryRowHeight};
}

// The top button, always on the stage, left of the history buttons' corner.
// The corner's buttons are as wide as their 16 px words with 8 px each side.
inline const QRectF kTopButton{1052, 10, 64, 68};
// The corner of every editing screen and of the result tab bar that holds the
// undo and redo buttons, and nothing else: x from 1117, y 8 to 80.
inline const QRectF kHistoryArea{1117, 8, 163, 72};
inline const QRectF kUndoButton{1118, 10, 80, 68};
inline const QRectF kRedoButton{1199, 10, 80, 68};
// The return button of every screen.
inline const QRectF kReturnButton{24, 16, 128, 56};

// The signing pad of signatureWindow, and the signature block under the
// quotation's total (in ctnMitsumori's units).
inline constexpr QRectF kSignaturePad{120, 216, 640, 240};
inline constexpr QRectF kSignatureBlock{24, 644, 600, 66};

} // namespace zyv::layout
