// Year-effect cells that bring a season's replayed leagues to their real rates: the generated
// charts settle part of the plate appearances on the pitcher's chart, which holds no doubles and
// only the pitcher's own strikeouts and home runs, so a league's charts alone fall short of its
// power and strikeouts. Each era's cells make up the difference the plate-appearance model
// finds, cell by cell at what each cell really converts.
#pragma once

#include "transfer/lahman/calibration/ErrorLetterResponse.h"
#include "transfer/lahman/calibration/LeagueTotals.h"
#include "transfer/lahman/calibration/PlateAppearanceModel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

// The share of plate appearances thrown by a tired pitcher in replays under the stamina rule.
inline constexpr double ReplayTiredShare = 0.30;
// Replayed seasons have about 1.6% more plate appearances a game than the real ones (fewer
// double plays, runners caught stealing and sacrifices), so the real rates per game are met
// with rates per plate appearance that much lower.
inline constexpr double ReplayPlateAppearancesPerGame = 1.016;

// The results the calibration aims at: singles, doubles, triples, home runs, strikeouts and walks.
inline constexpr PaResult CalibratedResults[]
    = {PaResult::Single, PaResult::Double, PaResult::Triple, PaResult::HomeRun, PaResult::Strikeout, PaResult::Walk};

// The year row, from blank, whose expected results come closest to `aims` (the relative
// differences of the calibrated results, squared and added): one cell at a time, the code and
// chart number that bring them closest, until no cell brings them closer. Only the chart
// numbers that hold year effects are used, and a "G" only where at least four in five batters
// faced meet a plain swing on the pitcher's chart. The walks are aimed at where the starting row
// has them: the era's walk scale takes them to the league's.
// From `start` instead of blank, it changes that row only where a change brings the results
// closer: a pass's small correction moves the cells a little, not to another row altogether. It
// keeps or removes a "G" of `start` but places none where `start` has none: a "G" costs more runs
// than the model's results show (its ground outs make no sacrifice flies), and one that a late
// pass adds is measured by one replay at most.
YearRow calibrateYearRow(const PlateAppearanceModel& model, const PaShares& aims, const YearRow* start = nullptr);

// Which of the season's generated rows a calibration places again.
struct ChartsToPlace {
    bool ratings = false; // the fielders' error letters
    bool batters = false; // the batters' charts
    bool pitchers = false; // the pitchers' charts

    bool any() const { return ratings || batters || pitchers; }
    ChartsToPlace& operator|=(const ChartsToPlace& other);
};

struct EraCalibration {
    qint32 EraId = 0;
    QString EraName;
    std::vector<int> lgIdxs; // the season's leagues that play in the era
    std::vector<QString> lgIDs; // their clubs' lgID
    PaShares real{}; // per plate appearance settled on the charts (sacrifice hits left out)
    PaShares aims{}; // what the model's cells aim at: the real shares, corrected by the replays
    PaShares before{}; // the model without year-effect cells
    PaShares after{}; // with the cells
    YearRow row{};
    double sfScale = 1; // the scale of the out-cell rule's sacrifice-fly share of outs
    double stealScale = 1; // the scale of the base-stealing classes' attempt rates
    double stealSuccessScale = 1; // the scale of the steals' success
    double walkScale = 1; // the scale of the pitchers' walk cells
    double hbpScale = 1; // the scale of the batters' hit-by-pitch cells above the era
    double outErrorScale = 1; // the scale of the chance that an out becomes an error chance
    std::array<double, ErrorPositionCount> errorScales{1, 1, 1, 1, 1, 1, 1}; // of the error indexes, by ErrorPositions
    // What the model says of the season's charts, for the passes' steps: the hit batters per
    // plate appearance that the Yellow X delivers, and the share of the chances of an error that
    // the outs make at the rules' chance (the rest the batters' "E" cells), in all and at each
    // position.
    double yellowXHitBatters = 0;
    double outErrorShare = 0;
    std::array<double, ErrorPositionCount> positionOutErrorShares{};
    // How the errors at each position follow its error index scale.
    std::array<ErrorLetterResponse, ErrorPositionCount> letterResponses;
    // The rows to place again before the first replay: the season's charts were generated with
    // the era's stored scales, and the calibration starts from others (the batters' hit-by-pitch
    // cells sized for the throws that reach their chart).
    ChartsToPlace placeFirst;
    bool kept = false; // the era's chart holds cells already (an earlier calibration's or the user's)
    // The era's cells and other scales stay as stored; the passes fit its errors' scales alone.
    bool errorsOnly = false;
};

// The real results of an era's plate appearances from its averages in ZOLTYears; nothing when
// the era is not there or has no averages. Raises DbError.
std::optional<PaShares> eraResults(Database& common, qint32 eraId);

// For each year effect that the leagues of the season database use (Leagues.EraID) and that is
// their own season's (one year, the year of all their teams), models the plate appearance on the
// season's charts of those leagues and calibrates a year row against the era's averages: the
// real shares of its results, fewer by ReplayPlateAppearancesPerGame, the walks without the
// intentional ones when `realTotals` (by lgID) has the leagues. The scales start from the era's
// stored ones, which the season's charts were generated with, but the hit-by-pitch scale, which
// starts from one over the model's share of plate appearances read on the batter's chart. Eras of
// a span of years, baselines among them, and other seasons' eras are left out. Writes nothing.
// Raises DbError.
std::vector<EraCalibration> calibrateSeasonYearEffects(
    Database& common, Database& season, const std::vector<LeagueTotals>& realTotals = {});

// Models the era's plate appearance on the season's charts again (a calibration's pass may have
// placed them anew) and calibrates its row against its aims, from the row it has. Raises DbError.
void recalibrateEra(Database& common, Database& season, EraCalibration& era);

// Makes each kept era one whose errors' scales alone the passes fit, its stored cells kept.
void refitKeptErasErrors(std::vector<EraCalibration>& eras);

// Writes each calibrated row into its era's chart in ZOLTYears, with its sacrifice-fly and steal
// scales (the fields appended when the table lacks them), in the caller's transaction; an era
// marked kept is left as it is, one fitting its errors alone takes its errors' scales alone.
// Raises DbError.
void writeYearEffectCells(Database& common, const std::vector<EraCalibration>& eras);

// One line per era for the user: its name and the cells placed, as "HR on 27/216".
QStringList describeCalibration(const std::vector<EraCalibration>& eras);

// Switches the season's league rule UseYearEffects on when every league of the season has a
// year effect (Leagues.EraID); returns whether it is on. Raises DbError.
bool switchOnYearEffects(Database& season);
