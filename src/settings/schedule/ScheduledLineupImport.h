// Saved batting lineups of a team made from the starting lineups of a Retrosheet game log, one
// a game of the team, each scheduled for the team's matching unplayed game.
#pragma once

#include "settings/schedule/ScheduledLineups.h"

#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

// The Lineups position text of a game log's defensive position (1 "P " .. 10 "DH"); empty for
// a number outside 1 to 10.
QString gameLogPositionText(int position);

struct LineupImportRequest {
    QString logText; // the game log's whole text
    QString teamID; // compared with the log's team codes exactly, letter case included
    qint32 teamIdx = 0;
    // The team's roster, in the order the roster windows load it: the first batter of a name is
    // taken, the last starter ("S") of a name; rows of players no longer with the team are not.
    std::vector<BatterRecord> batters;
    std::vector<PitcherRecord> pitchers;
    std::vector<TeamGameEntry> games; // the team's unplayed games (LoadTeamGames)
    // The date of the log's last game matched as the first of its day; kept by the window
    // between two imports, and updated here.
    QString* LastMatchedDate = nullptr;
};

struct [[nodiscard]] LineupImportResult {
    // Why the log was refused (its line named) or the lineups could not be written; nothing was
    // written then.
    QString refusal;
    int ImportedGameCount = 0;
    bool ImportAllScheduled = true;
    QStringList logLines; // the import log, one problem a line
};

// Reads the log and checks every game of the team before anything is written: a line with
// another number of items than a game's 161, a log cut short in a game, a date that is no date,
// a starting position of the team that is no defensive position: refused with its line. Then the
// team's batting lineups from the fifth on (in LineupID order), and new ones after them, take one
// game each; a player, starting pitcher or game not found leaves the lineup unscheduled and adds
// a log line. The lineups, their GameID and the schedule's lineup numbers are written in one
// transaction; a log without a game of the team writes nothing. Raises DbError, with nothing
// written.
LineupImportResult ImportScheduledLineups(Database& season, const LineupImportRequest& request);

// The import log's file name for a team: "<teamID>_ImportLineupLog.txt"; empty when the code
// cannot be part of a file name.
QString importLineupLogName(const QString& teamID);
