/*
 * Prepares the printed values of a quotation: a number made from the export time, the last day it
 * holds, and the fitting rows that have a count.
 */
#include "model/QuotationPrint.h"

using namespace Qt::StringLiterals;

namespace zyv {

QString quotationNumber(const QDateTime &at)
{
    return at.toString(u"yyyyMMdd-HHmmss"_s);
}

QDate quotationValidUntil(const QDate &issued)
{
    return issued.addDays(kQuotationValidDays);
}

QList<PrintedFitting> printedFittings(const QuotationInput &in, const Quotation &q,
                                      const Catalogue &catalogue)
{
    QList<PrintedFitting> lines;
    for (int row = 1; row <= quotationBuzaiRows; ++row) {
        const int count = in.buzaiCounts[row - 1];
        if (count <= 0)
            continue;
        // Only the label and name are looked up here; prices come from q. So in, q and catalogue
        // must be those of one computeQuotation call, or names and amounts drift apart.
        const PriceRow *item = row == 6   ? catalogue.inverterRow(in.inverter01)
                               : row == 7 ? catalogue.inverterRow(in.inverter02)
                                          : catalogue.buzaiRow(buzaiPositionOfRow(row));
        lines.append({item ? item->label : u"-"_s, item ? item->name : QString(), quint32(count),
                      q.buzaiUnitPrice[row - 1], q.buzaiAmount[row - 1]});
    }
    return lines;
}

} // namespace zyv
