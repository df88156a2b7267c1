// Benchmark of the proposal export: the application's export of a real plan (photo,
// walls, fans and air-conditioners, estimate and quotation) against a naive export
// of the same pages, each drawn on the user-interface thread and saved with the
// default PNG level one after another. Interleaved repetitions, min and median.
#include "BenchStats.h"
#include "Doubles.h"
#include "ShownStage.h"
#include "StagedIcons.h"
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "model/ExportNames.h"
#include "output/PngEncoder.h"
#include "platform/Clock.h"
#include "platform/Workers.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {
constexpr int kRounds = 7;
// BENCH_EXPORT_TRACE=1 prints the long gaps and when save() returned;
// BENCH_EXPORT_PROFILE=N runs only the application's export, N times.
const bool trace = qEnvironmentVariableIntValue("BENCH_EXPORT_TRACE") != 0;

struct Run
{
    double ms = 0;
    qint64 pngBytes = 0;
    qint64 pdfBytes = 0;
    double longestGapMs = 0; // the longest the user-interface thread went unserved
};

qint64 bytesOf(const QString &folder, const QString &pattern)
{
    qint64 total = 0;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    return total;
}

// A plan drawing on paper as the camera gives it (the sensor's grain in every
// pixel), with the office's walls and 54 icons.
void stagePlan(ProposalApp &app, const QString &photoPath)
{
    QImage photo = zyvtest::planDrawing(QSize(2400, 1700));
    QRandomGenerator grain(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int n = int(grain.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    photo.save(photoPath, "JPEG", 90);
    if (!zyvbench::stagePlanToPlacement(app, photoPath, 20000))
        std::fprintf(stderr, "the plan photo did not decode\n");
    using Add = void (ProposalApp::*)();
    const Add fans[] = {&ProposalApp::addAir01, &ProposalApp::addAir02, &ProposalApp::addAir03,
                        &ProposalApp::addAir04, &ProposalApp::addAir05, &ProposalApp::addAir06,
                        &ProposalApp::addAir07, &ProposalApp::addAir08};
    const Add pacs[] = {&ProposalApp::addPacIcon01, &ProposalApp::addPacIcon02,
                        &ProposalApp::addPacIcon03, &ProposalApp::addPacIcon04};
    std::vector<zyvtest::StagedIcon> placed;
    for (int k = 0; k < 54; ++k) {
        const QPointF at(200 + (k % 9) * 70, 220 + (k / 9) * 65);
        const qreal turn = (k % 4) * 90 - (k % 4 == 3 ? 360 : 0);
        if (k % 3 == 2)
            placed.push_back({pacs[k % 4], &app.myPacArr[k % 4 + 1], at, 0});
        else
            placed.push_back({fans[k % 8], &app.myAirArr[k % 8 + 1], at, turn});
    }
    zyvtest::stageIcons(app, placed);
    zyvtest::placeEveryFan(app);
    app.gotoPageTab();
    // Past the window that names the kinds the form has no row for, onto the tabs.
    if (app.node(u"leftOutWindow"_s)->isVisible())
        app.okLeftOutWindow();
}

// Each page arranged, drawn and saved with the default PNG level, one after another.
Run naiveExport(ProposalApp &app, const QString &folder)
{
    QDir(folder).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    QDir().mkpath(folder);
    const QList<ExportPage> pages = exportPages(app.CeilHgihMode);
    app.beginExportPages();
    for (int k = 0; k < pages.size(); ++k) {
        const ExportPage &page = pages.at(k);
        app.prepareExportPage(page, int(pages.size()));
        if (!app.renderExportPage(page).save(folder + u'/' + page.suffix, "PNG"))
            std::fprintf(stderr, "naive export: could not write %s\n", qPrintable(page.suffix));
    }
    app.endExportPages();
    Run run;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.pngBytes = bytesOf(folder, u"*.png"_s);
    return run;
}

// The application's export, from its start to its end, with a 0 ms timer that
// records how long the user-interface thread goes without serving it.
Run appExport(ProposalApp &app, const QString &home)
{
    QDir(home + u"/ZYVFan"_s).removeRecursively();
    bool finished = false;
    const auto connection =
        QObject::connect(&app, &ProposalApp::exportFinished, [&finished] { finished = true; });
    QElapsedTimer timer;
    QElapsedTimer sinceTick;
    double longestGap = 0;
    // A 1 ms timer: a 0 ms one would keep the thread busy all along, taking a
    // core from the workers that a user's idle thread leaves them.
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double g = sinceTick.nsecsElapsed() / 1e6;
        if (trace && g > 15)
            std::fprintf(stderr, "  gap %.1f ms at %.1f ms\n", g, timer.nsecsElapsed() / 1e6);
        longestGap = std::max(longestGap, g);
        sinceTick.restart();
    });
    // As the save button leaves it: the notice on the screen, the export 30 ms later.
    app.node(u"saveAlertWindow"_s)->setVisible(true);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticks.start();
    sinceTick.start();
    timer.start();
    app.save();
    if (trace)
        std::fprintf(stderr, "  save() returned at %.1f ms\n", timer.nsecsElapsed() / 1e6);
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    Run run;
    run.ms = timer.nsecsElapsed() / 1e6;
    longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
    ticks.stop();
    QObject::disconnect(connection);
    if (!app.node(u"saveFinishWindow"_s)->isVisible())
        std::fprintf(stderr, "the export failed\n");
    app.saveComplete();
    run.longestGapMs = longestGap;
    run.pngBytes = bytesOf(home + u"/ZYVFan"_s, u"*.png"_s);
    run.pdfBytes = bytesOf(home + u"/ZYVFan"_s, u"*.pdf"_s);
    if (qEnvironmentVariableIsSet("BENCH_EXPORT_KEEP"))
        QDir().rename(home + u"/ZYVFan"_s, qEnvironmentVariable("BENCH_EXPORT_KEEP"));
    return run;
}

QByteArray qtPng(const QImage &canvas, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(quality);
    writer.write(canvas);
    return bytes;
}

// The encoders the export could use, each on the same canvases: its best time of
// five and the bytes.
void compareEncoders(ProposalApp &app)
{
    QList<QImage> canvases;
    const QList<ExportPage> pages = exportPages(app.CeilHgihMode);
    app.beginExportPages();
    for (int k = 0; k < pages.size(); ++k) {
        app.prepareExportPage(pages.at(k), int(pages.size()));
        canvases.append(app.renderExportPage(pages.at(k)));
    }
    app.endExportPages();
    const auto measure = [&](const QString &name,
                             const std::function<QByteArray(const QImage &)> &encode) {
        double best = 1e9;
        qint64 bytes = 0;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            bytes = 0;
            for (const QImage &canvas : canvases)
                bytes += encode(canvas).size();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-36s %7.1f ms %8lld bytes\n", qPrintable(name), best, qlonglong(bytes));
    };
    measure(u"Qt PNG, default level"_s, [](const QImage &c) { return qtPng(c, -1); });
    measure(u"Qt PNG, quality 50 (zlib level 4)"_s, [](const QImage &c) { return qtPng(c, 50); });
    for (int filters : {5, 2, 1})
        for (int level : {1, 4, 6})
            measure(u"libdeflate level %1, %2 filter(s)"_s.arg(level).arg(filters),
                    [level, filters](const QImage &c) { return encodePagePng(c, level, filters); });
}

} // namespace

int main(int argc, char *argv[])
{
    const bool twoCores = argc > 1 && std::strcmp(argv[1], "--two-cores") == 0;
    if (twoCores && !zyvbench::holdToTwoCores()) {
        std::printf("bench-export on 2 cores: skipped, the process could not be held to two\n");
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setFont(theme::font(theme::kBody));

    zyvtest::FakePlatform doubles;
    zyvbench::ShownStage stage(doubles);
    ProposalApp &app = stage.app();
    if (!stage.exposed())
        std::fprintf(stderr, "the stage was not exposed\n");
    const QString home = doubles.home.path();
    stagePlan(app, home + u"/plan.jpg"_s);
    const QString naiveFolder = home + u"/naive"_s;

    // BENCH_EXPORT_CODECS=1: each encoder on the same seven canvases, one thread.
    if (qEnvironmentVariableIntValue("BENCH_EXPORT_CODECS")) {
        compareEncoders(app);
        return 0;
    }
    // BENCH_EXPORT_PROFILE=N: only the application's export, N times, for a profiler.
    if (const int times = qEnvironmentVariableIntValue("BENCH_EXPORT_PROFILE"); times > 0) {
        for (int round = 0; round < times; ++round)
            std::printf("export %.1f ms\n", appExport(app, home).ms);
        return 0;
    }
    // One of each first, to warm the caches of fonts and artwork.
    naiveExport(app, naiveFolder);
    appExport(app, home);
    QList<double> naive, ours, gaps;
    Run lastNaive, lastOurs;
    for (int round = 0; round < kRounds; ++round) {
        lastNaive = naiveExport(app, naiveFolder);
        lastOurs = appExport(app, home);
        naive.append(lastNaive.ms);
        ours.append(lastOurs.ms);
        gaps.append(lastOurs.longestGapMs);
    }
    const QString cores = twoCores ? u"2 cores"_s : u"all cores"_s;
    std::printf("bench-export (%s): %d pages and one PDF, %d interleaved rounds, %d threads, "
                "%d icons over a photographic plan\n",
                qPrintable(cores), int(exportPages(app.CeilHgihMode).size()), kRounds,
                QThread::idealThreadCount(), int(app.PacZYVCnt));
    zyvbench::printFigure(
        u"export (%1), press to last file (pages and PDF) vs naive PNG pages"_s.arg(cores), ours,
        naive, "ms", u"ratio <= 0.35"_s);
    zyvbench::printFigure(u"PNG pages' bytes vs default PNG level"_s, {lastOurs.pngBytes / 1024.0},
                          {lastNaive.pngBytes / 1024.0}, "KB", u"ratio <= 1.10"_s);
    // The naive export holds the user-interface thread for the whole of its run.
    zyvbench::printFigure(
        u"longest user-interface thread gap (%1, 1 ms timer) vs naive"_s.arg(cores), gaps, naive,
        "ms", u"ours <= 100 ms"_s);
    std::printf("PDF of the proposal: %.0f KB\n", lastOurs.pdfBytes / 1024.0);
    std::fflush(stdout);
    if (!twoCores && !qEnvironmentVariableIsSet("BENCH_EXPORT_CODECS")) {
        // The same in a fresh process held to two cores.
        QProcess held;
        held.setProcessChannelMode(QProcess::ForwardedChannels);
        held.start(QCoreApplication::applicationFilePath(), {u"--two-cores"_s});
        held.waitForFinished(-1);
        return held.exitCode();
    }
    return 0;
}
