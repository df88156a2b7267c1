/*
 * Draws the screens, buttons, cards and pictograms in code, with no image files. The functions
 * returning a Clip::Painter build closures that hold copies of their arguments and read the clip's
 * bounds when it is painted; button() and card() also read its pressed state, so one closure
 * serves each state. These closures leave their pen, brush and font set on the painter. The fan,
 * badge and icon functions draw straight into a given box and restore the painter afterwards, so
 * they can be called in the middle of another drawing.
 */
#include "design/Artwork.h"

#include "design/Layout.h"
#include "design/Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace zyv::art {

namespace {

// Fakes a blur with three stacked translucent shapes, the widest and faintest first. With strength
// 26 the alphas are 8, 13 and 26 by integer division, and the overlap makes the shadow darkest
// near the edge. Pen and brush are left changed, so callers set their own before drawing the face.
void softShadow(QPainter *p, const QRectF &r, qreal radius, int strength = 26)
{
    p->setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p->setBrush(QColor(11, 39, 68, strength / i));
        // Each layer grows by i on all sides and shifts 3 px down. The largest therefore reaches 3
        // px past the left and right edges, 6 px below, and not above the top.
        p->drawRoundedRect(r.adjusted(-i, -i + 3, i, i + 3), radius + i, radius + i);
    }
}

// Round caps and joins let separately drawn strokes meet without notches, which the line icons
// rely on at their corners.
QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// The colour is captured by value because the closure runs long after this call has returned.
Clip::Painter fill(const QColor &color)
{
    return [color](QPainter *p, const Clip &c) { p->fillRect(c.boundingRect(), color); };
}

Clip::Painter roundedCard(const QColor &fillColor, qreal radius, bool shadow)
{
    return [=](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the shadow, which spreads 3 px sideways and 6 px down. Smaller
        // margins would let it spill out of the clip's bounds.
        const QRectF r = c.boundingRect().adjusted(4, 2, -4, -6);
        if (shadow)
            softShadow(p, r, radius);
        // Set after softShadow(), which switches the pen off and leaves its own brush behind.
        p->setPen(QPen(theme::line, 1));
        p->setBrush(fillColor);
        p->drawRoundedRect(r, radius, radius);
    };
}

Clip::Painter scrim()
{
    return [](QPainter *p, const Clip &c) { p->fillRect(c.boundingRect(), theme::scrim); };
}

// The look is settled in steps: colours by kind and pressed state, then the disabled override,
// then shadow, face, picture and caption. The size comes from the clip at paint time, so a resized
// button needs no new painter.
Clip::Painter button(ButtonKind kind, Icon icon)
{
    return [kind, icon](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const bool down = c.isDown();
        const bool enabled = c.isEnabled();
        QRectF r = c.boundingRect().adjusted(2, 2, -2, -2);
        // Limits the corner radius to half the height, so a low button ends in semicircles. A face
        // 36 px high gets 14, one 20 px high gets 10.
        const qreal radius = std::min<qreal>(14, r.height() / 2);
        QColor face, border, text;
        switch (kind) {
        case ButtonKind::Primary:
            face = down ? theme::navyDark : theme::navy;
            border = face;
            text = Qt::white;
            break;
        case ButtonKind::Danger:
            face = down ? theme::danger.darker(120) : theme::danger;
            border = face;
            text = Qt::white;
            break;
        case ButtonKind::Secondary:
            face = down ? theme::skyLight : theme::surface;
            border = theme::navy;
            text = theme::navy;
            break;
        // Has no visible face until pressed; the transparent white lets whatever lies beneath show
        // through.
        case ButtonKind::Ghost:
            face = down ? theme::skyLight : QColor(255, 255, 255, 0);
            border = QColor(255, 255, 255, 0);
            text = theme::navy;
            break;
        case ButtonKind::Top:
            face = down ? theme::skyLight : theme::surface;
            border = theme::lineStrong;
            text = theme::navy;
            break;
        }
        // Comes after the switch so that it overrides the pressed colours too. A ghost button
        // keeps its face, since a grey field would give it a shape it otherwise lacks.
        if (!enabled) {
            face = kind == ButtonKind::Ghost ? face : theme::disabledField;
            border = theme::lineStrong;
            text = theme::disabled;
        }
        if (kind == ButtonKind::Primary || kind == ButtonKind::Danger) {
            // The shadow makes the button look raised, so it goes away while the button is pressed
            // or disabled.
            if (!down && enabled)
                softShadow(p, r, radius, 30);
        }
        p->setPen(kind == ButtonKind::Ghost ? Qt::NoPen : QPen(border, 2));
        p->setBrush(face);
        p->drawRoundedRect(r, radius, radius);

        // The top button is narrow: a smaller picture closer to the caption keeps
        // both clear of its border.
        const bool top = kind == ButtonKind::Top;
        // The font must be set before the metrics are taken from the painter, or the caption would
        // be measured in the previous font and sit off centre.
        p->setFont(theme::font(theme::kBody, true));
        const QFontMetricsF fm(p->font());
        const qreal textWidth = fm.horizontalAdvance(c.caption());
        // The picture shrinks with the face to keep 8 px clear above and below: a 36 px face
        // leaves 20 px, below the limits of 22 and 28. Without an icon both picture and gap are 0,
        // and the caption alone is centred.
        const qreal iconSize = icon ? std::min<qreal>(top ? 22 : 28, r.height() - 16) : 0;
        const qreal gap = icon ? (top ? 6 : 10) : 0;
        const qreal total = iconSize + gap + textWidth;
        // Centres picture, gap and caption as one block. A 28 px picture, a 10 px gap and a 100 px
        // caption make 138 px, so the block starts 69 px left of the middle.
        const qreal left = r.center().x() - total / 2;
        if (icon)
            icon(p, QRectF(left, r.center().y() - iconSize / 2, iconSize, iconSize));
        p->setPen(text);
        // The 2 px of extra width keep a rounded-down measurement from cutting into the last
        // character.
        p->drawText(QRectF(left + iconSize + gap, r.top(), textWidth + 2, r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, c.caption());
    };
}

namespace {

// The width a card of the given width lays its explanation out in: the face is
// inset by 6 px each side, the text by 22 px within it.
qreal cardTextWidth(qreal cardWidth)
{
    // A 300 px card gives 300 - 12 - 44 = 244 px. The result must match the insets used in card(),
    // or the text would be measured at one width and drawn at another.
    return cardWidth - 12 - 44;
}

} // namespace

// The explanation is measured first, because its wrapped height decides how large the pictogram
// may be and where the whole block starts.
Clip::Painter card(const QString &title, const QString &subtitle, Icon icon)
{
    return [=](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const bool down = c.isDown();
        // Leaves space around the face for the shadow, most of it at the bottom, where the shadow
        // falls.
        const QRectF r = c.boundingRect().adjusted(6, 4, -6, -10);
        if (!down)
            softShadow(p, r, 22);
        p->setPen(QPen(down ? theme::sky : theme::lineStrong, down ? 3 : 1.5));
        p->setBrush(down ? theme::skyLight : theme::surface);
        p->drawRoundedRect(r, 22, 22);

        // Pictogram, title and explanation as one block, centred in the card.
        p->setFont(theme::font(theme::kCaption));
        const qreal textWidth = cardTextWidth(c.boundingRect().width());
        // Measures the wrapped text in the caption font set just above. The 400 is a layout height
        // for the measurement, not a size that appears on the card.
        const qreal subtitleHeight =
            p->fontMetrics()
                .boundingRect(QRect(0, 0, int(textWidth), 400), Qt::TextWordWrap, subtitle)
                .height();
        // Takes half the face width unless the height runs out first. The block adds 88 px to the
        // pictogram and explanation, so subtracting 130 leaves at least 42 px free, 21 above and
        // 21 below.
        const qreal iconSide = std::min(r.width() * 0.50, r.height() - 130 - subtitleHeight);
        // The terms are, in order: disc overhang, pictogram, disc overhang, gap, title, gap,
        // explanation. They must agree with the offsets used for the boxes below, or the block is
        // no longer centred.
        const qreal block = 10 + iconSide + 10 + 22 + 40 + 6 + subtitleHeight;
        const qreal top = r.top() + (r.height() - block) / 2;
        const QRectF iconBox(r.center().x() - iconSide / 2, top + 10, iconSide, iconSide);
        // A soft disc behind the pictogram ties the cards together.
        p->setPen(Qt::NoPen);
        p->setBrush(theme::skyLight);
        // The disc is 10 px larger than the box on each side, which is why the box starts 10 px
        // below the block's top. The pictogram itself is inset by 8 px.
        p->drawEllipse(iconBox.adjusted(-10, -10, 10, 10));
        if (icon)
            icon(p, iconBox.adjusted(8, 8, -8, -8));

        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kHeading, true));
        // The 10 steps past the disc's overhang and the 22 is the gap below it.
        const QRectF titleBox(r.left() + 16, iconBox.bottom() + 10 + 22, r.width() - 32, 40);
        p->drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, title);
        p->setPen(theme::inkMuted);
        p->setFont(theme::font(theme::kCaption));
        // Uses the measured width, so the lines break where they did in the measurement; 4 px are
        // added to the height as slack.
        p->drawText(QRectF(r.left() + 22, titleBox.bottom() + 6, textWidth, subtitleHeight + 4),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
    };
}

// Draws at fixed positions from the clip's own origin and takes just the width from its bounds.
// titleX moves both lines of text together, for instance to clear something at the left of the
// band.
Clip::Painter headerBand(const QString &title, const QString &instruction, qreal titleX)
{
    return [=](QPainter *p, const Clip &c) {
        const QRectF band(0, 0, c.boundingRect().width(), layout::kHeaderHeight);
        p->fillRect(band, theme::surface);
        // The rule lies inside the band's last 2 px, so the header stays exactly kHeaderHeight
        // tall.
        p->fillRect(QRectF(0, band.bottom() - 2, band.width(), 2), theme::line);
        // Brand stripe.
        p->fillRect(QRectF(0, 0, band.width(), 5), theme::navy);
        p->setPen(theme::navy);
        p->setFont(theme::font(theme::kTitle, true));
        p->drawText(QRectF(titleX, 8, 900, 42), Qt::AlignLeft | Qt::AlignVCenter, title);
        p->setPen(theme::inkMuted);
        p->setFont(theme::font(theme::kCaption));
        p->drawText(QRectF(titleX, 50, 960, 26), Qt::AlignLeft | Qt::AlignVCenter, instruction);
    };
}

Clip::Painter screenBackground(const QString &title, const QString &instruction, bool opaque,
                               qreal titleX)
{
    // The header painter is made once here and copied into the returned closure, rather than being
    // rebuilt at each repaint.
    auto header = headerBand(title, instruction, titleX);
    return [=](QPainter *p, const Clip &c) {
        // Must come before the header, which it would otherwise cover. When not opaque, whatever
        // is beneath stays visible below the band.
        if (opaque)
            p->fillRect(c.boundingRect(), theme::canvas);
        header(p, c);
    };
}

// Puts the model number in a disc at the lower right corner of the box. The disc is sized from the
// shorter side, so it stays round in a box that isn't square.
void drawFanBadge(QPainter *p, const QRectF &box, int model)
{
    const qreal side = std::min(box.width(), box.height());
    const qreal r = side * 0.27;
    // Set back by one radius from both edges, so the disc touches the corner's two sides. For a
    // 100 px box the radius is 27 and the centre lies at (73, 73).
    const QPointF c(box.right() - r, box.bottom() - r);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(theme::surface, side * 0.05));
    p->setBrush(theme::ink);
    p->drawEllipse(c, r, r);
    // The digit as an outline, scaled to the badge: plan icons are a few pixels wide.
    QPainterPath digit;
    // The font size of 100 is just a working size for a precise outline; the scale below divides
    // it out again.
    digit.addText(0, 0, theme::font(100, true), QString::number(model));
    const QRectF shape = digit.boundingRect();
    // Makes the longer side of the number 1.25 radii, so even a square shape has its corners at
    // about 0.88 of the radius, inside the disc. A number with more digits shrinks to the same
    // limit.
    const qreal scale = r * 1.25 / std::max(shape.width(), shape.height());
    // The painter applies these to a point in reverse order: the outline is centred on the origin,
    // then scaled, then moved to the disc. Swapping them would scale the position as well.
    p->translate(c);
    p->scale(scale, scale);
    p->translate(-shape.center());
    p->setPen(Qt::NoPen);
    p->setBrush(theme::surface);
    p->drawPath(digit);
    p->restore();
}

// Every measure is a share of R, half the shorter side, so the same drawing serves the large cover
// fan and the small one in the room icons. bladeTurn turns the blades in degrees and leaves the
// ring alone.
void drawFan(QPainter *p, const QRectF &box, const QColor &color, qreal bladeTurn)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    const qreal R = std::min(box.width(), box.height()) / 2;
    // Guard ring.
    p->setPen(roundPen(color, R * 0.07));
    p->setBrush(Qt::NoBrush);
    // The ring's outer edge lies at 0.92 R plus half the pen, 0.955 R, so the stroke stays inside
    // the box.
    p->drawEllipse(c, R * 0.92, R * 0.92);
    // Blades.
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    // Five blades 72 degrees apart fill the circle. The inner save and restore make each turn
    // start from the same frame; without them the rotations and shifts would add up.
    for (int i = 0; i < 5; ++i) {
        p->save();
        p->translate(c);
        p->rotate(bladeTurn + i * 72);
        QPainterPath blade;
        // The blade's root spans -0.14 R to 0.12 R on the axis and is covered by the hub of 0.17
        // R. Its tip reaches 0.74 R, short of the ring's inner edge at 0.885 R.
        blade.moveTo(0, -R * 0.14);
        blade.cubicTo(R * 0.30, -R * 0.55, R * 0.70, -R * 0.40, R * 0.74, -R * 0.08);
        blade.cubicTo(R * 0.55, R * 0.02, R * 0.28, R * 0.02, 0, R * 0.12);
        blade.closeSubpath();
        p->drawPath(blade);
        p->restore();
    }
    p->drawEllipse(c, R * 0.17, R * 0.17);
    p->restore();
}

// The gradient follows the clip's size, but text, fan and arcs sit at fixed coordinates and don't
// move if the clip changes size.
Clip::Painter cover()
{
    return [](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->setRenderHint(QPainter::Antialiasing);
        // The largest arc has a radius of 460 about y = 372 and starts near y = -60, so it must be
        // cut at the edge. Intersecting keeps any clip already set on the painter.
        p->setClipRect(r, Qt::IntersectClip);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, theme::navyDark);
        g.setColorAt(0.55, theme::navy);
        g.setColorAt(1, theme::sky);
        p->fillRect(r, g);

        // Airflow: sweeping arcs leaving the fan.
        const QPointF fanCentre(930, 372);
        for (int i = 0; i < 6; ++i) {
            QColor arc = Qt::white;
            // Opacity rises outwards from 0.10 to 0.30 as the radius grows from 230 to 460.
            arc.setAlphaF(0.10 + 0.04 * i);
            p->setPen(roundPen(arc, 3));
            p->setBrush(Qt::NoBrush);
            const qreal rad = 230 + i * 46;
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. Starting at 110 and spanning 140 degrees covers the left side of the fan,
            // facing the title.
            p->drawArc(QRectF(fanCentre.x() - rad, fanCentre.y() - rad, 2 * rad, 2 * rad), 110 * 16,
                       140 * 16);
        }
        // The gradient and the circle share the radius 260, so the glow reaches zero exactly at
        // the rim and shows no edge.
        QRadialGradient glow(fanCentre, 260);
        glow.setColorAt(0, QColor(255, 255, 255, 60));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p->setPen(Qt::NoPen);
        p->setBrush(glow);
        p->drawEllipse(fanCentre, 260, 260);
        drawFan(p, QRectF(fanCentre.x() - 170, fanCentre.y() - 170, 340, 340),
                QColor(255, 255, 255, 235), 12);

        p->setPen(QColor(255, 255, 255, 190));
        p->setFont(theme::font(theme::kBody, true));
        p->drawText(QRectF(96, 210, 620, 36), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("空調と循環ファンの省エネ提案"));
        p->setPen(Qt::white);
        p->setFont(theme::font(76, true));
        p->drawText(QRectF(90, 250, 700, 100), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("ソルネファン"));
        p->setFont(theme::font(theme::kTitle, true));
        p->drawText(QRectF(96, 350, 700, 50), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("ご提案書作成ツール"));
        p->fillRect(QRectF(96, 418, 84, 5), theme::amber);

        // Call to action.
        const QRectF cta(96, 520, 360, 68);
        p->setPen(QPen(QColor(255, 255, 255, 200), 2));
        p->setBrush(QColor(255, 255, 255, 36));
        // A radius of 34 is half the 68 px height, which gives the pill its round ends. It is just
        // painted here; nothing in this function reacts to a tap.
        p->drawRoundedRect(cta, 34, 34);
        p->setPen(Qt::white);
        p->setFont(theme::font(theme::kBody, true));
        p->drawText(cta, Qt::AlignCenter, QStringLiteral("画面をタップしてはじめる"));

        // A light band under the footer line, which is dark text on every screen.
        p->fillRect(
            QRectF(r.left(), layout::kFooterY - 6, r.width(), r.bottom() - layout::kFooterY + 6),
            theme::canvas);
    };
}

// Roof and walls are two open strokes, with positions given as shares of the box. The pen grows
// with the width, so the icon keeps its weight at any size.
void iconHome(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(color, b.width() * 0.11));
    p->setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(b.left() + b.width() * 0.08, b.top() + b.height() * 0.50);
    roof.lineTo(b.center().x(), b.top() + b.height() * 0.12);
    roof.lineTo(b.right() - b.width() * 0.08, b.top() + b.height() * 0.50);
    p->drawPath(roof);
    QPainterPath body;
    // The walls start at 0.42 of the height, slightly under the roof line, so that in a square box
    // the thick strokes merge without a wall poking through the roof.
    body.moveTo(b.left() + b.width() * 0.22, b.top() + b.height() * 0.42);
    body.lineTo(b.left() + b.width() * 0.22, b.bottom() - b.height() * 0.08);
    body.lineTo(b.right() - b.width() * 0.22, b.bottom() - b.height() * 0.08);
    body.lineTo(b.right() - b.width() * 0.22, b.top() + b.height() * 0.42);
    p->drawPath(body);
    p->restore();
}

void iconBack(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(roundPen(color, b.width() * 0.13));
    QPainterPath chevron;
    chevron.moveTo(b.left() + b.width() * 0.62, b.top() + b.height() * 0.15);
    chevron.lineTo(b.left() + b.width() * 0.28, b.center().y());
    chevron.lineTo(b.left() + b.width() * 0.62, b.bottom() - b.height() * 0.15);
    // Needed because drawPath() fills an open path as if it were closed, which would turn the
    // chevron into a triangle.
    p->setBrush(Qt::NoBrush);
    p->drawPath(chevron);
    p->restore();
}

void iconAlert(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath tri;
    tri.moveTo(b.center().x(), b.top() + b.height() * 0.06);
    tri.lineTo(b.right() - b.width() * 0.04, b.bottom() - b.height() * 0.08);
    tri.lineTo(b.left() + b.width() * 0.04, b.bottom() - b.height() * 0.08);
    tri.closeSubpath();
    // Outlining in the fill colour with round joins softens the triangle's corners.
    p->setPen(roundPen(color, b.width() * 0.06));
    p->setBrush(color);
    p->drawPath(tri);
    p->setPen(roundPen(Qt::white, b.width() * 0.10));
    p->drawLine(QPointF(b.center().x(), b.top() + b.height() * 0.36),
                QPointF(b.center().x(), b.top() + b.height() * 0.62));
    // With a round-capped pen a point is drawn as a dot as wide as the stroke, which makes the
    // foot of the exclamation mark.
    p->drawPoint(QPointF(b.center().x(), b.top() + b.height() * 0.77));
    p->restore();
}

void iconQuestion(QPainter *p, const QRectF &b, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    p->drawEllipse(b);
    p->setPen(Qt::white);
    // The character is sized from the box height, so it grows with the disc.
    QFont f = theme::font(int(b.height() * 0.62), true);
    p->setFont(f);
    p->drawText(b, Qt::AlignCenter, QStringLiteral("?"));
    p->restore();
}

void iconNewProposal(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(b.left() + b.width() * 0.18, b.top() + b.height() * 0.06, b.width() * 0.56,
                       b.height() * 0.76);
    p->setPen(roundPen(theme::navy, b.width() * 0.045));
    p->setBrush(theme::surface);
    p->drawRoundedRect(sheet, 6, 6);
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.035));
    // Four lines of text at 0.22, 0.38, 0.54 and 0.70 of the sheet. The last stops early, like the
    // end of a paragraph.
    for (int i = 0; i < 4; ++i) {
        const qreal y = sheet.top() + sheet.height() * (0.22 + 0.16 * i);
        p->drawLine(QPointF(sheet.left() + sheet.width() * 0.16, y),
                    QPointF(sheet.right() - sheet.width() * (i == 3 ? 0.45 : 0.16), y));
    }
    // Drawn after the sheet because the disc overlaps its lower right corner.
    const QPointF plus(b.right() - b.width() * 0.24, b.bottom() - b.height() * 0.22);
    const qreal pr = b.width() * 0.18;
    p->setPen(Qt::NoPen);
    p->setBrush(theme::mint);
    p->drawEllipse(plus, pr, pr);
    p->setPen(roundPen(Qt::white, b.width() * 0.05));
    p->drawLine(plus + QPointF(-pr * 0.5, 0), plus + QPointF(pr * 0.5, 0));
    p->drawLine(plus + QPointF(0, -pr * 0.5), plus + QPointF(0, pr * 0.5));
    p->restore();
}

void iconOpenImage(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Folder.
    QPainterPath folder;
    const qreal l = b.left() + b.width() * 0.06, r = b.right() - b.width() * 0.06;
    const qreal t = b.top() + b.height() * 0.18, bt = b.bottom() - b.height() * 0.12;
    // The tab's top is a fixed 8 px below t while the folder's edge is at 0.10 of the height. The
    // tab therefore stands out just where the box is taller than 80 px; at 200 px it rises by 12.
    folder.moveTo(l, t + 8);
    folder.lineTo(l + b.width() * 0.30, t + 8);
    folder.lineTo(l + b.width() * 0.36, t + b.height() * 0.10);
    folder.lineTo(r, t + b.height() * 0.10);
    folder.lineTo(r, bt);
    folder.lineTo(l, bt);
    folder.closeSubpath();
    p->setPen(roundPen(theme::navy, b.width() * 0.045));
    p->setBrush(theme::surface);
    p->drawPath(folder);
    // Picture inside: mountain and sun.
    const QRectF pic(l + b.width() * 0.14, t + b.height() * 0.24, b.width() * 0.60,
                     b.height() * 0.40);
    p->setPen(Qt::NoPen);
    p->setBrush(theme::amber);
    // Both radii come from the picture's height, which keeps the sun round although the picture is
    // wider than high.
    p->drawEllipse(QPointF(pic.right() - pic.width() * 0.2, pic.top() + pic.height() * 0.28),
                   pic.height() * 0.14, pic.height() * 0.14);
    QPainterPath hill;
    hill.moveTo(pic.left(), pic.bottom());
    hill.lineTo(pic.left() + pic.width() * 0.35, pic.top() + pic.height() * 0.35);
    hill.lineTo(pic.left() + pic.width() * 0.6, pic.top() + pic.height() * 0.7);
    hill.lineTo(pic.left() + pic.width() * 0.75, pic.top() + pic.height() * 0.55);
    hill.lineTo(pic.right(), pic.bottom());
    hill.closeSubpath();
    p->setBrush(theme::sky);
    p->drawPath(hill);
    p->restore();
}

namespace {

// Shared by the two ceiling icons. It changes pen and brush without restoring them, so callers
// wrap it in save and restore.
void room(QPainter *p, const QRectF &b, qreal ceiling)
{
    // Section of a room: floor, walls and a ceiling at the given height share.
    const qreal floorY = b.bottom() - b.height() * 0.08;
    // The share is taken of the full box height, measured up from the floor. In a 100 px box with
    // 0.84, the floor is at 92 and the ceiling at 8.
    const qreal ceilY = floorY - b.height() * ceiling;
    p->setPen(roundPen(theme::navy, b.width() * 0.04));
    p->setBrush(Qt::NoBrush);
    p->drawLine(QPointF(b.left() + b.width() * 0.06, floorY),
                QPointF(b.right() - b.width() * 0.06, floorY));
    p->drawLine(QPointF(b.left() + b.width() * 0.12, floorY),
                QPointF(b.left() + b.width() * 0.12, ceilY));
    p->drawLine(QPointF(b.right() - b.width() * 0.12, floorY),
                QPointF(b.right() - b.width() * 0.12, ceilY));
    p->drawLine(QPointF(b.left() + b.width() * 0.06, ceilY),
                QPointF(b.right() - b.width() * 0.06, ceilY));
    // Height arrow.
    const qreal ax = b.left() + b.width() * 0.30;
    p->setPen(roundPen(theme::amber, b.width() * 0.03));
    p->drawLine(QPointF(ax, floorY - 6), QPointF(ax, ceilY + 6));
    // Draws both arrowheads with one body. The sign points the barbs back towards the middle of
    // the shaft: down from the upper tip, up from the lower one.
    for (qreal y : {ceilY + 6, floorY - 6}) {
        const qreal dir = y < (floorY + ceilY) / 2 ? 1 : -1;
        p->drawLine(QPointF(ax, y), QPointF(ax - 6, y + dir * 8));
        p->drawLine(QPointF(ax, y), QPointF(ax + 6, y + dir * 8));
    }
    // The fan hanging from the ceiling.
    const qreal fanR = b.width() * 0.13;
    // Hangs the fan a little below the ceiling line. Its radius comes from the width alone, so it
    // stays the same size for a high or a low room, which makes the heights comparable.
    const QPointF fan(b.left() + b.width() * 0.63, ceilY + fanR + b.height() * 0.06);
    p->setPen(roundPen(theme::navy, b.width() * 0.025));
    p->drawLine(QPointF(fan.x(), ceilY), QPointF(fan.x(), fan.y() - fanR));
    drawFan(p, QRectF(fan.x() - fanR, fan.y() - fanR, 2 * fanR, 2 * fanR), theme::sky, 20);
}

} // namespace

void iconCeilingHigh(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    room(p, b, 0.84);
    p->restore();
}

void iconCeilingLow(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Cutting 30 percent off the top lowers the ceiling while the width, and with it the fan,
    // stays unchanged. In a 100 px box the room is 0.80 of 70, or 56 px high, against 84 px in the
    // high version.
    room(p, b.adjusted(0, b.height() * 0.30, 0, 0), 0.80);
    p->restore();
}

// ratio is the sheet's width divided by its height and must be above zero, since the height is
// found by dividing by it.
void iconPaper(QPainter *p, const QRectF &b, const QString &label, qreal ratio)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // A landscape sheet whose width follows the paper's proportion.
    const qreal w = b.width() * 0.92 * std::min<qreal>(1, ratio / 1.42);
    // Up to a ratio of 1.42 the width shrinks in step with the ratio, so the height stays at about
    // 0.65 of the box width. Above that the width stays at 0.92 and the sheet gets flatter.
    const qreal h = w / ratio;
    const QRectF sheet(b.center().x() - w / 2, b.center().y() - h / 2, w, h);
    p->setPen(roundPen(theme::navy, b.width() * 0.04));
    p->setBrush(theme::surface);
    p->drawRoundedRect(sheet, 4, 4);
    // A small floor plan on the sheet.
    const QRectF plan = sheet.adjusted(w * 0.12, h * 0.16, -w * 0.40, -h * 0.16);
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.03));
    p->setBrush(Qt::NoBrush);
    p->drawRect(plan);
    // A partition running halfway down from the top wall makes the rectangle read as a floor plan.
    p->drawLine(QPointF(plan.center().x(), plan.top()),
                QPointF(plan.center().x(), plan.center().y()));
    p->setPen(theme::navy);
    p->setFont(theme::font(int(h * 0.30), true));
    // The plan ends 40 percent short of the right edge and the label starts there, so the two
    // don't overlap; a width of 36 percent leaves a small margin at the edge.
    p->drawText(QRectF(sheet.right() - w * 0.40, sheet.top(), w * 0.36, h), Qt::AlignCenter, label);
    p->restore();
}

void iconOtherDrawing(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(b.left() + b.width() * 0.10, b.top() + b.height() * 0.14, b.width() * 0.62,
                       b.height() * 0.62);
    p->setPen(roundPen(theme::navy, b.width() * 0.04));
    p->setBrush(theme::surface);
    p->drawRoundedRect(sheet, 4, 4);
    p->setPen(roundPen(theme::lineStrong, b.width() * 0.03));
    p->drawRect(sheet.adjusted(sheet.width() * 0.15, sheet.height() * 0.18, -sheet.width() * 0.15,
                               -sheet.height() * 0.18));
    // Ruler across the corner.
    p->save();
    // Moves the origin to the ruler's pivot before turning, so the ruler and its marks can be laid
    // out as if level. The minus sign lifts the right end. The inner restore ends this frame.
    p->translate(b.left() + b.width() * 0.58, b.top() + b.height() * 0.70);
    p->rotate(-28);
    const QRectF ruler(-b.width() * 0.32, -b.height() * 0.08, b.width() * 0.66, b.height() * 0.16);
    p->setPen(roundPen(theme::navyDark, b.width() * 0.03));
    p->setBrush(theme::amber);
    p->drawRoundedRect(ruler, 3, 3);
    // Seven marks split the ruler into eight parts; the ends need none because the outline is
    // there. Even marks are longer, as on a real ruler.
    for (int i = 1; i < 8; ++i) {
        const qreal x = ruler.left() + ruler.width() * i / 8;
        p->drawLine(QPointF(x, ruler.top()),
                    QPointF(x, ruler.top() + ruler.height() * (i % 2 ? 0.35 : 0.55)));
    }
    p->restore();
    p->restore();
}

// A plain rectangle with a dimension line above and one to the right, for entering an area by its
// measurements rather than from a plan.
void iconNoDrawing(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF rect(b.left() + b.width() * 0.18, b.top() + b.height() * 0.26, b.width() * 0.64,
                      b.height() * 0.50);
    p->setPen(roundPen(theme::navy, b.width() * 0.045));
    p->setBrush(theme::surface);
    p->drawRect(rect);
    p->setPen(roundPen(theme::amber, b.width() * 0.03));
    const qreal ty = rect.top() - b.height() * 0.10;
    p->drawLine(QPointF(rect.left(), ty), QPointF(rect.right(), ty));
    const qreal rx = rect.right() + b.width() * 0.09;
    p->drawLine(QPointF(rx, rect.top()), QPointF(rx, rect.bottom()));
    // The barbs of both ends point inwards: the left end gets +1 and the right end -1. The loop
    // after this does the same vertically for the second line.
    for (const QPointF &end : {QPointF(rect.left(), ty), QPointF(rect.right(), ty)}) {
        const qreal dir = end.x() < rect.center().x() ? 1 : -1;
        p->drawLine(end, end + QPointF(dir * 7, -5));
        p->drawLine(end, end + QPointF(dir * 7, 5));
    }
    for (const QPointF &end : {QPointF(rx, rect.top()), QPointF(rx, rect.bottom())}) {
        const qreal dir = end.y() < rect.center().y() ? 1 : -1;
        p->drawLine(end, end + QPointF(-5, dir * 7));
        p->drawLine(end, end + QPointF(5, dir * 7));
    }
    p->setPen(theme::navy);
    p->setFont(theme::font(int(b.height() * 0.14), true));
    p->drawText(rect, Qt::AlignCenter, QStringLiteral("m²"));
    p->restore();
}

void iconCamera(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal w = b.width(), h = b.height();
    // Keeps the outline at 2 px or more: at a width of 24 the share would be just 1.68 px.
    const qreal stroke = std::max<qreal>(2, w * 0.07);
    // The viewfinder hump, then the body over it: reads as a camera down to 24 px.
    p->setPen(Qt::NoPen);
    p->setBrush(theme::navy);
    // The hump reaches down to 0.32 of the height while the body starts at 0.28, so the body hides
    // its lower edge and no gap opens between them.
    p->drawPolygon(QPolygonF({QPointF(b.left() + w * 0.30, b.top() + h * 0.32),
                              QPointF(b.left() + w * 0.37, b.top() + h * 0.14),
                              QPointF(b.left() + w * 0.63, b.top() + h * 0.14),
                              QPointF(b.left() + w * 0.70, b.top() + h * 0.32)}));
    const QRectF body(b.left() + w * 0.06, b.top() + h * 0.28, w * 0.88, h * 0.58);
    p->setPen(roundPen(theme::navy, stroke));
    p->setBrush(theme::surface);
    p->drawRoundedRect(body, w * 0.10, w * 0.10);
    // The lens.
    const QPointF lens(body.center().x(), body.center().y() + h * 0.01);
    // The body's pen is still set, so the lens gets the same navy outline.
    p->setBrush(theme::skyLight);
    p->drawEllipse(lens, h * 0.19, h * 0.19);
    // The pen goes off for the lens centre and the flash, since the outline's width would swell
    // such small dots.
    p->setPen(Qt::NoPen);
    p->setBrush(theme::navy);
    p->drawEllipse(lens, h * 0.07, h * 0.07);
    // The flash.
    p->drawEllipse(QPointF(body.right() - w * 0.14, body.top() + h * 0.12), w * 0.045, w * 0.045);
    p->restore();
}

} // namespace zyv::art
