// The Yellow X charts in force and their throws.
#include "game/tiring/YellowX.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/tiring/Injury.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

namespace {

// Runs the two Yellow X charts from layout to the recorded play. The basic chart is settled by one
// throw, while the injury chart is put in force again between throws and finds its stage from
// InjuryCheckPending, ResultCode and InjuredRole in the shared Play. Row-1 results that make a
// play go through closeYellowXPlay, which records, narrates and closes it before the next sheet
// appears. Those three fields must be set before a sheet is put in force again, because both the
// prompt and the next settle depend on them.
constexpr int ChartColumns = 31;
constexpr int InjuryPositionRow = 2;
constexpr int InjuryLengthRow = 3;
constexpr int MaxInjuryNumber = 255;

// Whether this machine throws the chart at once; the injury chart never in an internet game.
bool throwsAtOnce(GameEngine& engine, bool injuryChart)
{
    if (injuryChart && engine.seams().net->live())
        return false;
    return engine.throwsAtOnce();
}

void requestThrowIfAtOnce(GameEngine& engine, bool injuryChart)
{
    if (!throwsAtOnce(engine, injuryChart))
        return;
    // This is cleared only when a throw is really requested; a sheet waiting for the user leaves
    // it alone.
    engine.game().play.IntentionalWalkPending = false;
    engine.requestAutoThrow();
}

// The result of a row-1 cell common to both charts; `otherwise` for a cell that is no event.
QString rowOneResult(const QString& text, QLatin1StringView otherwise)
{
    // These codes read the same on the chart and in the play, so they pass unchanged, while "H"
    // has to be translated. An "I" gets the fallback here and is dealt with by
    // firstInjuryChartThrow.
    if (isOneOf(text, {ResultCode::WildPitch, ResultCode::PassedBall, ResultCode::Balk}))
        return text;
    if (text == TextCode("H"))
        return QString(ResultCode::HitByPitch);
    return QLatin1String(otherwise);
}

// Records the Yellow X play and puts `nextSheet` in force. Only a hit batter's plate appearance
// is over: he is marked on the score sheet and the next batter comes up.
void closeYellowXPlay(GameEngine& engine, ChartSheet nextSheet)
{
    GameState& game = engine.game();
    Play& play = game.play;
    ProcessPlayResult(engine);
    // This is a reference, so the tests below see the code as ProcessPlayResult left it. The
    // hit-batter answer is copied out before ClosePlay runs and no longer depends on the field.
    const QString& result = play.ResultCode;
    if (result != ResultCode::Balk)
        Narrate(engine, "PitcherThrow");
    if (!game.Modes.QuickPlayActive) {
        if (isOneOf(result, {ResultCode::PassedBall, ResultCode::WildPitch}))
            Animate(engine, "WPOrPB");
        else if (result == ResultCode::HitByPitch)
            Animate(engine, "HBP");
    }
    if (isOneOf(result, {ResultCode::WildPitch, ResultCode::HitByPitch, ResultCode::PassedBall, ResultCode::Balk}))
        Narrate(engine, "PitcherResult");
    const bool hitBatter = result == ResultCode::HitByPitch;
    // The next sheet goes up only if ClosePlay returns true; otherwise the chart is left as
    // ClosePlay leaves it.
    if (ClosePlay(engine, {hitBatter, true, hitBatter}))
        engine.putSheet(nextSheet);
}

// The row-3 throw of an injury pauses on its own rule: the result delay while the chart is shown
// without animation, or whenever the sheet threw the dice itself (never in quick play).
void injuryLengthPause(GameEngine& engine)
{
    const GameState& game = engine.game();
    const GameSettings& settings = engine.program().settings;
    engine.seams().view->resultShown(game.play.ResultCode);
    if (game.Modes.QuickPlayActive)
        return;
    const bool chartShown = settings.PlayResultDelay > 0 && settings.ChartMode != 0 && settings.GameAnimation == 0;
    if (chartShown || game.play.AutoThrown)
        engine.seams().pacer->pause(settings.PlayResultDelay, PauseKind::Result);
}

std::uint8_t injuryNumber(const QString& text)
{
    bool number = false;
    const int days = text.trimmed().toInt(&number);
    // The range check comes before the narrowing cast, which would wrap larger numbers: 300 would
    // become 44, but gives 0 here. " 15 " gives 15, and an empty or non-numeric cell gives 0.
    return number && days >= 0 && days <= MaxInjuryNumber ? std::uint8_t(days) : 0;
}

// Nobody is hurt after all: back to the pitcher's chart.
void noInjury(GameEngine& engine)
{
    Play& play = engine.game().play;
    Narrate(engine, "PossibleInjury2");
    // Clearing both the flag and the role returns the injury chart to its first stage, so its next
    // throw is read from row 1 again.
    play.InjuryCheckPending = false;
    play.InjuredRole.clear();
    engine.game().activeChart.currentRow = 1;
    engine.putSheet(ChartSheet::Pitcher);
}

void firstInjuryChartThrow(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    ShowRolledCell(engine);
    ResultPause(engine);
    const QString text = game.activeChart.cellText(1, play.ChartRoll).trimmed();
    play.ResultCode = rowOneResult(text, ResultCode::YellowXInjury);
    if (text == TextCode("H")) {
        // The slot is saved before closeYellowXPlay, because closing a hit batter's play brings up
        // the next batter.
        play.InjuredBatterSlot = game.batting().LineupDetails.BatterUp;
        play.InjuredRole = QStringLiteral("Batter");
        play.InjuryCheckPending = true;
    } else if (text == TextCode("I")) {
        // An injury moves nobody and settles no play: the position and length throws follow.
        play.ResultCode = ResultCode::Injury;
        // An empty role tells injuryCheckThrow that the position throw is still to come.
        play.InjuredRole.clear();
        play.InjuryCheckPending = true;
        engine.putSheet(ChartSheet::YellowXInjury);
        return;
    }
    // The flag was false on entry, so at this point it is true only for a hit batter, whose injury
    // check needs the chart again. Wild pitches, passed balls, balks and blank results go back to
    // the pitcher's chart.
    closeYellowXPlay(engine, play.InjuryCheckPending ? ChartSheet::YellowXInjury : ChartSheet::Pitcher);
}

void injuryCheckThrow(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    ActiveChart& chart = game.activeChart;
    const bool hitBatter = play.ResultCode == ResultCode::HitByPitch;
    // An injury from "I" passes here twice: first with an empty role, which row 2 fills, then with
    // the role set, which leads on to row 3. A hit batter is already known and goes straight to
    // row 3.
    if (!hitBatter && play.InjuredRole.isEmpty()) {
        chart.currentRow = InjuryPositionRow;
        play.InjuredRole = chart.cellText(InjuryPositionRow, play.ChartRoll).trimmed();
        ShowRolledCell(engine);
        // Putting the same sheet in force again narrates the possible injury and, where throws are
        // made at once, requests the length throw.
        engine.putSheet(ChartSheet::YellowXInjury);
        return;
    }
    chart.currentRow = InjuryLengthRow;
    ShowRolledCell(engine);
    if (!hitBatter)
        injuryLengthPause(engine);
    // The cell's colour decides before its text is read, so a number in a blue cell has no effect.
    if (chart.cellColor(InjuryLengthRow, play.ChartRoll) == ChartColour::Blue) {
        noInjury(engine);
        if (hitBatter)
            play.ResultCode.clear();
        return;
    }
    if (hitBatter)
        play.InjuredRole = QStringLiteral("Batter");
    play.InjuryNumber = injuryNumber(chart.cellText(InjuryLengthRow, play.ChartRoll));
    HandleInjury(engine);
}

} // namespace

void YellowXBasicSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    const Program& program = engine.program();
    game.play.AutoThrown = false;
    engine.keepPreviousChart();
    ActiveChart& chart = game.activeChart;
    chart.startSheet(2, ChartColumns);
    chart.setRowLabel(1, QStringLiteral("YellowX Basic"));
    chart.setCells<std::int32_t>(
        1, FirstChartNumber, program.gameData.YellowXRoll.span(), program.gameData.YellowXRollColor.span());
    chart.setHeader(ChartSheet::YellowX, QString(), false, false);
    requestThrowIfAtOnce(engine, false);
}

void YellowXBasicSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    play.AnimationName.clear();
    // The text is trimmed because the codes are compared whole, and padding would turn a wild
    // pitch into the no-event result.
    play.ResultCode = rowOneResult(game.activeChart.cellText(1, play.ChartRoll).trimmed(), ResultCode::YellowX);
    ShowRolledCell(engine);
    ResultPause(engine);
    closeYellowXPlay(engine, ChartSheet::Pitcher);
}

void YellowXInjurySheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    const Program& program = engine.program();
    // Reset for each of the throws, since injuryLengthPause reads it and a leftover true would add
    // a pause to a throw made by hand.
    game.play.AutoThrown = false;
    engine.keepPreviousChart();
    ActiveChart& chart = game.activeChart;
    // Row 0 is the heading, so chart rows 1 to 3 need a grid of four and match the record indexes
    // directly.
    chart.startSheet(4, ChartColumns);
    for (int row = 1; row <= 3; ++row) {
        const YellowXInjuriesChartRecord& record = program.gameData.YellowXInjuriesChart[row];
        chart.setRowLabel(row, record.YellowXRow);
        chart.setCells<std::int32_t>(row, FirstChartNumber, record.Roll.span(), record.RollColor.span());
    }
    chart.setHeader(ChartSheet::YellowXInjury, QString(), false, false);
    // The first throw finds no check pending and stays silent; the prompt belongs to the position
    // and length throws.
    if (game.play.InjuryCheckPending)
        Narrate(engine, "PossibleInjury");
    requestThrowIfAtOnce(engine, true);
}

void YellowXInjurySheet::settle(GameEngine& engine)
{
    if (!engine.game().play.InjuryCheckPending)
        firstInjuryChartThrow(engine);
    else
        injuryCheckThrow(engine);
}
