// Built-in equipment tables and drop-down item lists; built once, never edited.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zyv {

// One drop-down item; lists without data values leave `data` empty.
struct ListItem
{
    QString label;
    std::optional<int> data;

    friend bool operator==(const ListItem &, const ListItem &) = default;
};
using ItemList = QList<ListItem>;

// Air-conditioner model. A zero coefficient means the row draws no power.
struct PacRow
{
    QString label;
    double coolKw = 0;
    double coolCop = 0;
    double heatKw = 0;
    double heatCop = 0;
};

// Air-circulation fan: consumption of one fan in W, unit price in yen.
struct ZyvRow
{
    QString label;
    int w50 = 0;
    int w60 = 0;
    int price = 0;

    // hzPos is the position in ZyvHzArray01: 0 for 50 Hz, otherwise 60 Hz.
    int watts(int hzPos) const { return hzPos == 0 ? w50 : w60; }
};

// Fitting or inverter: label and unit price in yen.
struct PriceRow
{
    QString label;
    int price = 0;
    QString name; // what the printed quotation names beside the label
};

struct Catalogue
{
    static constexpr int pacTableCount = 6;
    static constexpr int maxCount = 50;

    ItemList PacTypeArray;
    // Index 0 is table 1; a type's data value d selects index d.
    std::array<QList<PacRow>, pacTableCount> PacDataArray;
    std::array<ItemList, pacTableCount> PacNameArray;
    QList<ZyvRow> ZyvDataArray;
    ItemList ZyvNameArray;
    QList<PriceRow> BuzaiDataArray;
    QList<int> BuzaiTanka;
    QList<PriceRow> InverterDataArray;
    ItemList InverterNameArray;
    ItemList PacNumArray;
    ItemList ZyvNumArray;
    ItemList NumArray;
    ItemList ZyvHzArray01;
    ItemList TempArrayNatsu;
    ItemList TempArrayFuyu;

    // Icon size factors of the five air-conditioner kinds (kind N = type position N).
    double revisePac01 = 0.504;
    double revisePac02 = 0.505;
    double revisePac03 = 0.513;
    double revisePac04 = 0.51;
    double revisePac05 = 0.496;

    static const Catalogue &standard();
    static Catalogue build();

    // Table and model list for a type's data value d (0..5); empty for any other d.
    const QList<PacRow> &pacTable(int d) const;
    const ItemList &pacNameList(int d) const;
    // Row m of table d + 1, or nullptr when out of range.
    const PacRow *pacRow(int d, int m) const;
    // Fan row, fitting price and inverter row by position; nullptr / 0 when out of range.
    const ZyvRow *zyvRow(int pos) const;
    int buzaiPrice(int pos) const;
    const PriceRow *buzaiRow(int pos) const;
    const PriceRow *inverterRow(int pos) const;
    // Factor of air-conditioner kind 1..5; 0 for any other kind.
    double revisePac(int kind) const;
};

} // namespace zyv
