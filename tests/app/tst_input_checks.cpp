// The rules of the input checks on plain values.
#include "app/InputChecks.h"

#include <QTest>

using zyv::CheckVerdict;

class TestInputChecks : public QObject
{
    Q_OBJECT
private slots:
    // The two names share one limit: 29 units together pass and 30 fail, however they are divided
    // between the fields.
    void registrationNames_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("pass");
        const QString a14(14, QChar(u'支')), a15(15, QChar(u'担'));
        QTest::newRow("both empty") << QString() << QString() << true;
        QTest::newRow("14 + 15 = 29") << a14 << a15 << true;
        QTest::newRow("15 + 15 = 30") << a15 << a15 << false;
        QTest::newRow("29 in the branch alone") << QString(29, u'x') << QString() << true;
        // Each of the two signs takes two units, so the sum is 14 + 4 + 12 = 30 and fails. Counted
        // as whole characters it would be 28 and pass.
        QTest::newRow("30 in the person alone") << QString() << QString(30, u'x') << false;
        // Counted in 16-bit text units: a character outside the basic plane counts twice.
        QTest::newRow("surrogate pairs")
            << QString(14, u'x') + QStringLiteral("𠮷𠮷") << QString(12, u'y') << false;
    }
    void registrationNames()
    {
        QFETCH(QString, branch);
        QFETCH(QString, person);
        QFETCH(bool, pass);
        const CheckVerdict verdict = zyv::checkRegistrationNames(branch, person);
        QCOMPARE(verdict.pass, pass);
        // A verdict that passes carries an empty message, so callers can rely on both fields
        // agreeing.
        QCOMPARE(verdict.message, pass ? QString() : QStringLiteral("message2"));
    }

    // An empty expected message stands for a pass. Nothing typed and any form of zero share
    // message51, while values above 500 get message52.
    void drawingScale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("message51");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("message51");
        QTest::newRow("zeros") << QStringLiteral("000") << QStringLiteral("message51");
        QTest::newRow("one") << QStringLiteral("1") << QString();
        QTest::newRow("500 passes") << QStringLiteral("500") << QString();
        // The value counts and not the number of digits: 0500 is 500.
        QTest::newRow("leading zeros") << QStringLiteral("0500") << QString();
        // Twenty nines do not fit a 64-bit integer. The text must still be judged too large, and
        // not fall back to zero and message51 because the conversion failed.
        QTest::newRow("501") << QStringLiteral("501") << QStringLiteral("message52");
        QTest::newRow("huge") << QStringLiteral("99999999999999999999")
                              << QStringLiteral("message52");
    }
    void drawingScale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const CheckVerdict verdict = zyv::checkDrawingScale(typed);
        QCOMPARE(verdict.pass, message.isEmpty());
        QCOMPARE(verdict.message, message);
    }

    // Both sides must lie from 1 to 200, limits included. The messages tell the cases apart:
    // message61 for zero or no number, message63 for less than 1, message62 for more than 200.
    void roomSize_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("message");
        // Both sides are wrong here, but one message comes back, the one for the width.
        QTest::newRow("zero and too large: only the first") << "0"
                                                            << "300"
                                                            << "message61";
        QTest::newRow("empty width") << ""
                                     << "5"
                                     << "message61";
        QTest::newRow("half a metre") << "0.5"
                                      << "10"
                                      << "message63";
        QTest::newRow("201") << "201"
                             << "10"
                             << "message62";
        QTest::newRow("200 by 200") << "200"
                                    << "200"
                                    << "";
        QTest::newRow("1 by 1") << "1"
                                << "1"
                                << "";
        QTest::newRow("9 by 9") << "9"
                                << "9"
                                << "";
        // A point without digits and a text with two points are no numbers, and are treated like
        // an empty field.
        QTest::newRow("a lone point") << "."
                                      << "5"
                                      << "message61";
        QTest::newRow("two points") << "1.2.3"
                                    << "5"
                                    << "message61";
        // Forms left over from typing are accepted: "5." is 5 and "07.50" is 7.5.
        QTest::newRow("trailing point") << "5."
                                        << "07.50"
                                        << "";
    }
    void roomSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, depth);
        QFETCH(QString, message);
        // The pass flag and message sit one level down, in the verdict member of the room's own
        // result type.
        const zyv::RoomSizeVerdict verdict = zyv::checkRoomSize(width, depth);
        QCOMPARE(verdict.verdict.pass, message.isEmpty());
        QCOMPARE(verdict.verdict.message, message);
    }

    void iconCount()
    {
        // 99 is the last count that passes; 100 is refused already, with message11.
        QVERIFY(zyv::checkIconCount(99).pass);
        QCOMPARE(zyv::checkIconCount(100).message, QStringLiteral("message11"));
        QVERIFY(!zyv::checkIconCount(101).pass);
    }
};

// The checks work on plain text and numbers, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestInputChecks)
#include "tst_input_checks.moc"
