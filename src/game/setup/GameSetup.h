// Setting up a game with nobody at the lineup window: both teams, both starting pitchers and
// both lineups chosen by the computer manager, handed to the game ready for its first pitch.
#pragma once

#include "game/seams/Prompter.h"

#include <QStringList>

#include <functional>
#include <optional>

class GameRandom;
class RunMemory;
struct Program;

struct UnattendedSetup {
    bool ready = false; // both lineups and the box score are set; the game may start
    std::optional<Prompt> refusal; // why the game cannot be set up (unattended play then ends)
    QStringList status; // what happened that a person watching would have been told
};

// Both teams of a game about to be set up (the teams and date in program.pregame and
// program.game): the league leaders, each team's data, the check that each has batters and
// pitchers, the check that no chart cell of a player who may play is one the rules cannot settle,
// the resting pitchers (not in an exhibition), the check that the home league has the
// era its rules use, and the defensive era when the league uses its charts, with the check that
// none of its cells is one the rules cannot settle. Answers the refusal
// to show when a team cannot be played. The leaders and the real-life
// lines come from `memory` when a run keeps one, else from the season. Raises DbError.
[[nodiscard]] std::optional<Prompt> LoadGameTeams(Program& program, RunMemory* memory = nullptr);

// For a game already chosen (the teams, date and roles in program.pregame and program.game):
// the league leaders; both teams' data and resting pitchers; the defensive era when the league
// uses its charts; the visitors' starter, then the home starter; both lineups made by the
// computer manager whatever the roles (throws from `random`), their lineup details and the box
// score; last the tendencies and starter counts of the sides whose substitutions or decisions
// the computer makes. A side without a rested starter has the season's rest and injury days
// lowered by a day (`reduceRestAndInjuries`) and is chosen for again with its players reread;
// still without one, its least-tired available pitcher starts and the status says so. A team
// that cannot be read, has no batters or pitchers, names a reliever to start, has nobody able
// to start, or whose lineup lacks a player or a position is refused: nothing starts and
// pregame.PlayToActive is cleared. A lineup that breaks another rule (a resting starter) is
// played and named in the status. Raises DbError when the database fails.
UnattendedSetup SetupUnattendedLineups(Program& program, GameRandom& random,
    const std::function<void()>& reduceRestAndInjuries, RunMemory* memory = nullptr);
