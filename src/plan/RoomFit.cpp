/*
 * Computes the largest rectangle of the room's proportions that the frame holds, plus the bar
 * length and labels that match it, and converts between numbers and their typed text.
 */
#include "plan/RoomFit.h"

#include "model/Arithmetic.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace zyv {

QString shortestDecimal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double readTypedNumber(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Without the flag a failed conversion would give 0, the same as an empty field.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

std::optional<RoomFit> fitRoom(const QRectF &frame, double widthMm, double depthMm, double base10m)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(widthMm) || !positive(depthMm) || frame.width() < 1 || frame.height() < 1)
        return std::nullopt;

    const double fw = frame.width();
    const double fh = frame.height();
    double w = std::floor(fw);
    // Full width is tried first, then full height if that is too tall. A 5000 x 4000 room in an
    // 800 x 600 frame gives h = 640, so h becomes 600 and w = 5000 * 600 / 4000 = 750, with the
    // top left at (25, 0).
    double h = roundHalfUp(depthMm * fw / widthMm);
    if (h > fh) {
        h = std::floor(fh);
        w = roundHalfUp(widthMm * fh / depthMm);
    }

    RoomFit fit;
    fit.rect = QRectF((fw - w) / 2, (fh - h) / 2, w, h);
    fit.barWidth = roundHalfUp(base10m * w / widthMm);
    fit.widthLabel = shortestDecimal(widthMm / 1000);
    fit.depthLabel = shortestDecimal(depthMm / 1000);
    fit.widthLabelY = frame.y() + fit.rect.y() - kRoomWidthLabelGap;
    const double drawnWidth = w + kRoomRectStroke;
    fit.depthLabelX = frame.x() + fit.rect.x() + drawnWidth + kRoomDepthLabelGap;
    return fit;
}

} // namespace zyv
