// Artwork of the result screens and of the export-only pages: tab bar, panels
// below it, bar graphs, quotation sheet, proposal cover and page header.
#pragma once

#include "design/Artwork.h"

#include <QLineF>
#include <QStringList>

#include <optional>

namespace zyv::art::result {

// Colours of the present bar and of the bar with fans; the legend uses them too.
// Both stand out 3 : 1 from the plot and the card.
inline const QColor kBarPresent{0x7D, 0x8B, 0x9C};
inline const QColor kBarWithFans{0x23, 0x8B, 0xC8};

// Canvas colour over the part of the clip right of `left` and below the tab bar.
Clip::Painter belowTabs(qreal left = 0);
// The tab bar's band.
Clip::Painter tabBar();
// A tab: its caption, in the active look while its child `activeColor` is shown.
Clip::Painter tab();
// The active marker behind a tab's caption: tinted face and an accent bar.
Clip::Painter tabMarker();
// Greyed-out look-alike of a group of tabs, with a note below the captions.
Clip::Painter inactiveTabs(const QStringList &captions, qreal tabWidth, qreal gap,
                           const QString &note);

// A graph panel's card with its legend.
Clip::Painter graphCard();
// The plot area: background and the two axes.
Clip::Painter plotArea();
Clip::Painter tickLine();
// A bar that stands on its position and grows upward: see setBarHeight.
Clip::Painter bar(const QColor &color);
// Arrowhead pointing right, its tip at the clip's anchor.
Clip::Painter arrowHead(const QColor &color);
// A round badge with a down arrow: the value went down.
Clip::Painter savingArrow(const QColor &color);

// A graph's line layer: draws the one straight line kept on it, with round ends,
// or nothing. The line is kept on the layer itself, in its parent's coordinates.
Clip::Painter lineLayer();
void setLayerLine(Clip *layer, const QLineF &line, qreal width, const QColor &color);
void clearLayerLine(Clip *layer);
std::optional<QLineF> layerLine(const Clip *layer);
// Width and height spanned by the kept line; 0 x 0 with nothing drawn.
QSizeF layerLineExtent(const Clip *layer);

// Sets a graph bar's height in pixels. The bar's y stays its base line: the
// bar's anchor moves to its bottom left corner, so it grows upward.
void setBarHeight(Clip *bar, qreal height);

// A printed-looking sheet of paper.
Clip::Painter sheet();
// Ruled table: a header band, `rows` rows of `pitch` and a subtotal row.
Clip::Painter table(qreal headerHeight, qreal pitch, int rows, qreal subtotalHeight);

// The exported proposal's cover and its page header.
Clip::Painter proposalCover();
Clip::Painter pageHeader();

} // namespace zyv::art::result
