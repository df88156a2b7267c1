// The plan in words: walls, fans by model and air-conditioners, counted.
#include "layout/PlanSummary.h"

#include <QTest>

using namespace zyv;
using namespace Qt::StringLiterals;

using Models = QList<std::pair<QString, int>>;

// Checks two plain functions that need no application screen: the sentence about a plan and the
// number of walls drawn from a number of corners.
class TestPlanSummary : public QObject
{
    Q_OBJECT
private slots:
    void summary_data()
    {
        QTest::addColumn<int>("walls");
        QTest::addColumn<Models>("fans");
        QTest::addColumn<int>("pacs");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty plan")
            << 0 << Models{} << 0 << u"壁 0 本、循環ファン 0 台、空調機 0 台"_s;
        // The total is the sum of the models, 2 + 1 = 3. Models with a count of 0 are left out,
        // and if none remain the brackets go too.
        QTest::newRow("two models")
            << 6 << Models{{u"VN-04"_s, 2}, {u"VN-06"_s, 1}} << 2
            << u"壁 6 本、循環ファン 3 台（VN-04 2 台、VN-06 1 台）、空調機 2 台"_s;
        QTest::newRow("models without a fan left out")
            << 4 << Models{{u"VN-01"_s, 0}, {u"VN-04"_s, 1}, {u"VN-08"_s, 0}} << 0
            << u"壁 4 本、循環ファン 1 台（VN-04 1 台）、空調機 0 台"_s;
        QTest::newRow("only air-conditioners")
            << 4 << Models{{u"VN-04"_s, 0}} << 3 << u"壁 4 本、循環ファン 0 台、空調機 3 台"_s;
        // Models are neither sorted by name nor by number: VN-02 stays ahead of VN-01.
        QTest::newRow("order as given")
            << 5 << Models{{u"VN-02"_s, 1}, {u"VN-01"_s, 12}} << 1
            << u"壁 5 本、循環ファン 13 台（VN-02 1 台、VN-01 12 台）、空調機 1 台"_s;
    }
    void summary()
    {
        QFETCH(int, walls);
        // The alias is needed here, since the comma inside the pair type would split the macro's
        // arguments.
        QFETCH(Models, fans);
        QFETCH(int, pacs);
        QFETCH(QString, text);
        QCOMPARE(planSummary(walls, fans, pacs), text);
    }

    // A closed outline repeats its first corner at its end.
    void walls_data()
    {
        QTest::addColumn<int>("corners");
        QTest::addColumn<int>("walls");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one corner") << 1 << 0;
        QTest::newRow("one wall") << 2 << 1;
        QTest::newRow("open, three walls") << 4 << 3;
        QTest::newRow("closed rectangle") << 5 << 4;
        QTest::newRow("closed hexagon") << 7 << 6;
    }
    void walls()
    {
        QFETCH(int, corners);
        QFETCH(int, walls);
        QCOMPARE(wallCount(corners), walls);
    }
};

QTEST_MAIN(TestPlanSummary)
#include "tst_plan_summary.moc"
