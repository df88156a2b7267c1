// Quotation totals: fans from the estimate form, fittings and two inverters.
#pragma once

#include "catalogue/Catalogue.h"

#include <array>

namespace zyv {

inline constexpr int quotationFanRows = 6;
inline constexpr int quotationBuzaiRows = 10;

struct QuotationFanInput
{
    int fan = 0; // position in ZyvNameArray; 0 is "-"
    int count = 0;
};

struct QuotationInput
{
    std::array<QuotationFanInput, quotationFanRows> fans{};
    std::array<int, quotationBuzaiRows> buzaiCounts{}; // sheet rows 1..10 at 0..9
    int inverter01 = 0; // position in InverterNameArray, priced on sheet row 6
    int inverter02 = 0; // sheet row 7
};

struct QuotationFanLine
{
    QString label; // fan label, "-" for no fan
    quint32 count = 0;
    quint32 unitPrice = 0; // ZyvTanka
    quint32 amount = 0;    // zyvKei
};

// All amounts in yen; sums wrap like the 32-bit unsigned fields they fill.
struct Quotation
{
    std::array<QuotationFanLine, quotationFanRows> fans{};
    std::array<quint32, quotationBuzaiRows> buzaiUnitPrice{}; // rows 6 and 7: the inverters
    std::array<quint32, quotationBuzaiRows> buzaiAmount{};    // buzaiKei01..buzaiKei010
    quint32 inverterTanka01 = 0;
    quint32 inverterTanka02 = 0;
    quint32 zyvSyoukei = 0;
    quint32 buzaiSyoukei = 0;
    quint32 goukei = 0;
};

// Fittings position priced on a sheet row 1..10 other than the inverter rows 6 and 7; -1 there.
int buzaiPositionOfRow(int row);

quint32 inverterPrice(int pos, const Catalogue &catalogue = Catalogue::standard());

Quotation computeQuotation(const QuotationInput &in,
                           const Catalogue &catalogue = Catalogue::standard());

} // namespace zyv
