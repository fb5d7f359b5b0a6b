// The boards: the leader lists cut to a league and a number of rows.
#pragma once

#include "reports/leaders/LeaderLists.h"

constexpr int AllLeaders = -1;

// Each list's entries of the league (0: every league), in list order, until the board holds
// `rows` entries (AllLeaders: no limit). An entry of the man written last is skipped, so a traded
// player's own row and his combined row do not stand twice in a row; a namesake's row stands. Two
// rows that both hold a Lahman ID are one man's when the IDs agree; others when their names and
// teams do (a combined row shows his team).
LeaderLists cutBoards(const LeaderLists& lists, int lgFilter, int rows);

// The rows one board holds in the window: `rows`, or for all leaders the length of that board's
// whole list (every league's), whatever league the boards show.
int boardRows(const LeaderList& list, int rows);

// The rows of each band of four boards in an export of the window's boards: `rows`, or for all
// leaders the length of the longest whole list, so that no board is cut short.
int bandRows(const LeaderLists& lists, int rows);
