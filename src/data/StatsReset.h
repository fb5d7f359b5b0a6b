// Returning a season, or its tournament, to the state before its first game.
#pragma once

#include <QString>
#include <QStringList>

class Database;
class DbError;
struct Program;

// In one transaction, in the mode's tables: every team's totals, record, rates, and (season) last
// ten and streak, or (tournament) round results; the season's head-to-head wins; every batter's
// and pitcher's statistics, injuries and (but in a post season) rest; the game-log rows of the
// mode's games (every row of a log that cannot tell them apart, in season mode); every fielding
// row; and LeagueRules.NextResultsFile back to 1. Raises DbError, leaving the season as it was.
void resetLeagueStatistics(Database& season, bool tourneyMode, const QString& tourneyType);

// The names the mode's result files begin with: the tournament's "Tourney..." (type "T" or "D"),
// the post season's "PostSeason..." (type "P"), otherwise the season's "GameResults",
// "ScoreSheet" and "BoxScore".
QStringList resultFilePrefixes(bool tourneyMode, const QString& tourneyType);

// Deletes the files of the folder whose names begin with one of the prefixes, in any case;
// subfolders and other files stay. Answers the files that could not be deleted.
QStringList deleteResultFiles(const QString& folder, const QStringList& prefixes);

// After a reset's own message: a warning under `title` naming the result files that stay (the
// first five and how many more), none when every one went.
void warnResultFilesKept(Program& program, const QStringList& kept, const QString& title);
// That warning's text.
QString resultFilesKeptText(const QStringList& kept);
// Files named one a line, the first five and how many more: the lists of files a message names.
QString fileLines(const QStringList& files);

// The reset of the active season, then its result files in "Game Results", then "League stats
// have been reset" and a warning naming the result files that stay. Returns false, after a
// warning saying why and with nothing changed, when the database fails.
[[nodiscard]] bool ResetLeagueStats(Program& program);

// ResetLeagueStats in two halves around a caller's own transaction: the warning of a reset that
// failed with nothing changed, and what follows a committed reset (the result files, the message).
void warnLeagueStatsResetFailed(Program& program, const DbError& error);
void finishLeagueStatsReset(Program& program);
