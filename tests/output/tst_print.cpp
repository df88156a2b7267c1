// Printing the proposal: the tab bar's room, the print window, the job as the
// double receives it, and the job as a real CUPS queue writes it.
#include "AppFixture.h"
#include "design/Screens.h"
#include "model/ExportNames.h"
#include "output/PrintRules.h"
#include "platform/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

bool shown(AppFixture &f, const QString &path)
{
    return f.app().node(path)->isVisible();
}

QString text(AppFixture &f, const QString &path)
{
    return f.app().label(path)->text();
}

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

QString pdfInfo(const QString &pdf)
{
    return run(u"pdfinfo"_s, {pdf});
}

QString pdfWords(const QString &pdf)
{
    return run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
}

// Whether the first page, rendered small, has any coloured pixel.
bool firstPageHasColour(const QString &pdf, const QString &folder)
{
    const QString stem = folder + u"/page"_s;
    run(u"pdftoppm"_s,
        {u"-r"_s, u"12"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf, stem});
    const QImage page(stem + u".ppm"_s);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) -
                    std::min({c.red(), c.green(), c.blue()}) >
                24)
                return true;
        }
    return false;
}

const zyv::PrinterEntry kOffice{u"office"_s, u"事務所のプリンター"_s, false};
const zyv::PrinterEntry kFront{u"front"_s, u"受付のプリンター"_s, true};

// A cupsd of the test's own: configuration, spool, logs and socket in a
// temporary folder, its queues writing into files there. Stopped when it goes.
class PrivateCups
{
public:
    ~PrivateCups() { stop(); }

    // Empty when the daemon answers, otherwise why it cannot run here.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s});
        if (cupsd.isEmpty() || QStandardPaths::findExecutable(u"lpadmin"_s).isEmpty())
            return u"cups is not installed (./dev.sh installs it)"_s;
        if (!m_dir.isValid())
            return u"no temporary folder"_s;
        // The daemon's own user (lp, when it runs as root) reads and writes here.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup);
        QDir dir(m_dir.path());
        for (const QString &sub : {u"conf"_s, u"spool"_s, u"cache"_s, u"state"_s, u"tmp"_s,
                                   u"log"_s, u"out"_s, u"bin/backend"_s})
            dir.mkpath(sub);
        // The system's filters and helpers, and a backend of the test's own that
        // keeps each job's data as it comes, with its copies.
        for (const QFileInfo &entry :
             QDir(u"/usr/lib/cups"_s).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries))
            if (entry.fileName() != u"backend"_s)
                QFile::link(entry.filePath(), path(u"bin/"_s + entry.fileName()));
        QFile::setPermissions(path(u"out"_s), QFileDevice::Permissions(0x7777));
        m_socket = path(u"cups.sock"_s);
        const auto write = [](const QString &file, const QString &content) {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(content.toUtf8()) == content.size();
        };
        const bool root = ::geteuid() == 0;
        const QString backend = path(u"bin/backend/capture"_s);
        write(backend,
              u"#!/bin/sh\n[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture\"'; "
              "exit 0; }\nout=${DEVICE_URI#capture:}\n"
              "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out.part\" &&\n"
              "echo \"$4\" > \"$out.copies\" && mv \"$out.part\" \"$out\"\n"_s);
        // Run as root where the daemon is (a backend private to its owner), as the
        // daemon's user otherwise.
        QFileDevice::Permissions mode =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        if (!root)
            mode |= QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                    QFileDevice::ExeGroup;
        QFile::setPermissions(backend, mode);
        write(path(u"conf/cups-files.conf"_s),
              u"ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
              "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
              "PageLog %1/log/page_log\nServerBin %1/bin\n%2"_s.arg(
                  m_dir.path(), root ? u"SystemGroup root\n"_s : QString()));
        write(
            path(u"conf/cupsd.conf"_s),
            u"LogLevel warn\nListen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"_s.arg(
                m_socket));
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(cupsd, {u"-f"_s, u"-c"_s, path(u"conf/cupsd.conf"_s), u"-s"_s,
                               path(u"conf/cups-files.conf"_s)});
        if (!m_daemon.waitForStarted(5000))
            return u"cupsd does not start: "_s + m_daemon.errorString();
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
        // Up once it answers on its socket.
        for (int k = 0; k < 100; ++k) {
            int code = 0;
            run(u"lpstat"_s, {u"-r"_s}, &code);
            if (code == 0)
                return {};
            if (m_daemon.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        const QString log = QString::fromLocal8Bit(m_daemon.readAll());
        stop();
        return u"cupsd does not answer here: "_s + log.left(300);
    }

    void stop()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished();
            }
        }
        qunsetenv("CUPS_SERVER");
    }

    // A queue that writes each job's data as it comes, unchanged, into out/<name>.
    QString addQueue(const QString &name, const QString &description, bool isDefault)
    {
        int code = 0;
        const QString said = run(u"lpadmin"_s,
                                 {u"-p"_s, name, u"-E"_s, u"-v"_s, u"capture:"_s + output(name),
                                  u"-D"_s, description, u"-m"_s, u"raw"_s},
                                 &code);
        if (code != 0)
            return said;
        if (isDefault)
            run(u"lpadmin"_s, {u"-d"_s, name}, &code);
        return code == 0 ? QString() : u"lpadmin -d failed"_s;
    }

    QString output(const QString &name) const { return path(u"out/"_s + name); }
    QString path(const QString &sub) const { return m_dir.filePath(sub); }

    // The job's data and its copies once the queue has written it; empty when
    // nothing came.
    std::pair<QByteArray, int> waitForOutput(const QString &name)
    {
        for (int k = 0; k < 400; ++k) {
            QFile file(output(name));
            QFile copies(output(name) + u".copies"_s);
            if (file.open(QIODevice::ReadOnly) && copies.open(QIODevice::ReadOnly))
                return {file.readAll(), copies.readAll().trimmed().toInt()};
            QTest::qWait(50);
        }
        return {};
    }

    QString log() const
    {
        QFile file(path(u"log/error_log"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_socket;
};

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    // Every control of the bar lies inside it, left of the undo and redo buttons'
    // room, large enough to touch, and clear of the others.
    void tabBarLeavesTheUndoRoom()
    {
        AppFixture f;
        f.openResultTabs();
        const QStringList names = {u"returnBtn"_s,
                                   u"BtnHaichizu"_s,
                                   u"setsudenTabSet/BtnSetsudenNatsu"_s,
                                   u"setsudenTabSet/BtnSetsudenFuyu"_s,
                                   u"setsudenTabSet/BtnSetsudenTsunen"_s,
                                   u"BtnMitsumori"_s,
                                   u"saveBtn"_s,
                                   u"sendMailBtn"_s,
                                   u"printBtn"_s,
                                   u"tbLastExport"_s};
        QList<QRectF> rects;
        for (const QString &name : names) {
            QGraphicsObject *item = f.app().node(u"pageTab/"_s + name);
            QVERIFY2(item, qPrintable(name));
            const QRectF r = item->sceneBoundingRect();
            QVERIFY2(r.right() <= 1128 && r.left() >= 0, qPrintable(name));
            QVERIFY2(r.top() >= 8 && r.bottom() <= 80, qPrintable(name));
            if (name != u"tbLastExport"_s)
                QVERIFY2(r.height() >= 44 && r.width() >= 44, qPrintable(name));
            for (qsizetype k = 0; k < rects.size(); ++k)
                QVERIFY2(!r.intersects(rects.at(k)), qPrintable(name + u" / "_s + names.at(k)));
            rects.append(r);
        }
        QCOMPARE(f.app().clip(u"pageTab/printBtn"_s)->caption(), u"印刷"_s);
    }

    // The place of the last export stands on the bar, shortened from the home
    // folder, through a change of tab, and goes with the next change of the proposal,
    // from the bar and from the mail prompt.
    void lastExportStandsUntilTheProposalChanges()
    {
        AppFixture f;
        f.openResultTabs();
        QCOMPARE(text(f, u"pageTab/tbLastExport"_s), QString());
        f.press(u"pageTab/saveBtn"_s);
        f.platform().clock.advance(30);
        f.platform().clock.advance(1000);
        const QString place = text(f, u"page15deleteZumenFile/tbLastExport"_s);
        QVERIFY(place.startsWith(u"保存先：~/"_s));
        QCOMPARE(text(f, u"pageTab/tbLastExport"_s), zyv::design::lastExportBarText(place));
        f.tap(u"pageTab/BtnMitsumori"_s);
        QCOMPARE(text(f, u"pageTab/tbLastExport"_s), zyv::design::lastExportBarText(place));
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, 2);
        QCOMPARE(text(f, u"pageTab/tbLastExport"_s), QString());
        // The mail prompt no longer names it either: those pages are not the proposal.
        QCOMPARE(text(f, u"page15deleteZumenFile/tbLastExport"_s), QString());
    }

    void lastExportBarText_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kept"); // what the line must still show
        QTest::newRow("short: whole") << u"保存先：~/ZYVFan/提案書データ/A様/\nA様_1"_s
                                      << u"保存先：~/ZYVFan/提案書データ/A様/A様_1"_s;
        QTest::newRow("long: the export's folder whole")
            << u"保存先：~/ZYVFan/提案書データ/株式会社サンプル様/\n株式会社サンプル様2026年01月07日09時05分03秒"_s
            << u"株式会社サンプル様2026年01月07日09時05分03秒"_s;
        const QString huge(80, u'長');
        QTest::newRow("too long: cut in the middle")
            << u"保存先：~/ZYVFan/提案書データ/%1/\n%1"_s.arg(huge) << u"保存先："_s;
    }
    void lastExportBarText()
    {
        QFETCH(QString, place);
        QFETCH(QString, kept);
        AppFixture f;
        zyv::TextLabel *bar = f.app().label(u"pageTab/tbLastExport"_s);
        const QString line = zyv::design::lastExportBarText(place);
        QVERIFY2(line.contains(kept), qPrintable(line));
        QVERIFY(!line.contains(u'\n'));
        QVERIFY(QFontMetricsF(bar->fittedFont()).horizontalAdvance(line) <= bar->box().width());
    }

    void steppedCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("after");
        QTest::newRow("up") << 1 << 1 << 2;
        QTest::newRow("not below one") << 1 << -1 << 1;
        QTest::newRow("down") << 5 << -1 << 4;
        QTest::newRow("not above the most") << zyv::kMaxPrintCopies << 1 << zyv::kMaxPrintCopies;
    }
    void steppedCopies()
    {
        QFETCH(int, copies);
        QFETCH(int, step);
        QFETCH(int, after);
        QCOMPARE(zyv::steppedPrintCopies(copies, step), after);
    }

    void noPrinterSaysSo()
    {
        AppFixture f;
        f.openResultTabs();
        f.press(u"pageTab/printBtn"_s);
        QVERIFY(!shown(f, u"printWindow"_s));
        QVERIFY(shown(f, u"printErrorWindow"_s));
        QVERIFY(shown(f, u"printErrorWindow/printNoPrinter"_s));
        QVERIFY(!shown(f, u"printErrorWindow/printFailed"_s));
        QCOMPARE(zyv::design::messageTitle(u"printNoPrinter"_s), u"プリンターが見つかりません"_s);
        f.press(u"printErrorWindow/BtnPrintErrorOK"_s);
        QVERIFY(!shown(f, u"printErrorWindow"_s));
        QVERIFY(f.platform().printers.jobs.isEmpty());
    }

    // The choices reach the job; the pages are the PDF's, on A4 landscape.
    void printsTheChosenJob_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("plusTaps");
        QTest::addColumn<bool>("gray");
        QTest::newRow("default printer, one copy, colour") << 0 << u"front"_s << 0 << false;
        QTest::newRow("other printer, three copies, grey") << 1 << u"office"_s << 2 << true;
    }
    void printsTheChosenJob()
    {
        QFETCH(int, row);
        QFETCH(QString, printer);
        QFETCH(int, plusTaps);
        QFETCH(bool, gray);
        AppFixture f([](FakePlatform &p) { p.printers.printers = {kOffice, kFront}; });
        f.openResultTabs();
        f.press(u"pageTab/printBtn"_s);
        QVERIFY(shown(f, u"printWindow"_s));
        const zyv::DropDown *list = f.app().dropDown(u"printWindow/printerList"_s);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->items().at(0).label,
                 zyv::design::printerItemLabel(kFront.description, true));
        if (row)
            f.pick(u"printWindow/printerList"_s, row);
        for (int k = 0; k < plusTaps; ++k)
            f.press(u"printWindow/printCopiesPlusBtn"_s);
        QCOMPARE(text(f, u"printWindow/printCopiesTB"_s),
                 zyv::design::printCopiesText(1 + plusTaps));
        if (gray)
            f.press(u"printWindow/printGrayBtn"_s);
        QCOMPARE(shown(f, u"printWindow/printGrayBtn/selected"_s), gray);
        QCOMPARE(shown(f, u"printWindow/printColorBtn/selected"_s), !gray);
        f.press(u"printWindow/BtnPrintOK"_s);

        FakePrinters &printers = f.platform().printers;
        QCOMPARE(printers.jobs.size(), 1);
        const zyv::PrintJob &job = printers.jobs.first();
        QCOMPARE(job.printer, printer);
        QCOMPARE(job.copies, 1 + plusTaps);
        QCOMPARE(job.color, !gray);
        QCOMPARE(job.layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(job.layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(text(f, u"printWindow/tbPrintStatus"_s), zyv::design::printSentText());
        f.platform().clock.advance(1000);
        QVERIFY(!shown(f, u"printWindow"_s));

        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            return;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"job.pdf"_s);
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(printers.documents.first());
        out.close();
        const QString info = pdfInfo(pdf);
        QVERIFY2(info.contains(u"Pages:           %1"_s.arg(zyv::exportPages(false).size())),
                 qPrintable(info));
        QVERIFY2(info.contains(u"842 x 595 pts (A4)"_s) || info.contains(u"841.89 x 595.276"_s),
                 qPrintable(info));
    }

    // A job the print system refuses says so, with its reason, and nothing is
    // reported as printed.
    void failedJobSaysSo()
    {
        AppFixture f([](FakePlatform &p) {
            p.printers.printers = {kOffice};
            p.printers.failure = u"プリンターが応答しません"_s;
        });
        f.openResultTabs();
        f.press(u"pageTab/printBtn"_s);
        f.press(u"printWindow/BtnPrintOK"_s);
        QVERIFY(!shown(f, u"printWindow"_s));
        QVERIFY(shown(f, u"printErrorWindow/printFailed"_s));
        QVERIFY(!shown(f, u"printErrorWindow/printNoPrinter"_s));
        QCOMPARE(text(f, u"printErrorWindow/tbPrintErrorCause"_s), u"プリンターが応答しません"_s);
        QVERIFY(f.platform().printers.documents.isEmpty());
    }

    void cancelPrintsNothing()
    {
        AppFixture f([](FakePlatform &p) { p.printers.printers = {kOffice}; });
        f.openResultTabs();
        f.press(u"pageTab/printBtn"_s);
        f.press(u"printWindow/BtnPrintCancel"_s);
        QVERIFY(!shown(f, u"printWindow"_s));
        QVERIFY(f.platform().printers.jobs.isEmpty());
    }

    // Through the machine's print system: a cupsd of the test's own, first with
    // no queue, then with two, the default listed first; the queue's data is the
    // proposal's pages, A4, with its text, in the copies and colours chosen.
    void realCups()
    {
        for (const char *tool : {"pdfinfo", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        PrivateCups cups;
        if (const QString why = cups.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
        zyv::QtPrinters printers(QStringLiteral(ZYV_PRINTING_MODULE));
        // The job is drawn and sent on a worker thread, as in the application.
        zyv::QtWorkers workers;
        AppFixture f([&](FakePlatform &p) {
            p.realPrinters = &printers;
            p.realWorkers = &workers;
        });
        QSignalSpy finished(&f.app(), &zyv::ProposalApp::printFinished);
        QStringList said;
        QObject::connect(f.app().label(u"printWindow/tbPrintStatus"_s),
                         &zyv::TextLabel::textChanged, &f.app(),
                         [&said](const QString &line) { said.append(line); });
        f.openResultTabs();
        f.app().clientName = u"テスト商事"_s;

        f.press(u"pageTab/printBtn"_s);
        QVERIFY2(shown(f, u"printErrorWindow/printNoPrinter"_s), qPrintable(cups.log()));
        f.press(u"printErrorWindow/BtnPrintErrorOK"_s);

        QCOMPARE(cups.addQueue(u"office"_s, u"事務所"_s, false), QString());
        QCOMPARE(cups.addQueue(u"proposal"_s, u"提案書用"_s, true), QString());
        f.press(u"pageTab/printBtn"_s);
        QVERIFY(shown(f, u"printWindow"_s));
        const zyv::DropDown *list = f.app().dropDown(u"printWindow/printerList"_s);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->items().at(0).data.toString(), u"proposal"_s);
        f.press(u"printWindow/BtnPrintOK"_s);
        QVERIFY(finished.wait(20000));
        QVERIFY2(!shown(f, u"printErrorWindow"_s),
                 qPrintable(text(f, u"printErrorWindow/tbPrintErrorCause"_s)));
        // The pages were counted off as they were drawn, and the end said.
        const int pages = int(zyv::exportPages(false).size());
        QVERIFY2(said.contains(zyv::design::printProgressText(pages, pages)),
                 qPrintable(said.join(u" | "_s)));
        QCOMPARE(said.constLast(), zyv::design::printSentText());
        const auto [colour, colourCopies] = cups.waitForOutput(u"proposal"_s);
        QVERIFY2(colour.startsWith("%PDF-"), qPrintable(cups.log()));
        QCOMPARE(colourCopies, 1);
        const QString pdf = cups.output(u"proposal"_s);
        const QString info = pdfInfo(pdf);
        QVERIFY2(info.contains(u"Pages:           %1"_s.arg(zyv::exportPages(false).size())),
                 qPrintable(info));
        QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
        const QString words = pdfWords(pdf);
        QVERIFY2(words.contains(u"ソルネファン"_s), qPrintable(words.left(400)));
        QVERIFY2(words.contains(u"テスト商事"_s), qPrintable(words.left(400)));
        QVERIFY(firstPageHasColour(pdf, cups.path(u"tmp"_s)));

        // Two copies in grey on the other queue: the copies are the print system's.
        f.platform().clock.advance(1000);
        f.press(u"pageTab/printBtn"_s);
        f.pick(u"printWindow/printerList"_s, 1);
        f.press(u"printWindow/printCopiesPlusBtn"_s);
        f.press(u"printWindow/printGrayBtn"_s);
        f.press(u"printWindow/BtnPrintOK"_s);
        QVERIFY(finished.wait(20000));
        const auto [grey, greyCopies] = cups.waitForOutput(u"office"_s);
        QVERIFY2(grey.startsWith("%PDF-"), qPrintable(cups.log()));
        QCOMPARE(greyCopies, 2);
        const QString greyPdf = cups.output(u"office"_s);
        const QString greyInfo = pdfInfo(greyPdf);
        QVERIFY2(greyInfo.contains(u"Pages:           %1"_s.arg(zyv::exportPages(false).size())),
                 qPrintable(greyInfo));
        QVERIFY(!firstPageHasColour(greyPdf, cups.path(u"tmp"_s)));

        // A queue that refuses jobs: the job is not reported as printed.
        run(u"cupsreject"_s, {u"office"_s});
        f.platform().clock.advance(1000);
        f.press(u"pageTab/printBtn"_s);
        f.pick(u"printWindow/printerList"_s, 1);
        f.press(u"printWindow/BtnPrintOK"_s);
        QVERIFY(finished.wait(20000));
        QVERIFY(shown(f, u"printErrorWindow/printFailed"_s));
        QVERIFY(!shown(f, u"printWindow"_s));
    }

    // Printing is a module of its own: where it is not there, there are no
    // printers and a job says so; where it is, the job is its own to refuse.
    // After the real print system's test: CUPS keeps the server it first meets.
    void printingModule()
    {
        const auto drawNothing = [](QPagedPaintDevice &) { return false; };
        zyv::QtPrinters without(QDir::temp().filePath(u"no-such-module.so"_s));
        QVERIFY(without.available().isEmpty());
        QCOMPARE(without.submit({}, drawNothing),
                 std::optional(u"印刷機能を読み込めませんでした"_s));
        zyv::QtPrinters with(QStringLiteral(ZYV_PRINTING_MODULE));
        QCOMPARE(with.submit({}, drawNothing), std::optional(u"印刷データを作れませんでした"_s));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
