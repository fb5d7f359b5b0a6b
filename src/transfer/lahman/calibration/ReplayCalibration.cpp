// The passes of the calibration by replay.
#include "transfer/lahman/calibration/ReplayCalibration.h"

#include <algorithm>
#include <cmath>

namespace {

// How far one pass may move a scale: a replay of a few thousand games measures it well enough,
// but a season with hardly any of the event must not send it anywhere.
constexpr double SmallestScale = 0.2;
constexpr double LargestScale = 5;
constexpr double ScaleMoved = 0.01;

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
        {PassFigure::StealAttemptsPerGame, "(SB+CS)/G", 3}, {PassFigure::HitBatsmenPerGame, "HBP/G", 3}};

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

double ratio(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

// real ÷ replayed of the figure; nothing when either is missing.
std::optional<double> correction(const EraPass& pass, PassFigure figure)
{
    const double real = passFigure(pass.real, figure);
    const double replayed = passFigure(pass.replayed, figure);
    if (real <= 0 || replayed <= 0)
        return std::nullopt;
    return real / replayed;
}

bool within(const EraPass& pass)
{
    for (const FigureName& named : FigureNames) {
        const double tolerance = passTolerance(named.figure);
        const std::optional<double> off = correction(pass, named.figure);
        if (tolerance > 0 && off && std::abs(1 / *off - 1) > tolerance)
            return false;
    }
    return true;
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
        return ratio(totals.SF, totals.games);
    case PassFigure::StealAttemptsPerGame:
        return ratio(totals.SB + totals.CS, totals.games);
    case PassFigure::HitBatsmenPerGame:
        return ratio(totals.HBP, totals.games);
    case PassFigure::RunsPerGame:
        return ratio(totals.R, totals.games);
    case PassFigure::Average:
        return ratio(totals.H, totals.AB);
    }
    return 0;
}

double passTolerance(PassFigure figure)
{
    switch (figure) {
    case PassFigure::SinglesPerAB:
    case PassFigure::HomeRunsPerGame:
    case PassFigure::StrikeoutsPerGame:
    case PassFigure::WalksPerGame:
        return 0.03;
    case PassFigure::DoublesPerGame:
        return 0.05;
    case PassFigure::TriplesPerGame:
    case PassFigure::SacrificeFliesPerGame:
    case PassFigure::StealAttemptsPerGame:
        return 0.10;
    default:
        return 0;
    }
}

ReplayCalibrationOutcome calibrateByReplay(std::vector<EraCalibration>& eras, const ReplayCalibrationRequest& request)
{
    ReplayCalibrationOutcome outcome;
    const auto calibrated = [](const EraCalibration& era) { return !era.kept; };
    if (std::none_of(eras.begin(), eras.end(), calibrated))
        return outcome;
    for (int number = 1; number <= request.passes; ++number) {
        const SeasonReplayResult replay = request.replay(eras);
        if (!replay.played) {
            outcome.error = replay.error;
            return outcome;
        }
        CalibrationPass pass;
        pass.number = number;
        pass.withinTolerance = true;
        for (const EraCalibration& era : eras) {
            if (era.kept)
                continue;
            pass.eras.push_back(
                {era.EraName, totalsOf(request.realTotals, era.lgIDs), totalsOf(replay.leagues, era.lgIDs)});
            pass.withinTolerance = pass.withinTolerance && within(pass.eras.back());
        }
        outcome.passes.push_back(pass);
        if (pass.withinTolerance)
            break;

        bool chartsToPlace = false;
        size_t next = 0;
        for (EraCalibration& era : eras) {
            if (era.kept)
                continue;
            const EraPass& figures = pass.eras[next++];
            // Year cells come in whole chart numbers: a full correction overshoots.
            for (PaResult result : CalibratedResults)
                if (const auto off = correction(figures, figureOf(result)))
                    share(era.aims, result) *= std::sqrt(*off);
            // The charts are placed again only for sacrifice flies out of tolerance: placing them
            // anew moves the other results by their dice too, which a later pass must then see.
            const auto sacrificeFlies = correction(figures, PassFigure::SacrificeFliesPerGame);
            if (sacrificeFlies
                && std::abs(1 / *sacrificeFlies - 1) > passTolerance(PassFigure::SacrificeFliesPerGame)) {
                const double scale = std::clamp(era.sfScale * *sacrificeFlies, SmallestScale, LargestScale);
                chartsToPlace = chartsToPlace || std::abs(scale - era.sfScale) > ScaleMoved;
                era.sfScale = scale;
            }
            if (const auto off = correction(figures, PassFigure::StealAttemptsPerGame))
                era.stealScale = std::clamp(era.stealScale / *off, SmallestScale, LargestScale);
        }
        if (chartsToPlace && request.placeBatterCharts)
            request.placeBatterCharts(eras);
        for (EraCalibration& era : eras)
            if (!era.kept)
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
            const double real = passFigure(era.real, named.figure);
            const double replayed = passFigure(era.replayed, named.figure);
            const double off = real > 0 ? replayed / real - 1 : 0;
            figures << QStringLiteral("%1 %2 (%3, %4%5%)")
                           .arg(QLatin1String(named.name), QString::number(replayed, 'f', named.decimals),
                               QString::number(real, 'f', named.decimals), off >= 0 ? QStringLiteral("+") : QString(),
                               QString::number(100 * off, 'f', 1));
        }
        lines << QStringLiteral("%1, replay %2: %3")
                     .arg(era.EraName.trimmed())
                     .arg(pass.number)
                     .arg(figures.join(QStringLiteral(", ")));
    }
    return lines;
}
