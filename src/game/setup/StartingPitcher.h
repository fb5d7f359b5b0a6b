// The computer manager's choice of a side's starting pitcher: the scheduled lineup's pitcher,
// else the next available pitcher of the saved rotation, else any rested starter.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <optional>

struct GameState;
struct LeagueRules;

enum class StarterOutcome {
    Chosen, // starterID is the starter
    NoStarter, // nobody is available; message is the question whether to lower everyone's rest
    // the scheduled lineup or the rotation names a reliever (under actual usage one with real
    // starts and no starter's record starts); message says so
    RelieverRefused,
};

struct [[nodiscard]] StarterChoice {
    StarterOutcome outcome = StarterOutcome::NoStarter;
    std::int32_t starterID = 0;
    std::optional<Prompt> message;
    // The scheduled lineup found: the lineup in use becomes this one (1-based); 0 for none.
    std::int16_t scheduledLineupIdx = 0;
};

// The choice for the side from its pitchers, saved lineups, resting list and real-life usage,
// without changing anything. A pitcher named in the rotation who is not on the roster counts as
// unavailable.
StarterChoice ChooseStartingPitcher(const GameState& game, Side side, const LeagueRules& rules);

// Chooses and applies: the scheduled lineup becomes the lineup in use, the side's LineupNbr is
// cleared when no scheduled lineup applies, and a starter found becomes side.StarterID with his
// throwing hand in the side's LineupDetails.PitcherThrows (the other side's lineup is chosen
// against it). The caller shows a message, asks the question of NoStarter, and lowers the
// season's rest on Yes.
StarterChoice SetStartingPitcher(GameState& game, Side side, const LeagueRules& rules);

// The probable starters of the game as the schedule shows them: "name(W-L) vs name(W-L)", with
// "TBA" for a side without one ("TBA vs  TBA" when neither has one). Changes nothing.
QString ProbableStartersText(const GameState& game, const LeagueRules& rules);
