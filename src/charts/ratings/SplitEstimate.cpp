// Dividing one batting line between left- and right-handed pitching.
#include "charts/ratings/SplitEstimate.h"

#include "platform/sys/Rounding.h"

#include <algorithm>

namespace {

constexpr double UnknownLeftShare = 0.3;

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
    for (size_t stat = 0; stat < totals.size(); ++stat)
        parts.left[stat] = heldLeftPart(totals[stat] * leftShare, totals[stat]);
    if (adjustment) {
        for (size_t stat = FirstAdjustedStatistic; stat < StrikeoutsStatistic; ++stat)
            parts.left[stat] = heldLeftPart(parts.left[stat] * (1 + *adjustment), totals[stat]);
        if (adjustStrikeouts)
            parts.left[StrikeoutsStatistic]
                = heldLeftPart(parts.left[StrikeoutsStatistic] * (1 - *adjustment), totals[StrikeoutsStatistic]);
    }
    for (size_t stat = 0; stat < totals.size(); ++stat)
        parts.right[stat] = totals[stat] - parts.left[stat];
    return parts;
}
