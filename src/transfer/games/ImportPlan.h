// Which games of an unpacked game archive the active season can take: each matched to its own
// schedule row, teams and players before anything is written.
#pragma once

#include "transfer/games/GameExportFiles.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class Database;

// A game the season can take, with what its merge needs of the season.
struct ImportGameEntry {
    std::int32_t GameID = 0;
    // "04/08/1985 Boston Red Sox 5, California Angels 3", with " (11 inn)" after more than nine
    // innings, as the export window lists it.
    QString text;
    std::size_t record = 0; // its place in ImportedGames
    std::int32_t visitorIdx = 0; // the season's own schedule row's teams
    std::int32_t homeIdx = 0;
    QString visitorID; // their teamID in the mode's team table
    QString homeID;
};

// A game of the archive that the season cannot take, and why.
struct LeftOutGame {
    std::int32_t GameID = 0;
    QString reason;
    QString date; // the record's
    bool damaged = false; // its parts do not agree: the archive is at fault, not the season
};

struct ImportPlan {
    std::vector<ImportGameEntry> games; // in the order of the archive's schedule file
    std::vector<LeftOutGame> leftOut;
};

// The games of `files` (read without a fault) that the season can take: the game's row of
// Schedule (TourneySchedule in tournament mode) is there once, neither played nor imported, on the
// record's date with the record's teams (in tournament mode also its series, targets, games needed,
// bracket and round, with both teams known); each team has one row in the mode's team table; every
// batter and pitcher line of the game is for one of the two teams and for a player who has exactly
// one row of that team in the mode's batter or pitcher table; the game's parts agree: each side has
// batter and pitching lines, its lines' at-bats, hits and runs are its totals and score, its
// pitchers' outs are its outs and fit the innings (the last inning may be cut short); the player
// states are for the game's teams and players; and each result file the record names is a bare
// name ending in .htm, .html, .txt, .xls or .xlsx. A second record of a game already listed is
// left out, and so is a game that `savedHere` says is saved here in the middle of play: importing
// it would leave the person's own game unfinished for good. Reads only. Raises DbError.
ImportPlan BuildImportPlan(Database& db, bool tourneyMode, const ImportedGameFiles& files,
    const std::function<bool(std::int32_t gameId)>& savedHere = {});

// Whether a result file named by an imported record may be copied into "Game Results": empty, or
// a bare name with one of the result files' extensions that is none of the export files' names.
bool acceptableResultFileName(const QString& name);

// "Games left out (not in this season's schedule, already played, or not matching it): N", or
// nothing when no game was left out.
QString leftOutNotice(const ImportPlan& plan);

// Each game left out, a line each in the archive's order: "Game 12 of 04/08/1985: already played
// in this season".
QString leftOutReasons(const ImportPlan& plan);

// The games left out because their parts do not agree, each named with why ("Game 12 of
// 04/08/1985: ..."), for the user to be told; nothing when there is none.
QString damagedGamesNotice(const ImportPlan& plan);
