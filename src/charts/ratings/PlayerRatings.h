// The ratings run: running, bunting and fielding ratings of every batter and pitcher of a season,
// or of one player, measured against the era of his league.
#pragma once

#include <QString>
#include <QStringList>

class Database;
class MessageBoxes;

// Which players a run rates. A season-wide run rates every row of ZOLTBatters and ZOLTPitchers,
// each against the era of his league (Leagues.EraID); a single-player run rates the player of
// CurrentPlayerID on CurrentTeamID, of CurrentPlayerType "B" (a batter) or "P" (a pitcher),
// against the era SelectedEraID.
struct RatingsRun {
    bool SinglePlayerMode = false;
    qint32 CurrentPlayerID = 0;
    QString CurrentTeamID;
    QString CurrentPlayerType;
    qint16 SelectedEraID = 0;
    // Only the positions: the running and bunting ratings are kept as they are.
    bool FieldingOnly = false;
};

struct RatingsReport {
    // A season-wide run on a season without leagues: nothing was rated (see warnNoLeagues).
    bool noLeagues = false;
    // One line for each league or player the run could not rate, and why. The players named
    // keep what their rows held.
    QStringList problems;
};

// Rates the run's players, in four steps: batters' and then pitchers' running and bunting
// ratings (runRating, BuntRating), batters' positions (Pos1..Pos8, their ratings and error
// letters, the catcher arm flags) and pitchers' positions (Pos1..Pos4). The whole run is one
// transaction of `season`: a DbError leaves every row as it was and passes on. `common` holds
// the year effects (ZOLTYears).
RatingsReport GeneratePlayerRatings(Database& season, Database& common, const RatingsRun& run = {});

// The run's warning for a season without leagues, black on red, titled "Generate Player
// Ratings".
void warnNoLeagues(MessageBoxes& messages);
