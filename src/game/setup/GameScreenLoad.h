// What a new game loads when its game screen opens, after the lineup window (or the unattended
// set-up) has handed it over: the ballpark and the year effect, the lineup details again with
// their defensive adjustments, the charts and sounds of play, the score sheet and the computer
// managers' tendencies. The window lays itself out around it; quick play can call it hidden.
#pragma once

#include "game/data/FieldReading.h"
#include "game/seams/Prompter.h"

#include <QString>

#include <optional>
#include <vector>

struct Program;

struct GameScreenLoad {
    // Why the game cannot start (the park or the year effect could not be read); shown as an
    // exclamation box in the game-warning colours, and the game is left.
    std::optional<GameDataMessage> refusal;
    // What to tell before play: a computer manager's data error.
    std::vector<Prompt> notices;
};

// A team name as the game screen shows it: a name followed by a blank and a bracketed code,
// "Cubs (CHN)", keeps only the name. A name that would be left empty stays whole.
QString CutTeamName(const QString& name);

// The game's park and, under year effects, its era into the game data, as the game screen loads
// them: the host of an internet game sends them before its own game screen opens. Why not, when
// one cannot be read.
[[nodiscard]] std::optional<GameDataMessage> LoadGameParkAndEra(Program& program);

// Marks the game in progress (InGameLineupChange) and not over, cuts both team names, loads the
// park (not on an internet guest, which receives it), the year effect (when the league uses
// them), builds both lineup details again so that their DR totals carry the park's and the
// year's adjustments, builds the score sheet, loads the decision, bunt, steal, error, fielding
// and Yellow X charts and the play sounds, and reads the tendencies and starter counts of the
// sides the computer manages. Raises DbError when a database fails. A run of games that loaded the
// charts and sounds of play for its first game keeps them (`PlayCharts::Keep`): the common
// database does not change while it runs, and takes the park and the year effect from its `memory`;
// its set-up (SetupUnattendedLineups) has counted the sides' available starters just before.
enum class PlayCharts { Load, Keep };
class RunMemory;
GameScreenLoad LoadGameScreenData(
    Program& program, bool internetGuest, PlayCharts charts = PlayCharts::Load, RunMemory* memory = nullptr);
