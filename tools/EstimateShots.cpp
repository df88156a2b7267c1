// Review shots of the result tabs: the estimate taken from the placed icons,
// the graphs and the quotation, with the figures of a typical small office.
#include "Tour.h"

using namespace Qt::StringLiterals;

namespace zyv::tools {

void estimateShots(Tour &t)
{
    // The form holds what the plan counted; the models the engineer picks.
    t.panelShot(u"pageTab"_s, u"10-layout-tab"_s);
    t.tap(u"pageTab/setsudenTabSet/BtnSetsudenNatsu"_s);
    t.expectShown(u"setsudenNatsu"_s);
    t.pick(u"setsudenInput/CbPacName01"_s, 4);
    t.pick(u"setsudenInput/CbPacName02"_s, 2);
    t.shot(u"10-summer"_s);
    t.tap(u"pageTab/setsudenTabSet/BtnSetsudenFuyu"_s);
    t.panelShot(u"setsudenFuyu"_s, u"10-winter"_s);
    t.tap(u"pageTab/setsudenTabSet/BtnSetsudenTsunen"_s);
    t.panelShot(u"setsudenTsunen"_s, u"10-annual"_s);

    // Fittings for the fans and one inverter.
    t.tap(u"pageTab/BtnMitsumori"_s);
    t.expectShown(u"ctnMitsumori"_s);
    t.pick(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, 1), 3);
    t.pick(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, 4), 1);
    t.pick(u"ctnMitsumori/CbInverterName01"_s, 2);
    t.pick(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, 6), 1);
    t.pick(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, 10), 3);
    t.shot(u"10-quotation"_s);

    // A fuller form: a third air-conditioner, a warmer set-point, 60 Hz.
    t.tap(u"pageTab/setsudenTabSet/BtnSetsudenNatsu"_s);
    t.pick(u"setsudenInput/CbPacType03"_s, 5);
    t.pick(u"setsudenInput/CbPacName03"_s, 1);
    t.pick(u"setsudenInput/CbPacNum03"_s, 1);
    t.pick(u"setsudenInput/CbZyvHz"_s, 1);
    t.pick(u"setsudenNatsu/CbTempAf"_s, 3);
    t.shot(u"10-summer-full-form"_s);
    t.tap(u"pageTab/BtnMitsumori"_s);
    t.shot(u"10-quotation-full"_s);

    // The customer signs with the mouse; a later change asks for a revision,
    // which takes it (the tour goes on with the unsigned revision).
    t.tap(u"ctnMitsumori/signBtn"_s);
    t.expectShown(u"signatureWindow"_s);
    t.shot(u"10-signature-empty"_s);
    const QGraphicsItem *pad = t.app().node(u"signatureWindow/signaturePad"_s);
    const QList<QPointF> strokes[] = {
        {{70, 170}, {110, 70}, {150, 160}, {190, 90}, {230, 165}},
        {{270, 80}, {300, 170}, {350, 110}, {420, 150}, {520, 100}, {580, 120}}};
    for (const QList<QPointF> &stroke : strokes) {
        t.driver().pressAt(pad->mapToScene(stroke.first()));
        for (const QPointF &at : stroke)
            t.driver().moveTo(pad->mapToScene(at));
        t.driver().releaseAt(pad->mapToScene(stroke.last()));
    }
    t.shot(u"10-signature-drawn"_s);
    t.tap(u"signatureWindow/BtnSignatureOK"_s);
    t.shot(u"10-quotation-signed"_s);
    t.pick(u"ctnMitsumori/"_s + ProposalApp::rowName(u"CbBuzaiNum"_s, 2), 1);
    t.panelShot(u"reviseWindow"_s, u"10-revise"_s);
    t.tap(u"reviseWindow/BtnReviseOK"_s);
}

} // namespace zyv::tools
