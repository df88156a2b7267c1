/*
 * Prices a quotation in two passes, first the six fan rows and then the ten sheet rows of
 * fittings, and adds the two subtotals. Unit prices are looked up in the catalogue by list
 * position. Both inverter prices must be in the result before the second pass, which reads them
 * back for rows 6 and 7.
 */
#include "model/Quotation.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Counts are never negative on the sheet; a negative one is read as 0.
quint32 amountOf(int count, quint32 unitPrice)
{
    // Multiplied in 64 bits, then cut to the low 32, so a product past 4294967295 wraps.
    return static_cast<quint32>(quint64(qMax(count, 0)) * unitPrice);
}

} // namespace

int buzaiPositionOfRow(int row)
{
    // Rows 6 and 7 carry the inverters, so the last three fittings sit on rows 8 to 10.
    static constexpr std::array<int, quotationBuzaiRows> positions{0, 1, 2, 3, 4, -1, -1, 5, 6, 7};
    // Row 8 reads positions[7] and gives 5; rows 0 and 11 give -1 without touching the array.
    return row >= 1 && row <= quotationBuzaiRows ? positions[row - 1] : -1;
}

quint32 inverterPrice(int pos, const Catalogue &catalogue)
{
    const PriceRow *row = catalogue.inverterRow(pos);
    return row ? quint32(row->price) : 0;
}

Quotation computeQuotation(const QuotationInput &in, const Catalogue &catalogue)
{
    Quotation q;
    static const ZyvRow noFan{u"-"_s, 0, 0, 0};

    for (int i = 0; i < quotationFanRows; ++i) {
        const ZyvRow *fan = catalogue.zyvRow(in.fans[i].fan);
        // An unknown position is priced at 0 and labelled "-", but its line keeps the count
        // entered.
        if (!fan)
            fan = &noFan;
        QuotationFanLine &line = q.fans[i];
        line.label = fan->label;
        line.count = quint32(qMax(in.fans[i].count, 0));
        line.unitPrice = quint32(fan->price);
        line.amount = amountOf(in.fans[i].count, line.unitPrice);
        q.zyvSyoukei += line.amount;
    }

    q.inverterTanka01 = inverterPrice(in.inverter01, catalogue);
    q.inverterTanka02 = inverterPrice(in.inverter02, catalogue);
    for (int row = 1; row <= quotationBuzaiRows; ++row) {
        const int pos = buzaiPositionOfRow(row);
        const quint32 price = row == 6   ? q.inverterTanka01
                              : row == 7 ? q.inverterTanka02
                                         : quint32(catalogue.buzaiPrice(pos));
        q.buzaiUnitPrice[row - 1] = price;
        q.buzaiAmount[row - 1] = amountOf(in.buzaiCounts[row - 1], price);
        q.buzaiSyoukei += q.buzaiAmount[row - 1];
    }

    q.goukei = q.zyvSyoukei + q.buzaiSyoukei;
    return q;
}

} // namespace zyv
