// The lineup changes of the two-copy game: made on the copy that manages the side as the lineup
// window makes them, and sent to the other copy through the lineup exchange.
#include "support/NetGameHarness.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupWindowState.h"
#include "game/setup/LineupDetailsBuild.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupExchange.h"
#include "program/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::int32_t restedPitcher(const GameSide& team)
{
    for (const PitcherRecord& pitcher : team.Pitchers) {
        const bool used = std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
            [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher.playerID; });
        if (!used && pitcher.playerID != team.LineupDetails.PitcherID)
            return pitcher.playerID;
    }
    return 0;
}

std::int32_t benchBatter(const GameSide& team)
{
    for (const BatterRecord& batter : team.Batters) {
        const bool played = std::any_of(team.GameBatters.begin(), team.GameBatters.end(),
            [&](const GameBatterEntry& line) { return line.PlayerID == batter.playerID; });
        if (!played)
            return batter.playerID;
    }
    return 0;
}

} // namespace

NetGameCopy& NetGameHarness::managing(Side side)
{
    return host.play->manages(side) ? host : guest;
}

bool NetGameHarness::atPitch()
{
    const GameState& game = host.game();
    const LineupDetails& batting = game.batting().LineupDetails;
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
    if (!asker.play->control().requestEnabled)
        return false;
    holder.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    asker.play->pressControlButton();
    settle();
    return asker.play->holdsControl() && !holder.play->holdsControl();
}

void applyNetLineupChange(Program& program, GameEngine& engine, const NetLineupChange& change,
    const std::function<void(const std::vector<int>& changedSlots, std::function<void()> apply)>& send)
{
    GameState& game = program.game;
    if (!change.begun) {
        engine.requestLineupChange(change.side, LineupChangeReason::LineupButton);
        BeginLineupChange(game, change.side);
    }
    LineupWindowState state;
    state.LookupSide = change.side;
    LineupEdit editing{game, state, program.pregame.UseDH != 0};
    ASSERT_TRUE(change.edit(editing)) << "the edit was refused";
    GetLineupDetails(program, change.side);
    ASSERT_TRUE(LineupChangeReady(engine));
    bool applied = false;
    const std::vector<int> changed = state.LineupChanges;
    send(changed, [&] { applied = engine.lineupChangeDone(change.side, changed); });
    ASSERT_TRUE(applied) << "the change was applied";
}

void NetGameHarness::changeLineup(Side side, bool begun, std::function<bool(LineupEdit&)> edit)
{
    NetGameCopy& copy = managing(side);
    NetLineupChange change{std::size_t(host.throwsByThisCopy + guest.throwsByThisCopy), side, begun, std::move(edit)};
    applyNetLineupChange(
        *copy.program, *copy.engine, change, [&](const std::vector<int>& changedSlots, std::function<void()> apply) {
            bool sent = false;
            copy.exchange->sendLineupChange(side, changedSlots, [&](bool completed) {
                sent = completed;
                if (completed)
                    apply();
            });
            settle();
            EXPECT_TRUE(sent) << "the change went to the other copy";
        });
    lineupChanges.push_back(std::move(change));
}

void NetGameHarness::makeVariantLineupChanges()
{
    GameState& game = host.game();
    // The fielding side brings in a reliever; its copy holds control at the pitch.
    const Side fielding = game.fieldingSide();
    const std::int32_t reliever = restedPitcher(game.side(fielding));
    ASSERT_NE(reliever, 0);
    changeLineup(fielding, false, [reliever](LineupEdit& edit) {
        return DropOnLineup(edit, 10, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed;
    });
    if (::testing::Test::HasFatalFailure())
        return;

    // The batting side asks for control at the next pitch (the reliever's stamina throw comes
    // first under the stamina rule) and sends up a pinch hitter for the batter up.
    for (int moves = 0; !atPitch(); ++moves) {
        ASSERT_LT(moves, 20) << "no pitch after the reliever came in";
        ASSERT_TRUE(move());
        settle();
    }
    const Side batting = game.battingSide();
    NetGameCopy& batter = managing(batting);
    ASSERT_TRUE(takeControl(batter)) << "the batting copy was granted control";
    const int up = game.side(batting).LineupDetails.BatterUp;
    const QString replaced = game.side(batting).LineupDetails.Position[up].trimmed();
    const std::int32_t pinchHitter = benchBatter(game.side(batting));
    ASSERT_NE(pinchHitter, 0);
    changeLineup(batting, false, [up, pinchHitter](LineupEdit& edit) {
        return DropOnLineup(edit, up, DraggedPlayer{pinchHitter, QStringLiteral("B"), {}, 0}, true).changed
            && !ChoosePosition(edit, up, QStringLiteral("PH")).refusal;
    });
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(batter.play->holdsControl()) << "control went back with the change";
    pinchHitterToPlace = std::make_pair(up, replaced);
}

bool NetGameHarness::placePinchHitter(NetGameCopy& copy, Side side)
{
    if (!pinchHitterToPlace || !copy.play->manages(side))
        return false;
    const auto [slot, position] = *pinchHitterToPlace;
    if (copy.game().side(side).LineupDetails.Position[slot] != QLatin1String("PH"))
        return false;
    // The other copy closes its own wait for this change; the change itself arrives from here.
    NetGameCopy& other = &copy == &host ? guest : host;
    if (other.engine->nextInput().kind == NextInput::Kind::LineupChange) {
        other.engine->lineupChangeCancelled();
        other.engine->runPending();
    }
    pinchHitterToPlace.reset();
    changeLineup(side, true,
        [slot = slot, position = position](LineupEdit& edit) { return !ChoosePosition(edit, slot, position).refusal; });
    return true;
}
