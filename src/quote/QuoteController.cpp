#include "quote/QuoteController.h"

#include "model/AmountFormat.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kSheet = u"ctnMitsumori/"_s;
const QString kForm = u"setsudenInput/"_s;

// The form's kept pick of a drop-down: the row shown, -1 for none.
int pickedIndex(const Proposal &proposal, const QString &path)
{
    const auto it = proposal.form.picks.constFind(path);
    return it == proposal.form.picks.cend() ? -1 : it->index;
}

} // namespace

QuoteController::QuoteController(Stage &stage, const Proposal &proposal, const Catalogue &catalogue,
                                 QuoteHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_catalogue(catalogue), m_hooks(std::move(hooks))
{
}

QuotationInput QuoteController::quotationInput() const
{
    QuotationInput in;
    for (int row = 1; row <= quotationFanRows; ++row) {
        in.fans[row - 1].fan = pickedIndex(m_proposal, kForm + Stage::rowName(u"CbZyvName"_s, row));
        in.fans[row - 1].count =
            pickedIndex(m_proposal, kForm + Stage::rowName(u"CbZyvNum"_s, row));
    }
    const ProposalQuotation &q = m_proposal.quotation;
    in.buzaiCounts = q.buzaiCounts;
    in.inverter01 = q.inverter01;
    in.inverter02 = q.inverter02;
    return in;
}

void QuoteController::cbZyvNameMitsumoriChangeAll()
{
    const Quotation q = computeQuotation(quotationInput(), m_catalogue);
    for (int row = 1; row <= quotationFanRows; ++row) {
        const QuotationFanLine &line = q.fans[row - 1];
        ZyvTanka[row] = line.unitPrice;
        m_stage.label(kSheet + Stage::rowName(u"tbZyvTanka"_s, row))
            ->setText(formatAmount(line.unitPrice));
        m_stage.label(kSheet + Stage::rowName(u"tbZyvName"_s, row))->setText(line.label);
        m_stage.label(kSheet + Stage::rowName(u"tbZyvNum"_s, row))
            ->setText(formatAmount(line.count));
    }
    MitsumoriCalc();
}

void QuoteController::inverterChange(int row)
{
    const int pos = row == 1 ? m_proposal.quotation.inverter01 : m_proposal.quotation.inverter02;
    quint32 &price = row == 1 ? InverterTanka01 : InverterTanka02;
    price = inverterPrice(pos, m_catalogue);
    m_stage.label(kSheet + Stage::rowName(u"tbInverterTanka"_s, row))->setText(formatAmount(price));
}

void QuoteController::cbCbInverterNameChange01()
{
    inverterChange(1);
    MitsumoriCalc();
}

void QuoteController::cbCbInverterNameChange02()
{
    inverterChange(2);
    MitsumoriCalc();
}

void QuoteController::CalcNumChange()
{
    MitsumoriCalc();
}

void QuoteController::MitsumoriCalc()
{
    const Quotation q = computeQuotation(quotationInput(), m_catalogue);
    for (int row = 1; row <= quotationFanRows; ++row) {
        zyvKei[row] = q.fans[row - 1].amount;
        m_stage.label(kSheet + Stage::rowName(u"tbZyvKei"_s, row))
            ->setText(formatAmount(zyvKei[row]));
    }
    zyvSyoukei = q.zyvSyoukei;
    for (int row = 1; row <= quotationBuzaiRows; ++row) {
        buzaiKei[row] = q.buzaiAmount[row - 1];
        m_stage.label(kSheet + Stage::rowName(u"tbBuzaiKei"_s, row))
            ->setText(formatAmount(buzaiKei[row]));
    }
    buzaiSyoukei = q.buzaiSyoukei;
    goukei = q.goukei;
    m_stage.label(kSheet + u"tbZyvSyoukei"_s)->setText(formatAmount(zyvSyoukei));
    m_stage.label(kSheet + u"tbBuzaiSyoukei"_s)->setText(formatAmount(buzaiSyoukei));
    m_stage.label(kSheet + u"tbGoukei"_s)->setText(formatAmount(goukei));
    ChgShowTxt();
    // The annual refresh runs before the quotation; the payback needs both.
    m_hooks.refreshPayback();
}

void QuoteController::ChgShowTxt()
{
    for (int row = 1; row <= quotationFanRows; ++row) {
        if (m_stage.label(kSheet + Stage::rowName(u"tbZyvName"_s, row))->text() != u"-"_s)
            continue;
        for (const QString &prefix : {u"tbZyvNum"_s, u"tbZyvTanka"_s, u"tbZyvKei"_s})
            m_stage.label(kSheet + Stage::rowName(prefix, row))->setText(u"-"_s);
    }
}

void QuoteController::resetQuotationChoices()
{
    for (int row = 1; row <= 2; ++row) {
        m_stage.dropDown(kSheet + Stage::rowName(u"CbInverterName"_s, row))->setCurrentIndex(0);
        inverterChange(row);
    }
    for (int row = 1; row <= quotationBuzaiRows; ++row)
        m_stage.dropDown(kSheet + Stage::rowName(u"CbBuzaiNum"_s, row))->setCurrentIndex(0);
}

} // namespace zyv
