// The quotation sheet: fan rows copied from the estimate form, fittings and two
// inverters chosen on the sheet, amounts and totals.
#include "app/ProposalApp.h"
#include "model/AmountFormat.h"
#include "model/Quotation.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kSheet = u"ctnMitsumori/"_s;
const QString kForm = u"setsudenInput/"_s;

} // namespace

QuotationInput ProposalApp::quotationInput() const
{
    QuotationInput in;
    // The fan rows as the form's record holds them, the sheet's own picks as its record does.
    for (int row = 1; row <= quotationFanRows; ++row) {
        in.fans[row - 1].fan = pickedIndex(kForm + rowName(u"CbZyvName"_s, row));
        in.fans[row - 1].count = pickedIndex(kForm + rowName(u"CbZyvNum"_s, row));
    }
    const ProposalQuotation &q = m_proposal.quotation;
    in.buzaiCounts = q.buzaiCounts;
    in.inverter01 = q.inverter01;
    in.inverter02 = q.inverter02;
    return in;
}

void ProposalApp::cbZyvNameMitsumoriChangeAll()
{
    const Quotation q = computeQuotation(quotationInput(), catalogue);
    for (int row = 1; row <= quotationFanRows; ++row) {
        const QuotationFanLine &line = q.fans[row - 1];
        ZyvTanka[row] = line.unitPrice;
        label(kSheet + rowName(u"tbZyvTanka"_s, row))->setText(formatAmount(line.unitPrice));
        label(kSheet + rowName(u"tbZyvName"_s, row))->setText(line.label);
        label(kSheet + rowName(u"tbZyvNum"_s, row))->setText(formatAmount(line.count));
    }
    MitsumoriCalc();
}

void ProposalApp::inverterChange(int row)
{
    const int pos = row == 1 ? m_proposal.quotation.inverter01 : m_proposal.quotation.inverter02;
    quint32 &price = row == 1 ? InverterTanka01 : InverterTanka02;
    price = inverterPrice(pos, catalogue);
    label(kSheet + rowName(u"tbInverterTanka"_s, row))->setText(formatAmount(price));
}

void ProposalApp::cbCbInverterNameChange01()
{
    inverterChange(1);
    MitsumoriCalc();
}

void ProposalApp::cbCbInverterNameChange02()
{
    inverterChange(2);
    MitsumoriCalc();
}

void ProposalApp::CalcNumChange()
{
    MitsumoriCalc();
}

void ProposalApp::MitsumoriCalc()
{
    const Quotation q = computeQuotation(quotationInput(), catalogue);
    for (int row = 1; row <= quotationFanRows; ++row) {
        zyvKei[row] = q.fans[row - 1].amount;
        label(kSheet + rowName(u"tbZyvKei"_s, row))->setText(formatAmount(zyvKei[row]));
    }
    zyvSyoukei = q.zyvSyoukei;
    for (int row = 1; row <= quotationBuzaiRows; ++row) {
        buzaiKei[row] = q.buzaiAmount[row - 1];
        label(kSheet + rowName(u"tbBuzaiKei"_s, row))->setText(formatAmount(buzaiKei[row]));
    }
    buzaiSyoukei = q.buzaiSyoukei;
    goukei = q.goukei;
    label(kSheet + u"tbZyvSyoukei"_s)->setText(formatAmount(zyvSyoukei));
    label(kSheet + u"tbBuzaiSyoukei"_s)->setText(formatAmount(buzaiSyoukei));
    label(kSheet + u"tbGoukei"_s)->setText(formatAmount(goukei));
    ChgShowTxt();
    // The annual refresh runs before the quotation; the payback needs both.
    refreshPayback();
}

void ProposalApp::ChgShowTxt()
{
    for (int row = 1; row <= quotationFanRows; ++row) {
        if (label(kSheet + rowName(u"tbZyvName"_s, row))->text() != u"-"_s)
            continue;
        for (const QString &prefix : {u"tbZyvNum"_s, u"tbZyvTanka"_s, u"tbZyvKei"_s})
            label(kSheet + rowName(prefix, row))->setText(u"-"_s);
    }
}

void ProposalApp::resetQuotationChoices()
{
    for (int row = 1; row <= 2; ++row) {
        dropDown(kSheet + rowName(u"CbInverterName"_s, row))->setCurrentIndex(0);
        inverterChange(row);
    }
    for (int row = 1; row <= quotationBuzaiRows; ++row)
        dropDown(kSheet + rowName(u"CbBuzaiNum"_s, row))->setCurrentIndex(0);
}

} // namespace zyv
