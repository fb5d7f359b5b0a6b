// The played games of the season or of the tournament, one row a game, with their result files.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

#include <vector>

class Database;

// One result file of a game: its name as stored and where it lies.
struct ResultFile {
    QString name; // empty: the game has no such file
    // The file in the season's "Game Results" folder; empty when the game has none, or when the
    // stored name would lead out of that folder ("..", a slash or a backslash).
    QString path;

    bool linked() const { return !path.isEmpty(); }
};

struct GameResultRow {
    QString date; // "mm/dd/yyyy", as stored
    qint32 VisitorTeamIndex = 0;
    qint32 HomeTeamIndex = 0;
    QString visitors; // the team's name, a blank, its runs, and the extra-innings mark when it won
    QString home;
    ResultFile file1;
    ResultFile file2;
};

struct GameResultsModel {
    std::vector<GameResultRow> games;
};

// The played games (Played not 0): the season's by the date they were played on, then GameID;
// the tournament's by GameID. A team is named by its full name in ZOLTTeams, or by its index
// when no team has it. The winner of a game of more than 9 innings gets " (N inn)" after its
// runs. Result files lie in `resultsFolder`.
GameResultsModel buildGameResults(Database& db, Source source, const QString& resultsFolder);

// The games one team played, in the same order; team 0 keeps every game.
GameResultsModel gamesOfTeam(const GameResultsModel& model, qint32 teamIdx);

// A stored result file name (empty, Null or blank: none) in the results folder.
ResultFile resultFileNamed(const QString& storedName, const QString& resultsFolder);

// A result file's link: its "file:" URL.
QString resultFileUrl(const QString& path);
