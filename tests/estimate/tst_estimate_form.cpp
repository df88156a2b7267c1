// The estimate form, the seasonal figures and their graphs, driven by finger
// through the result tabs.
#include "AppFixture.h"
#include "design/ResultArtwork.h"

#include <QLoggingCategory>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

// Drives the application through AppFixture: openSummer() reaches the form, finger picks on its
// lists run the estimate, and the results are read back from labels, clips and fields of
// ProposalApp. seasonTexts(), annualTexts() and graph() gather what is on screen so that one
// comparison covers a group of figures. A pick that changes a list recalculates both seasons, the
// year, the graphs and the quotation, while setCurrentIndex() moves a list without recalculating,
// and several tests rely on that difference. Tests that pick by finger call openSummer() first.
// The captured log lines are the one piece of state shared between tests.
const QString kForm = u"setsudenInput/"_s;

QString formRow(const QString &prefix, int row)
{
    return kForm + zyv::ProposalApp::rowName(prefix, row);
}

// Opens the bar and the summer view, where the form is shown, past the cover as a
// proposal would.
void openSummer(AppFixture &f)
{
    // The order matters: the cover is tapped, the top panel is put away, the result tabs open, and
    // then the summer tab can be pressed.
    f.tap(u"page00Hyousi"_s);
    f.app().hidePanel(u"page01Top"_s);
    f.app().openResultTabs();
    f.press(u"pageTab/BtnSetsudenNatsu"_s);
    // A failing QVERIFY returns from this helper alone. The calling test is marked as failed but
    // still runs on.
    QVERIFY(f.app().isPanelShown(u"setsudenInput"_s));
}

// Row 1: 天井カセット（４方向） CQ1-05 x 2; fan row 1: VN-03 x 2; 50Hz; default set-points.
void pickWorkedExample(AppFixture &f)
{
    // The numbers are list positions. Types and fans have "-" at 0, so type 1 is the first real
    // type and fan 3 is VN-03. The models of a real type have no "-", so position 4 is CQ1-05.
    // Counts start at 0, so position 2 means two units.
    pickFormRow(f, 1, {.pacType = 1, .pacName = 4, .pacNum = 2, .zyvName = 3, .zyvNum = 2});
}

// Reads the label as shown, so the rounding and the grouping commas are part of what the tests
// compare.
QString text(AppFixture &f, const QString &path)
{
    return f.app().label(path)->text();
}

// Percentage, energy and cost saved of a season, as shown.
QStringList seasonTexts(AppFixture &f, const QString &season)
{
    // A season other than "Natsu" gets the winter panel, but the name also goes into the graph
    // paths below, so callers must pass exactly "Natsu" or "Fuyu".
    const QString panel = season == u"Natsu"_s ? u"setsudenNatsu"_s : u"setsudenFuyu"_s;
    return {text(f, panel + u"/txtBoxSetsudenRitsu"_s),
            text(f, u"pageGraph/powerGraph"_s + season + u"/txtBoxSetsudenPower"_s),
            text(f, u"pageGraph/feeGraph"_s + season + u"/txtBoxSetsudenFee"_s)};
}

// The expected lists follow this order: energy, cost and percentage of the year, then the summer
// and the winter percentage.
QStringList annualTexts(AppFixture &f)
{
    return {text(f, u"setsudenTsunen/txtBoxSetsudenPowerTsunen"_s),
            text(f, u"setsudenTsunen/txtBoxSetsudenFeeTsunen"_s),
            text(f, u"setsudenTsunen/txtBoxSetsudenRitsuTsunen"_s),
            text(f, u"setsudenTsunen/txtBoxSetsudenRitsuNatsu"_s),
            text(f, u"setsudenTsunen/txtBoxSetsudenRitsuFuyu"_s)};
}

// A snapshot of one graph as drawn, taken by graph(). The lists run from tick 1 up.
struct Graph
{
    QStringList labels; // of the visible ticks
    // Holds hidden ticks too, so it keeps five entries when labels has fewer, and a hidden tick
    // may have a negative y.
    QList<qreal> tickYs;
    QList<bool> visible;
    qreal presentBar = 0, fansBar = 0;
    bool marks = false, arrow = false;
    // Empty when no line is drawn, which is how a season without saving is recognised.
    std::optional<QLineF> line;
    qreal arrowY = 0, arrowRotation = 0;
};

// The name picks the graph, for example powerGraphNatsu, and kind ("Power" or "Fee") picks the
// parts inside it. The two must agree, because the clip names are built from both.
Graph graph(AppFixture &f, const QString &name, const QString &kind)
{
    zyv::ProposalApp &app = f.app();
    const QString at = u"pageGraph/"_s + name + u'/';
    Graph g;
    for (int k = 1; k <= 5; ++k) {
        zyv::Clip *tick =
            app.clip(at + zyv::ProposalApp::rowName(u"memori"_s + kind + u"Bar"_s, k));
        zyv::TextLabel *label =
            app.label(at + zyv::ProposalApp::rowName(u"tb"_s + kind + u"MemoriChousei"_s, k));
        // QCOMPARE leaves the function with a plain return on failure, which does not compile in a
        // function that returns a Graph. The lambda gives it a void function to leave. The loop
        // then goes on, with the failure already recorded.
        [&] { QCOMPARE(label->y(), tick->y() - 10); }();
        [&] { QCOMPARE(label->isVisible(), tick->isVisible()); }();
        g.tickYs << tick->y();
        g.visible << tick->isVisible();
        if (tick->isVisible())
            g.labels << label->text();
    }
    g.presentBar = app.clip(at + u"graphBar"_s + kind + u"01"_s)->size().height();
    g.fansBar = app.clip(at + u"graphBar"_s + kind + u"02"_s)->size().height();
    // True only when both marks are visible.
    g.marks = app.clip(at + u"graphBace"_s + kind + u"01"_s)->isVisible() &&
              app.clip(at + u"graphBace"_s + kind + u"02"_s)->isVisible();
    zyv::Clip *arrow = app.clip(at + u"yagashira"_s + kind);
    g.arrow = arrow->isVisible();
    g.arrowY = arrow->y();
    g.arrowRotation = arrow->rotation();
    g.line = zyv::art::result::layerLine(app.clip(at + name + u"Line"_s));
    return g;
}

// At file level because a Qt message handler is a plain function and cannot carry state of its
// own. Tests clear it before capturing.
QStringList logged;

// Keeps debug messages of the estimate category. Other messages are dropped while this handler is
// installed, as it does not pass them on.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && QByteArray(context.category) == "zyv.estimate")
        logged << message;
}

// An absolute tolerance, for angles in degrees that are worked out by two separate routes.
bool near(qreal a, qreal b)
{
    return std::abs(a - b) < 0.005;
}

} // namespace

// The tests build their own AppFixture, so picks made in one do not reach the next. A test with a
// _data slot runs once per row, each time with a new application.
class TestEstimateForm : public QObject
{
    Q_OBJECT
private slots:
    // Pins the state before any pick. The type shows "-" while the model list still shows CQ1-01,
    // which differs from the state after "-" is picked, where the model list shrinks to "-" (see
    // enableRules).
    void startState()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(app.dropDown(formRow(u"CbPacType"_s, row))->currentLabel(), u"-"_s);
            QCOMPARE(app.dropDown(formRow(u"CbPacName"_s, row))->currentLabel(), u"CQ1-01"_s);
            QCOMPARE(app.dropDown(formRow(u"CbPacNum"_s, row))->currentLabel(), u"0 台"_s);
            // Positions 0 to 50, so the position of an entry is its number of units.
            QCOMPARE(app.dropDown(formRow(u"CbPacNum"_s, row))->count(), 51);
        }
        for (int row = 1; row <= 6; ++row) {
            QCOMPARE(app.dropDown(formRow(u"CbZyvName"_s, row))->currentLabel(), u"-"_s);
            QCOMPARE(app.dropDown(formRow(u"CbZyvName"_s, row))->count(), 31);
            QCOMPARE(app.dropDown(formRow(u"CbZyvNum"_s, row))->currentLabel(), u"0 台"_s);
            QCOMPARE(app.dropDown(formRow(u"CbZyvNum"_s, row))->style().pixelSize, 20);
        }
        QCOMPARE(app.dropDown(kForm + u"CbZyvHz"_s)->currentLabel(), u"50Hz"_s);
        // The default set-points are two degrees apart in both seasons: cooling goes up from 26 to
        // 28, heating goes down from 22 to 20.
        QCOMPARE(app.dropDown(u"setsudenNatsu/CbTempBf"_s)->currentLabel(), u"26 ℃"_s);
        QCOMPARE(app.dropDown(u"setsudenNatsu/CbTempAf"_s)->currentLabel(), u"28 ℃"_s);
        QCOMPARE(app.dropDown(u"setsudenFuyu/CbTempBf"_s)->currentLabel(), u"22 ℃"_s);
        QCOMPARE(app.dropDown(u"setsudenFuyu/CbTempAf"_s)->currentLabel(), u"20 ℃"_s);
        // Rows 2-4 and fan rows 2-3 wait behind their add buttons; fan rows 4-6 show.
        QVERIFY(!app.node(formRow(u"CbPacType"_s, 2))->isVisible());
        QVERIFY(!app.node(formRow(u"CbZyvName"_s, 3))->isVisible());
        QVERIFY(app.node(formRow(u"CbZyvName"_s, 4))->isVisible());
        // The parent is checked because an item is placed in its parent's coordinates and hides
        // along with it.
        QVERIFY(app.myPowerGraphLineNatsu->parentItem() ==
                app.node(u"pageGraph/powerGraphNatsu"_s));
        QVERIFY(app.myFeeGraphLineFuyu->parentItem() == app.node(u"pageGraph/feeGraphFuyu"_s));
    }

    // A button brings in its own row and then disappears. Pressing the button of row 3 leaves row
    // 2 waiting, so rows can be opened in any order and gaps are allowed.
    void addButtonsShowTheirRows()
    {
        AppFixture f;
        openSummer(f);
        zyv::ProposalApp &app = f.app();
        f.press(formRow(u"addPacBtn"_s, 3));
        f.press(formRow(u"addZyvBtn"_s, 2));
        for (const QString &prefix : {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s})
            QVERIFY(app.node(formRow(prefix, 3))->isVisible());
        QVERIFY(!app.node(formRow(u"addPacBtn"_s, 3))->isVisible());
        QVERIFY(!app.node(formRow(u"CbPacType"_s, 2))->isVisible());
        QVERIFY(app.node(formRow(u"CbZyvNum"_s, 2))->isVisible());
        QVERIFY(!app.node(formRow(u"addZyvBtn"_s, 2))->isVisible());
        // Shows the waiting rows whether or not their buttons were pressed: rows 2 and 4 and fan
        // row 3 were not opened by hand here.
        app.ShisanZyvBtnAndCbViewReload();
        for (int row = 2; row <= 4; ++row)
            QVERIFY(app.node(formRow(u"CbPacNum"_s, row))->isVisible() &&
                    !app.node(formRow(u"addPacBtn"_s, row))->isVisible());
        QVERIFY(app.node(formRow(u"CbZyvName"_s, 3))->isVisible());
    }

    // Follows one choice through to the season, the year, the fields and the quotation. In summer
    // 2,376 kWh falls to 1,901 and the fans add 49, which leaves 1,950 and saves 426. At 27 per
    // kWh that is 11,502, and 426 of 2,376 is 17.9 %, shown as 18.
    void workedExample()
    {
        AppFixture f;
        openSummer(f);
        pickWorkedExample(f);
        zyv::ProposalApp &app = f.app();
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"18"_s, u"426"_s, u"11,502"_s}));
        QCOMPARE(seasonTexts(f, u"Fuyu"_s), (QStringList{u"22"_s, u"790"_s, u"21,330"_s}));
        // The year adds the seasons: 426 + 790 = 1,216 kWh and 11,502 + 21,330 = 32,832. Of the
        // 5,940 kWh used before, 1,216 is 20.47 %, shown as 20.
        QCOMPARE(annualTexts(f), (QStringList{u"1,216"_s, u"32,832"_s, u"20"_s, u"18"_s, u"22"_s}));
        QCOMPARE((QList<qint32>{app.beforePowerNatsu, app.setsudenPowerNatsu, app.setsudenFeeNatsu,
                                app.beforePowerFuyu, app.setsudenPowerFuyu, app.setsudenFeeFuyu}),
                 (QList<qint32>{2376, 426, 11502, 3564, 790, 21330}));
        // The shares saved by the new set-points alone, as fractions and before the fans' own use.
        // This is why 0.2 stands beside a shown percentage of 18.
        QCOMPARE(app.TempSetsudenRitsuNatsu, 0.2);
        QCOMPARE(app.TempSetsudenRitsuFuyu, 0.24);
        // The quotation's fan rows follow the form.
        QCOMPARE(text(f, u"ctnMitsumori/tbZyvName01"_s), u"VN-03"_s);
        // Two fans at 68,900 each. With no other fan row filled, the grand total is the same
        // amount.
        QCOMPARE(text(f, u"ctnMitsumori/tbZyvKei01"_s), u"137,800"_s);
        QCOMPARE(text(f, u"ctnMitsumori/tbGoukei"_s), u"137,800"_s);
    }

    // Pins the wording, the order and the values of the log lines, so a changed text or an extra
    // line inside the last pass fails here.
    void debugLog()
    {
        AppFixture f;
        openSummer(f);
        QLoggingCategory::setFilterRules(u"zyv.estimate.debug=true"_s);
        logged.clear();
        // The former handler is kept and put back before the first comparison. A failing
        // comparison returns at once and would otherwise leave capture() installed for the
        // following tests.
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        pickWorkedExample(f);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
        // The last pick's pass: summer, its graph line, then winter and its graph line.
        const QStringList last = logged.mid(logged.lastIndexOf(u"PAC電力量:2376"_s));
        // Costs come from energy that is already rounded. 2,376 x 0.8 = 1,900.8 is logged as 1901,
        // and 1901 x 27 = 51327, whereas the unrounded value would give 51,321.6. Changing where
        // the rounding happens changes these lines.
        QCOMPARE(
            last,
            (QStringList{
                u"PAC電力量:2376"_s,       u"PAC電気代:64152"_s,       u"PAC節電率：0.2"_s,
                u"節電時PAC電力量:1901"_s, u"節電時PAC電気代:51327"_s, u"ZYV消費電力:49"_s,
                u"ZYV電気代:1323"_s,       u"節約時電力量1950"_s,      u"節約時電気代:52650"_s,
                u"節電電力量:426"_s,       u"節電電気代:11502"_s,      u"After節電率:18"_s,
                u"feeMemoriSize:5000"_s,   u"PAC電力量:3564"_s,        u"PAC電気代:96228"_s,
                u"PAC節電率：0.24"_s,      u"節電時PAC電力量:2709"_s,  u"節電時PAC電気代:73143"_s,
                u"ZYV消費電力:65"_s,       u"ZYV電気代:1755"_s,        u"節約時電力量2774"_s,
                u"節約時電気代:74898"_s,   u"節電電力量:790"_s,        u"節電電気代:21330"_s,
                u"feeMemoriSize:10000"_s}));
        // The type pick wrote its label behind the tag.
        QVERIFY(logged.contains(u"PacType:天井カセット（４方向）"_s));
        // Silent unless enabled.
        logged.clear();
        qInstallMessageHandler(capture);
        f.pick(kForm + u"CbZyvHz"_s, 0);
        qInstallMessageHandler(previous);
        QCOMPARE(logged, QStringList());
    }

    // Covers how a type governs the model and count lists of its row, and how a fan model governs
    // its count. A control that has to stay off must also lose its old value.
    void enableRules()
    {
        AppFixture f;
        openSummer(f);
        zyv::ProposalApp &app = f.app();
        zyv::DropDown *type = app.dropDown(formRow(u"CbPacType"_s, 1));
        zyv::DropDown *model = app.dropDown(formRow(u"CbPacName"_s, 1));
        zyv::DropDown *count = app.dropDown(formRow(u"CbPacNum"_s, 1));
        // Reads the controls afresh at each call. "on" requires both the model and the count list
        // to be enabled.
        const auto state = [&] {
            return QStringList{model->currentLabel(), QString::number(model->count()),
                               count->currentLabel(),
                               model->isEnabled() && count->isEnabled() ? u"on"_s : u"off"_s};
        };

        // objectName() returns a copy, so prepend() builds the path without renaming the control.
        f.pick(type->objectName().prepend(kForm), 1);
        f.pick(count->objectName().prepend(kForm), 3);
        QCOMPARE(state(), (QStringList{u"CQ1-01"_s, u"21"_s, u"3 台"_s, u"on"_s}));
        // Another real type: its first model, the count kept.
        f.pick(kForm + type->objectName(), 2);
        QCOMPARE(state(), (QStringList{u"CQ2-01"_s, u"10"_s, u"3 台"_s, u"on"_s}));
        // "-": the single model "-", count 0, both disabled, in the same text format.
        f.pick(kForm + type->objectName(), 0);
        QCOMPARE(state(), (QStringList{u"-"_s, u"1"_s, u"0 台"_s, u"off"_s}));
        QCOMPARE(model->style().pixelSize, 20);
        QCOMPARE(count->style().pixelSize, 20);
        // Coming back from "-" enables the row again but does not bring back the 3 units chosen
        // earlier, because "-" had reset the count.
        f.pick(kForm + type->objectName(), 5);
        QCOMPARE(state(), (QStringList{u"CQ5-01"_s, u"12"_s, u"0 台"_s, u"on"_s}));

        // The type already shown, picked again, keeps the chosen model and the estimate.
        f.pick(kForm + type->objectName(), 4);
        f.pick(kForm + model->objectName(), 4);
        f.pick(kForm + count->objectName(), 2);
        f.pick(formRow(u"CbZyvName"_s, 1), 3);
        f.pick(formRow(u"CbZyvNum"_s, 1), 2);
        // Kept to show that picking the same type again leaves the energy figure as it was.
        // Reloading the model list would have put CQ4-05 back to CQ4-01.
        const qint32 before = app.beforePowerNatsu;
        QCOMPARE(model->currentLabel(), u"CQ4-05"_s);
        f.pick(kForm + type->objectName(), 4);
        QCOMPARE(state(),
                 (QStringList{u"CQ4-05"_s, QString::number(model->count()), u"2 台"_s, u"on"_s}));
        QCOMPARE(app.beforePowerNatsu, before);

        // A fan model "-" disables its count and resets it; a model enables it at 0.
        zyv::DropDown *fanCount = app.dropDown(formRow(u"CbZyvNum"_s, 4));
        f.pick(formRow(u"CbZyvName"_s, 4), 3);
        f.pick(formRow(u"CbZyvNum"_s, 4), 5);
        f.pick(formRow(u"CbZyvName"_s, 4), 0);
        QVERIFY(!fanCount->isEnabled());
        QCOMPARE(fanCount->currentIndex(), 0);
        f.pick(formRow(u"CbZyvName"_s, 4), 7);
        QVERIFY(fanCount->isEnabled());
        // The 5 picked before "-" must not return with the new model.
        QCOMPARE(fanCount->currentIndex(), 0);
        // The model list itself stays enabled, since it is the way back from "-".
        QVERIFY(app.dropDown(formRow(u"CbZyvName"_s, 4))->isEnabled());
    }

    // Moving the type lists by program leaves the model lists and the enabled states behind.
    // pacTypeChangeAll() brings the rows into line afterwards.
    void pacTypeChangeAllFollowsTheTypes()
    {
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        // As the count transfer sets the types by program.
        app.dropDown(formRow(u"CbPacType"_s, 1))->setCurrentIndex(4);
        // The type of row 2 is still "-", so this count of 6 has to be thrown away by the call
        // below.
        app.dropDown(formRow(u"CbPacNum"_s, 2))->setCurrentIndex(6);
        app.pacTypeChangeAll();
        QCOMPARE(app.dropDown(formRow(u"CbPacName"_s, 1))->currentLabel(), u"CQ4-01"_s);
        QVERIFY(app.dropDown(formRow(u"CbPacNum"_s, 1))->isEnabled());
        QCOMPARE(app.dropDown(formRow(u"CbPacName"_s, 2))->currentLabel(), u"-"_s);
        QCOMPARE(app.dropDown(formRow(u"CbPacNum"_s, 2))->currentIndex(), 0);
        QVERIFY(!app.dropDown(formRow(u"CbPacNum"_s, 2))->isEnabled());
        // It does not recompute.
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    }

    // One row for each of the four set-point lists, with the tab whose panel holds it.
    void pickOnEitherSeasonRecomputesBoth_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("setPoint");
        QTest::newRow("summer before") << u"BtnSetsudenNatsu"_s << u"setsudenNatsu/CbTempBf"_s;
        QTest::newRow("summer after") << u"BtnSetsudenNatsu"_s << u"setsudenNatsu/CbTempAf"_s;
        QTest::newRow("winter before") << u"BtnSetsudenFuyu"_s << u"setsudenFuyu/CbTempBf"_s;
        QTest::newRow("winter after") << u"BtnSetsudenFuyu"_s << u"setsudenFuyu/CbTempAf"_s;
    }

    // Uses positions set by program as a marker: the doubled counts show up in the figures only
    // once a pick has run the whole calculation.
    void pickOnEitherSeasonRecomputesBoth()
    {
        QFETCH(QString, tab);
        QFETCH(QString, setPoint);
        AppFixture f;
        openSummer(f);
        pickWorkedExample(f);
        zyv::ProposalApp &app = f.app();
        // Positions set by the program run nothing...
        app.dropDown(formRow(u"CbPacNum"_s, 1))->setCurrentIndex(4);
        app.dropDown(formRow(u"CbZyvNum"_s, 1))->setCurrentIndex(4);
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"18"_s, u"426"_s, u"11,502"_s}));
        QCOMPARE(text(f, u"ctnMitsumori/tbZyvNum01"_s), u"2"_s);

        // ...nor does picking the shown row again...
        f.press(u"pageTab/"_s + tab);
        // The shown position is read from the control rather than assumed, because the default
        // rows differ between the lists.
        zyv::DropDown *dd = app.dropDown(setPoint);
        const int shown = dd->currentIndex();
        f.pick(setPoint, shown);
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"18"_s, u"426"_s, u"11,502"_s}));

        // ...until a set-point is picked, on either panel: another row, then back.
        f.pick(setPoint, shown == 0 ? 1 : 0);
        // Going back to the first row restores the set-point, so the figures below differ from the
        // worked example by the counts alone.
        f.pick(setPoint, shown);
        // Four units and four fans: 5.6 x 4 / 4.24 -> 5.28 kW.
        QCOMPARE(app.beforePowerNatsu, 4752);
        QCOMPARE(app.beforePowerFuyu, 7128);
        // 853 is not twice 426, because the doubled totals are rounded afresh: 4,752 x 0.8 =
        // 3,801.6 becomes 3,802, and the fans take 97 instead of 2 x 49.
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"18"_s, u"853"_s, u"23,031"_s}));
        QCOMPARE(seasonTexts(f, u"Fuyu"_s), (QStringList{u"22"_s, u"1,581"_s, u"42,687"_s}));
        QCOMPARE(text(f, u"setsudenTsunen/txtBoxSetsudenPowerTsunen"_s), u"2,434"_s);
        QCOMPARE(text(f, u"ctnMitsumori/tbZyvNum01"_s), u"4"_s);
        // Four fans at 68,900. The quotation catches up in the same pass as the estimate.
        QCOMPARE(text(f, u"ctnMitsumori/tbZyvKei01"_s), u"275,600"_s);
    }

    // The frequency changes the fans' own use, not that of the units. In summer 2,376 - 1,901 - 61
    // = 414 kWh, or 17.4 %, shown as 17. In winter 3,564 - 2,709 - 82 = 773 kWh, or 21.7 %, shown
    // as 22.
    void frequencyChangesBothSeasons()
    {
        AppFixture f;
        openSummer(f);
        pickWorkedExample(f);
        f.pick(kForm + u"CbZyvHz"_s, 1);
        // 2 x 34 W: 61 and 82 kWh of fans.
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"17"_s, u"414"_s, u"11,178"_s}));
        QCOMPARE(seasonTexts(f, u"Fuyu"_s), (QStringList{u"22"_s, u"773"_s, u"20,871"_s}));
    }

    void graphs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("fans"); // VN-03
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qreal>>("tickYs");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<qreal>("presentBar");
        QTest::addColumn<qreal>("fansBar");

        // Base line 220, plot area from y 46.
        QTest::newRow("worked example, energy")
            << 1 << 4 << 2 << 2 << u"powerGraphNatsu"_s << u"Power"_s
            << QStringList{u"1,800"_s, u"2,000"_s, u"2,200"_s, u"2,400"_s, u"2,600"_s}
            << QList<qreal>{203, 174, 146, 117, 89} << QList<bool>(5, true) << 99.43 << 38.57;
        // The unit is 5,800 and the axis starts at 46,400, with 30 px to a unit. The present bar
        // is (64,152 - 46,400) / 5,800 x 30 = 91.82 px, and the tick of 50,000 lies 18.6 px above
        // the base line, at 201 after rounding.
        QTest::newRow("worked example, cost")
            << 1 << 4 << 2 << 2 << u"feeGraphNatsu"_s << u"Fee"_s
            << QStringList{u"50,000"_s, u"55,000"_s, u"60,000"_s, u"65,000"_s, u"70,000"_s}
            << QList<qreal>{201, 175, 149, 123, 98} << QList<bool>(5, true) << 91.82 << 32.33;
        // 2 x CQ5-12: 27,099 kWh against 21,679; u = 2,700 and t = 5,000, so the
        // ticks stand 56 px apart and the top two fall above the plot area.
        QTest::newRow("ticks above the plot area hidden")
            << 5 << 11 << 2 << 0 << u"powerGraphNatsu"_s << u"Power"_s
            << QStringList{u"20,000"_s, u"25,000"_s, u"30,000"_s}
            << QList<qreal>{208, 152, 97, 41, -14} << QList<bool>{true, true, true, false, false}
            << 91.1 << 30.88;
    }

    void graphs()
    {
        QFETCH(int, type);
        QFETCH(int, model);
        QFETCH(int, units);
        QFETCH(int, fans);
        QFETCH(QString, graph);
        QFETCH(QString, kind);
        QFETCH(QStringList, labels);
        QFETCH(QList<qreal>, tickYs);
        QFETCH(QList<bool>, visible);
        QFETCH(qreal, presentBar);
        QFETCH(qreal, fansBar);

        AppFixture f;
        openSummer(f);
        f.pick(formRow(u"CbPacType"_s, 1), type);
        f.pick(formRow(u"CbPacName"_s, 1), model);
        f.pick(formRow(u"CbPacNum"_s, 1), units);
        f.pick(formRow(u"CbZyvName"_s, 1), fans ? 3 : 0);
        // With no fan chosen the count list is disabled, so it is left alone.
        if (fans)
            f.pick(formRow(u"CbZyvNum"_s, 1), fans);

        // QFETCH has declared a local string called graph, which hides the helper, hence the
        // leading colons.
        const Graph g = ::graph(f, graph, kind);
        QCOMPARE(g.labels, labels);
        QCOMPARE(g.tickYs, tickYs);
        QCOMPARE(g.visible, visible);
        // The expected heights are written to two decimals, so an exact comparison would fail.
        QVERIFY2(std::abs(g.presentBar - presentBar) < 0.01,
                 qPrintable(QString::number(g.presentBar)));
        QVERIFY2(std::abs(g.fansBar - fansBar) < 0.01, qPrintable(QString::number(g.fansBar)));
        QVERIFY(g.marks && g.arrow);
        // The line runs from the present bar's top right to the other bar's top left,
        // where the arrowhead sits turned along it.
        QVERIFY(g.line);
        QCOMPARE(g.line->p1(), QPointF(128 + 72, 220 - g.presentBar));
        QCOMPARE(g.line->p2(), QPointF(248, 220 - g.fansBar));
        QCOMPARE(g.arrowY, 220 - g.fansBar);
        // With y pointing down, a falling line has a positive angle. In the energy example dx is
        // 48 and dy is 60.86, about 51.7 degrees.
        const qreal angle = std::atan2(g.line->dy(), g.line->dx()) * 180 / M_PI;
        QVERIFY(near(g.arrowRotation, angle) && angle > 0);
        const QString at = u"pageGraph/"_s + graph + u"/tb"_s + kind;
        QCOMPARE(text(f, at + u"GraphTempBf"_s), u"26 ℃"_s);
        QCOMPARE(text(f, at + u"GraphTempAf"_s), u"28 ℃"_s);
    }

    void graphsWithoutSaving_data()
    {
        QTest::addColumn<bool>("units");
        QTest::addColumn<QStringList>("energyLabels");
        // Without a choice the axis starts at -1 with a unit of 1, so 0 lies 30 px above the base
        // line. The next tick, 10, would lie 330 px above it, outside the plot area, which leaves
        // one label.
        QTest::newRow("nothing chosen") << false << QStringList{u"0"_s};
        // 1 x CQ1-11 with 1 x VN-08 on 60Hz: 531 kWh against 425 + 577.
        QTest::newRow("fans cost more than they save")
            << true << QStringList{u"800"_s, u"1,000"_s, u"1,200"_s, u"1,400"_s, u"1,600"_s};
    }

    void graphsWithoutSaving()
    {
        QFETCH(bool, units);
        QFETCH(QStringList, energyLabels);
        AppFixture f;
        openSummer(f);
        if (units) {
            pickFormRow(f, 1,
                        {.pacType = 1, .pacName = 10, .pacNum = 1, .zyvName = 8, .zyvNum = 1});
        }
        // Any pick runs the chain; 60Hz for both cases.
        f.pick(kForm + u"CbZyvHz"_s, 1);
        // 531 - 1,002 would be a loss of 471 kWh. The screen shows 0 and no negative figure.
        QCOMPARE(seasonTexts(f, u"Natsu"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
        for (const auto &[name, kind] :
             {std::pair{u"powerGraphNatsu"_s, u"Power"_s}, std::pair{u"feeGraphNatsu"_s, u"Fee"_s},
              std::pair{u"powerGraphFuyu"_s, u"Power"_s}, std::pair{u"feeGraphFuyu"_s, u"Fee"_s}}) {
            const Graph g = graph(f, name, kind);
            QCOMPARE(g.presentBar, 0.0);
            QCOMPARE(g.fansBar, 0.0);
            QVERIFY(!g.marks && !g.arrow && !g.line);
            // An angle left over from an earlier drawing, or one that is not a number, would fail
            // here.
            QCOMPARE(g.arrowRotation, 0.0);
            // The ticks still read sound whole numbers inside the plot area.
            QVERIFY(!g.labels.isEmpty());
            for (int k = 0; k < 5; ++k)
                QVERIFY(!g.visible[k] || (g.tickYs[k] >= 46 && g.tickYs[k] <= 220));
            for (const QString &l : g.labels) {
                bool ok = false;
                // The copy is needed because remove() changes the string, and the comma has to go
                // because toLongLong() does not accept it. A minus sign would still parse, so it
                // is checked separately.
                QString(l).remove(u',').toLongLong(&ok);
                QVERIFY2(ok && !l.startsWith(u'-'), qPrintable(l));
            }
        }
        QCOMPARE(graph(f, u"powerGraphNatsu"_s, u"Power"_s).labels, energyLabels);
        // Also covers a year whose energy before is 0, where a percentage has nothing to divide
        // by.
        QCOMPARE(text(f, u"setsudenTsunen/txtBoxSetsudenRitsuTsunen"_s), u"0"_s);
    }
};

// Needs the main function with a GUI application, since the fixture brings up the real screens.
QTEST_MAIN(TestEstimateForm)
#include "tst_estimate_form.moc"
