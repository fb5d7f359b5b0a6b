// Dividing one batting line between left- and right-handed pitching.
#include "charts/ratings/SplitEstimate.h"

#include "platform/sys/Rounding.h"

#include <algorithm>

namespace {

constexpr double UnknownLeftShare = 0.3;
constexpr int HitsStatistic = FirstAdjustedStatistic;
constexpr std::array<int, 3> ExtraBaseStatistics = {5, 6, 7}; // 2B, 3B, HR

using SplitEstimates = std::array<double, SplitStatistics.size()>;

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

// The left part as its field keeps it, never beyond the total (a share times a large factor,
// or rounding of a tiny total, could otherwise leave the right part negative).
int heldLeftPart(double left, int total)
{
    return int(std::clamp(roundHalfEven(left), double(std::min(0, total)), double(std::max(0, total))));
}

int extraBaseHits(const SplitCounts& side)
{
    int sum = 0;
    for (int stat : ExtraBaseStatistics)
        sum += side[size_t(stat)];
    return sum;
}

// Each count is rounded on its own, so a side can come out with more extra-base hits than hits
// (three hits, a double, a triple and a home run, split in half: one side one hit and all three).
// That side gives its surplus back to the other one, an extra-base hit at a time, of the kind
// whose part there rounding raised the most; a line that splits consistently is left alone, and
// so is one whose own totals hold more extra-base hits than hits.
void returnSurplusExtraBaseHits(SplitParts& parts, const SplitCounts& totals, const SplitEstimates& estimatedLeft)
{
    if (extraBaseHits(totals) > totals[HitsStatistic])
        return;
    for (const bool left : {true, false}) {
        SplitCounts& side = left ? parts.left : parts.right;
        SplitCounts& other = left ? parts.right : parts.left;
        for (int surplus = extraBaseHits(side) - side[HitsStatistic]; surplus > 0; --surplus) {
            const auto roundedUpBy = [&](int stat) {
                const double estimate
                    = std::clamp(estimatedLeft[size_t(stat)], 0.0, double(std::max(0, totals[size_t(stat)])));
                return left ? parts.left[size_t(stat)] - estimate : estimate - parts.left[size_t(stat)];
            };
            int chosen = -1;
            for (int stat : ExtraBaseStatistics)
                if (side[size_t(stat)] > 0 && (chosen < 0 || roundedUpBy(stat) > roundedUpBy(chosen)))
                    chosen = stat;
            --side[size_t(chosen)];
            ++other[size_t(chosen)];
        }
    }
}

} // namespace

double leftShareOfOuts(qint64 leftHandedOuts, qint64 allOuts)
{
    return allOuts == 0 ? UnknownLeftShare : double(leftHandedOuts) / double(allOuts);
}

std::optional<double> splitAdjustment(qint32 bats, int randomThrow, double fL, double fR)
{
    if (bats != LeftHand && bats != RightHand)
        return std::nullopt;
    const double own = bats == LeftHand ? fL : fR;
    const double other = bats == LeftHand ? fR : fL;
    if (within(randomThrow, 40, 50))
        return other;
    if (within(randomThrow, 150, 170))
        return std::nullopt;
    return own;
}

SplitParts splitLine(
    const SplitCounts& totals, double leftShare, std::optional<double> adjustment, bool adjustStrikeouts)
{
    SplitParts parts;
    SplitEstimates estimatedLeft{};
    for (size_t stat = 0; stat < totals.size(); ++stat) {
        estimatedLeft[stat] = totals[stat] * leftShare;
        parts.left[stat] = heldLeftPart(estimatedLeft[stat], totals[stat]);
    }
    if (adjustment) {
        for (size_t stat = FirstAdjustedStatistic; stat < StrikeoutsStatistic; ++stat) {
            estimatedLeft[stat] *= 1 + *adjustment;
            parts.left[stat] = heldLeftPart(parts.left[stat] * (1 + *adjustment), totals[stat]);
        }
        if (adjustStrikeouts)
            parts.left[StrikeoutsStatistic]
                = heldLeftPart(parts.left[StrikeoutsStatistic] * (1 - *adjustment), totals[StrikeoutsStatistic]);
    }
    for (size_t stat = 0; stat < totals.size(); ++stat)
        parts.right[stat] = totals[stat] - parts.left[stat];
    returnSurplusExtraBaseHits(parts, totals, estimatedLeft);
    return parts;
}
