// The pitcher's stamina: whether a stamina throw is due, the stamina sheet "PS" that settles it,
// and the rule that judges the throw.
#pragma once

#include "game/engine/Sheet.h"

class GameEngine;
struct GameState;
struct LeagueRules;
struct LineupDetails;

// How tired the fielding side's pitcher is.
enum class PitcherStaminaState { Fresh, Tired, IntermediateTired };

PitcherStaminaState staminaState(const LineupDetails& pitching);

// What a stamina throw of chart number `roll` does to a pitcher in `state` with the tired rating
// `tired` (T) and the second-wind rating `secondWind` (SW): his new state, the column of the
// stamina sheet the result label shows (31 the tired rating, 32 the second wind; 0 for none) and
// the narrative of the change (nullptr for none). Without the secondary rule a fresh pitcher tires
// below T; with it he tires at T - 3 or less (T - 4 or less when T is 24 or more) and becomes
// intermediate-tired above that and below T, and a tired pitcher above SW may move between the two
// states. Below SW a tired or intermediate-tired pitcher gets his second wind.
struct StaminaJudgement {
    PitcherStaminaState state = PitcherStaminaState::Fresh;
    int shownColumn = 0;
    const char* narrative = nullptr;
};
StaminaJudgement JudgeStaminaThrow(PitcherStaminaState state, int roll, int tired, int secondWind, bool secondary);

// Whether the fielding side's pitcher gets a stamina throw at all: under the stamina rule, unless
// he is not tired and his tired rating is 10, or he is tired, his second-wind rating is 10 and the
// secondary rule is off.
bool StaminaThrowNeeded(const GameState& game, const LeagueRules& rules);

// Puts the stamina sheet in force when a throw is needed, else the pitcher's chart; nothing while
// the lineup window is open or once the game is over. The caller has cleared StaminaCheckDue.
void CheckPitcherStamina(GameEngine& engine);

// The sheet "PS": the pitcher's row with his tired rating in column 31 and his second-wind rating
// in column 32, the result labels of the last play blanked. The throw is made at once in quick
// play and with 1-click results (after a 1.5 s pause on the machine holding control in an
// internet game).
class StaminaSheet : public Sheet {
public:
    void putInForce(GameEngine& engine) override;
    // Judges the throw against the fielding side's pitcher, shows the column of his change and
    // narrates it, then puts the pitcher's chart in force for the batter up.
    void settle(GameEngine& engine) override;
};
