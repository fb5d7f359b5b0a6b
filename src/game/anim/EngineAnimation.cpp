// The play in progress handed to the animation.
#include "game/anim/EngineAnimation.h"

#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "program/Program.h"

// Carries the play in progress between the engine and its animation. animationPlayOf gathers
// names, codes, runners and settings into one AnimationPlay, which the routes read in place of the
// engine. The hooks lead back the other way: they sound and narrate through the engine and set
// flags on its play while the animation runs. The sound data is handed over by pointer, so the
// program must outlive the AnimationPlay.
AnimationPlay animationPlayOf(GameEngine& engine)
{
    const GameState& game = engine.game();
    const Play& play = game.play;
    const GameSettings& settings = engine.program().settings;
    const LineupDetails& batting = game.batting().LineupDetails;
    AnimationPlay shown;
    shown.AnimationName = play.AnimationName;
    shown.ResultCode = play.ResultCode;
    shown.FieldingPlayCode = play.FieldingPlayCode;
    shown.SheetCode = play.SheetCode;
    shown.ErrorCode = play.ErrorCode;
    shown.MgrDecisionOutcome = play.MgrDecisionOutcome;
    shown.StealTarget = play.StealTarget;
    shown.PlayFielderPos = play.PlayFielderPos;
    shown.ErrorThrowPlay = play.ErrorThrowPlay;
    shown.ForceThrowFielder = play.ForceThrowFielder;
    shown.BuntTypeAtThrow = play.BuntTypeAtThrow;
    shown.HitPercent = play.Dice.PlayPercent2;
    shown.MDRunnerTargetBase = play.MDRunnerTargetBase;
    shown.batting = game.battingSide();
    shown.Outs = game.Outs;
    shown.OutRecorded = OutRecorded(game);
    // The lineup holds the batting slot of the man on each base, and 0 means an empty base.
    shown.SideRunnerOnFirst = batting.RunnerOnFirst != 0;
    shown.SideRunnerOnSecond = batting.RunnerOnSecond != 0;
    shown.BaseRunnerAnimation = settings.BaseRunnerAnimation != 0;
    shown.GameSounds = settings.GameSounds != 0;
    shown.UserGamePlaySounds = settings.UserGamePlaySounds != 0;
    shown.GameAniSpeed2 = settings.GameAniSpeed2;
    shown.userSounds = &engine.program().gameData;
    return shown;
}

void EngineAnimationHooks::crowdSound(bool crowdCheered)
{
    PlayCrowdSound(engine_, crowdCheered);
}

void EngineAnimationHooks::narrateHomeRunSecondLine()
{
    Narrate(engine_, "HomeRun2");
    // Set after Narrate, so that Done is the value that remains once the line is written.
    engine_.game().pbp.PlayByPlayEvent = QStringLiteral("Done");
}

// This only raises the flag; none of the hooks lowers it again.
void EngineAnimationHooks::infieldHitHandedBack()
{
    engine_.game().play.InfieldHitThrow = true;
}

bool EngineAnimationHooks::resultSoundPlayed() const
{
    return engine_.game().play.ResultSoundPlayed;
}

void EngineAnimationHooks::setResultSoundPlayed()
{
    engine_.game().play.ResultSoundPlayed = true;
}
