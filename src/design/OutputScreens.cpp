// The saved-image list and the panels that exist only to be drawn into the
// exported proposal: cover, page header and conditions block.
#include "design/Artwork.h"
#include "design/IconArtwork.h"
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/ResultArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageView.h"

#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// Lays out the screen for opening a saved drawing, the failed-save message, and the parked panels
// and painters used for the exported proposal. The builders create named clips, many with empty
// text to be filled by name, while the painter functions copy their data and draw it when the clip
// is painted. compactConditionsBand sets the strip at the foot of a page, exportContentRect fits
// the stage above it and exportContentTransform maps onto that rectangle, so all three need the
// same page size and line count. buildExportPlace stands apart because it adds to a card that must
// already exist.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

void buildLoadImage(StageBuilder &b)
{
    Clip *page =
        b.screen(u"page14LoadImage"_s, u"保存した図面を開く"_s,
                 u"図面の画像を選んで開きます。お客様名はファイル名から読み取ります"_s, true, true);
    // The saved images, newest first; the controller fills the rows each time.
    b.child(page, {}, layout::kSavedListCard, art::roundedCard(theme::surface, 22));
    Clip *list = b.child(page, u"loadImageList"_s, layout::kSavedList);
    // Rows outside the viewport are cut here. At 84 a row, the height of 588 shows exactly seven.
    list->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    list->setTakesInput(true);
    b.child(list, u"loadImageContent"_s, QRectF(QPointF(0, 0), layout::kSavedList.size()));
    // Hidden and without height until it is sized for the rows. It takes x 830 to 842, outside the
    // list, which ends at 816, but still on the card, which ends at 856.
    b.child(page, u"loadImageScrollBar"_s,
            QRectF(layout::kSavedList.right() + 14, layout::kSavedList.top(),
                   layout::kScrollBarWidth, 0),
            art::plan::scrollThumb())
        ->setVisible(false);
    b.text(page, u"loadImageEmpty"_s, layout::kSavedList,
           u"開ける図面の画像がありません。\n%1にある\nJPEG・PNG・GIF の画像が表示されます"_s.arg(
               imageFoldersPhrase(b.imageFolders())),
           {theme::kBody, false, theme::inkMuted, Qt::AlignCenter})
        ->setVisible(false);

    // The chosen image, which the list and the drop-down both pick, and the button.
    const QRectF choice = layout::kSavedChoiceCard;
    // Everything from here on is a child of this card and uses its coordinates. Widths are taken
    // from the card with 24 left free on each side, so they follow a change of kSavedChoiceCard.
    Clip *card = b.child(page, {}, choice, art::roundedCard(theme::surface, 22));
    b.child(card, {}, QRectF(24, 28, 72, 72), art::plan::picture(art::iconOpenImage));
    b.text(card, {}, QRectF(112, 28, choice.width() - 136, 72), u"開く図面の画像"_s,
           {theme::kBody, true, theme::ink, kLeft});
    b.dropDown(card, u"CbLoadImage"_s, QRectF(24, 120, choice.width() - 48, 60));
    // Room for the folders' phrase on two lines.
    const QRectF hint(24, 196, choice.width() - 48, 150);
    b.text(card, {}, hint,
           u"一覧の行をタップして選びます。\n%1\nJPEG・PNG・GIF の画像が\n新しい順に並びます"_s.arg(
               imageFoldersLines(b.imageFolders(), u"の"_s)),
           {theme::kCaption, false, theme::inkMuted, Qt::AlignLeft | Qt::AlignTop});
    b.button(card, u"btnLoadImage"_s, QRectF(24, choice.height() - 92, choice.width() - 48, 68),
             art::ButtonKind::Primary, u"この図面を開く"_s);
}

void buildCover(StageBuilder &b)
{
    // Placed far down at y 1000 and on the parked level, as it is a page to be drawn into the
    // export and not a screen to visit. The unnamed texts are fixed; the named ones start empty.
    Clip *cover = b.topLevel(u"hyoushi"_s, {0, 1000}, QSizeF(kStageWidth, kStageHeight), z::Parked,
                             art::result::proposalCover());
    b.text(cover, {}, QRectF(0, 150, kStageWidth, 80), u"ソルネファン　ご提案書"_s,
           {theme::kDisplay, true, theme::navy, Qt::AlignCenter});
    b.text(cover, {}, QRectF(0, 232, kStageWidth, 36),
           u"空調と循環ファンによる省エネルギーのご提案"_s,
           {theme::kBody, false, theme::inkMuted, Qt::AlignCenter});
    b.text(cover, u"hyoushiClientTb"_s, QRectF(240, 330, 800, 64), {},
           {theme::kTitle, true, theme::ink, Qt::AlignCenter});
    b.text(cover, u"hyoushiDateTb"_s, QRectF(640, 470, 580, 32), {},
           {theme::kBody, false, theme::inkMuted, kRight});
    b.text(cover, u"hyoushiShameiTb"_s, QRectF(640, 510, 580, 40), {},
           {theme::kHeading, true, theme::ink, kRight});
    b.text(cover, u"hyoushiTantoTb"_s, QRectF(640, 554, 580, 32), {},
           {theme::kBody, false, theme::ink, kRight});
}

void buildPageParts(StageBuilder &b)
{
    // Only 80 high, and parked at its own y, apart from the cover and the conditions block. Title
    // and client are set from the left, page and number from the right up to x 820, and the
    // company's lines begin at 840.
    Clip *header = b.topLevel(u"sheetHeader"_s, {0, 1800}, QSizeF(kStageWidth, 80), z::Parked,
                              art::result::pageHeader());
    b.text(header, u"headerTitleTb"_s, QRectF(24, 6, 800, 38), {},
           {theme::kBody, true, theme::navy, kLeft});
    b.text(header, u"headerClientTb"_s, QRectF(24, 44, 800, 28), {},
           {theme::kControlSmall, true, theme::ink, kLeft});
    b.text(header, u"headerDateTb"_s, QRectF(840, 4, 416, 22), {},
           {theme::kSmall, false, theme::inkMuted, kRight});
    b.text(header, u"headerShameiTb"_s, QRectF(840, 26, 416, 26), {},
           {theme::kControlSmall, true, theme::ink, kRight});
    b.text(header, u"headerTantoTb"_s, QRectF(840, 52, 416, 20), {},
           {theme::kSmall, false, theme::ink, kRight});
    // The proposal's number and revision, at the end of the client's line.
    b.text(header, u"headerNumberTb"_s, QRectF(520, 44, 300, 28), {},
           {theme::kSmall, false, theme::inkMuted, kRight});
    // "n / N", written for each page; between the title and the company.
    b.text(header, u"headerPageTb"_s, QRectF(700, 10, 120, 30), {},
           {theme::kCaption, true, theme::inkMuted, kRight});

    // The plan page's legend: the kinds placed and what the bands mean. Filled by
    // the export; it draws itself into the plan page's right-hand column.
    b.topLevel(u"planLegend"_s, {0, 2400}, QSizeF(kStageWidth, kStageHeight), z::Parked);

    // No background: the block is laid over the bottom of a page.
    Clip *conditions = b.topLevel(u"sisanJyoken"_s, {0, 2000}, QSizeF(kStageWidth, 110), z::Parked);
    // One line each on the taller pages, the annual page's included.
    const TextStyle line{13, false, theme::ink, Qt::AlignLeft | Qt::AlignTop};
    // The two boxes end at 50 and 96, inside the block's height of 110.
    b.text(conditions, u"jyoken1"_s, QRectF(24, 8, 1232, 42), {}, line);
    b.text(conditions, u"jyoken2"_s, QRectF(24, 54, 1232, 42), {}, line);
}

// Shown instead of the saved notice when a file could not be written: the cause
// that the system reported, with what to do about it (tbSaveErrorCause). Laid out
// as every other message: the pictogram, the title on the left, the text below.
void buildSaveError(StageBuilder &b)
{
    Clip *card = nullptr;
    // The call hands back the window and, through the last argument, the card in it. Text and
    // button go on the card, while hiding the window hides them all.
    Clip *win = b.window(u"saveErrorWindow"_s, QSizeF(660, 380), z::SaveNotices, &card);
    const WindowText &text = windowText(u"saveErrorWindow"_s);
    auto base = art::roundedCard(theme::surface, 24, true);
    // The clip has a single painter, so the card's background has to be drawn first and the
    // pictogram and title over it. The background painter and the texts are captured by copy, as
    // they are used after this function has ended.
    card->setPainter([base, text](QPainter *p, const Clip &c) {
        base(p, c);
        art::iconAlert(p, QRectF(40, 40, 52, 52), theme::amber);
        p->setPen(theme::ink);
        p->setFont(theme::font(text.titleSize, true));
        p->drawText(QRectF(QPointF(112, 40), text.titleBox), kLeft, text.title);
    });
    // The cause is a clip of its own and not part of the painted picture, so it can be replaced by
    // name while the title stays.
    b.text(card, u"tbSaveErrorCause"_s, QRectF(QPointF(112, 104), text.bodyBox), text.body,
           {text.bodySize, false, theme::inkMuted, Qt::AlignLeft | Qt::AlignTop})
        ->setShrinkToFit(theme::kSmall);
    b.button(card, u"BtnSaveErrorOK"_s, QRectF(392, 296, 230, 64), art::ButtonKind::Primary,
             u"OK"_s);
    win->setVisible(false);
}

} // namespace

QRectF compactConditionsBand(const QSizeF &page, int lines)
{
    // The extra 3 is the space paintCompactConditions leaves above its first line, so the two must
    // change together. The bottom edge stays fixed and the band grows upwards; with no lines it
    // has no height but still marks where the content must end.
    const qreal height = lines > 0 ? kCompactConditionsPitch * lines + 3 : 0;
    return QRectF(kPageMargin, page.height() - kCompactConditionsMargin - height,
                  page.width() - 2 * kPageMargin, height);
}

QRectF exportContentRect(const QSizeF &page, int lines)
{
    const QRectF band = compactConditionsBand(page, lines);
    // The room runs from the top margin down to the band. The gap above the band is dropped when
    // there are no lines to keep clear of.
    const QRectF room(kPageMargin, kPageMargin, page.width() - 2 * kPageMargin,
                      band.top() - (lines > 0 ? kConditionsGap : 0) - kPageMargin);
    // One scale for both directions keeps the stage's proportions. If the width allowed 0.9 and
    // the height only 0.8, then 0.8 is used, the spare width is shared by both sides and the
    // content stays at the top.
    const qreal scale = std::min(room.width() / kStageWidth, room.height() / kStageHeight);
    const QSizeF size(kStageWidth * scale, kStageHeight * scale);
    // On whole pixels, so that nothing of the content bleeds into the margins.
    return QRectF(std::round(room.left() + (room.width() - size.width()) / 2), room.top(),
                  size.width(), size.height());
}

QTransform exportContentTransform(const QSizeF &page, int lines)
{
    const QRectF content = exportContentRect(page, lines);
    const qreal scale = content.width() / kStageWidth;
    // With QTransform the left factor applies first, so the offset is not scaled. At scale 0.5
    // with the content at (30, 20), the stage point (100, 50) lands on (80, 45); in the other
    // order the offset would be halved too.
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(content.left(), content.top());
}

void paintCompactConditions(QPainter *painter, const QRectF &band, const QStringList &lines)
{
    // The painter belongs to the caller and is in the middle of a page, so font and pen are put
    // back at the end.
    painter->save();
    painter->fillRect(band, theme::surface);
    painter->fillRect(QRectF(band.topLeft(), QSizeF(band.width(), 1)), theme::line);
    QFont font = theme::font(kConditionsPixelSize);
    painter->setFont(font);
    painter->setPen(theme::ink);
    qreal y = band.top() + 3;
    for (const QString &text : lines) {
        const QRectF box(band.left() + 8, y, band.width() - 16, kCompactConditionsPitch);
        // Never cut: a line too long for the page is set narrower.
        QFont fitted = font;
        // Measured in the normal spacing. A text 1000 wide in a box of 900 is set at 90 percent,
        // and 85 is the tightest setting used. Each line starts again from the normal font, so a
        // narrowed one does not affect the next.
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > box.width())
            fitted.setLetterSpacing(QFont::PercentageSpacing,
                                    100.0 * std::max(0.85, box.width() / width));
        painter->setFont(fitted);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        y += kCompactConditionsPitch;
    }
    painter->restore();
}

QString quotationNumberPending()
{
    return u"見積番号・発行日：提案書の保存時に付きます"_s;
}

QString quotationValidityPending()
{
    // Uses the same constant as quotationValidityLine, so the period promised before saving agrees
    // with the one printed afterwards.
    return u"有効期限：発行日から%1日間"_s.arg(kQuotationValidDays);
}

QString quotationNumberLine(const QString &number, const QString &issued)
{
    return u"見積番号：%1　発行日：%2"_s.arg(number, issued);
}

QString quotationValidityLine(const QString &until)
{
    // The end date comes from the caller and is printed beside the number of days without a check,
    // so it has to be worked out with kQuotationValidDays as well.
    return u"有効期限：%1（発行日から%2日間）"_s.arg(until).arg(kQuotationValidDays);
}

Clip::Painter fittingsPrintPainter(const QList<PrintedFitting> &lines, const QString &subtotal)
{
    return [lines, subtotal](QPainter *p, const Clip &c) {
        const qreal headH = 28, pitch = 50, subH = 40;
        // At least one row, since an empty list still prints a line saying so. Three fittings make
        // a table of 28 + 150 + 40 = 218, none makes 118.
        const int rows = std::max<int>(1, int(lines.size()));
        const QRectF r = c.boundingRect();
        const QRectF frame(r.left(), r.top(), r.width(), headH + rows * pitch + subH);
        p->save();
        p->translate(frame.topLeft());
        // The grid gets the same measures the texts below use, which keeps the rules and the words
        // together. It is drawn in its own save and restore, so its pen, brush and font do not
        // carry over; the origin is then set again for the texts.
        art::result::table(headH, pitch, rows, subH)(p, c);
        p->restore();
        p->save();
        p->translate(frame.topLeft());
        struct Column
        {
            qreal x, width;
            Qt::Alignment alignment;
        };
        // Headings, figures and subtotal all go through these columns, so moving one here moves
        // all its cells. Positions are counted from the table's left edge.
        const Column code{12, 230, kLeft}, count{250, 92, Qt::AlignCenter}, price{356, 106, kRight},
            amount{472, 124, kRight};
        const auto cell = [p](const Column &col, qreal y, qreal h, const QString &text) {
            p->drawText(QRectF(col.x, y, col.width, h), col.alignment, text);
        };
        p->setPen(theme::navy);
        p->setFont(theme::font(theme::kCaption, true));
        cell(code, 0, headH - 2, u"部材・インバーター"_s);
        p->setFont(theme::font(theme::kSmall, true));
        cell(count, 0, headH - 2, u"数量"_s);
        cell(price, 0, headH - 2, u"単価"_s);
        cell(amount, 0, headH - 2, u"金額"_s);
        qreal y = headH;
        const QFont figures = theme::font(theme::kControlSmall);
        // Groups the digits by thousands, so 1234567 prints as 1,234,567. The subtotal arrives as
        // finished text and does not pass through here.
        const QLocale yen(QLocale::Japanese, QLocale::Japan);
        const QFont name = theme::font(theme::kSmall);
        p->setPen(theme::ink);
        if (lines.isEmpty()) {
            p->setFont(name);
            p->setPen(theme::inkMuted);
            cell(code, y, pitch, u"部材・インバーターはありません"_s);
            p->setPen(theme::ink);
        }
        for (const PrintedFitting &line : lines) {
            p->setFont(figures);
            cell(code, y, pitch, line.code);
            // The name follows the code on the same line, so the code's width is measured in the
            // font it was drawn with. A code 60 wide puts the name at x 84 and leaves it 166 up to
            // the count column.
            const qreal after = QFontMetricsF(figures).horizontalAdvance(line.code) + 12;
            p->setFont(name);
            p->setPen(theme::inkMuted);
            p->drawText(QRectF(code.x + after, y, count.x - code.x - after, pitch), kLeft,
                        line.name);
            p->setPen(theme::ink);
            p->setFont(figures);
            cell(count, y, pitch, yen.toString(line.count));
            cell(price, y, pitch, yen.toString(line.unitPrice));
            cell(amount, y, pitch, yen.toString(line.amount));
            y += pitch;
        }
        // Steps over the row that holds the empty message, so the subtotal falls in its own row as
        // it does after real fittings.
        if (lines.isEmpty())
            y += pitch;
        p->setFont(theme::font(theme::kControlSmall, true));
        cell(code, y, subH, u"小計"_s);
        cell(amount, y, subH, subtotal);
        p->restore();
    };
}

Clip::Painter planLegendPainter(const QList<PlanLegendEntry> &entries)
{
    return [entries](QPainter *p, const Clip &) {
        // One flagged entry is enough to need the footnote, and its extra row is counted in the
        // height before anything is drawn.
        const bool anyLeftOut =
            std::any_of(entries.begin(), entries.end(), [](const auto &e) { return e.leftOut; });
        const qreal pitch = 30, headH = 30, pad = 12;
        const qreal bodyH = pitch * (entries.size() + (anyLeftOut ? 1 : 0));
        const qreal bandsH = art::icons::airflowLegendRows() * pitch;
        const QRectF room = kPlanLegendArea;
        // Tighter rows when many kinds stand on the plan, so that the card keeps to its room.
        const qreal wanted = pad + headH + bodyH + 8 + headH + bandsH + pad;
        // Never above 1, so a short legend gets a short card and not stretched rows. If 512 were
        // wanted and the room had 480, the factor would be 0.9375 and a row of 30 would become
        // about 28.
        const qreal squeeze = std::min<qreal>(1, room.height() / wanted);
        const QRectF card(room.left(), room.top(), room.width(), wanted * squeeze);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::line, 1));
        p->setBrush(theme::surface);
        p->drawRoundedRect(card, 12, 12);
        const qreal left = card.left() + 16, width = card.width() - 32;
        const qreal h = pitch * squeeze;
        qreal y = card.top() + pad * squeeze;
        // Draws at the running y and moves it on, as y is captured by reference. What follows a
        // heading can therefore start at y directly.
        const auto heading = [&](const QString &text) {
            p->setFont(theme::font(theme::kCaption, true));
            p->setPen(theme::navy);
            p->drawText(QRectF(left, y, width, headH * squeeze), Qt::AlignLeft | Qt::AlignVCenter,
                        text);
            y += headH * squeeze;
        };
        heading(u"凡例　設置機器"_s);
        const QString mark = u"　※"_s;
        for (const PlanLegendEntry &e : entries) {
            // The icon keeps its size of 22 and is centred in the row, with 4 above and below at
            // the full pitch of 30.
            const QRectF icon(left, y + (h - 22) / 2, 22, 22);
            // A fan's kind goes on its badge. For air conditioners, kinds 1, 2 and 3 draw the
            // cassette with 4, 2 and 1, kind 4 the ceiling-suspended unit and anything higher the
            // floor-standing one.
            if (e.fan) {
                art::drawFan(p, icon, theme::navy);
                art::drawFanBadge(p, icon, e.kind);
            } else if (e.kind <= 3) {
                art::plan::iconCassette(p, icon, e.kind == 1 ? 4 : e.kind == 2 ? 2 : 1);
            } else if (e.kind == 4) {
                art::plan::iconCeilingSuspended(p, icon);
            } else {
                art::plan::iconFloorStanding(p, icon);
            }
            const QRectF text(left + 32, y, width - 32, h);
            p->setFont(theme::font(theme::kSmall));
            p->setPen(theme::ink);
            p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, e.name);
            if (e.leftOut) {
                // The mark starts where the name ends, measured in the font still set from drawing
                // the name. The pen then goes back to ink for the count.
                const qreal after = p->fontMetrics().horizontalAdvance(e.name);
                p->setPen(theme::danger);
                p->drawText(text.adjusted(after, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, mark);
                p->setPen(theme::ink);
            }
            p->setFont(theme::font(theme::kSmall, true));
            p->drawText(text, Qt::AlignRight | Qt::AlignVCenter, u"%1 台"_s.arg(e.count));
            y += h;
        }
        // This row exists only under the condition that added it to bodyH; if the two differed,
        // the part below would leave the card.
        if (anyLeftOut) {
            p->setFont(theme::font(theme::kFootnote));
            p->setPen(theme::danger);
            p->drawText(QRectF(left, y, width, h), Qt::AlignLeft | Qt::AlignVCenter,
                        u"※ 試算と見積には含まれていません"_s);
            y += h;
        }
        // The 8 is the same gap included in the wanted height, with the rule drawn in its middle.
        y += 8 * squeeze;
        p->setPen(QPen(theme::line, 1));
        p->drawLine(QPointF(left, y - 4 * squeeze), QPointF(left + width, y - 4 * squeeze));
        heading(u"風の表示"_s);
        // Only the rows are squeezed; the type keeps its size. The height passed is the one
        // reserved for the bands above, so the card's lower padding remains.
        art::icons::paintAirflowLegend(p, QRectF(left, y, width, bandsH * squeeze), theme::kSmall);
        p->restore();
    };
}

void buildExportPlace(StageBuilder &b)
{
    // Below the prompt's text, above its buttons: the engineer attaches the files next.
    auto *prompt = qobject_cast<Clip *>(b.registry().find(u"page15deleteZumenFile"_s));
    auto *card =
        prompt ? qobject_cast<Clip *>(prompt->find(u"page15deleteZumenFileCard"_s)) : nullptr;
    // The prompt has to be in the registry before this runs. If it or its card is not found,
    // nothing is added and no error is raised.
    if (!card)
        return;
    // Takes y 192 to 244 on the card, directly below the mail hint, which ends at 192, so the two
    // can be shown together.
    b.text(card, u"tbLastExport"_s, QRectF(112, 192, 510, 52), {},
           {theme::kSmall, true, theme::navy, Qt::AlignLeft | Qt::AlignVCenter})
        ->setShrinkToFit(theme::kSmall);
    // Where no mail application could take the PDF: the folder is opened beside it.
    b.text(card, u"tbMailAttachHint"_s, QRectF(112, 166, 510, 26),
           u"PDFはフォルダから添付してください"_s,
           {theme::kBody, true, theme::ink, Qt::AlignLeft | Qt::AlignVCenter})
        ->setVisible(false);
}

void buildOutputScreens(StageBuilder &b)
{
    // None of these builders makes the page15deleteZumenFile prompt, so buildExportPlace is not
    // among them and has to be called once that prompt exists.
    buildLoadImage(b);
    buildCover(b);
    buildPageParts(b);
    buildSaveError(b);
}

} // namespace zyv::design
