// The count transfer from the placed icons into the estimate form.
#include "AppFixture.h"
#include "design/Screens.h"
#include "estimate/CountTransfer.h"

#include <QTest>
#include <span>

using namespace zyv;
using Rows4 = std::array<int, 4>;
using Rows6 = std::array<int, 6>;

// Checks how counts of placed icons become rows of the estimate form, first on plain functions and
// then through the running application. countTransferRows() packs the kinds that were placed into
// four air-conditioner rows and six fan rows, and leftOutKinds() lists what found no row.
// leftOutKindsToName() and leftOutEntry() then decide which of those the user is told about and in
// what words. The later slots place icons in a fresh AppFixture, start the transfer and read the
// drop-downs and panels. The aliases keep the comma of std::array out of these macros, which would
// take it as a second argument.
Q_DECLARE_METATYPE(Rows4)
Q_DECLARE_METATYPE(Rows6)
Q_DECLARE_METATYPE(QList<LeftOutKind>)

namespace {

const QString kForm = QStringLiteral("setsudenInput/");

// Rows count from 1, as on the form: up to 4 for the air-conditioner columns and up to 6 for the
// fan columns.
DropDown *form(zyvtest::AppFixture &f, const char *prefix, int row)
{
    return f.app().dropDown(kForm + ProposalApp::rowName(QString::fromLatin1(prefix), row));
}

// One icon of every kind, fans and air-conditioners.
const std::array kAllKinds = {
    &ProposalApp::addAir01,     &ProposalApp::addAir02,     &ProposalApp::addAir03,
    &ProposalApp::addAir04,     &ProposalApp::addAir05,     &ProposalApp::addAir06,
    &ProposalApp::addAir07,     &ProposalApp::addAir08,     &ProposalApp::addPacIcon01,
    &ProposalApp::addPacIcon02, &ProposalApp::addPacIcon03, &ProposalApp::addPacIcon04,
    &ProposalApp::addPacIcon05};

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// added there. The column names and types must match what QFETCH and QTEST ask for.
class TestCountTransfer : public QObject
{
    Q_OBJECT
private slots:
    // Kinds with a count of 0 are skipped and the rest move up: counts 0, 3, 0, 0, 1 fill row 1
    // with type 2, count 3 and row 2 with type 5, count 1. Types and models count from 1, so a 0
    // marks an unused row.
    void rows_data()
    {
        QTest::addColumn<QList<int>>("pacs");
        QTest::addColumn<QList<int>>("fans"); // counting order: 01 .. 06, 08, 07
        QTest::addColumn<Rows4>("pacType");
        QTest::addColumn<Rows4>("pacCount");
        QTest::addColumn<Rows6>("fanModel");
        QTest::addColumn<Rows6>("fanCount");
        const QList<int> none5(5, 0), none8(8, 0);
        QTest::newRow("nothing placed")
            << none5 << none8 << Rows4{} << Rows4{} << Rows6{} << Rows6{};
        QTest::newRow("air-conditioner kinds 2 and 5")
            << QList<int>{0, 3, 0, 0, 1} << none8 << Rows4{2, 5, 0, 0} << Rows4{3, 1, 0, 0}
            << Rows6{} << Rows6{};
        QTest::newRow("all five kinds: the floor-standing kind is left out")
            << QList<int>{1, 2, 3, 4, 5} << none8 << Rows4{1, 2, 3, 4} << Rows4{1, 2, 3, 4}
            << Rows6{} << Rows6{};
        // The last position in counting order is layer 07, and its model is number 8; the position
        // before it is layer 08 with model 7. Layer number and model number are therefore crossed
        // for these two.
        QTest::newRow("fans in layer 07 only are VN-08")
            << none5 << QList<int>{0, 0, 0, 0, 0, 0, 0, 4} << Rows4{} << Rows4{}
            << Rows6{8, 0, 0, 0, 0, 0} << Rows6{4, 0, 0, 0, 0, 0};
        QTest::newRow("layers 07 and 08: the 08 kind (VN-07) first")
            << none5 << QList<int>{0, 0, 0, 0, 0, 0, 2, 5} << Rows4{} << Rows4{}
            << Rows6{7, 8, 0, 0, 0, 0} << Rows6{2, 5, 0, 0, 0, 0};
        QTest::newRow("eight fan kinds: the first six")
            << none5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << Rows4{} << Rows4{}
            << Rows6{1, 2, 3, 4, 5, 6} << Rows6{1, 2, 3, 4, 5, 6};
        // With kind 2 absent, model 7 moves up into the sixth row and only model 8 finds no room.
        QTest::newRow("seven fan kinds: the first six in counting order")
            << none5 << QList<int>{1, 0, 3, 4, 5, 6, 7, 8} << Rows4{} << Rows4{}
            << Rows6{1, 3, 4, 5, 6, 7} << Rows6{1, 3, 4, 5, 6, 7};
    }
    void rows()
    {
        QFETCH(QList<int>, pacs);
        QFETCH(QList<int>, fans);
        const CountTransferRows rows = countTransferRows(pacs, fans);
        QTEST(rows.pacType, "pacType");
        QTEST(rows.pacCount, "pacCount");
        QTEST(rows.fanModel, "fanModel");
        QTEST(rows.fanCount, "fanCount");
    }

    // An entry holds whether it is a fan, the kind counted from 1, and how many were placed.
    // {false, 5, 9} is nine air-conditioners of kind 5.
    void leftOut_data()
    {
        QTest::addColumn<QList<int>>("pacs");
        QTest::addColumn<QList<int>>("fans"); // counting order: 01 .. 06, 08, 07
        QTest::addColumn<QList<LeftOutKind>>("left");
        const QList<int> none5(5, 0), none8(8, 0);
        QTest::newRow("nothing placed") << none5 << none8 << QList<LeftOutKind>{};
        // The limit is on how many kinds are placed, not on the kind's number: kind 5 fits here
        // because kind 1 is absent, and fan model 7 because model 2 is.
        QTest::newRow("four kinds and six fans fit")
            << QList<int>{0, 2, 1, 3, 4} << QList<int>{1, 0, 3, 4, 5, 6, 7, 0}
            << QList<LeftOutKind>{};
        QTest::newRow("the fifth air-conditioner kind")
            << QList<int>{1, 2, 3, 4, 5} << none8 << QList<LeftOutKind>{{false, 5, 5}};
        QTest::newRow("seven fan kinds: VN-08 (layer 07) is the last")
            << none5 << QList<int>{1, 0, 3, 4, 5, 6, 7, 8} << QList<LeftOutKind>{{true, 8, 8}};
        // Air-conditioners come before fans, and fans follow the counting order, so model 7
        // precedes model 8.
        QTest::newRow("all eight fan kinds and all five air-conditioners")
            << QList<int>{1, 1, 1, 1, 9} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
            << QList<LeftOutKind>{{false, 5, 9}, {true, 7, 7}, {true, 8, 8}};
    }
    void leftOut()
    {
        QFETCH(QList<int>, pacs);
        QFETCH(QList<int>, fans);
        QTEST(leftOutKinds(pacs, fans), "left");
    }

    // Without an estimate the air-conditioner entries are dropped and the fans stay in their
    // order, so the result can be empty even though something was left out.
    void leftOutKindsNamed_data()
    {
        QTest::addColumn<QList<LeftOutKind>>("left");
        QTest::addColumn<bool>("estimated");
        QTest::addColumn<QList<LeftOutKind>>("named");
        const QList<LeftOutKind> both{{false, 5, 9}, {true, 7, 7}, {true, 8, 8}};
        QTest::newRow("estimate: every kind") << both << true << both;
        QTest::newRow("no estimate: fans only")
            << both << false << QList<LeftOutKind>{{true, 7, 7}, {true, 8, 8}};
        QTest::newRow("no estimate, air-conditioners only: none")
            << QList<LeftOutKind>{{false, 5, 2}} << false << QList<LeftOutKind>{};
    }
    void leftOutKindsNamed()
    {
        QFETCH(QList<LeftOutKind>, left);
        QFETCH(bool, estimated);
        QTEST(leftOutKindsToName(left, estimated), "named");
    }

    // Each line says what the kind is left out of, in the screens' terms: an
    // air-conditioner is never quoted, and without an estimate nothing is estimated.
    void leftOutEntryWording_data()
    {
        // An air-conditioner without an estimate has no row here, because leftOutKindsToName()
        // drops that case before any wording is needed. The name is passed in as text, so the same
        // one serves for both sorts.
        QTest::addColumn<bool>("fan");
        QTest::addColumn<bool>("estimated");
        QTest::addColumn<QString>("entry");
        QTest::newRow("fan, estimate")
            << true << true << QStringLiteral("・ファン　VN-07　7台（試算と見積書に入りません）");
        QTest::newRow("air-conditioner, estimate")
            << false << true << QStringLiteral("・空調機　VN-07　7台（試算に入りません）");
        QTest::newRow("fan, no estimate")
            << true << false << QStringLiteral("・ファン　VN-07　7台");
    }
    void leftOutEntryWording()
    {
        QFETCH(bool, fan);
        QFETCH(bool, estimated);
        QTEST(design::leftOutEntry(fan, QStringLiteral("VN-07"), 7, estimated), "entry");
    }

    void leftOutKindsAreNamedBeforeTheTabs_data()
    {
        QTest::addColumn<bool>("high");
        QTest::newRow("low ceiling") << false;
        QTest::newRow("high ceiling") << true;
    }
    // Runs three layouts one after another in the same application: every kind, one fan with every
    // air-conditioner, and air-conditioners alone. A high ceiling is the case without an estimate,
    // which is why so many expectations below turn on high.
    void leftOutKindsAreNamedBeforeTheTabs()
    {
        QFETCH(bool, high);
        zyvtest::AppFixture f;
        ProposalApp &app = f.app();
        app.CeilHgihMode = high;
        f.tap(QStringLiteral("page00Hyousi"));
        app.hidePanel(QStringLiteral("page01Top"));
        app.showPanel(QStringLiteral("page13Haichi"));
        for (auto add : kAllKinds)
            (app.*add)();
        // Eight fan kinds meet six rows and five air-conditioner kinds meet four, so VN-07, VN-08
        // and the floor-standing kind are left over.
        f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        // The form takes six fan kinds and four air-conditioner kinds, in counting order.
        QCOMPARE(form(f, "CbZyvName", 6)->currentLabel(), QStringLiteral("VN-06"));
        QCOMPARE(form(f, "CbPacType", 4)->currentLabel(), QStringLiteral("天吊"));
        // The tabs wait until the notice is closed; pressing its button below is what brings them
        // up.
        QVERIFY(!f.app().isPanelShown(QStringLiteral("pageTab")));
        // Comparing the whole list shows both that the notice is up and that the error window is
        // not.
        QCOMPARE(f.shownAmong({QStringLiteral("leftOutWindow"), QStringLiteral("errorMsgWindow")}),
                 QStringList{QStringLiteral("leftOutWindow")});
        const QString listed = app.label(QStringLiteral("leftOutWindow/tbLeftOutKinds"))->text();
        for (const char *name : {"VN-07", "VN-08"})
            QVERIFY2(listed.contains(QString::fromUtf8(name)), qPrintable(listed));
        // Without an estimate the window speaks of the quotation alone, and
        // air-conditioners, never quoted, are not named.
        QCOMPARE(listed.contains(QStringLiteral("床置")), !high);
        QCOMPARE(listed.contains(QStringLiteral("試算")), !high);
        QVERIFY(!listed.contains(QStringLiteral("VN-06")));
        QVERIFY(!listed.contains(QStringLiteral("天吊")));
        QCOMPARE(app.node(QStringLiteral("leftOutWindow/leftOutEstimated"))->isVisible(), !high);
        QCOMPARE(app.node(QStringLiteral("leftOutWindow/leftOutQuoted"))->isVisible(), high);

        f.press(QStringLiteral("leftOutWindow/BtnLeftOutOK"));
        QVERIFY(!app.isPanelShown(QStringLiteral("leftOutWindow")));
        QVERIFY(app.isPanelShown(QStringLiteral("pageTab")));

        // Air-conditioners alone beyond the form: told only where they are estimated.
        app.deleteWind();
        app.showPanel(QStringLiteral("page13Haichi"));
        // The first eight entries of kAllKinds are fans, so dropping seven keeps addAir08 and the
        // five air-conditioners. Reordering the array would change what this and the next layout
        // place.
        for (auto add : std::span(kAllKinds).subspan(7)) // one fan, every air-conditioner
            (app.*add)();
        f.press(QStringLiteral("page13Haichi/haichiOKBtn"));
        // The fifth air-conditioner kind is again without a row. With a low ceiling it is named
        // and holds back the tabs; with a high one nothing is left to name and the tabs open at
        // once.
        QCOMPARE(app.isPanelShown(QStringLiteral("leftOutWindow")), !high);
        QCOMPARE(app.isPanelShown(QStringLiteral("pageTab")), high);
        if (!high)
            f.press(QStringLiteral("leftOutWindow/BtnLeftOutOK"));

        // A refusal shows its message and nothing else.
        app.deleteWind();
        for (auto add : std::span(kAllKinds).subspan(8)) // air-conditioners only
            (app.*add)();
        // The floor-standing kind finds no row here either, yet with no fan placed the refusal
        // comes first and the notice must stay hidden.
        app.gotoPageTab();
        QCOMPARE(f.shownAmong({QStringLiteral("leftOutWindow"), QStringLiteral("errorMsgWindow")}),
                 QStringList{QStringLiteral("errorMsgWindow")});
        QVERIFY(!app.isPanelShown(QStringLiteral("pageTab")));
    }

    // The standard list ends at 50, so a need of 50 gives it back unchanged. A need of 63 gives 64
    // entries, 0 to 63, with the first 51 as they were, so position and count still agree.
    void countListsGrowOnlyWhenNeeded()
    {
        const ItemList &base = Catalogue::standard().ZyvNumArray;
        QCOMPARE(countItemsFor(base, 50), base);
        const ItemList longer = countItemsFor(base, 63);
        QCOMPARE(longer.size(), 64);
        QCOMPARE(longer.mid(0, base.size()), base);
        QCOMPARE(longer.last(), (ListItem{QStringLiteral("63 台"), 63}));
    }

    // The transfer is refused with nothing placed, but the form is still set to its empty state.
    void emptyPlanClearsTheForm()
    {
        zyvtest::AppFixture f;
        f.app().gotoPageTab();
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(form(f, "CbPacType", row)->currentLabel(), QStringLiteral("-"));
            QVERIFY(!form(f, "CbPacName", row)->isEnabled());
            QVERIFY(!form(f, "CbPacNum", row)->isEnabled());
        }
        for (int row = 1; row <= 6; ++row) {
            QCOMPARE(form(f, "CbZyvName", row)->currentLabel(), QStringLiteral("-"));
            QCOMPARE(form(f, "CbZyvNum", row)->currentLabel(), QStringLiteral("0 台"));
            QVERIFY(!form(f, "CbZyvNum", row)->isEnabled());
            // A fan model can still be chosen by hand in an empty row; only its count is locked
            // while the model is "-".
            QVERIFY(form(f, "CbZyvName", row)->isEnabled());
        }
        QVERIFY(f.app().node(QStringLiteral("errorMsgWindow/message13"))->isVisible());
        QVERIFY(!f.app().isPanelShown(QStringLiteral("pageTab")));
    }

    // Two icons of kind 2 and one of kind 5 take the first two rows, and addAir07 shows the
    // crossed numbering on the form as VN-08.
    void formTakesTheLayoutAndDropsHandEdits()
    {
        zyvtest::AppFixture f;
        ProposalApp &app = f.app();
        app.addPacIcon02();
        app.addPacIcon02();
        app.addPacIcon05();
        app.addAir07();
        app.gotoPageTab();
        QCOMPARE(form(f, "CbPacType", 1)->currentLabel(), QStringLiteral("天井カセット（２方向）"));
        // The count list starts at 0, so index 2 means two units.
        QCOMPARE(form(f, "CbPacNum", 1)->currentIndex(), 2);
        QCOMPARE(form(f, "CbPacType", 2)->currentLabel(), QStringLiteral("床置"));
        QCOMPARE(form(f, "CbPacNum", 2)->currentIndex(), 1);
        // A transfer sets the type and the count but picks the type's first model, since the icons
        // tell only the kind.
        QCOMPARE(form(f, "CbPacName", 1)->currentIndex(), 0);
        QVERIFY(form(f, "CbPacName", 1)->isEnabled());
        QVERIFY(!form(f, "CbPacName", 3)->isEnabled());
        QCOMPARE(form(f, "CbZyvName", 1)->currentLabel(), QStringLiteral("VN-08"));
        QVERIFY(form(f, "CbZyvNum", 1)->isEnabled());
        QVERIFY(!form(f, "CbZyvNum", 2)->isEnabled());
        QVERIFY(app.isPanelShown(QStringLiteral("pageTab")));

        // A hand-picked model gives way to the type's first at the next transfer.
        form(f, "CbPacName", 1)->setCurrentIndex(2);
        // Row 3 has no fan from the layout, so the next transfer must set this choice back to "-"
        // at index 0.
        form(f, "CbZyvName", 3)->setCurrentIndex(4);
        app.gotoPageTab();
        QCOMPARE(form(f, "CbPacName", 1)->currentIndex(), 0);
        QCOMPARE(form(f, "CbZyvName", 3)->currentIndex(), 0);
    }

    // Sixty fans go past the standard list of 0 to 50, so the drop-down has to grow before index
    // 60 can be selected.
    void countsAboveFiftyAreShownAndEstimated()
    {
        zyvtest::AppFixture f;
        ProposalApp &app = f.app();
        for (int n = 0; n < 60; ++n)
            app.addAir01();
        for (int n = 0; n < 40; ++n)
            app.addPacIcon01();
        app.gotoPageTab();
        QCOMPARE(form(f, "CbZyvNum", 1)->currentIndex(), 60);
        QCOMPARE(form(f, "CbZyvNum", 1)->currentLabel(), QStringLiteral("60 台"));
        // Kept now, because the second transfer below works the saving out anew.
        const qint32 saving60 = app.setsudenPowerNatsu;
        // Back within the list: the catalogue's 0 .. 50 again.
        app.deleteWind();
        for (int n = 0; n < 50; ++n)
            app.addAir01();
        // The same forty air-conditioners as before, so the number of fans is the only difference
        // between the two savings.
        for (int n = 0; n < 40; ++n)
            app.addPacIcon01();
        app.gotoPageTab();
        // The longer list must not linger from the earlier transfer: 51 entries are the standard 0
        // to 50.
        QCOMPARE(form(f, "CbZyvNum", 1)->count(), 51);
        QCOMPARE(form(f, "CbZyvNum", 1)->currentIndex(), 50);
        // Ten more fans draw more power of their own, so the saving is smaller.
        QVERIFY(app.setsudenPowerNatsu > saving60);
    }
};

QTEST_MAIN(TestCountTransfer)
#include "tst_count_transfer.moc"
