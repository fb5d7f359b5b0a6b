// The frame of every throw and the closing of a settled play.
#include "game/play/ResultFrame.h"

#include "game/cm/PitcherLimits.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/FieldingPlay.h"
#include "game/play/InningEnd.h"
#include "game/play/PitcherChartResult.h"
#include "game/play/PlayDice.h"
#include "game/record/BoxScore.h"
#include "game/record/ScoreMarks.h"
#include "game/running/IntentionalWalk.h"
#include "game/running/RunnerAdvance.h"
#include "game/sounds/EngineSounds.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <cstring>
#include <optional>

namespace {

constexpr double ErrorLabelSeconds = 1.5;

// Shows the charged fielder's position, holds it for the pause, then takes it away with an empty
// position. Without a charged fielder there is neither label nor pause.
void showErrorLabel(GameEngine& engine)
{
    const GameState& game = engine.game();
    const QString& position = game.play.ErrorFielderPos;
    if (position.isEmpty() || game.Modes.QuickPlayActive)
        return;
    GameView& view = *engine.seams().view;
    view.errorFielder(position);
    engine.seams().pacer->pause(ErrorLabelSeconds, PauseKind::ErrorLabel);
    view.errorFielder(QString());
}

} // namespace

// False tells the caller not to settle the throw: nothing was rolled, the network link holds it
// back, or an intentional walk was already closed here.
bool BeginThrow(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // A ChartRoll of 0 means there is no throw, so this returns before any flag or die is touched.
    if (play.ChartRoll == 0)
        return false;
    if (!play.AutoThrown)
        game.Modes.QuickPlayStopReached = false; // a person plays on after quick play stopped
    if (!game.Modes.QuickPlayActive)
        for (Side side : BothSides) {
            GameSide& team = game.side(side);
            if (team.StartLineupIdx != team.LineupIdx)
                team.LineupIdx = team.StartLineupIdx;
        }
    play.BatterInjured = false;
    // A throw from the other machine is settled with the dice it came with; rolling again here
    // would let the two games drift apart.
    if (!engine.throwFromPeer()) {
        PlayDiceSound(engine);
        RollPlayDice(*engine.seams().random, play.Dice, game.fielding().OutErrorScale);
        NetLink& net = *engine.seams().net;
        // This return comes after the dice are rolled but before the resets below, so the last
        // play's flags still stand while the throw is held back. A pending intentional walk is not
        // held.
        if (net.live() && !play.IntentionalWalkPending && !net.aboutToSettle(play))
            return false;
    }
    play.MgrDecisionOutcome.clear();
    // The manager-decision chart continues a pitch already shown, so the mark survives a throw on
    // it.
    if (play.SheetCode != ChartSheet::MgrDecision)
        play.PitchShown = false;
    // Cleared only on the pitcher's chart, so the computer's choice to steal lasts through throws
    // on the other sheets.
    if (play.SheetCode == ChartSheet::Pitcher)
        play.CompStealChosen = false;
    play.SqueezeFlyDoubleUp = false;
    play.InfieldHitThrow = false;
    play.ResultSoundPlayed = false;
    // Taken before the result can add outs, so later steps can still tell how many there were at
    // the throw.
    play.OutsAtThrow = game.Outs;
    play.BuntTypeAtThrow.clear();
    play.StealError.clear();
    play.ForceThrowFielder.clear();
    play.ErrorThrowPlay.clear();
    game.PitcherRestReminderPending = false;
    game.PitcherBattingReminderPending = false;
    play.PreviousSheetCode = play.SheetCode;

    if (play.IntentionalWalkPending) {
        // The walk skips the chart: it is sent, given its own plate appearance, run through the
        // runner advancement and closed. The pending flag is dropped before that, so the next
        // throw is not taken for a walk again.
        SendIntentionalWalk(engine);
        // A plate appearance of its own: nothing of the last play's fielders is charged again.
        StartPlateAppearance(game);
        play.IntentionalWalkPending = false;
        play.ResultCode = ResultCode::Walk;
        ProcessPlayResult(engine);
        ClosePitcherChartPlay(engine);
        return false;
    }
    engine.game().activeChart.currentRow = 1;
    return true;
}

// Works on play.ResultCode in place, so code that runs later sees the rewritten result and not the
// one the chart gave.
void ProcessPlayResult(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // The sound comes before the third-out rewrite, which would turn an outfield sacrifice fly
    // into a plain fly that is not in this list.
    if (isOneOf(play.ResultCode,
            {ResultCode::OutfieldSingle, ResultCode::OutfieldSinglePlus, ResultCode::OutfieldDouble,
                ResultCode::OutfieldFly, ResultCode::OutfieldSacrificeFly}))
        PlayResultSound(engine);
    if (game.Outs >= 3) {
        QString& code = play.ResultCode;
        if (code == ResultCode::DoublePlay || code == ResultCode::GroundStar)
            code = ResultCode::Ground;
        else if (code == ResultCode::SacrificeFly || code == ResultCode::OutfieldSacrificeFly)
            code = ResultCode::Fly;
        // A fly always stops here after the third out. A ground ball goes on to the runners with a
        // percent of 74 and stops with 75.
        if (code != ResultCode::Ground || play.Dice.FielderChoicePercent > 74)
            return;
        // A fielder already chosen is kept; only an empty position is looked up, and in the mode
        // that finds the fielder alone.
        if (play.PlayFielderPos.isEmpty()) {
            play.FieldingPlayCode = code;
            play.ThirdOutGroundBall = true;
            SetFieldingPlay(engine, FieldingMode::FielderOnly);
        }
    }
    AdvanceRunners(engine, game.battingSide());
}

void RecordPlay(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (game.Modes.QuickPlayStopReached || game.GameIsOver)
        return;
    game.CompMgrSubstitutionMade = false;
    const Side fielding = game.fieldingSide();
    PlayRecorded recorded;
    // Holds the error number past the catch, so the narration can run first and the log entry
    // follows it.
    std::optional<int> fault;
    try {
        UpdateBoxScore(game, recorded);
    } catch (const std::exception& error) {
        fault = errorNumber(error);
    }
    // These marks are read even after a fault, so a home run or run noted before the exception is
    // still told.
    if (recorded.homeRun)
        Narrate(engine, "HomeRunRBI");
    if (recorded.runsScored) {
        const GameSettings& settings = engine.program().settings;
        if (settings.GameAnimation != 0 && settings.BaseRunnerAnimation == 0 && gameSoundsOn(settings))
            PlayCrowdSound(engine, game.animationMemory.CrowdSoundPlayed);
        Narrate(engine, "RunsScored");
    }
    // The box score named is that of the side at bat: with the home side fielding it is the
    // visitors'.
    if (fault) {
        // What was recorded before the fault stays.
        WriteErrorLog(engine.program(),
            windowErrorLocation(QStringLiteral("frmGame"),
                fielding == Side::Home ? QStringLiteral("Update Visitor Box Score")
                                       : QStringLiteral("Update Home Box Score")),
            *fault);
    } else if (game.Outs < 3) {
        // Skipped after the third out and after a fault.
        CheckPitcherLimit(engine, fielding);
    }
    showErrorLabel(engine);
    // Cleared last, once the record and the narration are done, so the next play counts from zero.
    // The early return above leaves them as they are.
    play.RunsOnPlay = play.EarnedRunsOnPlay = play.RBIOnPlay = 0;
    play.RunnersThrownOutOnPlay = 0;
}

// The order matters: RecordPlay does nothing once the game is over, so the play must be recorded
// before CheckEndOfInning can end the game.
bool ClosePlay(GameEngine& engine, ClosingSteps steps)
{
    GameState& game = engine.game();
    RecordPlay(engine);
    if (steps.markScoreSheet)
        MarkScoreSheet(game, engine.program().rules.SpecialErrorRule != 0);
    else
        WriteScoreSheetPitching(game);
    engine.seams().view->scoreboardChanged();
    if (steps.checkEndOfInning)
        CheckEndOfInning(engine);
    if (game.GameIsOver) {
        game.InGameLineupChange = false;
        // A walk-off waits on the screen for its Game Over press: the field and the panels show
        // the winning play, not the state before it.
        if (game.GameOverPending) {
            engine.seams().view->labelsChanged();
            engine.seams().view->panelsChanged();
        }
        return false;
    }
    // Reached only while the game goes on, so the winning play leaves the batting order where it
    // was.
    if (steps.advanceBattingOrder)
        AdvanceBattingOrder(engine);
    engine.seams().view->labelsChanged();
    engine.seams().view->panelsChanged();
    return true;
}

void PutNextSheet(GameEngine& engine)
{
    GameState& game = engine.game();
    const bool staminaWaits = game.Visitor.StaminaCheckPending || game.Home.StaminaCheckPending;
    // While a lineup screen waits for a stamina check, the due flag stays set and a later call
    // puts the sheet in force. It is cleared before the sheet is put, so one due check leads to
    // one stamina sheet.
    if (game.StaminaCheckDue && !staminaWaits && engine.hasSheet(ChartSheet::PitcherStamina)) {
        game.StaminaCheckDue = false;
        engine.putSheet(ChartSheet::PitcherStamina);
        return;
    }
    engine.putSheet(ChartSheet::Pitcher);
}

void ShowRolledCell(GameEngine& engine)
{
    GameState& game = engine.game();
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(chart.currentRow, game.play.ChartRoll);
    game.play.Result = ResultLabel{
        text.isEmpty() ? QStringLiteral(" ") : text, chart.cellColor(chart.currentRow, game.play.ChartRoll), 0};
}

// The view is told in every case; only the pause depends on the settings, and it is left out in
// quick play, with a delay of 0 or with the chart hidden.
void ResultPause(GameEngine& engine)
{
    GameState& game = engine.game();
    const GameSettings& settings = engine.program().settings;
    engine.seams().view->resultShown(game.play.ResultCode);
    if (settings.PlayResultDelay > 0 && !game.Modes.QuickPlayActive && settings.HideChartDuringGame == 0)
        engine.seams().pacer->pause(settings.PlayResultDelay, PauseKind::Result);
}

void Animate(GameEngine& engine, const char* name)
{
    engine.game().play.AnimationName = QLatin1String(name);
    AnimatePlay(engine);
}

// The order comes from the caller's list, not from the order of the set calls. A key set twice is
// narrated once because of the break, and a key missing from the list is not narrated.
void ResultNarratives::narrate(GameEngine& engine, std::initializer_list<const char*> order) const
{
    for (const char* key : order)
        for (const char* set : keys_)
            if (std::strcmp(key, set) == 0) {
                Narrate(engine, key);
                break;
            }
}
