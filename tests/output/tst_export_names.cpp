/*
 * Checks the texts, names, dates and page layout that a proposal export produces, by calling free
 * functions of the model and design code and comparing the results with literal Japanese strings.
 * Most tests are a pair: a slot ending in _data fills a table of rows, and the slot of the same
 * base name fetches one row and compares. No state is shared between tests, and nothing is written
 * to disk; times, home folders and error numbers are passed in as arguments. Several tests lean on
 * the same rules seen from different sides, such as set-points that must give one percentage in
 * the condition lines and in the method lines.
 */
#include "design/Screens.h"
#include "model/ExportNames.h"
#include "model/QuotationPrint.h"
#include "model/SeasonalEstimate.h"

#include <QFileDevice>
#include <QTest>

#include <cerrno>

// Lets methodLines_data hold set-points in a column and methodLines fetch them back. The macro
// specialises a Qt template, so it has to stay at global scope, outside the zyv namespace, and
// ahead of the first use.
Q_DECLARE_METATYPE(zyv::ExportSetPoints)

using namespace Qt::StringLiterals;
using namespace zyv;

// QtTest finds the tests through the meta-object: each private slot is run as a test, and a slot X
// with an X_data beside it runs once per row. The column names in the _data slot must match the
// QFETCH variable names and types exactly, since they are looked up at run time and a mismatch
// aborts the run.
class TestExportNames : public QObject
{
    Q_OBJECT
private slots:
    void pdfNames()
    {
        // A client name gains 様 before the suffix, while an empty one becomes 案件名なし without it.
        // The title has the slash replaced as well, so A/B reads A_B様 there.
        QCOMPARE(exportPdfName(u"テスト商事"_s), u"テスト商事様_提案書.pdf"_s);
        QCOMPARE(exportPdfName({}), u"案件名なし_提案書.pdf"_s);
        QCOMPARE(exportPdfTitle(u"A/B"_s), u"ソルネファン\u3000ご提案書\u3000A_B様"_s);
        QVERIFY(exportPdfCreator().endsWith(u' ' + QString::fromLatin1(ZYV_APP_VERSION)));
    }

    // Until proposals are numbered, the quotation's number is its export's second;
    // it holds for 30 days from the day of issue, across months and leap days.
    void quotationDates_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("until");
        QTest::newRow("january") << QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3))
                                 << u"20260107-090503"_s << QDate(2026, 2, 6);
        // 31 January plus 30 days passes the 28 days of February 2026 and ends on 2 March; adding
        // a calendar month would give another day.
        QTest::newRow("month end") << QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59))
                                   << u"20260131-235959"_s << QDate(2026, 3, 2);
        // 29 February 2028 counts as one of the days: 14 days lead from the 15th to the 29th, and
        // 16 more to 16 March. In a common year the same start would give 17 March.
        QTest::newRow("leap year") << QDateTime(QDate(2028, 2, 15), QTime(0, 0, 0))
                                   << u"20280215-000000"_s << QDate(2028, 3, 16);
        QTest::newRow("year end") << QDateTime(QDate(2026, 12, 20), QTime(12, 0, 0))
                                  << u"20261220-120000"_s << QDate(2027, 1, 19);
    }
    void quotationDates()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, number);
        QFETCH(QDate, until);
        QCOMPARE(quotationNumber(at), number);
        // The number needs the full date and time, but the validity takes the date alone, so
        // 23:59:59 in the month end row doesn't push the limit on by a day.
        QCOMPARE(quotationValidUntil(at.date()), until);
    }

    // The printed fittings: the sheet's rows in order, those with a count only, each
    // with its catalogue label and name; the inverters by the model chosen.
    void printedFittingsList_data()
    {
        QTest::addColumn<QList<int>>("counts"); // sheet rows 1 .. 10
        QTest::addColumn<QStringList>("codes");
        // The parentheses matter: QList<int>(10, 0) is ten zeros, while braces would make a list
        // of the two numbers 10 and 0, and the test would then index past its end.
        QTest::newRow("none") << QList<int>(10, 0) << QStringList{};
        QTest::newRow("first and inverter")
            << QList<int>{3, 0, 0, 0, 0, 1, 0, 0, 0, 0} << QStringList{u"BZ-01"_s, u"IV-03"_s};
        // The inverters sit in the middle of the sheet, at indexes 5 and 6, between BZ-05 and
        // BZ-06. Index 9 is therefore BZ-08 and not BZ-10, and the expected codes follow the sheet
        // rather than the alphabet.
        QTest::newRow("both inverters and the last row")
            << QList<int>{0, 0, 0, 0, 0, 2, 1, 0, 0, 4}
            << QStringList{u"IV-03"_s, u"IV-05"_s, u"BZ-08"_s};
        QTest::newRow("every row")
            << QList<int>(10, 1)
            << QStringList{u"BZ-01"_s, u"BZ-02"_s, u"BZ-03"_s, u"BZ-04"_s, u"BZ-05"_s,
                           u"IV-03"_s, u"IV-05"_s, u"BZ-06"_s, u"BZ-07"_s, u"BZ-08"_s};
    }
    void printedFittingsList()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, codes);
        QuotationInput in;
        // Reads exactly ten counts, so a new row of data must supply ten.
        for (int k = 0; k < 10; ++k)
            in.buzaiCounts[k] = counts[k];
        // The expected codes depend on these choices: 2 gives IV-03 in the first inverter row and
        // 4 gives IV-05 in the second. They are set even where the inverter counts are zero, which
        // shows that a chosen model without a count is not printed.
        in.inverter01 = 2;
        in.inverter02 = 4;
        // The lines are built from the same input and its computed quotation, so their amounts can
        // be added up and held against the quotation's own subtotal below.
        const Quotation q = computeQuotation(in);
        const QList<PrintedFitting> lines = printedFittings(in, q);
        QStringList got;
        quint32 sum = 0;
        for (const PrintedFitting &line : lines) {
            got.append(line.code);
            QVERIFY(line.count > 0);
            QVERIFY(!line.name.isEmpty());
            QCOMPARE(line.amount, line.count * line.unitPrice);
            sum += line.amount;
        }
        QCOMPARE(got, codes);
        QCOMPARE(sum, q.buzaiSyoukei); // the rows left off add nothing
    }

    // The pages state the method with the estimate's own rates, hours and tariff and
    // the set-points chosen: the same percentages as the condition lines.
    void methodLines_data()
    {
        QTest::addColumn<ExportSetPoints>("setPoints");
        QTest::addColumn<int>("summerDegrees");
        QTest::addColumn<int>("winterDegrees");
        // The four values are summer before and after, then winter before and after. Here 26 to 28
        // is 2 degrees up in summer and 22 to 20 is 2 degrees down in winter.
        QTest::newRow("two and two") << ExportSetPoints{26, 28, 22, 20} << 2 << 2;
        QTest::newRow("three and one") << ExportSetPoints{25, 28, 21, 20} << 3 << 1;
        // Summer goes from 27 down to 26, which saves nothing: the expected value is 0 degrees,
        // not -1. Winter is unchanged at 20 and gives 0 too.
        QTest::newRow("none, one the other way") << ExportSetPoints{27, 26, 20, 20} << 0 << 0;
    }
    void methodLines()
    {
        QFETCH(ExportSetPoints, setPoints);
        QFETCH(int, summerDegrees);
        QFETCH(int, winterDegrees);
        // The low-ceiling list is used because it has the summer, winter and annual pages; the
        // high-ceiling list leaves pages 2 to 4 out.
        const QList<ExportPage> pages = exportPages(false);
        // Gives the method lines of the first page with the wanted graphs, or an empty list if no
        // page has them. The size checks that follow come before first() for that reason: a failed
        // QCOMPARE returns from the test, so first() is never called on an empty list.
        const auto linesOf = [&](ExportGraphs graphs) {
            for (const ExportPage &p : pages)
                if (p.graphs == graphs)
                    return exportMethodLines(p, setPoints);
            return QStringList();
        };
        const QString tariff = u"%1 円/kWh"_s.arg(tanka);
        const QStringList summer = linesOf(ExportGraphs::Summer);
        QCOMPARE(summer.size(), 1);
        // The saving is linear in degrees. At 10 percent a degree, the row of two degrees expects
        // 2℃で20％ and the row of three expects 3℃で30％.
        const int summerPercent = summerSavingPercentPerDegree * summerDegrees;
        for (const QString &part :
             {u"1℃あたり%1％"_s.arg(summerSavingPercentPerDegree),
              u"%1℃で%2％"_s.arg(summerDegrees).arg(summerPercent),
              u"%1hr"_s.arg(seasonHours(Season::Summer)), tariff,
              u"ファン自身の消費電力を差し引いた"_s, u"設定温度を実際に変えた場合"_s})
            QVERIFY2(summer.first().contains(part), qPrintable(part));
        // With no degrees gained the condition line says that nothing is saved and names no
        // percentage, so there would be no 0％ to find.
        if (summerDegrees > 0)
            QVERIFY(exportConditionLines(ExportConditions::Summer, setPoints)
                        .jyoken1.contains(u"%1％"_s.arg(summerPercent)));
        const QStringList winter = linesOf(ExportGraphs::Winter);
        QCOMPARE(winter.size(), 1);
        QVERIFY(winter.first().contains(
            u"%1℃で%2％"_s.arg(winterDegrees).arg(winterSavingPercentPerDegree * winterDegrees)));
        QVERIFY(winter.first().contains(u"%1hr"_s.arg(seasonHours(Season::Winter))));
        // The two annual lines are joined so that a part may stand in either of them. A part must
        // still lie within one line, as the line break would split it.
        const QString annual = linesOf(ExportGraphs::Annual).join(u'\n');
        QCOMPARE(linesOf(ExportGraphs::Annual).size(), 2); // a short block
        for (const QString &part :
             {u"冷房%1％・暖房%2％"_s.arg(summerSavingPercentPerDegree)
                  .arg(winterSavingPercentPerDegree),
              u"冷房%1℃・暖房%2℃"_s.arg(summerDegrees).arg(winterDegrees),
              u"冷房%1hr・暖房%2hr"_s.arg(seasonHours(Season::Summer))
                  .arg(seasonHours(Season::Winter)),
              tariff, u"ファン自身の消費電力量を差し引いて"_s, u"税抜の見積合計"_s})
            QVERIFY2(annual.contains(part), qPrintable(part));
        // The other pages state no method.
        for (const ExportPage &p : pages)
            if (p.graphs == ExportGraphs::Kept)
                QVERIFY(exportMethodLines(p, setPoints).isEmpty());
    }

    // Where the last export went: shortened from the home folder only when it lies
    // there, broken before the export's own folder.
    void place_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        const QString folder =
            u"/home/sato/ZYVFan/提案書データ/A様/A様2026年01月07日09時05分03秒"_s;
        QTest::newRow("in home")
            << u"/home/sato"_s << folder
            << u"保存先：~/ZYVFan/提案書データ/A様/\nA様2026年01月07日09時05分03秒"_s;
        QTest::newRow("home with slash")
            << u"/home/sato/"_s << folder
            << u"保存先：~/ZYVFan/提案書データ/A様/\nA様2026年01月07日09時05分03秒"_s;
        // /home/sat is the beginning of /home/sato as text but not as a folder. The path must stay
        // whole here; a plain prefix test would turn it into ~o/ZYVFan.
        QTest::newRow("a longer home's name")
            << u"/home/sat"_s << folder
            << u"保存先：/home/sato/ZYVFan/提案書データ/A様/\nA様2026年01月07日09時05分03秒"_s;
        // Without a folder the whole text is empty, the label 保存先 included.
        QTest::newRow("no export") << u"/home/sato"_s << QString() << QString();
    }
    void place()
    {
        QFETCH(QString, home);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        // The folder comes first and the home second, the reverse of the column order. Both are
        // strings, so swapping them would still compile.
        QCOMPARE(exportPlaceText(folder, home), text);
    }

    // The notice counts pages as the pages do, with the PDF as its own last step.
    void progress_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 7 << u"0 / 7 ページ"_s;
        QTest::newRow("pages") << 3 << 7 << u"3 / 7 ページ"_s;
        // An export has one step more than its pages. When written equals pages the PDF is still
        // being saved.
        QTest::newRow("the PDF") << 7 << 7 << u"7 / 7 ページ　PDF を保存しています"_s;
        // One past the page count means that the PDF is done. The number shown is held at the
        // total, so 5 written of 4 reads 4 / 4.
        QTest::newRow("done") << 5 << 4 << u"4 / 4 ページ　PDF を保存しました"_s;
    }
    void progress()
    {
        QFETCH(int, written);
        QFETCH(int, pages);
        QFETCH(QString, text);
        QCOMPARE(exportProgressText(written, pages), text);
    }

    // Every page on A4 landscape at one scale, inside margins of 10 mm, centred.
    void paper_data()
    {
        QTest::addColumn<QList<QSize>>("pages");
        QTest::newRow("low ceiling")
            << QList<QSize>{{1280, 752}, {1280, 850}, {1280, 850}, {1280, 850}, {1280, 752}};
        QTest::newRow("high ceiling") << QList<QSize>{{1280, 752}, {1280, 752}};
        // The other two rows are bound by width: 1280 units on the 277 mm between the margins. The
        // square page is bound by height instead, as its 1000 units must fit into 190 mm, and its
        // scale then also shrinks the wider page beside it.
        QTest::newRow("tall") << QList<QSize>{{1280, 752}, {1000, 1000}};
    }
    void paper()
    {
        QFETCH(QList<QSize>, pages);
        const QSizeF a4 = exportPaperSize();
        // The paper size is in points, 72 to the inch, so dividing by 72 and multiplying by 25.4
        // gives millimetres. Rounding allows for a size held in whole points.
        QCOMPARE(qRound(a4.width() / 72 * 25.4), 297);
        QCOMPARE(qRound(a4.height() / 72 * 25.4), 210);
        const qreal scale = exportPaperScale(pages);
        const qreal margin = 10 / 25.4 * 72;
        bool tight = false;
        for (const QSize &page : pages) {
            const QRectF at = exportPaperRect(page, scale);
            // The rectangle may lie exactly on the margin, where rounding could put it a hair
            // outside. The slack of a millionth of a point keeps that from failing the test.
            QVERIFY(QRectF(QPointF(margin, margin), a4 - QSizeF(2 * margin, 2 * margin))
                        .adjusted(-1e-6, -1e-6, 1e-6, 1e-6)
                        .contains(at));
            // Equal ratios mean that the page is scaled without being stretched. QCOMPARE compares
            // floating-point values with a tolerance, so the division need not be exact.
            QCOMPARE(at.width() / at.height(), qreal(page.width()) / page.height());
            QCOMPARE(at.center(), QPointF(a4.width() / 2, a4.height() / 2));
            // One page touching the margins in one direction is enough. Since the scale is common
            // to the list, smaller pages may leave room, as the 1280 by 752 page does in the tall
            // row.
            tight = tight || qFuzzyCompare(at.width(), a4.width() - 2 * margin) ||
                    qFuzzyCompare(at.height(), a4.height() - 2 * margin);
        }
        QVERIFY(tight); // as large as the margins allow
    }

    // The system's report of a failed write, as the cause the failure window names.
    void failure_data()
    {
        // The enum values travel as plain ints, which need no metatype of their own; failure()
        // casts the result to int before comparing.
        QTest::addColumn<int>("osError");
        QTest::addColumn<int>("fileError");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("advice");
        const int open = QFileDevice::OpenError;
        const int write = QFileDevice::WriteError;
        const int name = int(ExportFault::NameTooLong);
        const int permission = int(ExportFault::NoPermission);
        const int space = int(ExportFault::NoSpace);
        const int other = int(ExportFault::Other);
        QTest::newRow("name too long") << ENAMETOOLONG << open << name << u"お客様名を短く"_s;
        QTest::newRow("access") << EACCES << open << permission << u"保存を許可"_s;
        QTest::newRow("not permitted") << EPERM << open << permission << u"保存を許可"_s;
        QTest::newRow("read-only") << EROFS << open << permission << u"保存を許可"_s;
        QTest::newRow("device full") << ENOSPC << write << space << u"空き容量"_s;
        QTest::newRow("quota") << EDQUOT << write << space << u"空き容量"_s;
        // With no system error number the fault is taken from Qt's own file error, so
        // PermissionsError alone still leads to the permission advice.
        QTest::newRow("permissions, no number")
            << 0 << int(QFileDevice::PermissionsError) << permission << u"保存を許可"_s;
        QTest::newRow("input/output") << EIO << write << other << u"（Input/output error）"_s;
        // An open error with a number outside the known groups is not taken for a permission
        // problem. It falls to Other, whose text shows the system's message in brackets. The
        // message reads the same in each row because failure() passes one fixed string.
        QTest::newRow("not a folder") << ENOTDIR << open << other << u"（Input/output error）"_s;
    }
    void failure()
    {
        QFETCH(int, osError);
        QFETCH(int, fileError);
        QFETCH(int, fault);
        QFETCH(QString, advice);
        const ExportFailure failure = exportFailure(osError, fileError, u"Input/output error"_s);
        QCOMPARE(int(failure.fault), fault);
        QCOMPARE(failure.detail, u"Input/output error"_s);
        // The window text has line breaks that may fall inside a phrase, so they are removed
        // before searching. Moving a break then doesn't fail the test, while changing the words
        // does.
        const QString text = design::saveFailureText(failure).remove(u'\n');
        QVERIFY2(text.contains(advice), qPrintable(text));
        QVERIFY2(text.contains(u"もう一度保存してください"_s), qPrintable(text));
    }

    void savedNotice_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << u"テスト商事"_s << u"テスト商事様の提案書を保存しました"_s;
        // Without a client both the name and 様の disappear, so the notice starts with 提案書.
        QTest::newRow("no name") << QString() << u"提案書を保存しました"_s;
    }
    void savedNotice()
    {
        QFETCH(QString, client);
        QFETCH(QString, text);
        QCOMPARE(design::saveFinishText(client), text);
    }

    void caseName_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("clientLine");
        QTest::newRow("empty") << QString() << u"案件名なし"_s << QString();
        QTest::newRow("name") << u"サンプル"_s << u"サンプル様"_s << u"サンプル 御中"_s;
        // Both kinds of slash become underscores in the name used for files, while the line
        // printed for the client keeps them as typed.
        QTest::newRow("separators") << u"A/B\\C"_s << u"A_B_C様"_s << u"A/B\\C 御中"_s;
        // Two dots alone would name the parent folder. With 様 attached they are an ordinary folder
        // name, so the dots need no replacement.
        QTest::newRow("parent") << u".."_s << u"..様"_s << u".. 御中"_s;
    }
    void caseName()
    {
        QFETCH(QString, client);
        QFETCH(QString, caseName);
        QFETCH(QString, clientLine);
        QCOMPARE(exportCaseName(client), caseName);
        QCOMPARE(exportClientLine(client), clientLine);
        // File names are the case name with a suffix put straight after it. The underscore belongs
        // to the suffix, so a suffix passed without one would run into the name.
        QCOMPARE(exportFileName(client, u"_07_図面.png"_s), caseName + u"_07_図面.png"_s);
        // The document's copy and its photo, beside the PDF; no separator reaches them.
        QCOMPARE(exportDocumentName(client), caseName + u"_提案書.json"_s);
        QCOMPARE(exportPhotoName(client), caseName + u"_提案書_写真.jpg"_s);
        QVERIFY(!exportDocumentName(client).contains(u'/'));
        QVERIFY(!exportPhotoName(client).contains(u'/'));
    }

    void stamp_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("date");
        QTest::newRow("leading zeros") << QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3))
                                       << u"2026年01月07日09時05分03秒"_s << u"2026年01月07日"_s;
        QTest::newRow("two digits") << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))
                                    << u"2025年12月31日23時59分59秒"_s << u"2025年12月31日"_s;
        QTest::newRow("midnight") << QDateTime(QDate(2026, 3, 10), QTime(0, 0, 0))
                                  << u"2026年03月10日00時00分00秒"_s << u"2026年03月10日"_s;
    }
    void stamp()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, stamp);
        QFETCH(QString, date);
        QCOMPARE(exportTimeStamp(at), stamp);
        QCOMPARE(exportDateText(at.date()), date);
    }

    void folder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("folder");
        // Must agree with the fixed time that folder() passes, 7 January 2026 at 09:05:03.
        const QString stamp = u"2026年01月07日09時05分03秒"_s;
        QTest::newRow("empty") << u"/h"_s << QString()
                               << u"/h/ZYVFan/提案書データ/案件名なし/案件名なし"_s + stamp;
        QTest::newRow("name, home with slash")
            << u"/h/"_s << u"サンプル"_s
            << u"/h/ZYVFan/提案書データ/サンプル様/サンプル様"_s + stamp;
        // The case name occurs twice in the path, as the client's folder and at the head of the
        // export's own folder. A slash left in either place would add a folder level.
        QTest::newRow("separator")
            << u"/h"_s << u"a/b"_s << u"/h/ZYVFan/提案書データ/a_b様/a_b様"_s + stamp;
    }
    void folder()
    {
        QFETCH(QString, home);
        QFETCH(QString, client);
        QFETCH(QString, folder);
        QCOMPARE(exportFolder(home, client, QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3))), folder);
    }

    void pages_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("low ceiling") << false << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // Pages 2 to 4 drop out and the others keep their numbers, so a page's number is not its
        // position in this list.
        QTest::newRow("high ceiling") << true << QList<int>{1, 5, 6, 7};
    }
    void pages()
    {
        QFETCH(bool, high);
        QFETCH(QList<int>, numbers);
        QList<int> got;
        for (const ExportPage &p : exportPages(high))
            got.append(p.number);
        QCOMPARE(got, numbers);
    }

    void pageTable_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("keisai");
        QTest::newRow("1") << 1 << u"_01_表紙.png"_s << 752 << QString() << false;
        QTest::newRow("2")
            << 2 << u"_04_節電試算_冷房時.png"_s << 850
            << u"ソルネファン\u3000ご提案書 【節電効果(試算)\u3000夏季\u30007月～9月】"_s << true;
        QTest::newRow("3")
            << 3 << u"_03_節電試算_暖房時.png"_s << 850
            << u"ソルネファン\u3000ご提案書\u3000【節電効果(試算)\u3000冬季\u300011月～2月】"_s
            << true;
        QTest::newRow("4") << 4 << u"_05_節電試算_通年.png"_s << 850
                           << u"ソルネファン\u3000ご提案書\u3000【節電効果(試算)\u3000通年】"_s
                           << true;
        QTest::newRow("5") << 5 << u"_06_簡易見積書.png"_s << 752
                           << u"ソルネファン\u3000ご提案書\u3000【簡易見積書】"_s << true;
        QTest::newRow("6") << 6 << u"_02_ソルネファン設置プラン図.png"_s << 752
                           << u"ソルネファン\u3000ご提案書\u3000【設置プラン図】"_s << true;
        QTest::newRow("7") << 7 << u"_07_図面.png"_s << 752 << QString() << false;
    }
    void pageTable()
    {
        QFETCH(int, number);
        QFETCH(QString, suffix);
        QFETCH(int, height);
        QFETCH(QString, title);
        QFETCH(bool, keisai);
        // Indexing by number minus one works because the low-ceiling list holds pages 1 to 7 in
        // order. In the high-ceiling list index 1 is page 5.
        const ExportPage page = exportPages(false).at(number - 1);
        QCOMPARE(page.number, number);
        QCOMPARE(page.suffix, suffix);
        QCOMPARE(page.size, QSize(1280, height));
        QCOMPARE(page.title, title);
        QCOMPARE(page.keisaiShown, keisai);
    }

    void conditions()
    {
        const QString s =
            u"空調設定温度を2℃上げることにより、消費電力を20％節電できるものとする。"_s;
        const QString w =
            u"空調設定温度を2℃下げることにより、消費電力を24％節電できるものとする。"_s;
        // The hours are a product that can be checked by hand: 12 × 25 × 3 = 900 for summer and 12
        // × 25 × 4 = 1200 for winter.
        const QString hs = u"12hr/ 日×25 日/ 月×3 ヶ月 (7 月～9 月)＝900hr"_s;
        const QString hw = u"12hr/ 日×25 日/ 月×4 ヶ月 (11 月～2 月)＝1200hr"_s;
        // No set-points are passed, so these lines come from the defaults, which must amount to 2
        // degrees in both seasons for the 20 and 24 percent to hold.
        const ConditionLines summer = exportConditionLines(ExportConditions::Summer);
        QCOMPARE(summer.jyoken1, u"※電力節約率："_s + s);
        QCOMPARE(summer.jyoken2, u"※運転時間："_s + hs);
        const ConditionLines winter = exportConditionLines(ExportConditions::Winter);
        QCOMPARE(winter.jyoken1, u"※電力節約率："_s + w);
        QCOMPARE(winter.jyoken2, u"※運転時間："_s + hw);
        const ConditionLines annual = exportConditionLines(ExportConditions::Annual);
        // The annual lines put heating before cooling, the reverse of the set-points' order. The
        // hours line has a space after its colon that the single-season lines lack.
        QCOMPARE(annual.jyoken1, u"※電力節約率：＜暖房時＞"_s + w + u"\u3000＜冷房時＞"_s + s);
        QCOMPARE(annual.jyoken2, u"※運転時間： ＜暖房時＞"_s + hw + u"\u3000＜冷房時＞"_s + hs);
        const QList<ExportPage> pages = exportPages(false);
        QCOMPARE(pages.at(3).graphs, ExportGraphs::Annual);
        QCOMPARE(exportConditionLines(ExportConditions::None).jyoken1, QString());
        QCOMPARE(exportConditionLines(ExportConditions::None).jyoken2, QString());
    }

    // Every page states this export's conditions: nothing is left from an earlier one.
    void pageConditions_data()
    {
        using C = ExportConditions;
        QTest::addColumn<bool>("high");
        QTest::addColumn<QList<ExportConditions>>("conditions");
        // Pages 2 and 3 state their own season; the rest carry the annual conditions, the cover
        // and drawing pages among them.
        QTest::newRow("low ceiling")
            << false << QList<C>{C::Annual, C::Summer, C::Winter, C::Annual,
                                 C::Annual, C::Annual, C::Annual};
        QTest::newRow("high ceiling") << true << QList<C>{C::None, C::None, C::None, C::None};
    }
    void pageConditions()
    {
        QFETCH(bool, high);
        QFETCH(QList<ExportConditions>, conditions);
        QList<ExportConditions> got;
        for (const ExportPage &p : exportPages(high))
            got.append(p.conditions);
        QCOMPARE(got, conditions);
    }

    void rateTexts_data()
    {
        QTest::addColumn<bool>("summer");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        // Template for a row that saves: arg() fills %1 with the percentage, and the full-width ％
        // after it is ordinary text.
        const QString saves = u"ことにより、消費電力を%1％節電できるものとする。"_s;
        const QString none = u"ため、消費電力は節電できないものとする。"_s;
        QTest::newRow("summer 26 to 28")
            << true << 26 << 28
            << u"空調設定温度を2℃上げることにより、消費電力を20％節電できるものとする。"_s;
        QTest::newRow("summer 26 to 27")
            << true << 26 << 27 << u"空調設定温度を1℃上げる"_s + saves.arg(10);
        QTest::newRow("summer 26 to 29")
            << true << 26 << 29 << u"空調設定温度を3℃上げる"_s + saves.arg(30);
        QTest::newRow("summer equal")
            << true << 27 << 27 << u"空調設定温度を27℃のまま変えない"_s + none;
        // A change in the wrong direction names both temperatures and states no saving, instead of
        // a negative percentage. Summer counts degrees upwards and winter downwards, so 18 to 23
        // in winter is the matching case.
        QTest::newRow("summer lowered")
            << true << 28 << 26 << u"空調設定温度を28℃から26℃に下げる"_s + none;
        QTest::newRow("winter 22 to 20")
            << false << 22 << 20
            << u"空調設定温度を2℃下げることにより、消費電力を24％節電できるものとする。"_s;
        // Winter uses 12 percent a degree: 23 less 18 is 5 degrees, hence 60.
        QTest::newRow("winter 23 to 18")
            << false << 23 << 18 << u"空調設定温度を5℃下げる"_s + saves.arg(60);
        QTest::newRow("winter 21 to 20")
            << false << 21 << 20 << u"空調設定温度を1℃下げる"_s + saves.arg(12);
        QTest::newRow("winter equal")
            << false << 20 << 20 << u"空調設定温度を20℃のまま変えない"_s + none;
        QTest::newRow("winter raised")
            << false << 18 << 23 << u"空調設定温度を18℃から23℃に上げる"_s + none;
    }
    void rateTexts()
    {
        QFETCH(bool, summer);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, text);
        QCOMPARE(summer ? summerRateText(before, after) : winterRateText(before, after), text);
    }

    // The chosen set-points reach the lines of every page kind.
    void linesFromSetPoints()
    {
        // Chosen so that both seasons differ from the default 2 degrees: 3 up in summer gives 30
        // percent and 1 down in winter gives 12. If the argument were ignored, the lines would
        // show 20 and 24 and the test would fail.
        const ExportSetPoints chosen{26, 29, 22, 21};
        const QString s = summerRateText(26, 29);
        const QString w = winterRateText(22, 21);
        QVERIFY(s.contains(u"30％"_s));
        QVERIFY(w.contains(u"12％"_s));
        QCOMPARE(exportConditionLines(ExportConditions::Summer, chosen).jyoken1,
                 u"※電力節約率："_s + s);
        QCOMPARE(exportConditionLines(ExportConditions::Winter, chosen).jyoken1,
                 u"※電力節約率："_s + w);
        QCOMPARE(exportConditionLines(ExportConditions::Annual, chosen).jyoken1,
                 u"※電力節約率：＜暖房時＞"_s + w + u"\u3000＜冷房時＞"_s + s);
        // The running hours don't depend on the set-points, so the second line must match the one
        // made from the defaults.
        QCOMPARE(exportConditionLines(ExportConditions::Annual, chosen).jyoken2,
                 exportConditionLines(ExportConditions::Annual).jyoken2);
    }

    // The document in the files' order, numbered by place in it; the PNG pages keep
    // the order of writing.
    void pageNumbers_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QStringList>("suffixes");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("low ceiling") << false
                                     << QStringList{u"_01_表紙.png"_s,
                                                    u"_02_ソルネファン設置プラン図.png"_s,
                                                    u"_03_節電試算_暖房時.png"_s,
                                                    u"_04_節電試算_冷房時.png"_s,
                                                    u"_05_節電試算_通年.png"_s,
                                                    u"_06_簡易見積書.png"_s,
                                                    u"_07_図面.png"_s}
                                     << QStringList{QString(),  u"2 / 7"_s, u"3 / 7"_s, u"4 / 7"_s,
                                                    u"5 / 7"_s, u"6 / 7"_s, QString()};
        // The file 06 is third in the short document and reads 3 / 4: the suffix is fixed, the
        // place is not. The cover and the drawing print no number but count towards the total, so
        // numbering starts at 2 and stops one short of it.
        QTest::newRow("high ceiling")
            << true
            << QStringList{u"_01_表紙.png"_s, u"_02_ソルネファン設置プラン図.png"_s,
                           u"_06_簡易見積書.png"_s, u"_07_図面.png"_s}
            << QStringList{QString(), u"2 / 4"_s, u"3 / 4"_s, QString()};
    }
    void pageNumbers()
    {
        QFETCH(bool, high);
        QFETCH(QStringList, suffixes);
        QFETCH(QStringList, numbers);
        const QList<ExportPage> pages = exportDocumentPages(high);
        QStringList gotSuffixes, got;
        for (int k = 0; k < pages.size(); ++k) {
            QCOMPARE(pages[k].place, k + 1);
            gotSuffixes.append(pages[k].suffix);
            got.append(exportPageNumberText(pages[k], int(pages.size())));
        }
        QCOMPARE(gotSuffixes, suffixes);
        QCOMPARE(got, numbers);
    }
};

// Runs the tests under a QCoreApplication, without a window system, so functions called here must
// not need a GUI application. The moc file is included below because the Q_OBJECT class is defined
// in this source file and its generated code needs the full definition.
QTEST_GUILESS_MAIN(TestExportNames)
#include "tst_export_names.moc"
