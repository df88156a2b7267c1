/*
 * Picks the length the scale bar stands for, works out its width in pixels, and derives the plan's
 * other measures from that width. The functions keep no state: callers pass the current bar in and
 * store what comes back. Input that cannot be used for a division by scale leaves the bar
 * unchanged.
 */
#include "model/ScaleRules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv {

ScaleBarUnit tenMetreBarUnit()
{
    return {10000, 1, u"10ｍ"_s};
}

ScaleBarUnit oneMetreBarUnit()
{
    return {1000, 10, u"1ｍ"_s};
}

ScaleBarUnit barUnitForCamera(double scaleNum, unsigned scaleMode)
{
    // Exactly 1:40 still gets the 1 m bar, while the free ruler gets 10 m whatever scaleNum holds.
    if (scaleNum <= kOneMetreBarMaxScaleNum && scaleMode > kScaleModeFree)
        return oneMetreBarUnit();
    return tenMetreBarUnit();
}

ScaleBarUnit barUnitForRoomSize(double widthM, double depthM)
{
    if (widthM <= kOneMetreBarMaxRoomSideM && depthM <= kOneMetreBarMaxRoomSideM)
        return oneMetreBarUnit();
    return tenMetreBarUnit();
}

double paperBarLength(unsigned scaleMode, double currentLength, double frameWidth, double base10m,
                      double scaleNum)
{
    double paperMm = 0;
    if (scaleMode == kScaleModeA3)
        paperMm = kA3WidthMm;
    else if (scaleMode == kScaleModeA4)
        paperMm = kA4WidthMm;
    // N comes from the buttons or a checked input (1..500); refuse to divide
    // by anything else rather than produce an infinite bar.
    if (paperMm == 0 || !(scaleNum > 0))
        return currentLength;
    // An A3 sheet at 1:100 across 840 px with the 10 m bar: 840 x 10000 / (420 x 100) = 200 px.
    return frameWidth * base10m / (paperMm * scaleNum);
}

double paperBarAtZoom(double paperBar, double zoom, double fitZoom)
{
    return barFollowingPhoto(paperBar, fitZoom, zoom);
}

double barFollowingPhoto(double barWidth, double fromScale, double toScale)
{
    const auto usable = [](double s) { return std::isfinite(s) && s > 0; };
    if (!usable(fromScale) || !usable(toScale))
        return barWidth;
    return barWidth * toScale / fromScale;
}

double pixelsPerMetre(double barWidth, double base10m)
{
    return barWidth * 1000 / base10m;
}

double iconScale(double barWidth, unsigned hosei)
{
    // hosei evens out the two units: a 110 px bar gives 1.1 px per 0.1 m when it stands for 10 m,
    // and 11 px when it stands for 1 m.
    return barWidth / 100 * hosei;
}

ScaleBar barFromHandles(double leftHandleX, double rightHandleX)
{
    return {leftHandleX, std::abs(rightHandleX - leftHandleX)};
}

double HandleRange::clamp(double x) const
{
    // A handle already outside its range (min > max cannot happen while the
    // handles stay 50 px apart) is pinned to min.
    if (x > max)
        x = max;
    if (x < min)
        x = min;
    return x;
}

HandleRange leftHandleRange(double rightHandleX)
{
    // With the right handle at 170.6 the left one may go as far as 120.
    return {kRulerMinX, std::floor(rightHandleX) - kRulerMinGap};
}

HandleRange rightHandleRange(double leftHandleX)
{
    return {std::floor(leftHandleX) + kRulerMinGap, kRulerMaxX};
}

} // namespace zyv
