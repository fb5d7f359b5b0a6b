// The rows of the notable-games and game-logs window: a notable-game search's pitching lines,
// batting lines or games, or one player's game log. Each row names its game and the link to
// the game's first result file.
#pragma once

#include "reports/games/NotableCriteria.h"
#include "reports/kit/ReportSource.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

struct GameLogRow {
    qint32 GameID = 0;
    QString link; // the "file:" URL of the game's first result file; empty when it has none
    QStringList cells; // the shown columns
};

struct GameLogModel {
    enum class Layout { NotablePlayers, NotableGames, PlayerLog };
    Layout layout = Layout::PlayerLog;
    QStringList headings; // of the shown columns
    std::vector<GameLogRow> rows;
    // Whether the query read any row, before the rows of the other source were left out.
    bool anyRead = false;
};

// Where the window reads: the season's or the tournament's games and the folder of the result
// files.
struct GameLogSource {
    Source source = Source::Season;
    QString resultsFolder;
};

// The lines or games that meet the criterion, in stored order. Log lines are those of the
// source: a line of a tournament game (TourneyGame not 0, in a log that has the column) only for
// the tournament, the others only for the season. Players are named from ZOLTBatters or
// ZOLTPitchers ("Unknown" when missing), teams by their full name (their index when missing).
GameLogModel findNotable(Database& db, const GameLogSource& from, const NotableCriterion& criterion);

// A batter's or pitcher's lines of the source's games, by the date played, then GameID. A
// pitcher's line is listed only when he got an out or allowed a hit, walk, strikeout or run.
GameLogModel batterGameLog(Database& db, const GameLogSource& from, qint32 playerId);
GameLogModel pitcherGameLog(Database& db, const GameLogSource& from, qint32 playerId);

// The link to the first result file of a game; empty when the schedule has no such game, its
// ResultsFile1 is empty, blank or Null, or the name would lead out of the folder.
QString resultFileLink(Database& db, const GameLogSource& from, qint32 gameId);
