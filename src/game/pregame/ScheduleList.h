// The season's schedule in memory, the grid of one day's games, and the rule that a team plays
// its games in date order.
#pragma once

#include "data/ScheduleDates.h"
#include "state/game/PreGameState.h"

#include <QDate>
#include <QString>

#include <cstdint>

#include <vector>

class Database;
class GameFiles;
class GridModel;
struct TeamListEntry;

// Where a season keeps its saved games and result files.
struct SeasonFolder {
    QString dataPath;
    QString seasonName;
};

// Where the scheduled-games window starts after the schedule was read.
struct ScheduleStart {
    QDate calendarDate; // the first game to play; else the last game's day; else today
    QString FirstUnplayedDateText; // "mm/dd/yyyy"; empty when no game is left to play
    bool gameLeftToPlay = false; // the game buttons are enabled
};

// Reads the whole schedule (the tournament schedule's games whose two teams are known, in
// tournament mode) into pregame.ScheduleList in the order of the games' real dates, then GameID
// (in tournament mode the stored order within a date): counts, results links, saved-game marks,
// ListedPlayedCount, UnplayedRegularCount (0 in tournament mode) and, when a game is left to play,
// GameDayNbr of the first one. A tournament game marked not needed never becomes the first game
// to play. In tournament mode brings the tournament tables up to their current layout first.
// Raises DbError when a table is missing or a value does not fit.
ScheduleStart GetSchedData(
    PreGame& pregame, Database& season, bool tourneyMode, const SeasonFolder& folder, GameFiles& files, QDate today);

// Where the window starts on pregame.ScheduleList as it stands, as GetSchedData answers after
// reading it: the first game to play (its day, its date text and GameDayNbr), else the last
// game's day, else today.
ScheduleStart ListedScheduleStart(PreGame& pregame, QDate today);

// Reads again the one listed game at `index` (from 0) of a season's schedule after it was played:
// its row (scores, played mark, results link) and its saved-game mark, with the counts of played
// and unplayed games moved to match. The rest of the list stays as read. Not for tournament mode,
// where a posting also fills later games of the bracket. Raises DbError.
void RefreshListedGame(
    PreGame& pregame, Database& season, std::size_t index, const SeasonFolder& folder, GameFiles& files);

// The day's grid's back colour, a slate grey on which the three text colours of its team cells
// read: the grid's black, a saved game's white and a played game's pale cyan.
inline constexpr std::uint32_t ScheduledGamesBackColour = 0x807464;

// Fills the day's grid (10 columns, 17 in tournament mode; at least 13 rows, one more for each
// game past the tenth) with the games of `day` from the schedule list: team names with their
// records (or scores once played) and the hidden columns the window reads the chosen game from.
// A tournament game not needed is not listed. Sets pregame.HasSavedGames when the day holds an
// unplayed game with a saved file. A day without games shows "None scheduled".
void ListScheduledGames(
    GridModel& grid, PreGame& pregame, QDate day, bool tourneyMode, const std::vector<TeamListEntry>& teams);

// Brings a grid that ListScheduledGames filled up to date with the list as it stands now, setting
// only the cells whose text or colour differ, so that a view repaints just those. Answers false,
// leaving the grid as it was, when that cannot be done (the day no longer fits its rows, a cell
// would lose its colour): the caller then lists the day anew. Sets HasSavedGames as
// ListScheduledGames does.
bool RelistScheduledGames(
    GridModel& grid, PreGame& pregame, QDate day, bool tourneyMode, const std::vector<TeamListEntry>& teams);

// The first game a run of unplayed games would reach that is saved in progress (an unplayed game,
// needed, with a saved file), the run ending with game `lastGameID` or after `gameLimit` games
// when that is above 0; null when none is. Played by the run it would be posted afresh, its
// saved innings lost and its file left for a game that can no longer be resumed.
const ScheduleListEntry* SavedGameInRun(
    const std::vector<ScheduleListEntry>& schedule, std::int32_t lastGameID, int gameLimit = 0);

// Whether the game of these teams on that date may be played: no unplayed game, needed, of either
// team stands in the list on an earlier date. Games of one date never block each other.
bool CheckGamesInOrder(
    const std::vector<ScheduleListEntry>& schedule, std::int32_t visitorTeamIdx, std::int32_t homeTeamIdx, QDate date);
