// The batting side's decision on an extra base: a runner stops where the play put him, or tries
// for one base more on the manager-decision chart.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <optional>

class GameEngine;
struct Prompt;

// The situations of the decision, by the play and the runners it is about.
enum class ExtraBaseSituation {
    None,
    SingleFirstToThird, // "(1+)": the runner on first tries for third
    SingleBothSecondScores, // "(1)" or "ED", first and second: the runner on second tries to score
    SingleSecondScores, // "(1)" or "ED", second only
    SingleFirstToThirdAfterLead, // "(1)" or "ED", first only (or the trailing runner)
    DoubleFirstScores, // "(2)": the runner on first tries to score
    FlyBothSecondToThird, // "(SF)", first and second: the runner on second tries for third
    FlySecondToThird, // "(SF)", second only
    FlyFirstToSecond, // "(SF)", first only (or the trailing runner)
    FlyThirdScores, // "(F)": the runner on third tags up and tries to score
};
ExtraBaseSituation extraBaseSituation(const QString& resultCode, const QString& errorCode, const QString& runnerChoice);

// The decision of `side` (at bat), after the runner advancement settled what the play did by
// itself, or after the lead runner's attempt succeeded with a runner left on first. The computer
// manager decides by the side's BaseRunning tendency (1 to 3) and the runner's run rating, after
// the score, inning and outs; with "Confirm Computer Manager Strategies" a person who watches
// confirms an attempt. Otherwise a person is asked. An attempt puts the manager-decision chart in
// force (SetMDSheet) with the runner's row; a hold places the runners and the batter now. On the
// home side a play that has already put the home team ahead in the 9th or later is left alone
// (save a tag-up from third). In an internet game only the machine that manages the side decides;
// the other one waits for its message.
void ExtraBaseDecision(GameEngine& engine, Side side);
// The runners and the batter where the play put them, as a manager's No leaves them (the other
// machine's GBR).
void HoldExtraBaseRunners(GameEngine& engine, Side side);

// The computer manager's threshold for an attempt: it attempts when its adjusted roll is greater.
// Nothing when no roll suffices (run rating 0).
std::optional<int> attemptThreshold(int baseRunning, int runRating, ExtraBaseSituation situation, Side side);

// The person's question, and the confirmation of the computer manager's attempt.
Prompt extraBaseQuestion(GameEngine& engine, ExtraBaseSituation situation, int runRating);
Prompt extraBaseConfirmation(GameEngine& engine, Side side, int runRating);
