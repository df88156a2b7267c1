// An undo or redo as the user meets it: the press on undoBtn or redoBtn that
// takes back or puts again a placed icon, or a pick on the estimate form, until
// the stage's items show it (the view's repaint left out: it is the same for
// any change of the plan), against a press on the stage that does nothing, in
// the same run, interleaved. The plan holds 40 icons and a traced room.
#include "AppFixture.h"
#include "BenchStats.h"
#include "PlanSteps.h"
#include "RandomSession.h"

#include <QApplication>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

double timed(const std::function<void()> &action)
{
    QElapsedTimer t;
    t.start();
    action();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

// Rounds of: a no-op tap, then the undo and the redo of the last step.
void measure(AppFixture &f, const QString &figure, int rounds)
{
    f.view().viewport()->setUpdatesEnabled(false);
    QList<double> ours, baseline;
    // On the footer's note: nothing there takes the press.
    const QPointF nothing(200, 742);
    for (int round = 0; round < rounds; ++round) {
        baseline.append(timed([&] { f.driver().tapAt(nothing); }));
        ours.append(timed([&] { f.tap(u"undoBtn"_s); }));
        baseline.append(timed([&] { f.driver().tapAt(nothing); }));
        ours.append(timed([&] { f.tap(u"redoBtn"_s); }));
    }
    zyvbench::printFigure(figure, ours, baseline, "ms", u"ratio at most 3"_s);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    hideUnacceptedPresses();
    const int rounds = envNumber("BENCH_UNDO_ROUNDS", 40);
    // BENCH_UNDO_ONLY=icon or form runs one figure alone (for a profiler).
    const QString only = qEnvironmentVariable("BENCH_UNDO_ONLY");
    if (only.isEmpty() || only == u"icon"_s) {
        AppFixture f;
        runSteps(f, toPlacement());
        for (int k = 0; k < 40; ++k) {
            f.press(u"page13Haichi/addAir0%1Btn"_s.arg(1 + k % 8));
            f.driver().pressAt(QPointF(980, 140));
            f.driver().moveTo(QPointF(220 + (k % 8) * 60, 220 + (k / 8) * 60));
            f.driver().releaseAt(QPointF(220 + (k % 8) * 60, 220 + (k / 8) * 60));
        }
        f.press(u"page13Haichi/addAir01Btn"_s);
        measure(f, u"undo / redo of a placed icon (40 on the plan) vs a no-op tap"_s, rounds);
    }
    if (only.isEmpty() || only == u"form"_s) {
        AppFixture f;
        runSteps(f, toPlacement() + QStringList{u"press page13Haichi/addAir01Btn"_s,
                                                u"press page13Haichi/haichiOKBtn"_s,
                                                u"press pageTab/BtnSetsudenNatsu"_s});
        f.pick(u"setsudenInput/CbZyvNum01"_s, 3);
        measure(f, u"undo / redo of a form pick vs a no-op tap"_s, rounds);
    }
    showUnacceptedPresses();
    return 0;
}
