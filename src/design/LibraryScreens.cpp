// The library of kept proposals: a list of rows, newest change first, with a
// search by customer, and the actions on the chosen row beside it.
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace zyv::design {

using art::ButtonKind;

namespace {

// Draws the screen of kept proposals and words everything said about one of them.
// buildLibraryScreen lays the named clips out once, while the text functions and libraryRow turn
// plain row data into strings or a painter and keep no state between calls. Number, revision and
// status wording is composed in one place and reused by the row, the selection text and the
// deletion notice. A row marked damaged takes its own branch in those three, because its customer
// and number are not shown.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The pattern is spelled out, so the order of the parts, the two-digit month, day and minutes and
// the 24-hour clock don't depend on the machine's regional settings.
QString when(const QDateTime &time)
{
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(time, u"yyyy/MM/dd HH:mm"_s);
}

// The plan of a proposal without a photo: its room, walls and icons, fitted
// into the thumbnail's box.
void paintSketch(QPainter *p, const QRectF &box, const LibraryRowText &row)
{
    // Starts from the room and grows with each wall point and icon. A point enters as a 1 by 1
    // rectangle because united() ignores a rectangle without any size, so a bare point would be
    // lost. Without a room the first point found becomes the start.
    QRectF bounds = row.room;
    for (QPointF c : row.walls)
        bounds = bounds.isNull() ? QRectF(c, QSizeF(1, 1)) : bounds.united(QRectF(c, QSizeF(1, 1)));
    for (QPointF c : row.icons)
        bounds = bounds.isNull() ? QRectF(c, QSizeF(1, 1)) : bounds.united(QRectF(c, QSizeF(1, 1)));
    p->setPen(theme::inkMuted);
    p->setFont(theme::font(theme::kFootnote));
    // Still null after both loops means there is no room, no wall point and no icon, so the scale
    // below would have nothing to fit.
    if (bounds.isNull()) {
        p->drawText(box, Qt::AlignCenter, u"図面なし"_s);
        return;
    }
    const QRectF inner = box.adjusted(10, 8, -10, -8);
    // The smaller ratio fits both directions without distortion. A 120 by 80 box leaves 100 by 64
    // inside: a room of 800 by 400 gives 0.125 and 0.16, so 0.125 is used and the plan is 100 by
    // 50. The lower limit of 1 prevents a division by zero when the bounds have a flat side.
    const qreal scale = std::min(inner.width() / std::max(bounds.width(), 1.0),
                                 inner.height() / std::max(bounds.height(), 1.0));
    // Puts the centre of the bounds on the centre of the box, so the direction with room to spare
    // gets equal margins; in the example above, 7 over and 7 under the plan.
    const QPointF offset = inner.center() - bounds.center() * scale;
    const auto map = [&](QPointF q) { return q * scale + offset; };
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(theme::lineStrong, 1.5));
    p->setBrush(Qt::NoBrush);
    if (!row.room.isNull())
        p->drawRect(QRectF(map(row.room.topLeft()), map(row.room.bottomRight())));
    // The wall points form one open line: each is joined to the one before it and the last is not
    // joined back to the first. A single point draws nothing, though it still counted towards the
    // bounds.
    for (qsizetype k = 1; k < row.walls.size(); ++k)
        p->drawLine(map(row.walls[k - 1]), map(row.walls[k]));
    p->setPen(Qt::NoPen);
    p->setBrush(theme::sky);
    // Only the centre goes through the map, so a dot keeps its radius of 3 however large the room
    // is. That is less than the margin of 8, so a dot on the edge of the bounds stays inside the
    // box.
    for (QPointF c : row.icons)
        p->drawEllipse(map(c), 3, 3);
}

} // namespace

// Kept proposals: a stack of sheets, the front one numbered.
void iconLibrary(QPainter *p, const QRectF &b)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal w = b.width();
    QPen pen(theme::navy, w * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Painted from the back to the front, since each sheet covers part of the one before. For a
    // width of 100 the left edges are 30, 22 and 14, and the sheets behind also sit higher.
    for (int k = 2; k >= 0; --k) {
        const QRectF sheet(b.left() + w * (0.14 + 0.08 * k),
                           b.top() + b.height() * (0.2 - 0.07 * k), w * 0.5, b.height() * 0.66);
        p->setPen(pen);
        p->setBrush(k == 0 ? theme::surface : theme::skyLight);
        p->drawRoundedRect(sheet, 6, 6);
        if (k != 0)
            continue;
        p->setPen(QPen(theme::lineStrong, w * 0.035, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const qreal y = sheet.top() + sheet.height() * (0.3 + 0.18 * i);
            p->drawLine(QPointF(sheet.left() + sheet.width() * 0.18, y),
                        QPointF(sheet.right() - sheet.width() * (i == 2 ? 0.45 : 0.18), y));
        }
        p->setPen(Qt::NoPen);
        p->setBrush(theme::amber);
        p->drawRoundedRect(QRectF(sheet.left() + sheet.width() * 0.18,
                                  sheet.top() + sheet.height() * 0.08, sheet.width() * 0.3,
                                  sheet.height() * 0.1),
                           3, 3);
    }
    p->restore();
}

QString revisionText(int revision)
{
    return u"第%1版"_s.arg(revision);
}

QString proposalNumberText(const QString &number, int revision)
{
    // Both values go in with one arg call, so a percent sign and digit inside the number would be
    // printed as they stand and not replaced.
    return u"No. %1　%2"_s.arg(number, revisionText(revision));
}

QString libraryStatusText(bool exported, bool signedOff)
{
    // Signed is tested first: a proposal both exported and signed shows only the signed wording.
    if (signedOff)
        return u"署名済"_s;
    return exported ? u"出力済"_s : u"作成中"_s;
}

QString libraryEmptyText(const QString &search)
{
    // An empty list has two causes: nothing kept yet, or a search that matches nothing. The search
    // text tells them apart and is quoted back in the second case.
    if (search.isEmpty())
        return u"保存した提案書はまだありません。\n新しい提案書をつくると、ここに残ります"_s;
    return u"「%1」に当てはまる提案書はありません"_s.arg(search);
}

QString librarySelectionText(const LibraryRowText &row)
{
    if (row.damaged)
        return u"読み込めない提案書です。\n「削除」で一覧から外せます"_s;
    return u"%1\n%2"_s.arg(row.customer.isEmpty() ? u"（お客様名なし）"_s : row.customer + u" 様"_s,
                           proposalNumberText(row.number, row.revision));
}

QString libraryDeletedText(const LibraryRowText &row)
{
    return u"%1 を削除しました"_s.arg(row.damaged ? u"読み込めない提案書"_s
                                                  : proposalNumberText(row.number, row.revision));
}

Clip::Painter libraryRow(const LibraryRowText &row, bool selected)
{
    // Row and selection are captured by copy, because the painter runs long after this call has
    // returned. A changed row or selection therefore needs a new painter.
    return [row, selected](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = c.boundingRect().adjusted(1, 1, -1, -1);
        p->setPen(QPen(selected ? theme::sky : theme::line, selected ? 3 : 1.5));
        p->setBrush(selected ? theme::skyLight : theme::surface);
        p->drawRoundedRect(r, 12, 12);
        const QRectF thumb = layout::kLibraryThumb;
        p->setPen(Qt::NoPen);
        p->setBrush(theme::canvas);
        p->drawRoundedRect(thumb, 8, 8);
        if (!row.hasPhoto && !row.damaged)
            paintSketch(p, thumb, row);
        const qreal x = thumb.right() + 20;
        const qreal right = r.right() - 16;
        // The status, as a chip at the right of the first line.
        const QString status =
            row.damaged ? u"読み込めません"_s : libraryStatusText(row.exported, row.signedOff);
        p->setFont(theme::font(theme::kSmall, true));
        // Measured with the font just set on the painter, so the font must come first. The chip
        // has 12 of padding on each side and grows to the left from a fixed right edge.
        const qreal chipWidth = QFontMetricsF(p->font()).horizontalAdvance(status) + 24;
        const QRectF chip(right - chipWidth, 14, chipWidth, 30);
        const QColor chipColor = row.damaged
                                     ? theme::danger
                                     : (row.signedOff || row.exported ? theme::mint : theme::navy);
        p->setPen(QPen(chipColor, 1.5));
        p->setBrush(theme::surface);
        p->drawRoundedRect(chip, 15, 15);
        p->setPen(chipColor);
        p->drawText(chip, Qt::AlignCenter, status);

        // The name gets what the chip leaves, less a gap of 12, and is shortened with an ellipsis
        // beyond that. In a row 880 wide with a chip of 80, the chip starts at 783 and the name
        // has 623.
        const QRectF nameBox(x, 10, chip.left() - x - 12, 36);
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kBody, true));
        const QString name = row.damaged              ? u"読み込めない提案書"_s
                             : row.customer.isEmpty() ? u"（お客様名なし）"_s
                                                      : row.customer + u" 様"_s;
        p->drawText(nameBox, kLeft,
                    QFontMetricsF(p->font()).elidedText(name, Qt::ElideRight, nameBox.width()));
        // One box serves both texts of the second line: the number is set from its left edge and
        // the time from its right.
        const QRectF lineBox(x, 52, right - x, 30);
        p->setFont(theme::font(theme::kSmall));
        p->setPen(theme::inkMuted);
        p->drawText(lineBox, kLeft,
                    row.damaged ? u"保存フォルダー %1"_s.arg(row.id)
                                : proposalNumberText(row.number, row.revision));
        p->drawText(lineBox, Qt::AlignRight | Qt::AlignVCenter,
                    (row.damaged ? u"保存 "_s : u"最終更新 "_s) + when(row.changed));
    };
}

void buildLibraryScreen(StageBuilder &b)
{
    Clip *page = b.screen(u"page16Library"_s, u"保存した提案書"_s,
                          u"提案書を選んで「開く」か「改訂版を作成」を押してください"_s, true);
    // The return button of every screen, under the name of this one's.
    page->find(u"returnBtn"_s)->setObjectName(u"libraryBackBtn"_s);
    b.input(page, u"librarySearchTB"_s, layout::kLibrarySearch, u"お客様名で絞り込み"_s);
    b.text(page, u"libraryCount"_s, layout::kLibraryCount, {},
           {theme::kSmall, false, theme::inkMuted, Qt::AlignRight | Qt::AlignVCenter});
    // The content clip lies inside this clipping list, so rows reaching past its edges are cut.
    // With a row pitch of 104, the height of 548 shows five whole rows and 28 of a sixth.
    Clip *list = b.child(page, u"libraryList"_s, layout::kLibraryList);
    list->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    list->setTakesInput(true);
    b.child(list, u"libraryContent"_s, QRectF(QPointF(0, 0), layout::kLibraryList.size()));
    // Made with no height and hidden, so it must be given a height before it is shown. It takes x
    // 928 to 934, between the list's edge at 920 and the side column at 944.
    b.child(page, u"libraryScrollBar"_s,
            QRectF(layout::kLibraryList.right() + 8, layout::kLibraryList.top(), 6, 0),
            art::plan::scrollThumb())
        ->setVisible(false);
    b.text(page, u"libraryEmpty"_s, layout::kLibraryList, libraryEmptyText({}),
           {theme::kBody, false, theme::inkMuted, Qt::AlignCenter})
        ->setVisible(false);

    // The card and the three actions hang from the column's top, the deletion notice and its
    // restore button from its bottom. That leaves 472 to 576 free between the two groups.
    const QRectF side = layout::kLibrarySide;
    b.child(page, {}, QRectF(side.left(), side.top(), side.width(), 132),
            art::roundedCard(theme::surface, 16, false));
    b.text(page, u"librarySelection"_s,
           QRectF(side.left() + 20, side.top() + 12, side.width() - 40, 108),
           u"一覧から提案書を選んでください"_s, {theme::kSmall, false, theme::ink, kLeft});
    b.button(page, u"libraryOpenBtn"_s, QRectF(side.left(), side.top() + 152, side.width(), 64),
             ButtonKind::Primary, u"開く"_s);
    b.button(page, u"libraryReviseBtn"_s, QRectF(side.left(), side.top() + 232, side.width(), 64),
             ButtonKind::Secondary, u"改訂版を作成"_s);
    b.button(page, u"libraryDeleteBtn"_s, QRectF(side.left(), side.top() + 312, side.width(), 64),
             ButtonKind::Secondary, u"削除"_s);
    b.text(page, u"libraryDeleted"_s, QRectF(side.left(), side.bottom() - 140, side.width(), 56),
           {}, {theme::kSmall, false, theme::ink, Qt::AlignCenter})
        ->setVisible(false);
    b.button(page, u"libraryRestoreBtn"_s,
             QRectF(side.left(), side.bottom() - 76, side.width(), 64), ButtonKind::Secondary,
             u"元に戻す"_s)
        ->setVisible(false);
}

} // namespace zyv::design
