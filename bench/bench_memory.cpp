// Peak memory of a whole proposal (a 12-megapixel camera photo, walls, icons,
// the export of every page and the PDF) against a bare Qt program idle on a
// shown view, each in a fresh child process, interleaved.
#include "BenchStats.h"
#include "Doubles.h"
#include "ShownStage.h"
#include "StagedIcons.h"
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "platform/Clock.h"
#include "platform/SharedFonts.h"
#include "platform/Workers.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

constexpr int kRounds = 3;

// The process's peak resident memory so far, in MiB.
double peakMiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

bool waitFor(const std::function<bool()> &condition)
{
    return zyvbench::waitFor(condition, 30000);
}

int bare()
{
    QGraphicsScene scene(0, 0, kStageWidth, kStageHeight);
    scene.addRect(QRectF(100, 100, 400, 300), QPen(Qt::black), QBrush(QColor(30, 60, 120)));
    QGraphicsView view(&scene);
    view.resize(kStageWidth, kStageHeight);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QTest::qWait(300);
    std::printf("%.2f\n", peakMiB());
    return 0;
}

int proposal(const QString &photo)
{
    // As the application starts: its font files shared by every thread.
    shareFontFiles(theme::kFontFamily);
    QApplication::setFont(theme::font(theme::kBody));
    zyvtest::FakePlatform doubles;
    zyvbench::ShownStage stage(doubles);
    ProposalApp &app = stage.app();
    if (!stage.exposed())
        return 1;
    if (!zyvbench::stagePlanToPlacement(app, photo, 30000))
        return 1;
    const zyvtest::StagedIcon placed[] = {
        {&ProposalApp::addAir04, &app.myAirArr[4], {260, 300}, 0},
        {&ProposalApp::addAir06, &app.myAirArr[6], {600, 300}, 90},
        {&ProposalApp::addPacIcon01, &app.myPacArr[1], {420, 330}, 0},
    };
    zyvtest::stageIcons(app, placed);
    zyvtest::placeEveryFan(app);
    app.gotoPageTab();
    bool finished = false;
    QObject::connect(&app, &ProposalApp::exportFinished, [&finished] { finished = true; });
    app.save();
    if (!waitFor([&finished] { return finished; }) || !app.node(u"saveFinishWindow"_s)->isVisible())
        return 1;
    app.saveComplete();
    QTest::qWait(100);
    // BENCH_MEMORY_HOLD=s keeps the finished proposal open for a look at its mappings.
    if (const int hold = qEnvironmentVariableIntValue("BENCH_MEMORY_HOLD"))
        QThread::sleep(hold);
    std::printf("%.2f\n", peakMiB());
    return 0;
}

double inChild(const QStringList &args)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    // A child held to two cores: the application then has two workers.
    if (argc > 1 && std::strcmp(argv[argc - 1], "--two-cores") == 0) {
        if (!zyvbench::holdToTwoCores())
            return 1;
        --argc;
    }
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 2 && args[1] == u"--bare"_s)
        return bare();
    if (args.size() == 3 && args[1] == u"--proposal"_s)
        return proposal(args[2]);
    // The camera's file, written here: the camera's own memory is not the application's.
    QTemporaryDir dir;
    const QString photo = dir.filePath(u"plan.jpg"_s);
    if (!zyvtest::planDrawing(QSize(4000, 3000)).save(photo, "JPEG", 90))
        return 1;
    for (const bool twoCores : {false, true}) {
        const QStringList held = twoCores ? QStringList{u"--two-cores"_s} : QStringList{};
        QList<double> ours, baseline;
        for (int i = 0; i < kRounds; ++i) {
            const double p = inChild(QStringList{u"--proposal"_s, photo} + held),
                         b = inChild(QStringList{u"--bare"_s} + held);
            if (p < 0 || b < 0) {
                std::fprintf(stderr, "a child process failed\n");
                return 1;
            }
            ours.append(p);
            baseline.append(b);
        }
        zyvbench::printFigure(u"memory (%1): peak of a whole proposal (12 MP photo, walls, icons, "
                              u"the export) against a bare Qt program idle on a shown view"_s.arg(
                                  twoCores ? u"2 cores"_s : u"all cores"_s),
                              ours, baseline, "MiB", u"≤ 4"_s);
    }
    return 0;
}
