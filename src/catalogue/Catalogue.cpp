/*
 * Fills one Catalogue with literal tables for air conditioners, fans, fittings and inverters, then
 * derives the drop-down lists from them. Data runs one way: build() writes the tables, names the
 * price rows, copies labels and prices into the lists, and standard() keeps the finished object
 * for the life of the program. A list position is the link back to its table row, so the two must
 * keep the same order and length. The accessors check each index and answer an out-of-range one
 * with an empty list, nullptr or 0.
 */
#include "catalogue/Catalogue.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Both ends are included, and each item carries its number as data as well as in the label. With
// 26, 29 and the degree suffix it yields four items, from "26 ℃" with data 26 to "29 ℃" with data
// 29. A last below first gives an empty list.
ItemList numberedList(int first, int last, const QString &suffix)
{
    ItemList items;
    for (int n = first; n <= last; ++n)
        items.append({QString::number(n) + suffix, n});
    return items;
}

// Works for any row type that has a label member. The items carry no data value, so the position
// is the one way back from a chosen item to its row.
template <typename Row> ItemList labelList(const QList<Row> &rows)
{
    ItemList items;
    for (const Row &row : rows)
        items.append({row.label, std::nullopt});
    return items;
}

} // namespace

Catalogue Catalogue::build()
{
    Catalogue c;

    // The data value, not the position, selects the model table. The "-" type sits at position 0
    // but selects index 5, while positions 1 to 5 select indexes 0 to 4. Reordering these items
    // would change the kind numbers that revisePac() takes.
    c.PacTypeArray = {
        {u"-"_s, 5},
        {u"天井カセット（４方向）"_s, 0},
        {u"天井カセット（２方向）"_s, 1},
        {u"天井カセット（１方向）"_s, 2},
        {u"天吊"_s, 3},
        {u"床置"_s, 4},
    };

    // Values follow the field order of PacRow: cooling kW, cooling COP, heating kW, heating COP.
    // Capacity divided by COP gives the power drawn, so the first row takes 3.6 / 5.85, or about
    // 0.62 kW, when cooling.
    c.PacDataArray[0] = {
        {u"CQ1-01"_s, 3.6, 5.85, 4, 5.67},     {u"CQ1-02"_s, 4, 5.47, 4.5, 5.38},
        {u"CQ1-03"_s, 4.5, 5.14, 5, 5.17},     {u"CQ1-04"_s, 5, 4.59, 5.6, 4.59},
        {u"CQ1-05"_s, 5.6, 4.24, 6.3, 4.24},   {u"CQ1-06"_s, 6.25, 4.28, 7, 4.83},
        {u"CQ1-07"_s, 7.1, 4.23, 8, 4.73},     {u"CQ1-08"_s, 10, 4.76, 11.2, 5.21},
        {u"CQ1-09"_s, 12.5, 4.03, 14, 4.58},   {u"CQ1-10"_s, 14, 3.68, 16, 4.21},
        {u"CQ1-11"_s, 2.2, 3.72, 2.5, 3.71},   {u"CQ1-12"_s, 2.8, 3.72, 3.2, 3.71},
        {u"CQ1-13"_s, 3.6, 3.72, 4, 3.71},     {u"CQ1-14"_s, 4.5, 3.72, 5, 3.71},
        {u"CQ1-15"_s, 5.6, 3.72, 6.3, 3.71},   {u"CQ1-16"_s, 7.1, 3.72, 8, 3.71},
        {u"CQ1-17"_s, 8, 3.72, 9, 3.71},       {u"CQ1-18"_s, 9, 3.72, 10, 3.71},
        {u"CQ1-19"_s, 11.2, 3.72, 12.5, 3.71}, {u"CQ1-20"_s, 14, 3.72, 16, 3.71},
        {u"CQ1-21"_s, 16, 3.72, 18, 3.71},
    };
    c.PacDataArray[1] = {
        {u"CQ2-01"_s, 3.6, 3.92, 4, 4.17},   {u"CQ2-02"_s, 4, 3.92, 4.5, 3.69},
        {u"CQ2-03"_s, 4.5, 3.85, 5, 3.62},   {u"CQ2-04"_s, 5, 3.57, 5.6, 3.31},
        {u"CQ2-05"_s, 5.6, 3.41, 6.3, 3.8},  {u"CQ2-06"_s, 6.25, 3.81, 7, 3.84},
        {u"CQ2-07"_s, 7.1, 3.82, 8, 3.69},   {u"CQ2-08"_s, 10, 3.13, 11.2, 4.31},
        {u"CQ2-09"_s, 12.5, 2.98, 14, 3.55}, {u"CQ2-10"_s, 14, 3.53, 16, 3.76},
    };
    c.PacDataArray[2] = {
        {u"CQ3-01"_s, 3.6, 4.2, 4, 4.13},   {u"CQ3-02"_s, 4, 4.09, 4.5, 4.09},
        {u"CQ3-03"_s, 4.5, 3.88, 5, 4},     {u"CQ3-04"_s, 5, 3.76, 5.6, 3.94},
        {u"CQ3-05"_s, 5.6, 3.29, 6.3, 3.6}, {u"CQ3-06"_s, 6.25, 3.42, 7, 3.99},
        {u"CQ3-07"_s, 7.1, 3.53, 8, 3.51},
    };
    c.PacDataArray[3] = {
        {u"CQ4-01"_s, 4.5, 3.72, 5, 3.71}, {u"CQ4-02"_s, 5.6, 3.72, 6.3, 3.71},
        {u"CQ4-03"_s, 7.1, 3.72, 8, 3.71}, {u"CQ4-04"_s, 8, 3.72, 9, 3.71},
        {u"CQ4-05"_s, 9, 3.72, 10, 3.71},  {u"CQ4-06"_s, 11.2, 3.72, 12.5, 3.71},
        {u"CQ4-07"_s, 14, 3.72, 16, 3.71}, {u"CQ4-08"_s, 16, 3.72, 18, 3.71},
    };
    c.PacDataArray[4] = {
        {u"CQ5-01"_s, 4.5, 3.98, 5, 4.24},   {u"CQ5-02"_s, 5, 3.73, 5.6, 3.89},
        {u"CQ5-03"_s, 5.6, 3.31, 6.3, 3.73}, {u"CQ5-04"_s, 6.25, 2.9, 7, 3.49},
        {u"CQ5-05"_s, 7.1, 3.18, 8, 3.7},    {u"CQ5-06"_s, 10, 3.41, 11.2, 3.94},
        {u"CQ5-07"_s, 12.5, 3.07, 14, 3.31}, {u"CQ5-08"_s, 14, 2.43, 16, 2.96},
        {u"CQ5-09"_s, 22.4, 3.72, 25, 3.71}, {u"CQ5-10"_s, 28, 3.72, 31.5, 3.71},
        {u"CQ5-11"_s, 45, 3.72, 50, 3.71},   {u"CQ5-12"_s, 56, 3.72, 63, 3.71},
    };
    // The "-" type: one row that draws no power.
    c.PacDataArray[5] = {{u"-"_s, 0, 0, 0, 0}};

    // Values are the label, watts at 50 Hz, watts at 60 Hz and the price. Position 0 is a blank
    // row with zero watts and price, so "no fan" can go through the same sums as a real model.
    c.ZyvDataArray = {
        {u"-"_s, 0, 0, 0},
        {u"VN-01"_s, 15, 19, 89800},
        {u"VN-02"_s, 30, 37, 109000},
        {u"VN-03"_s, 27, 34, 68900},
        {u"VN-04"_s, 46, 54, 80500},
        {u"VN-05"_s, 70, 83, 95400},
        {u"VN-06"_s, 110, 142, 159000},
        {u"VN-07"_s, 208, 248, 198000},
        {u"VN-08"_s, 516, 641, 302000},
        {u"VN-09"_s, 29, 34, 68900},
        {u"VN-10"_s, 45, 56, 80500},
        {u"VN-11"_s, 75, 87, 95400},
        {u"VN-12"_s, 29, 34, 68900},
        {u"VN-13"_s, 45, 56, 80500},
        {u"VN-14"_s, 75, 87, 95400},
        {u"VN-15"_s, 27, 34, 68900},
        {u"VN-16"_s, 46, 54, 80500},
        {u"VN-17"_s, 70, 83, 95400},
        {u"VN-18"_s, 110, 142, 159000},
        {u"VN-19"_s, 208, 248, 198000},
        {u"VN-20"_s, 42, 47, 68900},
        {u"VN-21"_s, 69, 78, 80500},
        {u"VN-22"_s, 107, 118, 95400},
        {u"VN-23"_s, 118, 150, 159000},
        {u"VN-24"_s, 42, 47, 68900},
        {u"VN-25"_s, 69, 78, 80500},
        {u"VN-26"_s, 107, 118, 95400},
        {u"VN-27"_s, 118, 150, 159000},
        {u"VN-28"_s, 118, 150, 315000},
        {u"VN-29"_s, 129, 163, 211000},
        {u"VN-30"_s, 118, 150, 250000},
    };

    // Unlike the fan table, this one has no blank row: position 0 is already a priced fitting.
    c.BuzaiDataArray = {
        {u"BZ-01"_s, 7400},  {u"BZ-02"_s, 5500}, {u"BZ-03"_s, 5500}, {u"BZ-04"_s, 85000},
        {u"BZ-05"_s, 20000}, {u"BZ-06"_s, 4000}, {u"BZ-07"_s, 4000}, {u"BZ-08"_s, 24700},
    };

    c.InverterDataArray = {
        {u"IV-01"_s, 65800},  {u"IV-02"_s, 76800},  {u"IV-03"_s, 61600},  {u"IV-04"_s, 72600},
        {u"IV-05"_s, 111000}, {u"IV-06"_s, 134200}, {u"IV-07"_s, 235400},
    };
    // The tables hold no product names: each row is named by its kind.
    for (PriceRow &row : c.BuzaiDataArray)
        row.name = u"取付部材"_s;
    // The loop variable must be a non-const reference, since a copy would leave the stored names
    // empty.
    for (PriceRow &row : c.InverterDataArray)
        row.name = u"インバーター"_s;

    // Lists derived from the tables, in row order.
    for (int t = 0; t < pacTableCount; ++t)
        c.PacNameArray[t] = labelList(c.PacDataArray[t]);
    // Runs after the tables are filled, because labelList() copies the labels as they are at this
    // moment. A row added later would not appear in the list.
    c.ZyvNameArray = labelList(c.ZyvDataArray);
    c.InverterNameArray = labelList(c.InverterDataArray);
    for (const PriceRow &row : c.BuzaiDataArray)
        c.BuzaiTanka.append(row.price);

    // Count lists: an item's position equals its count.
    c.PacNumArray = numberedList(0, maxCount, u" 台"_s);
    c.ZyvNumArray = numberedList(0, maxCount, u" 台"_s);
    // All three count lists hold 51 items, 0 to maxCount inclusive; this one shows the bare
    // number.
    c.NumArray = numberedList(0, maxCount, QString());

    // The data holds the frequency, but ZyvRow::watts() expects the position. Passing 50 instead
    // of 0 would select the 60 Hz figure.
    c.ZyvHzArray01 = {{u"50Hz"_s, 50}, {u"60Hz"_s, 60}};
    // One-degree steps: the difference of two positions is the difference in degrees.
    c.TempArrayNatsu = numberedList(26, 29, u" ℃"_s);
    // Position p stands for 18 + p degrees here and for 26 + p in the summer list, so positions
    // from the two lists can't be compared directly.
    c.TempArrayFuyu = numberedList(18, 23, u" ℃"_s);

    return c;
}

const Catalogue &Catalogue::standard()
{
    // Built on the first call and shared by later ones; the language makes this initialisation
    // happen once even with several threads.
    static const Catalogue catalogue = build();
    return catalogue;
}

const QList<PacRow> &Catalogue::pacTable(int d) const
{
    // The function returns a reference, so the fallback must outlive the call; a plain local would
    // leave it dangling.
    static const QList<PacRow> none;
    return d >= 0 && d < pacTableCount ? PacDataArray[d] : none;
}

const ItemList &Catalogue::pacNameList(int d) const
{
    static const ItemList none;
    return d >= 0 && d < pacTableCount ? PacNameArray[d] : none;
}

// A bad d needs no check of its own: pacTable() then returns an empty list, and no m is below its
// size. For example, (5, 0) gives the "-" row and (5, 1) gives nullptr. The pointer refers into
// this catalogue's table and lives no longer than that table does.
const PacRow *Catalogue::pacRow(int d, int m) const
{
    const QList<PacRow> &table = pacTable(d);
    return m >= 0 && m < table.size() ? &table[m] : nullptr;
}

const ZyvRow *Catalogue::zyvRow(int pos) const
{
    return pos >= 0 && pos < ZyvDataArray.size() ? &ZyvDataArray[pos] : nullptr;
}

// Every fitting in the table costs more than 0, so a result of 0 marks a position outside it.
int Catalogue::buzaiPrice(int pos) const
{
    return pos >= 0 && pos < BuzaiTanka.size() ? BuzaiTanka[pos] : 0;
}

const PriceRow *Catalogue::buzaiRow(int pos) const
{
    return pos >= 0 && pos < BuzaiDataArray.size() ? &BuzaiDataArray[pos] : nullptr;
}

const PriceRow *Catalogue::inverterRow(int pos) const
{
    return pos >= 0 && pos < InverterDataArray.size() ? &InverterDataArray[pos] : nullptr;
}

// Takes the type's position, not its data value d. The four-way cassette has d = 0 but is kind 1
// and gets 0.504; the "-" type at position 0 falls to the default.
double Catalogue::revisePac(int kind) const
{
    switch (kind) {
    case 1:
        return revisePac01;
    case 2:
        return revisePac02;
    case 3:
        return revisePac03;
    case 4:
        return revisePac04;
    case 5:
        return revisePac05;
    default:
        return 0;
    }
}

} // namespace zyv
