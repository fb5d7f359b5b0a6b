// Chart generation runs: the batters' charts and the pitchers' charts of a season, or of one
// player, built from the real-life statistics and written into the player rows.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class Database;
class Dice;
class MessageBoxes;

// What the caller chooses for a run.
struct ChartRunInputs {
    // false: every player of the season, each against the era of his league (Leagues); true: the
    // one player CurrentPlayerID of team CurrentTeamID against the era SelectedEraID.
    bool SinglePlayerMode = false;
    qint32 CurrentPlayerID = 0;
    QString CurrentTeamID;
    qint16 SelectedEraID = 0;
    // Batters: the factor on the hit rates per at-bat (above 0, below 1).
    double GenPAFactor = 0.915;
    // Pitchers: the factor on the strikeout and out counts (above 0; 1 leaves them unscaled).
    double GenPitcherOutFactor = 1;
    // When set, each player's throws come from dice seeded by it and his row (playerID and
    // teamID) instead of the seams' dice: a run placed again throws the same for him, and his
    // chart changes only where his counts do.
    std::optional<std::uint64_t> PlayerSeed;
};

// The seams a run reaches the outside through.
struct ChartRunSeams {
    Dice& dice; // every percentile and 1..216 throw
    // Where the warning of a season without leagues is shown; none: the caller reports
    // `failure` itself (the import's finish lists it with the other problems).
    MessageBoxes* messages = nullptr;
    std::function<void(int done, int total)> progress = {}; // after each selected player row
};

enum class ChartRunStatus {
    Done, // every selected row handled (notes say which got defaults or no chart)
    NoLeagues, // the season has no leagues: nothing written; `failure` is the warning's text
    NoEra, // single-player mode: no ZOLTYears row for SelectedEraID; nothing written
    Failed, // a database error: nothing of the run was written; `failure` says what and where
};

struct [[nodiscard]] ChartRunResult {
    ChartRunStatus status = ChartRunStatus::Done;
    int selected = 0; // player rows selected
    int generated = 0; // player rows written
    int withoutStatistics = 0; // rows without a real-life line for their team: left as they were
    // One line per player given a default or left without a chart ("Don Aase (BAL): ..."), and
    // per league left out; for the caller to show at the end.
    QStringList notes;
    // The notes of the players left without a chart, their numbers giving counts no chart holds.
    QStringList withoutChart;
    QString failure; // why nothing was written, for every status but Done
};

// Builds the batters' charts against left- and right-handed pitching with their chances and
// walk and strikeout ratings, from LahmanBatting's split statistics, into ZOLTBatters. Reads
// ZOLTYears from the common database. The run is one transaction: it writes every generated
// row or, on a database error, none.
ChartRunResult GenerateBatterCells(
    Database& season, Database& common, const ChartRunInputs& inputs, const ChartRunSeams& seams);

// Builds the pitchers' pitching charts with their chances and stamina ratings, and their own
// batting charts with chances and ratings, from LahmanPitching and LahmanBatting, into
// ZOLTPitchers. One transaction, as for the batters.
ChartRunResult GeneratePitcherCells(
    Database& season, Database& common, const ChartRunInputs& inputs, const ChartRunSeams& seams);
