// The passes of the calibration by replay.
#include "transfer/lahman/calibration/ReplayCalibration.h"

#include "transfer/lahman/calibration/EraCorrection.h"

#include <algorithm>
#include <cmath>

namespace {

struct FigureName {
    PassFigure figure;
    const char* name;
    int decimals;
};
constexpr FigureName FigureNames[]
    = {{PassFigure::Average, "AVG", 4}, {PassFigure::RunsPerGame, "R/G", 3}, {PassFigure::SinglesPerAB, "1B/AB", 4},
        {PassFigure::DoublesPerGame, "2B/G", 3}, {PassFigure::TriplesPerGame, "3B/G", 3},
        {PassFigure::HomeRunsPerGame, "HR/G", 3}, {PassFigure::StrikeoutsPerGame, "SO/G", 3},
        {PassFigure::WalksPerGame, "(BB-IBB)/G", 3}, {PassFigure::SacrificeFliesPerGame, "SF/G", 3},
        {PassFigure::StealAttemptsPerGame, "(SB+CS)/G", 3}, {PassFigure::StealSuccess, "SB%", 3},
        {PassFigure::HitBatsmenPerGame, "HBP/G", 3}, {PassFigure::ErrorsPerGame, "E/G", 3}};

double ratio(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

// replayed ÷ real - 1; nothing when either is missing.
std::optional<double> offBy(double real, double replayed)
{
    if (real <= 0 || replayed <= 0)
        return std::nullopt;
    return replayed / real - 1;
}

// How many times the replay counted a figure: its luck is about one over the square root of that.
double eventsOf(const EraPass& pass, PassFigure figure)
{
    const LeagueTotals& replayed = pass.replayed;
    switch (figure) {
    case PassFigure::Average:
        return replayed.H;
    case PassFigure::SinglesPerAB:
        return replayed.singles();
    case PassFigure::StealSuccess:
        // A success rate p of n attempts is off by about the square root of (1 - p) / (p n).
        return replayed.CS > 0 ? replayed.SB * (replayed.SB + replayed.CS) / replayed.CS : 0;
    default:
        return comparedFigure(pass, figure).replayed * replayed.games;
    }
}

// The pass's distance of an era and whether each of its figures is within its tolerance.
struct EraStanding {
    double distance = 0;
    bool within = true;
};

// The distance weighs each figure's miss by the replay's own luck in it: the logarithm of replayed
// ÷ real, squared, times the figure's count in the replay, less the 1 that luck alone gives, none
// below 0 (the errors at each position as figures of their own). A state whose replay missed a
// figure by more than its luck is farther than one that missed by a little more of its tolerance
// where the count is small. An era that fits its errors alone stands by its errors alone.
EraStanding standingOf(const EraPass& pass, bool errorsOnly)
{
    EraStanding standing;
    const auto count = [&](double real, double replayed, double events, double tolerance) {
        const std::optional<double> off = offBy(real, replayed);
        if (tolerance <= 0 || !off)
            return;
        const double logOff = std::log1p(*off);
        standing.distance += std::max(0.0, events * logOff * logOff - 1);
        standing.within = standing.within && std::abs(*off) <= tolerance;
    };
    for (const FigureName& named : FigureNames)
        if (!errorsOnly || named.figure == PassFigure::ErrorsPerGame) {
            const ComparedFigure compared = comparedFigure(pass, named.figure);
            count(compared.real, compared.replayed, eventsOf(pass, named.figure), passTolerance(named.figure));
        }
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        count(errorsPerGameAt(pass.real, k), errorsPerGameAt(pass.replayed, k), pass.replayed.errorsAt[k],
            PositionErrorsTolerance);
    return standing;
}

// What a replay made of the calibrated eras.
CalibrationPass measuredPass(int number, const std::vector<EraCalibration>& eras,
    const ReplayCalibrationRequest& request, const SeasonReplayResult& replay)
{
    CalibrationPass pass;
    pass.number = number;
    pass.withinTolerance = true;
    for (const EraCalibration& era : eras) {
        if (era.kept)
            continue;
        pass.eras.push_back(
            {era.EraName, totalsOf(request.realTotals, era.lgIDs), totalsOf(replay.leagues, era.lgIDs)});
        const EraStanding standing = standingOf(pass.eras.back(), era.errorsOnly);
        pass.eras.back().distance = standing.distance;
        pass.withinTolerance = pass.withinTolerance && standing.within;
    }
    return pass;
}

QString signedPercent(double off)
{
    return (off >= 0 ? QStringLiteral("+") : QString()) + QString::number(100 * off, 'f', 1) + QLatin1Char('%');
}

} // namespace

double passFigure(const LeagueTotals& totals, PassFigure figure)
{
    switch (figure) {
    case PassFigure::SinglesPerAB:
        return ratio(totals.singles(), totals.AB);
    case PassFigure::DoublesPerGame:
        return ratio(totals.Doubles, totals.games);
    case PassFigure::TriplesPerGame:
        return ratio(totals.Triples, totals.games);
    case PassFigure::HomeRunsPerGame:
        return ratio(totals.HR, totals.games);
    case PassFigure::StrikeoutsPerGame:
        return ratio(totals.SO, totals.games);
    case PassFigure::WalksPerGame:
        return ratio(totals.BB - totals.IBB, totals.games);
    case PassFigure::SacrificeFliesPerGame:
        return ratio(totals.SF, totals.gamesWithSF());
    case PassFigure::StealAttemptsPerGame:
        return ratio(totals.SB + totals.CS, totals.games);
    case PassFigure::StealSuccess:
        return ratio(totals.SB, totals.SB + totals.CS);
    case PassFigure::HitBatsmenPerGame:
        return ratio(totals.HBP, totals.gamesWithHBP());
    case PassFigure::ErrorsPerGame:
        return ratio(totals.E, totals.games);
    case PassFigure::RunsPerGame:
        return ratio(totals.R, totals.games);
    case PassFigure::Average:
        return ratio(totals.H, totals.AB);
    }
    return 0;
}

ComparedFigure comparedFigure(const EraPass& pass, PassFigure figure)
{
    if (!pass.real.caughtStealingKnown) {
        if (figure == PassFigure::StealAttemptsPerGame)
            return {ratio(pass.real.SB, pass.real.games), ratio(pass.replayed.SB, pass.replayed.games)};
        if (figure == PassFigure::StealSuccess)
            return {0, passFigure(pass.replayed, figure)};
    }
    return {passFigure(pass.real, figure), passFigure(pass.replayed, figure)};
}

double errorsPerGameAt(const LeagueTotals& totals, std::size_t position)
{
    return position < ErrorPositionCount ? ratio(totals.errorsAt[position], totals.games) : 0;
}

double passTolerance(PassFigure figure)
{
    // The figures of a few hundred events a season (sacrifice flies, steals, hit batters, errors)
    // are aimed at within half the benchmark's goal, and the walks, which only their scale moves,
    // within two thirds of it, so that a build's own luck keeps them inside.
    // Runs and the batting average follow from the others; no correction aims at them, but they
    // tell the better of two passes.
    switch (figure) {
    case PassFigure::Average:
    case PassFigure::RunsPerGame:
    case PassFigure::SinglesPerAB:
    case PassFigure::HomeRunsPerGame:
    case PassFigure::StrikeoutsPerGame:
    case PassFigure::StealSuccess:
        return 0.03;
    case PassFigure::WalksPerGame:
        return 0.02;
    case PassFigure::DoublesPerGame:
    case PassFigure::SacrificeFliesPerGame:
    case PassFigure::StealAttemptsPerGame:
    case PassFigure::ErrorsPerGame:
        return 0.05;
    case PassFigure::HitBatsmenPerGame:
        return 0.075;
    case PassFigure::TriplesPerGame:
        return 0.10;
    }
    return 0;
}

ReplayCalibrationOutcome calibrateByReplay(std::vector<EraCalibration>& eras, const ReplayCalibrationRequest& request)
{
    ReplayCalibrationOutcome outcome;
    const auto calibrated = [](const EraCalibration& era) { return !era.kept; };
    if (std::none_of(eras.begin(), eras.end(), calibrated))
        return outcome;
    ChartsToPlace first;
    for (const EraCalibration& era : eras)
        if (!era.kept)
            first |= era.placeFirst;
    if (first.any() && request.placeCharts)
        request.placeCharts(eras, first);
    // The state the pass before measured, and whether the season's rows were placed again since.
    std::vector<EraCalibration> previous;
    bool placedSincePrevious = false;
    // Each calibrated era takes the state of pass `number`, or of the pass before where `before`
    // says so (and its leagues' rows are put back).
    const auto keep = [&](int number, const std::function<bool(std::size_t)>& before) {
        outcome.kept.clear();
        std::vector<int> restored;
        std::size_t next = 0;
        for (std::size_t k = 0; k < eras.size(); ++k) {
            if (eras[k].kept)
                continue;
            const bool earlier = before(next++);
            if (earlier) {
                eras[k] = previous[k];
                restored.insert(restored.end(), eras[k].lgIdxs.begin(), eras[k].lgIdxs.end());
            }
            outcome.kept.push_back({eras[k].EraName, earlier ? number - 1 : number});
        }
        if (!restored.empty() && placedSincePrevious && request.restoreCharts)
            request.restoreCharts(restored);
    };
    for (int number = 1; number <= request.passes; ++number) {
        const SeasonReplayResult replay = request.replay(eras);
        if (!replay.played) {
            outcome.error = replay.error;
            if (number > 1)
                keep(number, [](std::size_t) { return true; });
            return outcome;
        }
        outcome.passes.push_back(measuredPass(number, eras, request, replay));
        const CalibrationPass& pass = outcome.passes.back();
        if (pass.withinTolerance || number == request.passes) {
            const CalibrationPass* before = number > 1 ? &outcome.passes[outcome.passes.size() - 2] : nullptr;
            keep(number, [&](std::size_t era) {
                return !pass.withinTolerance && before && before->eras[era].distance < pass.eras[era].distance;
            });
            break;
        }

        previous = eras;
        ChartsToPlace place;
        size_t next = 0;
        // Each scale moves by the part of its miss that the replay's own luck does not explain,
        // the last correction's too: it follows the first replays of the whole season, whose
        // figures the half seasons before miss by more than their luck (a later part starts its
        // clubs afresh).
        for (EraCalibration& era : eras)
            if (!era.kept)
                correctEra(era, pass.eras[next++], place);
        placedSincePrevious = place.any();
        if (placedSincePrevious) {
            if (request.keepCharts)
                request.keepCharts();
            if (request.placeCharts)
                request.placeCharts(eras, place);
        }
        for (EraCalibration& era : eras)
            if (!era.kept && !era.errorsOnly)
                request.recalibrate(era);
    }
    return outcome;
}

QStringList describePass(const CalibrationPass& pass)
{
    QStringList lines;
    for (const EraPass& era : pass.eras) {
        QStringList figures;
        for (const FigureName& named : FigureNames) {
            const auto [real, replayed] = comparedFigure(era, named.figure);
            const bool stealsAlone = named.figure == PassFigure::StealAttemptsPerGame && !era.real.caughtStealingKnown;
            // Without the files' intentional walks both sides count every walk.
            const bool walksWhole = named.figure == PassFigure::WalksPerGame && era.real.IBB <= 0;
            const QString name = stealsAlone ? QStringLiteral("SB/G")
                : walksWhole                 ? QStringLiteral("BB/G")
                                             : QLatin1String(named.name);
            const QString shown = QString::number(replayed, 'f', named.decimals);
            // A figure the files do not hold (an empty column) is no miss against 0.
            if (real <= 0) {
                figures << QStringLiteral("%1 %2 (unknown)").arg(name, shown);
                continue;
            }
            figures << QStringLiteral("%1 %2 (%3, %4)")
                           .arg(name, shown, QString::number(real, 'f', named.decimals),
                               signedPercent(replayed / real - 1));
        }
        QStringList positions;
        for (std::size_t k = 0; k < ErrorPositionCount; ++k) {
            const double real = errorsPerGameAt(era.real, k);
            const double replayed = errorsPerGameAt(era.replayed, k);
            positions << QStringLiteral("%1 %2").arg(
                QLatin1String(ErrorPositions[k]), signedPercent(real > 0 ? replayed / real - 1 : 0));
        }
        lines << QStringLiteral("%1, replay %2: %3; E by position %4")
                     .arg(era.EraName.trimmed())
                     .arg(pass.number)
                     .arg(figures.join(QStringLiteral(", ")), positions.join(QStringLiteral(", ")));
    }
    return lines;
}

QStringList describeKept(const ReplayCalibrationOutcome& outcome)
{
    QStringList lines;
    if (outcome.passes.empty())
        return lines;
    const CalibrationPass& last = outcome.passes.back();
    for (const KeptPass& kept : outcome.kept) {
        QString why;
        if (!outcome.error.isEmpty())
            why = QStringLiteral(", the last one played");
        else if (last.withinTolerance)
            why = QStringLiteral(", within every tolerance");
        else if (outcome.passes.size() > 1)
            why = QStringLiteral(", closer to its real leagues than replay %1")
                      .arg(kept.pass == last.number ? last.number - 1 : last.number);
        lines << QStringLiteral("%1: kept replay %2%3").arg(kept.EraName.trimmed()).arg(kept.pass).arg(why);
    }
    return lines;
}
