// Keys never reach a text input that is not on the screen: a panel that is
// parked or hidden takes the keyboard focus from its inputs, Tab and Shift+Tab
// go round the inputs of the screen in front only, and a window over a screen
// keeps the keys from its inputs.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "platform/stage/StageFront.h"

#include <QGraphicsScene>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace zyvtest;
using zyv::TextInput;

namespace {

const QString kTanto = QStringLiteral("page02Registration/TantoNameTB");

// Keys as a hardware keyboard sends them: to the stage, not to a chosen field.
void typeOnKeyboard(AppFixture &f, const QString &text)
{
    QTest::keyClicks(f.view().viewport(), text);
    QTest::keyClick(f.view().viewport(), Qt::Key_Backspace);
}

QGraphicsItem *focused(AppFixture &f)
{
    return f.app().scene()->focusItem();
}

// Every text input of the stage by name, with its text.
QMap<QString, QString> inputTexts(AppFixture &f)
{
    QMap<QString, QString> texts;
    for (QGraphicsItem *item : f.app().scene()->items())
        if (auto *input = qobject_cast<TextInput *>(item->toGraphicsObject()))
            texts.insert(input->objectName(), input->text());
    return texts;
}

QString focusedName(AppFixture &f)
{
    QGraphicsItem *item = focused(f);
    auto *input = item ? qobject_cast<TextInput *>(item->toGraphicsObject()) : nullptr;
    return input ? input->objectName() : QString();
}

// Tab (or Shift+Tab) pressed on the window as a keyboard does, each time
// followed by a digit; the names of the inputs that had the focus, from the
// one before the first press, in order, once each.
QStringList tabAround(AppFixture &f, bool forward, int presses)
{
    QStringList visited;
    if (!focusedName(f).isEmpty())
        visited.append(focusedName(f));
    for (int k = 0; k < presses; ++k) {
        if (forward)
            QTest::keyClick(&f.view(), Qt::Key_Tab);
        else
            QTest::keyClick(&f.view(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClicks(&f.view(), QStringLiteral("7"));
        const QString name = focusedName(f);
        if (!name.isEmpty() && !visited.contains(name))
            visited.append(name);
    }
    return visited;
}

} // namespace

class TestHiddenInputs : public QObject
{
    Q_OBJECT
private slots:
    void parkedRegistrationTakesNoKeys()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.tap(QStringLiteral("page00Hyousi"));
        f.press(QStringLiteral("page01Top/newFileBtn"));
        TextInput *tanto = app.input(kTanto);
        QSignalSpy dismissed(tanto, &TextInput::keyboardDismissed);
        f.type(kTanto, QStringLiteral("山田"));
        QCOMPARE(focused(f), tanto);
        typeOnKeyboard(f, QStringLiteral("ab"));
        QCOMPARE(tanto->text(), QStringLiteral("山田a"));

        // No customer's name: the question first, then on to the ceiling screen.
        f.press(QStringLiteral("page02Registration/RegistrationOKBtn"));
        f.press(QStringLiteral("page02AlertWindow/BtnPage02OK"));
        QVERIFY(app.isPanelShown(QStringLiteral("page03Ceil")));
        QCOMPARE(app.tantoName, QStringLiteral("山田a"));
        QVERIFY(focused(f) != tanto);
        QVERIFY(!tanto->lineEdit()->hasFocus());
        QVERIFY(dismissed.count() >= 1);

        typeOnKeyboard(f, QStringLiteral("xyz"));
        QCOMPARE(tanto->text(), app.tantoName);
    }

    void programScreenChangeTakesTheFocus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("byVisibility");
        QTest::newRow("scale input, panel parked")
            << QStringLiteral("page05Shukushaku/shukushakuTB") << false;
        QTest::newRow("room size, panel parked")
            << QStringLiteral("page06RoomSizeSet/roomSizeYokoTB") << false;
        QTest::newRow("customer's name, panel hidden")
            << QStringLiteral("page02Registration/clientNameTB") << true;
    }
    void programScreenChangeTakesTheFocus()
    {
        QFETCH(QString, path);
        QFETCH(bool, byVisibility);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.tap(QStringLiteral("page00Hyousi"));
        app.hidePanel(QStringLiteral("page01Top"));
        const QString panel = path.section(u'/', 0, 0);
        app.showPanel(panel);
        TextInput *input = app.input(path);
        QSignalSpy dismissed(input, &TextInput::keyboardDismissed);
        f.type(path, QStringLiteral("12"));
        QCOMPARE(focused(f), input);

        if (byVisibility)
            app.node(panel)->setVisible(false);
        else
            app.hidePanel(panel);
        QVERIFY(focused(f) != input);
        QCOMPARE(dismissed.count(), 1);
        typeOnKeyboard(f, QStringLiteral("34"));
        QCOMPARE(input->text(), QStringLiteral("12"));

        // Back on the screen, the field takes keys again once tapped.
        app.node(panel)->setVisible(true);
        app.showPanel(panel);
        f.type(path, QStringLiteral("5"));
        QCOMPARE(input->text(), QStringLiteral("125"));
    }

    // Tab and Shift+Tab go round the controls of the screen in front, the
    // inputs among them in their order, and never into a parked panel; the
    // digits typed after each land in those inputs only.
    void tabFollowsTheScreenInFront_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("chain");
        const QStringList registration = {"tap page00Hyousi", "press page01Top/newFileBtn"};
        QTest::newRow("cover") << QStringList{} << QStringList{};
        QTest::newRow("top menu") << QStringList{"tap page00Hyousi"} << QStringList{};
        QTest::newRow("registration")
            << registration
            << QStringList{"clientNameTB", "kaishaNameTB", "shitenNameTB", "TantoNameTB"};
        QTest::newRow("registration under its question")
            << registration + QStringList{"press page02Registration/RegistrationOKBtn"}
            << QStringList{};
        QTest::newRow("ceiling") << toDrawingChoice().mid(0, 4) << QStringList{};
        QTest::newRow("drawing choice") << toDrawingChoice() << QStringList{};
        QTest::newRow("scale") << toDrawingChoice() + QStringList{"press page04Zumen/zumenA3Btn"}
                               << QStringList{"shukushakuTB"};
        QTest::newRow("room size")
            << toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn"}
            << QStringList{"roomSizeYokoTB", "roomSizeTateTB"};
        QTest::newRow("tracing") << toDrawingChoice() + typedRoom() << QStringList{};
        QTest::newRow("placement") << toPlacement() << QStringList{};
    }
    void tabFollowsTheScreenInFront()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, chain);
        AppFixture f;
        runSteps(f, steps);
        const QMap<QString, QString> before = inputTexts(f);
        // Twice round every control the keyboard stops at, buttons included.
        const int presses = std::max(2 * int(chain.size()) + 3,
                                     2 * int(zyv::front::keyboardChain(f.app().scene()).size()));

        QCOMPARE(tabAround(f, true, presses), chain);
        // Back from the last to the first.
        QStringList backwards = chain;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(tabAround(f, false, presses), backwards);

        const QMap<QString, QString> after = inputTexts(f);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (chain.contains(it.key()))
                QVERIFY2(after.value(it.key()).startsWith(it.value() + u'7'), qPrintable(it.key()));
            else
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }

    // Whatever way keys are sent to an input behind the screen in front, it
    // takes no focus and no text, and the kept proposal has none of them.
    void keysBehindTheScreenEditNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("underQuestion");
        for (const char *path :
             {"page02Registration/clientNameTB", "page02Registration/shitenNameTB",
              "page06RoomSizeSet/roomSizeYokoTB"})
            QTest::newRow(path) << QString::fromLatin1(path) << false;
        QTest::newRow("room size under the quit question")
            << QStringLiteral("page06RoomSizeSet/roomSizeYokoTB") << true;
    }
    void keysBehindTheScreenEditNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, underQuestion);
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        runSteps(f, toDrawingChoice() + QStringList{"press page04Zumen/zumenNashiBtn",
                                                    "type page06RoomSizeSet/roomSizeYokoTB 12"});
        if (underQuestion)
            app.quitRequest();
        else
            runSteps(f, {"press page06RoomSizeSet/returnBtn"});
        settle(f);
        TextInput *input = app.input(path);
        const QString text = input->text();
        QVERIFY(!input->isReachable());

        // Under the question the field may still hold the focus it had: the
        // first key takes it away.
        QTest::keyClicks(&f.view(), QStringLiteral("34"));
        QVERIFY(focused(f) != input);
        input->setFocus();
        QVERIFY(focused(f) != input);
        input->lineEdit()->setFocus();
        QVERIFY(focused(f) != input);
        QVERIFY(!input->lineEdit()->hasFocus());
        QTest::keyClicks(&f.view(), QStringLiteral("56"));
        QTest::keyClicks(input->lineEdit(), QStringLiteral("78"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("山"));
        QCoreApplication::sendEvent(input->lineEdit(), &commit);
        QCOMPARE(input->text(), text);

        settle(f);
        f.restart();
        f.press(QStringLiteral("resumeWindow/resumeOkBtn"));
        QCOMPARE(f.app().input(path)->text(), text);
    }

    void movingOnTheScreenKeepsTheFocus()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        f.tap(QStringLiteral("page00Hyousi"));
        app.hidePanel(QStringLiteral("page01Top"));
        app.showPanel(QStringLiteral("page02Registration"));
        TextInput *input = app.input(kTanto);
        QSignalSpy dismissed(input, &TextInput::keyboardDismissed);
        f.type(kTanto, QStringLiteral("a"));
        app.node(QStringLiteral("page02Registration"))->setY(10);
        QCOMPARE(focused(f), input);
        QCOMPARE(dismissed.count(), 0);
        app.node(QStringLiteral("page02Registration"))->setY(0);
    }
};

QTEST_MAIN(TestHiddenInputs)
#include "tst_hidden_inputs.moc"
