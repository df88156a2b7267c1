// A restless user killed at a random moment: a seeded random session past the
// registration, the kept proposal written, the application destroyed with no
// reset, started again and resumed. The whole stage must be as it was, twice
// in a row, and from then on the session must go on as its twin that was never
// killed. ZYV_RESUME_ROUNDS sets the kills per seed (2), ZYV_RESUME_STEPS the
// most random steps before each (40), ZYV_RESUME_SEED one seed.
#include "PlanSteps.h"
#include "RandomSession.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::Clip;
using zyv::DropDown;
using zyv::ProposalApp;
using zyv::TextInput;

class TestResumeMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { hideUnacceptedPresses(); }
    void cleanupTestCase() { showUnacceptedPresses(); }

    void killedAnywhereResumesAsItWas_data()
    {
        seedRows("ZYV_RESUME_SEED", {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u});
    }
    void killedAnywhereResumesAsItWas()
    {
        QFETCH(quint32, seed);
        const int rounds = envNumber("ZYV_RESUME_ROUNDS", 2);
        const int steps = envNumber("ZYV_RESUME_STEPS", 40);
        const std::unique_ptr<AppFixture> fixture = randomSessionFixture();
        AppFixture &f = *fixture;
        QRandomGenerator random(seed);
        const QList<QStringList> ways = proposalStarts();
        Session session(f, seed);
        const auto begin = [&] {
            const QStringList &way = ways[random.bounded(int(ways.size()))];
            runSteps(f, way);
            session.note(u"start: "_s + way.join(u", "_s));
        };
        begin();
        QStringList resumedOn;
        for (int round = 0; round < rounds; ++round) {
            session.steps(5 + int(random.bounded(steps)));
            // The write happens, then the kill.
            settle(f);
            const bool kept = f.app().keepsWorkInProgress();
            const QStringList before = stage(f.app());
            const zyv::Proposal model = resumable(f.app().proposal());
            session.note(u"-- killed"_s);
            f.restart();
            f.view().viewport()->setUpdatesEnabled(false);
            ProposalApp &app = f.app();
            QVERIFY(!app.isPanelShown(u"resumeErrorWindow"_s));
            // After the full reset or the end of work nothing is offered.
            QCOMPARE(app.isPanelShown(u"resumeWindow"_s), kept);
            if (!kept) {
                begin();
                continue;
            }
            f.press(u"resumeWindow/resumeOkBtn"_s);
            const QStringList after = stage(app);
            const QStringList keptModel =
                QString::fromUtf8(zyv::proposalToJson(model)).split(u'\n');
            const QStringList resumedModel =
                QString::fromUtf8(zyv::proposalToJson(resumable(app.proposal()))).split(u'\n');
            QVERIFY2(
                resumable(app.proposal()).sameDocument(model),
                qPrintable(u"seed %1 round %2: the resumed model differs\n"_s.arg(seed).arg(round) +
                           firstDifference(keptModel, resumedModel) + u"\nlast steps:\n  "_s +
                           session.log()));
            QVERIFY2(after == before, qPrintable(u"seed %1 round %2\n"_s.arg(seed).arg(round) +
                                                 firstDifference(before, after) +
                                                 u"\nlast steps:\n  "_s + session.log()));
            session.note(u"-- resumed"_s);
            QStringList screen = app.proposal().screen.shown;
            screen.sort();
            resumedOn << screen.join(u'+');
        }
        qInfo("seed %u resumed on: %s", seed, qPrintable(resumedOn.join(u", "_s)));
    }

    // Two runs of one session side by side, one of them killed and resumed on
    // the way: from the resume on, every step leaves both stages alike, so no
    // state the model does not hold steers what comes after.
    void aResumedSessionGoesOnAsIfNeverKilled_data() { killedAnywhereResumesAsItWas_data(); }
    void aResumedSessionGoesOnAsIfNeverKilled()
    {
        QFETCH(quint32, seed);
        const int steps = envNumber("ZYV_RESUME_STEPS", 40);
        const std::unique_ptr<AppFixture> killed = randomSessionFixture();
        const std::unique_ptr<AppFixture> kept = randomSessionFixture();
        QRandomGenerator random(seed);
        const QList<QStringList> ways = proposalStarts();
        const QStringList &way = ways[random.bounded(int(ways.size()))];
        runSteps(*killed, way);
        runSteps(*kept, way);
        Session first(*killed, seed), twin(*kept, seed);
        first.keepWorking();
        twin.keepWorking();
        first.leaveHistory();
        twin.leaveHistory();
        const int before = 1 + int(random.bounded(steps));
        first.steps(before);
        twin.steps(before);
        // The kill waits for a moment with nothing up that is not kept.
        for (int n = 0; n < 60 && transientUp(kept->app()); ++n) {
            first.steps(1);
            twin.steps(1);
        }
        if (transientUp(kept->app()) || !kept->app().keepsWorkInProgress())
            QSKIP(qPrintable(u"no moment to kill this session at: "_s +
                             (kept->app().keepsWorkInProgress() ? u"transient"_s : u"not kept"_s)));
        for (AppFixture *f : {killed.get(), kept.get()})
            settle(*f);
        QCOMPARE(sharedStage(*killed), sharedStage(*kept));
        killed->restart();
        killed->view().viewport()->setUpdatesEnabled(false);
        killed->press(u"resumeWindow/resumeOkBtn"_s);
        first.note(u"-- killed and resumed"_s);
        const int after = 1 + int(random.bounded(steps));
        for (int n = 0; n <= after; ++n) {
            if (n > 0) {
                first.steps(1);
                twin.steps(1);
            }
            const QStringList a = sharedStage(*killed), b = sharedStage(*kept);
            QVERIFY2(a == b,
                     qPrintable(u"seed %1, step %2 after the resume\n"_s.arg(seed).arg(n) +
                                firstDifference(b, a) + u"\nlast steps:\n  "_s + first.log()));
        }
    }

    // The zoom at which the paper was fitted steers the bar when the position
    // screen is entered again from the camera screen: it is part of the proposal.
    void theBarKeepsToThePaperFitAfterAResume()
    {
        const std::unique_ptr<AppFixture> killed = randomSessionFixture();
        const std::unique_ptr<AppFixture> kept = randomSessionFixture();
        for (AppFixture *f : {killed.get(), kept.get()}) {
            runSteps(*f, toPaperFit() + QStringList{"press page09ZumenFit/zumenFitOKBtn",
                                                    "press page10PosFit/returnBtn"});
            f->app().onZoom(1.25);
            runSteps(*f, {"press page09ZumenFit/returnBtn"});
            QVERIFY(f->app().isPanelShown(u"page07CameraStart"_s));
            settle(*f);
        }
        killed->restart();
        killed->press(u"resumeWindow/resumeOkBtn"_s);
        for (AppFixture *f : {killed.get(), kept.get()})
            runSteps(*f, {"press page07CameraStart/goto10Btn"});
        QVERIFY(kept->app().clip(u"sq"_s)->size().width() > 0);
        QCOMPARE(killed->app().clip(u"sq"_s)->size().width(),
                 kept->app().clip(u"sq"_s)->size().width());
        QCOMPARE(killed->app().syukusyakuBase10m, kept->app().syukusyakuBase10m);
    }

    // The export turns the controls into their values and hides the buttons
    // while it draws the pages: a kill while its files are still being written
    // resumes the proposal as it stood before the export.
    void aKillDuringAnExportResumesTheProposalAsBefore_data()
    {
        QTest::addColumn<QString>("tab");
        for (const char *tab : {"BtnHaichizu", "BtnSetsudenNatsu", "BtnSetsudenFuyu",
                                "BtnSetsudenTsunen", "BtnMitsumori"})
            QTest::newRow(tab) << QString::fromLatin1(tab);
    }
    void aKillDuringAnExportResumesTheProposalAsBefore()
    {
        const std::unique_ptr<AppFixture> f = randomSessionFixture();
        QFETCH(QString, tab);
        runSteps(*f, proposalStarts().at(5) + QStringList{u"press pageTab/"_s + tab});
        settle(*f);
        const QStringList before = stage(f->app());
        f->platform().workers.hold = true;
        f->press(u"pageTab/saveBtn"_s);
        settle(*f);
        QVERIFY(f->app().isExporting());
        QVERIFY(f->platform().workers.waiting() > 0);
        QCOMPARE(firstDifference(before, stage(f->app())), QString());
        f->restart();
        awaitOffer(*f);
        f->press(u"resumeWindow/resumeOkBtn"_s);
        QCOMPARE(firstDifference(before, stage(f->app())), QString());
    }
};

QTEST_MAIN(TestResumeMonkey)
#include "tst_resume_monkey.moc"
