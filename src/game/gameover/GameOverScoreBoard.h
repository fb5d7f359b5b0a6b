// The finished game's line score in the game-over window: every inning played, then runs, hits,
// errors and runners left on base, one row for each team.
#pragma once

class GridModel;
struct GameState;

// The width of the game-over line score in twips for a game of `innings` innings.
int gameOverScoreBoardWidth(int innings);

// Rewrites `board` with Inning + 5 columns and three rows: the headings ("  ", the inning numbers,
// "R", "H", "E", "LOB"), the visitors and the home team by short name. An inning a side did not
// bat shows 0, except the home team's ninth when it was not played, which shows "x".
void BuildGameOverScoreBoard(GridModel& board, const GameState& game);
