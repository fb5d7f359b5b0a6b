// The manager-decision chart in force, its throw and its resolution.
#include "game/running/MgrDecisionSheet.h"

#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/ErrorRatings.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/running/MgrDecisionRunners.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

#include <stdexcept>

namespace {

// Takes a manager-decision throw from chart to final result. SetMDSheet() puts the chart in force,
// putInForce() lays out the row for the runner's rating, and settle() reads the rolled cell as an
// outcome, settles who made an error, counts the out, has the runners moved and closes the play.
// The steps share the game's Play: MgrDecColumn chooses the row, MgrDecisionOutcome drives the
// moves, and RunnerChoice tells the closing step whether a second throw is due.
constexpr int ChartRows = 6;
constexpr int ChartColumns = 32;
constexpr int ErrorOnFielderOfPlayMaximum = 50; // PlayPercent5

bool isErrorDouble(const Play& play)
{
    return play.ResultCode == ResultCode::Error && play.ErrorCode == ResultCode::ErrorD;
}

} // namespace

void SetMDSheet(GameEngine& engine)
{
    // The row is the run rating plus one. It is tested before putSheet(), so a bad row throws with
    // the current sheet still in place.
    if (!OneBased<int, ChartRows>::contains(engine.game().play.MgrDecColumn))
        throw std::out_of_range("manager-decision chart row outside 1..6");
    engine.putSheet(ChartSheet::MgrDecision);
}

void MgrDecisionSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    // Tested here as well because the row directly indexes MgrDecChart below.
    if (!OneBased<int, ChartRows>::contains(play.MgrDecColumn))
        throw std::out_of_range("manager-decision chart row outside 1..6");
    engine.keepPreviousChart();
    play.AutoThrown = false;
    ActiveChart& chart = game.activeChart;
    chart.startSheet(2, ChartColumns);
    const MgrDecChartRecord& row = program.gameData.MgrDecChart[play.MgrDecColumn];
    chart.setRowLabel(1, QStringLiteral("Mgr Decision Chart"));
    chart.setCells<std::int32_t>(1, FirstChartNumber, row.Roll.span(), row.RollColor.span());
    chart.setExtraColumn(1, 31, row.RunRating, ChartColour::White);
    chart.setHeader(
        play.SheetCode, play.PitcherModifier, program.rules.PitcherStamina != 0, program.rules.BatterBBSORating != 0);
    chart.grid().setText(0, 31, QStringLiteral("RT"));
    NetLink& net = *engine.seams().net;
    // Only the machine holding control sends the row and the runner choice, and not while a game
    // is being loaded.
    if (net.live() && net.holdsControl() && !game.GameLoading)
        net.send(QStringLiteral("GMD,%1,%2,").arg(play.MgrDecColumn).arg(play.RunnerChoice));
    Narrate(engine, "MDPlay");
    if (engine.throwsAtOnce()) {
        play.IntentionalWalkPending = false;
        engine.requestAutoThrow();
    }
}

// Turns the cell's text and colour into an outcome name after trimming blanks: a red "*" is
// "Out*", a blank green cell "Safe". A blank or "*" in another colour gives an empty outcome.
QString mgrDecisionOutcome(const QString& cellText, std::uint32_t colour)
{
    const QString text = cellText.trimmed();
    const bool green = colour == ChartColour::Green, red = colour == ChartColour::Red;
    if (green && text.isEmpty())
        return QStringLiteral("Safe");
    if (green && text == TextCode("*"))
        return QStringLiteral("Safe*");
    if (green && text == ResultCode::Error)
        return QStringLiteral("SafeErr");
    // The green error was taken above, so an error in any other colour ends here; swapping the two
    // tests would lose "SafeErr".
    if (text == ResultCode::Error)
        return QStringLiteral("Err");
    if (red && text.isEmpty())
        return QStringLiteral("Out");
    if (red && text == TextCode("*"))
        return QStringLiteral("Out*");
    return {};
}

std::optional<MDRunner> mdRunner(const GameState& game)
{
    const Play& play = game.play;
    const QString& result = play.ResultCode;
    // Occupancy of second tells the lead runner from the trailing one, so this has to be read
    // before the throw moves anybody. Once the lead runner has left second, the runner on first is
    // the one meant.
    const bool secondOccupied = game.batting().LineupDetails.RunnerOnSecond != 0;
    // A "(1+)" fielded at third sends the runner from first to third all the same.
    if (result == ResultCode::OutfieldSinglePlus)
        return MDRunner{1, 3};
    if (result == ResultCode::OutfieldSingle || isErrorDouble(play))
        return secondOccupied ? MDRunner{2, 4} : MDRunner{1, 3};
    if (result == ResultCode::OutfieldSacrificeFly)
        return secondOccupied ? MDRunner{2, 3} : MDRunner{1, 2};
    if (result == ResultCode::OutfieldDouble)
        return MDRunner{1, 4};
    if (result == ResultCode::OutfieldFly)
        return MDRunner{3, 4};
    return std::nullopt;
}

void SetMDRunnerTargetBase(GameEngine& engine)
{
    if (const std::optional<MDRunner> runner = mdRunner(engine.game()))
        engine.game().play.MDRunnerTargetBase = runner->targetBase;
}

void SetMDThrowTarget(GameEngine& engine)
{
    Play& play = engine.game().play;
    // Up to 50 the error goes to the fielder who handled the ball. Above that it goes to the base
    // thrown to: on a "(SF)" with choice "1", a 60 gives "2B".
    if (play.Dice.PlayPercent5 <= ErrorOnFielderOfPlayMaximum) {
        play.ErrorFielderPos = play.PlayFielderPos;
        return;
    }
    const QString& result = play.ResultCode;
    const QString& choice = play.RunnerChoice;
    const bool lead = choice == TextCode("B") || choice == TextCode("2");
    const bool trailing = choice == TextCode("1");
    if (result == ResultCode::OutfieldSinglePlus || (result == ResultCode::OutfieldSingle && trailing)
        || (result == ResultCode::OutfieldSacrificeFly && lead))
        play.ErrorFielderPos = QStringLiteral("3B");
    else if ((result == ResultCode::OutfieldSingle && lead) || result == ResultCode::OutfieldDouble
        || result == ResultCode::OutfieldFly)
        play.ErrorFielderPos = QStringLiteral("C");
    else if (result == ResultCode::OutfieldSacrificeFly && trailing)
        play.ErrorFielderPos = QStringLiteral("2B");
}

void ResolveMgrDecisionPlay(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    play.AwaitingRemoteDecision = false;
    engine.awaitRemoteDecision(false);
    // Must precede the moves: the target is worked out from the bases as they stand, and the
    // putout is credited by it.
    SetMDRunnerTargetBase(engine);
    play.AnimationName = QStringLiteral("MDPlay");
    AnimatePlay(engine);
    if (!play.MgrDecisionOutcome.isEmpty()) {
        // The key is "MD" plus the outcome, such as "MDSafe*". The named array keeps the
        // characters alive during the call.
        const QByteArray key = "MD" + play.MgrDecisionOutcome.toLatin1();
        Narrate(engine, key.constData());
    }
    MoveMgrDecisionRunners(engine, game.battingSide());
}

void MgrDecisionSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const ActiveChart& chart = game.activeChart;
    const bool errorPlay = play.ResultCode == ResultCode::Error;
    // Kept because an error on the throw overwrites the fielder of the play's own error, which is
    // put back before the play is closed.
    const QString errorOfPlay = play.ErrorFielderPos;
    // A reference into the play, so changing the outcome below also changes what the moves and the
    // narration read.
    QString& outcome = play.MgrDecisionOutcome;
    outcome = mgrDecisionOutcome(chart.cellText(1, play.ChartRoll), chart.cellColor(1, play.ChartRoll));
    bool errorIsOut = false;
    if (outcome == TextCode("SafeErr")) {
        SetMDThrowTarget(engine);
    } else if (outcome == TextCode("Err")) {
        SetMDThrowTarget(engine);
        ApplyFielderErrorRating(engine);
        // An empty fielder after the rating check means no error after all, and the throw becomes
        // an out.
        if (play.ErrorFielderPos.isEmpty()) {
            outcome = QStringLiteral("Out");
            errorIsOut = true;
        }
        ShowErrorResult(engine);
    }
    // Stands after the error check so that an error turned into an out is counted too.
    if (outcome == TextCode("Out") || outcome == TextCode("Out*"))
        ++game.Outs;
    ShowRolledCell(engine);
    ResultPause(engine);
    ResolveMgrDecisionPlay(engine);
    if (errorIsOut)
        Narrate(engine, "ErrorIsOut");
    if (errorPlay)
        play.ErrorFielderPos = errorOfPlay;
    CloseMgrDecisionPlay(engine);
}

void CloseMgrDecisionPlay(GameEngine& engine)
{
    Play& play = engine.game().play;
    // A choice still set means the trailing runner is trying in his turn, so the play stays open
    // for his throw.
    if (!play.RunnerChoice.isEmpty())
        return;
    if (ClosePlay(engine))
        PutNextSheet(engine);
    // Marks the play as closed: a further call returns at the test above.
    play.RunnerChoice = QStringLiteral("Done");
}
