// Artwork of the floor-plan screens and layers: side column, grid, mask, paper
// frame, ruler, placement tiles and their pictograms.
#pragma once

#include "design/Artwork.h"

namespace zyv::art::plan {

// A pictogram filling the clip.
Clip::Painter picture(Icon icon);
// A choice tile: a pictogram above the clip's caption (or the caption alone).
Clip::Painter tile(Icon icon, int captionPixelSize);
// Right-hand column of the plan screens.
Clip::Painter sidePanel();
// A soft card for hints inside the side column.
Clip::Painter hintCard();
// Light grid over an area of the clip, on multiples of 10 of the clip's own
// coordinates, stronger every 50; cosmetic lines stay crisp at any scale.
Clip::Painter grid(const QRectF &area);
// Canvas colour everywhere but a hole, which a thin line frames.
Clip::Painter mask(const QRectF &hole);
// Dashed paper frame with corner marks.
Clip::Painter paperFrame();
// The scale bar: navy with a light edge, so it reads on any photo.
Clip::Painter scaleBar();
// A traced corner: a ring with a dot, centred on the clip's anchor.
Clip::Painter cornerPoint();
// A message card: a pictogram, a title and a few lines.
Clip::Painter messageCard(const QString &title, const QString &body, Icon icon);
// Round drag handle, centred on the clip's anchor.
Clip::Painter rulerHandle();
// Dashed area with a pictogram and a caption, tinted in a colour; the caption
// is a shade darker than the colour unless a text colour is given.
Clip::Painter dropZone(const QString &caption, Icon icon, const QColor &color,
                       Qt::Alignment captionAlignment = Qt::AlignLeft,
                       const QColor &textColor = {});

// A tile of the photo picker: a frame for the thumbnail, the file's name (the
// clip's caption) and its time below.
Clip::Painter photoTile(const QString &when);
// The decoded thumbnail centred in the clip, or a note that it cannot be shown.
Clip::Painter thumbnail(const QImage &image);
// The photo picker's scroll indicator.
Clip::Painter scrollThumb();
// A row of the saved-image list: the thumbnail's place, the customer's name and,
// below it, when the file was saved and its name; lighter while pressed.
Clip::Painter savedImageRow(const QString &client, const QString &detail);
// The outline around the chosen row.
Clip::Painter savedImageSelection();

void iconCassette(QPainter *p, const QRectF &box, int directions);
void iconCeilingSuspended(QPainter *p, const QRectF &box);
void iconFloorStanding(QPainter *p, const QRectF &box);
void iconTrash(QPainter *p, const QRectF &box, const QColor &color);
void iconUndo(QPainter *p, const QRectF &box, const QColor &color);
void iconRetry(QPainter *p, const QRectF &box, const QColor &color);
void iconRoomSize(QPainter *p, const QRectF &box);
// A rectangle with its four corners marked: the room rectangle as the walls.
void iconTraceRect(QPainter *p, const QRectF &box, const QColor &color);
void iconRuler10m(QPainter *p, const QRectF &box);
void iconTraceCorners(QPainter *p, const QRectF &box);
void iconMoveZoom(QPainter *p, const QRectF &box);
// The photographed sheet being fitted: its corners go to the frame's corners.
void iconPaperFit(QPainter *p, const QRectF &box);

} // namespace zyv::art::plan
