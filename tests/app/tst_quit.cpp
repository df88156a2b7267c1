// Leaving the application: Ctrl+Q and the window's close ask first, never in
// the middle of an export; F11 and Escape switch full screen.
#include "AppFixture.h"
#include "app/Window.h"

#include <QSignalSpy>
#include <QTest>

using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

const QStringList kWindows = {u"page00Hyousi"_s, u"pageTab"_s, u"quitWindow"_s};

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
        // Nothing is kept between runs: the window says the work is lost.
        QVERIFY(f.app().node(u"quitWindow/quitLost"_s)->isVisible());
        QVERIFY(!f.app().node(u"quitWindow/quitKept"_s)->isVisible());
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
