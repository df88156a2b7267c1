// The update check's reply and window, and the mail button with its prompt, by names.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "model/ExportNames.h"
#include "model/ProposalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTest>

using namespace zyvtest;

namespace {

// The name stands alone for the panel checks, while the press calls below spell it out again in
// their paths, as in updateAlertWindow/BtnUpdateOk, so a renamed panel has to be changed in both
// places.
const QString kUpdate = QStringLiteral("updateAlertWindow");
const QString kPrompt = QStringLiteral("page15deleteZumenFile");
// Both fields are present but empty; the tests compare the whole URL, so an address without them
// would not match.
const QUrl kMail(QStringLiteral("mailto:?subject=&body="));

// A descriptor publishing the given version, with a link when one is given.
QString descriptor(const QString &version, const QString &url = {})
{
    // The version goes in as raw text without XML escaping, so a value holding an ampersand or an
    // angle bracket would make the reply malformed instead of testing the version.
    QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update>"
                                  "<versionNumber>%1</versionNumber>")
                       .arg(version);
    // A null link leaves the url element out, while an empty but non-null string would still write
    // an empty element. Rows that pass QString() therefore test a reply with no url at all.
    if (!url.isNull())
        body += QStringLiteral("<url>%1</url>").arg(url);
    return body + QStringLiteral("</update>");
}

// The PDF of the export at the given time stamp.
QString exportedPdf(AppFixture &f, const QString &stamp)
{
    // The stamp needs all fourteen digits: 20260107090503 is 7 January 2026, 09:05:03. Anything
    // else parses to an invalid time, and the path built from it would match no export.
    const QDateTime at = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
    return zyv::exportFolder(f.platform().home.path(), QStringLiteral("顧客"), at) +
           QLatin1Char('/') + zyv::exportPdfName(QStringLiteral("顧客"));
}

QStringList allScreens()
{
    // The list comes from the application itself, so a screen added there is covered by the
    // comparisons below without a change here.
    return zyv::ProposalApp::screenPanels();
}

// From the cover through a room of 20 x 10 m with traced walls and three icons
// to the result tabs.
void toResultTabsWithWallsAndIcons(AppFixture &f)
{
    runSteps(f, toPlacement());
    // Each press adds one icon, two through Air buttons and one through a Pac button. Tests below
    // rely on the sum and expect PacZYVCnt to be 3, so another button here changes their numbers.
    for (const char *button : {"addAir04Btn", "addAir02Btn", "addPac01Btn"})
        f.press(QStringLiteral("page13Haichi/") + QString::fromLatin1(button));
    f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
}

} // namespace

// Each test builds its own AppFixture, so no plan, request or export carries over from one to the
// next. The fixture's platform stands in for the outside world: tests feed it an update reply,
// move its clock, and then read which URLs were opened and which mail drafts were made. Export and
// mail steps depend on the clock being advanced by hand, so the order of presses and advances is
// part of what is tested.
class TestUpdateAndMail : public QObject
{
    Q_OBJECT
private slots:
    void startUpAsksOnceAndShowsNothing()
    {
        AppFixture f;
        // Building the fixture is enough to send the request; the list must hold exactly one
        // entry, so a second check at start-up fails here too.
        QCOMPARE(f.platform().update.requested, QList<QUrl>{QUrl(QStringLiteral(ZYV_UPDATE_URL))});
        // The comparison above would pass with whatever address the macro holds, so the scheme is
        // pinned separately.
        QCOMPARE(f.platform().update.requested.first().scheme(), QStringLiteral("https"));
        QVERIFY(!f.app().isPanelShown(kUpdate));
        QVERIFY(f.app().korrinURL.isEmpty());
    }

    // The window and the stored link are separate results. A reply with the same version shows
    // nothing yet still leaves its link in korrinURL, while a reply that is rejected leaves the
    // link empty as well.
    void reply_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("link");
        // Taking the version from the build keeps the rows valid after a version change: the
        // current version with .1 appended is newer, and the version itself is the same.
        const QString current = QStringLiteral(ZYV_APP_VERSION);
        const QString link = QStringLiteral("https://example.com/dl");
        QTest::newRow("newer") << descriptor(current + QStringLiteral(".1"), link) << true << link;
        QTest::newRow("newer, no url")
            << descriptor(current + QStringLiteral(".1")) << true << QString();
        QTest::newRow("the same") << descriptor(current, link) << false << link;
        // The element names are the expected ones, but the default namespace puts them in urn:u,
        // and such elements do not count: neither the 99 nor the link is taken.
        QTest::newRow("default namespace")
            << QStringLiteral("<update xmlns=\"urn:u\"><versionNumber>99</versionNumber>"
                              "<url>https://example.com/dl</url></update>")
            << false << QString();
        // The closing update tag arrives while versionNumber is still open, so the 99 read before
        // the error must not be used.
        QTest::newRow("not well-formed")
            << QStringLiteral("<update><versionNumber>99</update>") << false << QString();
        // Two versions make the reply ambiguous. It is dropped whole, so the link, which occurs
        // only once, is not kept either.
        QTest::newRow("two versions")
            << QStringLiteral("<u><versionNumber>99</versionNumber><versionNumber>98"
                              "</versionNumber><url>https://example.com/dl</url></u>")
            << false << QString();
    }
    void reply()
    {
        QFETCH(QString, body);
        QFETCH(bool, shown);
        QFETCH(QString, link);
        AppFixture f;
        f.tap(QStringLiteral("page00Hyousi"));
        QVERIFY(f.platform().update.answer(body));
        QCOMPARE(f.app().isPanelShown(kUpdate), shown);
        QCOMPARE(f.app().korrinURL, link);
        // Only membership is asked for: the top screen must stay shown under the update window as
        // well as without it.
        QCOMPARE(f.shownAmong(allScreens()).contains(QStringLiteral("page01Top")), true);
        // Handling a reply, good or bad, must not send another request.
        QCOMPARE(f.platform().update.requested.size(), 1);
    }

    // A hostile server's reply, at every start: the run goes on with nothing
    // shown and one line in the debug log.
    void hostileReplyLeavesOneLogLine_data()
    {
        QTest::addColumn<QString>("body");
        // The result is well-formed, as nested(2) gives two opening tags followed by two closing
        // ones, so depth alone sets these replies apart from ordinary ones.
        const auto nested = [](int levels) {
            return QStringLiteral("<a>").repeated(levels) + QStringLiteral("</a>").repeated(levels);
        };
        QTest::newRow("70 000 levels in versionNumber")
            << QStringLiteral("<r><versionNumber>%1</versionNumber></r>").arg(nested(70000));
        QTest::newRow("70 000 levels in url")
            << QStringLiteral("<r><versionNumber>99</versionNumber><url>%1</url></r>")
                   .arg(nested(70000));
        QTest::newRow("100 000 levels") << nested(100000);
        // The reply itself is under half a million characters, but expanding 150 000 references to
        // a 4000 character entity would give 600 million, so a limit on the size received would
        // not be enough.
        QTest::newRow("an entity referenced 150 000 times")
            << QStringLiteral("<!DOCTYPE r [<!ENTITY e \"%1\">]><r><versionNumber>99"
                              "</versionNumber><url>%2</url></r>")
                   .arg(QString(4000, u'x'), QStringLiteral("&e;").repeated(150000));
        // The reply is small and well-formed, with one version and one link; what stands out is
        // the link's 3000 characters.
        QTest::newRow("a long url") << descriptor(QStringLiteral("99"), QString(3000, u'u'));
    }
    void hostileReplyLeavesOneLogLine()
    {
        QFETCH(QString, body);
        // A message handler is a plain function pointer, so the lambda can capture nothing and
        // needs a static list to write to. The list outlives each data row and is cleared before
        // use.
        static QStringList lines;
        lines.clear();
        // Debug output of this category has to be switched on explicitly, or the expected line
        // might never reach the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("zyv.update.debug=true"));
        // The handler goes in before the fixture is built, so lines logged during start-up count
        // towards the one allowed. The message type is ignored: a warning in the same category
        // would count as well. Messages of other categories are swallowed while it is installed.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (context.category && QByteArrayView(context.category) == "zyv.update")
                    lines.append(message);
            });
        AppFixture f;
        f.tap(QStringLiteral("page00Hyousi"));
        QVERIFY(f.platform().update.answer(body));
        // The previous handler and the default rules return before the comparisons below, because
        // a failing QCOMPARE leaves the function at once and would skip them.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
        QCOMPARE(lines.size(), 1);
        QVERIFY(!f.app().isPanelShown(kUpdate));
        QVERIFY(f.app().korrinURL.isEmpty());
        QCOMPARE(f.shownAmong(allScreens()), QStringList{QStringLiteral("page01Top")});
    }

    void replyOverTheErrorWindowShowsBoth()
    {
        AppFixture f;
        // The size page is confirmed without any step that types a size, which is what brings up
        // the error window.
        runSteps(f, toDrawingChoice() +
                        QStringList{QStringLiteral("press page04Zumen/zumenNashiBtn"),
                                    QStringLiteral("press page06RoomSizeSet/roomSizeOKBtn")});
        QVERIFY(f.app().isPanelShown(QStringLiteral("errorMsgWindow")));
        QVERIFY(f.platform().update.answer(descriptor(QStringLiteral("999"))));
        QCOMPARE(f.shownAmong({QStringLiteral("page06RoomSizeSet"),
                               QStringLiteral("errorMsgWindow"), kUpdate}),
                 (QStringList{QStringLiteral("page06RoomSizeSet"), QStringLiteral("errorMsgWindow"),
                              kUpdate}));
        // The update window lies above; once it is closed, the message still waits.
        f.press(QStringLiteral("updateAlertWindow/BtnUpdateCancel"));
        QCOMPARE(f.shownAmong({QStringLiteral("errorMsgWindow"), kUpdate}),
                 QStringList{QStringLiteral("errorMsgWindow")});
        f.press(QStringLiteral("errorMsgWindow/BtnErrorOK"));
        QCOMPARE(
            f.shownAmong({QStringLiteral("page06RoomSizeSet"), QStringLiteral("errorMsgWindow")}),
            QStringList{QStringLiteral("page06RoomSizeSet")});
    }

    void cancelChangesNothingElse()
    {
        AppFixture f;
        f.tap(QStringLiteral("page00Hyousi"));
        // The screens are noted before the reply arrives, so the later comparison shows that
        // opening and closing the window left them as they were.
        const QStringList before = f.shownAmong(allScreens());
        QVERIFY(f.platform().update.answer(
            descriptor(QStringLiteral("999"), QStringLiteral("https://example.com/dl"))));
        f.press(QStringLiteral("updateAlertWindow/BtnUpdateCancel"));
        QCOMPARE(f.shownAmong(allScreens()), before);
        // The reply carried a valid https link, so an empty list shows that cancelling does not
        // follow it.
        QVERIFY(f.platform().urls.opened.isEmpty());
        QCOMPARE(f.platform().update.requested.size(), 1);
        // The run goes on as before.
        f.press(QStringLiteral("page01Top/newFileBtn"));
        QVERIFY(f.app().isPanelShown(QStringLiteral("page02Registration")));
        QVERIFY(!f.app().isPanelShown(kUpdate));
    }

    void ok_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://example.com/app/get?v=2") << true;
        // A null string makes the descriptor leave the url element out, so this is a new version
        // published without a link.
        QTest::newRow("empty") << QString() << false;
        // Only web pages over https are handed on.
        QTest::newRow("http") << QStringLiteral("http://example.com/app") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)") << false;
        // The scheme is right but the host between the slashes is empty, so checking the scheme
        // alone would let this one through.
        QTest::newRow("no host") << QStringLiteral("https:///x") << false;
    }
    void ok()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        AppFixture f;
        f.tap(QStringLiteral("page00Hyousi"));
        QVERIFY(f.platform().update.answer(descriptor(QStringLiteral("999"), link)));
        // The window appears for each of these links; whether the link may be opened is decided
        // only when OK is pressed.
        QVERIFY(f.app().isPanelShown(kUpdate));
        f.press(QStringLiteral("updateAlertWindow/BtnUpdateOk"));
        // The window closes and the top screen stays in each case, so a refused link differs only
        // in that nothing is opened.
        QCOMPARE(f.platform().urls.opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QVERIFY(!f.app().isPanelShown(kUpdate));
        QCOMPARE(f.shownAmong(allScreens()), QStringList{QStringLiteral("page01Top")});
    }

    void buttonsAreWiredWhenNothingIsShown()
    {
        AppFixture f;
        // Version 0 is not newer, so the reply opens no window. The panel is then shown by hand to
        // prove that its button works without a reply having opened it.
        QVERIFY(f.platform().update.answer(descriptor(QStringLiteral("0"))));
        QVERIFY(!f.app().isPanelShown(kUpdate));
        f.app().showPanel(kUpdate);
        f.press(QStringLiteral("updateAlertWindow/BtnUpdateCancel"));
        QVERIFY(!f.app().isPanelShown(kUpdate));
    }

    void mailBeforeAnyExport_data()
    {
        QTest::addColumn<bool>("handled");
        QTest::newRow("a mail application") << true;
        QTest::newRow("no mail application") << false;
    }
    void mailBeforeAnyExport()
    {
        QFETCH(bool, handled);
        AppFixture f;
        // This sets whether opening a URL succeeds. The attempt is recorded either way, so both
        // rows expect the same URL and differ only in the prompt's text.
        f.platform().urls.accepts = handled;
        // The result tabs are shown directly, without drawing a plan, so the button is tried with
        // no proposal behind it.
        runSteps(f, {QStringLiteral("tap page00Hyousi"), QStringLiteral("show pageTab"),
                     QStringLiteral("show ctnMitsumori")});
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        QCOMPARE(f.platform().urls.opened, QList<QUrl>{kMail});
        QCOMPARE(f.platform().urls.opened.first().toString(),
                 QStringLiteral("mailto:?subject=&body="));
        QVERIFY(f.app().isPanelShown(kPrompt));
        // The prompt says whether the new message opened, never that it did when not.
        QCOMPARE(f.app().node(QStringLiteral("page15deleteZumenFile/mailOpened"))->isVisible(),
                 handled);
        QCOMPARE(f.app().node(QStringLiteral("page15deleteZumenFile/mailNotOpened"))->isVisible(),
                 !handled);
    }

    void cancelThenMailAgain()
    {
        AppFixture f;
        toResultTabsWithWallsAndIcons(f);
        QVERIFY(f.app().isPanelShown(QStringLiteral("pageTab")));
        const QStringList tabs = f.shownAmong(allScreens());
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        f.press(QStringLiteral("page15deleteZumenFile/BtnDeleteZumenCancel"));
        QCOMPARE(f.shownAmong(allScreens()), tabs);
        // Opening the message and cancelling the prompt must leave the plan alone: the three icons
        // are still counted.
        QCOMPARE(f.app().PacZYVCnt, 3u);
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        QCOMPARE(f.platform().urls.opened, (QList<QUrl>{kMail, kMail}));
        QVERIFY(f.app().isPanelShown(kPrompt));
    }

    // Once exported, the mail carries the PDF: the latest export's while nothing
    // changed, a new export's (with its notices) once something did.
    void mailAfterExport_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing since") << QString();
        QTest::newRow("another tab only") << QStringLiteral("tab");
        QTest::newRow("a quotation count since") << QStringLiteral("count");
        // The files of an earlier run are not known to this one: exported afresh.
        QTest::newRow("resumed in a new run") << QStringLiteral("restart");
    }
    void mailAfterExport()
    {
        QFETCH(QString, change);
        AppFixture f;
        toResultTabsWithWallsAndIcons(f);
        f.press(QStringLiteral("pageTab/saveBtn"));
        // The export runs on the fixture's clock: the PDF is looked for only after this advance.
        f.platform().clock.advance(30);
        const QString first = exportedPdf(f, QStringLiteral("20260107090503"));
        QVERIFY(QFile::exists(first));
        f.platform().clock.advance(1000);
        // Only this moves the time used in folder names, from 090503 to 090603; the advances above
        // do not show in the stamp. Without it a second export could not be told from the first by
        // its path.
        f.platform().clock.setNow(f.platform().clock.now().addSecs(60));
        if (change == QStringLiteral("restart")) {
            settle(f);
            f.restart();
            f.press(QStringLiteral("resumeWindow/resumeOkBtn"));
            QVERIFY(f.app().isPanelShown(QStringLiteral("pageTab")));
        } else if (change == QStringLiteral("tab")) {
            f.press(QStringLiteral("pageTab/BtnMitsumori"));
        } else if (change == QStringLiteral("count")) {
            // Both this case and the one before open the same tab, so the count picked next is the
            // only difference, and it alone must call for a new export.
            f.press(QStringLiteral("pageTab/BtnMitsumori"));
            f.pick(QStringLiteral("ctnMitsumori/CbBuzaiNum01"), 4);
        }
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        // These two cases must export again. The save window then shows right after the press, and
        // no draft exists until the clock has moved on and the new PDF is there to attach.
        const bool again = change == QStringLiteral("count") || change == QStringLiteral("restart");
        QCOMPARE(f.app().node(QStringLiteral("saveAlertWindow"))->isVisible(), again);
        if (again) {
            QVERIFY(f.platform().mail.drafts.isEmpty());
            f.platform().clock.advance(30);
        }
        QCOMPARE(f.platform().mail.drafts.size(), 1);
        const zyv::MailDraft draft = f.platform().mail.drafts.first();
        QCOMPARE(draft.attachment,
                 again ? exportedPdf(f, QStringLiteral("20260107090603")) : first);
        QVERIFY(QFile::exists(draft.attachment));
        QCOMPARE(draft.subject, QStringLiteral("ソルネファン　ご提案書（顧客様）"));
        const zyv::ProposalRecord &record = f.app().proposal().record;
        QVERIFY(draft.body.contains(record.number + QStringLiteral("（第1版）")));
        // The total is read from the quotation screen, so the mail must quote the figure shown
        // there, including the one changed by the new count.
        const QString total = f.app().label(QStringLiteral("ctnMitsumori/tbGoukei"))->text();
        QVERIFY(draft.body.contains(QStringLiteral("お見積り合計：%1円（税抜）").arg(total)));
        // A draft with an attachment goes through the mail interface alone; a mailto URL opened
        // besides would give the user a second message.
        QVERIFY(f.platform().urls.opened.isEmpty());
        QVERIFY(f.app().isPanelShown(kPrompt));
        QVERIFY(f.app().node(QStringLiteral("page15deleteZumenFile/mailOpened"))->isVisible());
        QVERIFY(
            !f.app().node(QStringLiteral("page15deleteZumenFile/tbMailAttachHint"))->isVisible());
    }

    // A proposal not exported yet, a new one or a new revision, opens the empty
    // message whatever another proposal exported before it in the same run (the
    // earlier one's PDF had the button export and send the new one at once).
    void anUnexportedProposalsMailIsEmpty_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("restart");
        QTest::newRow("a new proposal") << QStringLiteral("new") << false;
        QTest::newRow("a new revision") << QStringLiteral("revision") << false;
        QTest::newRow("a new revision in a new run") << QStringLiteral("revision") << true;
    }
    void anUnexportedProposalsMailIsEmpty()
    {
        QFETCH(QString, next);
        QFETCH(bool, restart);
        AppFixture f;
        toResultTabsWithWallsAndIcons(f);
        f.press(QStringLiteral("pageTab/saveBtn"));
        f.platform().clock.advance(30);
        f.platform().clock.advance(1000);
        f.press(QStringLiteral("returnTopBtn"));
        f.press(QStringLiteral("returnTopAlertWindow/BtnReturnTopAlert"));
        f.platform().clock.advance(1000);
        // The library and a restarted run both depend on what the store has written, so pending
        // writes must finish before either goes on.
        f.app().proposalStore()->waitForWrites();
        if (restart) {
            f.restart();
            f.tap(QStringLiteral("page00Hyousi"));
        }
        if (next == QStringLiteral("new")) {
            // The room's sizes stay typed from the first proposal.
            f.app().input(QStringLiteral("page06RoomSizeSet/roomSizeYokoTB"))->setText({});
            f.app().input(QStringLiteral("page06RoomSizeSet/roomSizeTateTB"))->setText({});
            // The first step leaves the cover, which this run has already done, so the plan is
            // replayed from its second step.
            runSteps(f, toPlacement().mid(1));
            f.press(QStringLiteral("page13Haichi/addAir04Btn"));
            f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        } else {
            f.press(QStringLiteral("page01Top/proposalLibraryBtn"));
            // The library's folders are read on a worker.
            QTRY_VERIFY(f.app().node(QStringLiteral("page16Library/proposalRow01")));
            f.tap(QStringLiteral("page16Library/proposalRow01"));
            f.press(QStringLiteral("page16Library/libraryReviseBtn"));
            QCOMPARE(f.app().proposal().record.revision, 2);
        }
        QVERIFY(f.app().isPanelShown(QStringLiteral("pageTab")));
        // This is the condition the test rests on: the first proposal was exported, but that must
        // not mark the current one as exported.
        QVERIFY(!f.app().proposal().record.exported);
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        // No save window means that the press started no export, in contrast to a changed proposal
        // that had been exported before.
        QVERIFY(!f.app().node(QStringLiteral("saveAlertWindow"))->isVisible());
        QCOMPARE(f.platform().urls.opened, QList<QUrl>{kMail});
        QVERIFY(f.platform().mail.drafts.isEmpty());
        QVERIFY(f.app().isPanelShown(kPrompt));
    }

    // A mail application takes a moment to start: a second press meanwhile starts
    // no second one, and the prompt comes with the answer.
    void mailWhileTheMailApplicationStarts()
    {
        AppFixture f;
        // The answer is held back until the test gives it, which leaves time for a second press
        // while the first is still pending.
        f.platform().mail.hold = true;
        toResultTabsWithWallsAndIcons(f);
        f.press(QStringLiteral("pageTab/saveBtn"));
        f.platform().clock.advance(30);
        f.platform().clock.advance(1000);
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        QCOMPARE(f.platform().mail.drafts.size(), 1);
        QVERIFY(!f.app().isPanelShown(kPrompt));
        f.platform().mail.answer(true);
        QVERIFY(f.app().isPanelShown(kPrompt));
        f.press(QStringLiteral("page15deleteZumenFile/BtnDeleteZumenCancel"));
        // Once answered, the button must work again, so a second draft appears; a pending mark
        // left standing would keep the count at 1.
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        QCOMPARE(f.platform().mail.drafts.size(), 2);
    }

    // The export the mail button starts fails: its notice says why, and nothing
    // is sent, neither the stale PDF nor an empty message.
    void mailWhenTheNewExportFails()
    {
        AppFixture f;
        toResultTabsWithWallsAndIcons(f);
        f.press(QStringLiteral("pageTab/saveBtn"));
        f.platform().clock.advance(30);
        f.platform().clock.advance(1000);
        f.platform().clock.setNow(f.platform().clock.now().addSecs(60));
        f.press(QStringLiteral("pageTab/BtnMitsumori"));
        // The changed count makes the first PDF out of date, so the mail button has to start an
        // export and cannot simply attach the old file.
        f.pick(QStringLiteral("ctnMitsumori/CbBuzaiNum01"), 4);
        // The case's folder is a file now: no export can go there.
        const QString caseFolder = QDir(f.platform().home.path())
                                       .filePath(QStringLiteral("ZYVFan/提案書データ/") +
                                                 zyv::exportCaseName(QStringLiteral("顧客")));
        QVERIFY(QDir(caseFolder).removeRecursively());
        // The folder has to be removed first, since a file cannot take its name while it exists.
        // With a plain file in that place, no time-stamped folder can be created below it.
        QFile blocker(caseFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        f.platform().clock.advance(30);
        QVERIFY(f.app().node(QStringLiteral("saveErrorWindow"))->isVisible());
        QVERIFY(f.platform().mail.drafts.isEmpty());
        QVERIFY(f.platform().urls.opened.isEmpty());
        QVERIFY(!f.app().isPanelShown(kPrompt));
    }

    // No mail application takes the attachment: the message without it, the
    // export folder opened, and the prompt says to attach it from there.
    void mailWithoutAWayToAttach()
    {
        AppFixture f;
        f.platform().mail.refuses = true;
        toResultTabsWithWallsAndIcons(f);
        f.press(QStringLiteral("pageTab/saveBtn"));
        f.platform().clock.advance(30);
        const QString pdf = exportedPdf(f, QStringLiteral("20260107090503"));
        f.platform().clock.advance(1000);
        f.press(QStringLiteral("pageTab/sendMailBtn"));
        // The draft with the attachment is tried first and recorded even though it is refused; the
        // two URLs checked below are the fallback.
        QCOMPARE(f.platform().mail.drafts.size(), 1);
        const QList<QUrl> opened = f.platform().urls.opened;
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).scheme(), QStringLiteral("mailto"));
        // The subject is percent-encoded inside the URL, so the query is decoded before the
        // Japanese text is searched for.
        QVERIFY(opened.at(0)
                    .query(QUrl::FullyDecoded)
                    .contains(QStringLiteral("ソルネファン　ご提案書（顧客様）")));
        QVERIFY(!opened.at(0).toString().contains(QStringLiteral("attach")));
        // The folder is opened, not the PDF: absolutePath drops the file name and leaves the
        // folder of the 090503 export.
        QCOMPARE(opened.at(1), QUrl::fromLocalFile(QFileInfo(pdf).absolutePath()));
        QVERIFY(f.app().isPanelShown(kPrompt));
        QVERIFY(
            f.app().node(QStringLiteral("page15deleteZumenFile/tbMailAttachHint"))->isVisible());
        QCOMPARE(f.app().label(QStringLiteral("page15deleteZumenFile/tbMailAttachHint"))->text(),
                 QStringLiteral("PDFはフォルダから添付してください"));
        // The message that says the mail opened with its PDF gives way to one that
        // says the folder opened too.
        QVERIFY(f.app().node(QStringLiteral("page15deleteZumenFile/mailOpenedNoPdf"))->isVisible());
        QVERIFY(!f.app().node(QStringLiteral("page15deleteZumenFile/mailOpened"))->isVisible());
    }

    void confirmReturnsToTheTopWithThePlanCleared()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        toResultTabsWithWallsAndIcons(f);
        // The plan must hold something first, or the checks for empty lists at the end would pass
        // without anything having been cleared.
        QVERIFY(!app.cornerArr.isEmpty());
        QCOMPARE(app.PacZYVCnt, 3u);
        // A page of an earlier export stays where it was written.
        const QString folder =
            QDir(f.platform().home.path())
                .filePath(QStringLiteral("ZYVFan/提案書データ/顧客/20260107090503"));
        // The page is written by the test itself and nothing is exported, which is why the mail
        // below is still the empty message.
        QVERIFY(QDir().mkpath(folder));
        QFile page(QDir(folder).filePath(QStringLiteral("顧客_配置図.png")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("png");
        page.close();

        f.press(QStringLiteral("pageTab/sendMailBtn"));
        // Despite the button's name no exported file is deleted: it clears the plan in memory and
        // returns to the top, and the page on disk must still exist afterwards.
        f.press(QStringLiteral("page15deleteZumenFile/deleteZumenFileBtn"));
        QCOMPARE(f.shownAmong(allScreens()), QStringList{QStringLiteral("page01Top")});
        QVERIFY(app.cornerArr.isEmpty());
        QVERIFY(app.spriteArr.isEmpty());
        QCOMPARE(app.PacZYVCnt, 0u);
        // The kinds are numbered from 1, up to 8 for the Air lists and up to 5 for the Pac lists.
        // Each list is checked, since a count of 0 alone would not show icons left behind in one
        // of them.
        for (int kind = 1; kind <= 8; ++kind)
            QVERIFY(app.myAirArr[kind].isEmpty());
        for (int kind = 1; kind <= 5; ++kind)
            QVERIFY(app.myPacArr[kind].isEmpty());
        QVERIFY(page.exists());
        QCOMPARE(f.platform().urls.opened, QList<QUrl>{kMail});
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it; without that the test would not link.
QTEST_MAIN(TestUpdateAndMail)
#include "tst_update_and_mail.moc"
