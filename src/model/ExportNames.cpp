/*
 * Builds the names, texts, page table and paper geometry of an exported proposal from plain
 * values; nothing here writes a file. File and folder names start from exportCaseName(), so they
 * agree with one another. exportPages() makes the table: an entry's conditions and graphs select
 * what exportConditionLines() and exportMethodLines() give, and its place feeds
 * exportPageNumberText() and the sorting in exportDocumentPages(). Rates, hours and tariff come
 * from the estimate's own constants, so the printed notes follow them.
 */
#include "model/ExportNames.h"
#include "model/SeasonalEstimate.h"
#include "model/Version.h"

#include <QFileDevice>
#include <QPageSize>

#include <algorithm>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// degrees > 0: the saving of that change; otherwise the set-points and no saving.
QString rateText(int before, int after, int degrees, int percentPerDegree, const QString &moved,
                 const QString &movedBack)
{
    // This arg() overload fills %1 to %3 in one pass and takes strings, hence the conversions. The
    // sentence's own percent sign is the full-width one, which arg() does not read as a marker.
    // Summer 26 to 28 gives 2 degrees and 2 x 10 = 20.
    if (degrees > 0)
        return u"空調設定温度を%1℃%2ことにより、消費電力を%3％節電できるものとする。"_s.arg(
            QString::number(degrees), moved, QString::number(degrees * percentPerDegree));
    if (before == after)
        return u"空調設定温度を%1℃のまま変えないため、消費電力は節電できないものとする。"_s.arg(
            before);
    // Here the change goes the wrong way, such as summer 28 to 26, so the sentence needs
    // movedBack, the word for the opposite direction.
    return u"空調設定温度を%1℃から%2℃に%3ため、消費電力は節電できないものとする。"_s.arg(
        QString::number(before), QString::number(after), movedBack);
}
QString hoursText(int months, const QString &span, Season season)
{
    // Chained arg() calls each fill the lowest marker left, so their order must stay that of %1 to
    // %5. The total comes from seasonHours() and is not multiplied here; months must agree with
    // it.
    return u"%1hr/ 日×%2 日/ 月×%3 ヶ月 (%4)＝%5hr"_s.arg(hoursPerDay)
        .arg(daysPerMonth)
        .arg(months)
        .arg(span)
        .arg(seasonHours(season));
}
// Built during static initialisation, so exportConditionLines() must not be called from another
// file's static initialiser.
const QString kSummerHours = hoursText(summerMonths, u"7 月～9 月"_s, Season::Summer);
const QString kWinterHours = hoursText(winterMonths, u"11 月～2 月"_s, Season::Winter);

// The degrees a season's set-points save by: none where they stay or go the other way.
int summerDegrees(const ExportSetPoints &s)
{
    return std::max(0, s.summerAfter - s.summerBefore);
}
int winterDegrees(const ExportSetPoints &s)
{
    // Subtracted the other way round from summer, since heating saves by a lower set-point: 22 to
    // 20 gives 2, 20 to 22 gives 0.
    return std::max(0, s.winterBefore - s.winterAfter);
}

QString seasonMethod(const QString &kind, int perDegree, int degrees, Season season)
{
    // %4 is the product of %2 and %3: 10 per degree and 2 degrees print 20. With 0 degrees the
    // sentence still appears and states 0.
    return u"※試算の方法：%1の消費電力を設定温度1℃あたり%2％、%3℃で%4％減らし（%5hr、%6 円/kWh）、"
           u"ファン自身の消費電力を差し引いた値を節電率としています。設定温度を実際に変えた場合の試算値です。"_s
               .arg(kind)
               .arg(perDegree)
               .arg(degrees)
               .arg(perDegree * degrees)
               .arg(seasonHours(season))
               .arg(tanka);
}

} // namespace

QString exportCaseName(const QString &clientName)
{
    if (clientName.isEmpty())
        return u"案件名なし"_s;
    // A slash left in the name would split it into a further folder level; "A/B" becomes "A_B様".
    QString name = clientName;
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name + u"様"_s;
}

QString exportDateText(const QDate &day)
{
    // Month and day are padded so that the texts of one year sort by date. An invalid date reads
    // as 0 in its parts.
    return QString::number(day.year()) + u"年"_s + twoDigits(day.month()) + u"月"_s +
           twoDigits(day.day()) + u"日"_s;
}

QString exportTimeStamp(const QDateTime &at)
{
    // Milliseconds are dropped, so two exports for one client within the same second get the same
    // folder name.
    const QTime t = at.time();
    return exportDateText(at.date()) + twoDigits(t.hour()) + u"時"_s + twoDigits(t.minute()) +
           u"分"_s + twoDigits(t.second()) + u"秒"_s;
}

QString exportFolder(const QString &home, const QString &clientName, const QDateTime &at)
{
    QString base = home;
    if (!base.endsWith(u'/'))
        base += u'/';
    // The case name is used twice: as the folder that gathers a client's exports, and as the start
    // of the stamped folder of this one.
    const QString x = exportCaseName(clientName);
    return base + u"ZYVFan/提案書データ/"_s + x + u'/' + x + exportTimeStamp(at);
}

QString exportFileName(const QString &clientName, const QString &suffix)
{
    // The suffix must bring its own underscore and extension, as those in exportPages() do.
    return exportCaseName(clientName) + suffix;
}

QString exportClientLine(const QString &clientName)
{
    // Printed text and no path, so the name skips exportCaseName() and keeps its slashes.
    return clientName.isEmpty() ? QString() : clientName + u" 御中"_s;
}

QString exportTantoLine(const QString &shitenName, const QString &tantoName)
{
    return shitenName + u" 担当: "_s + tantoName;
}

QString exportPdfName(const QString &clientName)
{
    return exportCaseName(clientName) + u"_提案書.pdf"_s;
}

QString exportDocumentName(const QString &clientName)
{
    return exportCaseName(clientName) + u"_提案書.json"_s;
}

QString exportPhotoName(const QString &clientName)
{
    return exportCaseName(clientName) + u"_提案書_写真.jpg"_s;
}

QString exportPdfTitle(const QString &clientName)
{
    return u"ソルネファン　ご提案書　"_s + exportCaseName(clientName);
}

QString exportPdfCreator()
{
    return QString::fromUtf16(appDisplayName) + u' ' + QString::fromLatin1(appVersion);
}

QString exportPlaceText(const QString &folder, const QString &home)
{
    if (folder.isEmpty())
        return {};
    QString shown = folder;
    // Without its trailing slash the home folder can be compared whole, or with one slash added.
    // That slash keeps "/home/abc" from being shortened for the home "/home/ab".
    const QString base = home.endsWith(u'/') ? home.chopped(1) : home;
    if (!base.isEmpty() && (shown == base || shown.startsWith(base + u'/')))
        shown = u'~' + shown.mid(base.size());
    // "~/a/b" breaks into "~/a/" and "b". A lone slash at the start is no place to break, and a
    // bare "~" has none.
    const qsizetype cut = shown.lastIndexOf(u'/');
    if (cut > 0)
        shown.insert(cut + 1, u'\n');
    return u"保存先：%1"_s.arg(shown);
}

QString exportProgressText(int written, int pages)
{
    // With 7 pages, 3 shows the count, 7 says that the PDF is being saved, and a higher number
    // that it is saved.
    if (written < pages)
        return u"%1 / %2 ページ"_s.arg(written).arg(pages);
    if (written == pages)
        return u"%1 / %1 ページ　PDF を保存しています"_s.arg(pages);
    return u"%1 / %1 ページ　PDF を保存しました"_s.arg(pages);
}

ExportFailure exportFailure(int osError, int fileError, const QString &detail)
{
    // The error number decides first. A read-only file system is reported as missing permission
    // and a used-up quota as missing space.
    switch (osError) {
    case ENAMETOOLONG:
        return {ExportFault::NameTooLong, detail};
    case EACCES:
    case EPERM:
    case EROFS:
        return {ExportFault::NoPermission, detail};
    case ENOSPC:
    case EDQUOT:
        return {ExportFault::NoSpace, detail};
    default:
        break;
    }
    // Without a number, the device's kind of error is all there is to go by.
    if (osError == 0 && fileError == QFileDevice::PermissionsError)
        return {ExportFault::NoPermission, detail};
    // An unlisted error number ends here even when fileError names a permission problem, as the
    // kind is consulted only for number 0.
    return {ExportFault::Other, detail};
}

QString summerRateText(int before, int after)
{
    return rateText(before, after, after - before, summerSavingPercentPerDegree, u"上げる"_s,
                    u"下げる"_s);
}

QString winterRateText(int before, int after)
{
    // Both the subtraction and the two words are swapped against summer. The difference goes in
    // unclamped, since rateText() handles 0 and negative values itself.
    return rateText(before, after, before - after, winterSavingPercentPerDegree, u"下げる"_s,
                    u"上げる"_s);
}

QStringList exportMethodLines(const ExportPage &page, const ExportSetPoints &setPoints)
{
    switch (page.graphs) {
    case ExportGraphs::Summer:
        return {seasonMethod(u"冷房"_s, summerSavingPercentPerDegree, summerDegrees(setPoints),
                             Season::Summer)};
    case ExportGraphs::Winter:
        return {seasonMethod(u"暖房"_s, winterSavingPercentPerDegree, winterDegrees(setPoints),
                             Season::Winter)};
    case ExportGraphs::Annual:
        // Each arg() chain belongs to the literal before it: four values fill the first line,
        // three the second.
        return {
            u"※試算の方法：空調の消費電力量に、設定温度1℃あたりの節電率（冷房%1％・暖房%"
            u"2％）と変えた温度"
            u"（冷房%3℃・暖房%4℃）を掛けて節電量とし、ファン自身の消費電力量を差し引いています。"_s
                .arg(summerSavingPercentPerDegree)
                .arg(winterSavingPercentPerDegree)
                .arg(summerDegrees(setPoints))
                .arg(winterDegrees(setPoints)),
            u"　運転時間は冷房%1hr・暖房%2hr、電気料金は%3 円/kWh "
            u"です。設定温度を実際に変えた場合にのみ成り立つ"
            u"試算値です。投資回収の目安は、税抜の見積合計を年間削減電気代で割った年数です。"_s
                .arg(seasonHours(Season::Summer))
                .arg(seasonHours(Season::Winter))
                .arg(tanka)};
    case ExportGraphs::Kept:
        break;
    }
    return {};
}

ConditionLines exportConditionLines(ExportConditions page, const ExportSetPoints &setPoints)
{
    // Both texts are made before the switch because the annual page needs the two together.
    const QString summer = summerRateText(setPoints.summerBefore, setPoints.summerAfter);
    const QString winter = winterRateText(setPoints.winterBefore, setPoints.winterAfter);
    switch (page) {
    case ExportConditions::Summer:
        return {u"※電力節約率："_s + summer, u"※運転時間："_s + kSummerHours};
    case ExportConditions::Winter:
        return {u"※電力節約率："_s + winter, u"※運転時間："_s + kWinterHours};
    case ExportConditions::Annual:
        return {u"※電力節約率：＜暖房時＞"_s + winter + u"　＜冷房時＞"_s + summer,
                u"※運転時間： ＜暖房時＞"_s + kWinterHours + u"　＜冷房時＞"_s + kSummerHours};
    // Both give empty lines, so a caller must look at page to tell "leave as is" from "no
    // estimate".
    case ExportConditions::Kept:
    case ExportConditions::None:
        break;
    }
    return {};
}

QString exportPageNumberText(const ExportPage &page, int count)
{
    // The writing number is tested because it is fixed, while place shifts: the drawing page is
    // number 7 but has place 4 under a high ceiling.
    if (page.number == 1 || page.number == 7)
        return {};
    return u"%1 / %2"_s.arg(page.place).arg(count);
}

QList<ExportPage> exportDocumentPages(bool highCeiling)
{
    QList<ExportPage> pages = exportPages(highCeiling);
    // Places are distinct, so the unstable sort gives one result: numbers 1, 6, 3, 2, 4, 5, 7 for
    // a low ceiling.
    std::sort(pages.begin(), pages.end(),
              [](const ExportPage &a, const ExportPage &b) { return a.place < b.place; });
    return pages;
}

QSizeF exportPaperSize()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Point).transposed();
}

qreal exportPaperScale(const QList<QSize> &pages)
{
    // 10 mm in points, about 28.3. A 1280 x 752 page then gets about 785 / 1280 = 0.61, where the
    // width decides. Starting at 1 means that pages are never enlarged.
    const qreal margin = 10 / 25.4 * 72;
    const QSizeF room = exportPaperSize() - QSizeF(2 * margin, 2 * margin);
    qreal scale = 1;
    for (const QSize &page : pages)
        scale = std::min({scale, room.width() / page.width(), room.height() / page.height()});
    return scale;
}

QRectF exportPaperRect(const QSize &page, qreal scale)
{
    const QSizeF paper = exportPaperSize();
    const QSizeF size = QSizeF(page) * scale;
    return QRectF(QPointF((paper.width() - size.width()) / 2, (paper.height() - size.height()) / 2),
                  size);
}

QList<ExportPage> exportPages(bool highCeiling)
{
    const QSize page(1280, 752);
    const QSize tall(1280, 850);
    // Listed in writing order; place stays 0 until the last loop fills it.
    const QList<ExportPage> all = {
        {1, u"_01_表紙.png"_s, page, {}, ExportConditions::Kept, ExportGraphs::Kept, false},
        {2, u"_04_節電試算_冷房時.png"_s, tall,
         u"ソルネファン　ご提案書 【節電効果(試算)　夏季　7月～9月】"_s, ExportConditions::Summer,
         ExportGraphs::Summer, true},
        {3, u"_03_節電試算_暖房時.png"_s, tall,
         u"ソルネファン　ご提案書　【節電効果(試算)　冬季　11月～2月】"_s, ExportConditions::Winter,
         ExportGraphs::Winter, true},
        {4, u"_05_節電試算_通年.png"_s, tall, u"ソルネファン　ご提案書　【節電効果(試算)　通年】"_s,
         ExportConditions::Annual, ExportGraphs::Annual, true},
        {5, u"_06_簡易見積書.png"_s, page, u"ソルネファン　ご提案書　【簡易見積書】"_s,
         ExportConditions::Kept, ExportGraphs::Kept, true},
        {6, u"_02_ソルネファン設置プラン図.png"_s, page,
         u"ソルネファン　ご提案書　【設置プラン図】"_s, ExportConditions::Kept, ExportGraphs::Kept,
         true},
        {7, u"_07_図面.png"_s, page, {}, ExportConditions::Kept, ExportGraphs::Kept, false},
    };
    QList<ExportPage> pages;
    for (ExportPage p : all) {
        if (highCeiling && p.number >= 2 && p.number <= 4)
            continue;
        // After this step no page is left with Kept conditions, whichever the ceiling.
        if (highCeiling)
            p.conditions = ExportConditions::None;
        else if (p.conditions == ExportConditions::Kept)
            p.conditions = ExportConditions::Annual;
        pages.append(p);
    }
    // The files' numbers ("_02_") give the document's order.
    for (ExportPage &p : pages) {
        const int file = p.suffix.mid(1, 2).toInt();
        // Counting the lower file numbers among the kept pages leaves no gaps: 01, 06, 02 and 07
        // get places 1, 3, 2 and 4. The list must therefore be complete before this loop.
        p.place = 1 + int(std::count_if(pages.begin(), pages.end(), [file](const ExportPage &o) {
                      return o.suffix.mid(1, 2).toInt() < file;
                  }));
    }
    return pages;
}

} // namespace zyv
