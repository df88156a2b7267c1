// Leaving the application: Ctrl+Q and the window's close ask first, never in
// the middle of an export; F11 and Escape switch full screen.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "app/Window.h"
#include "design/Screens.h"

#include <QDir>
#include <QFile>

#include <QSignalSpy>
#include <QTest>

using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

const QStringList kWindows = {u"page00Hyousi"_s, u"pageTab"_s, u"quitWindow"_s};
const QStringList kQuitTexts = {u"quitNoWork"_s, u"quitLost"_s, u"quitKept"_s};

// The texts of the quit question that show.
QStringList quitTextsShown(AppFixture &f)
{
    QStringList shown;
    for (const QString &name : kQuitTexts)
        if (QGraphicsObject *text = f.app().node(u"quitWindow/"_s + name);
            text && text->isVisible())
            shown.append(name);
    return shown;
}

void askToQuit(AppFixture &f, const QString &how)
{
    if (how == u"ctrl+q"_s)
        QTest::keyClick(&f.view(), Qt::Key_Q, Qt::ControlModifier);
    else
        QVERIFY(!f.view().close());
}

} // namespace

class TestQuit : public QObject
{
    Q_OBJECT
private slots:
    void asksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+Q") << u"ctrl+q"_s;
        QTest::newRow("window's close") << u"close"_s;
    }

    void asksFirst()
    {
        QFETCH(QString, how);
        AppFixture f;
        zyv::connectWindow(f.app(), f.view());
        QSignalSpy confirmed(&f.app(), &zyv::ProposalApp::quitConfirmed);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"page00Hyousi"_s});

        askToQuit(f, how);
        QCOMPARE(f.shownAmong(kWindows), (QStringList{u"page00Hyousi"_s, u"quitWindow"_s}));
        // No proposal yet: the window speaks of no work.
        QCOMPARE(quitTextsShown(f), QStringList{u"quitNoWork"_s});
        QVERIFY(f.view().isVisible());
        QCOMPARE(confirmed.count(), 0);

        // Asking again while the window is up changes nothing.
        askToQuit(f, how);
        QCOMPARE(f.shownAmong(kWindows), (QStringList{u"page00Hyousi"_s, u"quitWindow"_s}));

        f.press(u"quitWindow/BtnQuitCancel"_s);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"page00Hyousi"_s});
        QVERIFY(f.view().isVisible());
        QCOMPARE(confirmed.count(), 0);

        askToQuit(f, how);
        f.press(u"quitWindow/BtnQuitOK"_s);
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(!f.view().isVisible());
    }

    // The question says what becomes of the proposal in progress, and nothing
    // of work before a proposal exists or after it has ended.
    void saysWhatBecomesOfTheWork_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::newRow("cover at the start") << u"cover"_s << u"quitNoWork"_s;
        QTest::newRow("top menu") << u"top"_s << u"quitNoWork"_s;
        QTest::newRow("registration typed, not confirmed") << u"typed"_s << u"quitNoWork"_s;
        QTest::newRow("registration confirmed") << u"registered"_s << u"quitKept"_s;
        QTest::newRow("kept work not written") << u"unwritten"_s << u"quitLost"_s;
        QTest::newRow("last run's work offered") << u"offered"_s << u"quitKept"_s;
        QTest::newRow("last run's work still being read") << u"reading"_s << u"quitKept"_s;
        QTest::newRow("last run's work set aside") << u"declined"_s << u"quitNoWork"_s;
        QTest::newRow("after the return to the top") << u"returned"_s << u"quitNoWork"_s;
    }

    void saysWhatBecomesOfTheWork()
    {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        AppFixture f;
        const QStringList registered = toDrawingChoice().mid(0, 4);
        if (situation == u"top"_s) {
            runSteps(f, {u"tap page00Hyousi"_s});
        } else if (situation == u"typed"_s) {
            runSteps(f, registered.mid(0, 3));
        } else if (situation == u"registered"_s) {
            runSteps(f, registered);
        } else if (situation == u"unwritten"_s) {
            // A file where the kept proposals' folder should be.
            QFile blocker(QDir(f.platform().data.path()).filePath(u"proposals"_s));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            runSteps(f, registered);
        } else if (situation == u"offered"_s || situation == u"declined"_s) {
            runSteps(f, registered);
            settle(f);
            f.restart();
            QVERIFY(f.app().isPanelShown(u"resumeWindow"_s));
            if (situation == u"declined"_s)
                f.press(u"resumeWindow/resumeCancelBtn"_s);
        } else if (situation == u"reading"_s) {
            runSteps(f, registered);
            settle(f);
            f.platform().workers.hold = true;
            f.restart();
            QVERIFY(!f.app().isPanelShown(u"resumeWindow"_s));
        } else if (situation == u"returned"_s) {
            runSteps(f, toDrawingChoice() +
                            QStringList{u"press returnTopBtn"_s,
                                        u"press returnTopAlertWindow/BtnReturnTopAlert"_s});
        }
        settle(f);

        zyv::connectWindow(f.app(), f.view());
        askToQuit(f, u"ctrl+q"_s);
        QVERIFY(f.app().isPanelShown(u"quitWindow"_s));
        QCOMPARE(quitTextsShown(f), QStringList{text});
        const zyv::design::WindowText &shown = zyv::design::windowText(text);
        QCOMPARE(shown.title, u"終了しますか？"_s);
        const bool speaksOfWork = shown.body.contains(u"作成中"_s);
        QCOMPARE(speaksOfWork, text != u"quitNoWork"_s);
        QVERIFY(!shown.body.contains(u"提案書"_s) || text != u"quitNoWork"_s);
    }

    // The export writes its pages in one go after 30 ms: a request meanwhile is
    // asked once it has ended, and only once.
    void waitsForTheExport()
    {
        AppFixture f;
        zyv::connectWindow(f.app(), f.view());
        f.openResultTabs();
        f.press(u"pageTab/saveBtn"_s);
        QVERIFY(f.app().isExporting());

        askToQuit(f, u"ctrl+q"_s);
        askToQuit(f, u"close"_s);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"pageTab"_s});

        f.platform().clock.advance(30);
        QVERIFY(!f.app().isExporting());
        QCOMPARE(f.shownAmong(kWindows), (QStringList{u"pageTab"_s, u"quitWindow"_s}));
        // The saved notice stays for its second, under the question.
        f.platform().clock.advance(1000);
        f.press(u"quitWindow/BtnQuitCancel"_s);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"pageTab"_s});

        // A later export does not bring the question back.
        f.press(u"pageTab/saveBtn"_s);
        f.platform().clock.advance(30);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"pageTab"_s});
    }

    // Asked during an export or while its saved notice shows, the question
    // takes its own buttons' first press, the notice still up below it.
    void takesItsButtonsOverTheSavedNotice_data()
    {
        QTest::addColumn<bool>("duringExport");
        QTest::addColumn<QString>("button");
        for (const bool during : {true, false}) {
            const char *when = during ? "asked during the export" : "asked during the notice";
            QTest::addRow("%s, cancel", when) << during << u"BtnQuitCancel"_s;
            QTest::addRow("%s, quit", when) << during << u"BtnQuitOK"_s;
        }
    }

    void takesItsButtonsOverTheSavedNotice()
    {
        QFETCH(bool, duringExport);
        QFETCH(QString, button);
        AppFixture f;
        zyv::connectWindow(f.app(), f.view());
        QSignalSpy confirmed(&f.app(), &zyv::ProposalApp::quitConfirmed);
        f.openResultTabs();
        f.press(u"pageTab/saveBtn"_s);
        if (duringExport)
            askToQuit(f, u"ctrl+q"_s);
        f.platform().clock.advance(30);
        QVERIFY(!f.app().isExporting());
        QVERIFY(f.app().node(u"saveFinishWindow"_s)->isVisible());
        if (!duringExport)
            askToQuit(f, u"close"_s);
        QCOMPARE(f.shownAmong(kWindows), (QStringList{u"pageTab"_s, u"quitWindow"_s}));

        f.press(u"quitWindow/"_s + button);
        QCOMPARE(f.shownAmong(kWindows), QStringList{u"pageTab"_s});
        QCOMPARE(confirmed.count(), button == u"BtnQuitOK"_s ? 1 : 0);
        QCOMPARE(f.view().isVisible(), button != u"BtnQuitOK"_s);
    }

    // A drop-down list left open lies over every window: it closes when the
    // question comes, so the question takes the first press.
    void takesItsButtonsOverAnOpenList()
    {
        AppFixture f;
        zyv::connectWindow(f.app(), f.view());
        f.openResultTabs();
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        f.tap(u"setsudenInput/CbPacType01"_s);
        QVERIFY(f.app().dropDown(u"setsudenInput/CbPacType01"_s)->isListOpen());

        askToQuit(f, u"ctrl+q"_s);
        f.press(u"quitWindow/BtnQuitCancel"_s);
        QVERIFY(!f.app().isPanelShown(u"quitWindow"_s));
        QVERIFY(!f.app().dropDown(u"setsudenInput/CbPacType01"_s)->isListOpen());
    }

    void fullScreenKeys()
    {
        AppFixture f;
        zyv::StageView &view = f.view();
        QVERIFY(!view.isFullScreen());
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isFullScreen());
        QTest::keyClick(&view, Qt::Key_F11);
        QVERIFY(view.isFullScreen());
        QTest::keyClick(&view, Qt::Key_F11);
        QVERIFY(!view.isFullScreen());
        QTest::keyClick(&view, Qt::Key_F11);
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isFullScreen());
        // A window the user sized comes back at that size.
        view.resize(900, 540);
        QTest::keyClick(&view, Qt::Key_F11);
        QVERIFY(view.isFullScreen());
        QTest::keyClick(&view, Qt::Key_Escape);
        QTRY_COMPARE(view.size(), QSize(900, 540));
        // Back in a window, the whole stage still shows.
        QTRY_VERIFY(view.stageScale() > 0);
        QCOMPARE(view.mapFromScene(QPointF(0, 0)).x() >= 0, true);
    }
};

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
