// The lineup changes of the two-copy game: made on the copy that manages the side as the lineup
// window makes them, and sent to the other copy through the lineup exchange.
#include "support/NetGameHarness.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowState.h"
#include "game/setup/LineupDetailsBuild.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupExchange.h"
#include "program/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

// Walks the staff in its own order and returns the first man who qualifies, so copies holding the
// same team choose the same pitcher. Callers must test for 0 before using the result.
std::int32_t restedPitcher(const GameSide& team, const QString& pitcherType, const QStringList& passOver)
{
    // A pitcher may have a starter's and a reliever's record of one name: either is the same man.
    const auto sameMan = [](const PitcherRecord& pitcher, std::int32_t id, const QString& name) {
        return pitcher.playerID == id || pitcher.playerName.trimmed() == name.trimmed();
    };
    // A pitcher sent to a fielding position stands in a batting slot, not among the pitchers used.
    const LineupDetails& lineup = team.LineupDetails;
    const auto fields = [&](const PitcherRecord& pitcher) {
        for (int slot = 1; slot <= 9; ++slot)
            if (lineup.PlayerType[slot] == QLatin1String("P")
                && sameMan(pitcher, lineup.PlayerID[slot], lineup.PlayerName[slot]))
                return true;
        return false;
    };
    for (const PitcherRecord& pitcher : team.Pitchers) {
        // The current pitcher is tested separately below, so he is ruled out whether or not he is
        // already among the used ones.
        const bool used = std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
            [&](const UsedPitcherSlot& slot) { return sameMan(pitcher, slot.PitcherID, slot.PitcherName); });
        // The names in passOver must come trimmed, because only the record's name is trimmed here.
        if (!used && !sameMan(pitcher, lineup.PitcherID, lineup.PitcherName) && !fields(pitcher)
            && pitcher.InjuredDaysRemaining <= 0 && (pitcherType.isEmpty() || pitcher.pitcherType == pitcherType)
            && !passOver.contains(pitcher.playerName.trimmed()))
            return pitcher.playerID;
    }
    return 0;
}

std::int32_t benchBatter(const GameSide& team, const QStringList& passOver)
{
    for (const BatterRecord& batter : team.Batters) {
        // The type is compared along with the number: a pitcher's line carrying the same number
        // does not make this batter a used one.
        const bool played
            = std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
                  return line.PlayerID == batter.playerID && line.PlayerType == QLatin1String("B");
              });
        if (!played && batter.InjuredDaysRemaining <= 0 && !passOver.contains(batter.playerName.trimmed()))
            return batter.playerID;
    }
    return 0;
}

NetGameCopy& NetGameHarness::managing(Side side)
{
    // Only the host is asked; a side it does not manage is taken to be the guest's. Both copies
    // need their play link before this is called.
    return host.play->manages(side) ? host : guest;
}

bool NetGameHarness::atPitch()
{
    const GameState& game = host.game();
    const LineupDetails& batting = game.batting().LineupDetails;
    // The position is compared untrimmed, with its trailing blank. The batter test keeps the
    // variant's pinch hitter from batting for a pitcher, whose place in the field would then need
    // another pitcher.
    return host.engine->nextInput().kind == NextInput::Kind::Throw
        && guest.engine->nextInput().kind == NextInput::Kind::Throw && game.play.SheetCode == ChartSheet::Pitcher
        && managing(game.fieldingSide()).play->holdsControl()
        && batting.Position[batting.BatterUp] != QLatin1String("P ");
}

bool NetGameHarness::takeControl(NetGameCopy& asker)
{
    NetGameCopy& holder = &asker == &host ? guest : host;
    if (asker.play->holdsControl())
        return true;
    // Leaving before the answer is queued matters: a Yes left over would answer some later
    // question on the holder's copy.
    if (!asker.play->control().requestEnabled)
        return false;
    // The answer must be waiting before the button is pressed, since the request reaches the
    // holder and is answered while settle() runs.
    holder.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    asker.play->pressControlButton();
    settle();
    return asker.play->holdsControl() && !holder.play->holdsControl();
}

bool applyNetLineupChange(Program& program, GameEngine& engine, const NetLineupChange& change,
    const std::function<void(const std::vector<int>& changedSlots, std::function<void()> apply)>& send)
{
    GameState& game = program.game;
    // When the game itself asked for the change it is already open, so only a change begun by the
    // person is requested and opened here.
    if (!change.begun) {
        engine.requestLineupChange(change.side, LineupChangeReason::LineupButton);
        BeginLineupChange(game, change.side);
    }
    LineupWindowState state;
    state.LookupSide = change.side;
    LineupEdit editing{game, state, program.pregame.UseDH != 0};
    // The change stays open on both refusals; changeLineup closes it through cancelLineupChange.
    if (!change.edit(editing))
        return false;
    GetLineupDetails(program, change.side);
    if (!LineupChangeReady(engine, change.side))
        return false;
    bool applied = false;
    const std::vector<int> changed = state.LineupChanges;
    // The step handed to send refers to locals of this function, so send must run it before
    // returning, never store it. Applying only from there keeps this copy's engine waiting until
    // the change has gone out.
    send(changed, [&] { applied = engine.lineupChangeDone(change.side, changed); });
    EXPECT_TRUE(applied) << "the change was applied";
    return true;
}

// Runs the edit on the managing copy, pumps both copies until the exchange reports completion, and
// applies the change in that callback. Only a change that was made enters lineupChanges, so a
// replay meets no cancelled ones.
bool NetGameHarness::changeLineup(Side side, bool begun, std::function<bool(LineupEdit&)> edit)
{
    NetGameCopy& copy = managing(side);
    // The throw count spans both copies and is taken before the change: 40 throws by the host and
    // 35 by the guest give 75.
    NetLineupChange change{std::size_t(host.throwsByThisCopy + guest.throwsByThisCopy), side, begun, std::move(edit)};
    const bool made = applyNetLineupChange(
        *copy.program, *copy.engine, change, [&](const std::vector<int>& changedSlots, std::function<void()> apply) {
            bool sent = false;
            copy.exchange->sendLineupChange(side, changedSlots, [&](bool completed) {
                sent = completed;
                if (completed)
                    apply();
            });
            // The callback above writes to a local, so it has to fire within this call, before the
            // lambda returns.
            settle();
            EXPECT_TRUE(sent) << "the change went to the other copy";
        });
    if (!made) {
        cancelLineupChange(side);
        return false;
    }
    lineupChanges.push_back(std::move(change));
    return true;
}

void NetGameHarness::cancelLineupChange(Side side)
{
    NetGameCopy& copy = managing(side);
    // A change of the batting side, made with control granted, gives control back first.
    if (copy.play->manages(copy.game().battingSide())) {
        bool sent = false;
        copy.exchange->returnGameControl([&](bool completed) { sent = completed; });
        settle();
        ASSERT_TRUE(sent) << "control went back";
    }
    CancelLineupChange(*copy.engine, side, true);
    settle();
}

void NetGameHarness::makeVariantLineupChanges()
{
    GameState& game = host.game();
    // The fielding side brings in a reliever; its copy holds control at the pitch.
    const Side fielding = game.fieldingSide();
    const std::int32_t reliever = restedPitcher(game.side(fielding));
    ASSERT_NE(reliever, 0);
    const bool relieved = changeLineup(fielding, false, [reliever](LineupEdit& edit) {
        return DropOnLineup(edit, 10, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed;
    });
    ASSERT_TRUE(relieved) << "the reliever came in";

    // The batting side asks for control at the next pitch (the reliever's stamina throw comes
    // first under the stamina rule) and sends up a pinch hitter for the batter up.
    for (int moves = 0; !atPitch(); ++moves) {
        // This counter is local and hides the harness's own move count; the wait fails once 20
        // moves have passed without a pitch.
        ASSERT_LT(moves, 20) << "no pitch after the reliever came in";
        ASSERT_TRUE(move());
        settle();
    }
    // Side, batter up and bench are read only now, because the moves above may have changed the
    // game.
    const Side batting = game.battingSide();
    NetGameCopy& batter = managing(batting);
    ASSERT_TRUE(takeControl(batter)) << "the batting copy was granted control";
    const int up = game.side(batting).LineupDetails.BatterUp;
    const std::int32_t pinchHitter = benchBatter(game.side(batting));
    ASSERT_NE(pinchHitter, 0);
    // The edit captures values, not references: it is kept in lineupChanges and may run again long
    // after these locals are gone.
    const bool pinchHit = changeLineup(batting, false, [up, pinchHitter](LineupEdit& edit) {
        // The PH mark is what placePinchPlayers later looks for when this side takes the field.
        return DropOnLineup(edit, up, DraggedPlayer{pinchHitter, QStringLiteral("B"), {}, 0}, true).changed
            && !ChoosePosition(edit, up, QStringLiteral("PH")).refusal;
    });
    ASSERT_TRUE(pinchHit) << "the pinch hitter came in";
    EXPECT_FALSE(batter.play->holdsControl()) << "control went back with the change";
}

bool NetGameHarness::replacePitcher(NetGameCopy& copy, Side side)
{
    const std::int32_t reliever = restedPitcher(copy.game().side(side));
    if (!copy.play->manages(side) || reliever == 0)
        return false;
    closeOtherCopysWait(copy);
    const bool replaced = changeLineup(side, true, [reliever](LineupEdit& edit) {
        return DropOnLineup(edit, LineupPitcherRow, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed;
    });
    EXPECT_TRUE(replaced) << "the reliever came in";
    return true;
}

void NetGameHarness::closeOtherCopysWait(NetGameCopy& copy)
{
    // The other copy closes its own wait for this change; the change itself arrives from here.
    NetGameCopy& other = &copy == &host ? guest : host;
    // A copy not waiting for a lineup change is left alone, so this can be called before either
    // kind of requested change.
    if (other.engine->nextInput().kind == NextInput::Kind::LineupChange) {
        other.engine->lineupChangeCancelled();
        other.engine->runPending();
    }
}

bool NetGameHarness::placePinchPlayers(NetGameCopy& copy, Side side)
{
    GameState& game = copy.game();
    if (!copy.play->manages(side) || side != game.fieldingSide())
        return false;
    const LineupDetails& lineup = game.side(side).LineupDetails;
    std::vector<int> pinchSlots;
    QStringList held;
    for (int slot = 1; slot <= 9; ++slot) {
        const QString position = lineup.Position[slot].trimmed();
        if (position == QLatin1String("PH") || position == QLatin1String("PR"))
            pinchSlots.push_back(slot);
        else
            held << position;
    }
    const bool useDH = copy.program->pregame.UseDH;
    QStringList open;
    // With the designated hitter the pitcher has no batting slot, so an unheld P is not an open
    // position for a pinch player.
    for (const QString& position : PositionListEntries(useDH, false, lineup, false))
        if (!held.contains(position) && (position != QLatin1String("P") || !useDH))
            open << position;
    // Each pinch player needs exactly one open position; with any other count nothing is touched
    // and the caller learns it by false.
    if (pinchSlots.empty() || open.size() != qsizetype(pinchSlots.size()))
        return false;
    // A pinch hitter for the pitcher batting ninth: a pitcher from the bullpen takes his place.
    std::int32_t reliever = 0;
    // Slots were gathered in ascending order, so the last is 9 if the ninth man was batted for.
    // With pinch slots 5 and 9 and P and 3B open, the reliever takes P, both lists lose that
    // entry, and slot 5 is left with 3B.
    if (open.front() == QLatin1String("P")) {
        reliever = restedPitcher(game.side(side));
        if (pinchSlots.back() != 9 || reliever == 0)
            return false;
        open.pop_front();
        pinchSlots.pop_back();
    }
    closeOtherCopysWait(copy);
    const bool placed = changeLineup(side, true, [pinchSlots, open, reliever](LineupEdit& edit) {
        if (reliever != 0
            && !DropOnLineup(edit, LineupPitcherRow, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false)
                    .changed)
            return false;
        // The lists are still equally long, so the index pairs them. One refusal fails the whole
        // edit, and changeLineup then cancels it.
        for (std::size_t i = 0; i < pinchSlots.size(); ++i)
            if (ChoosePosition(edit, pinchSlots[i], open[qsizetype(i)]).refusal)
                return false;
        return true;
    });
    EXPECT_TRUE(placed) << "the pinch players took the field";
    return true;
}
