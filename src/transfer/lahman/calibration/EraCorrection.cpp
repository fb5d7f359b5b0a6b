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
    const ComparedFigure compared = comparedFigure(pass, figure);
    return correction(compared.real, compared.replayed);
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

// The power of a correction `factor` that the replay's own luck does not explain: a figure the
// replay counted `events` times is off by about one over their square root by luck alone, so of a
// miss little larger than that only a little is moved, of a large one nearly all.
double luckFreeStep(double factor, double events)
{
    const double off = std::log(factor);
    if (events <= 0 || off == 0)
        return 1;
    return std::max(0.0, 1 - 1 / (events * off * off));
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
bool correctHitBatsmen(EraCalibration& era, const EraPass& figures)
{
    const auto off = correction(figures, PassFigure::HitBatsmenPerGame);
    if (!off || !outOfTolerance(*off, passTolerance(PassFigure::HitBatsmenPerGame)))
        return false;
    const double real = hitBatsmenAboveYellowX(figures.real, era.yellowXHitBatters);
    const double replayed = hitBatsmenAboveYellowX(figures.replayed, era.yellowXHitBatters);
    // The batters' own hit batters are what is left of the replay's after the X's: their luck is
    // the whole count's.
    const double own = replayed * figures.replayed.games;
    const double events = figures.replayed.HBP > 0 ? own * own / figures.replayed.HBP : 0;
    const double full = replayed > 0 ? std::sqrt(real / replayed) : 2;
    const double factor = real <= 0 ? 0 : std::pow(full, luckFreeStep(full, events));
    return moveScale(era.hbpScale, era.hbpScale * factor);
}

// The share of a part of the chances of an error that follows the out-error scale, at the scale
// `scale`, when `share` of them do at the rules' chance.
double outsShareAt(double share, double scale)
{
    return share * scale / (share * scale + 1 - share);
}

// What a position asks of the errors' correction: its errors' factor, its outs' share of its
// chances, how far its letters can move its errors down and up, and its replayed errors.
struct PositionNeed {
    double need = 1;
    double outs = 0;
    double lowest = 1;
    double highest = 1;
    double errors = 0;
};

// The share of its need that a position reaches when its chances move by `moved`, its letters
// taking what they can of the rest.
double reached(const PositionNeed& position, double moved)
{
    const double chances = 1 - position.outs + position.outs * moved;
    return chances * std::clamp(position.need / chances, position.lowest, position.highest) / position.need;
}

// How far the positions would stand from their needs, as the passes measure a replay: each
// position's miss over its tolerance squared, their mean, and the miss of all their errors.
double missAt(const std::array<PositionNeed, ErrorPositionCount>& positions, double moved)
{
    double miss = 0;
    double wanted = 0;
    double got = 0;
    for (const PositionNeed& position : positions) {
        const double share = reached(position, moved);
        const double off = std::log(share) / PositionErrorsTolerance;
        miss += off * off / ErrorPositionCount;
        wanted += position.errors * position.need;
        got += position.errors * position.need * share;
    }
    if (wanted > 0) {
        const double off = std::log(got / wanted) / passTolerance(PassFigure::ErrorsPerGame);
        miss += off * off;
    }
    return miss;
}

// The factor of the out-error scale: the one the level asks for when every position's letters
// can carry the rest, else the one from which the positions' letters, each between its smallest
// and largest scale, come nearest to their needs (a position whose letters are at their smallest
// takes a rise of the chances in full, one at their largest a fall); of equally near factors the
// one nearest the level's.
double outErrorFactor(
    const std::array<PositionNeed, ErrorPositionCount>& positions, double levelFactor, double smallest, double largest)
{
    constexpr int Steps = 400;
    double best = std::clamp(levelFactor, smallest, largest);
    double bestMiss = missAt(positions, best);
    for (int k = 0; k <= Steps; ++k) {
        const double tried = smallest * std::pow(largest / smallest, double(k) / Steps);
        const double miss = missAt(positions, tried);
        const bool nearer = std::abs(std::log(tried / levelFactor)) < std::abs(std::log(best / levelFactor));
        if (miss < bestMiss - 1e-9 || (miss <= bestMiss + 1e-9 && nearer)) {
            best = tried;
            bestMiss = std::min(miss, bestMiss);
        }
    }
    return best;
}

// The errors: the chances of an error carry the level, real ÷ replayed errors in all, and each
// position's error index scale its part of the split. Only the outs' chances follow the out-error
// scale (the batters' "E" cells do not), so the scale moves by the chances' change over the outs'
// share of them, and a position's chances change by its own outs' share of its chances (the
// catchers' few, the outfielders' many). Where a position's letters cannot carry what it lacks
// (or sheds), the scale moves as far as brings the positions nearest their errors, the others'
// letters taking the rest back as far as they reach. A position's scale is then the one at which
// its fielders' letters let as much more (or less) of its chances stand as its errors lack beyond
// that.
bool correctErrors(EraCalibration& era, const EraPass& figures)
{
    auto level = correction(figures, PassFigure::ErrorsPerGame);
    if (!level)
        return false;
    bool outside = outOfTolerance(*level, passTolerance(PassFigure::ErrorsPerGame));
    *level = std::pow(*level, luckFreeStep(*level, figures.replayed.E));
    const double before = era.outErrorScale;
    const double share = outsShareAt(era.outErrorShare, before);
    std::array<PositionNeed, ErrorPositionCount> positions{};
    std::array<double, ErrorPositionCount> standing{};
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const auto need = correction(errorsPerGameAt(figures.real, k), errorsPerGameAt(figures.replayed, k));
        outside = outside || (need && outOfTolerance(*need, PositionErrorsTolerance));
        PositionNeed& position = positions[k];
        position.need = need ? std::pow(*need, luckFreeStep(*need, figures.replayed.errorsAt[k])) : *level;
        position.outs = outsShareAt(era.positionOutErrorShares[k], before);
        position.errors = errorsPerGameAt(figures.replayed, k);
        const ErrorLetterResponse& response = era.letterResponses[k];
        standing[k] = response.empty() ? 0 : response.standing(era.errorScales[k]);
        if (!response.followsScale()) {
            position.lowest = position.highest = 1;
        } else if (standing[k] > 0) {
            position.lowest = response.standing(SmallestErrorIndexScale) / standing[k];
            position.highest = response.standing(LargestErrorIndexScale) / standing[k];
        } else {
            position.lowest = SmallestErrorIndexScale / era.errorScales[k];
            position.highest = LargestErrorIndexScale / era.errorScales[k];
        }
    }
    if (!outside)
        return false;
    const double levelFactor = share > 0 ? 1 + (*level - 1) / share : 1;
    const double moved = outErrorFactor(positions, levelFactor, SmallestScale / before, LargestScale / before);
    era.outErrorScale = std::clamp(before * moved, SmallestScale, LargestScale);
    bool changed = false;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
        const PositionNeed& position = positions[k];
        if (!era.letterResponses[k].followsScale())
            continue;
        const double factor = position.need / (1 - position.outs + position.outs * era.outErrorScale / before);
        const double scale = standing[k] > 0
            ? era.letterResponses[k].scaleFor(standing[k] * factor, SmallestErrorIndexScale, LargestErrorIndexScale)
            : std::clamp(era.errorScales[k] * factor, SmallestErrorIndexScale, LargestErrorIndexScale);
        changed = changed || std::abs(scale - era.errorScales[k]) > ScaleMoved;
        era.errorScales[k] = scale;
    }
    return changed;
}

} // namespace

void correctEra(EraCalibration& era, const EraPass& figures, ChartsToPlace& place)
{
    if (era.errorsOnly) {
        place.ratings = correctErrors(era, figures) || place.ratings;
        return;
    }
    // The walks follow the pitchers' walk cells; the model's aim moves with them, so that its
    // year cells do not undo them.
    const auto walks = correction(figures, PassFigure::WalksPerGame);
    const bool walksOutside = outOfTolerance(walks, PassFigure::WalksPerGame);
    const double walkStep = walks ? luckFreeStep(*walks, figures.replayed.BB - figures.replayed.IBB) : 1;
    if (walksOutside)
        place.pitchers = moveScale(era.walkScale, era.walkScale * std::pow(*walks, walkStep)) || place.pitchers;
    // Year cells come in whole chart numbers: a full correction overshoots, and a row already
    // placed moves only for a change worth a cell, so the aims take the square root of every
    // correction, the last one's too.
    for (PaResult result : CalibratedResults)
        if (const auto off = correction(figures, figureOf(result)))
            share(era.aims, result)
                *= result == PaResult::Walk && walksOutside ? std::pow(*off, walkStep) : std::sqrt(*off);
    // The charts are placed again only for a figure out of tolerance: placing them anew moves
    // the other results by their dice too, which a later pass must then see.
    const auto sacrificeFlies = correction(figures, PassFigure::SacrificeFliesPerGame);
    if (outOfTolerance(sacrificeFlies, PassFigure::SacrificeFliesPerGame))
        place.batters = moveScale(era.sfScale,
                            era.sfScale * std::pow(*sacrificeFlies, luckFreeStep(*sacrificeFlies, figures.replayed.SF)))
            || place.batters;
    place.batters = correctHitBatsmen(era, figures) || place.batters;
    if (const auto attempts = correction(figures, PassFigure::StealAttemptsPerGame)) {
        const double counted = figures.replayed.SB + (figures.real.caughtStealingKnown ? figures.replayed.CS : 0);
        moveScale(era.stealScale, era.stealScale / std::pow(*attempts, luckFreeStep(*attempts, counted)));
    }
    if (const auto success = correction(figures, PassFigure::StealSuccess)) {
        // A success rate p of n attempts is off by about the square root of (1 - p) / (p n).
        const double attempts = figures.replayed.SB + figures.replayed.CS;
        const double events = figures.replayed.CS > 0 ? figures.replayed.SB * attempts / figures.replayed.CS : 0;
        moveScale(era.stealSuccessScale, era.stealSuccessScale * std::pow(*success, luckFreeStep(*success, events)));
    }
    place.ratings = correctErrors(era, figures) || place.ratings;
}
