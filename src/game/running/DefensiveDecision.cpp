// The defensive decision with a runner on third.
#include "game/running/DefensiveDecision.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/play/ResultFrame.h"
#include "game/play/WhoDecides.h"
#include "game/running/Bases.h"
#include "program/Program.h"

#include <cstdlib>

namespace {

// Settles ground balls and double plays on which the defence may trade a run for an out.
// DefensiveDecision classifies the play from the result code and the occupied bases, gets a yes or
// no from the computer manager or a person, and hands it to ApplyDefensiveDecision, which moves
// the runners and sets the final code. In a network game the machine that does not decide leaves
// early. The situation has to be read before anything moves, since it depends on the bases as the
// play found them.
constexpr int AllowAbove = 90;
constexpr int MarginInning = 5;
constexpr int MarginRuns = 5;
constexpr double MarginFactor = 1.5;

const QString Title = QStringLiteral("Defensive Manager Decision");
const QString ComputerTitle = QStringLiteral("Computer Manager Game Strategy");

Prompt question(const char* id, const QString& title, const QStringList& lines)
{
    return Prompt{QLatin1String(id), lines.join(QLatin1Char('\n')), title, PromptButtons::YesNo, PromptTone::Question};
}

// The person's question; the last line of the loaded "DP" and the first and third "DP" tell the
// bases the play on the lead runner leaves.
Prompt personQuestion(DefensiveSituation situation, Side batting)
{
    switch (situation) {
    case DefensiveSituation::GroundBallFirstAndThird:
        return question("DefensiveDecision", Title,
            {QStringLiteral("Allow runner on 3B to score? Remaining runner will be on 1B."),
                QStringLiteral("Click Yes to allow runner on 3B to score."),
                QStringLiteral("Click No to hold runner on 3rd. Remaining runners will be on 2B and 3B.")});
    case DefensiveSituation::DoublePlayLoaded:
        return question("DefensiveDecision", Title,
            {QStringLiteral("Allow runners on 2B and 3B to advance? Remaining runner will be on 3B with 2 outs."),
                QStringLiteral("Click Yes to allow runners on 2B and 3B to advance."),
                QStringLiteral("Click No to force 3B runner at Home. Bases remain loaded with 1 out.")});
    default: {
        const QString runner = batting == Side::Visitor ? QStringLiteral("runners") : QStringLiteral("runner");
        return question("DefensiveDecision", Title,
            {QStringLiteral("Allow %1 on 3B to score? Bases will be empty with 2 outs.").arg(runner),
                QStringLiteral("Click Yes to allow %1 on 3B to score.").arg(runner),
                QStringLiteral("Click No to throw runner out at Home. Runners will be on 1B and 2B with 1 out.")});
    }
    }
}

// Only two situations come here, as computerAllows does not ask about a double play with second
// base empty; the second text can therefore assume loaded bases.
Prompt confirmation(DefensiveSituation situation, const QString& fieldingTeam)
{
    if (situation == DefensiveSituation::GroundBallFirstAndThird)
        return question("DefensiveDecisionConfirm", ComputerTitle,
            {QStringLiteral("The computer managed %1 are allowing the runner on 3B to score.").arg(fieldingTeam),
                QStringLiteral("Click Yes to to confirm Computer Manager move and allow runner on 3B to score."),
                QStringLiteral("Click No to hold runner on 3rd. Remaining runners will be on 2B and 3B.")});
    return question("DefensiveDecisionConfirm", ComputerTitle,
        {QStringLiteral("The computer managed %1 are allowing the runners on 2B and 3B to advance.").arg(fieldingTeam),
            QStringLiteral("Click Yes to to confirm Computer Manager move and allow runners on 2B and 3B to advance. "
                           "Remaining runner will be on 3B with 2 outs."),
            QStringLiteral("Click No to force 3B runner at Home. Bases remain loaded with 1 out.")});
}

// The computer manager's choice: true to let the runners advance.
bool computerAllows(GameEngine& engine, DefensiveSituation situation, Side fielding)
{
    GameState& game = engine.game();
    int roll = RandomPercent(*engine.seams().random);
    // Late, lopsided games make conceding likelier: a throw of 62 fails as it stands, but raised
    // by half to 93 it passes 90, while 60 becomes 90 and still fails.
    if (game.Inning >= MarginInning && std::abs(game.Visitor.Runs - game.Home.Runs) >= MarginRuns)
        roll = ScaledRoll(roll, MarginFactor);
    if (roll <= AllowAbove)
        return false;
    // Despite its name, this says whether a person must still agree. When nobody is asked, the
    // computer's yes stands; a no from the throw has already returned and is not put to anyone.
    const bool confirmed = situation != DefensiveSituation::DoublePlayFirstAndThird && !PlayUnattended(engine);
    if (!confirmed)
        return true;
    const Prompt asked = confirmation(situation, game.side(fielding).Team.shortName);
    return engine.seams().prompter->ask(asked) == PromptAnswer::Yes;
}

} // namespace

// Both first and third must be occupied. A "G" with the bases loaded gives None, while a "DP" then
// gives DoublePlayLoaded.
DefensiveSituation defensiveSituation(const QString& resultCode, bool first, bool second, bool third)
{
    if (!first || !third)
        return DefensiveSituation::None;
    if (resultCode == ResultCode::Ground && !second)
        return DefensiveSituation::GroundBallFirstAndThird;
    if (resultCode == ResultCode::DoublePlay)
        return second ? DefensiveSituation::DoublePlayLoaded : DefensiveSituation::DoublePlayFirstAndThird;
    return DefensiveSituation::None;
}

// Call it once per play: runners and outs change at once, so a second call would act on bases
// already altered.
void ApplyDefensiveDecision(GameEngine& engine, DefensiveSituation situation, bool allow)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Side batting = game.battingSide();
    Bases bases(engine, batting);
    switch (situation) {
    case DefensiveSituation::None:
        return;
    case DefensiveSituation::GroundBallFirstAndThird:
        play.ResultCode = ResultCode::FieldersChoice;
        if (allow) {
            // A percentile of 50 still names the second baseman; 51 names the shortstop.
            play.ForceThrowFielder = play.Dice.PlayPercent3 <= 50 ? QStringLiteral("2B") : QStringLiteral("SS");
            play.AnimationName = QStringLiteral("PlayAtSecond");
            bases.score(3, BattedIn);
            bases.out(1);
            bases.batterTo(1, false);
        } else {
            play.AnimationName = QStringLiteral("GroundOut");
            bases.move(1, 2);
        }
        return;
    case DefensiveSituation::DoublePlayLoaded:
    case DefensiveSituation::DoublePlayFirstAndThird:
        if (allow) {
            play.ResultCode = ResultCode::DoublePlay;
            ++game.Outs;
            // Third is dealt with before the runner from second takes it. This run is not credited
            // as batted in, unlike the one conceded on a ground ball.
            bases.score(3, NotBattedIn);
            if (bases.on(2))
                bases.move(2, 3);
            bases.out(1);
        } else {
            play.ResultCode = ResultCode::FieldersChoice;
            play.AnimationName = QStringLiteral("PlayAtHome");
            // Works from the lead runner back so that nobody is overwritten. Loaded bases end
            // loaded again, with the batter on first; with second empty at the start, first and
            // second end up filled and third empty.
            bases.out(3);
            if (bases.on(2))
                bases.move(2, 3);
            bases.move(1, 2);
            bases.batterTo(1, false);
        }
        return;
    }
}

void DefensiveDecision(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Side batting = game.battingSide();
    const Side fielding = opposite(batting);
    const NetLink& net = *engine.seams().net;
    // This machine can rule out a decision from its own bases; if the waiting flag stayed set, it
    // would expect an answer to a question nobody was asked.
    if (net.live() && !net.manages(fielding)) {
        const Bases before(engine, batting);
        if (defensiveSituation(play.ResultCode, before.on(1), before.on(2), before.on(3)) == DefensiveSituation::None) {
            // Nothing is asked on the other machine either.
            play.AwaitingRemoteDecision = play.PitchShown = false;
            ShowRolledCell(engine);
            return;
        }
    }
    if (LeftToOpponent(engine, fielding, true))
        return;
    NoticeToOpponent(engine, "Opponent pending Defensive Decision");
    // Kept before the code is overwritten with "FC": the classification and the message to the
    // other machine both need the original "G" or "DP".
    const QString result = play.ResultCode;
    ShowRolledCell(engine);
    const Bases bases(engine, batting);
    const DefensiveSituation situation = defensiveSituation(result, bases.on(1), bases.on(2), bases.on(3));
    if (situation == DefensiveSituation::None)
        return;
    // Provisional while the question is open; ApplyDefensiveDecision sets the code again, back to
    // "DP" when a double play is conceded.
    play.ResultCode = ResultCode::FieldersChoice;
    if (ComputerDecides(engine, fielding)) {
        ApplyDefensiveDecision(engine, situation, computerAllows(engine, situation, fielding));
        return;
    }
    // Any answer but Yes stops the lead runner.
    const bool allow = engine.seams().prompter->ask(personQuestion(situation, batting)) == PromptAnswer::Yes;
    ApplyDefensiveDecision(engine, situation, allow);
    // A double play conceded with the visitors batting is sent as "GDV,DP,Y,", carrying the
    // original result and not the settled code.
    if (engine.seams().net->live())
        engine.seams().net->send(QStringLiteral("%1,%2,%3,")
                                     .arg(batting == Side::Visitor ? QStringLiteral("GDV") : QStringLiteral("GDH"),
                                         result, allow ? QStringLiteral("Y") : QStringLiteral("N")));
}
