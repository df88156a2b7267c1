/*
 * Draws the floor-plan artwork in two layers that work together. The functions that return a
 * Clip::Painter copy their arguments into a lambda, which runs at paint time and reads changing
 * state, such as caption, press or opacity, from the clip it is handed. The pictogram functions
 * draw at once into a given box, mostly in fractions of its size, and pair save with restore, so a
 * painter can call one and go on with its own pen and font. The lambdas themselves leave pen,
 * brush and font changed when they return. Later strokes cover earlier ones, so shadows and
 * backgrounds must come before borders, icons and text.
 */
#include "design/PlanArtwork.h"

#include "design/Layout.h"
#include "design/Theme.h"
#include "platform/stage/Clip.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace zyv::art::plan {

namespace {

// Round caps matter because many shapes here are built from separate lines: where two of them
// share an end point, the caps fill the notch that flat ends would leave.
QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The colour comes in by value, so the shared theme colours passed here keep their own alpha.
// Alpha runs from 0 (clear) to 255 (opaque).
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// An arrow from `from` to `to` with an open head.
void arrow(QPainter *p, QPointF from, QPointF to, qreal head)
{
    p->drawLine(from, to);
    // The line runs backwards, from the tip to the tail, because setLength and setAngle keep the
    // first point fixed: each wing therefore starts at the tip. For (0,0) to (10,0) the back angle
    // is 180 degrees, so the wings lie at 148 and 212; with a head of 5 they end near x = 5.8,
    // about 2.6 to either side. The two points must differ, since the head takes its direction
    // from them.
    const QLineF back(to, from);
    for (qreal turn : {-32.0, 32.0}) {
        QLineF wing = back;
        wing.setLength(head);
        wing.setAngle(back.angle() + turn);
        p->drawLine(wing);
    }
}

// A dimension line with a head at each end.
void dimension(QPainter *p, QPointF a, QPointF b, qreal head)
{
    // Both arrows start at the midpoint, so their shafts join into one line and the heads point
    // outwards at a and b.
    arrow(p, (a + b) / 2, a, head);
    arrow(p, (a + b) / 2, b, head);
}

} // namespace

// The icon is called without a check here, so it must be set; tile, messageCard and dropZone
// accept an empty one.
Clip::Painter picture(Icon icon)
{
    return [icon](QPainter *p, const Clip &c) { icon(p, c.boundingRect()); };
}

Clip::Painter tile(Icon icon, int captionPixelSize)
{
    return [icon, captionPixelSize](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        // The inset keeps the border inside the clip: the widest pen used is 2.5, which reaches
        // 1.25 beyond the rectangle's edge.
        const QRectF r = c.boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
        const bool down = c.isDown();
        p->setPen(QPen(down ? theme::sky : theme::lineStrong, down ? 2.5 : 1.5));
        p->setBrush(down ? theme::skyLight : theme::surface);
        p->drawRoundedRect(r, 12, 12);
        // Font and pen are set before the icon is drawn and still serve the caption after it. An
        // icon that changed them without restoring would change the caption too.
        p->setFont(theme::font(captionPixelSize, true));
        p->setPen(theme::navy);
        if (!icon) {
            p->drawText(r, Qt::AlignCenter, c.caption());
            return;
        }
        const qreal captionH = captionPixelSize + 8;
        // The pictogram is a square limited by the width or by the height left above the caption.
        // For a 160 x 120 clip and a 16 px caption, r is 157 x 117 and captionH is 24, so side is
        // min(141, 81) = 81. The icon then ends 88 below the top and the caption box starts at 90,
        // so the two do not touch.
        const qreal side = std::min(r.width() - 16, r.height() - captionH - 12);
        icon(p, QRectF(r.center().x() - side / 2, r.top() + 7, side, side));
        p->drawText(QRectF(r.left(), r.bottom() - captionH - 3, r.width(), captionH),
                    Qt::AlignCenter, c.caption());
    };
}

Clip::Painter sidePanel()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(r, theme::surface);
        // The left and bottom edges are filled strips rather than pen lines: a pen would straddle
        // the edge and put half its width outside the clip.
        p->fillRect(QRectF(r.left(), r.top(), 1, r.height()), theme::line);
        p->fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), theme::line);
    };
}

Clip::Painter hintCard()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::canvas);
        p->drawRoundedRect(c.boundingRect(), 14, 14);
    };
}

Clip::Painter grid(const QRectF &area)
{
    return [area](QPainter *p, const Clip &) {
        // No antialiasing: cosmetic one-pixel lines then land on whole device pixels.
        p->setRenderHint(QPainter::Antialiasing, false);
        clipToDevice(p);
        QPen minor(withAlpha(theme::sky, 34), 1);
        QPen major(withAlpha(theme::sky, 80), 1);
        minor.setCosmetic(true);
        major.setCosmetic(true);
        // Rounds up to the first multiple of 10 inside the area: 23 gives 30 and -23 gives -20.
        // Lines thus stay tied to the clip's coordinates, not to the area's edge, and do not shift
        // when the area does. An area from 23 to 28 holds no vertical line at all.
        const int x0 = int(std::ceil(area.left() / 10)) * 10;
        const int y0 = int(std::ceil(area.top() / 10)) * 10;
        for (int x = x0; x <= area.right(); x += 10) {
            // The test also holds left of zero, since -50 % 50 is 0 in C++. Integer steps keep it
            // exact, which a qreal counter would not guarantee.
            p->setPen(x % 50 == 0 ? major : minor);
            p->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
        for (int y = y0; y <= area.bottom(); y += 10) {
            p->setPen(y % 50 == 0 ? major : minor);
            p->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
    };
}

Clip::Painter mask(const QRectF &hole)
{
    return [hole](QPainter *p, const Clip &c) {
        QPainterPath path;
        // A point in the hole lies inside both rectangles, an even count, and stays unpainted.
        // With winding fill both rectangles would turn the same way and the hole would be filled.
        // The hole must lie within the clip's box: any part outside it counts once and would be
        // painted.
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(c.boundingRect());
        path.addRect(hole);
        p->fillPath(path, theme::canvas);
        QPen border(theme::lineStrong, 1);
        border.setCosmetic(true);
        p->setPen(border);
        p->setBrush(Qt::NoBrush);
        // Growing the rectangle by half a unit puts a one-unit line just outside the hole at scale
        // 1, so the frame does not cover the edge of what shows through.
        p->drawRect(hole.adjusted(-0.5, -0.5, 0.5, 0.5));
    };
}

Clip::Painter paperFrame()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        // The inset of 3 is half the width of the corner marks' pen, so the marks and their square
        // caps end at the clip's edge.
        const QRectF r = c.boundingRect().adjusted(3, 3, -3, -3);
        QPen dash(theme::navy, 2, Qt::CustomDashLine);
        // Dash lengths count in pen widths: with a pen of 2 this is 12 units on and 10 off. The
        // default square caps lengthen each dash by 1 at both ends, so it looks like 14 on and 8
        // off.
        dash.setDashPattern({6, 5});
        p->setPen(dash);
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        // Corner marks: the paper's corners go here.
        p->setPen(QPen(theme::amber, 6, Qt::SolidLine, Qt::SquareCap));
        const qreal arm = 40;
        for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            // Each arm points towards the middle of the frame. In a 600 x 400 clip the top right
            // corner is (597, 3), so dx is -40 and dy is +40: one arm runs left, the other down.
            const qreal dx = corner.x() < r.center().x() ? arm : -arm;
            const qreal dy = corner.y() < r.center().y() ? arm : -arm;
            p->drawLine(corner, corner + QPointF(dx, 0));
            p->drawLine(corner, corner + QPointF(0, dy));
        }
        const QRectF tag(r.center().x() - 80, r.top() + 10, 160, 30);
        p->setPen(Qt::NoPen);
        p->setBrush(withAlpha(theme::navy, 220));
        // A radius of 15 is half the tag's height, which makes its ends full half circles; change
        // both together.
        p->drawRoundedRect(tag, 15, 15);
        p->setPen(Qt::white);
        p->setFont(theme::font(theme::kSmall, true));
        p->drawText(tag, Qt::AlignCenter, QStringLiteral("用紙の枠"));
    };
}

Clip::Painter scaleBar()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->fillRect(r, theme::surface);
        // Only the top and bottom are inset, leaving 1.5 units of light edge along the bar. The
        // navy fills the whole width, so the bar's visible ends are exactly the clip's ends and
        // its length can be read off them.
        p->fillRect(r.adjusted(0, 1.5, 0, -1.5), theme::navy);
    };
}

Clip::Painter cornerPoint()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        const QPointF m = r.center();
        // A soft halo shows how near a closing tap must land.
        p->setPen(Qt::NoPen);
        p->setBrush(withAlpha(theme::amber, 46));
        p->drawEllipse(r.adjusted(1, 1, -1, -1));
        p->setPen(QPen(theme::amber, 3));
        p->setBrush(theme::surface);
        // The ring and dot scale with the clip: at 60 units wide the halo has a radius of 29, the
        // ring 15.6 and the dot 5.4. Resizing the clip for a larger halo enlarges the marker too.
        p->drawEllipse(m, r.width() * 0.26, r.height() * 0.26);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::amber.darker(120));
        p->drawEllipse(m, r.width() * 0.09, r.height() * 0.09);
    };
}

Clip::Painter messageCard(const QString &title, const QString &body, Icon icon)
{
    return [=](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(11, 23, 36, 40));
        // The shadow is the card's own shape moved 6 down. The opaque card drawn next covers all
        // but the lower rim, which reaches 6 units past the clip's bottom edge.
        p->drawRoundedRect(r.adjusted(0, 6, 0, 6), 24, 24);
        p->setBrush(theme::surface);
        p->drawRoundedRect(r, 24, 24);
        if (icon)
            icon(p, QRectF(40, 40, 52, 52));
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kHeading, true));
        // Positions count from (0, 0), so the clip's box must start there. Text begins at 112,
        // which is the icon's right edge at 92 plus 20, and stays there even without an icon. The
        // width leaves 38 free on the right, and the body below ends 106 above the card's foot.
        p->drawText(QRectF(112, 40, r.width() - 150, 52), Qt::AlignLeft | Qt::AlignVCenter, title);
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kBody - 2));
        // The body keeps its own line breaks.
        p->drawText(QRectF(112, 104, r.width() - 150, r.height() - 210),
                    Qt::AlignLeft | Qt::AlignTop, body);
    };
}

Clip::Painter rulerHandle()
{
    // A tab that hangs below the plan area with its tip pointing up at the
    // bar's end, so it covers neither the plan's edge nor the bar.
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect();
        const bool down = c.isDown();
        const qreal cx = r.center().x();
        // The shadow 1.5 px below and the 2.5 px border stay inside the box.
        const QRectF body(r.left() + 2, r.top() + 7, r.width() - 4, r.height() - 10);
        QPainterPath tab;
        tab.addRoundedRect(body, 12, 12);
        QPainterPath tip;
        // The tip's base lies 1 unit inside the body so that the two shapes overlap. The union
        // then has a single outline, and the border does not cut across between tip and tab.
        tip.moveTo(cx - 8, body.top() + 1);
        tip.lineTo(cx, r.top() + 1);
        tip.lineTo(cx + 8, body.top() + 1);
        tip.closeSubpath();
        tab = tab.united(tip);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(11, 39, 68, 40));
        p->drawPath(tab.translated(0, 1.5));
        p->setPen(QPen(theme::navy, 2.5));
        p->setBrush(down ? theme::skyLight : theme::surface);
        p->drawPath(tab);
        // Grip: the handle moves sideways.
        p->setPen(roundPen(theme::navy, 2.5));
        // The grip is centred on the tab, not on the clip's box, whose top 7 units belong to the
        // tip.
        const QPointF m = body.center();
        arrow(p, m + QPointF(-2, 0), m + QPointF(-14, 0), 5);
        arrow(p, m + QPointF(2, 0), m + QPointF(14, 0), 5);
    };
}

Clip::Painter photoTile(const QString &when)
{
    return [=](QPainter *p, const Clip &c) {
        const QString name = c.caption();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect().adjusted(1, 1, -1, -1);
        // Pressed under the finger: the tile darkens a little.
        p->setPen(QPen(theme::line, 1.5));
        // The pressed look follows the clip's opacity, not isDown as in tile. The tile therefore
        // changes only if something lowers the opacity on a press, and fading it for another
        // reason gives it the same tint.
        p->setBrush(c.opacity() < 1 ? theme::skyLight : theme::surface);
        p->drawRoundedRect(r, 12, 12);
        // A fixed rectangle in the clip's coordinates; the name and time are placed from it. It
        // holds a loading note until a picture drawn by thumbnail covers it.
        const QRectF thumb = layout::kPickerThumb;
        p->setPen(Qt::NoPen);
        p->setBrush(theme::canvas);
        p->drawRoundedRect(thumb, 8, 8);
        p->setPen(theme::inkMuted);
        p->setFont(theme::font(theme::kCaption));
        p->drawText(thumb, Qt::AlignCenter, QStringLiteral("読み込み中…"));
        const QRectF nameBox(thumb.left() + 4, thumb.bottom() + 8, thumb.width() - 8, 26);
        p->setPen(theme::ink);
        // The font must be set before the text is drawn, because the elision below measures with
        // the painter's current font. Cutting in the middle keeps both the start of a long file
        // name and its extension.
        p->setFont(theme::font(theme::kCaption, true));
        p->drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(p->font()).elidedText(name, Qt::ElideMiddle, nameBox.width()));
        p->setPen(theme::inkMuted);
        p->setFont(theme::font(theme::kCaption));
        p->drawText(nameBox.translated(0, 26), Qt::AlignLeft | Qt::AlignVCenter, when);
    };
}

Clip::Painter thumbnail(const QImage &image)
{
    // QImage shares its pixels between copies, so holding it in the lambda does not duplicate the
    // picture.
    return [image](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        // Over the tile's "loading" note.
        p->setPen(Qt::NoPen);
        p->setBrush(theme::canvas);
        // Fills the whole clip, not just the picture's area, so nothing of the note shows in the
        // margins of a picture with other proportions.
        p->drawRoundedRect(r, 8, 8);
        if (image.isNull()) {
            p->setPen(theme::inkMuted);
            p->setFont(theme::font(theme::kCaption));
            p->drawText(r, Qt::AlignCenter, QStringLiteral("表示できません"));
            return;
        }
        // The picture is fitted whole, never cropped: 4000 x 3000 in a 200 x 120 clip becomes 160
        // x 120, with 20 free on each side. Pictures smaller than the clip are enlarged by the
        // same rule.
        const QSizeF shown = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        const QRectF target(r.center().x() - shown.width() / 2, r.center().y() - shown.height() / 2,
                            shown.width(), shown.height());
        p->drawImage(target, image);
    };
}

Clip::Painter savedImageRow(const QString &client, const QString &detail)
{
    return [=](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillRect(r, c.opacity() < 1 ? theme::skyLight : theme::surface);
        p->setPen(QPen(theme::line, 1));
        // Half a unit up, the one-unit line lies wholly within the row's last unit instead of
        // spilling into the next row.
        p->drawLine(r.bottomLeft() - QPointF(0, 0.5), r.bottomRight() - QPointF(0, 0.5));
        const QRectF thumb = layout::kSavedThumb;
        p->setPen(Qt::NoPen);
        p->setBrush(theme::canvas);
        p->drawRoundedRect(thumb, 6, 6);
        p->setPen(theme::inkMuted);
        p->setFont(theme::font(theme::kCaption));
        p->drawText(thumb, Qt::AlignCenter, QStringLiteral("読み込み中…"));
        const qreal left = thumb.right() + 18;
        // The name takes 10 to 44 from the top and the detail, moved down 36, takes 46 to 80, so a
        // row needs at least 80 units of height. The width leaves 16 free at the right edge.
        const QRectF nameBox(left, 10, r.width() - left - 16, 34);
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kBody, true));
        p->drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(p->font()).elidedText(client, Qt::ElideRight, nameBox.width()));
        const QRectF detailBox = nameBox.translated(0, 36);
        p->setPen(theme::inkMuted);
        // Set before the detail is measured: it is smaller than the name's font, and measuring
        // with the wrong one would cut the text at the wrong length.
        p->setFont(theme::font(theme::kCaption));
        p->drawText(
            detailBox, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(p->font()).elidedText(detail, Qt::ElideMiddle, detailBox.width()));
    };
}

Clip::Painter savedImageSelection()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::sky, 3));
        // No fill, so the row underneath stays readable. The inset of 1.5 is half the pen, which
        // keeps the outline inside the clip.
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(c.boundingRect().adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    };
}

Clip::Painter scrollThumb()
{
    return [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::lineStrong);
        const QRectF r = c.boundingRect();
        // Half the width as radius rounds both ends fully, whatever the width of a thumb that is
        // taller than wide.
        p->drawRoundedRect(r, r.width() / 2, r.width() / 2);
    };
}

Clip::Painter dropZone(const QString &caption, Icon icon, const QColor &color,
                       Qt::Alignment captionAlignment, const QColor &textColor)
{
    return [=](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
        QPen dash(color, 2, Qt::CustomDashLine);
        dash.setDashPattern({5, 4});
        p->setPen(dash);
        p->setBrush(withAlpha(color, 22));
        p->drawRoundedRect(r, 14, 14);
        qreal textLeft = r.left() + 14;
        if (icon) {
            // At most 44, and always 10 clear above and below: an inner height of 80 gives 44, one
            // of 50 gives 30. The type is spelled out because 44 is an int and std::min needs both
            // arguments alike.
            const qreal side = std::min<qreal>(44, r.height() - 20);
            icon(p, QRectF(r.left() + 16, r.center().y() - side / 2, side, side));
            // With a 44-unit icon the text starts at 14 + 44 + 12 = 70 from the left, 10 past the
            // icon's edge at 60. Without an icon it starts at 14.
            textLeft += side + 12;
        }
        // A default-made QColor is invalid, which is how an omitted text colour is recognised. The
        // darker shade keeps the caption legible on the pale tint of the same colour.
        p->setPen(textColor.isValid() ? textColor : color.darker(115));
        p->setFont(theme::font(theme::kCaption, true));
        p->drawText(QRectF(textLeft, r.top(), r.right() - textLeft - 14, r.height()),
                    captionAlignment | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    };
}

void iconCassette(QPainter *p, const QRectF &b, int directions)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The body takes the middle 52 percent of the box; the 24 percent margins leave room for the
    // arrows, which need 20.
    const QRectF unit =
        b.adjusted(b.width() * 0.24, b.height() * 0.24, -b.width() * 0.24, -b.height() * 0.24);
    p->setPen(roundPen(theme::navy, b.width() * 0.05));
    p->setBrush(theme::surface);
    p->drawRect(unit);
    p->setPen(Qt::NoPen);
    p->setBrush(theme::skyLight);
    p->drawRect(unit.adjusted(unit.width() * 0.28, unit.height() * 0.28, -unit.width() * 0.28,
                              -unit.height() * 0.28));
    // Outlets: all four sides, the two long sides, or the front only.
    p->setPen(roundPen(theme::sky, b.width() * 0.05));
    const qreal gap = b.width() * 0.03, len = b.width() * 0.17, head = b.width() * 0.08;
    const QPointF c = unit.center();
    const QPointF down(0, unit.height() / 2 + gap), right(unit.width() / 2 + gap, 0);
    // Values below 2 give one arrow down, 2 and 3 give right and left, and 4 or more gives all
    // four.
    QList<QPointF> sides = {down};
    if (directions >= 2)
        sides = {right, -right};
    if (directions >= 4)
        sides = {right, -right, down, -down};
    for (const QPointF &s : sides) {
        // Each side is an offset from the centre to just past the unit's edge; divided by its
        // length it becomes the arrow's direction. In a 100 x 100 box the right one is (29, 0), so
        // the arrow runs from x = 79 to x = 96.
        const QPointF dir = s / std::hypot(s.x(), s.y());
        arrow(p, c + s, c + s + dir * len, head);
    }
    p->restore();
}

void iconCeilingSuspended(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal ceil = b.top() + b.height() * 0.14;
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.05));
    p->drawLine(QPointF(b.left() + b.width() * 0.06, ceil),
                QPointF(b.right() - b.width() * 0.06, ceil));
    // Placed below the ceiling line to leave a gap that the two hangers bridge. In a 100 x 100 box
    // the ceiling is at 14, the body spans 26 to 52, and the hangers stand at x = 28.4 and 71.6.
    const QRectF body(b.left() + b.width() * 0.14, ceil + b.height() * 0.12, b.width() * 0.72,
                      b.height() * 0.26);
    p->setPen(roundPen(theme::navy, b.width() * 0.045));
    p->drawLine(QPointF(body.left() + body.width() * 0.2, ceil),
                QPointF(body.left() + body.width() * 0.2, body.top()));
    p->drawLine(QPointF(body.right() - body.width() * 0.2, ceil),
                QPointF(body.right() - body.width() * 0.2, body.top()));
    p->setBrush(theme::surface);
    p->drawRoundedRect(body, 4, 4);
    p->setPen(roundPen(theme::sky, b.width() * 0.05));
    arrow(p, QPointF(b.center().x(), body.bottom() + b.height() * 0.05),
          QPointF(b.center().x() + b.width() * 0.16, b.bottom() - b.height() * 0.06),
          b.width() * 0.1);
    p->restore();
}

void iconFloorStanding(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal floor = b.bottom() - b.height() * 0.08;
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.05));
    p->drawLine(QPointF(b.left() + b.width() * 0.06, floor),
                QPointF(b.right() - b.width() * 0.06, floor));
    // The height is worked out from the floor line so that the body stands exactly on it. In a 100
    // x 100 box the floor is at 92 and the body runs from 12 to 92; moving the top alone keeps it
    // standing.
    const QRectF body(b.left() + b.width() * 0.22, b.top() + b.height() * 0.12, b.width() * 0.34,
                      floor - b.top() - b.height() * 0.12);
    p->setPen(roundPen(theme::navy, b.width() * 0.045));
    p->setBrush(theme::surface);
    p->drawRoundedRect(body, 4, 4);
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.03));
    for (int i = 1; i <= 3; ++i) {
        // Three slots at 10, 20 and 30 percent of the body's height. The air arrow leaves at 22
        // percent, level with this group.
        const qreal y = body.top() + body.height() * 0.1 * i;
        p->drawLine(QPointF(body.left() + 4, y), QPointF(body.right() - 4, y));
    }
    p->setPen(roundPen(theme::sky, b.width() * 0.05));
    arrow(p, QPointF(body.right() + b.width() * 0.04, body.top() + body.height() * 0.22),
          QPointF(b.right() - b.width() * 0.06, body.top() + body.height() * 0.22),
          b.width() * 0.1);
    p->restore();
}

void iconTrash(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(color, b.width() * 0.08));
    p->setBrush(Qt::NoBrush);
    const qreal lidY = b.top() + b.height() * 0.22;
    p->drawLine(QPointF(b.left() + b.width() * 0.14, lidY),
                QPointF(b.right() - b.width() * 0.14, lidY));
    p->drawLine(QPointF(b.left() + b.width() * 0.40, b.top() + b.height() * 0.1),
                QPointF(b.right() - b.width() * 0.40, b.top() + b.height() * 0.1));
    // The can is left open at the top, where the lid line already closes it. drawPath would fill
    // the open shape as well, hence the empty brush set above.
    QPainterPath can;
    can.moveTo(b.left() + b.width() * 0.22, lidY);
    can.lineTo(b.left() + b.width() * 0.28, b.bottom() - b.height() * 0.08);
    can.lineTo(b.right() - b.width() * 0.28, b.bottom() - b.height() * 0.08);
    can.lineTo(b.right() - b.width() * 0.22, lidY);
    p->drawPath(can);
    p->setPen(roundPen(color, b.width() * 0.06));
    for (qreal f : {0.42, 0.58}) {
        const qreal x = b.left() + b.width() * f;
        p->drawLine(QPointF(x, lidY + b.height() * 0.16),
                    QPointF(x, b.bottom() - b.height() * 0.22));
    }
    p->restore();
}

void iconUndo(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(color, b.width() * 0.11));
    p->setBrush(Qt::NoBrush);
    // The tail runs right and bends back down through a curve. The arrow drawn afterwards lies on
    // the same height, 38 percent down, so its shaft merges with the path's start; change both
    // heights together.
    QPainterPath path;
    path.moveTo(b.left() + b.width() * 0.22, b.top() + b.height() * 0.38);
    path.lineTo(b.left() + b.width() * 0.62, b.top() + b.height() * 0.38);
    path.cubicTo(b.right(), b.top() + b.height() * 0.38, b.right(), b.bottom() - b.height() * 0.1,
                 b.left() + b.width() * 0.6, b.bottom() - b.height() * 0.12);
    p->drawPath(path);
    arrow(p, QPointF(b.left() + b.width() * 0.4, b.top() + b.height() * 0.38),
          QPointF(b.left() + b.width() * 0.16, b.top() + b.height() * 0.38), b.width() * 0.22);
    p->restore();
}

void iconRetry(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(color, b.width() * 0.11));
    p->setBrush(Qt::NoBrush);
    const QRectF ring =
        b.adjusted(b.width() * 0.16, b.height() * 0.16, -b.width() * 0.16, -b.height() * 0.16);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc runs from 60 to 350 degrees and leaves a gap of 70 for the arrow head.
    p->drawArc(ring, 60 * 16, 290 * 16);
    const qreal a = qDegreesToRadians(60.0);
    // The point on the ring at 60 degrees, where the arc starts; it must match the angle above or
    // the head comes loose. The sine is subtracted because y grows downwards: in a 100 x 100 box
    // the point is about (67, 20.6).
    const QPointF end(ring.center().x() + ring.width() / 2 * std::cos(a),
                      ring.center().y() - ring.height() / 2 * std::sin(a));
    p->drawLine(end, end + QPointF(-b.width() * 0.02, -b.height() * 0.24));
    p->drawLine(end, end + QPointF(b.width() * 0.22, b.height() * 0.04));
    p->restore();
}

void iconTraceRect(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF room =
        b.adjusted(b.width() * 0.14, b.height() * 0.24, -b.width() * 0.14, -b.height() * 0.24);
    p->setPen(roundPen(color, b.width() * 0.09));
    p->setBrush(Qt::NoBrush);
    p->drawRect(room);
    p->setPen(Qt::NoPen);
    p->setBrush(theme::amber);
    // A radius, not a diameter. At 11 percent of the width it stays within the 14 percent side
    // margin, and the dots come last so that they cover the outline's corners.
    const qreal dot = b.width() * 0.11;
    for (const QPointF &c :
         {room.topLeft(), room.topRight(), room.bottomRight(), room.bottomLeft()})
        p->drawEllipse(c, dot, dot);
    p->restore();
}

void iconRoomSize(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF room(b.left() + b.width() * 0.08, b.top() + b.height() * 0.3, b.width() * 0.68,
                      b.height() * 0.46);
    p->setPen(roundPen(theme::navy, b.width() * 0.025));
    p->setBrush(theme::surface);
    p->drawRect(room);
    p->setPen(roundPen(theme::amber, b.width() * 0.015));
    // The dimension lines stand outside the room, above and to the right, and each label is placed
    // beyond its line, so both move with these two values.
    const qreal top = room.top() - b.height() * 0.08, right = room.right() + b.width() * 0.07;
    dimension(p, QPointF(room.left(), top), QPointF(room.right(), top), b.width() * 0.035);
    dimension(p, QPointF(right, room.top()), QPointF(right, room.bottom()), b.width() * 0.035);
    // The size is cut to a whole number: a box 200 high gives 17, while one under 12 high would
    // give 0.
    p->setFont(theme::font(int(b.height() * 0.085), true));
    p->setPen(theme::navy);
    p->drawText(QRectF(room.left(), top - b.height() * 0.14, room.width(), b.height() * 0.12),
                Qt::AlignCenter, QStringLiteral("幅"));
    // One character per line makes the label read downwards, beside the vertical dimension line.
    p->drawText(QRectF(right + 6, room.top(), b.right() - right - 6, room.height()),
                Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("奥\n行\nき"));
    p->restore();
}

void iconRuler10m(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The room, the dimension line, the guides, the bar and the handles all take their ends from
    // these two values. That shared alignment is what the picture explains, so none of them should
    // get its own margins.
    const qreal left = b.left() + b.width() * 0.14, right = b.right() - b.width() * 0.14;
    // A room on the drawing whose wall is known to be 10 m long.
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.025));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(QPointF(left, b.top() + b.height() * 0.2),
                       QPointF(right, b.top() + b.height() * 0.52)));
    p->setPen(roundPen(theme::amber, b.width() * 0.012));
    const qreal dimY = b.top() + b.height() * 0.1;
    dimension(p, QPointF(left, dimY), QPointF(right, dimY), b.width() * 0.025);
    p->setPen(theme::navy);
    p->setFont(theme::font(int(b.height() * 0.09), true));
    p->drawText(QRectF(b.center().x() - 40, dimY - b.height() * 0.1, 80, b.height() * 0.085),
                Qt::AlignCenter, QStringLiteral("10m"));
    // The ruler below: its handles go under the two ends.
    const qreal barY = b.top() + b.height() * 0.74;
    QPen guide(theme::sky, 1.5, Qt::DashLine);
    p->setPen(guide);
    p->drawLine(QPointF(left, b.top() + b.height() * 0.52), QPointF(left, barY));
    p->drawLine(QPointF(right, b.top() + b.height() * 0.52), QPointF(right, barY));
    // The bar is 6 high and centred on barY, so its lower edge is at barY + 3. The handle tips
    // start at barY + 5, which leaves the bar uncovered.
    p->fillRect(QRectF(left, barY - 3, right - left, 6), theme::navy);
    // The handles as on the stage: tabs pointing up at the bar's ends.
    const qreal w = b.height() * 0.2, h = b.height() * 0.12;
    for (qreal x : {left, right}) {
        QPainterPath tab;
        // These offsets are fixed while the tab's size follows the box height. The tab's top at
        // barY + 10 lies 1 above the tip's base, so the union below yields one outline.
        tab.addRoundedRect(QRectF(x - w / 2, barY + 10, w, h), h * 0.4, h * 0.4);
        QPainterPath tip;
        tip.moveTo(x - 5, barY + 11);
        tip.lineTo(x, barY + 5);
        tip.lineTo(x + 5, barY + 11);
        tip.closeSubpath();
        p->setPen(QPen(theme::navy, 2.5));
        p->setBrush(theme::surface);
        p->drawPath(tab.united(tip));
    }
    p->restore();
}

void iconTraceCorners(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const auto at = [&b](qreal fx, qreal fy) {
        return QPointF(b.left() + b.width() * fx, b.top() + b.height() * fy);
    };
    // An L-shaped room with its corners in the order they are tapped. The lines and the numbers
    // both follow this order, so a changed list must still go round the outline.
    const QList<QPointF> corners = {at(0.14, 0.18), at(0.86, 0.18), at(0.86, 0.58),
                                    at(0.52, 0.58), at(0.52, 0.84), at(0.14, 0.84)};
    p->setPen(roundPen(QColor(0x4F, 0x4F, 0x4F), b.width() * 0.03));
    // Starts at 1 to join each corner to the one before: six corners give five solid sides. The
    // sixth, from the last corner back to the first, is drawn dashed as still open.
    for (qsizetype i = 1; i < corners.size(); ++i)
        p->drawLine(corners[i - 1], corners[i]);
    QPen open(QColor(0x4F, 0x4F, 0x4F), b.width() * 0.02, Qt::DashLine);
    p->setPen(open);
    p->drawLine(corners.last(), corners.first());
    p->setFont(theme::font(int(b.width() * 0.06), true));
    for (qsizetype i = 0; i < corners.size(); ++i) {
        // The dot is 9 percent of the width across and the digits 6 percent high, so a single
        // digit fits inside it.
        const qreal r = b.width() * 0.045;
        p->setPen(Qt::NoPen);
        p->setBrush(i == 0 ? theme::amber : theme::sky);
        p->drawEllipse(corners[i], r, r);
        p->setPen(Qt::white);
        p->drawText(QRectF(corners[i].x() - r, corners[i].y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                    QString::number(i + 1));
    }
    // The closing tap lands on the first corner again.
    p->setPen(QPen(theme::amber, 2));
    p->setBrush(Qt::NoBrush);
    // The ring's radius of 8 percent against the dot's 4.5 leaves a visible gap, so it reads as a
    // second mark around corner 1.
    p->drawEllipse(corners.first(), b.width() * 0.08, b.width() * 0.08);
    p->restore();
}

void iconMoveZoom(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(theme::navy, b.width() * 0.05));
    const QPointF c = b.center();
    const qreal in = b.width() * 0.12, out = b.width() * 0.42;
    for (const QPointF &d : {QPointF(1, 1), QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1)})
        arrow(p, c + d * in / std::sqrt(2.0), c + d * out / std::sqrt(2.0), b.width() * 0.12);
    p->setPen(Qt::NoPen);
    p->setBrush(theme::sky);
    p->drawEllipse(c, b.width() * 0.08, b.width() * 0.08);
    p->restore();
}

void iconPaperFit(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF frame =
        b.adjusted(b.width() * 0.06, b.height() * 0.12, -b.width() * 0.06, -b.height() * 0.12);
    // The sheet in the photo, still a little small and off to one side.
    const QRectF sheet(frame.left() + frame.width() * 0.16, frame.top() + frame.height() * 0.2,
                       frame.width() * 0.66, frame.height() * 0.66);
    p->setPen(QPen(theme::lineStrong, 1.5));
    p->setBrush(theme::surface);
    p->drawRect(sheet);
    p->setPen(QPen(theme::inkMuted, 1.2));
    p->drawRect(sheet.adjusted(sheet.width() * 0.18, sheet.height() * 0.2, -sheet.width() * 0.3,
                               -sheet.height() * 0.22));
    QPen dash(theme::navy, 1.5, Qt::CustomDashLine);
    dash.setDashPattern({4, 3});
    p->setPen(dash);
    p->setBrush(Qt::NoBrush);
    p->drawRect(frame);
    const qreal arm = frame.width() * 0.14;
    // This list and the next are paired by index, so both must keep the same corner order or the
    // arrows would cross the sheet.
    const QPointF frameCorners[] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(),
                                    frame.bottomRight()};
    const QPointF sheetCorners[] = {sheet.topLeft(), sheet.topRight(), sheet.bottomLeft(),
                                    sheet.bottomRight()};
    for (int k = 0; k < 4; ++k) {
        const QPointF corner = frameCorners[k];
        const qreal dx = corner.x() < frame.center().x() ? arm : -arm;
        const qreal dy = corner.y() < frame.center().y() ? arm : -arm;
        // Set anew on every pass, because the arrow at the end of the loop switches the pen to
        // blue.
        p->setPen(QPen(theme::amber, 4, Qt::SolidLine, Qt::SquareCap));
        p->drawLine(corner, corner + QPointF(dx, 0));
        p->drawLine(corner, corner + QPointF(0, dy));
        p->setPen(roundPen(theme::sky, 2));
        // The arrow covers the middle 60 percent of the way from sheet corner to frame corner and
        // touches neither. In a 100 x 100 box the top left pair is about (20.1, 27.2) and (6, 12),
        // so the arrow runs from (17.3, 24.2) to (8.8, 15).
        const QPointF from = sheetCorners[k] + (corner - sheetCorners[k]) * 0.2;
        arrow(p, from, sheetCorners[k] + (corner - sheetCorners[k]) * 0.8, b.width() * 0.05);
    }
    p->restore();
}

} // namespace zyv::art::plan
