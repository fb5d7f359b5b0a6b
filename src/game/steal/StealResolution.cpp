// The steal play on the bases: the runners, the runs and the errors of a settled steal cell.
#include "game/steal/StealResolution.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/running/Bases.h"
#include "game/running/RunnerAdvance.h"
#include "program/Program.h"

namespace {

void chargeError(GameEngine& engine, const QString& position)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const QString fielder = position == TextCode("C") ? QStringLiteral("C ") : position;
    play.PlayFielderPos = fielder;
    GameSide& fielding = game.fielding();
    ++fielding.Errors;
    if (const auto found = FindGameFielder(fielding, fielder))
        ++fielding.GameFielders[*found].Errors;
}

} // namespace

void ResolveSteal(GameEngine& engine, bool errorOnThrow)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Side side = game.battingSide();
    Bases bases(engine, side);
    game.side(side).LineupDetails.ScoredOnPlay.fill(0);
    play.RunsOnPlay = play.EarnedRunsOnPlay = play.RBIOnPlay = 0;
    const QString code = play.ResultCode;
    const bool caught = code == ResultCode::CaughtStealing || code == ResultCode::PickedOff;
    const bool balk = code == ResultCode::Balk;
    const bool stolen = code == ResultCode::StolenBase;
    const bool catcherError = stolen && play.StealError == ResultCode::Error;
    const auto throwError = [&] {
        chargeError(engine, play.ErrorFielderPos);
        game.ErrorInHalfInning = true;
        play.ResultCode = ResultCode::CaughtStealingError;
    };
    const QString& target = play.StealTarget;
    if (target == TextCode("2")) {
        play.StealRunnerFrom1B = bases.runner(1);
        if (caught) {
            bases.out(1);
        } else if (catcherError) {
            chargeError(engine, QStringLiteral("C "));
            if (bases.on(3))
                bases.score(3, Unearned);
            bases.move(1, 3);
        } else if (errorOnThrow) {
            throwError();
            bases.move(1, 2);
        } else if (stolen) {
            bases.move(1, 2);
        } else if (balk) {
            play.StealRunnerFrom1B = 0;
            if (bases.on(3))
                bases.score(3, NotBattedIn);
            bases.move(1, 2);
        } else {
            play.StealRunnerFrom1B = 0;
        }
    } else if (target == TextCode("3")) {
        play.StealRunnerFrom2B = bases.runner(2);
        if (caught) {
            bases.out(2);
        } else if (catcherError) {
            chargeError(engine, QStringLiteral("C "));
            bases.score(2, Unearned);
            if (bases.on(1))
                bases.move(1, 3);
        } else if (errorOnThrow) {
            throwError();
            bases.move(2, 3);
        } else if (stolen) {
            bases.move(2, 3);
        } else if (balk) {
            play.StealRunnerFrom2B = 0;
            bases.move(2, 3);
            if (bases.on(1))
                bases.move(1, 2);
        } else {
            play.StealRunnerFrom2B = 0;
        }
    } else if (target == TextCode("H")) {
        play.StealRunnerFrom3B = bases.runner(3);
        if (caught) {
            bases.out(3);
        } else if (errorOnThrow) {
            throwError();
            bases.score(3, Unearned);
        } else if (stolen || balk) {
            if (catcherError)
                chargeError(engine, QStringLiteral("C "));
            bases.score(3, NotBattedIn);
            if (catcherError || balk) {
                if (bases.on(2))
                    bases.move(2, 3);
                if (bases.on(1))
                    bases.move(1, 2);
            }
            if (balk)
                play.StealRunnerFrom3B = 0;
        } else {
            play.StealRunnerFrom3B = 0;
        }
    }
    play.HumanChoice = false;
}
