// The name=value lines at the end of a saved game: the state the comma-separated records do
// not hold. One list of names serves the writer and the reader, so neither can forget a field
// the other knows.
#pragma once

#include "state/game/GameState.h"

#include <QString>

// Walks the saved fields of a game and hands each, with its name, to a visitor by reference, so
// one walk can fill the fields or write them out. visitGameExtras is the root: it covers the
// game-wide fields, then enters the play and both sides through the visitor's prefixed call, and a
// side enters its lineup details the same way. A full name is the prefix in force plus the name
// given here. Those names are the file format, so changing one parts it from the files already
// written. The extraName overloads bring both kinds of name to QString.
inline QString extraName(const char* name)
{
    return QLatin1String(name);
}
// Takes the names joined inside the loops, such as "Result.Caption", so that a visitor can treat
// them and the plain literals alike.
inline QString extraName(const QString& name)
{
    return name;
}

// The innings of runs the fixed lines hold; a longer game names the rest among the extras.
inline constexpr int RecordedInnings = 30;

// The prefix a visitor puts before each name; `prefixed` lengthens it while it visits a part.
struct ExtraNames {
    // Empty until the first prefixed call, so the names visitGameExtras gives directly stand bare
    // in the file.
    QString prefix;

    // Calls may nest: "Visitor." followed by "LineupDetails." makes the batter-up field
    // "Visitor.LineupDetails.BatterUp". The prefix has its old value again when the call returns.
    template <typename F> void prefixed(const char* more, F&& visit)
    {
        // A full copy is kept, so the return to the old prefix doesn't depend on what the nested
        // visit did to it.
        const QString kept = prefix;
        prefix += QLatin1String(more);
        visit();
        prefix = kept;
    }
};

// Calls v(name, field) for every field kept by name. `v` takes QString, ChartSheet (by its code),
// the integer types, double, bool and OneBased arrays of them (named "name.1" ... by the visitor);
// v.flag(name, field) takes the game's flags, which the file keeps as -1 and 0 (a bool of v(...) is
// kept as 1 and 0).
template <typename V> void visitPlayExtras(V& v, Play& p)
{
    // The header line holds the sheet too. The extras are read after it, so a sheet named here
    // takes the place of the header's.
    v("SheetCode", p.SheetCode);
    v("PreviousSheetCode", p.PreviousSheetCode);
    v("ResultCode", p.ResultCode);
    v("PitcherModifier", p.PitcherModifier);
    v("ParkModifier", p.ParkModifier);
    v("YearModifier", p.YearModifier);
    v("BBSOThreshold", p.BBSOThreshold);
    // Choosing between flag and a plain call is part of the format: a set flag is written as -1
    // but a set bool as 1, so moving a field from one to the other changes its text.
    v.flag("IntentionalWalkPending", p.IntentionalWalkPending);
    v("DiceThrow", p.DiceThrow);
    v("ChartRoll", p.ChartRoll);
    v.flag("AutoThrown", p.AutoThrown);
    v.flag("PreviousPlayAvailable", p.PreviousPlayAvailable);
    // The dice fields are named without their Dice part, directly among the play's own names. A
    // new field of Play must therefore not take the name of a dice field, or both would claim one
    // line.
    v("PlayPercent1", p.Dice.PlayPercent1);
    v("PlayPercent2", p.Dice.PlayPercent2);
    v("PlayPercent3", p.Dice.PlayPercent3);
    v("FieldingRoll", p.Dice.FieldingRoll);
    v("OutErrorRoll", p.Dice.OutErrorRoll);
    v("ErrorColumn", p.Dice.ErrorColumn);
    v("PlayPercent4", p.Dice.PlayPercent4);
    v("PlayPercent5", p.Dice.PlayPercent5);
    v("PlayPercent6", p.Dice.PlayPercent6);
    v("FielderChoicePercent", p.Dice.FielderChoicePercent);
    v("ErrorTypeRoll", p.Dice.ErrorTypeRoll);
    v("PlayFielderPos", p.PlayFielderPos);
    v("ErrorFielderPos", p.ErrorFielderPos);
    v("ThrowToFielderPos", p.ThrowToFielderPos);
    v("ForceThrowFielder", p.ForceThrowFielder);
    v("ErrorCode", p.ErrorCode);
    v("FieldingPlayCode", p.FieldingPlayCode);
    v.flag("ErrorFielderLookup", p.ErrorFielderLookup);
    v.flag("ThirdOutGroundBall", p.ThirdOutGroundBall);
    v.flag("DefenceAutoOut", p.DefenceAutoOut);
    v.flag("PitcherChartOut", p.PitcherChartOut);
    v.flag("DeepDrive", p.DeepDrive);
    v.flag("DownTheLineHit", p.DownTheLineHit);
    v("ErrorThrowPlay", p.ErrorThrowPlay);
    v("AnimationName", p.AnimationName);
    v("FollowUpAnimation", p.FollowUpAnimation);
    v.flag("PitchShown", p.PitchShown);
    v.flag("ResultSoundPlayed", p.ResultSoundPlayed);
    v.flag("InfieldHitThrow", p.InfieldHitThrow);
    v("OutsAtThrow", p.OutsAtThrow);
    // The first pair is spelled out because it fixes the element type; the braced ones after it
    // convert to that type. Pointers are used so that the visitor reaches the labels of the play
    // itself, not copies. Four labels with three parts each give twelve names.
    for (auto [name, label] : {std::pair{"Result", &p.Result}, {"ErrorResult", &p.ErrorResult},
             {"ParkResult", &p.ParkResult}, {"YearResult", &p.YearResult}}) {
        // With the "Play." prefix in force, the first pass gives "Play.Result.Caption".
        v(QLatin1String(name) + QLatin1String(".Caption"), label->Caption);
        v(QLatin1String(name) + QLatin1String(".BackColor"), label->BackColor);
        v(QLatin1String(name) + QLatin1String(".ForeColor"), label->ForeColor);
    }
    v("RunnerChoice", p.RunnerChoice);
    v("MgrDecColumn", p.MgrDecColumn);
    v("MgrDecisionOutcome", p.MgrDecisionOutcome);
    v("MDRunnerTargetBase", p.MDRunnerTargetBase);
    v("BuntPlayCode", p.BuntPlayCode);
    v.flag("BuntFoulOutFlag", p.BuntFoulOutFlag);
    v.flag("SqueezeFlyDoubleUp", p.SqueezeFlyDoubleUp);
    v.flag("CompStealChosen", p.CompStealChosen);
    v.flag("AwaitingRemoteDecision", p.AwaitingRemoteDecision);
    v.flag("BatterInjured", p.BatterInjured);
    v("BuntTypeAtThrow", p.BuntTypeAtThrow);
    v("StealError", p.StealError);
    v("InjuredRole", p.InjuredRole);
    v("BuntType", p.BuntType);
    v("BuntChartColumn", p.BuntChartColumn);
    v.flag("SecondBuntAttempt", p.SecondBuntAttempt);
    v.flag("BuntButtonPressed", p.BuntButtonPressed);
    v.flag("StealButtonPressed", p.StealButtonPressed);
    v.flag("HumanChoice", p.HumanChoice);
    v("StealChartColumn", p.StealChartColumn);
    v("StealRunRating", p.StealRunRating);
    v.flag("InjuryCheckPending", p.InjuryCheckPending);
    v("InjuredBatterSlot", p.InjuredBatterSlot);
    v("InjuryNumber", p.InjuryNumber);
    v("RunsOnPlay", p.RunsOnPlay);
    v("EarnedRunsOnPlay", p.EarnedRunsOnPlay);
    v("EarnedRunsMask", p.EarnedRunsMask);
    v("RunnersThrownOutOnPlay", p.RunnersThrownOutOnPlay);
    v("RBIOnPlay", p.RBIOnPlay);
    v("RbiForScoreSheet", p.RbiForScoreSheet);
    v("StealTarget", p.StealTarget);
    v("StealRunnerFrom1B", p.StealRunnerFrom1B);
    v("StealRunnerFrom2B", p.StealRunnerFrom2B);
    v("StealRunnerFrom3B", p.StealRunnerFrom3B);
}

// Visited inside visitSideExtras's "LineupDetails." prefix, once for each side. Array fields go to
// the visitor whole, in one call, and it numbers the elements.
template <typename V> void visitLineupDetails(V& v, LineupDetails& d)
{
    v("PlayerName", d.PlayerName);
    v("ImageFile", d.ImageFile);
    v("Position", d.Position);
    v("PositionRating", d.PositionRating);
    v("ErrorRating", d.ErrorRating);
    v("RunRating", d.RunRating);
    v("BuntRating", d.BuntRating);
    v("PlayerID", d.PlayerID);
    v("Bats", d.Bats);
    v("PlayerType", d.PlayerType);
    v("ActualABPerGame", d.ActualABPerGame);
    v("PitcherName", d.PitcherName);
    v("PitcherImageFile", d.PitcherImageFile);
    v("PitcherID", d.PitcherID);
    v("PitcherPositionRating", d.PitcherPositionRating);
    v("PitcherErrorRating", d.PitcherErrorRating);
    v("PitcherThrows", d.PitcherThrows);
    v("PitcherType", d.PitcherType);
    v("PitcherTiredRating", d.PitcherTiredRating);
    v("PitcherSecondWindRating", d.PitcherSecondWindRating);
    v.flag("PitcherTired", d.PitcherTired);
    v.flag("PitcherIntermediateTired", d.PitcherIntermediateTired);
    v.flag("PitcherChartHasRedOrBlue", d.PitcherChartHasRedOrBlue);
    v("PitcherActualOutsPerGame", d.PitcherActualOutsPerGame);
    v("PitcherActualBFPerGame", d.PitcherActualBFPerGame);
    // The batter up and the three runners are also in the header, which holds them to slots 0 to
    // 9. Since these lines are read later and may replace them, the reader tests the slots again
    // at the end.
    v("BatterUp", d.BatterUp);
    v("RunnerOnFirst", d.RunnerOnFirst);
    v("RunnerOnSecond", d.RunnerOnSecond);
    v("RunnerOnThird", d.RunnerOnThird);
    v.flag("RunnerOnFirstReachedOnError", d.RunnerOnFirstReachedOnError);
    v.flag("RunnerOnSecondReachedOnError", d.RunnerOnSecondReachedOnError);
    v.flag("RunnerOnThirdReachedOnError", d.RunnerOnThirdReachedOnError);
    v("RunnerOnFirstPitcher", d.RunnerOnFirstPitcher);
    v("RunnerOnSecondPitcher", d.RunnerOnSecondPitcher);
    v("RunnerOnThirdPitcher", d.RunnerOnThirdPitcher);
    // A list of batting slots; the reader refuses a game in which one is above 9.
    v("ScoredOnPlay", d.ScoredOnPlay);
    v.flag("CatcherIRating", d.CatcherIRating);
    v.flag("CatcherORating", d.CatcherORating);
    v.flag("AutoOutRoll10", d.AutoOutRoll10);
    v.flag("AutoOutRoll11", d.AutoOutRoll11);
    v.flag("AutoOutRoll12", d.AutoOutRoll12);
    v.flag("AutoOutRoll13", d.AutoOutRoll13);
    v.flag("AutoOutRoll14", d.AutoOutRoll14);
    v.flag("AutoOutRoll15", d.AutoOutRoll15);
}

// A side's fields by name; the visitor's prefix tells the sides apart.
template <typename V> void visitSideExtras(V& v, GameSide& s)
{
    v("TeamName", s.TeamName);
    // The dots in these names are plain text, not a prefixed call; the visitor's side still gives
    // "Visitor.Team.lgIdx".
    v("Team.lgIdx", s.Team.lgIdx);
    // The header keeps one pair of colours for each side: the Rd pair for the visitors and the Hm
    // pair for the home side. Naming all four here keeps the other pair as well.
    v("Team.RdBackClr", s.Team.RdBackClr);
    v("Team.RdForeClr", s.Team.RdForeClr);
    v("Team.HmBackClr", s.Team.HmBackClr);
    v("Team.HmForeClr", s.Team.HmForeClr);
    v.flag("Team.ComputerManaged", s.Team.ComputerManaged);
    v.flag("Team.AlwaysHumanManaged", s.Team.AlwaysHumanManaged);
    v("Team.AnthemType", s.Team.AnthemType);
    v("LineupNbr", s.LineupNbr);
    v("GamesPlayed", s.GamesPlayed);
    v("SeasonGamesPlayed", s.SeasonGamesPlayed);
    v("TourneyGamesPlayed", s.TourneyGamesPlayed);
    v("SeriesWins", s.SeriesWins);
    // The reader first sets this equal to LineupIdx, which is what stays when a file has no such
    // line.
    v("StartLineupIdx", s.StartLineupIdx);
    v("DRTotal", s.DRTotal);
    v("AutoOutsText", s.AutoOutsText);
    v.flag("RestingReleased", s.RestingReleased);
    v("StarterID", s.StarterID);
    v("Tendencies.Bunting", s.Tendencies.Bunting);
    v("Tendencies.BaseStealing", s.Tendencies.BaseStealing);
    v("Tendencies.BaseRunning", s.Tendencies.BaseRunning);
    v("Tendencies.PinchHitting", s.Tendencies.PinchHitting);
    v("Tendencies.PinchRunning", s.Tendencies.PinchRunning);
    v("Tendencies.RelieverUsage", s.Tendencies.RelieverUsage);
    v("Tendencies.DefensiveSubs", s.Tendencies.DefensiveSubs);
    v("AvailableStarters", s.AvailableStarters);
    v.flag("DefenseChanged", s.DefenseChanged);
    v.flag("StaminaCheckPending", s.StaminaCheckPending);
    v("PitcherBattedInning", s.PitcherBattedInning);
    v.flag("CloserIn", s.CloserIn);
    v.flag("CloserSituation", s.CloserSituation);
    v.flag("UnrestedPitchersUsed", s.UnrestedPitchersUsed);
    // The lambda holds references and runs before prefixed returns, so neither the visitor nor the
    // side can go out of scope under it.
    v.prefixed("LineupDetails.", [&] { visitLineupDetails(v, s.LineupDetails); });
}

// The game-wide fields by name.
template <typename V> void visitGameExtras(V& v, GameState& g)
{
    v.flag("HomeNinthNotPlayed", g.HomeNinthNotPlayed);
    v.flag("GameOverPending", g.GameOverPending);
    v.flag("StaminaCheckDue", g.StaminaCheckDue);
    v.flag("ErrorInHalfInning", g.ErrorInHalfInning);
    v.flag("CompBuntedThisHalf", g.CompBuntedThisHalf);
    v.flag("ReplacementRequired", g.ReplacementRequired);
    v.flag("SkipNextBatterAdvance", g.SkipNextBatterAdvance);
    v.flag("CompMgrSubstitutionMade", g.CompMgrSubstitutionMade);
    v("SkippedFieldingCredits", g.SkippedFieldingCredits);
    v.flag("PitcherRestReminderPending", g.PitcherRestReminderPending);
    v.flag("PitcherBattingReminderPending", g.PitcherBattingReminderPending);
    v("ReminderText", g.ReminderText);
    v("UnattendedStopText", g.UnattendedStopText);
    // These roles are apart from the game's Roles, which have a fixed line of their own. The names
    // end in a dot so that the part can be added directly, as in "SavedRoles.Home.Subs".
    for (auto [name, roles] :
        {std::pair{"SavedRoles.Visitor.", &g.SavedRoles.Visitor}, {"SavedRoles.Home.", &g.SavedRoles.Home}}) {
        v.flag(QLatin1String(name) + QLatin1String("Lineups"), roles->Lineups);
        v.flag(QLatin1String(name) + QLatin1String("Subs"), roles->Subs);
        v.flag(QLatin1String(name) + QLatin1String("Game"), roles->Game);
    }
    // The name and its look must be paired correctly, as nothing else ties them together. The
    // first pass gives "ScoreSheet.VisitorBatters.WordWrap".
    for (auto [name, look] :
        {std::pair{"VisitorBatters", &g.scoreSheet.VisitorBattersLook}, {"HomeBatters", &g.scoreSheet.HomeBattersLook},
            {"VisitorPitchers", &g.scoreSheet.VisitorPitchersLook}, {"HomePitchers", &g.scoreSheet.HomePitchersLook}}) {
        v(QLatin1String("ScoreSheet.") + QLatin1String(name) + QLatin1String(".WordWrap"), look->WordWrap);
        v(QLatin1String("ScoreSheet.") + QLatin1String(name) + QLatin1String(".VerticalScrollBar"),
            look->VerticalScrollBar);
    }
    v("AnimationMemory.StepCount", g.animationMemory.StepCount);
    v("AnimationMemory.WorkRoll", g.animationMemory.WorkRoll);
    v("AnimationMemory.BatterFastFactor", g.animationMemory.BatterFastFactor);
    v("AnimationMemory.BatterSlowFactor", g.animationMemory.BatterSlowFactor);
    v("AnimationMemory.CrowdSoundPlayed", g.animationMemory.CrowdSoundPlayed);
    // The names say Narrative while the fields live in pbp; the text in the file need not follow
    // the member's name.
    v("Narrative.RunnerName", g.pbp.RunnerName);
    v("Narrative.InjuredPlayerName", g.pbp.InjuredPlayerName);
    v("Narrative.InjuredTeamName", g.pbp.InjuredTeamName);
    // The three parts need distinct prefixes. Without them both sides would give the same names,
    // such as "TeamName", and one side's line could not be told from the other's.
    v.prefixed("Play.", [&] { visitPlayExtras(v, g.play); });
    v.prefixed("Visitor.", [&] { visitSideExtras(v, g.Visitor); });
    v.prefixed("Home.", [&] { visitSideExtras(v, g.Home); });
}
