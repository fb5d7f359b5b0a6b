// The extra-base decision of the batting side.
#include "game/running/ExtraBase.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/play/WhoDecides.h"
#include "game/running/Bases.h"
#include "game/running/MgrDecisionSheet.h"
#include "program/Program.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

// Settles whether a runner goes for one base more than the play gave him. ExtraBaseDecision()
// shows the play, extraBaseSituation() turns its result, error and runner choice into one
// situation, and Decision looks up the runner and lets the computer's rule or a person answer. A
// yes leaves the bases alone, records the runner's chart row in MgrDecColumn and puts the
// manager-decision chart in force; a no goes to hold(), which settles the runners without a throw.
// The codes in the game's Play carry the state, so they must be set before the decision starts.
constexpr int MaxRunRating = 5;
constexpr int WalkOffInning = 9;
constexpr int LateInning = 7;
constexpr int CloseMargin = 2;
constexpr double LateRaise = 1.25;
constexpr double AggressiveTwoOut = 0.85;
constexpr double AverageTwoOut = 0.7;
constexpr int TrailingGateInning = 8;
constexpr int TrailingGateRuns = 5;
constexpr int LeadGateRuns = 5;
constexpr int LateLeadGateRuns = 4;
constexpr int LateLeadGateInning = 8;

// One situation: the base of the runner who decides, the question put to a person, and whether
// two outs weigh on the computer manager.
struct SituationRow {
    int runnerBase;
    const char* question;
    bool twoOutRule;
};
// Indexed by ExtraBaseSituation.
constexpr SituationRow Situations[] = {
    {0, "", false},
    {1, "Attempt for 3B with runner from 1B?", true},
    {2, "Attempt to score with runner from 2B?", false},
    {2, "Attempt to score with runner from 2B?", false},
    {1, "Attempt for 3B with runner from 1B?", true},
    {1, "Attempt to score with runner from 1B?", false},
    {2, "Attempt to advance runner from 2B to 3B?", true},
    {2, "Attempt to advance runner from 2B to 3B?", false},
    {1, "Attempt to advance runner from 1B to 2B?", false},
    {3, "Attempt to score with runner from 3B?", false},
};

// The enumerator's value is the index into Situations, so a new situation needs a row at the same
// position. conservativeLow() also compares these numbers, which makes the order of the
// enumerators part of the rule.
int rowOf(ExtraBaseSituation situation)
{
    return int(situation);
}

const SituationRow& rowFor(ExtraBaseSituation situation)
{
    return Situations[rowOf(situation)];
}

// The thresholds of the aggressive (1) and average (2) managers by run rating 0..5; 0 for never.
constexpr int AggressiveThresholds[] = {0, 80, 65, 50, 35, 35};
// Entry 0 only keeps the index equal to the rating: attemptThreshold() returns nothing for a
// rating below 1 before it reads the table.
constexpr int AverageThresholds[] = {0, 94, 78, 65, 50, 35};
// The conservative manager's thresholds for run ratings 1, 2 and 3 depend on the side and the
// situation; 4 and 5 do not.
constexpr int ConservativeHigh[] = {65, 50};
struct ConservativeLow {
    int rating1, rating2, rating3;
};
constexpr ConservativeLow VisitorsConservative{95, 90, 80}, VisitorsTagUpConservative{99, 95, 80},
    HomeSinglesConservative{99, 95, 84}, HomeOtherConservative{95, 90, 80};

// Visitors differ only on the tag-up from third; the home side differs between singles and the
// rest. With rating 3 a home runner needs more than 84 on a single but more than 80 on a double.
ConservativeLow conservativeLow(ExtraBaseSituation situation, Side side)
{
    const int row = rowOf(situation);
    if (side == Side::Visitor)
        return row == rowOf(ExtraBaseSituation::FlyThirdScores) ? VisitorsTagUpConservative : VisitorsConservative;
    // Relies on the enum order: the single situations, "ED" included, are numbered 1 to 4, before
    // the double and the flies.
    return row <= rowOf(ExtraBaseSituation::SingleFirstToThirdAfterLead) ? HomeSinglesConservative
                                                                         : HomeOtherConservative;
}

// When this holds, ExtraBaseDecision() returns without calling hold(), so neither the runners nor
// the batter are moved here.
bool runsDecided(const GameState& game, ExtraBaseSituation situation, Side side)
{
    return side == Side::Home && situation != ExtraBaseSituation::FlyThirdScores && game.Inning >= WalkOffInning
        && game.Home.Runs > game.Visitor.Runs;
}

QString chanceText(const Program& program, int runRating)
{
    // Chart rows run from 1 to 6 for ratings 0 to 5, hence the + 1; MgrDecColumn is set the same
    // way. A chance of 0.42 reads "42%".
    const double chance = program.gameData.MgrDecChart[runRating + 1].SuccessChance;
    return QString::number(std::lround(chance * 100)) + QLatin1Char('%');
}

// The computer manager's rule: whether it sends the runner.
bool computerAttempts(GameEngine& engine, Side side, ExtraBaseSituation situation, int runRating)
{
    GameState& game = engine.game();
    const int tendency = game.side(side).Tendencies.BaseRunning;
    const int lead = game.side(side).Runs - game.side(opposite(side)).Runs;
    // A lead of five stops the attempt in any inning, a lead of four only from the 8th on. This
    // gate comes before the roll, so a refusal here draws no random number.
    if (lead >= LeadGateRuns || (lead == LateLeadGateRuns && game.Inning >= LateLeadGateInning))
        return false;
    int roll = RandomPercent(*engine.seams().random);
    // Visitors, and the home side on a "(1+)", get the late raise only with fewer than two outs;
    // in the other situations the home side gets it whatever the outs.
    const bool raiseNeedsFewOuts = side == Side::Visitor || situation == ExtraBaseSituation::SingleFirstToThird;
    if (game.Inning >= LateInning && std::abs(lead) <= CloseMargin && (!raiseNeedsFewOuts || game.Outs <= 1))
        roll = ScaledRoll(roll, LateRaise);
    // Matters only to the conservative manager below: it lifts his two-out refusal for the home
    // runner on first in this situation.
    const bool homeTrailingRunner = side == Side::Home && situation == ExtraBaseSituation::SingleFirstToThirdAfterLead;
    const bool twoOut = rowFor(situation).twoOutRule && game.Outs == 2;
    // Trailing by five or more from the 8th on stops the average and the conservative manager; the
    // aggressive one never looks at it.
    const bool trailingGate = game.Inning >= TrailingGateInning && lead <= -TrailingGateRuns;
    switch (tendency) {
    case 1:
        if (twoOut)
            roll = ScaledRoll(roll, AggressiveTwoOut);
        break;
    case 2:
        if (trailingGate)
            return false;
        // The cut works on a roll that may already be raised. For the home side in a close 7th
        // with two outs and SingleFirstToThirdAfterLead, 80 goes to about 100 and then to about
        // 70.
        if (twoOut)
            roll = ScaledRoll(roll, AverageTwoOut);
        break;
    // This is tendency 3, since decide() sends only 1 to 3 here. He has no scaling for two outs:
    // where the others lower the roll, he refuses.
    default:
        if (trailingGate || (twoOut && !homeTrailingRunner))
            return false;
        break;
    }
    const std::optional<int> threshold = attemptThreshold(tendency, runRating, situation, side);
    // The comparison is strict: against a threshold of 65 an adjusted roll of 65 holds and 66
    // goes. An empty threshold, as for rating 0, always holds.
    return threshold && roll > *threshold;
}

// One call of the decision for the batting side.
class Decision {
public:
    Decision(GameEngine& engine, Side side, ExtraBaseSituation situation)
        : engine_(engine)
        , game_(engine.game())
        , play_(game_.play)
        , side_(side)
        , situation_(situation)
        , bases_(engine, side)
    {
    }

    // Whether decide() puts the question to the batting side's manager: a runner is on the base
    // and the chart has a row for him.
    bool asks() const
    {
        // The runner's number also indexes RunRating, and 0 means an empty base, so the emptiness
        // test has to come before the rating is read.
        const std::uint8_t runner = bases_.runner(rowFor(situation_).runnerBase);
        return runner != 0 && game_.side(side_).LineupDetails.RunRating[runner] <= MaxRunRating;
    }

    // Ends in one of four ways: nothing at all for an empty base, a plain hold for a rating above
    // 5, the computer's rule, or the question to a person.
    void decide()
    {
        const std::uint8_t runner = bases_.runner(rowFor(situation_).runnerBase);
        if (runner == 0)
            return;
        const int rating = game_.side(side_).LineupDetails.RunRating[runner];
        if (rating > MaxRunRating)
            return hold(); // the chart has no row for him
        const int tendency = game_.side(side_).Tendencies.BaseRunning;
        // A side the computer decides for still falls through to the person when its tendency lies
        // outside 1 to 3.
        if (ComputerDecides(engine_, side_) && tendency >= 1 && tendency <= 3)
            return computer(rating);
        person(rating);
    }

    // The runners and the batter where the play put them.
    void hold()
    {
        // Only an "ED" play marks the batter as having reached on an error; the flag is handed to
        // batterTo() with his base.
        const bool batterOnError = play_.ResultCode == ResultCode::Error && play_.ErrorCode == ResultCode::ErrorD;
        switch (situation_) {
        // Nothing moves in these two cases, and RunnerChoice stays as it was.
        case ExtraBaseSituation::None:
        case ExtraBaseSituation::FlyThirdScores:
            return;
        case ExtraBaseSituation::SingleFirstToThird:
            bases_.move(1, 2);
            bases_.batterTo(1, batterOnError);
            return;
        case ExtraBaseSituation::SingleBothSecondScores:
        case ExtraBaseSituation::SingleSecondScores:
        case ExtraBaseSituation::SingleFirstToThirdAfterLead:
            // The lead runner moves first so that each base is vacated before the next man takes
            // it. Second may already be empty when the trailing runner decides after the lead
            // runner has scored, hence the test on each base.
            if (bases_.on(2))
                bases_.move(2, 3);
            if (bases_.on(1))
                bases_.move(1, 2);
            bases_.batterTo(1, batterOnError);
            // CloseMgrDecisionPlay() takes a choice that is still set as a sign that another throw
            // is to come. Clearing it lets the play close after a trailing runner has held.
            play_.RunnerChoice.clear();
            return;
        case ExtraBaseSituation::DoubleFirstScores:
            bases_.move(1, 3);
            bases_.batterTo(2, batterOnError);
            return;
        case ExtraBaseSituation::FlyBothSecondToThird:
        case ExtraBaseSituation::FlySecondToThird:
        case ExtraBaseSituation::FlyFirstToSecond:
            play_.RunnerChoice.clear();
            // The runners stay on their bases on a fly. Without a run on the play the result drops
            // from "(SF)" to a plain fly; with one it keeps its code.
            if (play_.RunsOnPlay == 0)
                play_.ResultCode = ResultCode::Fly;
            return;
        }
    }

private:
    void computer(int rating)
    {
        if (!computerAttempts(engine_, side_, situation_, rating))
            return hold();
        // The row has to be stored before SetMDSheet(), which throws when it is outside 1 to 6.
        play_.MgrDecColumn = std::uint8_t(rating + 1);
        // Without the setting, or when the play runs unattended, the attempt goes ahead with no
        // prompt; otherwise any answer but Yes turns it into a hold.
        const bool confirm = engine_.program().settings.AuxChartsAutoClick != 0 && !PlayUnattended(engine_);
        if (confirm
            && engine_.seams().prompter->ask(extraBaseConfirmation(engine_, side_, rating)) != PromptAnswer::Yes)
            return hold();
        SetMDSheet(engine_);
    }

    void person(int rating)
    {
        // With chances displayed the row is already set while the question is open; the Yes branch
        // sets it again, so it is there with the display off too.
        if (engine_.program().settings.DisplayChances != 0)
            play_.MgrDecColumn = std::uint8_t(rating + 1);
        if (engine_.seams().prompter->ask(extraBaseQuestion(engine_, situation_, rating)) == PromptAnswer::Yes) {
            play_.MgrDecColumn = std::uint8_t(rating + 1);
            SetMDSheet(engine_);
            return;
        }
        // The hold comes before the message because GBR carries the bases as they stand
        // afterwards, third base first. With third empty, runner 4 on second and runner 5 on first
        // it reads "GBR,0,4,5,".
        hold();
        NetLink& net = *engine_.seams().net;
        if (net.live())
            net.send(QStringLiteral("GBR,%1,%2,%3,").arg(bases_.runner(3)).arg(bases_.runner(2)).arg(bases_.runner(1)));
    }

    GameEngine& engine_;
    // Members are initialised in the order declared here, and play_ is bound through game_, so
    // game_ must stay above it.
    GameState& game_;
    Play& play_;
    Side side_;
    ExtraBaseSituation situation_;
    Bases bases_;
};

// What the person sees of the play before the question: the pitch and the ball in play, then the
// runs that scored by themselves.
void showPlaySoFar(GameEngine& engine)
{
    Play& play = engine.game().play;
    // With the manager-decision chart already in force this is the trailing runner's decision
    // after a throw, so the pitch is not told and animated again; only the displays below are
    // refreshed.
    if (play.SheetCode != ChartSheet::MgrDecision) {
        Narrate(engine, "PitcherThrow");
        Animate(engine, "PitcherThrow");
        play.FieldingPlayCode = play.ResultCode;
        play.PitchShown = true;
        SetFieldingPlay(engine);
    }
    engine.seams().view->labelsChanged();
    engine.seams().view->scoreboardChanged();
    ShowRolledCell(engine);
}

} // namespace

ExtraBaseSituation extraBaseSituation(const QString& resultCode, const QString& errorCode, const QString& runnerChoice)
{
    // Picks among three situations by RunnerChoice. Any other text, such as an empty one or the
    // "Done" of a closed play, gives None and so no decision.
    const auto byChoice = [&](ExtraBaseSituation both, ExtraBaseSituation second, ExtraBaseSituation first) {
        if (runnerChoice == TextCode("B"))
            return both;
        if (runnerChoice == TextCode("2"))
            return second;
        if (runnerChoice == TextCode("1"))
            return first;
        return ExtraBaseSituation::None;
    };
    if (resultCode == ResultCode::OutfieldSinglePlus)
        return ExtraBaseSituation::SingleFirstToThird;
    if (resultCode == ResultCode::OutfieldSingle
        || (resultCode == ResultCode::Error && errorCode == ResultCode::ErrorD))
        return byChoice(ExtraBaseSituation::SingleBothSecondScores, ExtraBaseSituation::SingleSecondScores,
            ExtraBaseSituation::SingleFirstToThirdAfterLead);
    if (resultCode == ResultCode::OutfieldDouble)
        return ExtraBaseSituation::DoubleFirstScores;
    if (resultCode == ResultCode::OutfieldSacrificeFly)
        return byChoice(ExtraBaseSituation::FlyBothSecondToThird, ExtraBaseSituation::FlySecondToThird,
            ExtraBaseSituation::FlyFirstToSecond);
    if (resultCode == ResultCode::OutfieldFly)
        return ExtraBaseSituation::FlyThirdScores;
    return ExtraBaseSituation::None;
}

// Nothing comes back for a rating outside 1 to 5 or a tendency outside 1 to 3. An average manager
// with a rating 3 runner gets 65; a conservative home manager with a rating 1 runner on a "(1)"
// gets 99.
std::optional<int> attemptThreshold(int baseRunning, int runRating, ExtraBaseSituation situation, Side side)
{
    if (runRating < 1 || runRating > MaxRunRating)
        return std::nullopt;
    const std::size_t at = std::size_t(runRating);
    switch (baseRunning) {
    case 1:
        return AggressiveThresholds[at];
    case 2:
        return AverageThresholds[at];
    case 3: {
        // Ratings 4 and 5 map to entries 0 and 1, giving 65 and 50. The test keeps the unsigned
        // subtraction from wrapping.
        if (runRating >= 4)
            return ConservativeHigh[at - 4];
        const ConservativeLow low = conservativeLow(situation, side);
        return runRating == 1 ? low.rating1 : runRating == 2 ? low.rating2 : low.rating3;
    }
    }
    return std::nullopt;
}

Prompt extraBaseQuestion(GameEngine& engine, ExtraBaseSituation situation, int runRating)
{
    const Program& program = engine.program();
    QStringList lines{QLatin1String(rowFor(situation).question) + QStringLiteral(" RR:") + QString::number(runRating)};
    if (program.settings.DisplayChances != 0)
        lines << QStringLiteral("Chance for success: ") + chanceText(program, runRating);
    // Only the tag-up is worded as scoring; tries for home on a single or double also read "extra
    // base" here.
    lines << (situation == ExtraBaseSituation::FlyThirdScores
            ? QStringLiteral("Click Yes to try to score, otherwise Click No.")
            : QStringLiteral("Click Yes to try for extra base, otherwise Click No."));
    return Prompt{QStringLiteral("ExtraBase"), lines.join(QLatin1Char('\n')), QStringLiteral("Manager Decision"),
        PromptButtons::YesNo, PromptTone::Question};
}

Prompt extraBaseConfirmation(GameEngine& engine, Side side, int runRating)
{
    const Program& program = engine.program();
    QStringList lines{QStringLiteral("The computer managed %1 are attempting to advance a runner.")
                          .arg(engine.game().side(side).Team.shortName)};
    // Unlike the person's question, which always gives the rating, the confirmation shows it only
    // together with the chance.
    if (program.settings.DisplayChances != 0)
        lines << QStringLiteral(" RR:") + QString::number(runRating)
              << QStringLiteral("Chance for success: ") + chanceText(program, runRating);
    lines << QStringLiteral("Click Yes to confirm Computer Manager move, otherwise Click No.");
    return Prompt{QStringLiteral("ExtraBaseConfirm"), lines.join(QLatin1Char('\n')),
        QStringLiteral("Computer Manager Game Strategy"), PromptButtons::YesNo, PromptTone::Question};
}

void ExtraBaseDecision(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    const NetLink& net = *engine.seams().net;
    if (net.live() && !net.manages(side)) {
        // The other machine shows the same play and decides; this one waits for its answer only
        // when a question is put there.
        showPlaySoFar(engine);
        const Play& play = game.play;
        const ExtraBaseSituation situation = extraBaseSituation(play.ResultCode, play.ErrorCode, play.RunnerChoice);
        if (situation == ExtraBaseSituation::None || runsDecided(game, situation, side))
            return;
        Decision decision(engine, side, situation);
        // When no question is due, decide() can only return or hold. Both machines reach that
        // result from the same play, so this one does it itself instead of waiting.
        if (!decision.asks()) {
            decision.decide();
            return;
        }
        LeftToOpponent(engine, side, false);
        return;
    }
    if (LeftToOpponent(engine, side, false))
        return;
    NoticeToOpponent(engine, "Opponent pending Mgr Decision");
    showPlaySoFar(engine);
    const Play& play = game.play;
    const ExtraBaseSituation situation = extraBaseSituation(play.ResultCode, play.ErrorCode, play.RunnerChoice);
    // Tested after the play has been shown, so a play without a decision is still displayed.
    if (situation == ExtraBaseSituation::None || runsDecided(game, situation, side))
        return;
    Decision(engine, side, situation).decide();
}

// Works from the play's current codes, so it must run while RunnerChoice is still set. After a
// hold on a "(1)" the choice is empty, the situation becomes None and a second call moves nobody.
void HoldExtraBaseRunners(GameEngine& engine, Side side)
{
    const Play& play = engine.game().play;
    const ExtraBaseSituation situation = extraBaseSituation(play.ResultCode, play.ErrorCode, play.RunnerChoice);
    Decision(engine, side, situation).hold();
}
