// The rules of a print job that have numbers in them.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>

namespace zyv {

inline constexpr int kMinPrintCopies = 1;
inline constexpr int kMaxPrintCopies = 99;

// The copies after a tap on − (step -1) or ＋ (step 1), kept in range.
inline int steppedPrintCopies(int copies, int step)
{
    return std::clamp(copies + step, kMinPrintCopies, kMaxPrintCopies);
}

// The paper the pages are printed on: the PDF's, A4 landscape, the margins
// being the pages' own.
inline QPageLayout printPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                       QPageLayout::Point);
}

} // namespace zyv
