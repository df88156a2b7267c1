// Writing the proposal pages: files, names, texts and the screen left as it was.
#include "AppFixture.h"
#include "FileFaults.h"
#include "PlanSteps.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "model/ExportNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QtMath>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

const QString kStamp = u"2026年01月07日09時05分03秒"_s;

// Presses the save button and lets both timers run.
void exportNow(AppFixture &f)
{
    f.press(u"pageTab/saveBtn"_s);
    f.platform().clock.advance(30);
}

QString dataRoot(AppFixture &f)
{
    return f.platform().home.path() + u"/ZYVFan/提案書データ"_s;
}

bool visible(AppFixture &f, const QString &name)
{
    return f.app().node(name)->isVisible();
}

QString exportPath(AppFixture &f, const QString &caseName = u"案件名なし"_s)
{
    return dataRoot(f) + u'/' + caseName + u'/' + caseName + kStamp;
}

// The output of one of the PDF tools of poppler-utils.
QString pdfTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString text(AppFixture &f, const QString &path)
{
    return f.app().label(path)->text();
}

// Whether a label shows its whole text in its box.
bool fits(const zyv::TextLabel *label)
{
    const QRectF box(QPointF(), label->box());
    const QRectF need =
        QFontMetricsF(label->fittedFont()).boundingRect(box, label->textFlags(), label->text());
    return need.width() <= box.width() && need.height() <= box.height();
}

QDir exportDir(AppFixture &f)
{
    return QDir(dataRoot(f) + u"/案件名なし/案件名なし"_s +
                zyv::exportTimeStamp(f.platform().clock.now()));
}

QImage page(AppFixture &f, const QString &suffix)
{
    return QImage(exportDir(f).filePath(u"案件名なし"_s + suffix));
}

// Rows of the rectangle holding a pixel darker than mid grey: text, rules, artwork.
QList<int> inkRows(const QImage &image, const QRect &rect)
{
    QList<int> rows;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows.append(y);
                break;
            }
    return rows;
}

// The first pixel of the rectangle that differs from its top left one, if any.
std::optional<QPoint> unlike(const QImage &image, const QRect &rect)
{
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first)
                return QPoint(x, y);
    return std::nullopt;
}

// Whether every pixel of the rectangle has one colour.
bool plain(const QImage &image, const QRect &rect)
{
    return !unlike(image, rect);
}

// Where an item of a panel lands on a page drawn at the panel's own origin.
QRect onPage(zyv::ProposalApp &app, const QString &panel, const QString &item)
{
    QGraphicsObject *p = app.node(panel);
    QGraphicsObject *i = app.node(panel + u'/' + item);
    return i->mapRectToItem(p, i->boundingRect()).toAlignedRect();
}

// Where a rectangle of the stage lands on an exported page with that many condition
// lines below its content.
QRect staged(const QRectF &rect, const QImage &page, int lines)
{
    return zyv::design::exportContentTransform(QSizeF(page.size()), lines)
        .mapRect(rect)
        .toAlignedRect();
}

const QString kSummerPage = u"_04_節電試算_冷房時.png"_s;
const QString kPlanPage = u"_02_ソルネファン設置プラン図.png"_s;

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void pagesWritten_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QStringList>("suffixes");
        QTest::addColumn<QList<int>>("heights");
        QTest::newRow("low ceiling") << false << QStringList{u"_01_表紙.png"_s,
                                                             u"_04_節電試算_冷房時.png"_s,
                                                             u"_03_節電試算_暖房時.png"_s,
                                                             u"_05_節電試算_通年.png"_s,
                                                             u"_06_簡易見積書.png"_s,
                                                             u"_02_ソルネファン設置プラン図.png"_s,
                                                             u"_07_図面.png"_s}
                                     << QList<int>{752, 850, 850, 850, 752, 752, 752};
        QTest::newRow("high ceiling")
            << true
            << QStringList{u"_01_表紙.png"_s, u"_06_簡易見積書.png"_s,
                           u"_02_ソルネファン設置プラン図.png"_s, u"_07_図面.png"_s}
            << QList<int>{752, 752, 752, 752};
    }
    void pagesWritten()
    {
        QFETCH(bool, high);
        QFETCH(QStringList, suffixes);
        QFETCH(QList<int>, heights);
        AppFixture f;
        f.openResultTabs(high);
        exportNow(f);
        const QDir folder(dataRoot(f) + u"/案件名なし/案件名なし"_s + kStamp);
        QVERIFY(folder.exists());
        QStringList expected;
        for (const QString &suffix : suffixes)
            expected << u"案件名なし"_s + suffix;
        // The PDF and the copy of the document (no photo: none was taken).
        QStringList sorted =
            expected + QStringList{u"案件名なし_提案書.pdf"_s, u"案件名なし_提案書.json"_s};
        sorted.sort();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), sorted);
        for (int k = 0; k < expected.size(); ++k) {
            const QImage page(folder.filePath(expected.at(k)));
            QCOMPARE(page.size(), QSize(1280, heights.at(k)));
            QVERIFY(page.pixel(0, heights.at(k) - 1) != 0); // opaque: drawn, not transparent
        }
    }

    void notices()
    {
        AppFixture f;
        f.openResultTabs();
        f.press(u"pageTab/saveBtn"_s);
        QVERIFY(visible(f, u"saveAlertWindow"_s));
        QVERIFY(!QDir(dataRoot(f)).exists()); // nothing before the 30 ms have passed
        f.platform().clock.advance(30);
        QVERIFY(!visible(f, u"saveAlertWindow"_s));
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        QVERIFY(!visible(f, u"saveErrorWindow"_s));
        f.platform().clock.advance(999);
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        f.platform().clock.advance(1);
        QVERIFY(!visible(f, u"saveFinishWindow"_s));
    }

    // The whole proposal as one document beside the pages: as many pages, of the same
    // proportions, text as text in embedded fonts, titled and named as the pages.
    void pdfWritten_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QList<int>>("heights");
        QTest::newRow("low ceiling") << false << QList<int>{752, 752, 850, 850, 850, 752, 752};
        QTest::newRow("high ceiling") << true << QList<int>{752, 752, 752, 752};
    }
    void pdfWritten()
    {
        QFETCH(bool, high);
        QFETCH(QList<int>, heights);
        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        f.openResultTabs(high);
        f.app().clientName = u"テスト商事"_s;
        exportNow(f);
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        const QString pdf = exportPath(f, u"テスト商事様"_s) + u"/テスト商事様_提案書.pdf"_s;
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(QFileInfo(pdf).size() < 1024 * 1024);

        const QString info =
            pdfTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"99"_s, u"-enc"_s, u"UTF-8"_s, pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(heights.size()))),
                 qPrintable(info));
        QVERIFY(
            info.contains(u"Title:           ソルネファン\u3000ご提案書\u3000テスト商事様\n"_s));
        QVERIFY(info.contains(QString::fromLatin1(ZYV_APP_VERSION)));
        // Every page A4 landscape.
        QCOMPARE(
            info.count(QRegularExpression(u"Page\\s+\\d+ size:\\s+842 x 595 pts \\(A4\\)\\n"_s)),
            heights.size());

        const QString words = pdfTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        QVERIFY2(words.contains(u"テスト商事 御中"_s), qPrintable(words));
        QVERIFY(words.contains(u"ソルネファン"_s));
        // Searchable as typed: ideographs, not the radicals that share their glyphs.
        QVERIFY2(words.contains(u"【簡易見積書】"_s), qPrintable(words));
        QVERIFY(words.contains(u"2026年01月07日"_s));
        QCOMPARE(words.count(u'\f'), heights.size()); // one form feed per page
        // The files' order, each page numbered by its place; the cover and the drawing
        // page without a number.
        const QStringList texts = words.split(u'\f');
        const QStringList titles =
            high ? QStringList{u"御中"_s, u"【設置プラン図】"_s, u"【簡易見積書】"_s, QString()}
                 : QStringList{u"御中"_s,   u"【設置プラン図】"_s, u"冬季"_s, u"夏季"_s,
                               u"通年】"_s, u"【簡易見積書】"_s,   QString()};
        for (int k = 0; k < titles.size(); ++k) {
            QVERIFY2(texts.at(k).contains(titles.at(k)), qPrintable(texts.at(k)));
            const QRegularExpression number(u"\\b%1 ?/ ?%2\\b"_s.arg(k + 1).arg(titles.size()));
            const bool numbered = k > 0 && k + 1 < titles.size();
            QVERIFY2(texts.at(k).contains(number) == numbered, qPrintable(texts.at(k)));
        }
        // Typed characters come back as typed; the scale bar's length in the labels'
        // unit style, as text.
        QVERIFY(!words.contains(QChar(0x301C)));
        if (!high)
            QVERIFY2(texts.at(2).contains(u"11月\uFF5E2月"_s), qPrintable(texts.at(2)));
        QVERIFY(!words.contains(u"ｍ"_s));
        QVERIFY2(texts.at(1).contains(u"10 m"_s), qPrintable(texts.at(1)));
        // The estimate pages state their method, in the estimate's own figures.
        if (!high)
            for (int k = 2; k <= 4; ++k) {
                const QString page = QString(texts.at(k)).remove(u' ').remove(u'\n');
                QVERIFY2(page.contains(u"※試算の方法："_s), qPrintable(page));
                QVERIFY(page.contains(k == 4   ? u"冷房10％・暖房12％"_s
                                      : k == 2 ? u"1℃あたり12％、2℃で24％"_s
                                               : u"1℃あたり10％、2℃で20％"_s));
            }

        // Each document page looks as its PNG page, in the files' order, every one at
        // the same scale: same layers, same places.
        const QDir folder(exportPath(f, u"テスト商事様"_s));
        const QString shot = QDir(f.platform().home.path()).filePath(u"shot"_s);
        const QList<zyv::ExportPage> pages = zyv::exportDocumentPages(high);
        QList<QSize> sizes;
        for (const zyv::ExportPage &p : pages)
            sizes.append(p.size);
        const qreal scale = zyv::exportPaperScale(sizes);
        for (int k = 1; k <= heights.size(); ++k) {
            const QString suffix = pages.at(k - 1).suffix;
            const QImage png(folder.filePath(u"テスト商事様"_s + suffix));
            const QRectF at = zyv::exportPaperRect(png.size(), scale);
            pdfTool(
                u"pdftoppm"_s,
                {u"-r"_s, QString::number(72 / scale, 'f', 4), u"-f"_s, QString::number(k), u"-l"_s,
                 QString::number(k), u"-x"_s, QString::number(qRound(at.left() / scale)), u"-y"_s,
                 QString::number(qRound(at.top() / scale)), u"-W"_s, QString::number(png.width()),
                 u"-H"_s, QString::number(png.height()), u"-singlefile"_s, u"-png"_s, pdf, shot});
            const QImage drawn(shot + u".png"_s);
            QCOMPARE(drawn.size(), png.size());
            qint64 off = 0;
            for (int y = 0; y < png.height(); y += 2)
                for (int x = 0; x < png.width(); x += 2)
                    off += qAbs(qGray(drawn.pixel(x, y)) - qGray(png.pixel(x, y))) > 96;
            // Antialiasing and hinting differ; a page drawn elsewhere or at another
            // scale differs everywhere.
            QVERIFY2(off * 4 < png.width() * png.height() / 50,
                     qPrintable(u"page %1: %2 of %3 samples differ"_s.arg(k).arg(off).arg(
                         png.width() * png.height() / 4)));
        }

        const QStringList fonts =
            pdfTool(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.contains(u" yes "_s), qPrintable(font)); // embedded
    }

    // The document holds the photo as the pages show it: the part on the page, at the
    // size it has there, not the camera's picture; the plan and the drawing page show
    // the same part, and share one image at the larger of their sizes.
    void pdfPhotoAsShown()
    {
        if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        f.openResultTabs(true);
        zyv::ProposalApp &app = f.app();
        const QString photo = QDir(f.platform().home.path()).filePath(u"plan.png"_s);
        QVERIFY(planDrawing(QSize(2400, 1700)).save(photo));
        app.onComplete(QUrl::fromLocalFile(photo));
        QVERIFY(QTest::qWaitFor([&app] { return app.photoHolder() != nullptr; }, 10000));
        QGraphicsObject *layer = app.node(u"containerPhoto"_s);
        layer->setScale(layer->scale() * 0.5);
        const auto *picture = app.photoHolder()->childItems().value(0);
        QVERIFY(picture);
        const QRectF shown = picture->sceneBoundingRect() & QRectF(0, 0, 1280, 752);
        QVERIFY(!shown.isEmpty());
        exportNow(f);
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        const QString list =
            pdfTool(u"pdfimages"_s, {u"-list"_s, exportPath(f) + u"/案件名なし_提案書.pdf"_s});
        // page num type width height color comp bpc enc interp object ...: the plan and
        // the drawing page, one image each, the same one.
        const QStringList rows = list.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(rows.size(), 2);
        // The plan page (the notice below it) and the drawing page (nothing below).
        QSizeF size;
        for (int lines : {1, 0})
            size = size.expandedTo(zyv::design::exportContentTransform(QSizeF(1280, 752), lines)
                                       .mapRect(shown)
                                       .size());
        QStringList objects;
        for (const QString &row : rows) {
            const QStringList cells = row.simplified().split(u' ');
            QCOMPARE(cells.at(2), u"image"_s);
            objects.append(cells.at(10));
            const int width = cells.at(3).toInt(), height = cells.at(4).toInt();
            QVERIFY2(qAbs(width - size.width()) <= 2 && qAbs(height - size.height()) <= 2,
                     qPrintable(u"%1 x %2, shown %3 x %4"_s.arg(width)
                                    .arg(height)
                                    .arg(size.width())
                                    .arg(size.height())));
        }
        QCOMPARE(objects.at(0), objects.at(1));
    }

    // Item caches never reach the document: without a photo it holds no image, and
    // the caches are back when the export is done.
    void cachesStayOffTheDocument()
    {
        if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        QList<QGraphicsItem *> cached;
        for (const QString &panel : {u"hyoushi"_s, u"ctnMitsumori"_s, u"sheetHeader"_s})
            for (QGraphicsItem *item : app.node(panel)->childItems()) {
                item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
                cached.append(item);
            }
        exportNow(f);
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        const QString list =
            pdfTool(u"pdfimages"_s, {u"-list"_s, exportPath(f) + u"/案件名なし_提案書.pdf"_s});
        QCOMPARE(list.split(u'\n', Qt::SkipEmptyParts).size(), 2); // the heading only
        for (QGraphicsItem *item : cached)
            QCOMPARE(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    }

    // A file that cannot be written ends the export with the failure window; the files
    // written before it stay whole.
    void pdfFailureKeepsPages()
    {
        AppFixture f;
        f.openResultTabs();
        QVERIFY(QDir().mkpath(exportPath(f) + u"/案件名なし_提案書.pdf"_s)); // a folder in its way
        exportNow(f);
        QVERIFY(!visible(f, u"saveAlertWindow"_s));
        QVERIFY(!visible(f, u"saveFinishWindow"_s));
        QVERIFY(visible(f, u"saveErrorWindow"_s));
        QVERIFY(!f.app().isExporting());
        QVERIFY(text(f, u"saveErrorWindow/tbSaveErrorCause"_s).contains(u"もう一度保存"_s));
        const QDir folder(exportPath(f));
        const QStringList pages = folder.entryList({u"*.png"_s}, QDir::Files);
        QCOMPARE(pages.size(), 7);
        for (const QString &page : pages)
            QVERIFY(!QImage(folder.filePath(page)).isNull());
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), 7); // no leftovers
    }

    // A customer's name too long for a file name: the window says to shorten it.
    void nameTooLong()
    {
        AppFixture f;
        f.openResultTabs(true);
        f.app().clientName = QString(90, u'長'); // 270 bytes, and "様" makes 273
        exportNow(f);
        QVERIFY(visible(f, u"saveErrorWindow"_s));
        QCOMPARE(text(f, u"saveErrorWindow/tbSaveErrorCause"_s),
                 zyv::design::saveFailureText({zyv::ExportFault::NameTooLong, {}}));
        QVERIFY(fits(f.app().label(u"saveErrorWindow/tbSaveErrorCause"_s)));
    }

    // The files are made off the user-interface thread: the saving notice counts them
    // while the screen goes on, and what arrives meanwhile does not reach them.
    void writtenLater()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        app.clientName = u"テスト商事"_s;
        f.platform().workers.hold = true;
        QSignalSpy finished(&app, &zyv::ProposalApp::exportFinished);
        // The count shows from the press on, before the pages are drawn.
        f.press(u"pageTab/saveBtn"_s);
        QCOMPARE(text(f, u"saveAlertWindow/tbSaveProgress"_s), u"0 / 7 ページ"_s);
        f.platform().clock.advance(30);
        QVERIFY(app.isExporting());
        QVERIFY(visible(f, u"saveAlertWindow"_s));
        QCOMPARE(text(f, u"saveAlertWindow/tbSaveProgress"_s), u"0 / 7 ページ"_s);
        QVERIFY(f.platform().workers.waiting() > 0);
        // Texts changed after the pages were drawn do not show in them.
        app.label(u"hyoushi/hyoushiClientTb"_s)->setText(u"別の会社 御中"_s);
        app.clientName = u"別の会社"_s;
        int runs = 0;
        while (text(f, u"saveAlertWindow/tbSaveProgress"_s) != u"3 / 7 ページ"_s && runs < 100) {
            QVERIFY(f.platform().workers.runNext());
            ++runs;
        }
        QVERIFY(visible(f, u"saveAlertWindow"_s));
        QVERIFY(app.isExporting());
        QCOMPARE(finished.size(), 0);
        const QDir folder(exportPath(f, u"テスト商事様"_s));
        QCOMPARE(folder.entryList(QDir::Files).size(), 3);
        f.platform().workers.runAll();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!app.isExporting());
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        QCOMPARE(text(f, u"saveFinishWindow/tbSaveFinish"_s),
                 u"テスト商事様の提案書を保存しました"_s);
        QCOMPARE(folder.entryList(QDir::Files).size(), 7 + 2);
        if (!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
            const QString words =
                pdfTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s,
                                         folder.filePath(u"テスト商事様_提案書.pdf"_s), u"-"_s});
            QVERIFY(words.contains(u"テスト商事 御中"_s));
            QVERIFY(!words.contains(u"別の会社"_s));
        }
    }

    // A second export started while the first still writes ends the saving once.
    void overlappingExports()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        f.platform().workers.hold = true;
        QSignalSpy finished(&app, &zyv::ProposalApp::exportFinished);
        exportNow(f);
        QVERIFY(f.platform().workers.runNext());
        app.save();
        f.platform().workers.runAll();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!app.isExporting());
        QVERIFY(visible(f, u"saveFinishWindow"_s));
        QVERIFY(!visible(f, u"saveAlertWindow"_s));
        QCOMPARE(QDir(exportPath(f)).entryList(QDir::Files | QDir::Hidden).size(), 7 + 2);
    }

    // The notices show their whole text: the saving notice, the one-line saved notice
    // and every failure text, also with a long name or a long system text.
    void noticesFit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("pixelSize"); // 0: any size at or above the floor
        QTest::newRow("progress") << u"saveAlertWindow/tbSaveProgress"_s
                                  << zyv::exportProgressText(7, 7) << zyv::theme::kBody;
        QTest::newRow("saved") << u"saveFinishWindow/tbSaveFinish"_s
                               << zyv::design::saveFinishText(u"テスト商事"_s)
                               << zyv::theme::kHeading;
        QTest::newRow("saved, long name")
            << u"saveFinishWindow/tbSaveFinish"_s
            << zyv::design::saveFinishText(u"株式会社テスト商事ホールディングス東日本本社営業部"_s)
            << 0;
        for (const auto fault : {zyv::ExportFault::NameTooLong, zyv::ExportFault::NoPermission,
                                 zyv::ExportFault::NoSpace, zyv::ExportFault::Other})
            QTest::addRow("failure %d", int(fault))
                << u"saveErrorWindow/tbSaveErrorCause"_s
                << zyv::design::saveFailureText(
                       {fault, u"Transport endpoint is not connected on this device"_s})
                << 0;
    }
    void noticesFit()
    {
        QFETCH(QString, path);
        QFETCH(QString, content);
        QFETCH(int, pixelSize);
        AppFixture f;
        zyv::TextLabel *label = f.app().label(path);
        QVERIFY(label);
        if (!content.isNull())
            label->setText(content);
        QVERIFY2(fits(label), qPrintable(label->text()));
        QVERIFY(label->fittedFont().pixelSize() >= zyv::theme::kSmall);
        if (pixelSize) {
            QCOMPARE(label->fittedFont().pixelSize(), pixelSize);
            // One line, with room to spare for the rounding of a scaled stage.
            const QFontMetricsF metrics(label->fittedFont());
            QVERIFY(metrics.horizontalAdvance(label->text()) < 0.9 * label->box().width());
            QVERIFY(metrics.height() < label->box().height());
        }
    }

    void names_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("clientLine");
        QTest::newRow("empty") << QString() << u"案件名なし"_s << QString();
        QTest::newRow("name") << u"サンプル"_s << u"サンプル様"_s << u"サンプル 御中"_s;
        QTest::newRow("slash") << u"東/西"_s << u"東_西様"_s << u"東/西 御中"_s;
        QTest::newRow("backslash") << u"a\\b"_s << u"a_b様"_s << u"a\\b 御中"_s;
    }
    void names()
    {
        QFETCH(QString, client);
        QFETCH(QString, caseName);
        QFETCH(QString, clientLine);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.openResultTabs(true);
        app.clientName = client;
        app.kashaName = u"提案会社"_s;
        app.shitenName = u"東京支店"_s;
        app.tantoName = u"山田"_s;
        exportNow(f);
        QCOMPARE(QDir(dataRoot(f)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), {caseName});
        const QDir caseDir(dataRoot(f) + u'/' + caseName);
        QCOMPARE(caseDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot), {caseName + kStamp});
        const QDir folder(caseDir.filePath(caseName + kStamp));
        QVERIFY(folder.exists(caseName + u"_01_表紙.png"_s));
        QVERIFY(folder.exists(caseName + u"_提案書.pdf"_s));
        QVERIFY(folder.exists(caseName + u"_提案書.json"_s));
        QCOMPARE(folder.entryList(QDir::Files).size(), 4 + 2);
        for (const QString &panel : {u"sheetHeader/header"_s, u"hyoushi/hyoushi"_s}) {
            QCOMPARE(app.label(panel + u"ClientTb"_s)->text(), clientLine);
            QCOMPARE(app.label(panel + u"DateTb"_s)->text(), u"2026年01月07日"_s);
            QCOMPARE(app.label(panel + u"ShameiTb"_s)->text(), u"提案会社"_s);
            QCOMPARE(app.label(panel + u"TantoTb"_s)->text(), u"東京支店 担当: 山田"_s);
        }
    }

    void lastTextsKept()
    {
        AppFixture f;
        f.openResultTabs();
        exportNow(f);
        zyv::ProposalApp &app = f.app();
        QCOMPARE(app.label(u"sheetHeader/headerTitleTb"_s)->text(),
                 u"ソルネファン\u3000ご提案書\u3000【設置プラン図】"_s);
        QVERIFY(
            app.label(u"sisanJyoken/jyoken1"_s)->text().startsWith(u"※電力節約率：＜暖房時＞"_s));
    }

    void sameSecondReplaces()
    {
        AppFixture f;
        f.openResultTabs();
        exportNow(f);
        const QDir folder(dataRoot(f) + u"/案件名なし/案件名なし"_s + kStamp);
        const QString cover = folder.filePath(u"案件名なし_01_表紙.png"_s);
        QFile::resize(cover, 10); // a broken page from before
        f.platform().clock.advance(1000);
        exportNow(f);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), 7 + 2);
        QCOMPARE(QImage(cover).size(), QSize(1280, 752));
        QVERIFY(visible(f, u"saveFinishWindow"_s));
    }

    // The notice is drawn on the estimate, quotation and plan pages only, also when
    // the stage does not show it.
    void keisaiOnPages()
    {
        AppFixture f;
        f.openResultTabs();
        const bool shown = visible(f, u"keisai"_s);
        exportNow(f);
        QCOMPARE(visible(f, u"keisai"_s), shown);
        const QDir folder(dataRoot(f) + u"/案件名なし/案件名なし"_s + kStamp);
        const QImage plan(folder.filePath(u"案件名なし_02_ソルネファン設置プラン図.png"_s));
        const QImage drawing(folder.filePath(u"案件名なし_07_図面.png"_s));
        // Pages whose content fills the stage carry the conditions in a white band
        // along the bottom edge, one line each: two lines, and the notice as a third.
        // The band's top rule: the first ink below the content.
        auto bandTop = [](const QImage &page) {
            int y = int(zyv::design::exportContentRect(QSizeF(page.size()), 3).bottom()) + 1;
            while (y < page.height() && page.pixelColor(30, y) == QColor(Qt::white))
                ++y;
            return y;
        };
        const auto top = [](int lines) {
            return int(zyv::design::compactConditionsBand(QSizeF(1280, 752), lines).top());
        };
        QCOMPARE(bandTop(plan), top(3));
        QCOMPARE(bandTop(drawing), top(2));
    }

    void screenUnchanged()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        app.TabChangeSetsudenNatsu();
        QGraphicsObject *photo = app.node(u"containerPhoto"_s);
        photo->setPos(-240, 300);
        photo->setScale(1.8);
        photo->setRotation(90);
        const QStringList names = {u"containerPhoto"_s,
                                   u"sq"_s,
                                   u"memori0m"_s,
                                   u"memori10m"_s,
                                   u"photo_mask"_s,
                                   u"container2"_s,
                                   u"container3"_s,
                                   u"pageGraph/powerGraphNatsu"_s,
                                   u"pageGraph/feeGraphNatsu"_s,
                                   u"pageGraph/powerGraphFuyu"_s,
                                   u"pageGraph/feeGraphFuyu"_s,
                                   u"keisai"_s,
                                   u"hyoushi"_s,
                                   u"sheetHeader"_s,
                                   u"sisanJyoken"_s};
        const auto state = [&] {
            QStringList s;
            for (const QString &name : names) {
                const QGraphicsObject *o = app.node(name);
                // A parked item's y does not show.
                const qreal y = o->x() >= app.inVisibleX ? 0 : o->y();
                s << u"%1 %2,%3 s%4 r%5 z%6 v%7"_s.arg(name)
                         .arg(o->x())
                         .arg(y)
                         .arg(o->scale())
                         .arg(o->rotation())
                         .arg(o->zValue())
                         .arg(o->isVisible());
            }
            return s;
        };
        const QStringList before = state();
        exportNow(f);
        QCOMPARE(state(), before);
        QVERIFY(app.isPanelShown(u"setsudenNatsu"_s));
    }

    // The lines state the set-points chosen, not the default ones: summer moved
    // to 29 degrees is a 30 % line, winter left equal says that nothing is saved.
    void conditionsFollowSetPoints()
    {
        AppFixture f;
        f.openResultTabs();
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        f.pick(u"setsudenNatsu/CbTempAf"_s, 3);
        f.press(u"pageTab/BtnSetsudenFuyu"_s);
        f.pick(u"setsudenFuyu/CbTempAf"_s, 4);
        exportNow(f);
        QCOMPARE(f.app().label(u"sisanJyoken/jyoken1"_s)->text(),
                 u"※電力節約率：＜暖房時＞"_s +
                     u"空調設定温度を22℃のまま変えないため、消費電力は節電できないものとする。"_s +
                     u"\u3000＜冷房時＞"_s +
                     u"空調設定温度を3℃上げることにより、消費電力を30％節電できるものとする。"_s);
    }

    // No page shows what an earlier export left: a high-ceiling proposal after a
    // low-ceiling one states no rates or hours, page for page as a fresh start.
    void noConditionsCarriedOver()
    {
        AppFixture fresh;
        fresh.openResultTabs(true);
        exportNow(fresh);

        AppFixture f;
        f.openResultTabs();
        exportNow(f);
        f.platform().clock.advance(1000);
        f.app().CeilHgihMode = true;
        f.app().openResultTabs();
        exportNow(f);
        QCOMPARE(f.app().label(u"sisanJyoken/jyoken1"_s)->text(), QString());
        QCOMPARE(f.app().label(u"sisanJyoken/jyoken2"_s)->text(), QString());
        for (const QString &suffix :
             {u"_01_表紙.png"_s, u"_06_簡易見積書.png"_s, kPlanPage, u"_07_図面.png"_s}) {
            const QImage shown = page(f, suffix);
            QVERIFY2(!shown.isNull(), qPrintable(suffix));
            QVERIFY2(shown == page(fresh, suffix), qPrintable(suffix));
        }
    }

    // Low ceiling: the pages without an estimate of their own carry the annual lines,
    // in a band clear of the page's edge, each line at least 12 px high.
    void conditionBandOnEveryPage()
    {
        AppFixture f;
        f.openResultTabs();
        exportNow(f);
        const QList<std::pair<QString, int>> pages = {{u"_01_表紙.png"_s, 2},
                                                      {u"_06_簡易見積書.png"_s, 3},
                                                      {kPlanPage, 3},
                                                      {u"_07_図面.png"_s, 2}};
        for (const auto &[suffix, lines] : pages) {
            const QImage shown = page(f, suffix);
            const QRect band =
                zyv::design::compactConditionsBand(QSizeF(shown.size()), lines).toAlignedRect();
            // The band's top rule stands where that many lines need it.
            QVERIFY2(shown.pixelColor(640, band.top()) != QColor(Qt::white), qPrintable(suffix));
            const QList<int> rows = inkRows(shown, band.adjusted(24, 2, -24, 0));
            QVERIFY(!rows.isEmpty());
            QVERIFY(rows.last() < shown.height() - 3);
            int runs = 0, longest = 0, run = 0;
            for (int k = 0; k < rows.size(); ++k) {
                run = (k > 0 && rows[k] == rows[k - 1] + 1) ? run + 1 : 1;
                if (run == 1)
                    ++runs;
                longest = std::max(longest, run);
            }
            QCOMPARE(runs, lines);
            QVERIFY2(longest >= 11, qPrintable(suffix + QString::number(longest)));
        }
    }

    // Nothing within 24 px of any edge of any page, and a clear gap between the
    // content and the conditions band below it.
    void marginsClear_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }
    void marginsClear()
    {
        QFETCH(bool, high);
        AppFixture f;
        f.openResultTabs(high);
        exportNow(f);
        for (const zyv::ExportPage &p : zyv::exportPages(high)) {
            const QImage shown = page(f, p.suffix);
            QVERIFY2(!shown.isNull(), qPrintable(p.suffix));
            const int m = 24, w = shown.width(), h = shown.height();
            for (const QRect &edge : {QRect(0, 0, w, m), QRect(0, h - m, w, m), QRect(0, 0, m, h),
                                      QRect(w - m, 0, m, h)}) {
                const std::optional<QPoint> ink = unlike(shown, edge);
                QVERIFY2(!ink, qPrintable(p.suffix + u" %1,%2"_s.arg(ink->x()).arg(ink->y())));
                QCOMPARE(shown.pixelColor(edge.topLeft()), QColor(Qt::white));
            }
            // The conditions of a low ceiling take two lines, the notice one.
            const int lines =
                (high ? 0 : 2) + int(zyv::exportMethodLines(p).size()) + (p.keisaiShown ? 1 : 0);
            if (lines == 0)
                continue;
            const QRectF band = zyv::design::compactConditionsBand(QSizeF(shown.size()), lines);
            const QRectF content = zyv::design::exportContentRect(QSizeF(shown.size()), lines);
            QVERIFY(content.bottom() < band.top());
            const QRect gap(m, qCeil(content.bottom()) + 1, w - 2 * m,
                            qFloor(band.top()) - qCeil(content.bottom()) - 2);
            QVERIFY2(gap.height() > 0 && plain(shown, gap), qPrintable(p.suffix));
            QVERIFY(!plain(shown, band.toAlignedRect())); // the lines are there
        }
    }

    // A typed room size has no drawing: the drawing page shows the room with its
    // measures and the scale bar, and no icons or header.
    void drawingPageOfTypedRoom()
    {
        AppFixture f;
        runSteps(f, toPlacement());
        zyv::ProposalApp &app = f.app();
        app.openResultTabs();
        exportNow(f);
        QDirIterator files(dataRoot(f), {u"*_07_図面.png"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
        const QImage drawing(files.next());
        QVERIFY(!drawing.isNull());
        const auto at = [&](const QString &name) {
            return staged(app.node(name)->sceneBoundingRect(), drawing, 2);
        };
        // The rectangle's top side: ink across most of its width.
        const QRect room = staged(
            app.containerAreaSq->childrenBoundingRect().translated(app.containerAreaSq->scenePos()),
            drawing, 2);
        QVERIFY(room.width() > 200);
        int across = 0;
        for (int x = room.left(); x <= room.right(); ++x)
            across += qGray(drawing.pixel(x, room.top() + 1)) < 128;
        QVERIFY2(across > room.width() * 9 / 10, qPrintable(QString::number(across)));
        for (const QString &measure :
             {u"container3/tbAreaSqWidth"_s, u"container3/tbAreaSqHeight"_s, u"memori10m"_s})
            QVERIFY2(!inkRows(drawing, at(measure)).isEmpty(), qPrintable(measure));
        // No header band above the room.
        QVERIFY(inkRows(drawing, staged(QRectF(0, 0, 1280, 80), drawing, 2)).isEmpty());
    }

    // The quotation page is a 見積書: number, dates, addressee, issuer, and the tax
    // status beside the total; the fittings printed are those with a count, named.
    void quotationPage()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        app.clientName = u"テスト商事"_s;
        app.kashaName = u"〇〇設備株式会社"_s;
        app.shitenName = u"東京支店"_s;
        app.tantoName = u"山田 太郎"_s;
        f.press(u"pageTab/BtnMitsumori"_s);
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, 3);
        f.pick(u"ctnMitsumori/CbBuzaiNum06"_s, 1);
        const QString total = text(f, u"ctnMitsumori/tbGoukei"_s);
        exportNow(f);
        QCOMPARE(text(f, u"ctnMitsumori/tbGoukei"_s), total); // amounts unchanged
        const QString pdf = exportPath(f, u"テスト商事様"_s) + u"/テスト商事様_提案書.pdf"_s;
        const QString sheet = pdfTool(u"pdftotext"_s, {u"-f"_s, u"6"_s, u"-l"_s, u"6"_s, u"-enc"_s,
                                                       u"UTF-8"_s, u"-layout"_s, pdf, u"-"_s})
                                  .simplified()
                                  .remove(u' ');
        for (const QString &field :
             {u"【簡易見積書】"_s, u"見積番号：20260107-090503"_s, u"発行日：2026年01月07日"_s,
              u"有効期限：2026年02月06日（発行日から30日間）"_s, u"テスト商事御中"_s,
              u"〇〇設備株式会社"_s, u"東京支店担当:山田太郎"_s,
              u"金額はすべて税抜です。消費税は別途申し受けます。"_s, total,
              u"BZ-01取付部材37,40022,200"_s, u"IV-01インバーター165,80065,800"_s})
            QVERIFY2(sheet.contains(QString(field).remove(u' ')),
                     qPrintable(field + u"\n"_s + sheet));
        // Rows with a count of 0 are not printed; the screen keeps all ten.
        QCOMPARE(sheet.count(u"取付部材"_s), 1);
        QVERIFY(!sheet.contains(u"BZ-02"_s));
        QCOMPARE(sheet.count(u"インバーター"_s), 3); // the heading, the caption and the row
        QVERIFY(app.node(u"ctnMitsumori/CbBuzaiNum02"_s)->isVisible());
        QVERIFY(!app.node(u"ctnMitsumori/buzaiPrintList"_s)->isVisible());
        // The screen says when the number comes.
        QCOMPARE(text(f, u"ctnMitsumori/tbMitsumoriNo"_s), zyv::design::quotationNumberPending());
        // The tax status stands beside the total, in its card.
        QGraphicsObject *tax = app.node(u"ctnMitsumori/tbZeinuki"_s);
        QGraphicsObject *sum = app.node(u"ctnMitsumori/tbGoukei"_s);
        QCOMPARE(tax->parentItem(), sum->parentItem());
        QCOMPARE(text(f, u"ctnMitsumori/tbZeinuki"_s), zyv::design::kBeforeTaxText);
        QVERIFY(tax->isVisible());
        QVERIFY(qAbs(tax->sceneBoundingRect().bottom() - sum->sceneBoundingRect().top()) < 24);
    }

    // Every text a page lays out comes back from the PDF's page as typed: ideographic
    // spaces, full-width forms, ℃, ～ and the rest, character for character.
    void pdfTextsAsTyped_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }
    void pdfTextsAsTyped()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        QFETCH(bool, high);
        AppFixture f;
        f.openResultTabs(high);
        zyv::ProposalApp &app = f.app();
        app.clientName = u"テスト商事"_s;
        app.kashaName = u"〇〇設備株式会社"_s;
        app.shitenName = u"東京支店"_s;
        app.tantoName = u"山田　太郎"_s;
        exportNow(f);
        const QString pdf = exportPath(f, u"テスト商事様"_s) + u"/テスト商事様_提案書.pdf"_s;
        // The panels each page draws, by its number in the order of writing, at their
        // own origins (the scale bar where the stage shows it).
        const QMap<int, QStringList> panels = {
            {1, {u"hyoushi"_s}},
            {2, {u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s, u"sheetHeader"_s}},
            {3, {u"setsudenInput"_s, u"setsudenFuyu"_s, u"pageGraph"_s, u"sheetHeader"_s}},
            {4, {u"setsudenTsunen"_s, u"pageGraph"_s, u"sheetHeader"_s}},
            {5, {u"ctnMitsumori"_s, u"sheetHeader"_s}},
            {6, {u"planLegend"_s, u"container2"_s, u"container3"_s, u"sheetHeader"_s}},
            {7, {u"memori10m"_s}},
        };
        // Set by the export only while it draws the page (the quotation test reads them).
        const QStringList setWhileDrawn = {u"tbMitsumoriNo"_s, u"tbYukoKigen"_s};
        const QList<zyv::ExportPage> pages = zyv::exportDocumentPages(high);
        app.beginExportPages();
        int checked = 0;
        for (const zyv::ExportPage &page : pages) {
            app.prepareExportPage(page, int(pages.size()));
            QStringList typed = {text(f, u"sisanJyoken/jyoken1"_s),
                                 text(f, u"sisanJyoken/jyoken2"_s)};
            const QRectF paper(QPointF(), page.size);
            for (const QString &name : panels.value(page.number)) {
                QGraphicsObject *panel = app.node(name);
                if (!panel->isVisible())
                    continue;
                for (QGraphicsItem *item : panel->scene()->items()) {
                    auto *label = dynamic_cast<zyv::TextLabel *>(item);
                    if (!label || !panel->isAncestorOf(label) || !label->isVisibleTo(panel) ||
                        setWhileDrawn.contains(label->objectName()))
                        continue;
                    const QRectF at = page.number == 7
                                          ? label->sceneBoundingRect()
                                          : label->mapRectToItem(panel, label->boundingRect());
                    if (paper.intersects(at))
                        typed.append(label->text());
                }
            }
            const QString back = pdfTool(u"pdftotext"_s, {u"-f"_s, QString::number(page.place),
                                                          u"-l"_s, QString::number(page.place),
                                                          u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
            // Each character as often as the page's texts hold it; ASCII spaces and
            // line breaks are the reader's own.
            QMap<char32_t, int> wanted;
            for (const QString &line : typed)
                for (char32_t c : line.toUcs4())
                    if (c > 0x20)
                        ++wanted[c];
            QMap<char32_t, int> found;
            for (char32_t c : back.toUcs4())
                ++found[c];
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
                QVERIFY2(found.value(it.key()) >= it.value(),
                         qPrintable(u"page %1: U+%2 %3 of %4\n%5"_s.arg(page.place)
                                        .arg(uint(it.key()), 4, 16, QChar(u'0'))
                                        .arg(found.value(it.key()))
                                        .arg(it.value())
                                        .arg(back)));
                ++checked;
            }
        }
        app.endExportPages();
        QVERIFY(checked > 100);
    }

    // The mail prompt says where the last export went, until the work ends.
    void mailPromptNamesTheFolder()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        QCOMPARE(text(f, u"page15deleteZumenFile/tbLastExport"_s), QString());
        exportNow(f);
        f.platform().clock.advance(1000); // the saved notice has gone
        f.press(u"pageTab/sendMailBtn"_s);
        QVERIFY(app.isPanelShown(u"page15deleteZumenFile"_s));
        const zyv::TextLabel *place = app.label(u"page15deleteZumenFile/tbLastExport"_s);
        QCOMPARE(place->text(), zyv::exportPlaceText(exportPath(f), f.platform().home.path()));
        QVERIFY(place->text().startsWith(u"保存先：~/ZYVFan/提案書データ/"_s));
        QVERIFY(place->isVisible());
        QVERIFY(fits(place));
        f.press(u"page15deleteZumenFile/deleteZumenFileBtn"_s);
        QCOMPARE(text(f, u"page15deleteZumenFile/tbLastExport"_s), QString());
    }

    // The failure window is laid out as every other message: its text on the left,
    // where the other windows have theirs.
    void failureWindowStyle()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        const zyv::TextLabel *cause = app.label(u"saveErrorWindow/tbSaveErrorCause"_s);
        QCOMPARE(cause->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QGraphicsObject *other = app.node(u"page15deleteZumenFile/mailOpened"_s);
        QCOMPARE(cause->x(), other->x());
        QVERIFY(app.node(u"saveErrorWindow/BtnSaveErrorOK"_s)->boundingRect().height() >= 44);
    }

    // Pages #2 to #6 carry "n / N" in the header band; the cover and the drawing none.
    void pageNumbers_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }
    void pageNumbers()
    {
        QFETCH(bool, high);
        AppFixture f;
        f.openResultTabs(high);
        exportNow(f);
        QGraphicsObject *number = f.app().node(u"sheetHeader/headerPageTb"_s);
        const QRect box =
            number->mapRectToItem(f.app().node(u"sheetHeader"_s), number->boundingRect())
                .toAlignedRect();
        QList<QImage> numbers;
        for (const zyv::ExportPage &p : zyv::exportPages(high)) {
            if (p.number == 1 || p.number == 7)
                continue;
            const QImage shown = page(f, p.suffix);
            const QRect at = staged(box, shown, high ? 1 : 3);
            QVERIFY(!inkRows(shown, at).isEmpty());
            numbers.append(shown.copy(at));
        }
        QCOMPARE(numbers.size(), high ? 2 : 5);
        for (int k = 1; k < numbers.size(); ++k)
            QVERIFY(numbers[k] != numbers[k - 1]);
        QCOMPARE(f.app().label(u"sheetHeader/headerPageTb"_s)->text(), QString());
    }

    // The cover and the drawing page carry no number, in a seven-page and a four-page
    // export alike.
    void unnumberedPages_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }
    void unnumberedPages()
    {
        QFETCH(bool, high);
        AppFixture f;
        f.openResultTabs(high);
        exportNow(f);
        QGraphicsObject *number = f.app().node(u"sheetHeader/headerPageTb"_s);
        const QRectF box =
            number->mapRectToItem(f.app().node(u"sheetHeader"_s), number->boundingRect());
        // The cover's own artwork stands there; its text is looked at in the document.
        const QImage shown = page(f, u"_07_図面.png"_s);
        QVERIFY(inkRows(shown, staged(box, shown, high ? 0 : 2)).isEmpty());
    }

    // A drop-down prints as its value alone and the form's add buttons not at all;
    // the screen keeps both.
    void printedControls()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        const QString button = u"setsudenInput/addPacBtn02"_s;
        QVERIFY(app.node(button)->isVisible());
        exportNow(f);
        QVERIFY(app.node(button)->isVisible());
        QVERIFY(!app.dropDown(u"setsudenInput/CbPacType01"_s)->printMode());

        const QImage summer = page(f, kSummerPage);
        const auto at = [&summer](const QRect &rect) { return staged(rect, summer, 3); };
        QVERIFY(plain(summer, at(onPage(app, u"setsudenInput"_s, u"addPacBtn02"_s))));
        // The field's right end, where its arrow and border are drawn on the screen.
        const QRect field = onPage(app, u"setsudenInput"_s, u"CbPacType01"_s);
        QVERIFY(
            plain(summer, at(QRect(field.right() - 30, field.top() + 1, 30, field.height() - 2))));
        // Its value is there.
        QVERIFY(!inkRows(summer, at(field.adjusted(4, 0, -40, 0))).isEmpty());
        const QRect setPoint = onPage(app, u"setsudenNatsu"_s, u"CbTempBf"_s);
        QVERIFY(plain(summer, at(QRect(setPoint.right() - 24, setPoint.top() + 1, 24,
                                       setPoint.height() - 2))));
    }

    // The plan page's legend lists each kind on the plan, in the right-hand column
    // below where new icons stand, and leaves an icon there uncovered.
    void planLegend()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        app.addAir04();
        app.myAirArr[4].last()->setPos(300, 300);
        app.openResultTabs();
        exportNow(f);
        const QRect column = staged(zyv::design::kPlanLegendArea, page(f, kPlanPage), 3);
        const QList<int> one = inkRows(page(f, kPlanPage), column);

        f.platform().clock.advance(1000);
        app.addPacIcon04(); // stays where new icons stand
        app.openResultTabs();
        exportNow(f);
        const QImage shown = page(f, kPlanPage);
        const QList<int> two = inkRows(shown, column);
        QVERIFY(!one.isEmpty());
        QVERIFY(two.last() > one.last()); // one row more
        const QRect added = staged(QRectF(app.addPosX - 6, app.addPosY - 3, 12, 6), shown, 3);
        QVERIFY(shown.pixelColor(added.center()) != QColor(Qt::white));
        QVERIFY(!plain(shown, added));
    }

    // A fifth air-conditioner kind has no row on the form: the legend says so.
    void planLegendMarksKindsLeftOut_data()
    {
        QTest::addColumn<int>("pacKinds");
        QTest::addColumn<bool>("marked");
        QTest::newRow("four kinds") << 4 << false;
        QTest::newRow("five kinds") << 5 << true;
    }
    void planLegendMarksKindsLeftOut()
    {
        QFETCH(int, pacKinds);
        QFETCH(bool, marked);
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        const std::array adds = {&zyv::ProposalApp::addPacIcon01, &zyv::ProposalApp::addPacIcon02,
                                 &zyv::ProposalApp::addPacIcon03, &zyv::ProposalApp::addPacIcon04,
                                 &zyv::ProposalApp::addPacIcon05};
        for (int kind = 1; kind <= pacKinds; ++kind) {
            (app.*adds.at(std::size_t(kind - 1)))();
            app.myPacArr[kind].last()->setPos(100 + 60 * kind, 300);
        }
        app.addAir01();
        app.myAirArr[1].last()->setPos(200, 500);
        app.openResultTabs();
        exportNow(f);
        const QImage shown = page(f, kPlanPage);
        const QRect column = zyv::design::kPlanLegendArea.toAlignedRect();
        int red = 0;
        for (int y = column.top(); y <= column.bottom(); ++y)
            for (int x = column.left(); x <= column.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
            }
        QCOMPARE(red > 20, marked);
    }

    void keisaiStatesPriceAndEstimate()
    {
        AppFixture f;
        const QString text = f.app().label(u"keisai"_s)->text();
        QCOMPARE(text, zyv::design::keisaiText(f.app().tanka));
        QVERIFY(text.contains(u"27 円/kWh"_s));
        QVERIFY(text.contains(u"試算"_s));
        // The placement screen explains the bands with the plan page's own words.
        QVERIFY(f.app().node(u"page13Haichi/airflowLegend"_s));
        QVERIFY(zyv::design::keisaiText(31).contains(u"31 円/kWh"_s));
    }

    // The document's copy is part of the last step: a copy that cannot be written
    // fails the export, which then is not recorded as done.
    void documentCopyFailureFailsTheExport_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("file-size limit") << false;
        QTest::newRow("full disk") << true;
    }
    void documentCopyFailureFailsTheExport()
    {
        QFETCH(bool, smallDisk);
        AppFixture f;
        std::optional<Mount> disk;
        if (smallDisk) {
            QVERIFY(QDir().mkpath(dataRoot(f)));
            disk.emplace(Mount::tmpfs(dataRoot(f), 32 * 1024 * 1024));
            if (!disk->ok())
                QSKIP(qPrintable(u"no small file system to fill: "_s + disk->error()));
        }
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        f.platform().workers.hold = true;
        QSignalSpy finished(&app, &zyv::ProposalApp::exportFinished);
        exportNow(f);
        const QDir folder(exportPath(f));
        const QString pdf = folder.filePath(u"案件名なし_提案書.pdf"_s);
        int runs = 0;
        while (!QFileInfo::exists(pdf) && runs < 100) {
            QVERIFY(f.platform().workers.runNext());
            ++runs;
        }
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(finished.size(), 0);
        QCOMPARE(text(f, u"saveAlertWindow/tbSaveProgress"_s),
                 zyv::exportProgressText(7, 7)); // the PDF's step, still on
        {
            std::optional<FileSizeLimit> limit;
            if (smallDisk)
                QVERIFY(fillUpTo(dataRoot(f), 0));
            else
                limit.emplace(16);
            f.platform().workers.runAll();
        }
        QCOMPARE(finished.size(), 1);
        QVERIFY(!app.isExporting());
        QVERIFY(!visible(f, u"saveAlertWindow"_s));
        QVERIFY(!visible(f, u"saveFinishWindow"_s));
        QVERIFY(visible(f, u"saveErrorWindow"_s));
        if (smallDisk)
            QCOMPARE(text(f, u"saveErrorWindow/tbSaveErrorCause"_s),
                     zyv::design::saveFailureText({zyv::ExportFault::NoSpace, {}}));
        QVERIFY(!app.proposal().record.exported);
        QVERIFY(!folder.exists(u"案件名なし_提案書.json"_s));
        QCOMPARE(folder.entryList({u"*.tmp"_s}, QDir::Files | QDir::Hidden), QStringList());
    }

    void writeFailure()
    {
        AppFixture f;
        f.openResultTabs();
        QFile blocker(f.platform().home.path() + u"/ZYVFan"_s); // a file where the folder goes
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        exportNow(f);
        QVERIFY(!visible(f, u"saveAlertWindow"_s));
        QVERIFY(!visible(f, u"saveFinishWindow"_s));
        QVERIFY(visible(f, u"saveErrorWindow"_s));
        QCOMPARE(f.platform().clock.pendingTimers(), 0);
        f.press(u"saveErrorWindow/BtnSaveErrorOK"_s);
        QVERIFY(!visible(f, u"saveErrorWindow"_s));
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
