// Result tab bar, estimate input form, seasonal and annual panels, bar graphs
// and the quotation sheet. The panels lie at the stage origin and draw below
// the tab bar, so that a page rendered at a panel's own origin keeps its layout.
#include "catalogue/Catalogue.h"
#include "design/Layout.h"
#include "design/ResultArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageView.h"

#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

using art::ButtonKind;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
const QSizeF kStage(kStageWidth, kStageHeight);

TextStyle style(int pixelSize, bool bold, const QColor &color, Qt::Alignment alignment = kLeft)
{
    return {pixelSize, bold, color, alignment};
}

// Row names carry a two-digit suffix.
QString numbered(const QString &prefix, int n)
{
    return prefix + u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}

// ---- Tab bar ---------------------------------------------------------------

// Five tabs, then the three actions over the last export's place, all left of
// the top button (layout::kTopButton) and the undo and redo buttons' room.
const qreal kTabWidth = 88, kTabGap = 4, kTabHeight = 70;
const QRectF kActions(570, 8, 476, 44);
const qreal kActionGap = 8;
const QRectF kLastExportBox(570, 54, 476, 24);
const TextStyle kLastExportStyle{theme::kSmall, true, theme::navy, kLeft};

Clip *tab(StageBuilder &b, QGraphicsItem *parent, const QString &name, const QRectF &rect,
          const QString &caption)
{
    Clip *t = b.child(parent, name, rect, art::result::tab());
    t->setCaption(caption);
    t->setTakesInput(true);
    t->setButtonMode(true);
    Clip *marker =
        b.child(t, u"activeColor"_s, QRectF(QPointF(0, 0), rect.size()), art::result::tabMarker());
    // Behind the caption; the tab paints the caption in its active look.
    marker->setFlag(QGraphicsItem::ItemStacksBehindParent);
    marker->setVisible(false);
    // Read out as a tab, selected while its marker shows.
    t->setProperty(front::kChecked, u"activeColor"_s);
    return t;
}

void buildTabBar(StageBuilder &b)
{
    Clip *bar = b.topLevel(u"pageTab"_s, {0, 0}, QSizeF(kStageWidth, layout::kHeaderHeight),
                           z::TabBar, art::result::tabBar());
    bar->setTakesInput(true);
    b.button(bar, u"returnBtn"_s, QRectF(2, 16, 102, 56), ButtonKind::Ghost, u"戻る"_s,
             [](QPainter *p, const QRectF &r) { art::iconBack(p, r, theme::navy); });
    Clip *layoutTab = tab(b, bar, u"BtnHaichizu"_s, QRectF(106, 8, 84, kTabHeight), u"配置図"_s);
    layoutTab->find(u"activeColor"_s)->setVisible(true);

    const QRectF group(194, 8, 3 * kTabWidth + 2 * kTabGap, kTabHeight);
    Clip *set = b.child(bar, u"setsudenTabSet"_s, group);
    // Each on two lines, so that the five tabs leave room for the actions.
    const QStringList captions = {u"節電試算（夏）"_s, u"節電試算（冬）"_s, u"節電試算（通年）"_s};
    const QStringList names = {u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s, u"BtnSetsudenTsunen"_s};
    for (int i = 0; i < 3; ++i)
        tab(b, set, names[i], QRectF(i * (kTabWidth + kTabGap), 0, kTabWidth, kTabHeight),
            captions[i]);
    // Shown instead of the set for high ceilings: it swallows presses and does nothing.
    Clip *inv = b.child(bar, u"setsudenTabInv"_s, group,
                        art::result::inactiveTabs({u"節電試算（夏・冬・通年）"_s}, group.width(), 0,
                                                  u"高天井のため試算なし"_s));
    inv->setTakesInput(true);
    inv->setVisible(false);

    tab(b, bar, u"BtnMitsumori"_s, QRectF(group.right() + kTabGap, 8, 96, kTabHeight),
        u"簡易見積"_s);

    const qreal actionWidth = (kActions.width() - 2 * kActionGap) / 3;
    const std::pair<QString, QString> actions[] = {
        {u"saveBtn"_s, u"保存"_s}, {u"sendMailBtn"_s, u"メール"_s}, {u"printBtn"_s, u"印刷"_s}};
    qreal x = kActions.left();
    for (const auto &[name, caption] : actions) {
        b.button(bar, name, QRectF(x, kActions.top(), actionWidth, kActions.height()),
                 ButtonKind::Secondary, caption);
        x += actionWidth + kActionGap;
    }
    // Where the last export went, until the proposal changes: the files are attached next.
    b.text(bar, u"tbLastExport"_s, kLastExportBox, {}, kLastExportStyle);
}

// ---- Estimate input form ---------------------------------------------------

void buildForm(StageBuilder &b)
{
    Clip *form = b.topLevel(u"setsudenInput"_s, {0, 0}, QSizeF(720, kStageHeight), z::Screens,
                            art::result::belowTabs());
    form->setTakesInput(true);
    Clip *card = b.child(form, {}, QRectF(12, 96, 696, 604), art::roundedCard(theme::surface, 18));
    const TextStyle section = style(theme::kBody, true, theme::navy);
    const TextStyle heading = style(theme::kSmall, true, theme::inkMuted);
    const TextStyle rowNo = style(theme::kCaption, true, theme::inkMuted, kCentre);

    b.text(card, {}, QRectF(24, 14, 300, 34), u"空調機"_s, section);
    b.text(card, {}, QRectF(60, 50, 260, 24), u"機種タイプ"_s, heading);
    b.text(card, {}, QRectF(336, 50, 200, 24), u"型式"_s, heading);
    b.text(card, {}, QRectF(544, 50, 128, 24), u"台数"_s, heading);
    for (int r = 1; r <= 4; ++r) {
        const qreal y = 76 + (r - 1) * 58;
        b.text(card, {}, QRectF(24, y, 30, 50), QString::number(r), rowNo);
        b.dropDown(card, numbered(u"CbPacType"_s, r), QRectF(60, y, 268, 50));
        b.dropDown(card, numbered(u"CbPacName"_s, r), QRectF(336, y, 200, 50));
        b.dropDown(card, numbered(u"CbPacNum"_s, r), QRectF(544, y, 128, 50));
        if (r > 1)
            b.button(card, numbered(u"addPacBtn"_s, r), QRectF(60, y, 612, 50),
                     ButtonKind::Secondary, u"＋ 空調機を追加"_s);
    }
    b.child(card, {}, QRectF(24, 318, 648, 1), art::fill(theme::line));

    b.text(card, {}, QRectF(24, 332, 300, 50), u"循環ファン"_s, section);
    b.text(card, {}, QRectF(330, 332, 190, 50), u"電源周波数"_s,
           style(theme::kCaption, true, theme::inkMuted, kRight));
    b.dropDown(card, u"CbZyvHz"_s, QRectF(528, 332, 144, 50));
    // Fan rows 1-3 on the left, 4-6 on the right.
    const auto fanColumn = [](int r) { return 24 + (r - 1) / 3 * 330.0; };
    for (int r : {1, 4}) {
        b.text(card, {}, QRectF(fanColumn(r) + 36, 390, 166, 24), u"ファン型式"_s, heading);
        b.text(card, {}, QRectF(fanColumn(r) + 210, 390, 108, 24), u"台数"_s, heading);
    }
    for (int r = 1; r <= 6; ++r) {
        const qreal x = fanColumn(r), y = 414 + (r - 1) % 3 * 58;
        b.text(card, {}, QRectF(x, y, 30, 50), QString::number(r), rowNo);
        b.dropDown(card, numbered(u"CbZyvName"_s, r), QRectF(x + 36, y, 166, 50));
        b.dropDown(card, numbered(u"CbZyvNum"_s, r), QRectF(x + 210, y, 108, 50));
        if (r == 2 || r == 3)
            b.button(card, numbered(u"addZyvBtn"_s, r), QRectF(x + 36, y, 282, 50),
                     ButtonKind::Secondary, u"＋ ファンを追加"_s);
    }
}

// ---- Seasonal and annual panels -------------------------------------------

struct Season
{
    QString panel, title, months;
};
const Season kSummer{u"setsudenNatsu"_s, u"夏季（冷房）"_s, u"7月～9月"_s};
const Season kWinter{u"setsudenFuyu"_s, u"冬季（暖房）"_s, u"11月～2月"_s};

// A figure and its unit beside it read out together, as 「1,234 kWh」.
void readWithUnit(TextLabel *figure, TextLabel *unit)
{
    figure->setProperty(front::kUnit, unit->text());
    unit->setProperty(front::kRole, QString::fromLatin1(front::kPart));
}

// The big saving percentage with its sign.
void percent(StageBuilder &b, QGraphicsItem *parent, const QString &name, QPointF topRight)
{
    TextLabel *figure = b.text(parent, name, QRectF(topRight.x() - 130, topRight.y(), 88, 68),
                               u"0"_s, style(theme::kDisplay, true, theme::mint, kRight));
    readWithUnit(figure, b.text(parent, {}, QRectF(topRight.x() - 40, topRight.y() + 22, 40, 40),
                                u"%"_s, style(theme::kHeading, true, theme::mint)));
}

// A seasonal panel: the strip above the season's graphs, right of the form.
void buildSeasonPanel(StageBuilder &b, const Season &season)
{
    Clip *panel = b.topLevel(season.panel, {0, 0}, kStage, z::Screens, art::result::belowTabs(720));
    panel->setTakesInput(true);
    b.text(panel, {}, QRectF(745, 98, 152, 34), season.title,
           style(theme::kBody, true, theme::navy));
    b.text(panel, {}, QRectF(745, 134, 152, 26), season.months,
           style(theme::kCaption, false, theme::inkMuted));
    const TextStyle caption =
        style(theme::kSmall, false, theme::inkMuted, Qt::AlignLeft | Qt::AlignBottom);
    b.text(panel, {}, QRectF(900, 89, 130, 48), u"現在の\n設定温度"_s, caption);
    // Printed, the two set-points stand centred either side of the arrow.
    b.dropDown(panel, u"CbTempBf"_s, QRectF(900, 138, 110, 46))->setPrintAlignment(kCentre);
    b.text(panel, {}, QRectF(1010, 138, 24, 46), u"→"_s,
           style(theme::kBody, true, theme::inkMuted, kCentre));
    b.text(panel, {}, QRectF(1034, 89, 130, 48), u"ファン併用時の\n設定温度"_s, caption);
    b.dropDown(panel, u"CbTempAf"_s, QRectF(1034, 138, 110, 46))->setPrintAlignment(kCentre);
    b.text(panel, {}, QRectF(1158, 92, 110, 22), u"節電率"_s,
           style(theme::kSmall, true, theme::inkMuted));
    percent(b, panel, u"txtBoxSetsudenRitsu"_s, QPointF(1276, 112));
}

void buildAnnualPanel(StageBuilder &b)
{
    Clip *panel =
        b.topLevel(u"setsudenTsunen"_s, {0, 0}, kStage, z::Screens, art::result::belowTabs());
    panel->setTakesInput(true);
    // Left of each season's row of graphs (winter above, summer below).
    const std::pair<const Season *, QRectF> cards[] = {{&kWinter, QRectF(10, 92, 204, 253)},
                                                       {&kSummer, QRectF(10, 366, 204, 255)}};
    for (const auto &[season, rect] : cards) {
        Clip *card = b.child(panel, {}, rect, art::roundedCard(theme::surface, 16));
        b.text(card, {}, QRectF(18, 18, 170, 32), season->title,
               style(theme::kBody, true, theme::navy));
        b.text(card, {}, QRectF(18, 52, 170, 24), season->months,
               style(theme::kCaption, false, theme::inkMuted));
        b.text(card, {}, QRectF(18, 108, 170, 22), u"節電率"_s,
               style(theme::kSmall, true, theme::inkMuted));
        percent(b, card,
                season == &kSummer ? u"txtBoxSetsudenRitsuNatsu"_s : u"txtBoxSetsudenRitsuFuyu"_s,
                QPointF(188, 132));
    }

    Clip *year =
        b.child(panel, {}, QRectF(10, 626, 1260, 94), art::roundedCard(theme::surface, 16));
    b.text(year, {}, QRectF(30, 8, 64, 40), u"通年"_s, style(theme::kHeading, true, theme::navy));
    b.text(year, {}, QRectF(96, 14, 200, 30), u"年間の節電効果"_s,
           style(theme::kCaption, false, theme::inkMuted));
    // Written by the estimate and the quotation; "—" until something is saved.
    b.text(year, u"tsunenPaybackTxt"_s, QRectF(30, 50, 330, 36), u"投資回収の目安　—"_s,
           style(theme::kBody, true, theme::ink));
    struct Figure
    {
        QString name, caption, unit;
    };
    const Figure figures[] = {
        {u"txtBoxSetsudenRitsuTsunen"_s, u"年間節電率"_s, u"%"_s},
        {u"txtBoxSetsudenPowerTsunen"_s, u"年間削減電力量"_s, u"kWh"_s},
        {u"txtBoxSetsudenFeeTsunen"_s, u"年間削減電気代"_s, u"円"_s},
    };
    qreal x = 170;
    for (const Figure &f : figures) {
        b.text(year, {}, QRectF(x, 6, 352, 22), f.caption,
               style(theme::kSmall, true, theme::inkMuted, kRight));
        TextLabel *figure = b.text(year, f.name, QRectF(x, 26, 284, 60), u"0"_s,
                                   style(theme::kDisplay, true, theme::mint, kRight));
        readWithUnit(figure, b.text(year, {}, QRectF(x + 290, 44, 62, 36), f.unit,
                                    style(theme::kBody, true, theme::ink)));
        x += 350;
    }
}

// ---- Bar graphs ------------------------------------------------------------

// Geometry inside a graph panel; the bars stand on the plot area's bottom.
const QSizeF kGraphSize(500, 260);
const QRectF kPlot(84, 46, 272, 174);
const qreal kBarWidth = 72, kBar1X = 128, kBar2X = 248;

void buildGraph(StageBuilder &b, Clip *page, const QString &name, QPointF pos, bool fee)
{
    const QString kind = fee ? u"Fee"_s : u"Power"_s;
    Clip *g = b.child(page, name, QRectF(pos, kGraphSize), art::result::graphCard());
    // The title stands over the plot, clear of the tick labels' column.
    b.text(g, {}, QRectF(kPlot.left(), 10, 220, 30), fee ? u"電気代 (円)"_s : u"電力量 (kWh)"_s,
           style(theme::kBody, true, theme::navy));
    b.child(g, fee ? u"feeGraphBase"_s : u"powerGraphBase"_s, kPlot, art::result::plotArea());
    const qreal base = kPlot.bottom();
    for (int k = 1; k <= 5; ++k) {
        const qreal y = base - 34 * k;
        b.child(g, numbered(u"memori%1Bar"_s.arg(kind), k),
                QRectF(kPlot.left(), y, kPlot.width(), 1), art::result::tickLine());
        b.text(g, numbered(u"tb%1MemoriChousei"_s.arg(kind), k), QRectF(4, y - 10, 72, 20), {},
               style(theme::kSmall, false, theme::inkMuted, kRight));
    }
    const std::pair<qreal, QColor> bars[] = {{kBar1X, art::result::kBarPresent},
                                             {kBar2X, art::result::kBarWithFans}};
    for (int i = 0; i < 2; ++i) {
        Clip *bar =
            b.child(g, numbered(u"graphBar%1"_s.arg(kind), i + 1),
                    QRectF(bars[i].first, base, kBarWidth, 0), art::result::bar(bars[i].second));
        art::result::setBarHeight(bar, 0);
    }
    const TextStyle temp = style(theme::kCaption, true, theme::ink, kCentre);
    b.text(g, u"tb%1GraphTempBf"_s.arg(kind), QRectF(kBar1X - 20, base + 4, kBarWidth + 40, 26), {},
           temp);
    b.text(g, u"tb%1GraphTempAf"_s.arg(kind), QRectF(kBar2X - 20, base + 4, kBarWidth + 40, 26), {},
           temp);

    // The saving beside the plot: caption, figure and unit; the down arrow and the
    // accent rule show only when something is saved.
    const QRectF figureColumn(364, 58, 124, 0);
    b.child(g, numbered(u"graphBace%1"_s.arg(kind), 1), QRectF(figureColumn.left(), 59, 22, 22),
            art::result::savingArrow(theme::mint));
    b.text(g, {}, QRectF(figureColumn.left() + 28, 58, figureColumn.width() - 28, 24),
           fee ? u"削減金額"_s : u"削減電力量"_s, style(theme::kSmall, true, theme::inkMuted));
    TextLabel *saving =
        b.text(g, u"txtBoxSetsuden%1"_s.arg(kind), QRectF(figureColumn.left(), 82, 124, 46), u"0"_s,
               style(theme::kTitle, true, theme::mint, kRight));
    readWithUnit(saving,
                 b.text(g, {}, QRectF(figureColumn.left(), 128, 124, 26), fee ? u"円"_s : u"kWh"_s,
                        style(theme::kCaption, true, theme::mint, kRight)));
    b.child(g, numbered(u"graphBace%1"_s.arg(kind), 2), QRectF(figureColumn.left(), 160, 124, 3),
            art::fill(theme::mint));
    // The arrowhead ends the line at the top left corner of the bar with fans.
    Clip *head = b.child(g, u"yagashira%1"_s.arg(kind), QRectF(kBar2X, base - 40, 16, 14),
                         art::result::arrowHead(QColor(0x00, 0x33, 0x66)));
    head->setAnchor({16, 7});
    head->setZValue(1);
}

void buildGraphs(StageBuilder &b)
{
    Clip *page = b.topLevel(u"pageGraph"_s, {0, 0}, {}, z::Screens + 1);
    buildGraph(b, page, u"powerGraphNatsu"_s, {745, 186}, false);
    buildGraph(b, page, u"feeGraphNatsu"_s, {745, 460}, true);
    buildGraph(b, page, u"powerGraphFuyu"_s, {2000, 186}, false);
    buildGraph(b, page, u"feeGraphFuyu"_s, {2000, 460}, true);
}

// ---- Quotation sheet -------------------------------------------------------

// Laid out like a printed estimate: a title, two ruled tables whose first heading
// names the section, figures right-aligned under right-aligned headings, all
// amounts in yen as the note says, and the total in its own box.
struct Column
{
    qreal x, width;
    QString heading;
    Qt::Alignment alignment;
};

const qreal kHeadY = 136, kHeadH = 28, kPitch = 50, kSubH = 40;

// Table rules and headings; returns the y of the first row.
qreal tableFrame(StageBuilder &b, Clip *panel, qreal left, qreal width, int rows,
                 const QList<Column> &columns)
{
    b.child(panel, {}, QRectF(left, kHeadY, width, kHeadH + rows * kPitch + kSubH),
            art::result::table(kHeadH, kPitch, rows, kSubH));
    for (const Column &c : columns) {
        const bool section = &c == &columns.first();
        b.text(panel, {}, QRectF(c.x, kHeadY, c.width, kHeadH - 2), c.heading,
               style(section ? theme::kCaption : theme::kSmall, true, theme::navy, c.alignment));
    }
    return kHeadY + kHeadH;
}

void figure(StageBuilder &b, Clip *panel, const QString &name, const Column &c, qreal y,
            qreal height, bool bold = false)
{
    b.text(panel, name, QRectF(c.x, y, c.width, height), u"0"_s,
           style(theme::kControlSmall, bold, theme::ink, kRight));
}

void buildQuotation(StageBuilder &b)
{
    Clip *panel =
        b.topLevel(u"ctnMitsumori"_s, {0, 0}, kStage, z::Screens, art::result::belowTabs());
    panel->setTakesInput(true);
    b.child(panel, {}, QRectF(12, 92, 1256, 626), art::result::sheet());
    b.text(panel, {}, QRectF(30, 96, 180, 36), u"簡易お見積書"_s,
           style(theme::kHeading, true, theme::navy));
    b.text(panel, {}, QRectF(214, 100, 180, 30), u"金額の単位：円"_s,
           style(theme::kSmall, false, theme::inkMuted));
    // The quotation's number and dates, written by each export.
    const TextStyle heading = style(theme::kSmall, false, theme::ink, kRight);
    b.text(panel, u"tbMitsumoriNo"_s, QRectF(400, 94, 856, 20), quotationNumberPending(), heading);
    b.text(panel, u"tbYukoKigen"_s, QRectF(400, 114, 856, 20), quotationValidityPending(), heading);
    const TextStyle cell = style(theme::kControlSmall, false, theme::ink);
    const TextStyle subtotal = style(theme::kControlSmall, true, theme::ink);

    // Fans, from the estimate form.
    const QList<Column> fan = {{36, 210, u"循環ファン"_s, kLeft},
                               {254, 70, u"数量"_s, kRight},
                               {340, 120, u"単価"_s, kRight},
                               {476, 136, u"金額"_s, kRight}};
    qreal y = tableFrame(b, panel, 24, 600, 6, fan);
    for (int r = 1; r <= 6; ++r, y += kPitch) {
        b.text(panel, numbered(u"tbZyvName"_s, r), QRectF(fan[0].x, y, fan[0].width, kPitch),
               u"-"_s, cell);
        figure(b, panel, numbered(u"tbZyvNum"_s, r), fan[1], y, kPitch);
        figure(b, panel, numbered(u"tbZyvTanka"_s, r), fan[2], y, kPitch);
        figure(b, panel, numbered(u"tbZyvKei"_s, r), fan[3], y, kPitch);
    }
    b.text(panel, {}, QRectF(fan[0].x, y, 200, kSubH), u"小計"_s, subtotal);
    figure(b, panel, u"tbZyvSyoukei"_s, fan[3], y, kSubH, true);

    // Grand total under the fans, and under it the customer's signature: the
    // button that opens the pad, or once signed the signature block.
    Clip *total =
        b.child(panel, {}, QRectF(24, 524, 600, 114), art::roundedCard(theme::skyLight, 14, false));
    b.text(total, u"tbZeinuki"_s, QRectF(24, 6, 560, 22), kBeforeTaxText,
           style(theme::kSmall, true, theme::ink));
    b.text(total, {}, QRectF(24, 34, 180, 40), u"合計金額"_s,
           style(theme::kHeading, true, theme::ink));
    TextLabel *sum = b.text(total, u"tbGoukei"_s, QRectF(180, 24, 346, 62), u"0"_s,
                            style(theme::kDisplay, true, theme::navy, kRight));
    readWithUnit(sum, b.text(total, {}, QRectF(532, 38, 50, 40), u"円"_s,
                             style(theme::kHeading, true, theme::navy)));
    b.text(total, {}, QRectF(24, 84, 400, 22), u"循環ファン・部材・インバーターの合計"_s,
           style(theme::kSmall, false, theme::inkMuted));
    b.button(panel, u"signBtn"_s, QRectF(layout::kSignatureBlock.topLeft(), QSizeF(600, 60)),
             ButtonKind::Secondary, u"お客様のご署名"_s);
    b.child(panel, u"signatureBlock"_s, layout::kSignatureBlock)->setVisible(false);

    // Fittings and inverters: counts chosen here. Rows 6 and 7 are the inverters.
    const QList<Column> fit = {{660, 230, u"部材・インバーター"_s, kLeft},
                               {898, 92, u"数量"_s, kCentre},
                               {1004, 106, u"単価"_s, kRight},
                               {1120, 124, u"金額"_s, kRight}};
    y = tableFrame(b, panel, 648, 608, 10, fit);
    const DropDownStyle small = dropDownStyle(theme::kControlSmall);
    const auto dropDown = [&](const QString &name, const Column &c, qreal top) {
        DropDown *d = b.dropDown(panel, name, QRectF(c.x, top + 2, c.width, kPitch - 4));
        d->setStyle(small);
        // Printed, a count stands under its heading like the other figures.
        d->setPrintAlignment(c.alignment & Qt::AlignHorizontal_Mask);
    };
    const QList<PriceRow> &fittings = Catalogue::standard().BuzaiDataArray;
    int fitting = 0;
    for (int k = 1; k <= 10; ++k, y += kPitch) {
        // Row 10's names end in "010".
        const QString suffix = u"0"_s + QString::number(k);
        QString price;
        if (k == 6 || k == 7) {
            dropDown(numbered(u"CbInverterName"_s, k - 5), fit[0], y);
            price = numbered(u"tbInverterTanka"_s, k - 5);
        } else {
            b.text(panel, {}, QRectF(fit[0].x, y, fit[0].width, kPitch),
                   fittings.value(fitting).label, cell);
            ++fitting;
            price = numbered(u"tbBuzaiTanka"_s, fitting);
        }
        dropDown(u"CbBuzaiNum"_s + suffix, fit[1], y);
        figure(b, panel, price, fit[2], y, kPitch);
        figure(b, panel, u"tbBuzaiKei"_s + suffix, fit[3], y, kPitch);
    }
    b.text(panel, {}, QRectF(fit[0].x, y, 200, kSubH), u"小計"_s, subtotal);
    figure(b, panel, u"tbBuzaiSyoukei"_s, fit[3], y, kSubH, true);

    // Printed instead of the table above: the rows with a count, named.
    b.child(panel, u"buzaiPrintList"_s, QRectF(648, kHeadY, 608, 564))->setVisible(false);
}

} // namespace

QString lastExportBarText(const QString &placeText)
{
    const QFontMetricsF metrics(theme::font(kLastExportStyle.pixelSize, kLastExportStyle.bold));
    const auto fits = [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= kLastExportBox.width();
    };
    QString line = placeText;
    line.remove(u'\n');
    if (fits(line))
        return line;
    // The export's own folder says which it was: the folders above it give way first.
    const qsizetype cut = placeText.indexOf(u'\n');
    const qsizetype root = placeText.indexOf(u'/');
    if (cut > 0 && root > 0 && root < cut) {
        line = placeText.left(root + 1) + u"…/"_s + placeText.mid(cut + 1);
        if (fits(line))
            return line;
    }
    return metrics.elidedText(line, Qt::ElideMiddle, kLastExportBox.width());
}

void buildResultScreens(StageBuilder &b)
{
    buildTabBar(b);
    // The seasonal panels lie below the form: each draws only right of it.
    buildSeasonPanel(b, kSummer);
    buildSeasonPanel(b, kWinter);
    buildForm(b);
    buildAnnualPanel(b);
    buildGraphs(b);
    buildQuotation(b);
}

} // namespace zyv::design
