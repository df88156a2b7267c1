// Plan scale: which length the scale bar stands for, how long it is drawn, and
// what follows from it (pixels per metre, icon scale, free-ruler bounds).
#pragma once

#include <QString>

namespace zyv {

// Where the plan's scale comes from (syukusyakuMode). There is no mode 3.
inline constexpr unsigned kScaleModeFree = 0;     // free ruler
inline constexpr unsigned kScaleModeA3 = 1;       // A3 drawing of known scale
inline constexpr unsigned kScaleModeA4 = 2;       // A4 drawing of known scale
inline constexpr unsigned kScaleModeRoomSize = 4; // no drawing, room size typed in

// Long side of the sheet in mm, the side fitted to the paper frame.
inline constexpr unsigned kA3WidthMm = 420;
inline constexpr unsigned kA4WidthMm = 297;

// Largest drawing scale denominator that still gets the 1 m bar.
inline constexpr double kOneMetreBarMaxScaleNum = 40;
// Largest room side, in metres, that still gets the 1 m bar.
inline constexpr double kOneMetreBarMaxRoomSideM = 9;

// The bar's home: marks and handles at 60 and 170.
inline constexpr double kBarHomeX = 60;
inline constexpr double kBarHomeWidth = 110;

// The free ruler's track.
inline constexpr double kRulerMinX = 60;
inline constexpr double kRulerMaxX = 560;
inline constexpr double kRulerMinGap = 50;
inline constexpr double kRulerTrackY = 725;

// The real length the bar stands for (syukusyakuBase10m, mm), its factor
// 10000 / base10m (syukusyakuHosei) and the end mark's text (memoriTxt).
struct ScaleBarUnit
{
    double base10m = 10000;
    unsigned hosei = 1;
    QString label;

    friend bool operator==(const ScaleBarUnit &, const ScaleBarUnit &) = default;
};

ScaleBarUnit tenMetreBarUnit();
ScaleBarUnit oneMetreBarUnit();

// Camera step: 1 m for drawings at 1:40 or larger of a known paper size.
ScaleBarUnit barUnitForCamera(double scaleNum, unsigned scaleMode);

// Room-size check: 1 m when both sides are at most 9 m. A side that is not a
// number fails the comparison and so gives the 10 m bar.
ScaleBarUnit barUnitForRoomSize(double widthM, double depthM);

// Bar length once the sheet fills the frame: the sheet's long side P mm stands
// for P x N mm of the room across frameWidth px, so base10m mm take
// frameWidth x base10m / (P x N) px. Unrounded. Modes without a paper size, and
// a scale denominator that is not positive, keep currentLength.
double paperBarLength(unsigned scaleMode, double currentLength, double frameWidth, double base10m,
                      double scaleNum);

// The paper's bar holds at the zoom at which the sheet was fitted to the frame
// (fitZoom); with the photo at another zoom it is scaled by zoom / fitZoom, so
// that bar and photo stay in step. A fitZoom that is not positive (no fit
// known) takes the current zoom as the fit, giving the paper's bar.
double paperBarAtZoom(double paperBar, double zoom, double fitZoom);

// The bar when the photo's uniform scale goes from fromScale to toScale (its
// home placement): scaled by the same factor. A scale that is not positive and
// finite leaves the bar as it is.
double barFollowingPhoto(double barWidth, double fromScale, double toScale);

double pixelsPerMetre(double barWidth, double base10m);

// Uniform icon scale: pixels of 0.1 m, since one unit of icon artwork is 0.1 m.
double iconScale(double barWidth, unsigned hosei);

// The bar: x is its left end, width its length in px.
struct ScaleBar
{
    double x = kBarHomeX;
    double width = kBarHomeWidth;

    double right() const { return x + width; }
    friend bool operator==(const ScaleBar &, const ScaleBar &) = default;
};

inline ScaleBar homeScaleBar()
{
    return {};
}

// While the free ruler is dragged the bar spans the two handles.
ScaleBar barFromHandles(double leftHandleX, double rightHandleX);

// Drag bounds of a handle along the track, taken when it is pressed.
struct HandleRange
{
    double min = 0;
    double max = 0;

    double clamp(double x) const;
    friend bool operator==(const HandleRange &, const HandleRange &) = default;
};

HandleRange leftHandleRange(double rightHandleX);
HandleRange rightHandleRange(double leftHandleX);

} // namespace zyv
