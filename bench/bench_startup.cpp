// Start-up as the user feels it: from the process start to the first tap on the
// cover that the cover's own handler takes (the stage built and started; the
// tap posted from the first frame on), against a bare program's first painted
// frame: a 1280 x 752 graphics view with one item, linked with the
// application's Qt libraries, and the same with Qt Widgets alone. The
// application's first frame is measured too. Each run is a fresh child
// process; the programs are interleaved, their order turning from round to
// round; all of it offscreen, then under Xvfb where there is one. Then the
// same first tap with a proposal kept from a last run (a photographed plan)
// against a first start, interleaved.
#include "AppFixture.h"
#include "BenchStats.h"
#include "PlanSteps.h"
#include "model/ProposalStore.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

constexpr int kRounds = 40;

struct Program
{
    QString path;
    QStringList arguments;
    QByteArray line; // what the child says at the moment measured
    QList<double> ms;
};

// Milliseconds from just before the child is started to its line, or a
// negative number when it fails.
double timeToLine(const Program &program, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program.path, program.arguments);
    QByteArray out;
    while (!out.contains(program.line)) {
        if (!child.waitForReadyRead(10000))
            break;
        out += child.readAllStandardOutput();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished();
    }
    return out.contains(program.line) ? ms : -1;
}

// A virtual X display of its own, ended with the benchmark; null where Xvfb
// does not start.
struct VirtualDisplay
{
    QProcess server;
    QString name;
    ~VirtualDisplay()
    {
        server.terminate();
        if (!server.waitForFinished(3000)) {
            server.kill();
            server.waitForFinished();
        }
    }
};

bool startVirtualDisplay(VirtualDisplay &display)
{
    // -displayfd 1: the server picks a free display and writes its number.
    display.server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s,
                                     u"1280x800x24"_s, u"-nolisten"_s, u"tcp"_s});
    QByteArray out;
    while (!out.contains('\n')) {
        if (!display.server.waitForReadyRead(10000))
            return false;
        out += display.server.readAllStandardOutput();
    }
    display.name = u":"_s + QString::fromLatin1(out.trimmed());
    return true;
}

bool measure(const QString &where, const QProcessEnvironment &env)
{
    std::array<Program, 4> programs = {
        Program{
            QStringLiteral(ZYV_APP_PATH), {u"--windowed"_s, u"--first-tap-exit"_s}, "tap\n", {}},
        Program{QStringLiteral(ZYV_BARE_LINKED_PATH), {}, "frame\n", {}},
        Program{QStringLiteral(ZYV_BARE_WIDGETS_PATH), {}, "frame\n", {}},
        Program{QStringLiteral(ZYV_APP_PATH),
                {u"--windowed"_s, u"--first-frame-exit"_s},
                "frame\n",
                {}}};
    // One warm-up each, not counted: the first run reads the files from disk.
    for (const Program &p : programs)
        if (timeToLine(p, env) < 0) {
            std::fprintf(stderr, "%s: no %s from %s\n", qPrintable(where), p.line.trimmed().data(),
                         qPrintable(p.path));
            return false;
        }
    const int n = int(programs.size());
    for (int round = 0; round < kRounds; ++round)
        for (int k = 0; k < n; ++k) {
            Program &p = programs[(round + k) % n];
            const double ms = timeToLine(p, env);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no %s from %s\n", qPrintable(where),
                             p.line.trimmed().data(), qPrintable(p.path));
                return false;
            }
            p.ms.append(ms);
        }
    zyvbench::printFigure(u"start-up, "_s + where +
                              u": process start to the first tap on the cover handled by its own "
                              u"handler, against a bare view's first frame linked with the same Qt "
                              u"libraries"_s,
                          programs[0].ms, programs[1].ms, "ms", u"≤ 1.3"_s);
    zyvbench::printFigure(u"start-up, "_s + where +
                              u": the same, against a bare view linked with Qt Widgets alone"_s,
                          programs[0].ms, programs[2].ms, "ms", u"— (the libraries' own floor)"_s);
    zyvbench::printFigure(u"start-up, "_s + where +
                              u": process start to the cover's first frame, against the bare view "
                              u"linked with the same Qt libraries"_s,
                          programs[3].ms, programs[1].ms, "ms", u"—"_s);
    return true;
}

// A proposal left in progress in the data folder under home, as the
// application's data folder is found there: a photographed A3 plan fitted to
// its paper, made by the application itself; false when it was not kept.
bool keepProposal(const QString &home)
{
    const QString data = QDir(home).filePath(u"zyv-proposal"_s);
    {
        zyvtest::AppFixture f(
            [](zyvtest::FakePlatform &p) { p.camera.usePhoto(QSize(4000, 3000)); });
        zyvtest::runSteps(f, zyvtest::toPaperFit() +
                                 QStringList{u"press page09ZumenFit/zumenFitOKBtn"_s});
        zyvtest::settle(f);
        if (!f.app().keepsWorkInProgress() || !f.app().proposal().hasPhoto())
            return false;
        // The fixture's data folder goes with it: its files are copied first.
        const QString from = f.platform().data.path();
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString to = QDir(data).filePath(QDir(from).relativeFilePath(file));
            if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(file, to))
                return false;
        }
    }
    ProposalStore reader(data);
    const ProposalStore::Loaded loaded = reader.load();
    if (!loaded.error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
    return loaded.status == ProposalStore::Loaded::Status::Ok && loaded.proposal.hasPhoto();
}

// The first handled tap with the kept proposal against the same on a first start.
bool measureResume(const QString &where, const QProcessEnvironment &fresh,
                   const QProcessEnvironment &kept)
{
    const Program tap{
        QStringLiteral(ZYV_APP_PATH), {u"--windowed"_s, u"--first-tap-exit"_s}, "tap\n", {}};
    std::array<Program, 2> programs = {tap, tap};
    const std::array<const QProcessEnvironment *, 2> envs = {&kept, &fresh};
    for (int k = 0; k < 2; ++k)
        if (timeToLine(programs[k], *envs[k]) < 0) {
            std::fprintf(stderr, "%s: no tap %s\n", qPrintable(where),
                         k == 0 ? "with a kept proposal" : "on a first start");
            return false;
        }
    for (int round = 0; round < kRounds; ++round)
        for (int j = 0; j < 2; ++j) {
            const int k = (round + j) % 2;
            const double ms = timeToLine(programs[k], *envs[k]);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no tap %s\n", qPrintable(where),
                             k == 0 ? "with a kept proposal" : "on a first start");
                return false;
            }
            programs[k].ms.append(ms);
        }
    zyvbench::printFigure(u"start-up, "_s + where +
                              u": process start to the first tap on the cover handled by its own "
                              u"handler with a proposal kept to resume, against the same on a "
                              u"first start"_s,
                          programs[0].ms, programs[1].ms, "ms", u"≤ 1.1"_s);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The kept proposal is made by the application on an offscreen stage here;
    // the children are started with the platform each measure names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // Each child has a home and a data folder of its own, as on a first run
    // (an application already running on the user's would take the launch).
    env.insert(u"HOME"_s, runtime.path());
    env.insert(u"XDG_DATA_HOME"_s, runtime.path());

    QProcessEnvironment offscreen = env;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!measure(u"offscreen"_s, offscreen))
        return 1;

    // A home of its own whose data folder holds the last run's proposal.
    QTemporaryDir keptHome;
    if (!keepProposal(keptHome.path())) {
        std::fputs("start-up with a kept proposal: the proposal could not be kept\n", stderr);
        return 1;
    }
    QProcessEnvironment kept = offscreen;
    kept.insert(u"HOME"_s, keptHome.path());
    kept.insert(u"XDG_DATA_HOME"_s, keptHome.path());
    if (!measureResume(u"offscreen"_s, offscreen, kept))
        return 1;

    VirtualDisplay display;
    if (!startVirtualDisplay(display)) {
        std::puts("start-up under Xvfb: not measured (Xvfb did not start)");
        return 0;
    }
    QProcessEnvironment x11 = env;
    x11.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    x11.insert(u"DISPLAY"_s, display.name);
    x11.remove(u"WAYLAND_DISPLAY"_s);
    return measure(u"Xvfb"_s, x11) ? 0 : 1;
}
