// The pitcher's chart kept by what it was built from.
#include "game/play/KeptPitcherSheet.h"

#include "state/game/ActiveChart.h"
#include "state/game/ChartRowCodes.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"
#include "state/roster/PitcherRecord.h"

#include <algorithm>
#include <cstring>

namespace {

// Decides whether the pitcher's chart can be restored from a stored grid instead of being filled
// again. keep() copies the inputs beside the grid, and putBack() compares those copies with the
// present inputs before it restores. A changed cell, colour, rating or sheet size therefore makes
// putBack() return false, and the caller then has to build the chart and call keep() again.
std::span<const QString> pitcherTexts(const PitcherRecord& pitcher)
{
    return pitcher.PitchCell;
}
std::span<const std::int32_t> pitcherColours(const PitcherRecord& pitcher)
{
    return pitcher.PitchColor;
}

} // namespace

bool KeptPitcherSheet::Row::holds(std::span<const QString> from, std::span<const std::int32_t> colourFrom) const
{
    // The texts held here keep their data from being changed or freed.
    return used && ChartRowCodes::sameTexts(texts, from) && colourFrom.size() == colours.size()
        && std::memcmp(colours.data(), colourFrom.data(), colourFrom.size_bytes()) == 0;
}

void KeptPitcherSheet::Row::take(std::span<const QString> from, std::span<const std::int32_t> colourFrom)
{
    if (holds(from, colourFrom))
        return;
    // A row of another length than the arrays is marked unused and not copied, so holds() fails
    // for it and the chart is built anew.
    used = from.size() == texts.size() && colourFrom.size() == colours.size();
    if (!used)
        return;
    std::copy(from.begin(), from.end(), texts.begin());
    std::copy(colourFrom.begin(), colourFrom.end(), colours.begin());
}

bool KeptPitcherSheet::builtFrom(const PitcherSheetSource& source) const
{
    if (source.pitcher == nullptr || sheet_.empty() || source.rows != rows_ || source.cols != cols_
        || source.pitcher->tiredRating != tiredRating_ || source.pitcher->secondWindRating != secondWindRating_
        || !pitcher_.holds(pitcherTexts(*source.pitcher), pitcherColours(*source.pitcher)))
        return false;
    // A null park or year is not compared, so what its row still holds from an earlier build does
    // not matter.
    if (source.park != nullptr && !park_.holds(source.park->ParkRoll.span(), source.park->ParkRollColor.span()))
        return false;
    return source.year == nullptr || year_.holds(source.year->EraRoll.span(), source.year->EraRollColor.span());
}

bool KeptPitcherSheet::putBack(ActiveChart& chart, const PitcherSheetSource& source) const
{
    if (!builtFrom(source) || !chart.grid().restore(sheet_))
        return false;
    chart.currentRow = 1;
    return true;
}

void KeptPitcherSheet::keep(const ActiveChart& chart, const PitcherSheetSource& source)
{
    // Emptied first, so that a source without a pitcher leaves nothing to put back.
    sheet_ = {};
    if (source.pitcher == nullptr)
        return;
    rows_ = source.rows;
    cols_ = source.cols;
    tiredRating_ = source.pitcher->tiredRating;
    secondWindRating_ = source.pitcher->secondWindRating;
    pitcher_.take(pitcherTexts(*source.pitcher), pitcherColours(*source.pitcher));
    if (source.park != nullptr)
        park_.take(source.park->ParkRoll.span(), source.park->ParkRollColor.span());
    if (source.year != nullptr)
        year_.take(source.year->EraRoll.span(), source.year->EraRollColor.span());
    sheet_ = chart.grid().keep();
}
