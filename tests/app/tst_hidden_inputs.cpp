// Keys never reach a text input that is not on the screen: a panel that is
// parked or hidden takes the keyboard focus from its inputs.
#include "AppFixture.h"

#include <QGraphicsScene>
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
