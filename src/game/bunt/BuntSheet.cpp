// The bunt chart and the settling of its throw.
#include "game/bunt/BuntSheet.h"

#include "game/bunt/BuntResolution.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/sounds/EngineSounds.h"
#include "program/Program.h"
#include "vocabulary/ChartNumbers.h"

#include <algorithm>

namespace {

// One more than the highest column filled, 31, which holds the bunt rating.
constexpr int ChartColumns = 32;

// Reads the rolled cell into ResultCode and BuntPlayCode; an out adds to Outs.
void classifyBuntCell(GameEngine& engine)
{
    // BuntPlayCode still holds the previous throw's value on entry, and that is what tells a first
    // two-strike foul from a second. Colour is tested first, so a blue cell is a miss whatever its
    // text.
    GameState& game = engine.game();
    Play& play = game.play;
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(1, play.ChartRoll).trimmed();
    const std::uint32_t colour = chart.cellColor(1, play.ChartRoll);
    play.ResultCode.clear();
    if (colour == ChartColour::Blue) {
        play.BuntPlayCode = ResultCode::Strikeout;
    } else if (text == ResultCode::BuntTwoStrikeFoul && play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul) {
        // The second foul with two strikes: out on strikes.
        ++game.Outs;
        // With the code cleared, ResolveBuntPlay does not ask for yet another attempt;
        // BuntFoulOutFlag then tells this strikeout from a missed bunt.
        play.BuntPlayCode.clear();
        play.ResultCode = ResultCode::Strikeout;
        play.SecondBuntAttempt = false;
        play.BuntFoulOutFlag = true;
    } else if (text == ResultCode::BuntTwoStrikeFoul) {
        play.BuntPlayCode = ResultCode::BuntTwoStrikeFoul;
    } else {
        play.BuntPlayCode.clear();
        play.ResultCode = text;
        // A sacrifice hit costs the batter's out whatever its colour. A fielder's choice or error
        // is rewritten to a sacrifice hit only later, in ResolveBuntPlay, so the text test adds no
        // out for a batter who is safe.
        if (colour == ChartColour::Red || text == ResultCode::SacrificeHit)
            ++game.Outs;
    }
}

// The animation and narrative event of a settled bunt, first match.
void nameBuntPlay(GameState& game)
{
    // The order of the tests matters. A sacrifice with the batter safe also carries the result
    // SacrificeHit, so its BuntPlayCode must be matched before the last branch, which would show a
    // ground out.
    Play& play = game.play;
    QString& event = game.pbp.PlayByPlayEvent;
    const QString& code = play.ResultCode;
    const QString& bunt = play.BuntPlayCode;
    const bool sacrifice = play.BuntTypeAtThrow == TextCode("S");
    const bool squeeze = play.BuntTypeAtThrow == TextCode("Z");
    const auto set = [&](const char* animation, const char* key) {
        // A null animation keeps the name already in the play.
        if (animation)
            play.AnimationName = QLatin1String(animation);
        event = QLatin1String(key);
    };
    if (code == ResultCode::FieldersChoice && sacrifice)
        set("PlayAtSecond", "BuntGroundOut");
    else if (code == ResultCode::Ground && (sacrifice || squeeze))
        set(nullptr, "BuntGroundOut");
    else if (code == ResultCode::FieldersChoice && squeeze)
        // A defence that chose has named where its play was made already.
        set(play.AnimationName.isEmpty() ? "PlayAtHome" : nullptr, "BuntGroundOut");
    else if (code == ResultCode::DoublePlay && (sacrifice || squeeze))
        set("DoublePlay", "BuntDoublePlay");
    else if (code == ResultCode::Fly && (sacrifice || squeeze))
        set("FlyOut", "BuntFlyOut");
    else if ((code == ResultCode::Strikeout || bunt == ResultCode::Strikeout) && !play.BuntFoulOutFlag) {
        set("PitcherToCatcher", "BuntMiss");
        play.FieldingPlayCode = ResultCode::BuntMiss;
    } else if (play.BuntFoulOutFlag)
        set("BuntFoul", "BuntFoulOut");
    else if (code == ResultCode::Single || bunt == ResultCode::SacrificeHitFielded)
        set("Single", "BuntSingle");
    else if (bunt == ResultCode::SacrificeHitError)
        set("BatterErrorGround", "BuntSingle");
    else if (code == ResultCode::SacrificeHit)
        set("GroundOut", "BuntGroundOut");
}

} // namespace

void PutBuntSheet(GameEngine& engine)
{
    engine.putSheet(ChartSheet::Bunt);
}

void BuntSheet::putInForce(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const Program& program = engine.program();
    // Comes before startSheet, which begins the new chart in game.activeChart.
    engine.keepPreviousChart();
    play.AutoThrown = false;
    ActiveChart& chart = game.activeChart;
    chart.startSheet(2, ChartColumns);
    chart.currentRow = 1;
    // The clamp makes an unset row of 0 read row 1.
    const BuntChartRecord& row = program.gameData.BuntChart[std::clamp<int>(play.BuntChartColumn, 1, 4)];
    if (play.BuntType == TextCode("S"))
        chart.setRowLabel(1, QStringLiteral("Sacrifice Bunt Chart"));
    else if (play.BuntType == TextCode("Z"))
        chart.setRowLabel(1, QStringLiteral("Suicide Squeeze Chart"));
    chart.setCells<std::int32_t>(1, FirstChartNumber, row.Roll.span(), row.RollColor.span());
    chart.setExtraColumn(1, 31, row.BuntRating, ChartColour::White);
    chart.setHeader(ChartSheet::Bunt, QString(), false, false);
    NetLink& net = *engine.seams().net;
    // Only the machine in control announces the bunt, and not while a game is loading. A squeeze
    // by a batter rated "A" is sent as "GBT,3,Z,".
    if (net.live() && net.holdsControl() && !game.GameLoading)
        net.send(QStringLiteral("GBT,%1,%2,").arg(play.BuntChartColumn).arg(play.BuntType));
    if (!engine.throwsAtOnce())
        return;
    // modifiedBuntRoll and twoStrikeForm halve the computer's later rolls once this is set.
    if (game.Roles.side(game.battingSide()).Game)
        game.CompBuntedThisHalf = true;
    play.IntentionalWalkPending = false;
    engine.requestAutoThrow();
}

void BuntSheet::settle(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // nameBuntPlay takes a name found after ResolveBuntPlay as the defence's choice, so one left
    // from an earlier play must go first.
    play.AnimationName.clear();
    play.PlayFielderPos.clear();
    play.ErrorFielderPos.clear();
    play.ErrorCode.clear();
    // Reset before the cell is read; a flag left standing would have a later miss named as a foul
    // out.
    play.BuntFoulOutFlag = false;
    classifyBuntCell(engine);
    ShowRolledCell(engine);
    PlayResultSound(engine);
    ResultPause(engine);
    Narrate(engine, "PitcherThrow");
    const bool noPitchShown = play.ResultCode == ResultCode::Strikeout || play.BuntPlayCode == ResultCode::Strikeout
        || play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul || game.Modes.QuickPlayActive;
    if (!noPitchShown)
        Animate(engine, "PitcherThrow");
    play.AnimationName.clear(); // the pitch is shown; the play names its own
    // Saved before ResolveBuntPlay, which clears BuntType on most paths. nameBuntPlay needs the
    // kind afterwards, and so does retriedBuntType when a foul is tried again.
    play.BuntTypeAtThrow = play.BuntType;
    ResolveBuntPlay(engine);
    CloseBuntPlay(engine);
}

void CloseBuntPlay(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (play.AwaitingRemoteDecision)
        return; // the defence's decision is the other machine's
    // ResolveBuntPlay clears this code for a missed sacrifice, so that miss is not mistaken for a
    // squeeze and takes the early exit below.
    const bool missedSqueeze = play.BuntPlayCode == ResultCode::Strikeout;
    if (play.ResultCode.isEmpty() && !missedSqueeze && !play.SecondBuntAttempt) {
        // A foul with two strikes not tried again, or a missed sacrifice: the same batter.
        PutNextSheet(engine);
        return;
    }
    const bool foul = play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul;
    nameBuntPlay(game);
    // nameBuntPlay has set BuntMiss for a missed bunt; copying the empty ResultCode over it would
    // lose that.
    if (play.FieldingPlayCode != ResultCode::BuntMiss)
        play.FieldingPlayCode = play.ResultCode;
    if (!foul)
        SetFieldingPlay(engine, FieldingMode::Play);
    // A foul and a missed squeeze do not end the plate appearance, so ClosePlay is skipped for
    // them. When ClosePlay returns false, ResultCode is kept and no next sheet is put.
    if (!foul && !missedSqueeze && !ClosePlay(engine))
        return;
    play.ResultCode.clear();
    // After a missed squeeze the steal sheet is already in force, and after a retried foul the
    // bunt sheet is; putting the next sheet would replace it.
    if (!missedSqueeze && !play.SecondBuntAttempt)
        PutNextSheet(engine);
}
