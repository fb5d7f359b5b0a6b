// How one replay corrects an era of the calibration.
#include "transfer/lahman/calibration/EraCorrection.h"

#include <algorithm>
#include <cmath>

namespace {

// How far one pass may move a scale: a replay of a few thousand games measures it well enough,
// but a season with hardly any of the event must not send it anywhere.
constexpr double SmallestScale = 0.2;
constexpr double LargestScale = 5;
constexpr double ScaleMoved = 0.01;

// The figure each calibrated result's aim follows.
PassFigure figureOf(PaResult result)
{
    switch (result) {
    case PaResult::Single:
        return PassFigure::SinglesPerAB;
    case PaResult::Double:
        return PassFigure::DoublesPerGame;
    case PaResult::Triple:
        return PassFigure::TriplesPerGame;
    case PaResult::HomeRun:
        return PassFigure::HomeRunsPerGame;
    case PaResult::Strikeout:
        return PassFigure::StrikeoutsPerGame;
    default:
        return PassFigure::WalksPerGame;
    }
}

// real ÷ replayed; nothing when either is missing.
std::optional<double> correction(double real, double replayed)
{
    if (real <= 0 || replayed <= 0)
        return std::nullopt;
    return real / replayed;
}

std::optional<double> correction(const EraPass& pass, PassFigure figure)
{
    return correction(passFigure(pass.real, figure), passFigure(pass.replayed, figure));
}

bool outOfTolerance(double correction, double tolerance)
{
    return std::abs(1 / correction - 1) > tolerance;
}

bool outOfTolerance(const std::optional<double>& correction, PassFigure figure)
{
    return correction && outOfTolerance(*correction, passTolerance(figure));
}

// Sets `scale` to `tried`, held to the pass's limits; true when that moved it.
bool moveScale(double& scale, double tried)
{
    const double moved = std::clamp(tried, SmallestScale, LargestScale);
    const bool changed = std::abs(moved - scale) > ScaleMoved;
    scale = moved;
    return changed;
}

double plateAppearancesPerGame(const LeagueTotals& totals)
{
    return totals.games > 0 ? (totals.AB + totals.BB + totals.HBP + totals.SF + totals.SH) / totals.games : 0;
}

// The batters' own hit batters per game: those the Yellow X does not deliver.
double hitBatsmenAboveYellowX(const LeagueTotals& totals, double yellowXHitBatters)
{
    return passFigure(totals, PassFigure::HitBatsmenPerGame) - yellowXHitBatters * plateAppearancesPerGame(totals);
}

// The batters' hit-by-pitch cells: the scale by the batters' own share of the hit batters, real
// ÷ replayed. A league whose Yellow X alone hits more batters than its real ones keeps the
// smallest scale; one whose batters were hit by the X alone in the replay doubles it.
bool correctHitBatsmen(EraCalibration& era, const EraPass& figures)
{
    const auto off = correction(figures, PassFigure::HitBatsmenPerGame);
    if (!off || !outOfTolerance(*off, passTolerance(PassFigure::HitBatsmenPerGame)))
        return false;
    const double real = hitBatsmenAboveYellowX(figures.real, era.yellowXHitBatters);
    const double replayed = hitBatsmenAboveYellowX(figures.replayed, era.yellowXHitBatters);
    const double factor = replayed > 0 ? std::max(real, 0.0) / replayed : 2;
    return moveScale(era.hbpScale, era.hbpScale * factor);
}

// The errors: the chances of an error carry the level, real ÷ replayed errors in all, or more
// where a position's letters could not carry what it lacks; the error index scale of each
// position takes the split, its real ÷ replayed errors over the chances' change. Only the outs'
// chances follow the out-error scale (the batters' "E" cells do not), so the scale moves by the
// chances' change over the outs' share of them; a position's scale is the one at which its
// fielders' letters let that much more (or less) of its chances stand.
bool correctErrors(EraCalibration& era, const EraPass& figures)
{
    const auto level = correction(figures, PassFigure::ErrorsPerGame);
    if (!level)
        return false;
    std::array<double, ErrorPositionCount> needs{};
    std::array<double, ErrorPositionCount> standing{};
    bool outside = outOfTolerance(*level, passTolerance(PassFigure::ErrorsPerGame));
    double chances = *level;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const auto need = correction(errorsPerGameAt(figures.real, k), errorsPerGameAt(figures.replayed, k));
        needs[k] = need.value_or(*level);
        outside = outside || (need && outOfTolerance(*need, PositionErrorsTolerance));
        const ErrorLetterResponse& response = era.letterResponses[k];
        standing[k] = response.empty() ? 0 : response.standing(era.errorScales[k]);
        // What the letters can carry at most: their largest scale's standing, or in proportion
        // to the scale where no fielders are known.
        const double reach = standing[k] > 0 ? response.standing(LargestErrorIndexScale) / standing[k]
                                             : LargestErrorIndexScale / era.errorScales[k];
        chances = std::max(chances, needs[k] / reach);
    }
    if (!outside)
        return false;
    const double share = era.outErrorShare * era.outErrorScale
        / (era.outErrorShare * era.outErrorScale + 1 - era.outErrorShare);
    if (share > 0)
        era.outErrorScale = std::clamp(era.outErrorScale * (1 + (chances - 1) / share), SmallestScale, LargestScale);
    else
        chances = 1;
    bool moved = false;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const double factor = needs[k] / chances;
        const double scale = standing[k] > 0
            ? era.letterResponses[k].scaleFor(standing[k] * factor, SmallestScale, LargestErrorIndexScale)
            : std::clamp(era.errorScales[k] * factor, SmallestScale, LargestErrorIndexScale);
        moved = moved || std::abs(scale - era.errorScales[k]) > ScaleMoved;
        era.errorScales[k] = scale;
    }
    return moved;
}

} // namespace

void correctEra(EraCalibration& era, const EraPass& figures, ChartsToPlace& place)
{
    // The walks follow the pitchers' walk cells; the model's aim moves with them, so that its
    // year cells do not undo them.
    const auto walks = correction(figures, PassFigure::WalksPerGame);
    const bool walksOutside = outOfTolerance(walks, PassFigure::WalksPerGame);
    if (walksOutside)
        place.pitchers = moveScale(era.walkScale, era.walkScale * *walks) || place.pitchers;
    // Year cells come in whole chart numbers: a full correction overshoots.
    for (PaResult result : CalibratedResults)
        if (const auto off = correction(figures, figureOf(result)))
            share(era.aims, result) *= result == PaResult::Walk && walksOutside ? *off : std::sqrt(*off);
    // The charts are placed again only for a figure out of tolerance: placing them anew moves
    // the other results by their dice too, which a later pass must then see.
    const auto sacrificeFlies = correction(figures, PassFigure::SacrificeFliesPerGame);
    if (outOfTolerance(sacrificeFlies, PassFigure::SacrificeFliesPerGame))
        place.batters = moveScale(era.sfScale, era.sfScale * *sacrificeFlies) || place.batters;
    place.batters = correctHitBatsmen(era, figures) || place.batters;
    if (const auto attempts = correction(figures, PassFigure::StealAttemptsPerGame))
        moveScale(era.stealScale, era.stealScale / *attempts);
    if (const auto success = correction(figures, PassFigure::StealSuccess))
        moveScale(era.stealSuccessScale, era.stealSuccessScale * *success);
    place.ratings = correctErrors(era, figures) || place.ratings;
}
