// The quotation sheet's controller: fan rows copied from the estimate form,
// fittings and two inverters chosen on the sheet, amounts and totals.
#pragma once

#include "catalogue/Catalogue.h"
#include "design/Stage.h"
#include "model/Proposal.h"
#include "model/Quotation.h"

#include <functional>
#include <memory>

namespace zyv {

// What the sheet asks of the rest of the application.
struct QuoteHooks
{
    // The payback period follows the total.
    std::function<void()> refreshPayback;
};

class QuoteController
{
public:
    // Keeps the references only (see Stage).
    QuoteController(Stage &stage, const Proposal &proposal, const Catalogue &catalogue,
                    QuoteHooks hooks);

    // The sheet's handlers.
    void cbZyvNameMitsumoriChangeAll();
    void cbCbInverterNameChange01();
    void cbCbInverterNameChange02();
    void CalcNumChange();
    void MitsumoriCalc();
    void ChgShowTxt();
    // The inverter's unit price of row 1 or 2, from its pick.
    void inverterChange(int row);
    // Every choice of the sheet back to its first entry.
    void resetQuotationChoices();
    // The fan rows as the form's record holds them, the sheet's own picks as its record does.
    QuotationInput quotationInput() const;

    // The sheet's figures, by the names of the application's fields.
    quint32 InverterTanka01 = 0;
    quint32 InverterTanka02 = 0;
    quint32 ZyvTanka[7] = {}; // ZyvTanka01 .. ZyvTanka06 at 1 .. 6
    quint32 zyvKei[7] = {};   // zyvKei01 .. zyvKei06 at 1 .. 6
    quint32 zyvSyoukei = 0;
    quint32 buzaiKei[11] = {}; // buzaiKei01 .. buzaiKei010 at 1 .. 10
    quint32 buzaiSyoukei = 0;
    quint32 goukei = 0;

    // The sheet's texts, found by name at their first use: the sheet stands
    // for the whole run.
    struct SheetLabels;

private:
    const SheetLabels &labels();

    Stage &m_stage;
    const Proposal &m_proposal;
    const Catalogue &m_catalogue;
    QuoteHooks m_hooks;
    std::shared_ptr<const SheetLabels> m_labels;
};

} // namespace zyv
