// The plan photo's placement on the stage: its display size, the size it is
// decoded at, and the zoom rule.
#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace zyv {

// Every photo is shown this high at layer scale 1.
inline constexpr double kPhotoDisplayHeight = 636;
// Where unlocking puts the photo layer, at scale 1, and where it starts.
inline constexpr QPointF kPhotoHomePos{475, 398};
inline constexpr double kPhotoHomeScale = 1;
inline constexpr QPointF kStageCentre{640, 376};
// Below this layer scale the next zoom event only restores it.
inline constexpr double kPhotoMinZoomScale = 0.5;
// The layer's scale never passes this: twenty times the scale the photo is shown at.
inline constexpr double kPhotoMaxZoomScale = 20 * kPhotoHomeScale;
// Zoom up to which the decoded photo still has a pixel per screen pixel.
inline constexpr double kPhotoMaxSharpZoom = 3;
// The least such zoom that a JPEG reduced in its decoder keeps.
inline constexpr double kPhotoMinSharpZoom = 2;

// How a photo of a given natural size is shown in the photo layer.
struct PhotoDisplay
{
    // Natural px to layer px: kPhotoDisplayHeight / natural height.
    double scale = 0;
    // Displayed size in layer px (natural size x scale).
    QSizeF size;
    // The holder's position in the layer, which centres the photo on the
    // layer's origin so that zooming scales it about its centre.
    QPointF holderOffset;
    // Scale for the decoded image when it was decoded smaller than natural:
    // kPhotoDisplayHeight / decoded height. Equals scale at full size.
    double decodedScale = 0;
};

// naturalSize is the photo as it is seen (after its orientation); decodedSize
// the image actually held, the natural size when left empty. Gives nothing for
// an empty size.
std::optional<PhotoDisplay> photoDisplay(QSize naturalSize, QSize decodedSize = {});

// What to ask the image reader for, so that a large photo is not held at full
// size. A reader that can only scale after decoding (PNG, GIF) is asked for at
// most kPhotoDisplayHeight x maxZoom px as seen, never upscaled. A JPEG decoder
// scales by 1/2, 1/4 and 1/8 in its DCT, with no full-size image in between:
// it is asked for the stored size divided by the largest of those factors that
// still leaves the photo kPhotoDisplayHeight x kPhotoMinSharpZoom px high as
// seen (2000 x 1500 for 4000 x 3000), at full size when none does.
struct PhotoDecode
{
    // As seen, after orientation: what photoDisplay() takes.
    QSize naturalSize;
    // For QImageReader::setScaledSize(), in the file's stored orientation, since
    // the reader scales before it applies the orientation. Equal to storedSize
    // when no reduction is needed.
    QSize scaledSize;
    // The image the reader will return, as seen.
    QSize decodedSize;
};

// storedSize is QImageReader::size() (the file's own orientation);
// transposed is whether its orientation turns it by 90 degrees
// (QImageReader::transformation() has QImageIOHandler::TransformationRotate90),
// which swaps width and height as seen. Empty sizes give empty sizes.
// dctScaling says that the reader is a JPEG decoder. A size that a factor does
// not divide is rounded down; the decoder's reduction gives it rounded up, so
// such a file is read by Qt's reader, which scales its reduction to the size.
PhotoDecode photoDecode(QSize storedSize, bool transposed, double maxZoom = kPhotoMaxSharpZoom,
                        bool dctScaling = false);

// One two-finger zoom event on the photo layer.
struct PhotoZoom
{
    double scale = 1;        // the layer's new uniform scale
    bool barFollows = false; // the bar (and icons, marks, handles) change with it
    double barWidth = 0;     // the bar's new width; unchanged unless barFollows
    double applied = 1;      // the factor actually applied: scale / the scale before
};

// Below kPhotoMinZoomScale the event only restores that scale, its own factor
// dropped. Otherwise the scale is multiplied by factor, up to
// kPhotoMaxZoomScale exactly. Either way, when the scale came from a drawing or
// the room size (mode not 0), the bar is multiplied by the factor applied, so
// that photo and bar stay in step. A factor that is not a positive finite
// number is dropped.
PhotoZoom photoZoom(double currentScale, double factor, unsigned scaleMode, double barWidth);

} // namespace zyv
