// Review shots of the result tabs: estimate, graphs and quotation, with the
// figures of a typical small office.
#include "Shots.h"

using namespace Qt::StringLiterals;

namespace zyv::tools {

namespace {

// Picks as a user would: the position, then the handler its change runs.
void choose(ProposalApp &app, const QString &name, int row)
{
    app.dropDown(u"setsudenInput/"_s + name)->setCurrentIndex(row);
    if (name.startsWith(u"CbPacType"_s)) {
        void (ProposalApp::*const handlers[])() = {
            &ProposalApp::cbPacTypeChange01, &ProposalApp::cbPacTypeChange02,
            &ProposalApp::cbPacTypeChange03, &ProposalApp::cbPacTypeChange04};
        (app.*handlers[name.back().digitValue() - 1])();
    } else {
        app.setsudenCalc(name);
    }
}

void sheetCount(ProposalApp &app, int row, int count)
{
    app.dropDown(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, row))
        ->setCurrentIndex(count);
}

} // namespace

void estimateShots(Renderer &r, ProposalApp &app)
{
    // Two ceiling cassettes CQ1-05 with two fans VN-03 on 50 Hz, default set-points.
    choose(app, u"CbPacType01"_s, 1);
    choose(app, u"CbPacName01"_s, 4);
    choose(app, u"CbPacNum01"_s, 2);
    choose(app, u"CbZyvName01"_s, 3);
    choose(app, u"CbZyvNum01"_s, 2);

    app.openResultTabs();
    app.HaichizuView();
    r.shot(u"10-layout-tab"_s, {u"page13Haichi"_s, u"pageTab"_s});
    app.ShisanNatsuView();
    r.shot(u"10-summer"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s});
    app.ShisanFuyuView();
    r.shot(u"10-winter"_s, {u"pageTab"_s, u"setsudenInput"_s, u"setsudenFuyu"_s, u"pageGraph"_s});
    app.ShisanTsunenView();
    r.shot(u"10-annual"_s, {u"pageTab"_s, u"setsudenTsunen"_s, u"pageGraph"_s});

    // Fittings for the two fans and one inverter.
    sheetCount(app, 1, 2);
    sheetCount(app, 4, 1);
    sheetCount(app, 6, 1);
    sheetCount(app, 10, 2);
    app.dropDown(u"ctnMitsumori/CbInverterName01"_s)->setCurrentIndex(2);
    app.cbCbInverterNameChange01();
    app.MitsumoriView();
    r.shot(u"10-quotation"_s, {u"pageTab"_s, u"ctnMitsumori"_s});

    // A fuller form: every row shown, a second type, fans on three rows, 60 Hz.
    app.ShisanZyvBtnAndCbViewReload();
    app.pacTypeChangeAll();
    choose(app, u"CbPacType02"_s, 4);
    choose(app, u"CbPacName02"_s, 2);
    choose(app, u"CbPacNum02"_s, 1);
    choose(app, u"CbZyvName02"_s, 4);
    choose(app, u"CbZyvNum02"_s, 1);
    choose(app, u"CbZyvHz"_s, 1);
    app.ShisanNatsuView();
    r.shot(u"10-summer-full-form"_s,
           {u"pageTab"_s, u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s});
    app.MitsumoriView();
    r.shot(u"10-quotation-full"_s, {u"pageTab"_s, u"ctnMitsumori"_s});

    // No air-conditioner chosen: nothing saved, the graphs stay sound.
    for (const QString &type : {u"CbPacType01"_s, u"CbPacType02"_s})
        choose(app, type, 0);
    app.ShisanNatsuView();
    r.shot(u"10-summer-no-saving"_s,
           {u"pageTab"_s, u"setsudenInput"_s, u"setsudenNatsu"_s, u"pageGraph"_s});

    // High ceiling: the estimate tabs are inactive.
    app.CeilHgihMode = true;
    app.openResultTabs();
    r.shot(u"10-tabs-high-ceiling"_s, {u"page13Haichi"_s, u"pageTab"_s});
    app.CeilHgihMode = false;
    app.openResultTabs();
}

} // namespace zyv::tools
