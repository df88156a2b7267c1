// Start-up: from the process start to the first painted frame, for the
// application (on its cover) and for two bare programs that show a 1280 x 752
// graphics view with one item: one linked with the application's Qt libraries,
// one with Qt Widgets alone. Each run is a fresh child process; the three are
// interleaved, their order turning from round to round.
#include "BenchStats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 15;

struct Program
{
    QString path;
    QStringList arguments;
    QList<double> ms;
};

// Milliseconds from just before the child is started to its "frame" line, or
// a negative number when it fails.
double timeToFirstFrame(const Program &program, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(program.path, program.arguments);
    QByteArray out;
    while (!out.contains("frame\n")) {
        if (!child.waitForReadyRead(10000))
            break;
        out += child.readAllStandardOutput();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished();
    }
    return out.contains("frame\n") ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // Each child has a home and a data folder of its own, as on a first run
    // (an application already running on the user's would take the launch).
    env.insert(u"HOME"_s, runtime.path());
    env.insert(u"XDG_DATA_HOME"_s, runtime.path());

    std::array<Program, 3> programs = {
        Program{QStringLiteral(ZYV_APP_PATH), {u"--windowed"_s, u"--first-frame-exit"_s}, {}},
        Program{QStringLiteral(ZYV_BARE_LINKED_PATH), {}, {}},
        Program{QStringLiteral(ZYV_BARE_WIDGETS_PATH), {}, {}}};
    // One warm-up each, not counted: the first run reads the files from disk.
    for (const Program &p : programs)
        if (timeToFirstFrame(p, env) < 0) {
            std::fprintf(stderr, "no first frame from %s\n", qPrintable(p.path));
            return 1;
        }
    for (int round = 0; round < kRounds; ++round)
        for (int k = 0; k < 3; ++k) {
            Program &p = programs[(round + k) % 3];
            const double ms = timeToFirstFrame(p, env);
            if (ms < 0) {
                std::fprintf(stderr, "no first frame from %s\n", qPrintable(p.path));
                return 1;
            }
            p.ms.append(ms);
        }
    zyvbench::printFigure(u"start-up: process start to the cover's first frame, against a bare "
                          u"view linked with the same Qt libraries"_s,
                          programs[0].ms, programs[1].ms, "ms", u"≤ 1.3"_s);
    zyvbench::printFigure(u"start-up: the same, against a bare view linked with Qt Widgets alone"_s,
                          programs[0].ms, programs[2].ms, "ms", u"— (the libraries' own floor)"_s);
    return 0;
}
