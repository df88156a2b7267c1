// Taking the counts of the placed icons into the estimate form, on plain values.
#pragma once

#include "catalogue/Catalogue.h"

#include <QList>
#include <array>

namespace zyv {

// The form rows that a layout fills. Positions in the type, model and count
// lists; an empty row is position 0 throughout.
struct CountTransferRows
{
    std::array<int, 4> pacType{};
    std::array<int, 4> pacCount{};
    std::array<int, 6> fanModel{};
    std::array<int, 6> fanCount{};
};

// The fan layers in counting order: 01 .. 06, then 08 (model VN-07), then 07 (VN-08).
inline constexpr std::array<int, 8> kFanLayerOrder = {1, 2, 3, 4, 5, 6, 8, 7};

// The entries (0 .. 7) of the fan counts that are above 0.
QList<int> presentFanEntries(const QList<int> &fanCounts);

// pacCounts: icons of air-conditioner kinds 1 .. 5; fanCounts: icons of the fan
// layers in counting order. The first four present air-conditioner kinds and the
// first six present fan entries get rows; fan entry e is model position e + 1.
CountTransferRows countTransferRows(const QList<int> &pacCounts, const QList<int> &fanCounts);

// A placed kind that the form has no row for. Air-conditioners: fan is false and
// kind is the type position 1 .. 5 (the icons of containerPac0<kind>). Fans: fan is
// true and kind is the fan model position 1 .. 8 (VN-0<kind>), whose icons lie in
// containerZyv0<kFanLayerOrder[kind - 1]>. count is the number of its icons (> 0).
struct LeftOutKind
{
    bool fan = false;
    int kind = 0;
    int count = 0;
    friend bool operator==(const LeftOutKind &, const LeftOutKind &) = default;
};

// The kinds that countTransferRows leaves out, on the same inputs: air-conditioner
// kinds present after the fourth, then fan entries present after the sixth, each
// in its counting order. Empty when the form takes the whole layout.
QList<LeftOutKind> leftOutKinds(const QList<int> &pacCounts, const QList<int> &fanCounts);

// The left-out kinds the user is told of: all of them where an estimate is made;
// without one (a high ceiling) only fans, since air-conditioners are never quoted.
QList<LeftOutKind> leftOutKindsToName(const QList<LeftOutKind> &left, bool estimated);

// A count list long enough to show `count`: the list itself, or the list carried
// on in its own style up to `count` (one kind can hold more icons than it offers).
ItemList countItemsFor(const ItemList &base, int count);

} // namespace zyv
