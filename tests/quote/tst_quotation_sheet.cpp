// The quotation sheet through its controls: fan rows from the form, fittings and
// inverters chosen on the sheet, and the full reset.
#include "AppFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

// Node paths are built from a panel name and a control name, so the sheet's controls share this
// prefix.
const QString kSheet = u"ctnMitsumori/"_s;

// Rows count from 1: with the prefix CbInverterName, row 1 gives the control that other tests
// address as CbInverterName01.
QString sheetRow(const QString &prefix, int row)
{
    return kSheet + zyv::ProposalApp::rowName(prefix, row);
}

QString formRow(const QString &prefix, int row)
{
    return u"setsudenInput/"_s + zyv::ProposalApp::rowName(prefix, row);
}

// Sets the fan rows as the count transfer does, then runs the chain with one pick.
void setFans(AppFixture &f, const QList<std::pair<int, int>> &rows)
{
    // The drop-downs are set directly rather than by finger, and only after the reload, which
    // comes first so that it cannot undo the choices. Rows beyond the list keep what the reload
    // left in them.
    zyv::ProposalApp &app = f.app();
    app.ShisanZyvBtnAndCbViewReload();
    // The list counts from 0 and the form from 1, hence the + 1. Each pair gives the model's
    // position first, then the count's.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        app.dropDown(formRow(u"CbZyvName"_s, int(r) + 1))->setCurrentIndex(rows[r].first);
        app.dropDown(formRow(u"CbZyvNum"_s, int(r) + 1))->setCurrentIndex(rows[r].second);
    }
    f.press(u"pageTab/BtnSetsudenNatsu"_s);
    // Only another row is a change: away and back runs the chain.
    f.pick(u"setsudenInput/CbZyvHz"_s, 1);
    // Ending on row 0 leaves that choice selected, while the chain has run with the fan rows set
    // above.
    f.pick(u"setsudenInput/CbZyvHz"_s, 0);
}

using FanRows = QList<std::pair<int, int>>; // model position, count

QString text(AppFixture &f, const QString &path)
{
    return f.app().label(path)->text();
}

// Gives the displayed texts in the order name, count, unit price, amount, so a test can compare a
// whole row at once.
QStringList fanRow(AppFixture &f, int row)
{
    QStringList texts;
    for (const QString &prefix : {u"tbZyvName"_s, u"tbZyvNum"_s, u"tbZyvTanka"_s, u"tbZyvKei"_s})
        texts << text(f, sheetRow(prefix, row));
    return texts;
}

// Gives fans, fittings and inverters, then the grand total, as displayed with thousands
// separators.
QStringList totals(AppFixture &f)
{
    return {text(f, kSheet + u"tbZyvSyoukei"_s), text(f, kSheet + u"tbBuzaiSyoukei"_s),
            text(f, kSheet + u"tbGoukei"_s)};
}

} // namespace

class TestQuotationSheet : public QObject
{
    Q_OBJECT
private slots:
    void startState()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        QCOMPARE(app.dropDown(kSheet + u"CbInverterName01"_s)->currentLabel(), u"IV-01"_s);
        QCOMPARE(text(f, kSheet + u"tbInverterTanka01"_s), u"65,800"_s);
        QCOMPARE(text(f, kSheet + u"tbInverterTanka02"_s), u"65,800"_s);
        // The number kept for computing must agree with the label, since amounts are worked out
        // from prices and not from texts.
        QCOMPARE(app.InverterTanka02, 65800u);
        QStringList prices;
        // These eight prices belong to sheet rows 1 to 5 and 8 to 10. Rows 6 and 7 are the
        // inverters, whose prices stand in the tbInverterTanka labels.
        for (int k = 1; k <= 8; ++k)
            prices << text(f, sheetRow(u"tbBuzaiTanka"_s, k));
        QCOMPARE(prices, (QStringList{u"7,400"_s, u"5,500"_s, u"5,500"_s, u"85,000"_s, u"20,000"_s,
                                      u"4,000"_s, u"4,000"_s, u"24,700"_s}));
        zyv::DropDown *count = app.dropDown(sheetRow(u"CbBuzaiNum"_s, 10));
        // Counts run from 0 to 50, so the position in the list equals the count. The tests below
        // rely on this when they pass a count as an index.
        QCOMPARE(count->count(), 51);
        QCOMPARE(count->items().last().label, u"50"_s);
        QCOMPARE(count->style().pixelSize, 19);
    }

    void examples_data()
    {
        QTest::addColumn<FanRows>("fans");
        QTest::addColumn<QList<int>>("counts"); // sheet rows 1 to 10
        // 0 leaves the starting inverter, IV-01, in both rows. Another value is the list position
        // picked for both.
        QTest::addColumn<int>("inverter");      // both inverter rows
        QTest::addColumn<QStringList>("row1");
        QTest::addColumn<QStringList>("totals");

        // Three fans at 89,800 make 269,400 and two fittings at 7,400 make 14,800, together
        // 284,200.
        QTest::newRow("VN-01 x 3 and BZ-01 x 2")
            << FanRows{{1, 3}} << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0
            << QStringList{u"VN-01"_s, u"3"_s, u"89,800"_s, u"269,400"_s}
            << QStringList{u"269,400"_s, u"14,800"_s, u"284,200"_s};
        // 50 x 302,000 = 15,100,000. The round brackets in QList<int>(10, 0) matter: they make ten
        // zeros, where braces would make a list of the two numbers 10 and 0.
        QTest::newRow("50 x VN-08")
            << FanRows{{8, 50}} << QList<int>(10, 0) << 0
            << QStringList{u"VN-08"_s, u"50"_s, u"302,000"_s, u"15,100,000"_s}
            << QStringList{u"15,100,000"_s, u"0"_s, u"15,100,000"_s};
        // Six rows of 50 x 315,000 make 94,500,000. One of each fitting costs 156,100 and two
        // inverters at 235,400 add 470,800, so 50 of each make 31,345,000.
        QTest::newRow("largest total")
            << FanRows(6, {28, 50}) << QList<int>(10, 50) << 6
            << QStringList{u"VN-28"_s, u"50"_s, u"315,000"_s, u"15,750,000"_s}
            << QStringList{u"94,500,000"_s, u"31,345,000"_s, u"125,845,000"_s};
    }

    // Fans and counts are set before the sheet's tab is pressed, and the inverters are picked by
    // finger on the sheet afterwards. The last example therefore also needs a later inverter pick
    // to carry through to the totals.
    void examples()
    {
        QFETCH(FanRows, fans);
        QFETCH(QList<int>, counts);
        QFETCH(int, inverter);
        QFETCH(QStringList, row1);
        QFETCH(QStringList, totals);
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        setFans(f, fans);
        for (int k = 1; k <= 10; ++k)
            app.dropDown(sheetRow(u"CbBuzaiNum"_s, k))->setCurrentIndex(counts[k - 1]);
        f.press(u"pageTab/BtnMitsumori"_s);
        if (inverter) {
            f.pick(kSheet + u"CbInverterName01"_s, inverter);
            f.pick(kSheet + u"CbInverterName02"_s, inverter);
        }
        QCOMPARE(fanRow(f, 1), row1);
        // The fetched variable hides the helper of the same name, so the helper needs the leading
        // colons.
        QCOMPARE(::totals(f), totals);
        QCOMPARE(app.goukei, app.zyvSyoukei + app.buzaiSyoukei);
        // toUInt gives 0 for a text with separators, so the commas go first. zyvKei is indexed by
        // sheet row, from 1.
        QCOMPARE(text(f, kSheet + u"tbZyvKei01"_s).remove(u',').toUInt(), app.zyvKei[1]);
    }

    // A fan row without a model shows dashes in its four cells and has amount 0, whether it
    // carries a count (row 2) or was not set here (row 6). The rows around it keep their places:
    // 137,800 + 68,900 = 206,700.
    void rowsWithoutAFan()
    {
        AppFixture f;
        f.openResultTabs();
        // Row 2 "-" with a count left in its drop-down: it still adds nothing.
        setFans(f, {{3, 2}, {0, 7}, {15, 1}});
        f.press(u"pageTab/BtnMitsumori"_s);
        QCOMPARE(fanRow(f, 1), (QStringList{u"VN-03"_s, u"2"_s, u"68,900"_s, u"137,800"_s}));
        QCOMPARE(fanRow(f, 2), (QStringList{u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
        QCOMPARE(fanRow(f, 3), (QStringList{u"VN-15"_s, u"1"_s, u"68,900"_s, u"68,900"_s}));
        QCOMPARE(fanRow(f, 6), (QStringList{u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
        QCOMPARE(totals(f)[0], u"206,700"_s);
        QCOMPARE(f.app().zyvKei[2], 0u);
    }

    // Sheet row 7 takes its price from the second inverter choice and row 6 from the first. No
    // fans are set, so the fan subtotal stays 0.
    void inverterChange()
    {
        AppFixture f;
        f.openResultTabs();
        f.press(u"pageTab/BtnMitsumori"_s);
        // Count 0: the price follows, no amount.
        f.pick(kSheet + u"CbInverterName02"_s, 4);
        QCOMPARE(text(f, kSheet + u"tbInverterTanka02"_s), u"111,000"_s);
        QCOMPARE(f.app().InverterTanka02, 111000u);
        QCOMPARE(totals(f)[2], u"0"_s);
        // 2 x 111,000 = 222,000. The next pick changes only the model, and the count already
        // entered must be priced again: 2 x 76,800 = 153,600.
        f.pick(sheetRow(u"CbBuzaiNum"_s, 7), 2);
        QCOMPARE(text(f, sheetRow(u"tbBuzaiKei"_s, 7)), u"222,000"_s);
        f.pick(kSheet + u"CbInverterName02"_s, 1);
        QCOMPARE(text(f, kSheet + u"tbInverterTanka02"_s), u"76,800"_s);
        QCOMPARE(text(f, sheetRow(u"tbBuzaiKei"_s, 7)), u"153,600"_s);
        QCOMPARE(totals(f), (QStringList{u"0"_s, u"153,600"_s, u"153,600"_s}));
        // Row 6 prices with the other inverter.
        f.pick(sheetRow(u"CbBuzaiNum"_s, 6), 1);
        // The first inverter was not touched, so one piece still costs its starting price.
        QCOMPARE(text(f, sheetRow(u"tbBuzaiKei"_s, 6)), u"65,800"_s);
    }

    // Gives both inverters and two counts values other than their starting ones, so that the
    // checks after the reset can tell returned choices from untouched ones.
    void fullResetReturnsTheChoices()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        f.press(u"pageTab/BtnMitsumori"_s);
        f.pick(kSheet + u"CbInverterName01"_s, 6);
        f.pick(kSheet + u"CbInverterName02"_s, 2);
        f.pick(sheetRow(u"CbBuzaiNum"_s, 10), 9);
        f.pick(sheetRow(u"CbBuzaiNum"_s, 6), 3);
        QCOMPARE(app.InverterTanka01, 235400u);
        app.returnTop();
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(app.dropDown(sheetRow(u"CbInverterName"_s, row))->currentIndex(), 0);
            QCOMPARE(text(f, sheetRow(u"tbInverterTanka"_s, row)), u"65,800"_s);
        }
        QCOMPARE(app.InverterTanka01, 65800u);
        QCOMPARE(app.InverterTanka02, 65800u);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(app.dropDown(sheetRow(u"CbBuzaiNum"_s, k))->currentIndex(), 0);
        // The totals wait for the next computation.
        QCOMPARE(app.goukei, 235400u * 3 + 24700u * 9);
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it.
QTEST_MAIN(TestQuotationSheet)
#include "tst_quotation_sheet.moc"
