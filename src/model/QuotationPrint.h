// The quotation as printed: its number and dates, and the fittings with a count,
// on plain values.
#pragma once

#include "catalogue/Catalogue.h"
#include "model/Quotation.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace zyv {

// How long a quotation holds, counted from its day of issue.
inline constexpr int kQuotationValidDays = 30;

// Until proposals carry numbers of their own, the export's date and time:
// "20260107-090503".
QString quotationNumber(const QDateTime &at);
QDate quotationValidUntil(const QDate &issued);

struct PrintedFitting
{
    QString code; // as the catalogue labels it: "BZ-01", "IV-02"
    QString name; // the catalogue's name, empty where it has none
    quint32 count = 0;
    quint32 unitPrice = 0;
    quint32 amount = 0;

    friend bool operator==(const PrintedFitting &, const PrintedFitting &) = default;
};

// The fitting and inverter rows of the sheet in its order, those with a count of 0
// left off.
QList<PrintedFitting> printedFittings(const QuotationInput &in, const Quotation &q,
                                      const Catalogue &catalogue = Catalogue::standard());

} // namespace zyv
