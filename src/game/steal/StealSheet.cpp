// The stolen-base chart "S": its row put in force, and the throw that settles the steal.
#include "game/steal/StealSheet.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/ErrorRatings.h"
#include "game/play/ResultFrame.h"
#include "game/record/ThrowReceivers.h"
#include "game/steal/StealResolution.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

#include <utility>

namespace {

constexpr int ChartColumns = 32;

} // namespace

void PutStealSheet(GameEngine& engine)
{
    engine.putSheet(ChartSheet::Steal);
}

void StealSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    engine.keepPreviousChart();
    play.AutoThrown = false;
    ActiveChart& chart = game.activeChart;
    chart.startSheet(2, ChartColumns);
    chart.currentRow = 1;
    const StolenBaseChartRecord& row = program.gameData.StolenBaseChart[std::clamp<int>(play.StealChartColumn, 1, 18)];
    if (chart.shown)
        chart.setRowLabel(1, QStringLiteral("Steal of %1 Chart").arg(stealBaseWord(play.StealTarget)));
    chart.setCells<std::int32_t>(1, FirstChartNumber, row.Roll.span(), row.RollColor.span());
    chart.setExtraColumn(1, 31, row.RunRating, ChartColour::White);
    chart.setHeader(ChartSheet::Steal, QString(), false, false);
    NetLink& net = *engine.seams().net;
    if (net.live() && net.holdsControl() && !game.GameLoading)
        net.send(QStringLiteral("GSB,%1,%2,").arg(play.StealChartColumn).arg(play.StealTarget));
    if (!engine.throwsAtOnce())
        return;
    play.IntentionalWalkPending = false;
    engine.requestAutoThrow();
}

QString stealBaseWord(const QString& target)
{
    return target == TextCode("H") ? QStringLiteral("Home") : target + QStringLiteral("B");
}

namespace {

// Reads the rolled cell into ResultCode and StealError; an out adds to Outs.
void classifyStealCell(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(1, play.ChartRoll).trimmed();
    const std::uint32_t colour = chart.cellColor(1, play.ChartRoll);
    play.ResultCode.clear();
    play.StealError.clear();
    if (colour == ChartColour::Green && (text.isEmpty() || text == ResultCode::Error)) {
        play.ResultCode = ResultCode::StolenBase;
        if (!text.isEmpty()) {
            play.StealError = ResultCode::Error;
            play.ErrorFielderPos = QStringLiteral("C ");
        }
    } else if (colour == ChartColour::Red) {
        play.ResultCode = text.isEmpty() ? ResultCode::CaughtStealing : ResultCode::PickedOff;
        ++game.Outs;
    } else if (text == ResultCode::Balk) {
        play.ResultCode = ResultCode::Balk;
    } else if (text == ResultCode::Error) {
        if (QString receiver = StealThrowReceiver(game, play.StealTarget); !receiver.isEmpty())
            play.ErrorFielderPos = std::move(receiver);
        ApplyFielderErrorRating(engine);
        if (!play.ErrorFielderPos.isEmpty()) {
            play.StealError = ResultCode::Error;
        } else {
            ++game.Outs;
            play.ResultCode = ResultCode::CaughtStealing;
        }
    }
}

// The narrative and animation of the steal play as it happens, before the runners move.
std::pair<const char*, const char*> firstStealEvent(const Play& play, bool errorOnThrow)
{
    const QString& code = play.ResultCode;
    if (code == ResultCode::StolenBase)
        return play.StealError.isEmpty() ? std::pair{"SBSafe", "SBSafe"} : std::pair{"SBSafeError", "SBSafeError"};
    if (errorOnThrow)
        return {"SBrror", "SBError"};
    if (code == ResultCode::CaughtStealing)
        return {"SBOut", "SBOut"};
    if (code == ResultCode::PickedOff)
        return {"PickOff", "PickOff"};
    if (code == ResultCode::Balk)
        return {"PitcherResult", nullptr};
    return {nullptr, nullptr};
}

const char* stealEvent(const Play& play, bool errorOnThrow)
{
    const QString& code = play.ResultCode;
    if (code == ResultCode::StolenBase)
        return play.StealError.isEmpty() ? "SBSafe2" : "SBSafeError2";
    if (errorOnThrow)
        return "SBrror2";
    if (code == ResultCode::CaughtStealing)
        return "SBOut2";
    return nullptr;
}

} // namespace

void StealSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    play.AnimationName.clear();
    classifyStealCell(engine);
    ShowRolledCell(engine);
    ResultPause(engine);
    const QString code = play.ResultCode;
    const bool errorOnThrow = code.isEmpty() && play.StealError == ResultCode::Error;
    const bool errorBecameOut = code == ResultCode::CaughtStealing
        && game.activeChart.cellText(1, play.ChartRoll).trimmed() == ResultCode::Error;
    // The runner of a missed squeeze: the pitch and the miss were told with the bunt.
    const bool afterMissedSqueeze = play.FieldingPlayCode == ResultCode::BuntMiss;
    if (afterMissedSqueeze) {
        play.FieldingPlayCode.clear();
        play.BuntPlayCode.clear();
    }
    if (code != ResultCode::PickedOff && code != ResultCode::Balk) {
        if (!afterMissedSqueeze)
            Narrate(engine, "PitcherThrow");
        if (!game.Modes.QuickPlayActive)
            Animate(engine, "PitcherToCatcher");
    }
    const auto [event, animation] = firstStealEvent(play, errorOnThrow);
    if (animation && !game.Modes.QuickPlayActive
        && (play.StealTarget != TextCode("H") || code == ResultCode::PickedOff))
        Animate(engine, animation);
    if (event && !afterMissedSqueeze)
        Narrate(engine, event);
    if (afterMissedSqueeze)
        Narrate(engine, "BuntMiss2");
    if (code.isEmpty() && !errorOnThrow) {
        // A cell that names no play: nothing happened, and the same batter is still up.
        play.StealTarget.clear();
        play.HumanChoice = false;
        game.activeChart.currentRow = 1;
        PutNextSheet(engine);
        return;
    }
    ResolveSteal(engine, errorOnThrow);
    if (const char* event = stealEvent(play, errorOnThrow); event && !afterMissedSqueeze)
        Narrate(engine, event);
    if (errorBecameOut)
        Narrate(engine, "ErrorIsOut");
    const bool open = ClosePlay(engine, {false, true, false});
    play.StealTarget.clear();
    play.StealError.clear();
    if (!open)
        return;
    // A runner who moved up may try again at once: the computer decides afresh for the same batter.
    if (isOneOf(play.ResultCode, {ResultCode::StolenBase, ResultCode::CaughtStealingError, ResultCode::Balk}))
        play.CompStealChosen = false;
    game.activeChart.currentRow = 1;
    PutNextSheet(engine);
}
