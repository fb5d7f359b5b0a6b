// The rows of the season table Schedule as the schedule editor reads and writes them.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

class Database;

// One game of the schedule. Flags are -1 true, 0 false.
struct ScheduledGame {
    qint32 GameID = 0;
    QString GameDate; // as stored, "mm/dd/yyyy"
    QDate date; // the date it stands for; invalid for a text that is no date
    qint32 VisitorTeamIndex = 0;
    qint16 VisitorLineupNbr = 0;
    qint32 HomeTeamIndex = 0;
    qint16 HomeLineupNbr = 0;
    qint16 Played = 0;
};

// A game to add: its date and teams; lineups none, unplayed, no score.
struct NewGame {
    QString GameDate;
    qint32 VisitorTeamIndex = 0;
    qint32 HomeTeamIndex = 0;
};

// Every row in the order of the dates the rows stand for, then GameID. Raises DbError.
std::vector<ScheduledGame> readSchedule(Database& season);
// The rows whose Played is false.
int countUnplayedGames(Database& season);

// Adds the games in their order, in one transaction. Raises DbError; nothing is added then.
void addScheduledGames(Database& season, const std::vector<NewGame>& games);
// count games between the two teams on consecutive days from the first date (across month and
// year ends).
std::vector<NewGame> consecutiveGames(QDate first, int count, qint32 visitorTeamIdx, qint32 homeTeamIdx);

// Deletes the rows of those GameIDs in one transaction; false, with none deleted, when one of them
// has no row. Raises DbError; nothing is deleted then.
[[nodiscard]] bool deleteScheduledGames(Database& season, const std::vector<qint32>& gameIds);
// Deletes every row, played or not.
void DeleteAllScheduleRows(Database& season);
// Replaces every row with the games, in one transaction: on a DbError the old rows stay.
void replaceSchedule(Database& season, const std::vector<NewGame>& games);
