// Amounts: a comma before every group of three digits, counted from the right.
#include "model/AmountFormat.h"

#include <QTest>

#include <limits>

// Checks how whole numbers are written as amounts, through two functions that must agree:
// formatAmount takes a 64-bit number, applyAmountPattern puts the commas into a text. One table of
// values drives both towards the same expected text, and a separate test gives the pattern a text
// with two numbers in it.
class TestAmountFormat : public QObject
{
    Q_OBJECT
private slots:
    void formatsWholeNumbers_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
        QTest::newRow("three digits") << qint64(999) << QStringLiteral("999");
        QTest::newRow("four digits") << qint64(1000) << QStringLiteral("1,000");
        QTest::newRow("five digits") << qint64(10000) << QStringLiteral("10,000");
        QTest::newRow("six digits") << qint64(302000) << QStringLiteral("302,000");
        QTest::newRow("seven digits, comma after the first")
            << qint64(1234567) << QStringLiteral("1,234,567");
        QTest::newRow("largest quotation") << qint64(125845000) << QStringLiteral("125,845,000");
        QTest::newRow("negative") << qint64(-1000) << QStringLiteral("-1,000");
        // The minus sign is no digit: "-999" has four characters but only three digits, so no
        // comma may follow the sign.
        QTest::newRow("negative three digits") << qint64(-999) << QStringLiteral("-999");
        QTest::newRow("negative four digits") << qint64(-1234) << QStringLiteral("-1,234");
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << QStringLiteral("9,223,372,036,854,775,807");
        // This value has no positive counterpart in qint64, so formatting can't go by way of
        // negating the number first.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << QStringLiteral("-9,223,372,036,854,775,808");
    }
    void formatsWholeNumbers()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(zyv::formatAmount(value), text);
        // The pattern, which the application also uses on typed texts, agrees.
        QCOMPARE(zyv::applyAmountPattern(QString::number(value)), text);
    }

    void patternWorksOnEveryRunOfDigits()
    {
        // The pattern is applied globally: each run of digits gets its own commas.
        QCOMPARE(zyv::applyAmountPattern(QStringLiteral("1000 and 2000000")),
                 QStringLiteral("1,000 and 2,000,000"));
    }
};

// Only text is handled, so no GUI application is started.
QTEST_GUILESS_MAIN(TestAmountFormat)
#include "tst_amount_format.moc"
