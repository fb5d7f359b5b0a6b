// Loading a side's team for a game: its team row, players, saved lineups, real-life usage and
// resting pitchers, and for the home team the game's DH rule, ballpark and era.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <optional>

class Database;
struct GameSide;
struct GameState;
struct Program;
class RunMemory;

// Reads the team of side.TeamIdx into side.Team, side.Batters, Pitchers, Lineups, ActualStats
// and ActualPitchingStats (the real-life lines only when the team has real-life batting and
// pitching), sets side.SeasonGamesPlayed (and TourneyGamesPlayed), side.GamesPlayed (0 in an
// exhibition, else the wins and losses of the team's record in force), the game's
// ActualTeamAB and ActualTeamIPOuts (this team's), and the windows' ShowPostSeasonStats. For
// the home team also UseDH, GameParkID (when none was chosen), LeagueCount and SelectedEraID.
// Outside an exhibition the resting lists are rebuilt. A team row (or tournament row in
// tournament mode) not found exactly once stops the load with the message to show; a team
// without batters or pitchers gets no saved lineups and no resting list. Raises DbError when
// the database fails. The saved lineups, real-life lines and fielding come from `memory` when a run keeps
// one.
[[nodiscard]] std::optional<Prompt> BuildTeamData(Program& program, Side side, RunMemory* memory = nullptr);

// The side's games played before this game, which the computer manager's substitutions read:
// 0 in an exhibition, otherwise the wins and losses of side.Team (on an internet guest, the
// host's records once they have arrived).
void SetGamesPlayed(GameSide& side, bool exhibitionGame);

// Reads the side's real-life lines again, as BuildTeamData does: kept only when the team has
// real-life batting and pitching; the game's ActualTeamAB and ActualTeamIPOuts become this team's.
void ReloadActualUsage(GameState& game, GameSide& side, Database& season);
// The side's play scales from the era of its league, as a resumed game takes them again.
void ReloadEraScales(Program& program, GameSide& side);
// Reads the side's batters and pitchers again (after the season's rest and injury days were
// lowered), keeping everything else of the side.
void ReloadSidePlayers(Program& program, Side side, RunMemory* memory = nullptr);
