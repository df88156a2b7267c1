// Listing the proposal library: what opening the library screen costs the
// user-interface thread (its CPU time from the press to the list painted) with
// 1 000 kept proposals against 10. The folders are read in a worker and only
// the rows in view are made, so the two should cost about the same.
#include "BenchStats.h"
#include "Doubles.h"
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "model/Proposal.h"
#include "platform/Clock.h"
#include "platform/Workers.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

constexpr int kRounds = 9;

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A proposal as a placement leaves it: walls, twenty icons, a customer.
QByteArray document(int k)
{
    Proposal p;
    p.changed = QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(60 * k);
    p.registration.clientName = u"株式会社サンプル%1"_s.arg(k);
    p.screen.shown = {u"page13Haichi"_s};
    p.record.number = u"20260101-%1"_s.arg(k + 1, 3, 10, QChar(u'0'));
    p.record.created = p.changed;
    p.ended = true;
    for (int i = 0; i < 20; ++i)
        p.icons.append({i % 2 == 0,
                        1 + i % 5,
                        QPointF(300 + 10.0 * i, 200 + 5.0 * i),
                        90,
                        0.4,
                        {},
                        false,
                        i + 1});
    for (int i = 0; i < 12; ++i)
        p.walls.corners.append(QPointF(200 + 20.0 * i, 200 + 7.0 * i));
    return proposalToJson(p);
}

struct Library
{
    explicit Library(int count) : count(count)
    {
        for (int k = 0; k < count; ++k) {
            const QString folder =
                QDir(doubles.data.path())
                    .filePath(u"proposals/20260101-%1-1"_s.arg(k + 1, 3, 10, QChar(u'0')));
            QDir().mkpath(folder);
            QFile file(QDir(folder).filePath(u"proposal.json"_s));
            file.open(QIODevice::WriteOnly);
            file.write(document(k));
        }
        Platform platform = doubles.services();
        platform.clock = &clock;
        platform.workers = &workers;
        app = std::make_unique<ProposalApp>(platform);
        view = std::make_unique<StageView>(app->scene());
        QObject::connect(view.get(), &StageView::firstShown, app.get(), &ProposalApp::startUp);
        view->resize(kStageWidth, kStageHeight);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            std::fprintf(stderr, "the stage was not exposed\n");
        QTest::qWait(50);
    }

    // The user-interface thread's CPU time from the press to the list
    // painted, and the time until it shows.
    std::pair<double, double> open()
    {
        QElapsedTimer wall;
        wall.start();
        const double start = threadCpuMs();
        app->libraryShow();
        while (app->libraryRowIds().size() != count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view->viewport()->repaint();
        const double cpu = threadCpuMs() - start;
        const double shown = double(wall.nsecsElapsed()) / 1e6;
        app->libraryBack();
        QCoreApplication::processEvents();
        return {cpu, shown};
    }

    int count;
    zyvtest::FakePlatform doubles;
    QtClock clock;
    QtWorkers workers;
    std::unique_ptr<ProposalApp> app;
    std::unique_ptr<StageView> view;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(theme::font(theme::kBody));
    Library small(10);
    Library large(1000);
    // Once each first, to warm the caches of fonts and artwork.
    small.open();
    large.open();
    QList<double> smallCpu, largeCpu, smallShown, largeShown;
    for (int round = 0; round < kRounds; ++round) {
        const auto [sc, ss] = small.open();
        const auto [lc, ls] = large.open();
        smallCpu.append(sc);
        largeCpu.append(lc);
        smallShown.append(ss);
        largeShown.append(ls);
    }
    std::printf("bench-library: %d interleaved rounds\n", kRounds);
    zyvbench::printFigure(u"library screen, GUI thread CPU: 1 000 proposals vs 10"_s, largeCpu,
                          smallCpu, "ms", u"ratio <= 3"_s);
    zyvbench::printFigure(u"library screen, press to list shown: 1 000 proposals vs 10"_s,
                          largeShown, smallShown, "ms", u"—"_s);
    return 0;
}
