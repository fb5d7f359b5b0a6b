// The calibration by replay: the season is played through with the year effects the model
// calibrated, each era's aims and scales are corrected by what the replay made of its leagues
// against their real totals, and the model calibrates again; at most MostReplayPasses replays,
// the last one measuring the last correction, while any figure is out of tolerance. The season keeps the
// better of the last two states it measured. Besides the year cells the replays fit the
// sacrifice flies' share of outs, the base-stealing classes' attempts and the steals' success,
// the pitchers' walk cells, the batters' hit-by-pitch cells, and the errors: the chance that an
// out becomes an error chance and the fielders' error indexes at each position.
#pragma once

#include "transfer/lahman/calibration/LeagueTotals.h"
#include "transfer/lahman/calibration/SeasonReplay.h"
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include <QStringList>

#include <functional>
#include <vector>

inline constexpr int MostReplayPasses = 4;

// One figure of a league, as the goals of the replay benchmark name it.
enum class PassFigure {
    SinglesPerAB,
    DoublesPerGame,
    TriplesPerGame,
    HomeRunsPerGame,
    StrikeoutsPerGame,
    WalksPerGame,
    SacrificeFliesPerGame,
    StealAttemptsPerGame,
    StealSuccess,
    HitBatsmenPerGame,
    ErrorsPerGame,
    RunsPerGame,
    Average
};

// The figure of a league's totals; 0 without games (or at-bats, or steal attempts). Hit batsmen and
// sacrifice flies are per game of the clubs whose files count them.
double passFigure(const LeagueTotals& totals, PassFigure figure);
// The errors per game at a position of ErrorPositions; 0 without games.
double errorsPerGameAt(const LeagueTotals& totals, std::size_t position);

// What one replay made of an era's leagues.
struct EraPass {
    QString EraName;
    LeagueTotals real;
    LeagueTotals replayed;
    // How far the replay is from the real leagues: each figure's miss in units of the replay's own
    // luck in it, squared, less the 1 of luck, added up (each position's errors a figure). The
    // smaller of two passes is the better for the era.
    double distance = 0;
};

// A figure of an era's real and replayed leagues as the passes compare it: passFigure of each,
// but where the real leagues do not know their caught stealing, the steal attempts are compared
// as steals per game and the success not at all (its real figure 0).
struct ComparedFigure {
    double real = 0;
    double replayed = 0;
};
ComparedFigure comparedFigure(const EraPass& pass, PassFigure figure);

struct CalibrationPass {
    int number = 0; // from 1
    std::vector<EraPass> eras;
    bool withinTolerance = false; // every calibrated figure of every era
};

struct ReplayCalibrationRequest {
    std::vector<LeagueTotals> realTotals; // by lgID
    // Replays the season with the eras' rows and scales (in its copy of the common database);
    // the season's charts are placed with the scales already.
    std::function<SeasonReplayResult(const std::vector<EraCalibration>&)> replay;
    // Places the rows asked for again with the eras' scales.
    std::function<void(const std::vector<EraCalibration>&, const ChartsToPlace&)> placeCharts;
    // Keeps the season's generated rows as they are, before a correction places some of them
    // again; restoreCharts puts back the kept rows of the players of the leagues (lgIdx) given.
    std::function<void()> keepCharts;
    std::function<void(const std::vector<int>& lgIdxs)> restoreCharts;
    // Calibrates an era's row against its aims on the season's charts (recalibrateEra).
    std::function<void(EraCalibration&)> recalibrate;
    int passes = MostReplayPasses;
};

// The pass whose state a calibrated era and its leagues' rows hold.
struct KeptPass {
    QString EraName;
    int pass = 0;
};

struct [[nodiscard]] ReplayCalibrationOutcome {
    std::vector<CalibrationPass> passes;
    std::vector<KeptPass> kept; // each calibrated era's, once a replay was played
    QString error; // a replay that could not be played: the eras keep the last state measured
};

// Runs the passes on the eras the model calibrated (those kept are left out), first placing the
// rows that the eras' starting scales ask for again (placeFirst). After each replay but the last,
// while any figure is out of tolerance, each era is corrected:
// - each calibrated result's aim is multiplied by the square root of real ÷ replayed (singles
//   per at-bat, the others per game, walks less intentional ones);
// - the sacrifice-fly scale, when they are out of tolerance, by real ÷ replayed sacrifice flies
//   per game (the batters' charts placed again);
// - the steal scale by replayed ÷ real steal attempts per game, the steal success scale by real
//   ÷ replayed success (where the real caught stealing is not known: the steal scale by the
//   steals per game, the success left as it is);
// - the walk scale, when walks are out of tolerance, by real ÷ replayed walks per game, and the
//   walks' aim with it (the pitchers' charts placed again);
// - the hit-by-pitch scale, when they are out of tolerance, by the square root of the batters'
//   share of real ÷ replayed hit batters per game, over what the Yellow X delivers (the
//   batters' charts placed again);
// - the errors, when they or a position's are out of tolerance: the error index scale of each
//   position by real ÷ replayed errors there, held to what the letters can carry, and the
//   out-error scale so that the chances of errors carry the rest, or, where letters at their
//   smallest or largest cannot take their part, so that the positions come nearest their errors
//   (the letters placed again);
// then every era is calibrated again on the season's charts. Each scale's factor is taken to the
// power of the part of its miss that the replay's luck does not explain (one over the square root
// of the figure's count in the replay, the mean of its seasons). The last replay ends the passes,
// and each era, with the rows of its leagues' players, takes the state of the better of the last
// two passes for it. An era that fits its errors alone (errorsOnly) takes the errors' correction
// alone, is not calibrated again and stands by its errors' figures alone. Raises what the
// request's steps raise.
ReplayCalibrationOutcome calibrateByReplay(std::vector<EraCalibration>& eras, const ReplayCalibrationRequest& request);

// The tolerance of a figure (a relative difference); 0 for one the passes do not check.
double passTolerance(PassFigure figure);
// The tolerance of the errors per game at each position.
inline constexpr double PositionErrorsTolerance = 0.10;

// One line per era of a pass for the user: real, replayed and the difference of each figure.
QStringList describePass(const CalibrationPass& pass);
// One line per era for the user: which pass's state the season keeps, and why.
QStringList describeKept(const ReplayCalibrationOutcome& outcome);
