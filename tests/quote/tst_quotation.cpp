// Quotation unit prices, amounts and totals.
#include "model/Quotation.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyv;

// Fans and inverters are numbered differently: fan 0 means no model and 1 is VN-01, while inverter
// 0 is already the first inverter. Mixing them up shifts prices by one model.
class TestQuotation : public QObject
{
    Q_OBJECT

private slots:
    void nothingChosen();
    void example();
    void rowPrices_data();
    void rowPrices();
    void largestTotal();
    void fanWithoutModel();
    void inverterRows();
};

void TestQuotation::nothingChosen()
{
    const Quotation q = computeQuotation({});
    for (const QuotationFanLine &line : q.fans) {
        QCOMPARE(line.label, u"-"_s);
        QCOMPARE(line.amount, 0u);
    }
    // Both inverter drop-downs stand at the first inverter.
    QCOMPARE(q.inverterTanka01, 65800u);
    QCOMPARE(q.inverterTanka02, 65800u);
    QCOMPARE(q.goukei, 0u);
}

void TestQuotation::example()
{
    QuotationInput in;
    in.fans[0] = {1, 3}; // VN-01
    in.buzaiCounts[0] = 2;
    const Quotation q = computeQuotation(in);

    QCOMPARE(q.fans[0].label, u"VN-01"_s);
    QCOMPARE(q.fans[0].count, 3u);
    QCOMPARE(q.fans[0].unitPrice, 89800u);
    QCOMPARE(q.fans[0].amount, 269400u);
    QCOMPARE(q.buzaiAmount[0], 14800u);
    QCOMPARE(q.zyvSyoukei, 269400u);
    QCOMPARE(q.buzaiSyoukei, 14800u);
    QCOMPARE(q.goukei, 284200u);

    // The input is reused and computed afresh; 302,000 * 50 = 15,100,000.
    in.fans[3] = {8, 50}; // VN-08
    QCOMPARE(computeQuotation(in).fans[3].amount, 15100000u);
}

// Rows 6 and 7 carry the inverters; the last three fittings follow on rows 8 to 10.
void TestQuotation::rowPrices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<quint32>("price");

    const QList<quint32> prices{7400, 5500, 5500, 85000, 20000, 61600, 111000, 4000, 4000, 24700};
    for (int row = 1; row <= 10; ++row)
        QTest::addRow("row %d", row) << row << prices[row - 1];
}

void TestQuotation::rowPrices()
{
    QFETCH(int, row);
    QFETCH(quint32, price);

    QuotationInput in;
    // The two choices differ so that rows 6 and 7 have different prices, and exchanging them would
    // show.
    in.inverter01 = 2; // IV-03
    in.inverter02 = 4; // IV-05
    in.buzaiCounts[row - 1] = 3;
    const Quotation q = computeQuotation(in);
    QCOMPARE(q.buzaiUnitPrice[row - 1], price);
    // With one row filled and no fan, the row's amount, the subtotal and the grand total must be
    // equal, so a price applied to a wrong row is noticed.
    QCOMPARE(q.buzaiAmount[row - 1], 3 * price);
    QCOMPARE(q.buzaiSyoukei, 3 * price);
    QCOMPARE(q.goukei, 3 * price);
}

// The dearest fan on all six rows, the dearest inverter twice, every count at 50.
void TestQuotation::largestTotal()
{
    QuotationInput in;
    for (QuotationFanInput &fan : in.fans)
        fan = {28, 50}; // VN-28, 315,000
    // The ten unit prices add up to 626,900 with the dearest inverter on both rows, and 50 of each
    // make 31,345,000.
    in.buzaiCounts.fill(50);
    in.inverter01 = in.inverter02 = 6; // IV-07, 235,400
    const Quotation q = computeQuotation(in);
    QCOMPARE(q.zyvSyoukei, 94500000u);
    QCOMPARE(q.buzaiSyoukei, 31345000u);
    QCOMPARE(q.goukei, 125845000u);
}

void TestQuotation::fanWithoutModel()
{
    QuotationInput in;
    // A count without a model is kept and shown, but priced at nothing; the subtotal is 2 * 95,400
    // from VN-05 alone.
    in.fans[2] = {0, 7};
    in.fans[4] = {5, 2}; // VN-05
    const Quotation q = computeQuotation(in);
    QCOMPARE(q.fans[2].label, u"-"_s);
    QCOMPARE(q.fans[2].count, 7u);
    QCOMPARE(q.fans[2].amount, 0u);
    QCOMPARE(q.fans[4].label, u"VN-05"_s);
    QCOMPARE(q.zyvSyoukei, 190800u);
}

void TestQuotation::inverterRows()
{
    QuotationInput in;
    in.inverter01 = 6;
    in.inverter02 = 5;
    // Choosing inverters costs nothing until their rows have a count.
    QCOMPARE(computeQuotation(in).goukei, 0u);
    QCOMPARE(computeQuotation(in).inverterTanka02, 134200u);

    in.buzaiCounts[6] = 2; // row 7: the second inverter
    QCOMPARE(computeQuotation(in).buzaiSyoukei, 268400u);
    // Index 0 still has a price: 2 * 65,800 = 131,600.
    in.inverter02 = 0;
    QCOMPARE(computeQuotation(in).buzaiSyoukei, 131600u);
    QCOMPARE(inverterPrice(3), 72600u);
}

QTEST_GUILESS_MAIN(TestQuotation)
#include "tst_quotation.moc"
