// The built-in tables and drop-down lists.
#include "catalogue/Catalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyv;

// Compares the shared table set from Catalogue::standard() with figures written out here, so a
// changed price, label or list order fails a check. The slots only read that one constant object,
// so they don't depend on the order they run in. Long tables are checked by size, by labels built
// from the position and by weighted sums, while several short lists are spelled out whole. The
// lookups are also tried just past their ends, where they must give null or an empty table.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void types();
    void pacTables_data();
    void pacTables();
    void pacLookups();
    void fans();
    void fittingsAndInverters();
    void countLists_data();
    void countLists();
    void shortLists();
    void revisePac();
};

void TestCatalogue::types()
{
    // The numbers are data values, not positions: "-" stands first but carries 5, and the item at
    // position 1 carries 0. Lookups by type take the data value.
    const ItemList expected{
        {u"-"_s, 5},
        {u"天井カセット（４方向）"_s, 0},
        {u"天井カセット（２方向）"_s, 1},
        {u"天井カセット（１方向）"_s, 2},
        {u"天吊"_s, 3},
        {u"床置"_s, 4},
    };
    QCOMPARE(Catalogue::standard().PacTypeArray, expected);
}

// Sums of each column weighted by position + 1 catch a mistyped, missing or swapped figure.
void TestCatalogue::pacTables_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("rows");
    // Four sums per table, in the order coolKw, coolCop, heatKw, heatCop that pacTables() adds
    // them up in.
    QTest::addColumn<QList<double>>("weightedSums");

    QTest::newRow("1") << 1 << 21 << QList<double>{1984.8, 892.93, 2234.4, 911.55};
    QTest::newRow("2") << 2 << 10 << QList<double>{492.8, 191.4, 555.5, 207.55};
    QTest::newRow("3") << 3 << 7 << QList<double>{160.3, 100.74, 179.9, 106.58};
    QTest::newRow("4") << 4 << 8 << QList<double>{407.2, 133.92, 458.6, 133.56};
    QTest::newRow("5") << 5 << 12 << QList<double>{1999.9, 266.5, 2242.3, 281.98};
}

void TestCatalogue::pacTables()
{
    QFETCH(int, table);
    QFETCH(int, rows);
    QFETCH(QList<double>, weightedSums);
    const Catalogue &c = Catalogue::standard();
    const QList<PacRow> &t = c.PacDataArray[table - 1];
    const ItemList &names = c.PacNameArray[table - 1];

    // Both sizes are checked before the loop, because a failed QCOMPARE leaves the function and so
    // keeps the indexing below within range.
    QCOMPARE(t.size(), rows);
    QCOMPARE(names.size(), rows);
    // Parentheses make four zeros; braces would make a list of the two values 4 and 0.
    QList<double> sums(4, 0.0);
    for (int p = 0; p < rows; ++p) {
        const QString label = u"CQ%1-%2"_s.arg(table).arg(p + 1, 2, 10, QChar(u'0'));
        QCOMPARE(t[p].label, label);
        QCOMPARE(names[p], (ListItem{label, std::nullopt}));
        // Swapping the figures of rows 2 and 3 moves this sum by their difference, which a plain
        // sum would not show.
        sums[0] += (p + 1) * t[p].coolKw;
        sums[1] += (p + 1) * t[p].coolCop;
        sums[2] += (p + 1) * t[p].heatKw;
        sums[3] += (p + 1) * t[p].heatCop;
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(sums[i] - weightedSums[i]) < 1e-6, qPrintable(QString::number(i)));
}

void TestCatalogue::pacLookups()
{
    const Catalogue &c = Catalogue::standard();
    // The type "-" (data 5) selects the sixth table: one row that draws no power.
    QCOMPARE(c.pacTable(5).size(), 1);
    QCOMPARE(c.pacNameList(5), (ItemList{{u"-"_s, std::nullopt}}));
    const PacRow *none = c.pacRow(5, 0);
    QVERIFY(none);
    QCOMPARE(none->coolCop, 0.0);
    QCOMPARE(none->heatCop, 0.0);

    // Type and row both count from 0 here while the label counts from 1, so (0, 4) is CQ1-05.
    const PacRow *cq105 = c.pacRow(0, 4);
    QVERIFY(cq105);
    QCOMPARE(cq105->label, u"CQ1-05"_s);
    QCOMPARE(cq105->coolKw, 5.6);
    QCOMPARE(cq105->heatKw, 6.3);
    QCOMPARE(c.pacRow(4, 11)->label, u"CQ5-12"_s);

    // Table 2 has ten rows, so index 10 is one past its end; the next two calls go past either end
    // of the types.
    QVERIFY(!c.pacRow(1, 10));
    QVERIFY(!c.pacRow(6, 0));
    QVERIFY(!c.pacRow(-1, 0));
    QVERIFY(c.pacTable(6).isEmpty());
}

void TestCatalogue::fans()
{
    const Catalogue &c = Catalogue::standard();
    QCOMPARE(c.ZyvDataArray.size(), 31);
    QCOMPARE(c.ZyvNameArray.size(), 31);
    QCOMPARE(c.ZyvNameArray[0], (ListItem{u"-"_s, std::nullopt}));
    // One sum stands for three checks: it is zero with all three figures zero, as long as none is
    // negative.
    QCOMPARE(c.ZyvDataArray[0].watts(0) + c.ZyvDataArray[0].watts(1) + c.ZyvDataArray[0].price, 0);

    qint64 w50 = 0, w60 = 0, price = 0;
    // Index 0 is the "-" entry, so the models start at 1 and VN-01 weighs 2 in the sums.
    for (int p = 1; p < 31; ++p) {
        const ZyvRow &row = c.ZyvDataArray[p];
        QCOMPARE(row.label, u"VN-%1"_s.arg(p, 2, 10, QChar(u'0')));
        QCOMPARE(c.ZyvNameArray[p].label, row.label);
        w50 += (p + 1) * row.w50;
        w60 += (p + 1) * row.w60;
        price += qint64(p + 1) * row.price;
    }
    QCOMPARE(w50, 48177);
    QCOMPARE(w60, 58441);
    QCOMPARE(price, 67800600);

    const ZyvRow *vn08 = c.zyvRow(8);
    QCOMPARE(vn08->watts(0), 516);
    QCOMPARE(vn08->watts(1), 641);
    QCOMPARE(vn08->price, 302000);
    QVERIFY(!c.zyvRow(31));
}

void TestCatalogue::fittingsAndInverters()
{
    const Catalogue &c = Catalogue::standard();
    QCOMPARE(c.BuzaiDataArray.size(), 8);
    QCOMPARE(c.BuzaiTanka, (QList<int>{7400, 5500, 5500, 85000, 20000, 4000, 4000, 24700}));
    QCOMPARE(c.BuzaiDataArray[7].label, u"BZ-08"_s);
    QCOMPARE(c.buzaiPrice(3), 85000);

    QCOMPARE(c.InverterDataArray.size(), 7);
    QList<int> prices;
    // One digit is enough for seven inverters; a tenth would need padding as in the fan labels.
    for (int p = 0; p < 7; ++p) {
        QCOMPARE(c.InverterNameArray[p].label, u"IV-0%1"_s.arg(p + 1));
        QVERIFY(!c.InverterNameArray[p].data);
        prices << c.InverterDataArray[p].price;
    }
    QCOMPARE(prices, (QList<int>{65800, 76800, 61600, 72600, 111000, 134200, 235400}));
}

void TestCatalogue::countLists_data()
{
    QTest::addColumn<ItemList>("list");
    QTest::addColumn<QString>("suffix");
    const Catalogue &c = Catalogue::standard();
    QTest::newRow("PacNumArray") << c.PacNumArray << u" 台"_s;
    QTest::newRow("ZyvNumArray") << c.ZyvNumArray << u" 台"_s;
    QTest::newRow("NumArray") << c.NumArray << QString();
}

void TestCatalogue::countLists()
{
    QFETCH(ItemList, list);
    QFETCH(QString, suffix);
    // Entry n carries the value n, so in these lists a position is also a count.
    QCOMPARE(list.size(), 51);
    for (int n = 0; n <= 50; ++n)
        QCOMPARE(list[n], (ListItem{QString::number(n) + suffix, n}));
    QCOMPARE(list[12].label, suffix.isEmpty() ? u"12"_s : u"12 台"_s);
}

void TestCatalogue::shortLists()
{
    const Catalogue &c = Catalogue::standard();
    QCOMPARE(c.ZyvHzArray01, (ItemList{{u"50Hz"_s, 50}, {u"60Hz"_s, 60}}));
    QCOMPARE(c.TempArrayNatsu,
             (ItemList{{u"26 ℃"_s, 26}, {u"27 ℃"_s, 27}, {u"28 ℃"_s, 28}, {u"29 ℃"_s, 29}}));
    QCOMPARE(c.TempArrayFuyu.size(), 6);
    QCOMPARE(c.TempArrayFuyu.first(), (ListItem{u"18 ℃"_s, 18}));
    QCOMPARE(c.TempArrayFuyu.last(), (ListItem{u"23 ℃"_s, 23}));
    // An ordinary space before the degree sign.
    QCOMPARE(c.TempArrayNatsu[0].label.at(2), QChar(u' '));
    // The degree sign is the single character U+2103, not a degree mark followed by C.
    QCOMPARE(c.TempArrayNatsu[0].label.at(3), QChar(u'\u2103'));
}

void TestCatalogue::revisePac()
{
    const Catalogue &c = Catalogue::standard();
    const QList<double> expected{0.504, 0.505, 0.513, 0.51, 0.496};
    for (int kind = 1; kind <= 5; ++kind)
        QCOMPARE(c.revisePac(kind), expected[kind - 1]);
    QCOMPARE(c.revisePac01, 0.504);
    // Kinds count from 1, so 0 is outside them and gives zero rather than the first factor.
    QCOMPARE(c.revisePac(0), 0.0);
}

// The tables need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
