// The result tab bar: the five views, the active markers and the high ceiling.
#include "AppFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

// The lists expected by views_data() are written in this order, so moving an entry here means
// reordering them too. The tab bar itself, pageTab, is left out because it stays up in each view
// and is checked on its own.
const QStringList kPanels = {u"page13Haichi"_s,  u"container1"_s,   u"container2"_s,
                             u"container3"_s,    u"pageGraph"_s,    u"setsudenInput"_s,
                             u"setsudenNatsu"_s, u"setsudenFuyu"_s, u"setsudenTsunen"_s,
                             u"ctnMitsumori"_s};
const QStringList kTabs = {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s,
                           u"BtnSetsudenTsunen"_s, u"BtnMitsumori"_s};
// The order gives the index in the places column: summer power, summer fee, winter power, winter
// fee.
const QStringList kGraphs = {u"powerGraphNatsu"_s, u"feeGraphNatsu"_s, u"powerGraphFuyu"_s,
                             u"feeGraphFuyu"_s};

// Collects each tab whose marker is lit rather than stopping at the first, so comparing with a
// one-element list also proves that no other marker stayed on.
QStringList activeTabs(AppFixture &f)
{
    QStringList active;
    for (const QString &tab : kTabs)
        if (f.app().node(u"pageTab/"_s + tab + u"/activeColor"_s)->isVisible())
            active << tab;
    return active;
}

// Graph positions; a parked graph keeps its y, so only its x counts (y reads -1).
QList<QPointF> graphPlaces(AppFixture &f)
{
    QList<QPointF> places;
    for (const QString &g : kGraphs) {
        const QPointF pos = f.app().node(u"pageGraph/"_s + g)->pos();
        // A graph at (2000, 460) is reported as (2000, -1), while one at (745, 460) is reported as
        // it stands. The -1 has to match the y that views_data() gives for its parked graphs.
        places << (pos.x() == 2000 ? QPointF(2000, -1) : pos);
    }
    return places;
}

} // namespace

// Each test builds its own AppFixture, so no view, choice or total carries over from one test or
// data row to the next.
class TestResultTabs : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheLayoutView_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }

    void opensOnTheLayoutView()
    {
        QFETCH(bool, high);
        AppFixture f;
        f.openResultTabs();
        // Leaves the layout view first; otherwise the marker check below would pass even if
        // reopening reset nothing.
        f.press(u"pageTab/BtnMitsumori"_s);
        // Reopening starts on the layout tab again.
        f.app().CeilHgihMode = high;
        f.app().openResultTabs();
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        QCOMPARE(activeTabs(f), QStringList{u"BtnHaichizu"_s});
        // The two tab sets stand in for each other: the ceiling mode shows one and hides the
        // other, so both are checked in both rows.
        QCOMPARE(f.app().node(u"pageTab/setsudenTabSet"_s)->isVisible(), !high);
        QCOMPARE(f.app().node(u"pageTab/setsudenTabInv"_s)->isVisible(), high);
    }

    void views_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<QPointF>>("places"); // empty: graphs not checked

        // Must equal the x that graphPlaces() takes as parked.
        const qreal out = 2000;
        QTest::newRow("layout") << u"BtnHaichizu"_s
                                << QStringList{u"page13Haichi"_s, u"container2"_s, u"container3"_s}
                                << QList<QPointF>{};
        // The season on view takes the two places at x 745, power above fee, and the other
        // season's pair is parked. Winter uses the same two places with the pairs swapped.
        QTest::newRow("summer") << u"BtnSetsudenNatsu"_s
                                << QStringList{u"pageGraph"_s, u"setsudenInput"_s,
                                               u"setsudenNatsu"_s}
                                << QList<QPointF>{{745, 186}, {745, 460}, {out, -1}, {out, -1}};
        QTest::newRow("winter") << u"BtnSetsudenFuyu"_s
                                << QStringList{u"pageGraph"_s, u"setsudenInput"_s,
                                               u"setsudenFuyu"_s}
                                << QList<QPointF>{{out, -1}, {out, -1}, {745, 186}, {745, 460}};
        // The one view with all four graphs in place: winter in the upper row (y 85), summer in
        // the lower (y 361), power on the left and fee on the right. The input panel is not part
        // of it.
        QTest::newRow("annual") << u"BtnSetsudenTsunen"_s
                                << QStringList{u"pageGraph"_s, u"setsudenTsunen"_s}
                                << QList<QPointF>{{218, 361}, {743, 361}, {218, 85}, {743, 85}};
        QTest::newRow("quotation")
            << u"BtnMitsumori"_s << QStringList{u"ctnMitsumori"_s} << QList<QPointF>{};
    }

    // Checks a view as a whole: the panels shown, the single active marker and, where given, the
    // graph places. It then presses the same tab again to show that applying a view twice changes
    // nothing.
    void views()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, shown);
        QFETCH(QList<QPointF>, places);
        AppFixture f;
        f.openResultTabs();
        // From another view first, so that every panel has to move.
        f.press(tab == u"BtnSetsudenTsunen"_s ? u"pageTab/BtnSetsudenFuyu"_s
                                              : u"pageTab/BtnSetsudenTsunen"_s);
        // Read after the first switch and compared after two more presses, so a tab that altered
        // the summer graph's figure while changing views would fail here.
        const QStringList before = {text(f, u"pageGraph/powerGraphNatsu/txtBoxSetsudenPower"_s)};
        f.press(u"pageTab/"_s + tab);
        QCOMPARE(f.shownAmong(kPanels), shown);
        QCOMPARE(activeTabs(f), QStringList{tab});
        if (!places.isEmpty())
            QCOMPARE(graphPlaces(f), places);
        // Pressing the active tab again applies the same view.
        f.press(u"pageTab/"_s + tab);
        QCOMPARE(f.shownAmong(kPanels), shown);
        QVERIFY(f.app().isPanelShown(u"pageTab"_s));
        QCOMPARE(QStringList{text(f, u"pageGraph/powerGraphNatsu/txtBoxSetsudenPower"_s)}, before);
    }

    void highCeilingTabsAreInert()
    {
        AppFixture f;
        f.openResultTabs(true);
        zyv::ProposalApp &app = f.app();
        const QStringList layoutView = f.shownAmong(kPanels);
        for (const QString &tab :
             {u"BtnSetsudenNatsu"_s, u"BtnSetsudenFuyu"_s, u"BtnSetsudenTsunen"_s}) {
            // Where the hidden tab lies, the inactive look-alike takes the press.
            f.driver().press(app.node(u"pageTab/"_s + tab));
            // Together with the press this makes a complete click at the hidden tab's place, so a
            // tab that reacts on release would be caught too.
            f.driver().releaseAt(StageDriver::centreOf(app.node(u"pageTab/"_s + tab)));
            QCOMPARE(f.shownAmong(kPanels), layoutView);
            QCOMPARE(activeTabs(f), QStringList{u"BtnHaichizu"_s});
        }
        // The quotation and layout tabs must still work with a high ceiling, which also shows that
        // the presses above were ignored by those tabs and not by the whole bar.
        f.press(u"pageTab/BtnMitsumori"_s);
        QCOMPARE(f.shownAmong(kPanels), QStringList{u"ctnMitsumori"_s});
        f.press(u"pageTab/BtnHaichizu"_s);
        QCOMPARE(activeTabs(f), QStringList{u"BtnHaichizu"_s});
    }

    void quotationTabRecomputes()
    {
        AppFixture f;
        f.openResultTabs();
        zyv::ProposalApp &app = f.app();
        // Setting the index from code leaves the total at 0. The row and the grand total are
        // worked out only when the tab is pressed, which is what this test relies on.
        app.dropDown(u"ctnMitsumori/CbBuzaiNum04"_s)->setCurrentIndex(2);
        QCOMPARE(text(f, u"ctnMitsumori/tbGoukei"_s), u"0"_s);
        f.press(u"pageTab/BtnMitsumori"_s);
        // With nothing else chosen, this row's sum is also the grand total. The labels carry
        // thousands separators, while goukei holds the bare number.
        QCOMPARE(text(f, u"ctnMitsumori/tbBuzaiKei04"_s), u"170,000"_s);
        QCOMPARE(text(f, u"ctnMitsumori/tbGoukei"_s), u"170,000"_s);
        QCOMPARE(app.goukei, 170000u);
    }

private:
    static QString text(AppFixture &f, const QString &path) { return f.app().label(path)->text(); }
};

QTEST_MAIN(TestResultTabs)
#include "tst_result_tabs.moc"
