// Runner advancement: the batting side's runners and batter on every settled result, the runs
// with their earned runs and runs batted in, and the choices handed to the managers.
#include "game/running/RunnerAdvance.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/play/ErrorRatings.h"
#include "game/play/ResultFrame.h"
#include "game/running/Bases.h"
#include "game/running/DefensiveDecision.h"
#include "game/running/ExtraBase.h"
#include "state/game/GameState.h"

namespace {

constexpr int Scores = 4;
constexpr int WalkOffInning = 9;
constexpr int FirstBaseThrowMaximum = 74; // FielderChoicePercent of a force play at second

// Where the runners on third, second and first and the batter go on a hit that leaves nobody a
// choice; Scores brings them home.
struct HitMoves {
    TextCode code;
    int fromThird, fromSecond, fromFirst, batter;
};
constexpr HitMoves PlainHits[] = {
    {ResultCode::Single, Scores, 3, 2, 1},
    {ResultCode::SingleStar, Scores, Scores, 3, 1},
    {ResultCode::SinglePlus, Scores, Scores, 2, 1},
    {ResultCode::Double, Scores, Scores, 3, 2},
    {ResultCode::DoubleStar, Scores, Scores, Scores, 2},
    {ResultCode::Triple, Scores, Scores, Scores, 3},
    {ResultCode::HomeRun, Scores, Scores, Scores, Scores},
};

bool isHit(const QString& code)
{
    return isOneOf(code,
        {ResultCode::Single, ResultCode::SingleStar, ResultCode::SinglePlus, ResultCode::OutfieldSingle,
            ResultCode::OutfieldSinglePlus, ResultCode::Double, ResultCode::DoubleStar, ResultCode::OutfieldDouble,
            ResultCode::Triple, ResultCode::HomeRun});
}

// The fielder who takes the force throw at second.
QString forceThrowFielder(int percent)
{
    return percent <= 50 ? QStringLiteral("2B") : QStringLiteral("SS");
}

// One call of AdvanceRunners.
class Advance {
public:
    Advance(GameEngine& engine, Side side)
        : engine_(engine)
        , game_(engine.game())
        , play_(game_.play)
        , side_(side)
        , bases_(engine, side)
    {
    }

    void run()
    {
        const QString code = play_.ResultCode;
        for (const HitMoves& hit : PlainHits)
            if (code == hit.code)
                return plainHit(hit);
        if (code == ResultCode::OutfieldSingle)
            return choiceSingle();
        if (code == ResultCode::OutfieldSinglePlus || code == ResultCode::OutfieldDouble)
            return choiceOfRunnerOnFirst(code == ResultCode::OutfieldDouble ? 2 : 1);
        if (code == ResultCode::Error)
            return error();
        if (isOneOf(code, {ResultCode::Walk, ResultCode::HitByPitch}))
            return walk();
        if (isOneOf(code, {ResultCode::WildPitch, ResultCode::PassedBall, ResultCode::Balk}))
            return betweenPitches(code == ResultCode::PassedBall);
        if (code == ResultCode::GroundStar)
            return forcedGroundBall();
        if (code == ResultCode::SacrificeFly)
            return sacrificeFly();
        if (code == ResultCode::OutfieldSacrificeFly)
            return sacrificeFlyWithChoice();
        if (code == ResultCode::OutfieldFly) {
            if (bases_.on(3))
                ExtraBaseDecision(engine_, side_);
            return;
        }
        if (code == ResultCode::Ground)
            return groundBall();
        if (code == ResultCode::DoublePlay)
            return doublePlay();
    }

private:
    // Scores the runner on `base`; true when the run ends the game and nothing more moves.
    bool score(int base, RunCredit credit) { return bases_.score(base, credit) && walkOffResult_; }

    // Every runner goes to his base of `to` (third, second, first, batter), the lead runner first.
    // False when a walk-off run stopped the play.
    bool moveAll(const int (&to)[4], RunCredit credit, bool batterOnError)
    {
        for (int base = 3; base >= 1; --base) {
            const int destination = to[3 - base];
            if (!bases_.on(base))
                continue;
            if (destination == Scores) {
                if (score(base, credit))
                    return false;
            } else {
                bases_.move(base, destination);
            }
        }
        if (to[3] == Scores)
            return !score(BatterBox, credit);
        if (to[3] != 0)
            bases_.batterTo(to[3], batterOnError);
        return true;
    }

    void plainHit(const HitMoves& hit)
    {
        walkOffResult_ = homeBats() && play_.ResultCode != ResultCode::HomeRun;
        const int to[4] = {hit.fromThird, hit.fromSecond, hit.fromFirst, hit.batter};
        moveAll(to, BattedIn, false);
    }

    // The runners left on first and second have the choice: both ("B"), second only ("2") or first
    // only ("1"); with neither the batter takes first. The batter is placed by the decision.
    void choiceOfLeadRunners(bool batterOnError)
    {
        const bool first = bases_.on(1), second = bases_.on(2);
        if (!first && !second) {
            bases_.batterTo(1, batterOnError);
            return;
        }
        play_.RunnerChoice = first && second ? QStringLiteral("B") : second ? QStringLiteral("2") : QStringLiteral("1");
        ExtraBaseDecision(engine_, side_);
    }

    void choiceSingle()
    {
        walkOffResult_ = homeBats();
        if (bases_.on(3) && score(3, BattedIn))
            return;
        choiceOfLeadRunners(false);
    }

    // "(1+)" and "(2)": the runners on third and second score, the runner on first has the choice.
    void choiceOfRunnerOnFirst(int batterTo)
    {
        walkOffResult_ = homeBats();
        for (int base : {3, 2})
            if (bases_.on(base) && score(base, BattedIn))
                return;
        if (bases_.on(1))
            ExtraBaseDecision(engine_, side_);
        else
            bases_.batterTo(batterTo, false);
    }

    void error()
    {
        const QString kind = play_.ErrorCode;
        if (kind == ResultCode::ErrorPlus) {
            walkOffResult_ = homeBats();
            play_.ErrorThrowPlay = bases_.loaded() ? QStringLiteral("PlayAtHome")
                : bases_.on(1) && !bases_.on(3)    ? QStringLiteral("PlayAtSecond")
                                                   : QString();
            if (bases_.on(3) && score(3, NotBattedIn))
                return;
            if (bases_.on(2) && score(2, Unearned))
                return;
            if (bases_.on(1))
                bases_.move(1, 3);
            bases_.batterTo(2, true);
        } else if (kind == ResultCode::ErrorPlusPlus) {
            walkOffResult_ = homeBats();
            for (int base : {3, 2})
                if (bases_.on(base) && score(base, NotBattedIn))
                    return;
            if (bases_.on(1) && score(1, Unearned))
                return;
            bases_.batterTo(3, true);
        } else if (kind == ResultCode::ErrorD) {
            walkOffResult_ = homeBats();
            ShowErrorResult(engine_);
            if (bases_.on(3) && score(3, NotBattedIn))
                return;
            choiceOfLeadRunners(true);
        } else {
            // A plain error: the runner from third is never earned; no walk-off stops it.
            const int to[4] = {Scores, 3, 2, 1};
            moveAll(to, Unearned, true);
        }
    }

    // Forced runners move up one base; the batter takes first.
    void walk()
    {
        if (bases_.loaded())
            bases_.score(3, BattedIn);
        if (bases_.on(1) && bases_.on(2))
            bases_.move(2, 3);
        if (bases_.on(1))
            bases_.move(1, 2);
        bases_.batterTo(1, false);
    }

    // A wild pitch, passed ball or balk: every runner moves up one base. A passed ball names the
    // catcher as the fielder of the play once a runner moves.
    void betweenPitches(bool passedBall)
    {
        if (passedBall && !bases_.empty())
            play_.PlayFielderPos = QStringLiteral("C ");
        const int to[4] = {Scores, 3, 2, 0};
        moveAll(to, NotBattedIn, false);
    }

    void forcedGroundBall()
    {
        const int percent = play_.Dice.FielderChoicePercent;
        const bool first = bases_.on(1), second = bases_.on(2), third = bases_.on(3);
        if (first && second && third)
            play_.PlayFielderPos = percent <= 50 ? QStringLiteral("SS") : QStringLiteral("2B");
        else if (first && !third)
            play_.PlayFielderPos = percent <= FirstBaseThrowMaximum ? QStringLiteral("1B") : QStringLiteral("3B");
        else if (!first && (second || third))
            play_.PlayFielderPos = percent <= 34 ? QStringLiteral("1B")
                : percent <= 70                  ? QStringLiteral("2B")
                                                 : QStringLiteral("SS");
        const int to[4] = {Scores, 3, 2, 0};
        moveAll(to, BattedIn, false);
    }

    void sacrificeFly()
    {
        if (bases_.on(3))
            bases_.score(3, BattedIn);
        else
            play_.ResultCode = ResultCode::Fly;
    }

    void sacrificeFlyWithChoice()
    {
        if (bases_.on(3))
            bases_.score(3, BattedIn);
        if (bases_.on(1) || bases_.on(2)) {
            choiceOfLeadRunners(false);
            return;
        }
        if (play_.RunsOnPlay == 0)
            play_.ResultCode = ResultCode::Fly;
    }

    // A ground ball: the lead runner forced is out in the batter's place. No run scores.
    void groundBall()
    {
        const bool thirdOut = game_.Outs >= 3;
        const bool byFirstBaseman = play_.PlayFielderPos == TextCode("1B");
        const bool first = bases_.on(1), second = bases_.on(2), third = bases_.on(3);
        const int percent = play_.Dice.FielderChoicePercent;
        const auto fieldersChoice = [&](const char* animation) {
            if (thirdOut) {
                if (!byFirstBaseman && percent <= FirstBaseThrowMaximum)
                    play_.AnimationName = QStringLiteral("PlayAtSecond");
            } else if (!byFirstBaseman) {
                play_.AnimationName = QLatin1String(animation);
                play_.ResultCode = ResultCode::FieldersChoice;
            }
        };
        if (first && second && third) {
            bases_.out(3);
            bases_.move(2, 3);
            bases_.move(1, 2);
            bases_.batterTo(1, false);
            fieldersChoice("PlayAtHome");
        } else if (first && !third) {
            if (second)
                bases_.move(2, 3);
            bases_.out(1);
            bases_.batterTo(1, false);
            play_.ForceThrowFielder = forceThrowFielder(percent);
            fieldersChoice("PlayAtSecond");
        } else if (first && third) {
            if (!thirdOut) {
                DefensiveDecision(engine_);
                return;
            }
            play_.ForceThrowFielder = forceThrowFielder(percent);
            play_.AnimationName = QStringLiteral("PlayAtSecond");
            play_.ResultCode = ResultCode::FieldersChoice;
        } else if (thirdOut) {
            play_.ThirdOutGroundBall = false;
        }
    }

    void doublePlay()
    {
        const bool first = bases_.on(1), second = bases_.on(2), third = bases_.on(3);
        if (!first) {
            play_.ResultCode = ResultCode::Ground;
            return;
        }
        if (third) {
            // Loaded, or first and third: the defence chooses with fewer than two out.
            if (game_.Outs >= 2)
                ++game_.Outs;
            else
                DefensiveDecision(engine_);
            return;
        }
        ++game_.Outs;
        if (game_.Outs > 2)
            return;
        if (second)
            bases_.move(2, 3);
        bases_.out(1);
    }

    bool homeBats() const { return side_ == Side::Home; }

    GameEngine& engine_;
    GameState& game_;
    Play& play_;
    Side side_;
    Bases bases_;
    bool walkOffResult_ = false; // a run that puts the home team ahead ends the play at once
};

} // namespace

bool ScoreRunner(GameEngine& engine, Side side, int base, RunCredit credit)
{
    GameState& game = engine.game();
    Play& play = game.play;
    GameSide& batting = game.side(side);
    LineupDetails& lineup = batting.LineupDetails;
    Bases bases(engine, side);
    const int slot = base == BatterBox ? lineup.BatterUp : bases.runner(base);
    const bool reachedOnError = base != BatterBox && bases.mark(base);
    if (base != BatterBox)
        bases.out(base);
    ++batting.Runs;
    ++game.HalfInningRuns;
    ++play.RunsOnPlay;
    lineup.ScoredOnPlay[play.RunsOnPlay] = std::uint8_t(slot);
    const bool afterErrorWithTwoOut = game.Outs == 2 && game.ErrorInHalfInning;
    const bool earned = credit.mayBeEarned && !reachedOnError && !afterErrorWithTwoOut;
    const std::uint8_t bit = std::uint8_t(1u << ((play.RunsOnPlay - 1) & 7));
    play.EarnedRunsMask = std::uint8_t(earned ? play.EarnedRunsMask | bit : play.EarnedRunsMask & ~bit);
    if (earned)
        ++play.EarnedRunsOnPlay;
    if (credit.battedIn)
        ++play.RBIOnPlay;
    return side == Side::Home && game.Inning >= WalkOffInning && game.Home.Runs > game.Visitor.Runs;
}

void AdvanceRunners(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    Play& play = game.play;
    game.side(side).LineupDetails.ScoredOnPlay.fill(0);
    play.RunsOnPlay = play.EarnedRunsOnPlay = play.RBIOnPlay = 0;
    if (isHit(play.ResultCode))
        ++game.side(side).Hits;
    if (play.ResultCode == ResultCode::Error) {
        ++game.side(opposite(side)).Errors;
        game.ErrorInHalfInning = true;
    }
    Advance(engine, side).run();
}
