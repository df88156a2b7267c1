// Names, texts and the page list of the exported proposal: plain values only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zyv {

// The case name used in folder and file names: "案件名なし" or the name with "様",
// path separators written as "_".
QString exportCaseName(const QString &clientName);
// "2026年01月07日09時05分03秒"
QString exportTimeStamp(const QDateTime &at);
// "2026年01月07日"
QString exportDateText(const QDate &day);
// home + "ZYVFan/提案書データ/" + X + "/" + X + stamp, without a trailing "/".
QString exportFolder(const QString &home, const QString &clientName, const QDateTime &at);
QString exportFileName(const QString &clientName, const QString &suffix);
// The client line of cover and header: empty, or the name as typed with " 御中".
QString exportClientLine(const QString &clientName);
QString exportTantoLine(const QString &shitenName, const QString &tantoName);
// The one document of the whole proposal, beside the pages: X + "_提案書.pdf".
QString exportPdfName(const QString &clientName);
// The copy of the proposal's document that made the pages, beside them, so
// that the folder can be opened again: X + "_提案書.json", and the photo it
// names, X + "_提案書_写真.jpg".
QString exportDocumentName(const QString &clientName);
QString exportPhotoName(const QString &clientName);
// "ソルネファン　ご提案書　" + X
QString exportPdfTitle(const QString &clientName);
// The application's name and version, as the document's creator.
QString exportPdfCreator();
// Where an export went, for the engineer who attaches its files next: the folder
// shortened from the home folder ("~/…"), broken before its last name. Empty for
// no folder.
QString exportPlaceText(const QString &folder, const QString &home);

// The saving notice: "3 / 7 ページ" while the pages are written, then the PDF as
// the last step. written counts the files done, pages the PNG pages of the export.
QString exportProgressText(int written, int pages);

// Why a file could not be written, as far as the user can act on it.
enum class ExportFault
{
    NameTooLong, // a folder or file name over the file system's 255 bytes
    NoPermission,
    NoSpace,
    Other,
};

struct ExportFailure
{
    ExportFault fault = ExportFault::Other;
    QString detail; // the system's own text
};

// What the system reported: the error number of the failed call (0 when unknown),
// the file device's error kind (a QFileDevice::FileError) and the error's text.
ExportFailure exportFailure(int osError, int fileError, const QString &detail);

enum class ExportConditions
{
    Kept, // the lines keep what they hold
    Summer,
    Winter,
    Annual,
    None, // no estimate: no saving rates, no hours
};

enum class ExportGraphs
{
    Kept,
    Summer,
    Winter,
    Annual,
};

struct ConditionLines
{
    QString jyoken1;
    QString jyoken2;
};
// The set-points chosen on the summer and winter panels, in degrees.
struct ExportSetPoints
{
    int summerBefore = 26;
    int summerAfter = 28;
    int winterBefore = 22;
    int winterAfter = 20;
};

// The saving a set-point change brings, as the pages state it: n degrees (summer
// raised, winter lowered) save n x 10 % and n x 12 %; no change or a change the
// other way is stated as bringing no saving.
QString summerRateText(int before, int after);
QString winterRateText(int before, int after);

// The two condition lines of a page for the chosen set-points (empty for Kept and
// None).
ConditionLines exportConditionLines(ExportConditions page, const ExportSetPoints &setPoints = {});

struct ExportPage
{
    int number = 0; // 1 .. 7, as in the order of writing
    QString suffix;
    QSize size;
    QString title; // empty: the header title is not set
    ExportConditions conditions = ExportConditions::Kept;
    ExportGraphs graphs = ExportGraphs::Kept;
    bool keisaiShown = true;
    int place = 0; // 1 .. : the page's place in the document, the files' order
};

// The pages in the order they are written; a high ceiling has no estimate pages.
// Every page states the conditions of this export: with a low ceiling the pages
// without an estimate of their own take the annual page's lines.
QList<ExportPage> exportPages(bool highCeiling);

// The pages in the document's order, which is the files' order (01 .. 07).
QList<ExportPage> exportDocumentPages(bool highCeiling);

// How the estimate is made, in plain words, from the estimate's own rates, hours and
// tariff and the chosen set-points: a line on each season page, a short block on
// the annual page, nothing on the others.
QStringList exportMethodLines(const ExportPage &page, const ExportSetPoints &setPoints = {});

// "n / N" in the header band of the pages that have one; empty for the cover and
// the drawing page. n is the page's place in the document.
QString exportPageNumberText(const ExportPage &page, int count);

// The document's paper: A4 landscape, in points, every page drawn at one scale
// (the largest that fits each page inside the margins of 10 mm), centred on it.
QSizeF exportPaperSize();
qreal exportPaperScale(const QList<QSize> &pages);
QRectF exportPaperRect(const QSize &page, qreal scale);

} // namespace zyv
