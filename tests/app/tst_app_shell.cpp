// The shell through its names: start-up, opening screens, checks and the full reset.
#include "AppFixture.h"
#include "PlanSteps.h"

#include <QSignalSpy>
#include <QTest>

using namespace zyvtest;

namespace {

// Drives the application from its cover by named taps, presses and typed texts, then reads which
// screens, messages and values result. The screen tests replay step lists that build on one
// another and compare the whole set of visible screens, so a screen wrongly left up fails as well
// as a missing one. The check tests skip the route, fill the inputs directly and call checkPage
// with a screen's number. The reset test first sets many values away from their start, then sorts
// them into cleared and kept.
const QStringList kScreens = {
    QStringLiteral("page00Hyousi"),         QStringLiteral("page01Top"),
    QStringLiteral("page02Registration"),   QStringLiteral("page02AlertWindow"),
    QStringLiteral("page03Ceil"),           QStringLiteral("page04Zumen"),
    QStringLiteral("page05Shukushaku"),     QStringLiteral("page06RoomSizeSet"),
    QStringLiteral("page07CameraStart"),    QStringLiteral("page14LoadImage"),
    QStringLiteral("returnTopAlertWindow"), QStringLiteral("errorMsgWindow"),
    QStringLiteral("updateAlertWindow"),
};

// A step is a verb, a path and, for typing, the text. The cover has to be tapped away before the
// top menu's button is used.
const QStringList kToRegistration = {QStringLiteral("tap page00Hyousi"),
                                     QStringLiteral("press page01Top/newFileBtn")};
// A customer name is typed because OK with an empty one opens a question window and does not go on
// to the ceiling.
const QStringList kToCeiling =
    kToRegistration + QStringList{QStringLiteral("type page02Registration/clientNameTB 顧客"),
                                  QStringLiteral("press page02Registration/RegistrationOKBtn")};
const QStringList kToDrawingChoice =
    kToCeiling + QStringList{QStringLiteral("press page03Ceil/ceilLowBtn")};

// Reads the message clips themselves, not the window around them. A clip stays marked visible
// after the window is closed, so this tells what the last check chose, not what the user sees.
QStringList visibleMessages(zyv::ProposalApp &app)
{
    QStringList shown;
    // The number starts with the code of the check: 51 and 52 come from check 5, 61 to 63 from
    // check 6. The messages 11 to 14 are the single ones of checks 11 to 14.
    for (const char *name : {"message2", "message51", "message52", "message61", "message62",
                             "message63", "message11", "message12", "message13", "message14"})
        if (app.node(QStringLiteral("errorMsgWindow/") + name)->isVisible())
            shown.append(name);
    return shown;
}

} // namespace

// Each test and each data row builds its own application, so nothing carries over from one to the
// next.
class TestAppShell : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheCover()
    {
        // The values below are read before any step is taken, so they are the state that start-up
        // alone leaves.
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        QCOMPARE(f.shownAmong(kScreens), QStringList{QStringLiteral("page00Hyousi")});
        // The version comes from the build's definition, so a new version needs no change here.
        QCOMPARE(app.currentVersion, QStringLiteral(ZYV_APP_VERSION));
        QCOMPARE(app.inVisibleX, 2000);
        QCOMPARE(app.syukusyakuMode, 0u);
        QCOMPARE(app.syukusyakuBase10m, 10000.0);
        QCOMPARE(app.tanka, 27u);
        QCOMPARE(app.graphMemoriH, 30u);
        QCOMPARE(app.revisePac[1], 0.504);
        QCOMPARE(app.revisePac[5], 0.496);
        QCOMPARE(app.node(QStringLiteral("containerPhoto"))->pos(), QPointF(640, 376));
        QCOMPARE(app.node(QStringLiteral("photo_mask"))->opacity(), 1.0);
        QVERIFY(!app.node(QStringLiteral("LBall"))->isVisible());
        QVERIFY(!app.node(QStringLiteral("keisai"))->isVisible());
        QVERIFY(app.node(QStringLiteral("pageTab/BtnHaichizu/activeColor"))->isVisible());
        QVERIFY(!app.node(QStringLiteral("pageTab/BtnMitsumori/activeColor"))->isVisible());
        // Text inputs: size 30; the room sizes take "0-9." and the scale "0-9".
        QCOMPARE(app.input(QStringLiteral("page02Registration/clientNameTB"))->style().pixelSize,
                 30);
        // The allowed characters are a range notation: "0-9." means the ten digits and the point,
        // without a minus sign.
        QCOMPARE(app.input(QStringLiteral("page06RoomSizeSet/roomSizeYokoTB"))->allowedCharacters(),
                 QStringLiteral("0-9."));
        QCOMPARE(app.input(QStringLiteral("page05Shukushaku/shukushakuTB"))->allowedCharacters(),
                 QStringLiteral("0-9"));
        // Drop-downs: padding 6, arrow 10, rows 50, sizes 20 and 19.
        const zyv::DropDownStyle form =
            app.dropDown(QStringLiteral("setsudenInput/CbPacType01"))->style();
        QCOMPARE(form.textPadding, 6);
        QCOMPARE(form.arrowWidth, 10);
        QCOMPARE(form.rowHeight, 50);
        QCOMPARE(form.pixelSize, 20);
        QCOMPARE(app.dropDown(QStringLiteral("setsudenFuyu/CbTempAf"))->style().pixelSize, 20);
        QCOMPARE(app.dropDown(QStringLiteral("ctnMitsumori/CbBuzaiNum010"))->style().pixelSize, 19);
        // Buttons give pointer feedback; the mail button is not marked as one.
        QVERIFY(app.clip(QStringLiteral("page01Top/newFileBtn"))->buttonMode());
        QVERIFY(app.clip(QStringLiteral("setsudenInput/addPacBtn02"))->buttonMode());
        QVERIFY(app.clip(QStringLiteral("page14LoadImage/btnLoadImage"))->buttonMode());
        QVERIFY(!app.clip(QStringLiteral("pageTab/sendMailBtn"))->buttonMode());
        // The top button is live on the cover.
        f.press(QStringLiteral("returnTopBtn"));
        // The question opens over the cover and doesn't put it away, so both count as shown.
        QCOMPARE(f.shownAmong(kScreens), (QStringList{QStringLiteral("page00Hyousi"),
                                                      QStringLiteral("returnTopAlertWindow")}));
    }

    // Each row starts on the cover and names every screen of kScreens expected at the end, in the
    // order of that list.
    void transitions_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char *name, const QStringList &steps, const QStringList &shown) {
            QTest::newRow(name) << steps << shown;
        };
        row("cover tap", {"tap page00Hyousi"}, {"page01Top"});
        row("new proposal", kToRegistration, {"page02Registration"});
        // Two texts of 15 letters make 30, which check 2 refuses. The customer name is empty here
        // too, yet the error window comes up and not the question, so the check runs before the
        // empty name is asked about.
        row("registration refused by check 2",
            kToRegistration + QStringList{"type page02Registration/shitenNameTB abcdefghijklmno",
                                          "type page02Registration/TantoNameTB abcdefghijklmno",
                                          "press page02Registration/RegistrationOKBtn"},
            {"page02Registration", "errorMsgWindow"});
        row("empty customer name asks",
            kToRegistration + QStringList{"press page02Registration/RegistrationOKBtn"},
            {"page02Registration", "page02AlertWindow"});
        row("go on without a name",
            kToRegistration + QStringList{"press page02Registration/RegistrationOKBtn",
                                          "press page02AlertWindow/BtnPage02OK"},
            {"page03Ceil"});
        row("back to typing the name",
            kToRegistration + QStringList{"press page02Registration/RegistrationOKBtn",
                                          "press page02AlertWindow/BtnPage02Return"},
            {"page02Registration"});
        row("registration with a name", kToCeiling, {"page03Ceil"});
        // Both ceiling buttons lead to the same screen; what differs is the stored choice, which
        // fullResetKeepsAndClears reads after a high ceiling.
        row("high ceiling", kToCeiling + QStringList{"press page03Ceil/ceilHighBtn"},
            {"page04Zumen"});
        row("low ceiling", kToDrawingChoice, {"page04Zumen"});
        row("ceiling return", kToCeiling + QStringList{"press page03Ceil/returnBtn"},
            {"page02Registration"});
        row("drawing choice return", kToDrawingChoice + QStringList{"press page04Zumen/returnBtn"},
            {"page03Ceil"});
        row("top button asks", kToDrawingChoice + QStringList{"press returnTopBtn"},
            {"page04Zumen", "returnTopAlertWindow"});
        row("cancel keeps the screen",
            kToDrawingChoice + QStringList{"press returnTopBtn",
                                           "press returnTopAlertWindow/BtnReturnTopCancelAlert"},
            {"page04Zumen"});
        row("confirm returns to the top menu",
            kToDrawingChoice +
                QStringList{"press returnTopBtn", "press returnTopAlertWindow/BtnReturnTopAlert"},
            {"page01Top"});
        // Confirming brings up the top menu but doesn't take the cover away, so both are listed.
        // From a later screen the same two presses leave the top menu alone.
        row("confirm on the cover keeps the cover in front",
            {"press returnTopBtn", "press returnTopAlertWindow/BtnReturnTopAlert"},
            {"page00Hyousi", "page01Top"});
    }
    void transitions()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        AppFixture f;
        runSteps(f, steps);
        QCOMPARE(f.shownAmong(kScreens), shown);
    }

    // Follows the texts from field to storage: typing changes the field only, OK copies the fields
    // into the application's members, and a new proposal empties the customer name in both places
    // while the company name stays in both.
    void registrationStoresTextsWhenGoingOn()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRegistration);
        f.type(QStringLiteral("page02Registration/kaishaNameTB"), QStringLiteral("設備会社"));
        f.type(QStringLiteral("page02Registration/shitenNameTB"), QStringLiteral("東京支店"));
        f.type(QStringLiteral("page02Registration/TantoNameTB"), QStringLiteral("山田"));
        // A single space, to tell an empty name from one that only looks empty.
        f.type(QStringLiteral("page02Registration/clientNameTB"), QStringLiteral(" "));
        QVERIFY(app.kashaName.isEmpty()); // not kept in step while typing
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        // A name made of spaces counts as a name.
        QCOMPARE(app.clientName, QStringLiteral(" "));
        QCOMPARE(app.kashaName, QStringLiteral("設備会社"));
        QCOMPARE(app.shitenName, QStringLiteral("東京支店"));
        QCOMPARE(app.tantoName, QStringLiteral("山田"));

        // Back from the ceiling: the texts are as they were; a change counts only on OK.
        f.press(QStringLiteral("page03Ceil/returnBtn"));
        QCOMPARE(app.input(QStringLiteral("page02Registration/shitenNameTB"))->text(),
                 QStringLiteral("東京支店"));
        // Only the field is edited, without a press of OK, so the stored text has to remain the
        // earlier one.
        f.type(QStringLiteral("page02Registration/shitenNameTB"), QStringLiteral("北"));
        QCOMPARE(app.shitenName, QStringLiteral("東京支店"));

        // A second proposal: empty customer name, the engineer's texts kept.
        f.press(QStringLiteral("returnTopBtn"));
        f.press(QStringLiteral("returnTopAlertWindow/BtnReturnTopAlert"));
        f.press(QStringLiteral("page01Top/newFileBtn"));
        // The field and the member are checked separately because they are in step only after OK
        // or a reset.
        QVERIFY(app.input(QStringLiteral("page02Registration/clientNameTB"))->text().isEmpty());
        QVERIFY(app.clientName.isEmpty());
        QCOMPARE(app.input(QStringLiteral("page02Registration/kaishaNameTB"))->text(),
                 QStringLiteral("設備会社"));
        QCOMPARE(app.kashaName, QStringLiteral("設備会社"));
    }

    // Takes both answers of the question in turn. Going back must store none of the texts, not
    // even the company name already typed; going on stores them with the customer name left empty.
    void emptyNameQuestion()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRegistration);
        f.type(QStringLiteral("page02Registration/kaishaNameTB"), QStringLiteral("会社"));
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        f.press(QStringLiteral("page02AlertWindow/BtnPage02Return"));
        QVERIFY(app.kashaName.isEmpty()); // nothing stored
        // Asked a second time, since going back left the name empty.
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        f.press(QStringLiteral("page02AlertWindow/BtnPage02OK"));
        QVERIFY(app.clientName.isEmpty());
        QCOMPARE(app.kashaName, QStringLiteral("会社"));
    }

    // Check 2 resets the scale bar to 10 m and the room labels, pass or fail.
    void registrationCheck_data()
    {
        QTest::addColumn<int>("branchLength");
        QTest::addColumn<int>("personLength");
        QTest::addColumn<bool>("pass");
        // The limit is on the sum of both lengths and not on either one: 14 + 15 = 29 passes, 15 +
        // 15 = 30 is refused.
        QTest::newRow("29 together") << 14 << 15 << true;
        QTest::newRow("30 together") << 15 << 15 << false;
        QTest::newRow("both empty") << 0 << 0 << true;
    }
    void registrationCheck()
    {
        QFETCH(int, branchLength);
        QFETCH(int, personLength);
        QFETCH(bool, pass);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // Starts from the state of the 1 m bar with a filled room label. From the start values the
        // reset would change nothing and couldn't be seen.
        app.syukusyakuBase10m = 1000;
        app.syukusyakuHosei = 10;
        app.label(QStringLiteral("memori10m/memoriTxt"))->setText(QStringLiteral("1ｍ"));
        app.label(QStringLiteral("container3/tbAreaSqWidth"))->setText(QStringLiteral("20"));
        // The text is set without opening the registration screen; the check reads the inputs
        // wherever they are.
        app.input(QStringLiteral("page02Registration/shitenNameTB"))
            ->setText(QString(branchLength, u'支'));
        app.input(QStringLiteral("page02Registration/TantoNameTB"))
            ->setText(QString(personLength, u'担'));
        // The result only tells pass or fail. The scale and label checks that follow hold for both
        // outcomes.
        QCOMPARE(app.checkPage(2), pass);
        QCOMPARE(app.syukusyakuBase10m, 10000.0);
        QCOMPARE(app.syukusyakuHosei, 1u);
        QCOMPARE(app.label(QStringLiteral("memori10m/memoriTxt"))->text(), QStringLiteral("10ｍ"));
        QVERIFY(app.label(QStringLiteral("container3/tbAreaSqWidth"))->text().isEmpty());
        QCOMPARE(visibleMessages(app), pass ? QStringList() : QStringList{"message2"});
        QCOMPARE(app.isPanelShown(QStringLiteral("errorMsgWindow")), !pass);
    }

    // Check 6 picks the bar's unit from the typed sizes, pass or fail.
    void roomSizeCheck_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("bar");
        // Both sizes are at most 9, which is the condition for the 1 m bar.
        QTest::newRow("9 by 9: 1 m bar") << "9"
                                         << "9"
                                         << ""
                                         << "1ｍ";
        // One size above 9 is enough for the 10 m bar: 9.5 is refused the small bar although it is
        // below 10.
        QTest::newRow("9 by 9.5: 10 m bar") << "9"
                                            << "9.5"
                                            << ""
                                            << "10ｍ";
        QTest::newRow("9 by 9.1") << "9"
                                  << "9.1"
                                  << ""
                                  << "10ｍ";
        // The bar is chosen apart from the verdict: 0 and 5 are both at most 9, so the bar is 1 m
        // even though the width is refused.
        QTest::newRow("refused, still 1 m") << "0"
                                            << "5"
                                            << "message61"
                                            << "1ｍ";
        // Each size is wrong in its own way, 0 for message61 and 300 for message62. Only message61
        // shows, while the 300 still brings the 10 m bar.
        QTest::newRow("0 and 300: only the first message") << "0"
                                                           << "300"
                                                           << "message61"
                                                           << "10ｍ";
        // Above 0 but too small gets its own message, apart from the one for 0.
        QTest::newRow("0.5 by 10") << "0.5"
                                   << "10"
                                   << "message63"
                                   << "10ｍ";
        QTest::newRow("201") << "201"
                             << "3"
                             << "message62"
                             << "10ｍ";
        // 200 is still accepted for both sizes; 201 in the row above is refused.
        QTest::newRow("200 by 200") << "200"
                                    << "200"
                                    << ""
                                    << "10ｍ";
        // The allowed characters let a lone point be typed. It gets the same message as 0, but the
        // 10 m bar: unlike 0, a text that is no number doesn't count as a small size.
        QTest::newRow("not a number") << "."
                                      << "5"
                                      << "message61"
                                      << "10ｍ";
        QTest::newRow("two points") << "1.2.3"
                                    << "5"
                                    << "message61"
                                    << "10ｍ";
    }
    void roomSizeCheck()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QString, message);
        QFETCH(QString, bar);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        app.input(QStringLiteral("page06RoomSizeSet/roomSizeYokoTB"))->setText(width);
        app.input(QStringLiteral("page06RoomSizeSet/roomSizeTateTB"))->setText(depth);
        QCOMPARE(app.checkPage(6), message.isEmpty());
        // At most one message may be visible, so a refusal for two reasons must not stack them.
        QCOMPARE(visibleMessages(app), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(app.label(QStringLiteral("memori10m/memoriTxt"))->text(), bar);
        const bool oneMetre = bar == QStringLiteral("1ｍ");
        // The two values change together: 1000 with 10 for the 1 m bar, 10000 with 1 for the 10 m
        // bar. Their product is 10000 both times.
        QCOMPARE(app.syukusyakuBase10m, oneMetre ? 1000.0 : 10000.0);
        QCOMPARE(app.syukusyakuHosei, oneMetre ? 10u : 1u);
        // Nothing typed is cleared by a refusal.
        QCOMPARE(app.input(QStringLiteral("page06RoomSizeSet/roomSizeYokoTB"))->text(), width);
    }

    // Runs the checks one after another on a single application. Each expected list holds just one
    // message, so this also shows that a check takes away the message of the one before.
    void checksOnTheirFields()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        auto *scale = app.input(QStringLiteral("page05Shukushaku/shukushakuTB"));
        // An empty scale is refused with message51, while 501 gets message52 for being above the
        // limit; 500 is the largest that passes.
        scale->setText(QString());
        QVERIFY(!app.checkPage(5));
        QCOMPARE(visibleMessages(app), QStringList{"message51"});
        scale->setText(QStringLiteral("501"));
        QVERIFY(!app.checkPage(5));
        QCOMPARE(visibleMessages(app), QStringList{"message52"});
        scale->setText(QStringLiteral("500"));
        QVERIFY(app.checkPage(5));
        QVERIFY(visibleMessages(app).isEmpty());
        // A passing check never hides a window that is up.
        QVERIFY(app.isPanelShown(QStringLiteral("errorMsgWindow")));

        // 99 is the last count that passes, and 100 is refused.
        app.PacZYVCnt = 99;
        QVERIFY(app.checkPage(11));
        app.PacZYVCnt = 100;
        QVERIFY(!app.checkPage(11));
        QCOMPARE(visibleMessages(app), QStringList{"message11"});

        // Check 12: the corner marks are up while the outline is open (and before any corner).
        QVERIFY(!app.checkPage(12));
        QCOMPARE(visibleMessages(app), QStringList{"message12"});
        // Check 12 goes by the visibility of container1, so hiding it stands for a closed outline
        // without drawing one.
        app.node(QStringLiteral("container1"))->setVisible(false);
        QVERIFY(app.checkPage(12));

        // Check 13 reads the first six fan kinds found on the plan.
        QVERIFY(!app.checkPage(13));
        QCOMPARE(visibleMessages(app), QStringList{"message13"});
        // One kind in the list is enough for check 13 to pass; it was refused while the list was
        // empty.
        app.KakidashiZyvExistArray = {7};
        QVERIFY(app.checkPage(13));

        // Check 14: an empty saved-image list; a tap on it shows the message.
        f.press(QStringLiteral("errorMsgWindow/BtnErrorOK"));
        // The error window from the earlier checks has to be closed and the cover tapped away
        // first, as both would lie in front of the list tapped below.
        f.tap(QStringLiteral("page00Hyousi"));
        app.showPanel(QStringLiteral("page14LoadImage"));
        f.tap(QStringLiteral("page14LoadImage/CbLoadImage"));
        QCOMPARE(visibleMessages(app), QStringList{"message14"});
        QVERIFY(app.isPanelShown(QStringLiteral("errorMsgWindow")));
        // One entry is enough to pass, even with no data behind its label.
        app.dropDown(QStringLiteral("page14LoadImage/CbLoadImage"))
            ->setItems({{QStringLiteral("plan.png"), {}}});
        QVERIFY(app.checkPage(14));

        QVERIFY(app.checkPage(99)); // other codes pass
    }

    void errorOkHidesOnlyTheWindow()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRegistration);
        // 15 and 15 characters make 30 together, the smallest sum that check 2 refuses.
        f.type(QStringLiteral("page02Registration/shitenNameTB"), QString(15, u'a'));
        f.type(QStringLiteral("page02Registration/TantoNameTB"), QString(15, u'b'));
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        QVERIFY(app.isPanelShown(QStringLiteral("errorMsgWindow")));
        f.press(QStringLiteral("errorMsgWindow/BtnErrorOK"));
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page02Registration"});
        // The texts stay; the message clip keeps its visibility until the next check.
        QCOMPARE(app.input(QStringLiteral("page02Registration/shitenNameTB"))->text(),
                 QString(15, u'a'));
        // The clip still counts as visible inside the closed window, which is why visibleMessages
        // alone can't tell whether an error is on screen.
        QCOMPARE(visibleMessages(app), QStringList{"message2"});
    }

    // Goes through the registration and the ceiling for real, then sets by hand what later screens
    // would change, and resets through the top button. The checks fall into two groups, what the
    // reset must clear and what it must leave alone.
    void fullResetKeepsAndClears()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, kToRegistration);
        f.type(QStringLiteral("page02Registration/kaishaNameTB"), QStringLiteral("会社"));
        f.type(QStringLiteral("page02Registration/clientNameTB"), QStringLiteral("顧客"));
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        f.press(QStringLiteral("page03Ceil/ceilHighBtn"));

        // State that a pass through the later screens leaves behind.
        app.imageLoadMode = true;
        // These two scale values differ from the start on purpose, since they belong to the group
        // that must survive the reset.
        app.syukusyakuMode = 2;
        app.syukusyakuNum = 30;
        app.myPhotoFileURL = QStringLiteral("file:///tmp/photo.jpg");
        app.input(QStringLiteral("myPhotoFileURLTB"))->setText(app.myPhotoFileURL);
        for (const char *name : {"sq", "memori0m", "memori10m"})
            app.node(name)->setVisible(false);
        app.node(QStringLiteral("LBall"))->setVisible(true);
        // The positions are away from the ones expected after the reset, 300 against 60 here and
        // 420 against 170 below, so a reset that skipped a node would show.
        app.node(QStringLiteral("LBall"))->setX(300);
        app.node(QStringLiteral("memori10m"))->setX(420);
        // Only the width is changed and the height is passed back as it was, because the reset is
        // checked on the width.
        app.clip(QStringLiteral("sq"))
            ->setSize(QSizeF(240, app.clip(QStringLiteral("sq"))->size().height()));
        app.node(QStringLiteral("photo_mask"))->setOpacity(0.5);
        app.node(QStringLiteral("copyRight"))->setX(904);
        app.node(QStringLiteral("keisai"))->setVisible(true);
        app.node(QStringLiteral("container3/tbAreaSqWidth"))->setVisible(true);
        // The clip is put under containerAreaSq, whose children must all be gone after the reset.
        new zyv::Clip(QStringLiteral("rectangle"), QSizeF(10, 10), app.containerAreaSq);
        app.node(QStringLiteral("containerPhoto"))->setPos(100, 200);
        // The panels are shown directly, without the route through the screens, so several are up
        // at once and each must be put away.
        for (const char *panel : {"page12WallLine", "pageGrid", "pageTab", "setsudenNatsu"})
            app.showPanel(panel);

        // The reset is reached as a user reaches it, by the top button and then the confirmation.
        f.press(QStringLiteral("returnTopBtn"));
        f.press(QStringLiteral("returnTopAlertWindow/BtnReturnTopAlert"));

        // Cleared.
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page01Top"});
        // The two panels passed or reached by the steps are listed along with the ones shown by
        // hand.
        for (const char *panel : {"page12WallLine", "pageGrid", "pageTab", "setsudenNatsu",
                                  "page03Ceil", "page04Zumen"})
            QVERIFY2(!app.isPanelShown(panel), panel);
        QVERIFY(!app.imageLoadMode);
        QVERIFY(app.myPhotoFileURL.isEmpty());
        QVERIFY(app.input(QStringLiteral("myPhotoFileURLTB"))->text().isEmpty());
        for (const char *name : {"sq", "memori0m", "memori10m"})
            QVERIFY(app.node(name)->isVisible());
        QVERIFY(!app.node(QStringLiteral("LBall"))->isVisible());
        QCOMPARE(app.node(QStringLiteral("LBall"))->x(), 60.0);
        QCOMPARE(app.node(QStringLiteral("memori0m"))->x(), 60.0);
        QCOMPARE(app.node(QStringLiteral("memori10m"))->x(), 170.0);
        QCOMPARE(app.node(QStringLiteral("RBall"))->x(), 170.0);
        QCOMPARE(app.node(QStringLiteral("sq"))->x(), 60.0);
        // The width matches the distance between the two balls: 170 - 60 = 110.
        QCOMPARE(app.clip(QStringLiteral("sq"))->size().width(), 110.0);
        QCOMPARE(app.node(QStringLiteral("photo_mask"))->opacity(), 1.0);
        QCOMPARE(app.node(QStringLiteral("copyRight"))->x(), 28.0);
        QVERIFY(!app.node(QStringLiteral("keisai"))->isVisible());
        QVERIFY(!app.node(QStringLiteral("container3/tbAreaSqWidth"))->isVisible());
        QVERIFY(app.containerAreaSq->childItems().isEmpty());

        // Kept: the registration, the ceiling, the scale state and the photo's place.
        QCOMPARE(app.kashaName, QStringLiteral("会社"));
        QCOMPARE(app.clientName, QStringLiteral("顧客"));
        QCOMPARE(app.input(QStringLiteral("page02Registration/kaishaNameTB"))->text(),
                 QStringLiteral("会社"));
        // Set by the press on the high ceiling button above, and not undone by going back to the
        // top menu.
        QVERIFY(app.CeilHgihMode);
        QCOMPARE(app.syukusyakuMode, 2u);
        QCOMPARE(app.syukusyakuNum, 30.0);
        // The photo keeps the place it was moved to and does not return to its start at 640, 376.
        QCOMPARE(app.node(QStringLiteral("containerPhoto"))->pos(), QPointF(100, 200));
    }

    // Presses at a point of the scene and not on a named clip, so that whatever lies in front
    // there receives it.
    void hiddenPanelsTakeNoTouches()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.tap(QStringLiteral("page00Hyousi"));
        // The registration screen is parked: the place where its OK button would be
        // lies on the top menu, and pressing there does not run the registration.
        QSignalSpy okPresses(app.clip(QStringLiteral("page02Registration/RegistrationOKBtn")),
                             &zyv::Clip::pressed);
        // Press and release are both sent, so a button acting on either would have had its chance
        // before the count is read.
        f.driver().pressAt(QPointF(965, 684));
        f.driver().releaseAt(QPointF(965, 684));
        QCOMPARE(okPresses.count(), 0);
        // The top menu must also be unchanged, so the same point doesn't set off one of its own
        // buttons.
        QCOMPARE(f.shownAmong(kScreens), QStringList{"page01Top"});
    }
};

// The tests work on inputs and a scene, so this main creates the full GUI application object
// before they run.
QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
