/*
 * Draws the result pages: tabs, graphs with their bars and guide lines, tables and proposal
 * sheets. Drawing is packed into painters that a Clip keeps and runs later, so they capture their
 * settings by value and take geometry from the clip at paint time. Two things change after a clip
 * is built: a line layer's line, stored as properties on the clip and read back when it paints,
 * and a bar's height, which is set together with its anchor. A tab likewise learns whether it is
 * active while painting, from the visibility of its marker.
 */
#include "design/ResultArtwork.h"

#include "design/Layout.h"
#include "design/Theme.h"

namespace zyv::art::result {

namespace {

// Uses whatever font the painter holds, so the caller sets it first. The 12 px swatch starts 5 px
// down, which puts its middle at 11, the middle of the 22 px label box.
void legendEntry(QPainter *p, qreal x, qreal y, const QColor &color, const QString &label)
{
    p->fillRect(QRectF(x, y + 5, 12, 12), color);
    p->setPen(theme::inkMuted);
    p->drawText(QRectF(x + 18, y, 120, 22), Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace

// Fills only the area right of left and below the header height, both in the clip's own
// coordinates; the rest of the clip is left unpainted.
Clip::Painter belowTabs(qreal left)
{
    return [left](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(QRectF(left, layout::kHeaderHeight, r.right() - left,
                           r.bottom() - layout::kHeaderHeight),
                    theme::canvas);
    };
}

Clip::Painter tabBar()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(r, theme::surface);
        p->fillRect(QRectF(0, 0, r.width(), 5), theme::navy);
        p->fillRect(QRectF(0, r.bottom() - 2, r.width(), 2), theme::line);
    };
}

Clip::Painter tab()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        // The marker's visibility is the tab's only selected state; without a marker the tab
        // counts as inactive. Showing or hiding the marker therefore also changes the caption
        // colour at the next paint.
        const QGraphicsObject *marker = c.find(QStringLiteral("activeColor"));
        const bool active = marker && marker->isVisible();
        if (c.isDown() && !active) {
            p->setPen(Qt::NoPen);
            p->setBrush(theme::skyLight);
            p->drawRoundedRect(c.boundingRect().adjusted(2, 2, -2, -6), 10, 10);
        }
        p->setPen(active ? theme::navy : theme::inkMuted);
        p->setFont(theme::font(theme::kControlSmall, true));
        // A caption wider than its tab breaks where Japanese allows, before "（".
        p->drawText(c.boundingRect().adjusted(0, 0, 0, -4), Qt::AlignCenter | Qt::TextWordWrap,
                    c.caption());
    };
}

Clip::Painter tabMarker()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setClipRect(r);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::skyLight);
        // The shape reaches 12 px below the clip, as far as its corner radius, so the clip
        // rectangle cuts off the lower curves and leaves square corners on the underline.
        p->drawRoundedRect(r.adjusted(2, 2, -2, 12), 12, 12);
        p->restore();
        p->fillRect(QRectF(r.left() + 2, r.bottom() - 4, r.width() - 4, 4), theme::sky);
    };
}

// Paints one shared plate behind all captions, with the note centred over the full width below
// them. Captions advance by tabWidth + gap: with 100 and 10, the third starts 220 px from the
// left. An empty list still gives the plate and the note.
Clip::Painter inactiveTabs(const QStringList &captions, qreal tabWidth, qreal gap,
                           const QString &note)
{
    return [=](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        p->setPen(Qt::NoPen);
        p->setBrush(theme::disabledField);
        p->drawRoundedRect(r.adjusted(2, 2, -2, -6), 12, 12);
        p->setFont(theme::font(theme::kControlSmall, true));
        p->setPen(theme::disabled);
        for (qsizetype i = 0; i < captions.size(); ++i)
            p->drawText(QRectF(r.left() + i * (tabWidth + gap), r.top() + 4, tabWidth, 40),
                        Qt::AlignCenter, captions[i]);
        p->setFont(theme::font(theme::kSmall, true));
        p->setPen(theme::inkMuted);
        p->drawText(QRectF(r.left(), r.top() + 42, r.width(), 24), Qt::AlignCenter, note);
    };
}

Clip::Painter graphCard()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        // Clear of the tab bar where the annual view puts a graph right under it.
        const QRectF r = c.boundingRect().adjusted(4, 8, -4, -6);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(11, 39, 68, 18));
        // The shadow is painted before the card and 3 px lower; the 6 px bottom inset leaves it
        // room inside the clip.
        p->drawRoundedRect(r.translated(0, 3), 16, 16);
        p->setPen(QPen(theme::line, 1));
        p->setBrush(theme::surface);
        p->drawRoundedRect(r, 16, 16);
        p->setFont(theme::font(theme::kSmall));
        const qreal right = c.boundingRect().right();
        // The first label starts at right - 232 and the next swatch at right - 172, so its text
        // has 60 px before the two collide.
        legendEntry(p, right - 250, 16, kBarPresent, QStringLiteral("現在"));
        legendEntry(p, right - 172, 16, kBarWithFans, QStringLiteral("ファン併用時"));
    };
}

Clip::Painter plotArea()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(r, theme::plotBackground);
        p->fillRect(QRectF(r.left(), r.top(), 1, r.height()), theme::lineStrong);
        p->fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), theme::ink);
        // The axis does not start at zero: two slashes across its foot say so.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Erases the axis from 14 to 6 px above the bottom, after the axis is drawn and before the
        // slashes. The base line starts 2 px above the bottom and stays whole.
        p->fillRect(QRectF(r.left() - 4, r.bottom() - 14, 8, 8), theme::plotBackground);
        p->setPen(QPen(theme::lineStrong, 1.5));
        for (qreal dy : {-14.0, -9.0})
            p->drawLine(QPointF(r.left() - 4, r.bottom() + dy + 3),
                        QPointF(r.left() + 4, r.bottom() + dy - 1));
        p->restore();
    };
}

Clip::Painter tickLine()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        QPen dash(theme::line, 1, Qt::DashLine);
        // A cosmetic pen stays one pixel wide however the view is scaled.
        dash.setCosmetic(true);
        p->setPen(dash);
        p->drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
        p->fillRect(QRectF(r.left() - 6, r.top(), 6, 1), theme::lineStrong);
    };
}

// The rounded shape is made taller by its radius and the excess clipped away, which squares the
// foot. The radius shrinks with very low bars: a height of 2 gives a radius of 2. A bar without
// height paints nothing.
Clip::Painter bar(const QColor &color)
{
    return [color](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        if (r.height() <= 0)
            return;
        // Rounded at the top only.
        const qreal radius = std::min<qreal>(4, r.height());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setClipRect(r);
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawRoundedRect(r.adjusted(0, 0, 0, radius), radius, radius);
        p->restore();
    };
}

namespace {

// Property names shared by the functions below. A missing "line" means that the layer has no line;
// width and colour matter only while there is one.
const char *const kLine = "line";
const char *const kLineWidth = "lineWidth";
const char *const kLineColor = "lineColor";

} // namespace

Clip::Painter lineLayer()
{
    return [](QPainter *p, const Clip &c) {
        const std::optional<QLineF> line = layerLine(&c);
        if (!line)
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPen pen(c.property(kLineColor).value<QColor>(), c.property(kLineWidth).toReal());
        pen.setCapStyle(Qt::RoundCap);
        p->setPen(pen);
        p->drawLine(*line);
        p->restore();
    };
}

// The line is in the layer's own coordinates. Setting these properties does not repaint by itself,
// hence the update at the end.
void setLayerLine(Clip *layer, const QLineF &line, qreal width, const QColor &color)
{
    layer->setProperty(kLine, line);
    layer->setProperty(kLineWidth, width);
    layer->setProperty(kLineColor, color);
    layer->update();
}

void clearLayerLine(Clip *layer)
{
    // An invalid QVariant removes the dynamic property, so layerLine() returns nothing and the
    // painter stops early. The old width and colour remain but are not read.
    layer->setProperty(kLine, QVariant());
    layer->update();
}

std::optional<QLineF> layerLine(const Clip *layer)
{
    const QVariant line = layer->property(kLine);
    if (!line.isValid())
        return std::nullopt;
    return line.toLineF();
}

// Measures between the end points without pen width or round caps: a line from (10, 50) to (90,
// 20) gives 80 x 30. A layer without a line gives zero.
QSizeF layerLineExtent(const Clip *layer)
{
    const std::optional<QLineF> line = layerLine(layer);
    if (!line)
        return {0, 0};
    return {std::abs(line->dx()), std::abs(line->dy())};
}

// Moves the anchor to the new bottom edge along with the size, so the clip's position marks the
// foot and the bar grows upwards. Changing the height alone would shift the foot.
void setBarHeight(Clip *bar, qreal height)
{
    bar->setSize(QSizeF(bar->size().width(), height));
    bar->setAnchor(QPointF(0, height));
}

Clip::Painter arrowHead(const QColor &color)
{
    return [color](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        const QPointF tri[] = {r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()};
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawPolygon(tri, 3);
    };
}

// Vertical measures also come from the width, so the clip should be square. At 40 px the shaft
// runs from 8 to 20.8 and the head from 20 to 32; the small overlap hides the seam.
Clip::Painter savingArrow(const QColor &color)
{
    return [color](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawEllipse(r);
        const qreal cx = r.center().x(), w = r.width();
        const QPointF head[] = {QPointF(cx - w * 0.28, r.top() + w * 0.5),
                                QPointF(cx + w * 0.28, r.top() + w * 0.5),
                                QPointF(cx, r.top() + w * 0.8)};
        p->setBrush(Qt::white);
        p->drawPolygon(head, 3);
        p->fillRect(QRectF(cx - w * 0.09, r.top() + w * 0.2, w * 0.18, w * 0.32), Qt::white);
    };
}

Clip::Painter sheet()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect().adjusted(2, 1, -2, -4);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(11, 39, 68, 20));
        p->drawRoundedRect(r.translated(0, 3), 8, 8);
        p->setPen(QPen(theme::line, 1));
        p->setBrush(theme::surface);
        p->drawRoundedRect(r, 8, 8);
    };
}

// Row positions come from the arguments, not the clip's height, so the caller must size the clip
// to match. With a header of 40, a pitch of 30 and 3 rows, thin lines fall at 70 and 100 and the
// subtotal band starts at 130.
Clip::Painter table(qreal headerHeight, qreal pitch, int rows, qreal subtotalHeight)
{
    return [=](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(QRectF(r.left(), r.top(), r.width(), headerHeight), theme::skyLight);
        p->fillRect(QRectF(r.left(), r.top() + headerHeight - 2, r.width(), 2), theme::navy);
        const qreal body = r.top() + headerHeight;
        for (int i = 1; i < rows; ++i)
            p->fillRect(QRectF(r.left(), body + i * pitch, r.width(), 1), theme::line);
        const qreal sub = body + rows * pitch;
        p->fillRect(QRectF(r.left(), sub, r.width(), subtotalHeight), theme::canvas);
        p->fillRect(QRectF(r.left(), sub, r.width(), 1.5), theme::lineStrong);
        p->fillRect(QRectF(r.left(), sub + subtotalHeight - 1.5, r.width(), 1.5),
                    theme::lineStrong);
    };
}

// Mostly fixed coordinates: the customer's line is centred on x 640, so it lines up with the amber
// bar, which follows the clip's centre, only when the clip is 1280 wide.
Clip::Painter proposalCover()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillRect(r, Qt::white);
        p->fillRect(QRectF(0, 0, r.width(), 12), theme::navy);
        p->fillRect(QRectF(0, 12, r.width(), 4), theme::sky);
        p->fillRect(QRectF(r.center().x() - 40, 282, 80, 5), theme::amber);
        // The customer's line.
        p->fillRect(QRectF(240, 398, 800, 2), theme::navy);
        drawFan(p, QRectF(96, 430, 190, 190), theme::skyLight, 12);
    };
}

Clip::Painter pageHeader()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(r, Qt::white);
        // The navy rule ends exactly where the 1 px sky rule begins, so the two read as one edge.
        p->fillRect(QRectF(0, r.bottom() - 4, r.width(), 3), theme::navy);
        p->fillRect(QRectF(0, r.bottom() - 1, r.width(), 1), theme::sky);
    };
}

} // namespace zyv::art::result
