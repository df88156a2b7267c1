// The proposal's record of the estimate form, the set-points and the quotation
// follows their drop-downs whoever sets them (a finger, a handler, an outside
// caller, a restore), and the figures are computed from that record.
#include "PlanSteps.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace zyvtest;
using zyv::DropDown;
using zyv::ProposalApp;

namespace {

// The trailing slash lets control names be appended directly, as formRow() does.
const QString kForm = u"setsudenInput/"_s;

QString formRow(const QString &prefix, int row)
{
    return kForm + ProposalApp::rowName(prefix, row);
}

// Row 1 has no button in this list. Row 2 onwards is compared button by button, three for the
// air-conditioner rows and two for the fan rows.
QStringList addButtons()
{
    return {formRow(u"addPacBtn"_s, 2), formRow(u"addPacBtn"_s, 3), formRow(u"addPacBtn"_s, 4),
            formRow(u"addZyvBtn"_s, 2), formRow(u"addZyvBtn"_s, 3)};
}

// Where the record and the stage part, one line each; empty when they agree.
QStringList recordMismatches(ProposalApp &app)
{
    // Both sides are read in the same call, so the comparison shows the state of one moment and
    // changes neither.
    const zyv::Proposal &p = app.proposal();
    QStringList out;
    const auto compare = [&out](const QString &what, const QString &recorded,
                                const QString &shown) {
        if (recorded != shown)
            out << what + u": recorded "_s + recorded + u", shown "_s + shown;
    };
    // The order of this list matters below: an entry of the quotation sheet is matched to its
    // recorded field by its position, not by its name.
    const QStringList paths = ProposalApp::keptDropDownPaths();
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const QString &path = paths[k];
        const DropDown *dd = app.dropDown(path);
        if (!path.startsWith(u"ctnMitsumori/"_s)) {
            // A lookup that can fail is needed here. value() would return a default pick for a
            // path that was never recorded, and that could pass for a real one.
            const auto it = p.form.picks.constFind(path);
            if (it == p.form.picks.cend()) {
                out << path + u": not recorded"_s;
                continue;
            }
            // Packs four properties into one string so that a single comparison covers them:
            // position 4 of 51 rows in a hidden but enabled list reads "4/51 hidden".
            const auto text = [](int index, int rows, bool shown, bool enabled) {
                return u"%1/%2%3%4"_s.arg(index).arg(rows).arg(shown ? u""_s : u" hidden"_s,
                                                               enabled ? u""_s : u" disabled"_s);
            };
            compare(path, text(it->index, it->rows, it->shown, it->enabled),
                    text(dd->currentIndex(), dd->count(), dd->isVisible(), dd->isEnabled()));
            continue;
        }
        // The sheet's ten fitting counts, then its two inverters.
        const qsizetype q = k - paths.indexOf(u"ctnMitsumori/CbBuzaiNum01"_s);
        // q counts from CbBuzaiNum01, so that path gives 0 and reads buzaiCounts[0]. 10 reads
        // inverter01 and anything above reads inverter02, which holds only while the two inverters
        // directly follow the ten counts and end the list.
        const int recorded = q < 10    ? p.quotation.buzaiCounts[std::size_t(q)]
                             : q == 10 ? p.quotation.inverter01
                                       : p.quotation.inverter02;
        compare(path, QString::number(recorded), QString::number(dd->currentIndex()));
    }
    // A button missing from the record counts as not shown, so it agrees with a hidden button and
    // is reported against a visible one.
    for (const QString &path : addButtons())
        compare(path, QString::number(p.form.addButtons.value(path, false)),
                QString::number(app.node(path)->isVisible()));
    return out;
}

// The figures and texts that the form and the sheet make, as shown.
QStringList figures(ProposalApp &app)
{
    // As text, two undefined figures compare equal, which two NaN doubles would not.
    // QString::number keeps six significant digits by default, so smaller differences are not
    // seen.
    const auto n = [](double v) { return std::isnan(v) ? u"nan"_s : QString::number(v); };
    QStringList out{
        n(app.beforePowerNatsu), n(app.setsudenPowerNatsu),
        n(app.setsudenFeeNatsu), n(app.TempSetsudenRitsuNatsu),
        n(app.beforePowerFuyu),  n(app.setsudenPowerFuyu),
        n(app.setsudenFeeFuyu),  n(app.TempSetsudenRitsuFuyu),
        n(app.zyvSyoukei),       n(app.buzaiSyoukei),
        n(app.goukei),           n(app.InverterTanka01),
        n(app.InverterTanka02),
    };
    for (const QString &path :
         {u"setsudenNatsu/txtBoxSetsudenRitsu"_s, u"setsudenFuyu/txtBoxSetsudenRitsu"_s,
          u"pageGraph/powerGraphNatsu/tbPowerGraphTempBf"_s,
          u"pageGraph/powerGraphNatsu/tbPowerGraphTempAf"_s,
          u"pageGraph/feeGraphFuyu/tbFeeGraphTempBf"_s,
          u"pageGraph/feeGraphFuyu/tbFeeGraphTempAf"_s, u"setsudenTsunen/tsunenPaybackTxt"_s,
          u"ctnMitsumori/tbZyvName01"_s, u"ctnMitsumori/tbZyvNum01"_s,
          u"ctnMitsumori/tbInverterTanka01"_s, u"ctnMitsumori/tbGoukei"_s})
        out << path + u'=' + app.label(path)->text();
    // The chosen text is taken rather than the position, since the same position can stand for
    // another entry once a list has been refilled.
    for (const QString &path :
         {formRow(u"CbPacName"_s, 1), formRow(u"CbPacNum"_s, 1), formRow(u"CbZyvNum"_s, 1)})
        out << path + u' ' + app.dropDown(path)->currentLabel() +
                   (app.dropDown(path)->isEnabled() ? u""_s : u" disabled"_s);
    return out;
}

// The result tabs open on a form with one air-conditioner row and one fan row picked.
void pickedForm(AppFixture &f)
{
    // The summer tab is opened before the row is picked. Both fixtures of the comparison test come
    // through here, so they start from the same form.
    f.openResultTabs();
    f.press(u"pageTab/BtnSetsudenNatsu"_s);
    pickFormRow(f, 1, {.pacType = 1, .pacName = 4, .pacNum = 2, .zyvName = 3, .zyvNum = 2});
}

} // namespace

// Each test builds its own fixture, so no slot depends on what another left behind. The slot
// ending in _data supplies the rows for the test of the same name.
class TestFormRecord : public QObject
{
    Q_OBJECT
private slots:
    void theRecordStartsAsTheStage()
    {
        AppFixture f;
        QCOMPARE(recordMismatches(f.app()), QStringList());
        // Agreement alone would also hold if both sides stood at 0, so one starting position that
        // is not 0 is pinned as well.
        QCOMPARE(f.app().proposal().form.picks.value(u"setsudenFuyu/CbTempBf"_s).index, 4);
    }

    // A position set by the program, then the handler an outside caller would
    // run, reaches the record and makes the figures a finger's pick makes.
    void programSetPicksMakeTheFiguresOfAPick_data()
    {
        // The handler column must hold one of the names tested in the body. A name not matched
        // there falls through to the inverter handler.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("handler");
        QTest::newRow("fan count") << formRow(u"CbZyvNum"_s, 1) << 4 << u"setsudenCalc"_s;
        QTest::newRow("fan model to none") << formRow(u"CbZyvName"_s, 1) << 0 << u"setsudenCalc"_s;
        QTest::newRow("fan model") << formRow(u"CbZyvName"_s, 1) << 6 << u"setsudenCalc"_s;
        QTest::newRow("air-conditioner count")
            << formRow(u"CbPacNum"_s, 1) << 7 << u"setsudenCalc"_s;
        QTest::newRow("air-conditioner type")
            << formRow(u"CbPacType"_s, 1) << 4 << u"cbPacTypeChange01"_s;
        QTest::newRow("frequency") << kForm + u"CbZyvHz"_s << 1 << u"setsudenCalc"_s;
        QTest::newRow("summer set-point") << u"setsudenNatsu/CbTempAf"_s << 0 << u"setsudenCalc"_s;
        QTest::newRow("winter set-point") << u"setsudenFuyu/CbTempBf"_s << 1 << u"setsudenCalc"_s;
        QTest::newRow("fitting count") << u"ctnMitsumori/CbBuzaiNum03"_s << 7 << u"CalcNumChange"_s;
        QTest::newRow("inverter") << u"ctnMitsumori/CbInverterName01"_s << 2
                                  << u"cbCbInverterNameChange01"_s;
    }
    void programSetPicksMakeTheFiguresOfAPick()
    {
        QFETCH(QString, path);
        QFETCH(int, row);
        QFETCH(QString, handler);
        // This fixture is the reference: the same row is chosen through the fixture's pick. The
        // second one below sets the position in code and calls the handler itself.
        AppFixture picked;
        pickedForm(picked);
        picked.press(tabFor(path));
        picked.pick(path, row);

        AppFixture set;
        pickedForm(set);
        set.press(tabFor(path));
        ProposalApp &app = set.app();
        // Kept to prove that the change had an effect. Without it, a pick that altered nothing
        // would make the two fixtures agree for no reason.
        const QStringList before = figures(app);
        app.dropDown(path)->setCurrentIndex(row);
        // Handlers take the control's bare name: "setsudenNatsu/CbTempAf" gives "CbTempAf".
        const QString name = path.section(u'/', -1);
        if (handler == u"setsudenCalc"_s)
            app.setsudenCalc(name);
        else if (handler == u"cbPacTypeChange01"_s)
            app.cbPacTypeChange01();
        else if (handler == u"CalcNumChange"_s)
            app.CalcNumChange();
        else
            app.cbCbInverterNameChange01();

        QCOMPARE(recordMismatches(app), QStringList());
        QVERIFY(figures(app) != before);
        QCOMPARE(figures(app), figures(picked.app()));
        // Comparing the whole record also covers the form rows that figures() does not read.
        QVERIFY(app.proposal().form == picked.app().proposal().form);
        QVERIFY(app.proposal().quotation == picked.app().proposal().quotation);
    }

    // Along a proposal (count transfers with a list past fifty, hand picks, type
    // refills, a restore and the full reset) the record never parts from the stage.
    void theRecordFollowsAProposalThroughARestore()
    {
        AppFixture f;
        runSteps(f, toDrawingChoice());
        // A failed check inside the lambda returns from the lambda only, so the later steps still
        // run. The application is fetched on each call, which keeps the lambda usable after the
        // restart.
        const auto agrees = [&f](const char *step) {
            const QStringList mismatches = recordMismatches(f.app());
            QVERIFY2(mismatches.isEmpty(),
                     qPrintable(QString::fromLatin1(step) + u": "_s + mismatches.join(u"; "_s)));
        };
        agrees("registered");
        ProposalApp &app = f.app();
        // Without a fan the check refuses the tabs, after the form took the layout.
        for (int n = 0; n < 3; ++n)
            app.addPacIcon03();
        app.gotoPageTab();
        QVERIFY(app.isPanelShown(u"errorMsgWindow"_s));
        agrees("refused without fans");
        QCOMPARE(app.proposal().form.picks.value(formRow(u"CbPacType"_s, 1)).index, 3);
        app.returnErrorWindow();
        for (int n = 0; n < 60; ++n)
            app.addAir01();
        app.gotoPageTab();
        agrees("sixty fans transferred");
        // The transfer shows every row.
        QVERIFY(!app.node(formRow(u"addPacBtn"_s, 2))->isVisible());
        // Sixty fans need the positions 0 to 60, hence 61 rows.
        QCOMPARE(app.proposal().form.picks.value(formRow(u"CbZyvNum"_s, 1)).rows, 61);

        f.press(u"pageTab/BtnSetsudenNatsu"_s);
        // Position 55 exists only because the transfer lengthened the list. The restore therefore
        // has to bring back the row count along with the position.
        f.pick(formRow(u"CbZyvNum"_s, 1), 55);
        f.pick(formRow(u"CbPacName"_s, 1), 2);
        f.pick(formRow(u"CbPacType"_s, 2), 5);
        f.pick(formRow(u"CbPacNum"_s, 2), 3);
        f.pick(formRow(u"CbZyvName"_s, 2), 4);
        f.pick(formRow(u"CbZyvNum"_s, 2), 6);
        f.pick(kForm + u"CbZyvHz"_s, 1);
        f.pick(u"setsudenNatsu/CbTempBf"_s, 3);
        f.press(u"pageTab/BtnSetsudenFuyu"_s);
        f.pick(u"setsudenFuyu/CbTempAf"_s, 0);
        f.press(u"pageTab/BtnMitsumori"_s);
        f.pick(u"ctnMitsumori/CbBuzaiNum01"_s, 9);
        f.pick(u"ctnMitsumori/CbInverterName02"_s, 2);
        agrees("hand picks");
        settle(f);
        const QStringList shown = figures(app);
        // These are copies, not references, so they outlast the restart and can be compared with
        // the restored record.
        const zyv::ProposalForm form = app.proposal().form;
        const zyv::ProposalQuotation quotation = app.proposal().quotation;

        f.restart();
        f.press(u"resumeWindow/resumeOkBtn"_s);
        agrees("resumed");
        // From here on the application is reached through f.app() again, not through the reference
        // taken before the restart.
        QVERIFY(f.app().proposal().form == form);
        QVERIFY(f.app().proposal().quotation == quotation);
        QCOMPARE(figures(f.app()), shown);

        // A second transfer brings the count lists back to the catalogue's.
        f.app().deleteWind();
        f.app().addAir02();
        f.app().gotoPageTab();
        agrees("transferred again");
        // 51 rows are the positions 0 to 50, so the ten added for the sixty fans are gone.
        QCOMPARE(f.app().proposal().form.picks.value(formRow(u"CbZyvNum"_s, 1)).rows, 51);
        f.app().returnTop();
        agrees("reset");
        // Agreement with the stage would not show that anything was cleared, so the quotation is
        // also compared with a newly made one.
        QVERIFY(f.app().proposal().quotation == zyv::ProposalQuotation());
    }
};

QTEST_MAIN(TestFormRecord)
#include "tst_form_record.moc"
