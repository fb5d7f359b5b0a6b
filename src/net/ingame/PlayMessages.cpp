// Composing and reading the play and state messages.
#include "net/ingame/PlayMessages.h"

#include "game/play/PlayDice.h"
#include "state/game/GameState.h"

namespace {

// Turns an unknown sheet code into a RemoteMismatch, so neither reader below hands back a result
// with a sheet it could not identify.
ChartSheet sheetOfMessage(const QString& code)
{
    const std::optional<ChartSheet> sheet = chartSheetOfCode(code);
    if (!sheet)
        throw RemoteMismatch("a sheet this game does not have");
    return *sheet;
}

} // namespace

// The names differ between the play dice and the message, and PlayPercent4 comes after
// FieldingRoll, so the pairs below can't be matched by number alone. remoteThrowOf undoes the same
// pairs; a pair changed here must change there too, or the two copies settle the play with
// different rolls.
PlayResult composePlayResult(const GameState& game)
{
    const Play& play = game.play;
    const PlayDice& dice = play.Dice;
    PlayResult message;
    message.chartRoll = play.ChartRoll;
    message.sheet = sheetCode(play.SheetCode);
    // Only a throw from 1 to 216 is passed on to find the faces; anything else, such as 0 or 217,
    // counts as 1.
    const int facesThrow = play.DiceThrow >= 1 && play.DiceThrow <= 216 ? play.DiceThrow : 1;
    const DiceFaces faces = diceFacesFor(play.ChartRoll, facesThrow);
    message.tensDie = faces.tens.toInt();
    message.unitDie1 = faces.die1.toInt();
    message.unitDie2 = faces.die2.toInt();
    message.narrativePct = dice.PlayPercent1;
    message.animationPct = dice.PlayPercent2;
    message.coverFielderPct = dice.PlayPercent3;
    message.fieldingRoll = dice.FieldingRoll;
    message.outfielderPct = dice.PlayPercent4;
    message.mdThrowPct = dice.PlayPercent5;
    message.reservedPct = dice.PlayPercent6;
    message.runnerPct = dice.FielderChoicePercent;
    message.errorColumn = dice.ErrorColumn;
    message.errorChanceRoll = dice.OutErrorRoll;
    message.errorKindRoll = dice.ErrorTypeRoll;
    message.modifier = play.PitcherModifier;
    message.runnerChoice = play.RunnerChoice == QLatin1String("Done") ? QString() : play.RunnerChoice;
    return message;
}

// Batter and runners are read from the side at bat and the tired flags from the side in the field,
// so both references follow the half-inning. The runs, hits and errors are kept per team instead
// and don't change places with it.
SanityResult composeSanityResult(const GameState& game)
{
    const LineupDetails& batting = game.side(game.battingSide()).LineupDetails;
    const LineupDetails& fielding = game.side(game.fieldingSide()).LineupDetails;
    SanityResult message;
    message.sheet = sheetCode(game.play.SheetCode);
    // The side travels as a single character, which remoteStateOf turns back into a Side with
    // sideFromLetter.
    message.halfInning = sideLetter(game.HalfInning).at(0);
    message.inning = game.Inning;
    message.outs = game.Outs;
    message.batterUp = batting.BatterUp;
    message.runnerOnFirst = batting.RunnerOnFirst;
    message.runnerOnSecond = batting.RunnerOnSecond;
    message.runnerOnThird = batting.RunnerOnThird;
    message.pitcherTired = fielding.PitcherTired;
    message.pitcherNearlyTired = fielding.PitcherIntermediateTired;
    message.halfInningRuns = game.HalfInningRuns;
    message.visitorRuns = game.Visitor.Runs;
    message.visitorHits = game.Visitor.Hits;
    message.visitorErrors = game.Visitor.Errors;
    message.homeRuns = game.Home.Runs;
    message.homeHits = game.Home.Hits;
    message.homeErrors = game.Home.Errors;
    return message;
}

// Rebuilds the throw from the chart number, sheet, rolls and modifier. The three dice faces and
// the runner choice of the message are not copied into the RemoteThrow. Throws RemoteMismatch on
// an unknown sheet.
RemoteThrow remoteThrowOf(const PlayResult& message)
{
    RemoteThrow thrown;
    thrown.chartRoll = message.chartRoll;
    thrown.sheet = sheetOfMessage(message.sheet);
    PlayDice& dice = thrown.dice;
    // The message fields are wider than the dice, and each cast keeps the low eight bits: 99 stays
    // 99, but 256 would turn into 0. The rolls therefore have to lie between 0 and 255 when they
    // get here.
    dice.PlayPercent1 = std::uint8_t(message.narrativePct);
    dice.PlayPercent2 = std::uint8_t(message.animationPct);
    dice.PlayPercent3 = std::uint8_t(message.coverFielderPct);
    dice.FieldingRoll = std::uint8_t(message.fieldingRoll);
    dice.PlayPercent4 = std::uint8_t(message.outfielderPct);
    dice.PlayPercent5 = std::uint8_t(message.mdThrowPct);
    dice.PlayPercent6 = std::uint8_t(message.reservedPct);
    dice.FielderChoicePercent = std::uint8_t(message.runnerPct);
    dice.ErrorColumn = std::uint8_t(message.errorColumn);
    dice.OutErrorRoll = std::uint8_t(message.errorChanceRoll);
    dice.ErrorTypeRoll = std::uint8_t(message.errorKindRoll);
    thrown.modifier = message.modifier;
    return thrown;
}

// Reads a GSR into the engine's form without touching the game. An unknown sheet or side letter
// throws RemoteMismatch before a state is returned, so the caller gets a whole state or none.
RemoteState remoteStateOf(const SanityResult& message)
{
    RemoteState state;
    state.sheet = sheetOfMessage(message.sheet);
    const std::optional<Side> batting = sideFromLetter(QString(message.halfInning));
    if (!batting)
        throw RemoteMismatch("a half-inning");
    state.halfInning = *batting;
    state.inning = message.inning;
    state.outs = message.outs;
    state.batterUp = message.batterUp;
    state.runnerOnFirst = message.runnerOnFirst;
    state.runnerOnSecond = message.runnerOnSecond;
    state.runnerOnThird = message.runnerOnThird;
    state.pitcherTired = message.pitcherTired;
    state.pitcherNearlyTired = message.pitcherNearlyTired;
    state.halfInningRuns = message.halfInningRuns;
    state.visitorRuns = message.visitorRuns;
    state.visitorHits = message.visitorHits;
    state.visitorErrors = message.visitorErrors;
    state.homeRuns = message.homeRuns;
    state.homeHits = message.homeHits;
    state.homeErrors = message.homeErrors;
    return state;
}

LastSentPlay lastSentPlayOf(const GameState& game)
{
    // The order is sheet, visitor count, home count. Both counts are ints, so swapping them would
    // still compile and make repeatedStaminaCheck compare the wrong side.
    return {game.play.SheetCode, int(game.Visitor.UsedPitchers.size()), int(game.Home.UsedPitchers.size())};
}

// The number of used pitchers stands in for the pitcher's identity. With the visitors at bat and 2
// home pitchers at the last send, a count still at 2 is a repeat; a count of 3 means another
// pitcher has come in, and the check is a new one.
bool repeatedStaminaCheck(const LastSentPlay& last, const GameState& game)
{
    // Both the last play and the present one must be stamina checks; any other sheet sent in
    // between ends the repeat. A fresh LastSentPlay has the sheet None, so the first check is not
    // taken for one.
    if (last.sheet != ChartSheet::PitcherStamina || game.play.SheetCode != ChartSheet::PitcherStamina)
        return false;
    // The pitcher belongs to the side in the field, so the home count is compared while the
    // visitors bat.
    if (game.battingSide() == Side::Visitor)
        return int(game.Home.UsedPitchers.size()) == last.homePitchers;
    return int(game.Visitor.UsedPitchers.size()) == last.visitorPitchers;
}
