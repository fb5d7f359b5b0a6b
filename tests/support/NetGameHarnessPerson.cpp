// The randomly acting persons of the two-copy game: now and then each asks for game control, changes
// its own side's lineup or says a line in the chat, as a person at the game screen would.
//
// No change drops a batter after a new pitcher, nor the pitcher in the game onto the pitcher row
// again: the lineup message does not say whether the changing copy marked its defence changed, so
// such a change leaves the copies' stamina state apart.
#include "support/NetGameHarness.h"

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupGrid.h"
#include "game/seams/GameRandom.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "program/Program.h"

#include <gtest/gtest.h>

namespace {

// A person acts at most this often, and at least this rarely, in throws of the game.
constexpr int FewestThrowsBetweenActs = 3;
constexpr int MostThrowsBetweenActs = 9;

int pick(std::mt19937_64& whims, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(whims);
}

std::size_t throwsUntilNextAct(std::mt19937_64& whims)
{
    return std::size_t(std::uniform_int_distribution<int>(FewestThrowsBetweenActs, MostThrowsBetweenActs)(whims));
}

// Lines as people write them: commas, percent signs, ampersands and letters beyond ASCII.
QString chatLine(std::mt19937_64& whims)
{
    static const QString lines[] = {QStringLiteral("Good swing, that one's gone 100%"),
        QStringLiteral("Bring in the lefty & see what happens"), QStringLiteral("Caf\u00e9 break after the 7th?"),
        QStringLiteral("\u00a1Qu\u00e9 jugada! \u2014 nice play"), QStringLiteral("%2C is a comma, %0A a new line")};
    return lines[pick(whims, int(std::size(lines)))];
}

// The slot of a runner on first or second who is not the pitcher (0: none).
int pinchRunnerSlot(const LineupDetails& lineup)
{
    for (int slot : {int(lineup.RunnerOnFirst), int(lineup.RunnerOnSecond)})
        if (slot != 0 && lineup.Position[slot] != QLatin1String("P "))
            return slot;
    return 0;
}

DraggedPlayer batter(std::int32_t playerID)
{
    return DraggedPlayer{playerID, QStringLiteral("B"), {}, 0};
}

} // namespace

void NetGameHarness::actAtRandom()
{
    if (!whims_) {
        whims_ = std::array<Whims, 2>{};
        for (std::size_t i = 0; i < 2; ++i) {
            Whims& whims = (*whims_)[i];
            whims.stream.seed(gameSeed(variant_.seed, std::int32_t(505 + i)));
            whims.atThrow = throwsUntilNextAct(whims.stream);
        }
    }
    for (NetGameCopy* copy : {&host, &guest}) {
        Whims& whims = (*whims_)[copy == &host ? 0 : 1];
        const std::size_t thrown = std::size_t(host.throwsByThisCopy + guest.throwsByThisCopy);
        if (thrown < whims.atThrow || host.engine->nextInput().kind != NextInput::Kind::Throw
            || guest.engine->nextInput().kind != NextInput::Kind::Throw || host.program->net.WaitingForOpponent
            || guest.program->net.WaitingForOpponent)
            continue;
        whims.atThrow = thrown + throwsUntilNextAct(whims.stream);
        actOnce(*copy, whims.stream);
        settle();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_NE(host.play->holdsControl(), guest.play->holdsControl()) << "one copy holds control\n"
                                                                         << stuck().toStdString();
        ASSERT_EQ(host.program->net.InternetControl, guest.program->net.InternetControl);
        ASSERT_EQ(gameRecord(host.game()).toStdString(), gameRecord(guest.game()).toStdString())
            << "after the person's act at move " << moves;
    }
}

void NetGameHarness::actOnce(NetGameCopy& copy, std::mt19937_64& whims)
{
    const GameState& game = copy.game();
    const Side own = copy.play->manages(Side::Visitor) ? Side::Visitor : Side::Home;
    const bool atPitch = game.play.SheetCode == ChartSheet::Pitcher;
    if (pick(whims, 3) == 0 || !atPitch) {
        const QString line = chatLine(whims);
        EXPECT_TRUE(copy.chat->sendChatWindowLine(line)) << copy.name().toStdString();
        chatLines << line;
        ++randomActs.chatLines;
    } else if (own == game.fieldingSide() && copy.play->holdsControl()) {
        changeFieldingLineup(own, whims);
    } else if (own == game.battingSide() && copy.play->control().requestEnabled) {
        changeBattingLineup(copy, whims);
    }
}

void NetGameHarness::changeFieldingLineup(Side side, std::mt19937_64& whims)
{
    const GameSide& team = host.game().side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const std::int32_t reliever = restedPitcher(team);
    const int choice = pick(whims, 3);
    if (choice == 0 && reliever != 0) {
        randomActs.lineupChanges += changeLineup(side, false, [reliever](LineupEdit& edit) {
            return DropOnLineup(edit, LineupPitcherRow, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false)
                .changed;
        });
        return;
    }
    if (choice == 2) {
        // A batter dragged onto the pitcher row: refused, and the person cancels.
        const bool made = changeLineup(side, false, [id = team.Batters.front().playerID](LineupEdit& edit) {
            return !DropOnLineup(edit, LineupPitcherRow, batter(id), true).refusal;
        });
        EXPECT_FALSE(made) << "a batter was taken as the pitcher";
        randomActs.editsRefused += made ? 0 : 1;
        return;
    }
    // Two fielders trade positions.
    std::vector<int> fielders;
    for (int slot = 1; slot <= 9; ++slot)
        if (!QStringList{
                QStringLiteral("P"), QStringLiteral("DH"), QStringLiteral("PH"), QStringLiteral("PR"), QString()}
                 .contains(lineup.Position[slot].trimmed()))
            fielders.push_back(slot);
    if (fielders.size() < 2)
        return;
    const int first = fielders[std::size_t(pick(whims, int(fielders.size())))];
    fielders.erase(std::find(fielders.begin(), fielders.end(), first));
    const int second = fielders[std::size_t(pick(whims, int(fielders.size())))];
    const QString firstPosition = lineup.Position[first].trimmed();
    const QString secondPosition = lineup.Position[second].trimmed();
    randomActs.lineupChanges += changeLineup(side, false, [=](LineupEdit& edit) {
        return !ChoosePosition(edit, first, secondPosition).refusal
            && !ChoosePosition(edit, second, firstPosition).refusal;
    });
}

void NetGameHarness::changeBattingLineup(NetGameCopy& asker, std::mt19937_64& whims)
{
    NetGameCopy& holder = &asker == &host ? guest : host;
    std::mt19937_64& holderWhims = (*whims_)[&holder == &host ? 0 : 1].stream;
    const bool grant = pick(holderWhims, 2) == 0;
    holder.folder.fakes.messages->answerNext(grant ? MsgAnswer::Yes : MsgAnswer::No);
    asker.play->pressControlButton();
    settle();
    if (!grant) {
        ASSERT_TRUE(holder.play->holdsControl()) << "the holder kept control";
        ++randomActs.controlRefused;
        return;
    }
    ASSERT_TRUE(asker.play->holdsControl()) << "control was granted";
    ++randomActs.controlGranted;

    const GameState& game = asker.game();
    const Side side = game.battingSide();
    const LineupDetails& lineup = game.side(side).LineupDetails;
    const std::int32_t bench = benchBatter(game.side(side));
    const int up = lineup.BatterUp;
    const int runner = pinchRunnerSlot(lineup);
    // A pinch hitter for the pitcher only where a reliever can take his place in the field; with
    // the pitcher up the person always sends one.
    const bool pitcherUp = lineup.Position[up] == QLatin1String("P ");
    const bool mayHit = bench != 0 && (!pitcherUp || (up == 9 && restedPitcher(game.side(side)) != 0));
    switch (pitcherUp && mayHit ? 0 : pick(whims, 4)) {
    case 0:
        if (mayHit) {
            randomActs.lineupChanges += changeLineup(side, false, [up, bench](LineupEdit& edit) {
                return DropOnLineup(edit, up, batter(bench), true).changed
                    && !ChoosePosition(edit, up, QStringLiteral("PH")).refusal;
            });
            break;
        }
        [[fallthrough]];
    case 1:
        if (runner != 0 && bench != 0) {
            randomActs.lineupChanges += changeLineup(side, false, [runner, bench](LineupEdit& edit) {
                return DropOnLineup(edit, runner, batter(bench), true).changed
                    && !ChoosePosition(edit, runner, QStringLiteral("PR")).refusal;
            });
            break;
        }
        [[fallthrough]];
    case 2:
        // A batter sent to pitch: refused, and the person cancels.
        if (bench != 0) {
            const bool made = changeLineup(side, false, [up, bench](LineupEdit& edit) {
                return DropOnLineup(edit, up, batter(bench), true).changed
                    && !ChoosePosition(edit, up, QStringLiteral("P")).refusal;
            });
            EXPECT_FALSE(made) << "a batter was sent to pitch";
            randomActs.editsRefused += made ? 0 : 1;
            break;
        }
        [[fallthrough]];
    default:
        ASSERT_EQ(asker.play->controlButtonCaption(), QStringLiteral("Return Game Con&trol"));
        asker.play->pressControlButton();
        settle();
    }
    EXPECT_TRUE(holder.play->holdsControl()) << "control went back";
}
