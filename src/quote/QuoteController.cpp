/*
 * Turns the picks kept in the proposal into a quotation and writes its names, prices, amounts and
 * totals onto the sheet's labels. A fan change rewrites names, counts and unit prices, an inverter
 * change its unit price, and both then run MitsumoriCalc, which computes from the proposal again,
 * stores the amounts and ends with the payback hook. The stored per-row arrays are filled from
 * index 1, while the computed quotation and the label cache count from 0.
 */
#include "quote/QuoteController.h"

#include "design/FormPaths.h"
#include "model/AmountFormat.h"

#include <type_traits>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kSheet = u"ctnMitsumori/"_s;

// The form's kept pick of a drop-down: the row shown, -1 for none.
int pickedIndex(const Proposal &proposal, const QString &path)
{
    // A lookup that inserts nothing, so a path without a pick stays absent from the form.
    const auto it = proposal.form.picks.constFind(path);
    return it == proposal.form.picks.cend() ? -1 : it->index;
}

} // namespace

struct QuoteController::SheetLabels
{
    // Rows from 0.
    TextLabel *fanName[quotationFanRows] = {};
    TextLabel *fanCount[quotationFanRows] = {};
    TextLabel *fanUnitPrice[quotationFanRows] = {};
    TextLabel *fanAmount[quotationFanRows] = {};
    TextLabel *buzaiAmount[quotationBuzaiRows] = {};
    TextLabel *inverterUnitPrice[2] = {};
    TextLabel *zyvSubtotal = nullptr;
    TextLabel *buzaiSubtotal = nullptr;
    TextLabel *total = nullptr;
};

const QuoteController::SheetLabels &QuoteController::labels()
{
    // The labels are looked up by name on first use and the pointers kept, so later recalculations
    // skip the search; the stage's labels must stay in place from then on.
    if (!m_labels) {
        auto l = std::make_shared<SheetLabels>();
        const auto at = [this](const QString &prefix, int row) {
            return m_stage.label(kSheet + Stage::rowName(prefix, row));
        };
        for (int row = 1; row <= quotationFanRows; ++row) {
            l->fanName[row - 1] = at(u"tbZyvName"_s, row);
            l->fanCount[row - 1] = at(u"tbZyvNum"_s, row);
            l->fanUnitPrice[row - 1] = at(u"tbZyvTanka"_s, row);
            l->fanAmount[row - 1] = at(u"tbZyvKei"_s, row);
        }
        for (int row = 1; row <= quotationBuzaiRows; ++row)
            l->buzaiAmount[row - 1] = at(u"tbBuzaiKei"_s, row);
        for (int row = 1; row <= 2; ++row)
            l->inverterUnitPrice[row - 1] = at(u"tbInverterTanka"_s, row);
        l->zyvSubtotal = m_stage.label(kSheet + u"tbZyvSyoukei"_s);
        l->buzaiSubtotal = m_stage.label(kSheet + u"tbBuzaiSyoukei"_s);
        l->total = m_stage.label(kSheet + u"tbGoukei"_s);
        m_labels = std::move(l);
    }
    return *m_labels;
}

QuoteController::QuoteController(Stage &stage, const Proposal &proposal, const Catalogue &catalogue,
                                 QuoteHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_catalogue(catalogue), m_hooks(std::move(hooks))
{
}

QuotationInput QuoteController::quotationInput() const
{
    QuotationInput in;
    const design::FormPaths &paths = design::formPaths();
    // The loop indexes the form's paths by quotation row, so a differing row count stops the build
    // instead of reading past the array.
    static_assert(std::extent_v<decltype(design::FormPaths::zyvName)> == quotationFanRows);
    for (int row = 0; row < quotationFanRows; ++row) {
        in.fans[row].fan = pickedIndex(m_proposal, paths.zyvName[row]);
        in.fans[row].count = pickedIndex(m_proposal, paths.zyvNum[row]);
    }
    const ProposalQuotation &q = m_proposal.quotation;
    in.buzaiCounts = q.buzaiCounts;
    in.inverter01 = q.inverter01;
    in.inverter02 = q.inverter02;
    return in;
}

// Names go out before MitsumoriCalc because its last pass reads them back to find the "-" rows.
// Counts and unit prices are written as numbers only here, which brings them back when a row
// changes from "-" to a fan.
void QuoteController::cbZyvNameMitsumoriChangeAll()
{
    const Quotation q = computeQuotation(quotationInput(), m_catalogue);
    const SheetLabels &l = labels();
    for (int row = 1; row <= quotationFanRows; ++row) {
        const QuotationFanLine &line = q.fans[row - 1];
        ZyvTanka[row] = line.unitPrice;
        l.fanUnitPrice[row - 1]->setText(formatAmount(line.unitPrice));
        l.fanName[row - 1]->setText(line.label);
        l.fanCount[row - 1]->setText(formatAmount(line.count));
    }
    MitsumoriCalc();
}

void QuoteController::inverterChange(int row)
{
    // The row must be 1 or 2: another value would take the second inverter's position and index
    // outside the two labels.
    const int pos = row == 1 ? m_proposal.quotation.inverter01 : m_proposal.quotation.inverter02;
    quint32 &price = row == 1 ? InverterTanka01 : InverterTanka02;
    price = inverterPrice(pos, m_catalogue);
    labels().inverterUnitPrice[row - 1]->setText(formatAmount(price));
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

// Amounts are first written as numbers for every row, and ChgShowTxt then puts dashes over those
// without a fan name; in the other order the numbers would overwrite the dashes.
void QuoteController::MitsumoriCalc()
{
    const Quotation q = computeQuotation(quotationInput(), m_catalogue);
    const SheetLabels &l = labels();
    for (int row = 1; row <= quotationFanRows; ++row) {
        zyvKei[row] = q.fans[row - 1].amount;
        l.fanAmount[row - 1]->setText(formatAmount(zyvKei[row]));
    }
    zyvSyoukei = q.zyvSyoukei;
    for (int row = 1; row <= quotationBuzaiRows; ++row) {
        buzaiKei[row] = q.buzaiAmount[row - 1];
        l.buzaiAmount[row - 1]->setText(formatAmount(buzaiKei[row]));
    }
    buzaiSyoukei = q.buzaiSyoukei;
    goukei = q.goukei;
    l.zyvSubtotal->setText(formatAmount(zyvSyoukei));
    l.buzaiSubtotal->setText(formatAmount(buzaiSyoukei));
    l.total->setText(formatAmount(goukei));
    ChgShowTxt();
    // The annual refresh runs before the quotation; the payback needs both.
    m_hooks.refreshPayback();
}

// Decides by the text of the name label, not by the pick, and changes only what is shown: the
// stored amounts and unit prices keep their numbers.
void QuoteController::ChgShowTxt()
{
    const SheetLabels &l = labels();
    for (int row = 0; row < quotationFanRows; ++row) {
        if (l.fanName[row]->text() != u"-"_s)
            continue;
        for (TextLabel *text : {l.fanCount[row], l.fanUnitPrice[row], l.fanAmount[row]})
            text->setText(u"-"_s);
    }
}

void QuoteController::resetQuotationChoices()
{
    for (int row = 1; row <= 2; ++row) {
        m_stage.dropDown(kSheet + Stage::rowName(u"CbInverterName"_s, row))->setCurrentIndex(0);
        // The price is taken from the inverter position in the proposal, not read from the
        // drop-down.
        inverterChange(row);
    }
    for (int row = 1; row <= quotationBuzaiRows; ++row)
        m_stage.dropDown(kSheet + Stage::rowName(u"CbBuzaiNum"_s, row))->setCurrentIndex(0);
}

} // namespace zyv
