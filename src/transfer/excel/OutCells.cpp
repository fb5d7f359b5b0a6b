// Out cells of an imported batter's chart row.
#include "transfer/excel/OutCells.h"

#include "transfer/excel/SheetColors.h"
#include "vocabulary/ChartNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills the blank red cells of a batter's chart row with out results. outQuotas first turns the
// row's tallies into three quotas; FillOutCells then walks the Visits table and hands each blank
// red cell to outResult, which charges the cell's weight to a quota or falls back to a plain out.
// One OutQuotas object is counted down through the whole walk, so earlier visits decide what is
// left for later ones. The throws come from the caller's roll216 and are drawn only for cells that
// get filled.
constexpr int LowHalf = 108; // throws 1..108 against 109..216
constexpr int ChartTenGroundOutBound = 72;

int rounded(double value)
{
    return int(std::nearbyint(value));
}

enum class Quota { DP, SF, Marked };

struct Visit {
    int chartNumber;
    // Each entry lists all three quotas, so a plain out comes only after every one of them has
    // been tried.
    std::array<Quota, 3> order;
    bool doublePlayFirstThrow = false; // 34, 13, 14
};

// The order in which the cells are visited, each with the quotas it tries in turn.
constexpr std::array<Visit, ChartCells> Visits = {{
    {10, {Quota::Marked, Quota::SF, Quota::DP}},
    {11, {Quota::SF, Quota::Marked, Quota::DP}},
    {12, {Quota::Marked, Quota::SF, Quota::DP}},
    {34, {Quota::DP, Quota::Marked, Quota::SF}, true},
    {13, {Quota::DP, Quota::SF, Quota::Marked}, true},
    {14, {Quota::DP, Quota::Marked, Quota::SF}, true},
    {15, {Quota::SF, Quota::Marked, Quota::DP}},
    {37, {Quota::SF, Quota::Marked, Quota::DP}},
    {16, {Quota::Marked, Quota::SF, Quota::DP}},
    {17, {Quota::SF, Quota::Marked, Quota::DP}},
    {18, {Quota::Marked, Quota::SF, Quota::DP}},
    {19, {Quota::SF, Quota::Marked, Quota::DP}},
    {20, {Quota::SF, Quota::Marked, Quota::DP}},
    {32, {Quota::Marked, Quota::SF, Quota::DP}},
    {21, {Quota::Marked, Quota::SF, Quota::DP}},
    {22, {Quota::Marked, Quota::SF, Quota::DP}},
    {23, {Quota::SF, Quota::DP, Quota::Marked}},
    {33, {Quota::SF, Quota::Marked, Quota::DP}},
    {24, {Quota::Marked, Quota::DP, Quota::SF}},
    {25, {Quota::DP, Quota::SF, Quota::Marked}},
    {26, {Quota::SF, Quota::DP, Quota::Marked}},
    {27, {Quota::DP, Quota::Marked, Quota::SF}},
    {28, {Quota::Marked, Quota::SF, Quota::DP}},
    {29, {Quota::SF, Quota::Marked, Quota::DP}},
    {30, {Quota::Marked, Quota::DP, Quota::SF}},
    {31, {Quota::Marked, Quota::SF, Quota::DP}},
    {35, {Quota::DP, Quota::SF, Quota::Marked}},
    {36, {Quota::DP, Quota::SF, Quota::Marked}},
    {38, {Quota::SF, Quota::Marked, Quota::DP}},
    {39, {Quota::Marked, Quota::SF, Quota::DP}},
}};

double doublePlayFactor(int runRating)
{
    constexpr std::array<double, 6> byRating = {0.25, 0.225, 0.185, 0.17, 0.135, 0.1};
    // A rating outside the table is pulled to its nearest end: 7 reads 0.1 and -1 reads 0.25.
    return byRating[std::size_t(std::clamp(runRating, 0, 5))];
}

// Returns a reference, so that the subtraction in outResult reaches the caller's quotas.
int& quotaOf(OutQuotas& quotas, Quota quota)
{
    switch (quota) {
    case Quota::DP:
        return quotas.DPQuota;
    case Quota::SF:
        return quotas.SFQuota;
    case Quota::Marked:
        break;
    }
    return quotas.MarkedOutQuota;
}

QString resultOf(Quota quota, int thrown)
{
    const bool low = thrown <= LowHalf;
    switch (quota) {
    case Quota::DP:
        return QStringLiteral("DP");
    case Quota::SF:
        return low ? QStringLiteral("SF") : QStringLiteral("(SF)");
    case Quota::Marked:
        break;
    }
    return low ? QStringLiteral("G*") : QStringLiteral("(F)");
}

// The result of one blank cell, its quota counted down.
QString outResult(const Visit& visit, OutQuotas& quotas, const std::function<int()>& roll216)
{
    const int weight = chartNumberWeight(visit.chartNumber);
    int thrown = roll216();
    for (const Quota quota : visit.order) {
        int& left = quotaOf(quotas, quota);
        if (quota == Quota::DP && visit.doublePlayFirstThrow) {
            // Settled before the next line replaces the throw. With weight 6 and 10 left, throws
            // of 50 and 150 pay a double play and leave 4; a first throw of 150 pays none, and the
            // second throw serves the quotas that follow.
            const bool pays = thrown <= LowHalf && left >= weight;
            thrown = roll216();
            if (pays) {
                left -= weight;
                return resultOf(quota, thrown);
            }
            continue;
        }
        // A quota must cover the whole weight, so it is never overdrawn; a remainder too small
        // here can still pay for a lighter cell later.
        if (left >= weight) {
            left -= weight;
            return resultOf(quota, thrown);
        }
    }
    const int groundOutBound = visit.chartNumber == FirstChartNumber ? ChartTenGroundOutBound : LowHalf;
    return thrown <= groundOutBound ? QStringLiteral("G") : QStringLiteral("F");
}

} // namespace

OutQuotas outQuotas(const ChartTallies& tallies, int runRating)
{
    OutQuotas quotas;
    // With tallies of 80 the out weight is 136. A power row then gets 24 sacrifice flies (24.48)
    // and 26 marked outs (25.84), and run rating 3 gives 23 double plays (23.12).
    quotas.OutWeight = ChartWeightTotal
        - (tallies.SinglesWeight + tallies.DoublesWeight + tallies.TriplesWeight + tallies.HRWeight
            + tallies.BBorHBPWeight + tallies.SOWeight);
    const bool powerRow = tallies.HRWeight >= 8 || tallies.DoublesWeight >= 12;
    quotas.SFQuota = rounded(quotas.OutWeight * (powerRow ? 0.18 : 0.11));
    quotas.MarkedOutQuota = rounded(quotas.OutWeight * (powerRow ? 0.19 : 0.11));
    quotas.DPQuota = rounded(quotas.OutWeight * doublePlayFactor(runRating));
    return quotas;
}

void FillOutCells(std::array<QString, ChartCells>& cells, const std::array<std::uint32_t, ChartCells>& colors,
    OutQuotas& quotas, const std::function<int()>& roll216)
{
    for (const Visit& visit : Visits) {
        const std::size_t at = std::size_t(visit.chartNumber - FirstChartNumber);
        // A skipped cell uses up neither a quota nor a throw.
        if (!cells[at].isEmpty() || colors[at] != sheetColor::Red)
            continue;
        cells[at] = outResult(visit, quotas, roll216);
    }
}
