// The bunt's runners, runs, hits, errors and outs, sacrifice and squeeze.
#include "game/bunt/BuntResolution.h"

#include "game/bunt/BuntDecision.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/play/ResultFrame.h"
#include "game/running/Bases.h"
#include "game/running/DefensiveDecision.h"
#include "game/steal/StealSheet.h"
#include "program/Program.h"

namespace {

constexpr int StealOfHomeRow = 13; // the stolen-base chart's row before home for run rating 0

class BuntOnBases {
public:
    BuntOnBases(GameEngine& engine)
        : engine_(engine)
        , game_(engine.game())
        , play_(game_.play)
        , side_(game_.battingSide())
        , bases_(engine, side_)
    {
        game_.side(side_).LineupDetails.ScoredOnPlay.fill(0);
        play_.RunsOnPlay = play_.EarnedRunsOnPlay = play_.RBIOnPlay = 0;
    }

    void sacrifice(const QString& code)
    {
        const bool first = bases_.on(1), second = bases_.on(2), third = bases_.on(3);
        if (code == ResultCode::Single) {
            single();
        } else if (code == ResultCode::SacrificeHit) {
            advance();
        } else if (code == ResultCode::FieldersChoice) {
            safeOnSacrifice(false);
        } else if (code == ResultCode::Error) {
            safeOnSacrifice(true);
        } else if (code == ResultCode::Ground) {
            if (first && !third) {
                if (second)
                    bases_.move(2, 3);
                bases_.out(1);
                bases_.batterTo(1, false);
                play_.ResultCode = ResultCode::FieldersChoice;
            }
        } else if (code == ResultCode::DoublePlay) {
            if (first && !third && game_.Outs < 3) {
                // The runner from first is out too, even when his out ends the half-inning: the
                // play stays a double play, so that the pitcher is credited both outs.
                ++game_.Outs;
                bases_.out(1);
                if (second)
                    bases_.move(2, 3);
            } else {
                // Only the batter is out: nobody is forced (second alone), the batter's out was
                // the third, or first and third hold.
                play_.ResultCode = ResultCode::Ground;
            }
        }
    }

    void squeeze(const QString& code)
    {
        const bool first = bases_.on(1), second = bases_.on(2), third = bases_.on(3);
        if (code == ResultCode::Single) {
            scoreFromThird();
            single();
        } else if (code == ResultCode::SacrificeHit) {
            scoreFromThird();
            advance();
        } else if (code == ResultCode::FieldersChoice) {
            scoreFromThird();
            safeOnSacrifice(false);
        } else if (code == ResultCode::Error) {
            chargeError();
            scoreFromThird();
            safeOnSacrifice(true, false);
        } else if (code == ResultCode::Fly) {
            play_.SqueezeFlyDoubleUp = true;
            ++game_.Outs;
            bases_.out(3);
        } else if (code == ResultCode::Ground) {
            if (first && second && third) {
                bases_.out(3);
                bases_.move(2, 3);
                bases_.move(1, 2);
                bases_.batterTo(1, false);
                play_.ResultCode = ResultCode::FieldersChoice;
            } else if (first && third && game_.Outs < 3) {
                // After a third out nobody may score: the defence has nothing to decide.
                DefensiveDecision(engine_);
            }
        } else if (code == ResultCode::DoublePlay) {
            if (first && third && game_.Outs < 2) {
                DefensiveDecision(engine_);
            } else if (first && third && game_.Outs == 2) {
                // The runner from first is out as well, for the third out: a double play.
                ++game_.Outs;
            } else {
                // Only the batter is out: the third out was made already, or nobody is forced
                // (third alone, second and third).
                play_.ResultCode = ResultCode::Ground;
            }
        }
    }

    // The runner on third on a missed squeeze is running: his steal of home is put in force.
    void missedSqueeze()
    {
        play_.BuntType.clear();
        const LineupDetails& own = game_.side(side_).LineupDetails;
        const int rating = own.RunRating[std::clamp<int>(own.RunnerOnThird, 1, 9)];
        play_.StealRunRating = QString::number(rating);
        if (rating >= 0 && rating <= 5)
            play_.StealChartColumn = std::uint8_t(StealOfHomeRow + rating);
        play_.StealTarget = QStringLiteral("H");
        PutStealSheet(engine_);
    }

private:
    void advance()
    {
        if (bases_.on(2))
            bases_.move(2, 3);
        if (bases_.on(1))
            bases_.move(1, 2);
    }

    void single()
    {
        ++game_.side(side_).Hits;
        advance();
        bases_.batterTo(1, false);
    }

    void scoreFromThird()
    {
        if (bases_.on(3))
            bases_.score(3, BattedIn);
    }

    void chargeError()
    {
        ++game_.side(opposite(side_)).Errors;
        game_.ErrorInHalfInning = true;
    }

    // The runners move up and the batter is safe at first: a sacrifice all the same.
    void safeOnSacrifice(bool onError, bool charge = true)
    {
        if (onError && charge)
            chargeError();
        advance();
        bases_.batterTo(1, onError);
        play_.ResultCode = ResultCode::SacrificeHit;
        play_.BuntPlayCode = onError ? ResultCode::SacrificeHitError : ResultCode::SacrificeHitFielded;
    }

    GameEngine& engine_;
    GameState& game_;
    Play& play_;
    Side side_;
    Bases bases_;
};

} // namespace

void ResolveBuntPlay(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul) {
        BuntDecision(engine, play.BuntButtonPressed, true);
        return;
    }
    BuntOnBases bunt(engine);
    const QString code = play.ResultCode;
    const bool missed = play.BuntPlayCode == ResultCode::Strikeout;
    if (play.BuntType == TextCode("S")) {
        if (missed) {
            // A missed sacrifice is a strike: the same batter faces the pitcher's chart, and the
            // bunt decision may come again.
            play.BuntPlayCode.clear();
            Animate(engine, "PitcherToCatcher");
        } else {
            bunt.sacrifice(code);
        }
    } else if (play.BuntType == TextCode("Z")) {
        if (missed) {
            bunt.missedSqueeze();
            return;
        }
        bunt.squeeze(code);
    }
    play.HumanChoice = false;
    play.BuntType.clear();
    play.SecondBuntAttempt = false;
}
