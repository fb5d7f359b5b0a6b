// Two lineup windows in one process, each the window of its own copy of an internet game, joined
// by the in-memory pipes on one manual clock: each copy's season, session, lineup exchange and
// lineup control, the pre-game windows' game, and the moves of a person at either window.
#pragma once

#include "ManualTimers.h"

#include "game/lineup/LineupGrid.h"
#include "game/seams/Pacer.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupControl.h"
#include "net/ingame/LineupExchange.h"
#include "net/session/NetSession.h"
#include "net/windows/GameScreenInternet.h"
#include "net/windows/LineupScreenInternet.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/net/MemoryPipe.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "support/CheckedGameSeams.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/GameRecordText.h"
#include "support/LineupWindowDrag.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace lineupwindows {

inline NetTimings noPauses()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

inline void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The fakes' pacer with a look at each pause, as a person's copy lives through it.
class WatchedPacer : public Pacer {
public:
    WatchedPacer(std::unique_ptr<Pacer> inner, std::function<void(PauseKind)>& watch)
        : inner_(std::move(inner))
        , watch_(watch)
    {
    }
    void pause(double seconds, PauseKind kind) override
    {
        inner_->pause(seconds, kind);
        if (watch_)
            watch_(kind);
    }

private:
    std::unique_ptr<Pacer> inner_;
    std::function<void(PauseKind)>& watch_;
};

inline bool green(const QFrame* light)
{
    return winColorNumber(light->palette().window().color()) == Palette::Green;
}

// One copy: its season, its session with the lineup exchange and lineup control, and its lineup
// window for the game the pre-game windows set up.
struct LineupCopy {
    LineupCopy(Timers& timers, bool host, const NetTimings& timings = noPauses())
        : session(fixture.program(), timers, timings)
        , chat(fixture.program(), session)
        , exchange(fixture.program(), session)
        , control(fixture.program(), session)
        , host(host)
    {
        SeasonBuilder(*program().season.SeasonDb).addLeague(1, "Test League", "TL");
        program().mainMenu = &menu;
    }
    // The windows speak to this copy's session: they go first.
    ~LineupCopy()
    {
        if (window && window->gameScreen())
            delete window->gameScreen();
        delete window.data();
    }
    LineupCopy(const LineupCopy&) = delete;
    LineupCopy& operator=(const LineupCopy&) = delete;

    // The start-up has ended: the guest holds lineup control, and the window opens on each copy.
    void open(Timers& timers, const QString& guestSide, std::uint64_t diceSeed)
    {
        const QDateTime stamp(QDate(1998, 4, 1), QTime(19, 5, 0));
        if (host)
            session.startHosting(QStringLiteral("Release 13.4"), stamp);
        else
            session.startJoining(QStringLiteral("Release 13.4"), stamp);
        program().net.GuestTeamSide = guestSide;
        program().net.InternetControl = QStringLiteral("G");
        program().game.Roles = ManagerRoles::all(0);
        LineupWindowLinks links;
        links.gameSeams = [this, diceSeed](Program&) {
            GameSeams seams = FakeGameSeams::make(fakes);
            seams.random = std::make_unique<RecordingRandom>(diceSeed);
            seams.pacer = std::make_unique<WatchedPacer>(std::move(seams.pacer), paused);
            return seams;
        };
        links.lineupSeed = 3;
        plugGameScreenInternet(links.screen, session, timers, [] {});
        window = openPreGameLineups(program(), std::move(links));
        ASSERT_TRUE(window);
        internet = plugLineupInternet(*window, program(), session, exchange, control);
    }

    // Saved lineup 1 with the first starter on the mound, for the side shown.
    void chooseLineup()
    {
        const GameReadyTeam& team = window->sideShown() == Side::Visitor ? fixture.visitors : fixture.home;
        chooseEntry(window->cmbTeamLineups, 0);
        dragToLineup(*window, team.teamId + " Starter 1", LineupPitcherRow);
    }

    Program& program() { return fixture.program(); }
    GameState& game() { return program().game; }
    RecordingMessageBoxes& boxes() { return *fixture.folder().fakes.messages; }
    frmGame* screen() { return window ? window->gameScreen() : nullptr; }
    InternetPlay* play()
    {
        return screen() ? dynamic_cast<InternetPlay*>(screen()->engine().seams().net.get()) : nullptr;
    }
    bool locked()
    {
        return !green(internet->shapInternetControl) && internet->chkInternetControl->isVisible()
            && !window->cmdPlay->isEnabled() && !window->cmbTeamLineups->isEnabled() && !window->grdPlayers->isEnabled()
            && !window->cmbPos->isEnabled();
    }
    bool unlocked()
    {
        return green(internet->shapInternetControl) && !internet->chkInternetControl->isVisible()
            && window->cmdPlay->isEnabled() && window->cmbTeamLineups->isEnabled() && window->grdPlayers->isEnabled();
    }

    FixtureGame fixture;
    NetSession session;
    InternetChat chat;
    LineupExchange exchange;
    LineupControl control;
    bool host;
    FakeGameSeams fakes;
    RecordingMainMenu menu;
    // Called after each pause of the game on this copy.
    std::function<void(PauseKind)> paused;
    QPointer<frmGameLineups> window;
    LineupScreenInternet* internet = nullptr;
};

// A pitcher who has not pitched in the game, of `pitcherType` when one is given.
inline std::int32_t benchPitcher(const GameSide& team, const QString& pitcherType = {});
inline QString pitcherName(const GameSide& team, std::int32_t id);

// The change the game asks of a side: a slot without a fielding position takes the one left open,
// a pitcher who must go gives way to a rested one.
inline void completeForcedChange(LineupCopy& copy)
{
    frmGameLineups& window = *copy.window;
    const Side side = window.sideShown();
    const GameSide& team = copy.game().side(side);
    const QStringList fielders{"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    QString missing;
    int open = 0;
    for (const QString& position : fielders) {
        bool held = false;
        for (int slot = 1; slot <= 9; ++slot)
            held = held || team.LineupDetails.Position[slot] == position;
        if (!held)
            missing = position;
    }
    for (int slot = 1; slot <= 9; ++slot) {
        const QString& position = team.LineupDetails.Position[slot];
        if (!fielders.contains(position) && position != QLatin1String("P ") && position != QLatin1String("DH"))
            open = slot;
    }
    if (!missing.isEmpty() && open != 0) {
        window.grdLineups->setCurrentIndex(window.grdLineups->model()->index(open, LineupPosCol));
        chooseEntry(window.cmbPos, window.cmbPos->findText(missing.trimmed()));
    } else {
        // Without the designated hitter a pitcher dropped on the pitcher row bats ninth: one who
        // bats elsewhere is replaced in his own slot.
        int mound = LineupPitcherRow;
        for (int slot = 1; slot <= 8; ++slot)
            if (!copy.program().pregame.UseDH && team.LineupDetails.Position[slot] == QLatin1String("P "))
                mound = slot;
        window.tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        dragToLineup(window, pitcherName(team, benchPitcher(team)), mound);
    }
    window.cmdPlay->click();
}

struct TwoWindows {
    // `timings`: the sessions' pauses (none unless given).
    explicit TwoWindows(const QString& guestSide, const NetTimings& timings = noPauses())
        : host(timers, true, timings)
        , guest(timers, false, timings)
    {
        for (LineupCopy* copy : {&host, &guest}) {
            copy->session.attach(NetChannel::Main, mainPipe.takeEnd(copy->host ? 0 : 1));
            copy->session.attach(NetChannel::Side, sidePipe.takeEnd(copy->host ? 0 : 1));
        }
        host.open(timers, guestSide, 101);
        guest.open(timers, guestSide, 202);
    }

    // Pumps the pipes and moves the clock on until nothing is left to run.
    void settle()
    {
        for (int i = 0; i < 100000; ++i) {
            while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
            const auto next = timers.nextDue();
            if (!next)
                return;
            timers.now = std::max(timers.now, *next);
        }
        ADD_FAILURE() << "the copies never came to rest";
    }

    // The guest sends its lineup, the host chooses its own and presses Play.
    void startGame()
    {
        guest.chooseLineup();
        guest.window->cmdPlay->click();
        settle();
        host.chooseLineup();
        host.window->cmdPlay->click();
        settle();
    }

    LineupCopy& managing(Side side) { return host.internet->manages(side) ? host : guest; }
    LineupCopy& other(LineupCopy& copy) { return &copy == &host ? guest : host; }

    // Rolls on the holder's screen until `ready` holds after a settled play; a change the game
    // asks for is made in the window of the copy that manages the side.
    void playUntil(const std::function<bool()>& ready)
    {
        for (int moves = 0; (moves < 7 && !host.game().GameIsOver) || !ready(); ++moves) {
            ASSERT_LT(moves, 1000) << "never ready";
            for (LineupCopy* copy : {&host, &guest})
                if (copy->window->isVisible()) {
                    EXPECT_FALSE(other(*copy).window->isVisible()) << "the other copy waits for the lineup";
                    completeForcedChange(*copy);
                    settle();
                }
            LineupCopy* holder = host.screen()->cmdPlay->isEnabled() ? &host : &guest;
            ASSERT_TRUE(holder->screen()->cmdPlay->isEnabled()) << "after move " << moves;
            holder->screen()->cmdPlay->click();
            settle();
            ASSERT_EQ(gameRecordText(host.game()).toStdString(), gameRecordText(guest.game()).toStdString());
        }
    }

    ManualTimers timers;
    MemoryPipe mainPipe, sidePipe;
    LineupCopy host, guest;
};

inline std::int32_t benchPitcher(const GameSide& team, const QString& pitcherType)
{
    for (const PitcherRecord& pitcher : team.Pitchers) {
        const bool used = std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
            [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher.playerID; });
        if (!used && pitcher.playerID != team.LineupDetails.PitcherID
            && (pitcherType.isEmpty() || pitcher.pitcherType == pitcherType))
            return pitcher.playerID;
    }
    return 0;
}

inline QString benchBatter(const GameSide& team)
{
    for (const BatterRecord& batter : team.Batters) {
        const bool played = std::any_of(team.GameBatters.begin(), team.GameBatters.end(),
            [&](const GameBatterEntry& line) { return line.PlayerID == batter.playerID; });
        if (!played && !batter.playerName.endsWith(QLatin1String(" C2")))
            return batter.playerName;
    }
    return {};
}

inline QString pitcherName(const GameSide& team, std::int32_t id)
{
    for (const PitcherRecord& pitcher : team.Pitchers)
        if (pitcher.playerID == id)
            return pitcher.playerName;
    return {};
}

// The game screen's Lineup button for the copy's own side, its grid turned to that side first.
inline void openLineupWindow(LineupCopy& copy)
{
    frmGame& screen = *copy.screen();
    if (!copy.internet->manages(screen.gridShowsVisitor() ? Side::Visitor : Side::Home))
        screen.chkOpp->click();
    ASSERT_TRUE(screen.chkLineup->isEnabled());
    screen.chkLineup->click();
}

// A pitch to a batter who is not a pitcher, the copy of the side in the field holding control.
inline bool atAPitchToABatter(TwoWindows& copies)
{
    const GameState& game = copies.host.game();
    const LineupDetails& batting = game.batting().LineupDetails;
    return game.play.SheetCode == ChartSheet::Pitcher && copies.managing(game.fieldingSide()).play()->holdsControl()
        && batting.Position[batting.BatterUp] != QLatin1String("P ");
}

// The batting slot of a side's fielder at a position; 0 when nobody plays it.
inline int slotAt(const GameSide& team, const QString& position)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (team.LineupDetails.Position[slot] == position)
            return slot;
    return 0;
}

// The lineup grid's row chosen and a position picked for it in the window's list.
inline void choosePosition(frmGameLineups& window, int row, const QString& position)
{
    window.grdLineups->setCurrentIndex(window.grdLineups->model()->index(row, LineupPosCol));
    chooseEntry(window.cmbPos, window.cmbPos->findText(position));
}

} // namespace lineupwindows
