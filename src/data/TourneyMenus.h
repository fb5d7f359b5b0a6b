// The main menu's captions that follow the season's tournament mode.
#pragma once

#include <QString>

struct Program;

struct LeagueRules;

// The first Game Play caption: in tournament mode "Play Tournament Game(s)" for the types "D" and
// "T" and "Play Post Season Game(s)" for "P"; "Play Scheduled Game(s)" otherwise.
QString playGamesCaption(const LeagueRules& rules);

// The caption of the report grid's eleventh row: "Tournament Results" for "D" or "T", "Post
// Season Results" for "P", empty for any other type.
QString tourneyResultsCaption(const QString& tourneyType);

// The number of rows of the report grid: eleven in a tournament-mode season once a tournament
// game has been played and the type names its results row, ten otherwise.
int reportRowCount(const Program& program);

// Counts the played tournament games into TourneyGamesPlayed and has the main menu show its
// captions again. Does nothing while a Lahman import is active. Raises DbError when the season
// has no TourneySchedule table.
void SetTourneyMenus(Program& program);
