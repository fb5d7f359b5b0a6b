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
// A position whose outs make less of its chances of an error than this does not move the
// out-error scale: its chances would have to rise beyond anything else's to carry it.
constexpr double SmallestOutsShareToCarry = 0.15;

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

// The batters' hit-by-pitch cells: the scale by the square root of the batters' own share of the
// hit batters, real ÷ replayed (a batter's few cells come in whole 216ths, and more of them round
// to a cell as the scale grows: a full step overshoots). A league whose Yellow X alone hits more
// batters than its real ones takes the smallest scale; one whose batters were hit by the X alone
// in the replay, fewer than its real ones, doubles it.
bool correctHitBatsmen(EraCalibration& era, const EraPass& figures, double step)
{
    const auto off = correction(figures, PassFigure::HitBatsmenPerGame);
    if (!off || !outOfTolerance(*off, passTolerance(PassFigure::HitBatsmenPerGame)))
        return false;
    const double real = hitBatsmenAboveYellowX(figures.real, era.yellowXHitBatters);
    const double replayed = hitBatsmenAboveYellowX(figures.replayed, era.yellowXHitBatters);
    const double factor = real <= 0 ? 0 : std::pow(replayed > 0 ? std::sqrt(real / replayed) : 2, step);
    return moveScale(era.hbpScale, era.hbpScale * factor);
}

// The share of a part of the chances of an error that follows the out-error scale, at the scale
// `scale`, when `share` of them do at the rules' chance.
double outsShareAt(double share, double scale)
{
    return share * scale / (share * scale + 1 - share);
}

// The errors: the chances of an error carry the level, real ÷ replayed errors in all, or more
// where a position's letters could not carry what it lacks, and each position's error index
// scale its part of the split. Only the outs' chances follow the out-error scale (the batters'
// "E" cells do not), so the scale moves by the chances' change over the outs' share of them, and
// a position's chances change by its own outs' share of its chances (the catchers' few, the
// outfielders' many). A position's scale is then the one at which its fielders' letters let as
// much more (or less) of its chances stand as its errors lack beyond that.
bool correctErrors(EraCalibration& era, const EraPass& figures, double step)
{
    auto level = correction(figures, PassFigure::ErrorsPerGame);
    if (!level)
        return false;
    const bool levelOutside = outOfTolerance(*level, passTolerance(PassFigure::ErrorsPerGame));
    *level = std::pow(*level, step);
    const double before = era.outErrorScale;
    const double share = outsShareAt(era.outErrorShare, before);
    // How far the out-error scale moves, as a factor.
    double moved = share > 0 ? 1 + (*level - 1) / share : 1;
    std::array<double, ErrorPositionCount> needs{};
    std::array<double, ErrorPositionCount> standing{};
    bool outside = levelOutside;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const auto need = correction(errorsPerGameAt(figures.real, k), errorsPerGameAt(figures.replayed, k));
        outside = outside || (need && outOfTolerance(*need, PositionErrorsTolerance));
        needs[k] = need ? std::pow(*need, step) : *level;
        const ErrorLetterResponse& response = era.letterResponses[k];
        standing[k] = response.empty() ? 0 : response.standing(era.errorScales[k]);
        // What the letters can carry at most, and what the position's chances must carry then.
        const double reach = standing[k] > 0 ? response.standing(LargestErrorIndexScale) / standing[k]
                                             : LargestErrorIndexScale / era.errorScales[k];
        const double outs = outsShareAt(era.positionOutErrorShares[k], before);
        if (outs >= SmallestOutsShareToCarry && reach > 0)
            moved = std::max(moved, 1 + (needs[k] / reach - 1) / outs);
    }
    if (!outside)
        return false;
    era.outErrorScale = std::clamp(before * moved, SmallestScale, LargestScale);
    moved = era.outErrorScale / before;
    bool changed = false;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const double outs = outsShareAt(era.positionOutErrorShares[k], before);
        const double factor = needs[k] / (1 - outs + outs * moved);
        const double scale = standing[k] > 0
            ? era.letterResponses[k].scaleFor(standing[k] * factor, SmallestScale, LargestErrorIndexScale)
            : std::clamp(era.errorScales[k] * factor, SmallestScale, LargestErrorIndexScale);
        changed = changed || std::abs(scale - era.errorScales[k]) > ScaleMoved;
        era.errorScales[k] = scale;
    }
    return changed;
}

} // namespace

void correctEra(EraCalibration& era, const EraPass& figures, ChartsToPlace& place, double step)
{
    // The walks follow the pitchers' walk cells; the model's aim moves with them, so that its
    // year cells do not undo them.
    const auto walks = correction(figures, PassFigure::WalksPerGame);
    const bool walksOutside = outOfTolerance(walks, PassFigure::WalksPerGame);
    if (walksOutside)
        place.pitchers = moveScale(era.walkScale, era.walkScale * std::pow(*walks, step)) || place.pitchers;
    // Year cells come in whole chart numbers: a full correction overshoots, and a row already
    // placed moves only for a change worth a cell, so the aims take the square root of every
    // correction, the last one's too.
    for (PaResult result : CalibratedResults)
        if (const auto off = correction(figures, figureOf(result)))
            share(era.aims, result)
                *= result == PaResult::Walk && walksOutside ? std::pow(*off, step) : std::sqrt(*off);
    // The charts are placed again only for a figure out of tolerance: placing them anew moves
    // the other results by their dice too, which a later pass must then see.
    const auto sacrificeFlies = correction(figures, PassFigure::SacrificeFliesPerGame);
    if (outOfTolerance(sacrificeFlies, PassFigure::SacrificeFliesPerGame))
        place.batters = moveScale(era.sfScale, era.sfScale * std::pow(*sacrificeFlies, step)) || place.batters;
    place.batters = correctHitBatsmen(era, figures, step) || place.batters;
    if (const auto attempts = correction(figures, PassFigure::StealAttemptsPerGame))
        moveScale(era.stealScale, era.stealScale / std::pow(*attempts, step));
    if (const auto success = correction(figures, PassFigure::StealSuccess))
        moveScale(era.stealSuccessScale, era.stealSuccessScale * std::pow(*success, step));
    place.ratings = correctErrors(era, figures, step) || place.ratings;
}
