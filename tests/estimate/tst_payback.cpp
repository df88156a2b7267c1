// The payback period on the annual panel: the quotation's total over the annual
// saving, recomputed by the estimate and by the quotation.
#include "AppFixture.h"
#include "estimate/Payback.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

const QString kPayback = u"setsudenTsunen/tsunenPaybackTxt"_s;

QString years(const QString &figure)
{
    return u"投資回収の目安\u3000約 "_s + figure + u" 年"_s;
}

const QString kNothingSaved = u"投資回収の目安\u3000—"_s;

} // namespace

class TestPayback : public QObject
{
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("annualFee");
        QTest::addColumn<QString>("expected");
        // The annual saving of the seasonal worked example is 11,502 + 21,330 yen.
        QTest::newRow("example fans, 2 x VN-03")
            << qint64(137800) << qint64(32832) << years(u"4.2"_s);
        QTest::newRow("quotation example") << qint64(284200) << qint64(32832) << years(u"8.7"_s);
        QTest::newRow("exactly halfway goes up") << qint64(105) << qint64(100) << years(u"1.1"_s);
        QTest::newRow("just below halfway") << qint64(1049) << qint64(1000) << years(u"1.0"_s);
        QTest::newRow("whole years") << qint64(65664) << qint64(32832) << years(u"2.0"_s);
        QTest::newRow("under a tenth") << qint64(1000) << qint64(32832) << years(u"0.0"_s);
        QTest::newRow("largest total, one yen")
            << qint64(125845000) << qint64(1) << years(u"125845000.0"_s);
        QTest::newRow("nothing saved") << qint64(284200) << qint64(0) << kNothingSaved;
        QTest::newRow("no quotation, nothing saved") << qint64(0) << qint64(0) << kNothingSaved;
    }
    void text()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, annualFee);
        QFETCH(QString, expected);
        QCOMPARE(zyv::paybackText(total, annualFee), expected);
    }

    // The estimate, then every recalculation of the quotation, rewrites it.
    void followsEstimateAndQuotation()
    {
        AppFixture f;
        f.tap(u"page00Hyousi"_s);
        f.app().hidePanel(u"page01Top"_s);
        f.app().openResultTabs();
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        QCOMPARE(f.app().label(kPayback)->text(), kNothingSaved);

        pickFormRow(f, 1, {.pacType = 1, .pacName = 4, .pacNum = 2, .zyvName = 3, .zyvNum = 2});
        QCOMPARE(f.app().goukei, 137800u);
        QCOMPARE(f.app().label(kPayback)->text(), years(u"4.2"_s));

        // Two BZ-01 fittings on the sheet: (137,800 + 14,800) / 32,832.
        f.press(u"pageTab/BtnMitsumori"_s);
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, 2);
        QCOMPARE(f.app().goukei, 152600u);
        QCOMPARE(f.app().label(kPayback)->text(), years(u"4.6"_s));

        // A set-point change the other way saves nothing.
        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        f.pick(u"setsudenNatsu/CbTempAf"_s, 0);
        f.press(u"pageTab/BtnSetsudenFuyu"_s);
        f.pick(u"setsudenFuyu/CbTempAf"_s, 4);
        QCOMPARE(f.app().setsudenFeeNatsu + f.app().setsudenFeeFuyu, 0);
        QCOMPARE(f.app().label(kPayback)->text(), kNothingSaved);
    }
};

QTEST_MAIN(TestPayback)
#include "tst_payback.moc"
