/*
 * Computes the plan photo's sizes and scales without keeping state. photoDecode() chooses what to
 * ask the image reader for, its natural and decoded sizes go into photoDisplay(), and photoZoom()
 * turns the current scale and a gesture's factor into the next scale, which the caller has to
 * keep.
 */
#include "model/PhotoView.h"

#include <algorithm>
#include <cmath>

namespace zyv {

std::optional<PhotoDisplay> photoDisplay(QSize naturalSize, QSize decodedSize)
{
    if (naturalSize.isEmpty())
        return std::nullopt;
    if (decodedSize.isEmpty())
        decodedSize = naturalSize;

    PhotoDisplay d;
    // The height is above 0 after the check at the top. 4000 x 3000 gives 636 / 3000 = 0.212 and a
    // size of 848 x 636.
    d.scale = kPhotoDisplayHeight / naturalSize.height();
    d.size = QSizeF(naturalSize) * d.scale;
    d.holderOffset = QPointF(-d.size.width() / 2, -d.size.height() / 2);
    d.decodedScale = kPhotoDisplayHeight / decodedSize.height();
    return d;
}

PhotoDecode photoDecode(QSize storedSize, bool transposed, double maxZoom, bool dctScaling)
{
    if (storedSize.isEmpty())
        return {};
    const QSize seen = transposed ? storedSize.transposed() : storedSize;
    if (dctScaling) {
        // 636 x 2 = 1272: a height of 3000 allows factor 2 (1500) but not 4 (750).
        const double least = kPhotoDisplayHeight * kPhotoMinSharpZoom;
        int factor = 1;
        while (factor < 8 && seen.height() / (factor * 2) >= least)
            factor *= 2;
        const QSize scaled(std::max(1, storedSize.width() / factor),
                           std::max(1, storedSize.height() / factor));
        return {seen, scaled, transposed ? scaled.transposed() : scaled};
    }
    const double maxHeight = std::round(kPhotoDisplayHeight * maxZoom);
    // Written as a negation so that a NaN zoom also means full size.
    if (!(maxHeight >= 1) || seen.height() <= maxHeight)
        return {seen, storedSize, seen};

    const double k = maxHeight / seen.height();
    const QSize scaled(std::max(1, int(std::lround(storedSize.width() * k))),
                       std::max(1, int(std::lround(storedSize.height() * k))));
    return {seen, scaled, transposed ? scaled.transposed() : scaled};
}

PhotoZoom photoZoom(double currentScale, double factor, unsigned scaleMode, double barWidth)
{
    double scale = currentScale;
    if (!(currentScale > 0) || !std::isfinite(currentScale))
        scale = kPhotoHomeScale;
    else if (currentScale < kPhotoMinZoomScale)
        scale = kPhotoMinZoomScale;
    else if (std::isfinite(factor) && factor > 0)
        scale = std::min(currentScale * factor, std::max(currentScale, kPhotoMaxZoomScale));
    if (scale == currentScale)
        return {currentScale, false, barWidth, 1};
    // A layer that lost its scale altogether starts again; the bar cannot follow that.
    if (!(currentScale > 0) || !std::isfinite(currentScale))
        return {scale, false, barWidth, 1};
    // Taken after the limit: from 16 with factor 2 the layer stops at 20 and the bar grows by
    // 1.25.
    const double applied = scale / currentScale;
    const bool follows = scaleMode != 0;
    return {scale, follows, follows ? barWidth * applied : barWidth, applied};
}

} // namespace zyv
