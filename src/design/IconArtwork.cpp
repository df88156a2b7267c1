/*
 * Turns a picture name such as "air03" or "pac02" into a drawn icon. dressIcon splits the name
 * into prefix and kind, then dressFan or dressPac sizes the clip, centres its anchor and sets its
 * painter; a fan also gets child clips for its air. The tables are indexed by kind from 1, with an
 * empty slot 0, and dressIcon checks the range before either function reads them. The airflow
 * legend paints with the same band code and looks as the icons, so the two agree.
 */
#include "design/IconArtwork.h"
#include "platform/stage/StageFront.h"

#include "design/Artwork.h"
#include "design/PlanArtwork.h"
#include "design/Theme.h"

#include <QPainterPath>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv::art::icons {

namespace {

struct FanLook
{
    double body;  // diameter of the fan's housing
    double reach; // drawn length of the uncut airflow
};

// Fan kinds 7 and 8 are the models VN-08 and VN-07: the larger housings reach furthest.
constexpr FanLook kFans[9] = {{},       {6, 50},  {6, 70},  {6.5, 90}, {7, 110},
                              {7, 130}, {8, 150}, {8, 140}, {7.5, 120}};

// Air-conditioner housings (width x depth); 0.05 m a unit (a cassette is 0.9 m).
constexpr QSizeF kPacs[6] = {{}, {18, 18}, {24, 12}, {20, 10}, {28, 14}, {12, 8}};

// Only the last two characters count: "air07" gives 7. Text that is no number gives 0, which
// dressIcon turns away.
int kindOf(const QString &picture)
{
    return picture.right(2).toInt();
}

// The bands' looks, shared by the icons and the legend that explains them.
struct BandLook
{
    QColor color;
    int alpha;
};
const BandLook kUncut{theme::sky, 70};
const BandLook kCut{theme::mint, 80};
const BandLook kSpread{theme::sky, 40};

// Everything but the pitch scales with the rectangle's height, so a thin jet and a wide spread
// keep the same proportions. The pitch must be above zero, or the chevron loop would not end.
void paintBand(QPainter *p, const QRectF &r, const QColor &color, int alpha, qreal pitch = 10)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlpha(alpha);
    p->setPen(Qt::NoPen);
    p->setBrush(fill);
    const qreal radius = std::min(r.height() / 2, r.width() / 2);
    p->drawRoundedRect(r, radius, radius);
    QColor mark = color;
    // Chevrons have twice the band's opacity to stand out on it: 70 becomes 140, capped at the
    // maximum of 255.
    mark.setAlpha(std::min(255, alpha * 2));
    p->setPen(QPen(mark, r.height() * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    const qreal h = r.height() * 0.22;
    // x is the chevron's tip. The last 2 units stay free, so a band from 0 to 50 at pitch 10 has
    // tips at 10, 20, 30 and 40, but none on its rounded end.
    for (qreal x = r.left() + pitch; x < r.right() - 2; x += pitch) {
        QPainterPath chevron;
        chevron.moveTo(x - h, r.center().y() - h);
        chevron.lineTo(x, r.center().y());
        chevron.lineTo(x - h, r.center().y() + h);
        p->drawPath(chevron);
    }
    p->restore();
}

// A band of air: translucent, with chevrons every 10 units pointing downstream.
Clip::Painter band(const BandLook &look)
{
    // Colour and opacity are copied into the painter because look may be a temporary, as it is for
    // wind03, and would be gone by the time the clip is drawn.
    return [color = look.color, alpha = look.alpha](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        if (r.width() <= 0)
            return;
        paintBand(p, r, color, alpha);
    };
}

// The icon is the parent, so it owns the band and carries it along when moved or turned. The
// anchor halfway down the left edge makes the air start at the icon's centre and run to the right.
Clip *bandClip(Clip *icon, const QString &name, double length, double thickness,
               Clip::Painter painter)
{
    auto *c = new Clip(name, QSizeF(length, thickness), icon);
    c->setAnchor(QPointF(0, thickness / 2));
    c->setPos(0, 0);
    // The housing is drawn over its own air.
    c->setFlag(QGraphicsItem::ItemStacksBehindParent);
    if (painter)
        c->setPainter(std::move(painter));
    return c;
}

// kind must be 1 to 8. For kind 7 (body 8, reach 150) the clips measure 60 x 20.8 for wind04, 105
// x 14.4 for wind03, 150 x 8 for wind02 and wind01, and 150 x 4 for windHitBar.
void dressFan(Clip *icon, int kind)
{
    const FanLook look = kFans[kind];
    const QSizeF size(look.body, look.body);
    icon->setSize(size);
    icon->setAnchor(QPointF(look.body / 2, look.body / 2));
    // Fan kinds 7 and 8 are the models VN-08 and VN-07.
    const int model = kind == 7 ? 8 : kind == 8 ? 7 : kind;
    // The size is read from the clip at each painting, not captured, so the drawing follows a
    // later change of size.
    icon->setPainter([model](QPainter *p, const Clip &c) {
        const QRectF box = QRectF(-QPointF(c.size().width(), c.size().height()) / 2, c.size());
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::surface, box.width() * 0.06));
        p->setBrush(theme::surface);
        p->drawEllipse(box);
        // The fan is inset by 4% on each side, leaving a rim of the surface colour that sets it
        // off from the air behind: a body of 8 holds a fan of 7.36.
        const QRectF fan = box.adjusted(box.width() * 0.04, box.height() * 0.04,
                                        -box.width() * 0.04, -box.height() * 0.04);
        drawFan(p, fan, theme::navy);
        drawFanBadge(p, fan, model);
    });
    // Stacked bottom to top: the wide spread near the fan, then the jet.
    bandClip(icon, u"wind04"_s, look.reach * 0.4, look.body * 2.6, band(kSpread));
    bandClip(icon, u"wind03"_s, look.reach * 0.7, look.body * 1.8,
             band({kSpread.color, kSpread.alpha + 10}));
    bandClip(icon, u"wind02"_s, look.reach, look.body, band(kUncut));
    // Lies exactly over wind02 with the same size, and stays hidden until it is shown in the
    // colour for air stopped by a wall.
    bandClip(icon, u"wind01"_s, look.reach, look.body, band(kCut))->setVisible(false);
    // Finds the walls in the path; never drawn.
    bandClip(icon, u"windHitBar"_s, look.reach, look.body * 0.5, {});
}

// kind must be 1 to 5. Unlike a fan, the icon gets no child clips.
void dressPac(Clip *icon, int kind)
{
    const QSizeF size = kPacs[kind];
    icon->setSize(size);
    icon->setAnchor(QPointF(size.width() / 2, size.height() / 2));
    icon->setPainter([kind](QPainter *p, const Clip &c) {
        const QRectF box(-QPointF(c.size().width(), c.size().height()) / 2, c.size());
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::navy, 0.8));
        p->setBrush(theme::surface);
        p->drawRoundedRect(box, 1.2, 1.2);
        const qreal side = std::min(box.width(), box.height());
        // A centred square of 84% of the shorter side, so the mark is not stretched in an oblong
        // housing: 24 x 12 gives a mark of 10.08.
        const QRectF mark(box.center() - QPointF(side, side) * 0.42, QSizeF(side, side) * 0.84);
        // The cases follow the order of pacMounting: 4, 2 and 1 directions, then
        // ceiling-suspended, with floor-standing (5) as the default. A change of order must be
        // made in both, or the picture and the spoken name disagree.
        switch (kind) {
        case 1:
            plan::iconCassette(p, mark, 4);
            break;
        case 2:
            plan::iconCassette(p, mark, 2);
            break;
        case 3:
            plan::iconCassette(p, mark, 1);
            break;
        case 4:
            plan::iconCeilingSuspended(p, mark);
            break;
        default:
            plan::iconFloorStanding(p, mark);
            break;
        }
    });
}

} // namespace

// Must equal the number of rows in paintAirflowLegend, which divides the box height by it but
// loops over its own array.
int airflowLegendRows()
{
    return 3;
}

void paintAirflowLegend(QPainter *p, const QRectF &box, int pixelSize)
{
    struct Row
    {
        BandLook look;
        qreal thickness; // of the swatch, as a share of the row
        QString text;
    };
    const Row rows[] = {
        {kUncut, 0.36, u"風の届く範囲（矢印が風向き）"_s},
        {kCut, 0.36, u"壁で止まる風"_s},
        {kSpread, 0.7, u"ファン付近の風の広がり"_s},
    };
    const qreal pitch = box.height() / airflowLegendRows();
    // The swatch takes 22% of the width up to 56: a box 200 wide gives 44, one 300 wide gives 56.
    const qreal swatch = std::min<qreal>(56, box.width() * 0.22);
    p->save();
    p->setFont(theme::font(pixelSize));
    p->setPen(theme::ink);
    qreal y = box.top();
    for (const Row &row : rows) {
        const qreal h = pitch * row.thickness;
        // A quarter of the swatch as pitch puts three chevrons in it, at 14, 28 and 42 for a
        // swatch of 56, and none at its end.
        paintBand(p, QRectF(box.left(), y + (pitch - h) / 2, swatch, h), row.look.color,
                  row.look.alpha, swatch / 4);
        p->setPen(theme::ink);
        p->drawText(QRectF(box.left() + swatch + 10, y, box.width() - swatch - 10, pitch),
                    Qt::AlignLeft | Qt::AlignVCenter, row.text);
        y += pitch;
    }
    p->restore();
}

// The reverse of kindOf: kind 3 gives "air03". The two digits matter, since kindOf reads exactly
// two characters.
QString fanPicture(int kind)
{
    return u"air%1"_s.arg(kind, 2, 10, QLatin1Char('0'));
}

QString pacPicture(int kind)
{
    return u"pac%1"_s.arg(kind, 2, 10, QLatin1Char('0'));
}

// The picture's number and the model's differ for two kinds: "air07" is spoken of as VN-08.
QString fanModel(int kind)
{
    // Kinds 7 and 8 are the models VN-08 and VN-07.
    const int model = kind == 7 ? 8 : kind == 8 ? 7 : kind;
    return u"VN-%1"_s.arg(model, 2, 10, QLatin1Char('0'));
}

// A kind outside 1 to 5 gives a null string, so spokenName would then end after its first word.
QString pacMounting(int kind)
{
    static const QStringList mountings = {u"4方向"_s, u"2方向"_s, u"1方向"_s, u"天吊"_s, u"床置"_s};
    return kind >= 1 && kind <= 5 ? mountings[kind - 1] : QString();
}

QString spokenName(bool fan, int kind)
{
    return fan ? u"循環ファン "_s + fanModel(kind) : u"空調機 "_s + pacMounting(kind);
}

// The range test keeps the table index valid; an unknown kind reaches 0.
double fanReach(int kind)
{
    return kind >= 1 && kind <= 8 ? kFans[kind].reach : 0;
}

// A name with another prefix or a kind out of range leaves the clip untouched, without painter,
// role or spoken name. Each call on a fan adds its five band clips anew, so an icon is dressed
// once.
void dressIcon(Clip *icon, const QString &picture)
{
    const int kind = kindOf(picture);
    if (picture.startsWith(u"air"_s) && kind >= 1 && kind <= 8)
        dressFan(icon, kind);
    else if (picture.startsWith(u"pac"_s) && kind >= 1 && kind <= 5)
        dressPac(icon, kind);
    else
        return;
    // Moved by the arrow keys and turned by R, as by a drag and a quick tap.
    icon->setProperty(front::kRole, QString::fromLatin1(front::kMovable));
    icon->setProperty(front::kName, spokenName(picture.startsWith(u"air"_s), kind));
}

} // namespace zyv::art::icons
