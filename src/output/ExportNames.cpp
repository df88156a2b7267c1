/*
 * Builds the names, texts and page list that a proposal export uses, from plain values and without
 * touching the disk. File, folder and PDF names all go through one case name, so they agree for
 * the same client. The page list ties each page to its file suffix, size, heading, condition text
 * and graph arrangement, and a separate function turns error numbers into the kinds of failure.
 */
#include "output/ExportNames.h"
#include "app/Version.h"

#include <QFileDevice>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// The rates and hours are fixed text shared by the season pages and the annual page. Nothing is
// calculated here: 12 × 25 × 3 = 900 is written out, so a changed factor needs its product changed
// too.
const QString kSummerRate =
    u"空調設定温度を2℃上げることにより、消費電力を20％節電できるものとする。"_s;
const QString kWinterRate =
    u"空調設定温度を2℃下げることにより、消費電力を24％節電できるものとする。"_s;
const QString kSummerHours = u"12hr/ 日×25 日/ 月×3 ヶ月 (7 月～9 月)＝900hr"_s;
const QString kWinterHours = u"12hr/ 日×25 日/ 月×4 ヶ月 (11 月～2 月)＝1200hr"_s;

} // namespace

QString exportCaseName(const QString &clientName)
{
    if (clientName.isEmpty())
        return u"案件名なし"_s;
    // A slash in the name would split the path in exportFolder, so "A/B" becomes "A_B様". An empty
    // name has already returned without 様.
    QString name = clientName;
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name + u"様"_s;
}

QString exportDateText(const QDate &day)
{
    return QString::number(day.year()) + u"年"_s + twoDigits(day.month()) + u"月"_s +
           twoDigits(day.day()) + u"日"_s;
}

// Every part but the year is padded to two digits, so 9:07:02 on 5 March 2026 gives
// 2026年03月05日09時07分02秒 and names of four-digit years sort by time.
QString exportTimeStamp(const QDateTime &at)
{
    const QTime t = at.time();
    return exportDateText(at.date()) + twoDigits(t.hour()) + u"時"_s + twoDigits(t.minute()) +
           u"分"_s + twoDigits(t.second()) + u"秒"_s;
}

QString exportFolder(const QString &home, const QString &clientName, const QDateTime &at)
{
    QString base = home;
    if (!base.endsWith(u'/'))
        base += u'/';
    // The case name is used twice: a folder for the client, then one inside it for this export.
    // Two exports of a case within the same second get the same path.
    const QString x = exportCaseName(clientName);
    return base + u"ZYVFan/提案書データ/"_s + x + u'/' + x + exportTimeStamp(at);
}

QString exportFileName(const QString &clientName, const QString &suffix)
{
    return exportCaseName(clientName) + suffix;
}

QString exportClientLine(const QString &clientName)
{
    // The name is shown as typed, slashes included, because this is not a file name.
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

QString exportPdfTitle(const QString &clientName)
{
    return u"ソルネファン　ご提案書　"_s + exportCaseName(clientName);
}

QString exportPdfCreator()
{
    return QString::fromUtf16(appDisplayName) + u' ' + QString::fromLatin1(appVersion);
}

QString exportProgressText(int written, int total)
{
    return u"%1 / %2"_s.arg(written).arg(total);
}

// osError is an errno value and decides first; fileError counts only when osError is 0. The detail
// is passed on unchanged.
ExportFailure exportFailure(int osError, int fileError, const QString &detail)
{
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
    return {ExportFault::Other, detail};
}

ConditionLines exportConditionLines(ExportConditions page)
{
    switch (page) {
    case ExportConditions::Summer:
        return {u"※電力節約率："_s + kSummerRate, u"※運転時間："_s + kSummerHours};
    case ExportConditions::Winter:
        return {u"※電力節約率："_s + kWinterRate, u"※運転時間："_s + kWinterHours};
    case ExportConditions::Annual:
        return {u"※電力節約率：＜暖房時＞"_s + kWinterRate + u"　＜冷房時＞"_s + kSummerRate,
                u"※運転時間： ＜暖房時＞"_s + kWinterHours + u"　＜冷房時＞"_s + kSummerHours};
    case ExportConditions::Kept:
        break;
    }
    // Kept ends here with both lines empty.
    return {};
}

QList<ExportPage> exportPages(bool highCeiling)
{
    const QSize page(1280, 752);
    const QSize tall(1280, 850);
    // The list runs by page number, while the suffix numbers order the files: page 6 is written as
    // _02_ and page 3 as _03_.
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
    for (const ExportPage &p : all)
        if (!highCeiling || p.number < 2 || p.number > 4)
            pages.append(p);
    return pages;
}

} // namespace zyv
