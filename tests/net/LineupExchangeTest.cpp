// Lineups between two copies of an internet game: each copy's own side's lineup sent before the
// game and after each change during it, and applied by the other copy as its own change was.
#include "TwoCopyGame.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowState.h"
#include "game/setup/LineupDetailsBuild.h"
#include "net/ingame/LineupControl.h"
#include "net/ingame/LineupExchange.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/ErrorBoxes.h"
#include "support/NetGameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace twocopy;

// Two copies, each with its lineup exchange and lineup control.
struct ExchangeCopies : TwoCopies {
    ExchangeCopies(std::uint64_t seed, const QString& guestSide)
    {
        connect(seed, RunnerChoices::Plain, guestSide);
        for (GameCopy* copy : {&host, &guest}) {
            exchanges.push_back(std::make_unique<LineupExchange>(*copy->program, copy->session));
            controls.push_back(std::make_unique<LineupControl>(*copy->program, copy->session));
        }
    }
    LineupExchange& exchangeOf(GameCopy& copy) { return *exchanges[&copy == &host ? 0 : 1]; }
    GameCopy& managing(Side side) { return host.play->manages(side) ? host : guest; }
    GameCopy& otherThan(const GameCopy& copy) { return &copy == &host ? guest : host; }

    void startGame()
    {
        for (GameCopy* copy : {&host, &guest})
            exchangeOf(*copy).attach(*copy->engine, *copy->play);
        start();
        settle();
    }

    // The change of `side` on the copy that manages it, as the lineup window makes it: begun, the
    // lineup edited, checked, sent, and applied here once the other copy has it.
    // `begun`: the game asked for the change and began it. `inTransit` runs once the change has
    // been sent, before the copies settle.
    void change(Side side, const std::function<void(LineupEdit&)>& edit, bool begun = false,
        const std::function<void()>& inTransit = {})
    {
        GameCopy& copy = managing(side);
        GameEngine& engine = *copy.engine;
        if (!begun) {
            engine.requestLineupChange(side, LineupChangeReason::LineupButton);
            BeginLineupChange(copy.game(), side);
        }
        LineupWindowState state;
        state.LookupSide = side;
        LineupEdit editing{copy.game(), state, copy.program->pregame.UseDH};
        edit(editing);
        GetLineupDetails(*copy.program, side);
        ASSERT_TRUE(LineupChangeReady(engine, side));
        bool applied = false;
        exchangeOf(copy).sendLineupChange(side, state.LineupChanges, [&, side](bool completed) {
            ASSERT_TRUE(completed);
            applied = engine.lineupChangeDone(side, state.LineupChanges);
        });
        if (inTransit)
            inTransit();
        settle();
        ASSERT_TRUE(applied);
    }

    // At least `plays` moves in, at a pitch.
    void playToAPitch(int plays)
    {
        for (int i = 0; i < plays || host.game().play.SheetCode != ChartSheet::Pitcher; ++i) {
            ASSERT_LT(i, 200);
            ASSERT_TRUE(move());
            settle();
        }
    }

    // Delivers the main channel's messages, the side channel's held back, until `done`.
    void pumpMainUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 1000 && !done(); ++i) {
            while (mainPipe.pump() || timers.runOne()) { }
            // The clock stays where it is once `done` holds: moving it on would run the
            // deadlines of sends still on their way on the side channel.
            if (done())
                break;
            if (const auto next = timers.nextDue())
                timers.now = std::max(timers.now, *next);
        }
    }

    // When the side of a pinch hitter at `slot` takes the field, he takes `position`.
    void fillPositionOnTakingTheField(int slot, const QString& position)
    {
        lineupChange = [this, slot, position](GameCopy& copy, const NextInput& next) {
            for (GameCopy* waiting : {&host, &guest})
                if (!waiting->play->manages(next.side)
                    && waiting->engine->nextInput().kind == NextInput::Kind::LineupChange) {
                    waiting->engine->lineupChangeCancelled();
                    waiting->engine->runPending();
                }
            if (!copy.play->manages(next.side))
                return true;
            change(
                next.side, [&](LineupEdit& edit) { ChoosePosition(edit, slot, position); }, true);
            return true;
        };
    }

    std::vector<std::unique_ptr<LineupExchange>> exchanges;
    std::vector<std::unique_ptr<LineupControl>> controls;
};

TEST(LineupExchange, APitchingChangeAndAPinchHitterMadeOnOneCopyAppearOnTheOther)
{
    ExchangeCopies copies(21, QStringLiteral("V"));
    copies.startGame();
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    // A few plays in, at a pitch: the fielding copy holds control on the pitcher's chart.
    const auto atPitch = [&] {
        const LineupDetails& batting = hostGame.batting().LineupDetails;
        return hostGame.play.SheetCode == ChartSheet::Pitcher
            && copies.managing(hostGame.fieldingSide()).play->holdsControl()
            && batting.Position[batting.BatterUp] != QLatin1String("P ");
    };
    for (int i = 0; i < 7 || !atPitch(); ++i) {
        ASSERT_LT(i, 200);
        ASSERT_TRUE(copies.move());
        copies.settle();
    }

    // The fielding side brings in a new pitcher; its copy holds control.
    const Side fielding = hostGame.fieldingSide();
    GameCopy& fielder = copies.managing(fielding);
    ASSERT_TRUE(fielder.play->holdsControl());
    const std::int32_t reliever = restedPitcher(hostGame.side(fielding));
    ASSERT_NE(reliever, 0);
    copies.change(fielding, [&](LineupEdit& edit) {
        const EditOutcome outcome = DropOnLineup(edit, 10, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false);
        ASSERT_TRUE(outcome.changed);
    });
    if (HasFatalFailure())
        return;
    for (GameState* game : {&hostGame, &guestGame}) {
        EXPECT_EQ(game->side(fielding).LineupDetails.PitcherID, reliever);
        EXPECT_EQ(game->side(fielding).UsedPitchers.back().PitcherID, reliever);
    }
    EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(guestGame).toStdString());
    EXPECT_TRUE(fielder.play->holdsControl()) << "the fielding copy throws on";

    // The batting side asks for control and sends up a pinch hitter for the batter up.
    const Side batting = hostGame.battingSide();
    GameCopy& batter = copies.managing(batting);
    GameCopy& other = copies.otherThan(batter);
    other.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    batter.play->pressControlButton();
    copies.settle();
    ASSERT_TRUE(batter.play->holdsControl());
    const int up = hostGame.side(batting).LineupDetails.BatterUp;
    const std::int32_t pinchHitter = benchBatter(hostGame.side(batting));
    ASSERT_NE(pinchHitter, 0);
    copies.change(batting, [&](LineupEdit& edit) {
        ASSERT_TRUE(DropOnLineup(edit, up, DraggedPlayer{pinchHitter, QStringLiteral("B"), {}, 0}, true).changed);
        ASSERT_FALSE(ChoosePosition(edit, up, QStringLiteral("PH")).refusal);
    });
    if (HasFatalFailure())
        return;
    for (GameState* game : {&hostGame, &guestGame}) {
        EXPECT_EQ(game->side(batting).LineupDetails.PlayerID[up], pinchHitter);
        EXPECT_EQ(game->side(batting).GameBatters.back().PlayerID, pinchHitter);
    }
    EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(guestGame).toStdString());
    EXPECT_TRUE(fielder.play->holdsControl()) << "control went back to the fielding copy";
    EXPECT_FALSE(batter.play->holdsControl());

    // When his side takes the field the pinch hitter takes the position of the man he batted for:
    // the change the game asks for on the copy that manages the side, sent to the other copy,
    // whose own wait for it closes.
    const QString replacedPosition = hostGame.side(batting).LineupDetailsBackup.Position[up];
    copies.fillPositionOnTakingTheField(up, replacedPosition.trimmed());
    copies.playToTheEnd();
    EXPECT_TRUE(copies.host.program->app.InternetHost) << "the session is still up";
    EXPECT_EQ(hostGame.side(batting).LineupDetails.Position[up], replacedPosition);
}

// The other copy answers a change only once its game is at rest; on a slow computer a long play
// may keep it busy past the lineup's wait. The answer is late, not lost: the change is taken on
// both copies and nobody is told of a time-out.
TEST(LineupExchange, AChangeTheOtherCopyTakesOnlyAfterALongPlayIsTakenOnBothCopiesWithoutATimeOut)
{
    ExchangeCopies copies(21, QStringLiteral("V"));
    copies.startGame();
    copies.playToAPitch(7);
    if (HasFatalFailure())
        return;
    GameState& hostGame = copies.host.game();
    const Side fielding = hostGame.fieldingSide();
    GameCopy& fielder = copies.managing(fielding);
    GameCopy& other = copies.otherThan(fielder);
    const std::int32_t reliever = restedPitcher(hostGame.side(fielding));
    ASSERT_NE(reliever, 0);
    const std::size_t boxesBefore = fielder.folder.fakes.messages->shown.size();
    const auto atRest = other.session.hooks.engineReady;

    copies.change(
        fielding,
        [&](LineupEdit& edit) {
            ASSERT_TRUE(DropOnLineup(edit, 10, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed);
        },
        false,
        [&] {
            other.session.hooks.engineReady = [] { return false; };
            for (int second = 0; second < 60; ++second) {
                copies.timers.advance(1);
                while (copies.mainPipe.pump() || copies.sidePipe.pump()) { }
            }
            other.session.hooks.engineReady = atRest;
        });
    if (HasFatalFailure())
        return;

    EXPECT_EQ(fielder.folder.fakes.messages->shown.size(), boxesBefore)
        << fielder.folder.fakes.messages->last().text.toStdString();
    for (GameCopy* copy : {&copies.host, &copies.guest})
        EXPECT_EQ(copy->game().side(fielding).LineupDetails.PitcherID, reliever);
    EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(copies.guest.game()).toStdString());
    EXPECT_TRUE(copies.host.program->app.InternetHost) << "the session is still up";
}

// A change whose answer comes too late: the person is asked and says Yes to go on. When it was the
// lineup's answer, the lineup is already with the other copy, which takes the change: this copy
// takes it too (a batting side's copy then hands control back), and it is not offered again to be
// sent twice. When it was the changed slots' answer, the lineup never went and neither copy has it.
TEST(LineupExchange, AChangeWhoseLineupWentOutIsTakenOnBothCopiesWhenItsAnswerIsLate)
{
    struct Case {
        const char* name;
        bool pinchHitter; // else a pitching change
        bool lineupWent;
    };
    for (const Case c : {Case{"a reliever, the lineup's answer lost", false, true},
             Case{"a pinch hitter, the lineup's answer lost", true, true},
             Case{"a reliever, the changed slots' answer lost", false, false}}) {
        SCOPED_TRACE(c.name);
        ExchangeCopies copies(21, QStringLiteral("V"));
        copies.startGame();
        copies.playToAPitch(7);
        if (HasFatalFailure())
            return;
        GameState& hostGame = copies.host.game();
        const Side side = c.pinchHitter ? hostGame.battingSide() : hostGame.fieldingSide();
        GameCopy& changer = copies.managing(side);
        GameCopy& other = copies.otherThan(changer);
        const int otherEnd = &changer == &copies.host ? 1 : 0;
        const int slot = c.pinchHitter ? hostGame.side(side).LineupDetails.BatterUp : 10;
        const auto inSlot = [&](const GameState& game) {
            const LineupDetails& lineup = game.side(side).LineupDetails;
            return c.pinchHitter ? lineup.PlayerID[slot] : lineup.PitcherID;
        };
        const std::int32_t before = inSlot(hostGame);
        const std::int32_t newcomer
            = c.pinchHitter ? benchBatter(hostGame.side(side)) : restedPitcher(hostGame.side(side));
        ASSERT_NE(newcomer, 0);
        if (c.pinchHitter) {
            other.folder.fakes.messages->answerNext(MsgAnswer::Yes);
            changer.play->pressControlButton();
            copies.settle();
            ASSERT_TRUE(changer.play->holdsControl());
        }

        GameEngine& engine = *changer.engine;
        engine.requestLineupChange(side, LineupChangeReason::LineupButton);
        BeginLineupChange(changer.game(), side);
        LineupWindowState state;
        state.LookupSide = side;
        LineupEdit edit{changer.game(), state, changer.program->pregame.UseDH};
        const QString type = c.pinchHitter ? QStringLiteral("B") : QStringLiteral("P");
        ASSERT_TRUE(DropOnLineup(edit, slot, DraggedPlayer{newcomer, type, {}, 0}, c.pinchHitter).changed);
        if (c.pinchHitter)
            ASSERT_FALSE(ChoosePosition(edit, slot, QStringLiteral("PH")).refusal);
        GetLineupDetails(*changer.program, side);
        ASSERT_TRUE(LineupChangeReady(engine, side));

        const std::size_t boxesBefore = changer.folder.fakes.messages->shown.size();
        changer.folder.fakes.messages->answerNext(MsgAnswer::Yes);
        if (!c.lineupWent)
            copies.mainPipe.dropFrame(otherEnd, copies.mainPipe.framesWritten(otherEnd) + 1);
        std::optional<bool> sent;
        copies.exchangeOf(changer).sendLineupChange(side, state.LineupChanges, [&](bool completed) {
            sent = completed;
            if (completed)
                engine.lineupChangeDone(side, state.LineupChanges);
        });
        if (c.lineupWent) {
            // One step at a time until the lineup has been written: the other copy's next frame
            // on the main channel is its answer.
            const auto lineupWritten = [&] {
                const QString& last = changer.program->app.MainChannelBuffer;
                return last.startsWith(QLatin1String("LVL,")) || last.startsWith(QLatin1String("LHL,"));
            };
            for (int i = 0; i < 1000 && !lineupWritten(); ++i)
                if (!copies.mainPipe.pump() && !copies.sidePipe.pump() && !copies.timers.runOne())
                    copies.timers.now = std::max(copies.timers.now, copies.timers.nextDue().value_or(0));
            ASSERT_TRUE(lineupWritten());
            copies.mainPipe.dropFrame(otherEnd, copies.mainPipe.framesWritten(otherEnd) + 1);
        }
        copies.settle();

        ASSERT_EQ(changer.folder.fakes.messages->shown.size(), boxesBefore + 1);
        EXPECT_EQ(changer.folder.fakes.messages->last().text, timeoutErrorText(QStringLiteral("GL")));
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(*sent, c.lineupWent);
        for (GameCopy* copy : {&copies.host, &copies.guest}) {
            const GameSide& team = copy->game().side(side);
            const auto entered = c.pinchHitter ? std::count_if(team.GameBatters.begin(), team.GameBatters.end(),
                                     [&](const auto& batter) { return batter.PlayerID == newcomer; })
                                               : std::count_if(team.UsedPitchers.begin(), team.UsedPitchers.end(),
                                                   [&](const auto& used) { return used.PitcherID == newcomer; });
            EXPECT_EQ(entered, c.lineupWent ? 1 : 0);
        }
        EXPECT_EQ(inSlot(other.game()), c.lineupWent ? newcomer : before);
        // (Without the change sent, this copy's lineup stands as edited in its window.)
        if (c.lineupWent)
            EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(copies.guest.game()).toStdString());
        if (c.pinchHitter)
            EXPECT_TRUE(other.play->holdsControl()) << "control went back to the fielding copy";
        EXPECT_TRUE(copies.host.program->app.InternetHost) << "the session is still up";
    }
}

// Whether a man of the side stands in two batting slots, or the man in a slot also pitches: the
// same number of the same kind, since batters and pitchers are numbered apart.
std::string twiceInTheLineup(const LineupDetails& lineup)
{
    std::string faults;
    for (int slot = 1; slot <= 9; ++slot) {
        const bool pitcher = lineup.PlayerType[slot] == QLatin1String("P");
        if (pitcher && lineup.Position[slot] != QLatin1String("P ") && lineup.PlayerID[slot] == lineup.PitcherID)
            faults += "slot " + std::to_string(slot) + " also pitches; ";
        for (int other = slot + 1; other <= 9; ++other)
            if (lineup.PlayerID[slot] == lineup.PlayerID[other] && lineup.PlayerType[slot] == lineup.PlayerType[other])
                faults += "slots " + std::to_string(slot) + " and " + std::to_string(other) + "; ";
    }
    return faults;
}

// The second baseman moves to short and the first reliever, whose number a batter in the lineup
// also carries, takes second; at the next pitching change he is no rested pitcher. Made on
// either copy for either side: nobody stands twice in the lineup and both copies agree.
TEST(LineupExchange, ARelieverSentToSecondBaseIsNotBroughtInAgainAsThePitcher)
{
    for (const char* guestSide : {"V", "H"})
        for (Side side : BothSides) {
            SCOPED_TRACE(std::string("guest manages ") + guestSide + (side == Side::Home ? ", home" : ", visitors"));
            ExchangeCopies copies(31, QLatin1String(guestSide));
            copies.startGame();
            GameState& hostGame = copies.host.game();
            for (int i = 0; i < 3 || hostGame.play.SheetCode != ChartSheet::Pitcher || hostGame.fieldingSide() != side
                 || !copies.managing(side).play->holdsControl();
                 ++i) {
                ASSERT_LT(i, 400);
                ASSERT_TRUE(copies.move());
                copies.settle();
            }
            const GameSide& team = hostGame.side(side);
            const LineupDetails& lineup = team.LineupDetails;
            int second = 0, shortstop = 0;
            for (int slot = 1; slot <= 9; ++slot) {
                if (lineup.Position[slot] == QLatin1String("2B"))
                    second = slot;
                if (lineup.Position[slot] == QLatin1String("SS"))
                    shortstop = slot;
            }
            const std::int32_t reliever = restedPitcher(team, QStringLiteral("R"));
            ASSERT_TRUE(second != 0 && shortstop != 0 && reliever != 0);
            ASSERT_TRUE(std::any_of(team.Batters.begin(), team.Batters.end(), [&](const BatterRecord& batter) {
                return batter.playerID == reliever;
            })) << "a batter carries the reliever's number";
            copies.change(side, [&](LineupEdit& edit) {
                ASSERT_FALSE(ChoosePosition(edit, second, QStringLiteral("SS")).refusal);
                ASSERT_TRUE(
                    DropOnLineup(edit, shortstop, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed);
                ASSERT_FALSE(ChoosePosition(edit, shortstop, QStringLiteral("2B")).refusal);
            });
            if (HasFatalFailure())
                return;
            const std::int32_t next = restedPitcher(team, QStringLiteral("R"));
            EXPECT_NE(next, reliever) << "the reliever at second base";
            copies.change(side, [&](LineupEdit& edit) {
                ASSERT_TRUE(DropOnLineup(edit, LineupPitcherRow, DraggedPlayer{next, QStringLiteral("P"), {}, 0}, false)
                                .changed);
            });
            if (HasFatalFailure())
                return;
            const int halfInnings = 2 * hostGame.Inning + (hostGame.HalfInning == Side::Home);
            for (int moves = 0;
                 2 * hostGame.Inning + (hostGame.HalfInning == Side::Home) < halfInnings + 2 && !hostGame.GameIsOver;
                 ++moves) {
                ASSERT_LT(moves, 300);
                ASSERT_TRUE(copies.move());
                copies.settle();
            }
            for (GameCopy* copy : {&copies.host, &copies.guest}) {
                const LineupDetails& kept = copy->game().side(side).LineupDetails;
                EXPECT_EQ(twiceInTheLineup(kept), "") << (copy->host ? "host" : "guest");
                EXPECT_EQ(kept.PlayerID[shortstop], reliever);
                EXPECT_EQ(kept.Position[shortstop], QStringLiteral("2B"));
            }
            EXPECT_TRUE(copies.host.game().side(side).LineupDetails == copies.guest.game().side(side).LineupDetails);
            EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(copies.guest.game()).toStdString());
        }
}

TEST(LineupExchange, AfterTheBattingSidesChangeTheFieldingCopyThrowsOnlyOnceControlIsHandedBack)
{
    ExchangeCopies copies(23, QStringLiteral("H"));
    copies.startGame();
    GameState& hostGame = copies.host.game();
    // A few plays in, at a pitch, with control where the rule puts it (nobody asked for it).
    copies.playToAPitch(5);
    if (HasFatalFailure())
        return;
    const Side batting = hostGame.battingSide();
    GameCopy& batter = copies.managing(batting);
    GameCopy& fielder = copies.otherThan(batter);
    ASSERT_TRUE(fielder.play->holdsControl());

    // The batting side sends up a pinch hitter, as after a batter hurt. Its lineup reaches the
    // fielding copy on the main channel before the hand-back on the side channel.
    const int up = hostGame.side(batting).LineupDetails.BatterUp;
    const std::int32_t pinchHitter = benchBatter(hostGame.side(batting));
    ASSERT_NE(pinchHitter, 0);
    const auto pinchHit = [&](LineupEdit& edit) {
        ASSERT_TRUE(DropOnLineup(edit, up, DraggedPlayer{pinchHitter, QStringLiteral("B"), {}, 0}, true).changed);
        ASSERT_FALSE(ChoosePosition(edit, up, QStringLiteral("PH")).refusal);
    };
    copies.change(batting, pinchHit, false, [&] {
        copies.pumpMainUntil([&] { return fielder.game().side(batting).LineupDetails.PlayerID[up] == pinchHitter; });
        ASSERT_EQ(fielder.game().side(batting).LineupDetails.PlayerID[up], pinchHitter);
        EXPECT_FALSE(fielder.play->holdsControl()) << "the fielding copy waits for control to come back";
    });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(fielder.play->holdsControl());
    EXPECT_EQ(gameRecord(hostGame).toStdString(), gameRecord(copies.guest.game()).toStdString());

    const QString replacedPosition = hostGame.side(batting).LineupDetailsBackup.Position[up];
    copies.fillPositionOnTakingTheField(up, replacedPosition.trimmed());
    copies.playToTheEnd();
    EXPECT_TRUE(copies.host.program->app.InternetHost) << "the session is still up";
}

TEST(LineupExchange, APitcherWhoMustComeOutIsChangedWithControlHeldWhileTheOtherCopyThrowsNothing)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest manages ") + guestSide);
        ExchangeCopies copies(29, QLatin1String(guestSide));
        // A reliever comes out after one out.
        for (GameCopy* copy : {&copies.host, &copies.guest})
            copy->program->rules.RelieverMaxIPOuts = 1;
        copies.startGame();
        GameState& hostGame = copies.host.game();
        copies.playToAPitch(3);
        if (HasFatalFailure())
            return;
        const Side fielding = hostGame.fieldingSide();
        const std::int32_t reliever = restedPitcher(hostGame.side(fielding), QStringLiteral("R"));
        ASSERT_NE(reliever, 0);
        copies.change(fielding, [&](LineupEdit& edit) {
            ASSERT_TRUE(DropOnLineup(edit, 10, DraggedPlayer{reliever, QStringLiteral("P"), {}, 0}, false).changed);
        });
        if (HasFatalFailure())
            return;

        // Each pitcher who must come out, as his line stood when the game demanded the change.
        std::vector<UsedPitcherSlot> leaving;
        copies.lineupChange = [&](GameCopy& copy, const NextInput& next) {
            if (next.reason != LineupChangeReason::PitcherLimit || !copy.play->manages(next.side))
                return false;
            GameCopy& other = copies.otherThan(copy);
            if (other.engine->nextInput().kind == NextInput::Kind::LineupChange) {
                other.engine->lineupChangeCancelled();
                other.engine->runPending();
            }
            copies.settle();
            EXPECT_TRUE(copy.play->holdsControl()) << "the copy that makes the change holds control";
            EXPECT_FALSE(other.play->holdsControl());
            EXPECT_TRUE(other.play->control().waitsForOpponentChange);
            EXPECT_FALSE(other.play->control().playEnabled || other.play->control().requestShown);
            // The other copy's person presses play meanwhile: nothing is thrown.
            const long thrown = other.engine->throwsMade();
            other.engine->playControl(PlayControl::roll());
            copies.settle();
            EXPECT_EQ(other.engine->throwsMade(), thrown);

            const UsedPitcherSlot tired = copy.game().side(next.side).UsedPitchers.back();
            EXPECT_TRUE(tired.MustBeReplaced);
            const std::int32_t fresh = restedPitcher(copy.game().side(next.side), QStringLiteral("R"));
            if (fresh == 0)
                return false;
            leaving.push_back(tired);
            copies.change(
                next.side,
                [&](LineupEdit& edit) {
                    ASSERT_TRUE(
                        DropOnLineup(edit, LineupPitcherRow, DraggedPlayer{fresh, QStringLiteral("P"), {}, 0}, false)
                            .changed);
                },
                true);
            EXPECT_FALSE(other.play->control().waitsForOpponentChange) << "the change arrived";
            return true;
        };
        copies.playToTheEnd();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(leaving.empty()) << "a reliever reached his limit";
        // No batter faced a pitcher after the game demanded that he come out.
        for (const UsedPitcherSlot& tired : leaving)
            for (GameCopy* copy : {&copies.host, &copies.guest})
                for (Side side : BothSides)
                    for (const UsedPitcherSlot& line : copy->game().side(side).UsedPitchers)
                        if (line.PitcherID == tired.PitcherID) {
                            EXPECT_EQ(line.BF, tired.BF) << line.PitcherName.toStdString();
                            EXPECT_EQ(line.IPOuts, tired.IPOuts) << line.PitcherName.toStdString();
                        }
    }
}

TEST(LineupExchange, ALineupThatDoesNotFitTheGameEndsTheSessionAndChangesNothing)
{
    // The guest manages the visitors; the host's side is the home team.
    const struct {
        const char* name;
        const char* changes; // sent before the lineup
        std::function<void(LineupMessage&, const GameSide&)> spoil;
        Side side;
    } cases[] = {
        {"a slot outside the lineup", "LCC,1,10,", [](LineupMessage&, const GameSide&) {}, Side::Home},
        {"a player not on the side's roster", "LCC,1,3,",
            [](LineupMessage& m, const GameSide&) { m.battingSlots[2].playerID = 987654; }, Side::Home},
        {"a batter as a pitcher", "LCC,0,",
            [](LineupMessage& m, const GameSide&) { m.battingSlots[0].playerType = QStringLiteral("P"); }, Side::Home},
        {"a pitcher who has left the game", "LCC,0,",
            [](LineupMessage& m, const GameSide& team) { m.playerIDP = team.UsedPitchers.front().PitcherID; },
            Side::Home},
        // Without the DH the pitcher batting at P is the one taken, whom the lineup need not name.
        {"a pitcher who has left the game, batting at P", "LCC,0,",
            [](LineupMessage& m, const GameSide& team) {
                for (LineupSlotFields& slot : m.battingSlots)
                    if (slot.position == QLatin1String("P "))
                        slot.playerID = team.UsedPitchers.front().PitcherID;
                m.playerIDP = 0;
            },
            Side::Home},
        {"an index past the side's list", "LCC,0,",
            [](LineupMessage& m, const GameSide& team) { m.index = int(team.Lineups.size()) + 2; }, Side::Home},
        {"a lineup of the guest's own side", "LCC,0,", [](LineupMessage&, const GameSide&) {}, Side::Visitor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeCopies copies(22, QStringLiteral("V"));
        copies.startGame();
        ASSERT_FALSE(copies.host.program->pregame.UseDH) << "slot 10 is outside a lineup without the DH";
        GameState& guestGame = copies.guest.game();
        // A pitcher the home side has used already, on both copies.
        for (GameCopy* copy : {&copies.host, &copies.guest}) {
            GameSide& home = copy->game().Home;
            UsedPitcherSlot gone;
            gone.PitcherID = restedPitcher(home);
            home.UsedPitchers.insert(home.UsedPitchers.begin(), gone);
        }
        const QString before = gameRecord(guestGame);
        const LineupDetails lineupBefore = guestGame.side(c.side).LineupDetails;
        const std::size_t lineupsBefore = guestGame.side(c.side).Lineups.size();
        LineupMessage message = lineupMessageOf(*copies.host.program, c.side);
        c.spoil(message, copies.host.game().side(c.side));
        Channel& main = copies.host.session.channel(NetChannel::Main);
        main.send(QByteArray(c.changes), false);
        main.send(encodeMessage(message), false);
        copies.settle();
        EXPECT_EQ(guestGame.side(c.side).LineupDetails.PlayerID, lineupBefore.PlayerID);
        EXPECT_EQ(guestGame.side(c.side).LineupDetails.PitcherID, lineupBefore.PitcherID);
        EXPECT_EQ(guestGame.side(c.side).Lineups.size(), lineupsBefore);
        EXPECT_EQ(gameRecord(guestGame).toStdString(), before.toStdString());
        EXPECT_FALSE(copies.guest.program->app.InternetGuest) << "the session ended";
        EXPECT_EQ(copies.guest.program->net.ReasonCode, "PE");
    }
}

// Without the DH a change can send the man on the mound to the field and leave another pitcher
// at P with no pitcher named for the lineup (its last field 0); the changing copy took the new
// pitcher's stamina afresh as he came to P, and so must the other: he does not keep how tired
// his predecessor was.
TEST(LineupExchange, APitcherAtPWhomTheLineupDoesNotNameTakesHisStaminaAfreshOnTheOtherCopy)
{
    ExchangeCopies copies(22, QStringLiteral("V"));
    copies.startGame();
    ASSERT_FALSE(copies.host.program->pregame.UseDH);
    for (GameCopy* copy : {&copies.host, &copies.guest})
        copy->program->rules.PitcherStamina = -1;
    GameState& guestGame = copies.guest.game();
    GameSide& home = guestGame.Home;
    // As on the game screen, where a change of defence takes a new pitcher's stamina afresh.
    guestGame.InGameLineupChange = true;
    home.DefenseChanged = false;
    home.LineupDetails.PitcherTired = true;
    home.LineupDetails.PitcherIntermediateTired = true;
    const GameSide& hostHome = copies.host.game().Home;
    const std::int32_t reliever = restedPitcher(hostHome);
    ASSERT_NE(reliever, 0);
    LineupMessage message = lineupMessageOf(*copies.host.program, Side::Home);
    int pitcherSlot = 0;
    for (int slot = 0; slot < 9; ++slot)
        if (message.battingSlots[std::size_t(slot)].position == QLatin1String("P "))
            pitcherSlot = slot;
    const int fielderSlot = pitcherSlot == 2 ? 3 : 2;
    LineupSlotFields& fielder = message.battingSlots[std::size_t(fielderSlot)];
    message.battingSlots[std::size_t(pitcherSlot)].position = fielder.position;
    fielder = LineupSlotFields{reliever, QStringLiteral("P "), QStringLiteral("P"), 0};
    message.playerIDP = 0;
    Channel& main = copies.host.session.channel(NetChannel::Main);
    main.send(QStringLiteral("LCC,2,%1,%2,").arg(fielderSlot + 1).arg(pitcherSlot + 1).toLatin1(), false);
    main.send(QByteArray("PSH,"), false);
    main.send(encodeMessage(message), false);
    copies.settle();
    ASSERT_TRUE(copies.guest.program->app.InternetGuest) << "the session goes on";
    EXPECT_EQ(home.LineupDetails.PitcherID, reliever);
    EXPECT_FALSE(home.LineupDetails.PitcherTired);
    EXPECT_FALSE(home.LineupDetails.PitcherIntermediateTired);
}

TEST(LineupExchange, BeforeTheGameTheGuestsLineupThenTheHostsAndTheGameStart)
{
    ExchangeCopies copies(23, QStringLiteral("H"));
    // What each copy receives, on either channel, in order.
    std::vector<QByteArray> atHost, atGuest;
    for (GameCopy* copy : {&copies.host, &copies.guest})
        for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
            Channel& channel = copy->session.channel(kind);
            std::vector<QByteArray>& seen = copy == &copies.host ? atHost : atGuest;
            channel.frameReceived = [&seen, next = channel.frameReceived](const QByteArray& frame) {
                if (frame != "ACK,")
                    seen.push_back(frame.left(4));
                next(frame);
            };
        }
    copies.settle();
    // The guest manages the home team and holds lineup control; it bats its ninth man first.
    for (GameCopy* copy : {&copies.host, &copies.guest})
        copy->program->net.InternetControl = QStringLiteral("G");
    LineupRecord& guestLineup
        = copies.guest.game().Home.Lineups.edit()[std::size_t(copies.guest.game().Home.LineupIdx - 1)];
    std::swap(guestLineup.playerID[0], guestLineup.playerID[8]);
    std::swap(guestLineup.Position[0], guestLineup.Position[8]);
    std::swap(guestLineup.PlayerType[0], guestLineup.PlayerType[8]);
    GetLineupDetails(*copies.guest.program, Side::Home);
    bool guestLocked = false;
    copies.exchangeOf(copies.guest).sendGuestLineup([&](bool completed) { guestLocked = completed; });
    copies.settle();
    EXPECT_TRUE(guestLocked);
    EXPECT_EQ(copies.host.game().Home.LineupDetails.PlayerID, copies.guest.game().Home.LineupDetails.PlayerID);
    EXPECT_TRUE(copies.controls[0]->holds()) << "the host holds lineup control";
    EXPECT_FALSE(copies.controls[1]->holds());

    bool started = false, shown = false;
    copies.exchangeOf(copies.guest).gameStarted = [&] { started = true; };
    copies.exchangeOf(copies.host).sendLineupsAndStart([&](bool completed) { shown = completed; });
    copies.settle();
    EXPECT_TRUE(shown && started);
    EXPECT_EQ(copies.guest.game().Visitor.LineupDetails.PlayerID, copies.host.game().Visitor.LineupDetails.PlayerID);
    EXPECT_EQ(copies.guest.game().Visitor.GameBatters.size(), 9u) << "the guest's box score is set up";
    EXPECT_EQ(atHost, (std::vector<QByteArray>{"LHL,", "LCY,"})) << "the guest's lineup, then lineup control";
    EXPECT_EQ(atGuest, (std::vector<QByteArray>{"LVL,", "GGS,"})) << "the host's lineup and the start, no LCY";
}

TEST(LineupExchange, TheOpponentOutOfPitchersIsToldAndItsRestingPitchersAreReleasedHereToo)
{
    ExchangeCopies copies(24, QStringLiteral("V"));
    copies.startGame();
    GameState& guestGame = copies.guest.game();
    copies.exchangeOf(copies.host).sendOutOfPitchers(Side::Home);
    copies.settle();
    const MessageBoxRequest& told = copies.guest.folder.fakes.messages->last();
    EXPECT_EQ(told.title, "Tarquel Baseball Internet Play");
    EXPECT_TRUE(told.text.startsWith("Your Internet opponent has ran out of available pitchers.  The game can"));
    EXPECT_TRUE(guestGame.Home.UnrestedPitchersUsed);
    EXPECT_TRUE(guestGame.Home.RestingReleased);
    EXPECT_FALSE(guestGame.Visitor.UnrestedPitchersUsed);
    EXPECT_TRUE(copies.guest.program->app.InternetGuest);

    // The guest's own side is not the host's to release.
    copies.host.session.channel(NetChannel::Main).send("VPR,", false);
    copies.settle();
    EXPECT_FALSE(guestGame.Visitor.UnrestedPitchersUsed);
    EXPECT_FALSE(copies.guest.program->app.InternetGuest);
    EXPECT_EQ(copies.guest.program->net.ReasonCode, "PE");
}

} // namespace
