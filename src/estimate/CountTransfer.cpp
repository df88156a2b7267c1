// The count transfer from the placement screen into the estimate form.
#include "estimate/CountTransfer.h"

#include "estimate/EstimateController.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Turns icon counts into form positions and writes them into the form's drop-downs. The free
// functions work on plain lists: they pack the present kinds into the limited rows, list what did
// not fit, and lengthen a count list so that its position can equal the count. The controller's
// part stores the counts in the model, empties the air-conditioner rows, fills the rows in order,
// and then calculates summer before winter, because winter ends with the annual figures.
const QString kForm = u"setsudenInput/"_s;

} // namespace

QList<int> presentFanEntries(const QList<int> &fanCounts)
{
    QList<int> present;
    for (int entry = 0; entry < fanCounts.size(); ++entry)
        if (fanCounts[entry] > 0)
            present.append(entry);
    return present;
}

// Present kinds are packed upwards without gaps, so row and kind number differ as soon as a kind
// is missing. Counts {0, 3, 0, 2, 1} give types {2, 4, 5, 0} and counts {3, 2, 1, 0}.
CountTransferRows countTransferRows(const QList<int> &pacCounts, const QList<int> &fanCounts)
{
    CountTransferRows rows;
    std::size_t used = 0;
    for (int kind = 1; kind <= pacCounts.size(); ++kind) {
        if (pacCounts[kind - 1] <= 0 || used >= rows.pacType.size())
            continue;
        rows.pacType[used] = kind;
        rows.pacCount[used] = pacCounts[kind - 1];
        ++used;
    }
    const QList<int> present = presentFanEntries(fanCounts);
    for (std::size_t row = 0; row < rows.fanModel.size() && row < std::size_t(present.size());
         ++row) {
        const int entry = present[qsizetype(row)];
        rows.fanModel[row] = entry + 1;
        rows.fanCount[row] = fanCounts[entry];
    }
    return rows;
}

QList<LeftOutKind> leftOutKinds(const QList<int> &pacCounts, const QList<int> &fanCounts)
{
    // Built only for its array sizes, so the limits here follow the form's row numbers.
    const CountTransferRows rows;
    QList<LeftOutKind> left;
    std::size_t present = 0;
    for (int kind = 1; kind <= pacCounts.size(); ++kind) {
        if (pacCounts[kind - 1] <= 0)
            continue;
        if (++present > rows.pacType.size())
            left.append({false, kind, pacCounts[kind - 1]});
    }
    const QList<int> fans = presentFanEntries(fanCounts);
    // Starts at the seventh present fan entry; with six or fewer the loop does not run.
    for (qsizetype n = qsizetype(rows.fanModel.size()); n < fans.size(); ++n)
        left.append({true, fans[n] + 1, fanCounts[fans[n]]});
    return left;
}

QList<LeftOutKind> leftOutKindsToName(const QList<LeftOutKind> &left, bool estimated)
{
    if (estimated)
        return left;
    QList<LeftOutKind> fans;
    std::copy_if(left.begin(), left.end(), std::back_inserter(fans),
                 [](const LeftOutKind &k) { return k.fan; });
    return fans;
}

ItemList countItemsFor(const ItemList &base, int count)
{
    // Position n has to stand for n units, since callers use the count as the position. A base of
    // 11 rows and a count of 13 gains rows 11, 12 and 13; a count below 11 changes nothing.
    ItemList items = base;
    for (int n = int(base.size()); n <= count; ++n)
        items.append({QString::number(n) + u" 台"_s, n});
    return items;
}

void EstimateController::setCountRow(const QString &path, const ItemList &base, int count)
{
    // A longer list left by an earlier transfer goes back to the catalogue's.
    if (count >= base.size() || m_proposal.form.picks.value(path).rows != base.size())
        fillDropDown(path, countItemsFor(base, count), m_tf);
    // Set after a possible refill, because fillDropDown puts the list back to position 0.
    m_stage.dropDown(path)->setCurrentIndex(count);
}

void EstimateController::ShisanKakidashiFromHaichizu(const QList<int> &pacCounts,
                                                     const QList<int> &fanCounts)
{
    ProposalForm &form = m_proposal.form;
    form.fanKinds.clear();
    form.pacCounts = pacCounts;
    form.fanCounts = fanCounts;
    const CountTransferRows rows = countTransferRows(form.pacCounts, form.fanCounts);

    // The rows are emptied first because the next loop skips rows without a kind, which would
    // otherwise keep their earlier picks.
    for (int row = 1; row <= 4; ++row) {
        m_stage.dropDown(kForm + Stage::rowName(u"CbPacType"_s, row))->setCurrentIndex(0);
        m_stage.dropDown(kForm + Stage::rowName(u"CbPacName"_s, row))->setCurrentIndex(0);
        setCountRow(kForm + Stage::rowName(u"CbPacNum"_s, row), m_catalogue.PacNumArray, 0);
    }
    for (int row = 1; row <= 4; ++row) {
        const int type = rows.pacType[std::size_t(row - 1)];
        if (type == 0)
            continue;
        m_stage.dropDown(kForm + Stage::rowName(u"CbPacType"_s, row))->setCurrentIndex(type);
        setCountRow(kForm + Stage::rowName(u"CbPacNum"_s, row), m_catalogue.PacNumArray,
                    rows.pacCount[std::size_t(row - 1)]);
    }

    form.fanKinds = presentFanEntries(form.fanCounts);
    for (int row = 1; row <= 6; ++row) {
        const int model = rows.fanModel[std::size_t(row - 1)];
        m_stage.dropDown(kForm + Stage::rowName(u"CbZyvName"_s, row))->setCurrentIndex(model);
        const QString countPath = kForm + Stage::rowName(u"CbZyvNum"_s, row);
        setCountRow(countPath, m_catalogue.ZyvNumArray, rows.fanCount[std::size_t(row - 1)]);
        DropDown *count = m_stage.dropDown(countPath);
        count->setEnabled(model != 0);
        applyTextStyle(count, m_tf);
    }

    culcShisanNatsu();
    culcShisanFuyu();
    ShisanZyvBtnAndCbViewReload();
    pacTypeChangeAll();
    // Set before the hook runs, so that a listener reads the form as estimated. Unlike in
    // recompute, the hook is called here even if the flag was already set.
    form.estimated = true;
    // The transfer's lists are the model's own.
    m_hooks.proposalChanged();
}

} // namespace zyv
