/*
 * Makes the fonts of the design and works out how well its colours can be told apart.
 * contrastRatio first flattens translucent colours into opaque ones, then turns each into a
 * luminance and compares the two. colourPairs supplies the palette's combinations with the ratio
 * each has to reach, so a check can run every row through contrastRatio and compare the result
 * with its minimum. Nothing here keeps state; the list is built anew at each call.
 */
#include "design/Theme.h"

#include "design/ResultArtwork.h"

#include <QtMath>

namespace zyv::theme {

// The size is set in pixels, not points, so it does not change with the screen's resolution; it
// has to be above zero. Hinting is off so that glyphs are not fitted to the pixel grid and keep
// their proportions when the stage is scaled or exported.
QFont font(int pixelSize, bool bold)
{
    QFont f(kFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Shaped text may take glyph variants the font's character map does not reach
    // (the digits of 「VN-04」), which a PDF's text map then cannot name: copied and
    // searched text would lose them. The texts here need no shaping.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

namespace {

// Turns one sRGB channel, 0 to 1, into linear light, since luminance may only be summed from
// linear values. A mid grey of 0x80 is 0.502 and comes out near 0.216, far less than half. Near
// black the curve is a straight line, hence the two branches.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. The alpha is ignored:
// translucent colours have to go through over() first.
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Mixes each channel by the top colour's alpha and returns an opaque colour. The bottom's own
// alpha is not looked at, so it must be opaque already. White at 36 / 255 over navy moves red from
// 18 to about 51, green from 58 to about 86 and blue from 99 to about 121.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// Takes its colour by value, so the shared palette constant keeps its own alpha. The alpha runs
// from 0 to 255.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

double contrastRatio(const QColor &foreground, const QColor &background)
{
    // over() needs an opaque bottom, so a translucent background is laid on white before the
    // foreground is laid on it. A background that really stands on another colour has to be
    // flattened by the caller.
    const QColor bg = background.alpha() < 255 ? over(background, Qt::white) : background;
    const double a = luminance(over(foreground, bg));
    const double b = luminance(bg);
    // Taking the larger luminance on top makes the ratio at least 1, whichever colour is lighter.
    // White on black gives 1.05 / 0.05 = 21, and equal colours give 1. The added 0.05 also keeps
    // the divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Rows are written by hand, so a new use of a colour on a background needs its own row. The same
// two colours may appear more than once with different minimums: mint on a card must reach 4.5 for
// the small units and 3.0 for the large figures.
QList<ColourPair> colourPairs()
{
    const QColor white = Qt::white;
    // The tinted drop zones of the placement screen: the colour at 22 / 255 over a card.
    const QColor trayTint = over(withAlpha(lineStrong, 22), surface);
    // At 22 / 255 the red is faint: the result lies near (250, 238, 238), and the caption on it is
    // measured against that, not against pure white.
    const QColor deleteTint = over(withAlpha(danger, 22), surface);
    // The cover's gradient where its texts stand (navy is its lightest there).
    const QColor ctaFace = over(withAlpha(white, 36), navy);
    // Translucent foregrounds, such as the cover's subtitle, can be listed as they are because
    // contrastRatio lays them on their background. Translucent backgrounds are flattened above
    // instead: ctaFace stands on navy, and left translucent it would be laid on white and measured
    // as white.
    return {
        {QStringLiteral("body text on a card"), ink, surface, kTextContrast},
        {QStringLiteral("body text on the screen"), ink, canvas, kTextContrast},
        {QStringLiteral("body text on a selected row"), ink, skyLight, kTextContrast},
        {QStringLiteral("body text on a pressed row"), ink, sky.lighter(170), kTextContrast},
        {QStringLiteral("secondary text on a card"), inkMuted, surface, kTextContrast},
        {QStringLiteral("secondary text on the screen"), inkMuted, canvas, kTextContrast},
        {QStringLiteral("secondary text on a highlight"), inkMuted, skyLight, kTextContrast},
        {QStringLiteral("secondary text on a disabled field"), inkMuted, disabledField,
         kTextContrast},
        {QStringLiteral("axis labels on the plot"), inkMuted, plotBackground, kTextContrast},
        {QStringLiteral("headings on a card"), navy, surface, kTextContrast},
        {QStringLiteral("headings on the screen"), navy, canvas, kTextContrast},
        {QStringLiteral("active tab and table heads"), navy, skyLight, kTextContrast},
        {QStringLiteral("primary button caption"), white, navy, kTextContrast},
        {QStringLiteral("pressed primary button caption"), white, navyDark, kTextContrast},
        {QStringLiteral("danger button caption"), white, danger, kTextContrast},
        {QStringLiteral("pressed danger button caption"), white, danger.darker(120), kTextContrast},
        {QStringLiteral("secondary button caption"), navy, surface, kTextContrast},
        {QStringLiteral("pressed secondary button caption"), navy, skyLight, kTextContrast},
        {QStringLiteral("refusal text on a card"), danger, surface, kTextContrast},
        {QStringLiteral("delete corner caption"), danger.darker(115), deleteTint, kTextContrast},
        {QStringLiteral("tray hint"), inkMuted, trayTint, kTextContrast},
        {QStringLiteral("saving units on a card"), mint, surface, kTextContrast},
        {QStringLiteral("saving units on the screen"), mint, canvas, kTextContrast},
        {QStringLiteral("placeholder in an empty input"), placeholder, surface, kTextContrast},
        {QStringLiteral("disabled text"), disabled, disabledField, kTextContrast},
        {QStringLiteral("scale bar label on its plate"), navy, surface, kTextContrast},
        {QStringLiteral("paper frame tag"), white, over(withAlpha(navy, 220), white),
         kTextContrast},
        {QStringLiteral("footer on the screens"), inkMuted, canvas, kTextContrast},
        {QStringLiteral("footer on the cover's band"), inkMuted, canvas, kTextContrast},
        {QStringLiteral("portrait hint on the letterbox"), surface, letterbox, kTextContrast},
        {QStringLiteral("cover subtitle"), withAlpha(white, 190), navy, kTextContrast},
        {QStringLiteral("cover call to action"), white, ctaFace, kTextContrast},
        {QStringLiteral("large saving figures on a card"), mint, surface, kLargeTextContrast},
        {QStringLiteral("large saving figures on the screen"), mint, canvas, kLargeTextContrast},
        {QStringLiteral("control border on a card"), lineStrong, surface, kShapeContrast},
        {QStringLiteral("control border on the screen"), lineStrong, canvas, kShapeContrast},
        {QStringLiteral("secondary button border"), navy, surface, kShapeContrast},
        {QStringLiteral("secondary button border on the screen"), navy, canvas, kShapeContrast},
        {QStringLiteral("focused input border"), sky, surface, kShapeContrast},
        {QStringLiteral("disabled control border"), lineStrong, disabledField, kShapeContrast},
        {QStringLiteral("cover call to action border"), withAlpha(white, 200), navy,
         kShapeContrast},
        {QStringLiteral("tray outline"), lineStrong, surface, kShapeContrast},
        {QStringLiteral("present bar on the plot"), art::result::kBarPresent, plotBackground,
         kShapeContrast},
        {QStringLiteral("bar with fans on the plot"), art::result::kBarWithFans, plotBackground,
         kShapeContrast},
        {QStringLiteral("legend keys on the card"), art::result::kBarPresent, surface,
         kShapeContrast},
        {QStringLiteral("delete corner outline"), danger, surface, kShapeContrast},
        {QStringLiteral("attention pictogram on a card"), amber, surface, kShapeContrast},
        {QStringLiteral("attention marks on the screen"), amber, canvas, kShapeContrast},
    };
}

} // namespace zyv::theme
