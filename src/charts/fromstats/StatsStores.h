// Storing the statistics panel back into the player's LahmanBatting, LahmanPitching and
// LahmanFielding rows, so that generation reads exactly what the panel shows.
#pragma once

#include "charts/fromstats/StatsPanel.h"
#include "league/seasons/ActionResult.h"

#include <functional>

class Database;

// What is stored, and where. The boxes have passed ValidateChartInputs.
struct StatsStoreRequest {
    PlayerKind kind = PlayerKind::Batter;
    qint32 playerID = 0;
    QString teamID; // the chosen team: the rows of the player's Lahman ID and this team are stored
    QString LahmanPlayerID; // his record's; empty when he has none
    qint16 yearID = 0; // given to rows the store adds: of the last row the window loaded, 0 before
    qint16 stint = 0;
    StatsPanelBoxes boxes;
    std::vector<qint64> shownFieldingRows; // StatsPanelLoad::shownFieldingRows of the player shown
};

struct [[nodiscard]] StatsStoreResult {
    ActionResult result;
    // The Lahman ID his rows are stored under: his own, or the one made up for him ("B" or "P"
    // followed by his playerID) when he had no row to store into; his player row then carries it.
    QString LahmanPlayerID;
    // The fielding rows the slots were stored into, in slot order: what the panel now shows.
    std::vector<qint64> fieldingRows;
};

// The Lahman ID made up for a player without statistics rows.
QString madeUpLahmanID(PlayerKind kind, qint32 playerID);

// The innings a box holds in outs: the whole innings times 3, plus 1 or 2 when the text ends in a
// point followed by ...1 or ...2 ("45.1" 136, "45.2" 137, "45" and "45.0" 135).
int inningsOuts(const QString& innings);

// Stores the panel in one transaction. A batter's line goes into his first LahmanBatting row of
// the team (vs-left and vs-right counts, their sums as the totals); a pitcher's into his first
// LahmanPitching and LahmanBatting rows, a missing one of the two added under the ID of the one
// he has. Without a row, rows are added under a made-up ID and his player row linked to it. The
// fielding rows the panel showed are replaced by its slots, in slot order. Refused, with nothing
// written, when the player's row on the team is not there exactly once ("Batter database error
// - contact Tarquel" or the pitcher's). Database faults raise DbError after the rollback.
StatsStoreResult storeStatsPanel(Database& season, const StatsStoreRequest& request);

// "Save Changes": the panel and then the chart (the chart editor's own save, given as `saveChart`)
// in one transaction; when either is refused or raises, nothing of the two is written.
StatsStoreResult saveStatsAndChart(
    Database& season, const StatsStoreRequest& request, const std::function<ActionResult()>& saveChart);
