// The calibration by replay: the season is played through with the year effects the model
// calibrated, each era's aims are corrected by what the replay made of its leagues against their
// real totals, and the model calibrates again; at most three passes, while any figure is out of
// tolerance. The same replays scale the sacrifice flies' share of outs and the base-stealing
// classes' attempt rates of each era.
#pragma once

#include "transfer/lahman/calibration/LeagueTotals.h"
#include "transfer/lahman/calibration/SeasonReplay.h"
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include <QStringList>

#include <functional>
#include <vector>

inline constexpr int MostReplayPasses = 3;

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
    HitBatsmenPerGame,
    RunsPerGame,
    Average
};

// The figure of a league's totals; 0 without games (or at-bats).
double passFigure(const LeagueTotals& totals, PassFigure figure);

// What one replay made of an era's leagues.
struct EraPass {
    QString EraName;
    LeagueTotals real;
    LeagueTotals replayed;
};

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
    // Places the batters' charts again with the eras' sacrifice-fly scales.
    std::function<void(const std::vector<EraCalibration>&)> placeBatterCharts;
    // Calibrates an era's row against its aims on the season's charts (recalibrateEra).
    std::function<void(EraCalibration&)> recalibrate;
    int passes = MostReplayPasses;
};

struct ReplayCalibrationOutcome {
    std::vector<CalibrationPass> passes;
    QString error; // a replay that could not be played: the eras keep what the last pass gave them
};

// Runs the passes on the eras the model calibrated (those kept are left out). After each replay,
// when any figure is out of tolerance: each calibrated result's aim is multiplied by the square
// root of real ÷ replayed (singles per at-bat, the others per game, walks less intentional ones),
// the sacrifice-fly scale, when they are out of tolerance, by real ÷ replayed sacrifice flies per
// game (and the batters' charts are placed again), the steal scale by replayed ÷ real steal
// attempts per game; then every era is calibrated again on the season's charts. Raises what the
// request's steps raise.
ReplayCalibrationOutcome calibrateByReplay(std::vector<EraCalibration>& eras, const ReplayCalibrationRequest& request);

// The tolerance of a figure (a relative difference); 0 for one the passes do not check.
double passTolerance(PassFigure figure);

// One line per era of a pass for the user: real, replayed and the difference of each figure.
QStringList describePass(const CalibrationPass& pass);
