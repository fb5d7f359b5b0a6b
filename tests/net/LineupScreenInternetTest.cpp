// Two lineup windows in one process, each the window of its own copy of an internet game, joined
// by the in-memory pipes: lineup control moves with the guest's lineup and by request, the host's
// Play starts the game on both copies, and a change made in one copy's window during play reaches
// the other copy's score sheet.
#include "ManualTimers.h"

#include "game/lineup/LineupGrid.h"
#include "game/record/BoxScoreProof.h"
#include "game/save/SavedGame.h"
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

namespace {

NetTimings noPauses()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

bool green(const QFrame* light)
{
    return winColorNumber(light->palette().window().color()) == Palette::Green;
}

// One copy: its season, its session with the lineup exchange and lineup control, and its lineup
// window for the game the pre-game windows set up.
struct LineupCopy {
    LineupCopy(Timers& timers, bool host)
        : session(fixture.program(), timers, noPauses())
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
    QPointer<frmGameLineups> window;
    LineupScreenInternet* internet = nullptr;
};

// A pitcher who has not pitched in the game, of `pitcherType` when one is given.
std::int32_t benchPitcher(const GameSide& team, const QString& pitcherType = {});
QString pitcherName(const GameSide& team, std::int32_t id);

// The change the game asks of a side: a slot without a fielding position takes the one left open,
// a pitcher who must go gives way to a rested one.
void completeForcedChange(LineupCopy& copy)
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
    explicit TwoWindows(const QString& guestSide)
        : host(timers, true)
        , guest(timers, false)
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

TEST(LineupScreenInternet, TheGuestSendsItsLineupAndTheHostsPlayStartsTheGameOnBoth)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        LineupCopy& host = copies.host;
        LineupCopy& guest = copies.guest;
        const Side guestOwn = QLatin1String(guestSide) == QLatin1String("V") ? Side::Visitor : Side::Home;
        const Side hostOwn = guestOwn == Side::Visitor ? Side::Home : Side::Visitor;

        // Each copy shows its own side first; the guest holds lineup control.
        EXPECT_EQ(guest.window->sideShown(), guestOwn);
        EXPECT_EQ(host.window->sideShown(), hostOwn);
        EXPECT_EQ(guest.window->cmdPlay->text(), "Send Lineup");
        EXPECT_EQ(host.window->cmdPlay->text(), "Play");
        EXPECT_TRUE(guest.unlocked());
        EXPECT_TRUE(host.locked());
        EXPECT_EQ(host.internet->chkInternetControl->text(), "Request Lineup Con&trol");
        EXPECT_TRUE(host.internet->lblInternetControl->isVisible());

        // The other copy's side is shown, never edited.
        guest.window->chkOpponent->click();
        EXPECT_EQ(guest.window->sideShown(), hostOwn);
        EXPECT_FALSE(guest.window->cmbTeamLineups->isEnabled() || guest.window->grdLineups->isEnabled());
        guest.window->chkOpponent->click();

        guest.window->cmdPlay->click();
        EXPECT_EQ(guest.boxes().last().text,
            guestOwn == Side::Visitor ? "Choose Lineup for Visitor Team" : "Choose Lineup for Home Team");
        guest.chooseLineup();
        guest.window->cmdPlay->click();
        EXPECT_FALSE(guest.window->cmdPlay->isEnabled()) << "closed while the lineup is on its way";
        copies.settle();
        EXPECT_TRUE(guest.locked());
        EXPECT_TRUE(host.unlocked());
        EXPECT_EQ(host.window->sideShown(), hostOwn);
        const LineupDetails& sent = guest.game().side(guestOwn).LineupDetails;
        EXPECT_EQ(host.game().side(guestOwn).LineupDetails.PlayerName, sent.PlayerName);
        EXPECT_EQ(host.game().side(guestOwn).LineupDetails.PitcherID, sent.PitcherID);

        // Showing the guest's side on the host keeps the lineup the guest sent, though the
        // schedule names another.
        const GameReadyTeam& guestTeam = guestOwn == Side::Visitor ? host.fixture.visitors : host.fixture.home;
        host.game().side(guestOwn).LineupNbr = guestTeam.lineupIds[1];
        host.window->chkOpponent->click();
        EXPECT_EQ(host.game().side(guestOwn).LineupIdx, guest.game().side(guestOwn).LineupIdx);
        host.window->chkOpponent->click();

        host.chooseLineup();
        host.window->cmdPlay->click();
        copies.settle();
        for (LineupCopy* copy : {&host, &guest}) {
            ASSERT_TRUE(copy->screen()) << (copy->host ? "host" : "guest");
            EXPECT_TRUE(copy->screen()->isVisible());
            EXPECT_FALSE(copy->window->isVisible());
            ASSERT_TRUE(copy->play());
            EXPECT_TRUE(copy->play()->live());
            ASSERT_EQ(copy->game().Home.UsedPitchers.size(), 1u) << "the box score is set up";
        }
        EXPECT_EQ(gameRecordText(host.game()).toStdString(), gameRecordText(guest.game()).toStdString());
        for (Side side : BothSides)
            EXPECT_EQ(host.game().side(side).LineupDetails.PitcherID, guest.game().side(side).LineupDetails.PitcherID);
        EXPECT_EQ(host.game().play.SheetCode, ChartSheet::Pitcher);
        EXPECT_EQ(guest.game().play.SheetCode, ChartSheet::Pitcher);
        EXPECT_NE(host.screen()->cmdPlay->isEnabled(), guest.screen()->cmdPlay->isEnabled()) << "one copy throws first";
    }
}

TEST(LineupScreenInternet, LineupControlAskedForIsRefusedThenGranted)
{
    TwoWindows copies{QStringLiteral("V")};
    LineupCopy& host = copies.host;
    LineupCopy& guest = copies.guest;
    ASSERT_TRUE(host.locked());

    guest.boxes().answerNext(MsgAnswer::No);
    host.internet->chkInternetControl->click();
    copies.settle();
    EXPECT_EQ(guest.boxes().last().title, "Request Internet Control");
    EXPECT_TRUE(host.locked());
    EXPECT_TRUE(guest.unlocked());
    EXPECT_TRUE(host.chat.lineupScreen().text().contains(QLatin1String("Internet Control Request Denied")));
    EXPECT_TRUE(host.internet->chkInternetControl->isEnabled()) << "it may ask again";

    guest.boxes().answerNext(MsgAnswer::Yes);
    host.internet->chkInternetControl->click();
    copies.settle();
    EXPECT_TRUE(host.unlocked());
    EXPECT_TRUE(guest.locked());
    EXPECT_EQ(host.window->sideShown(), Side::Home) << "its own side, ready to edit";

    // Without the guest's lineup the host cannot start.
    host.chooseLineup();
    host.window->cmdPlay->click();
    copies.settle();
    EXPECT_EQ(host.boxes().last().text, "Choose Lineup for Visitor Team");
    EXPECT_FALSE(host.screen() || guest.screen());
}

TEST(LineupScreenInternet, CancelBeforeTheGameTellsTheOpponentAndEndsTheSession)
{
    TwoWindows copies{QStringLiteral("V")};
    copies.guest.window->cmdCancel->click();
    copies.settle();
    EXPECT_EQ(copies.guest.menu.returns, 1);
    EXPECT_FALSE(copies.guest.program().app.InternetGuest);
    EXPECT_TRUE(std::any_of(copies.host.boxes().shown.begin(), copies.host.boxes().shown.end(),
        [](const MessageBoxRequest& box) { return box.text.contains(QLatin1String("opponent has left the game")); }));
    EXPECT_TRUE(copies.host.program().net.OpponentQuit);
}

std::int32_t benchPitcher(const GameSide& team, const QString& pitcherType)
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

QString benchBatter(const GameSide& team)
{
    for (const BatterRecord& batter : team.Batters) {
        const bool played = std::any_of(team.GameBatters.begin(), team.GameBatters.end(),
            [&](const GameBatterEntry& line) { return line.PlayerID == batter.playerID; });
        if (!played && !batter.playerName.endsWith(QLatin1String(" C2")))
            return batter.playerName;
    }
    return {};
}

QString pitcherName(const GameSide& team, std::int32_t id)
{
    for (const PitcherRecord& pitcher : team.Pitchers)
        if (pitcher.playerID == id)
            return pitcher.playerName;
    return {};
}

// The game screen's Lineup button for the copy's own side, its grid turned to that side first.
void openLineupWindow(LineupCopy& copy)
{
    frmGame& screen = *copy.screen();
    if (!copy.internet->manages(screen.gridShowsVisitor() ? Side::Visitor : Side::Home))
        screen.chkOpp->click();
    ASSERT_TRUE(screen.chkLineup->isEnabled());
    screen.chkLineup->click();
}

// A pitch to a batter who is not a pitcher, the copy of the side in the field holding control.
bool atAPitchToABatter(TwoWindows& copies)
{
    const GameState& game = copies.host.game();
    const LineupDetails& batting = game.batting().LineupDetails;
    return game.play.SheetCode == ChartSheet::Pitcher && copies.managing(game.fieldingSide()).play()->holdsControl()
        && batting.Position[batting.BatterUp] != QLatin1String("P ");
}

TEST(LineupScreenInternet, APitchingChangeAndAPinchHitterMadeInOneWindowReachTheOtherCopy)
{
    TwoWindows copies{QStringLiteral("H")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    const auto atPitch = [&] { return atAPitchToABatter(copies); };
    copies.playUntil(atPitch);
    if (HasFatalFailure())
        return;

    // The fielding side brings in a reliever from its copy's window.
    const Side fielding = hostGame.fieldingSide();
    LineupCopy& fielder = copies.managing(fielding);
    const QString reliever = pitcherName(hostGame.side(fielding), benchPitcher(hostGame.side(fielding)));
    ASSERT_FALSE(reliever.isEmpty());
    openLineupWindow(fielder);
    copies.settle();
    ASSERT_TRUE(fielder.window->isVisible());
    dragToLineup(*fielder.window, reliever, LineupPitcherRow);
    fielder.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(fielder.window->isVisible());
    for (GameState* game : {&hostGame, &guestGame}) {
        EXPECT_EQ(game->side(fielding).LineupDetails.PitcherName, reliever);
        EXPECT_EQ(game->side(fielding).UsedPitchers.back().PitcherName, reliever);
    }
    ASSERT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    EXPECT_TRUE(fielder.screen()->cmdPlay->isEnabled()) << "the fielding copy throws on";

    // The batting side asks for game control and sends up a pinch hitter for the batter up.
    const Side batting = hostGame.battingSide();
    LineupCopy& batter = copies.managing(batting);
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    const int up = hostGame.side(batting).LineupDetails.BatterUp;
    const QString pinchHitter = benchBatter(hostGame.side(batting));
    ASSERT_FALSE(pinchHitter.isEmpty());
    openLineupWindow(batter);
    copies.settle();
    ASSERT_TRUE(batter.window->isVisible());
    dragToLineup(*batter.window, pinchHitter, up);
    chooseEntry(batter.window->cmbPos, batter.window->cmbPos->findText("PH"));
    batter.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    for (GameState* game : {&hostGame, &guestGame}) {
        EXPECT_EQ(game->side(batting).LineupDetails.PlayerName[up], pinchHitter);
        EXPECT_EQ(game->side(batting).LineupDetails.Position[up], "PH");
        EXPECT_EQ(game->side(batting).GameBatters.back().PlayerName, pinchHitter);
    }
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    EXPECT_FALSE(batter.play()->holdsControl()) << "game control went back with the change";
    EXPECT_TRUE(copies.other(batter).play()->holdsControl());

    // A change taken back with Cancel hands control back too, and nothing reaches the other copy.
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    openLineupWindow(batter);
    copies.settle();
    ASSERT_TRUE(batter.window->isVisible());
    batter.window->cmdCancel->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    EXPECT_FALSE(batter.play()->holdsControl());
    EXPECT_TRUE(copies.other(batter).play()->holdsControl());
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());

    // Undo of a change the game demands keeps control here: the change is still to come, and its
    // Play hands control back.
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    batter.screen()->engine().requestLineupChange(batting, LineupChangeReason::Injury);
    ASSERT_TRUE(batter.window->isVisible());
    ASSERT_EQ(batter.window->cmdCancel->text(), "Undo");
    batter.window->cmdCancel->click();
    copies.settle();
    EXPECT_TRUE(batter.window->isVisible());
    EXPECT_TRUE(batter.play()->holdsControl());
    batter.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    EXPECT_FALSE(batter.play()->holdsControl());
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    copies.playUntil([] { return true; });
}

// What both copies must hold alike of a side after a change: its lineup details, its lineup in use
// and the narrative told since `from`.
QString sideText(GameState& game, Side side, qsizetype from)
{
    const GameSide& team = game.side(side);
    const LineupRecord& lineup = team.Lineups[std::size_t(team.LineupIdx - 1)];
    QStringList text;
    for (int slot = 1; slot <= 9; ++slot)
        text << QStringLiteral("%1 %2 %3 / %4 %5")
                    .arg(slot)
                    .arg(team.LineupDetails.PlayerName[slot], team.LineupDetails.Position[slot])
                    .arg(lineup.playerID[std::size_t(slot - 1)])
                    .arg(lineup.Position[std::size_t(slot - 1)]);
    text << QStringLiteral("pitcher %1 %2").arg(team.LineupDetails.PitcherName).arg(lineup.playerIDP);
    text << game.pbp.PlayByPlayText.mid(from);
    return text.join(QLatin1Char('\n'));
}

TEST(LineupScreenInternet, ChangesInTheFieldAndChangesTakenBackLeaveBothCopiesAlike)
{
    TwoWindows copies{QStringLiteral("H")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    const auto atPitch = [&] { return atAPitchToABatter(copies); };
    const auto slotAt = [](const GameSide& team, const QString& position) {
        for (int slot = 1; slot <= 9; ++slot)
            if (team.LineupDetails.Position[slot] == position)
                return slot;
        return 0;
    };
    const auto choose = [](frmGameLineups& window, int row, const QString& position) {
        window.grdLineups->setCurrentIndex(window.grdLineups->model()->index(row, LineupPosCol));
        chooseEntry(window.cmbPos, window.cmbPos->findText(position));
    };
    const auto alike = [&](Side side, qsizetype hostFrom, qsizetype guestFrom) {
        EXPECT_EQ(sideText(hostGame, side, hostFrom).toStdString(), sideText(guestGame, side, guestFrom).toStdString());
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    };

    {
        copies.playUntil(atPitch);
        if (HasFatalFailure())
            return;
        const Side fielding = hostGame.fieldingSide();
        LineupCopy& fielder = copies.managing(fielding);
        const GameSide& team = fielder.game().side(fielding);
        const qsizetype hostFrom = hostGame.pbp.PlayByPlayText.size();
        const qsizetype guestFrom = guestGame.pbp.PlayByPlayText.size();

        // Several drops taken back with Cancel: nothing reaches either copy.
        const QString before = sideText(fielder.game(), fielding, 0);
        openLineupWindow(fielder);
        copies.settle();
        ASSERT_TRUE(fielder.window->isVisible());
        const int shortstop = slotAt(team, "SS");
        const int second = slotAt(team, "2B");
        const int first = slotAt(team, "1B");
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        dragToLineup(*fielder.window, pitcherName(team, benchPitcher(team)), shortstop);
        choose(*fielder.window, shortstop, "SS");
        choose(*fielder.window, second, "1B");
        choose(*fielder.window, first, "2B");
        fielder.window->cmdCancel->click();
        copies.settle();
        EXPECT_FALSE(fielder.window->isVisible());
        EXPECT_EQ(sideText(fielder.game(), fielding, 0).toStdString(), before.toStdString());
        alike(fielding, hostFrom, guestFrom);

        // Two fielders trade positions and a rested pitcher plays shortstop, the pitcher staying.
        openLineupWindow(fielder);
        copies.settle();
        ASSERT_TRUE(fielder.window->isVisible());
        const std::int32_t pitching = team.LineupDetails.PitcherID;
        const QString newShortstop = pitcherName(team, benchPitcher(team, QStringLiteral("R")));
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        choose(*fielder.window, second, "SS");
        dragToLineup(*fielder.window, newShortstop, shortstop);
        choose(*fielder.window, shortstop, "2B");
        fielder.window->cmdPlay->click();
        copies.settle();
        ASSERT_FALSE(fielder.window->isVisible()) << fielder.boxes().last().text.toStdString();
        for (GameState* game : {&hostGame, &guestGame}) {
            EXPECT_EQ(game->side(fielding).LineupDetails.PlayerName[shortstop], newShortstop);
            EXPECT_EQ(game->side(fielding).LineupDetails.Position[shortstop], "2B");
            EXPECT_EQ(game->side(fielding).LineupDetails.Position[second], "SS");
            EXPECT_EQ(game->side(fielding).LineupDetails.PitcherID, pitching);
        }
        alike(fielding, hostFrom, guestFrom);
        EXPECT_TRUE(hostGame.pbp.PlayByPlayText.mid(hostFrom).contains(newShortstop));
    }
}

TEST(LineupScreenInternet, APitcherWhoMustComeOutIsChangedInTheWindowOfHisCopyWhileTheOtherWaits)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest manages ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            copy->program().rules.RelieverMaxIPOuts = 1;
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        GameState& hostGame = copies.host.game();
        const auto atPitch = [&] {
            return hostGame.play.SheetCode == ChartSheet::Pitcher
                && copies.managing(hostGame.fieldingSide()).play()->holdsControl();
        };
        copies.playUntil(atPitch);
        if (HasFatalFailure())
            return;
        // A reliever comes in: he must come out after his first out.
        const Side fielding = hostGame.fieldingSide();
        LineupCopy& manager = copies.managing(fielding);
        LineupCopy& other = copies.other(manager);
        const QString reliever
            = pitcherName(hostGame.side(fielding), benchPitcher(hostGame.side(fielding), QStringLiteral("R")));
        ASSERT_FALSE(reliever.isEmpty());
        openLineupWindow(manager);
        copies.settle();
        dragToLineup(*manager.window, reliever, LineupPitcherRow);
        manager.window->cmdPlay->click();
        copies.settle();
        ASSERT_EQ(hostGame.side(fielding).LineupDetails.PitcherName, reliever);

        QString outsShownWithTheBox;
        manager.fakes.prompter->whileAsked = [&](const Prompt& prompt) {
            if (prompt.id == QLatin1String("PitcherFatigue"))
                outsShownWithTheBox = manager.screen()->lblOuts->text();
        };
        for (int moves = 0; !manager.window->isVisible(); ++moves) {
            ASSERT_LT(moves, 60) << "the reliever never recorded an out";
            ASSERT_FALSE(other.window->isVisible());
            LineupCopy* holder = copies.host.screen()->cmdPlay->isEnabled() ? &copies.host : &copies.guest;
            ASSERT_TRUE(holder->screen()->cmdPlay->isEnabled()) << "after move " << moves;
            holder->screen()->cmdPlay->click();
            copies.settle();
        }
        ASSERT_EQ(manager.screen()->engine().nextInput().reason, LineupChangeReason::PitcherLimit);
        // Told, with control taken, the opponent told and the pause after it, the window opened.
        EXPECT_EQ(manager.fakes.prompter->asked.back().id, QStringLiteral("PitcherFatigue"));
        EXPECT_EQ(outsShownWithTheBox.toStdString(), QStringLiteral("Outs: %1").arg(hostGame.Outs).toStdString())
            << "the out that brought it";
        EXPECT_TRUE(green(manager.screen()->shapInternetControl));
        EXPECT_TRUE(manager.play()->holdsControl());
        ASSERT_FALSE(manager.fakes.pacer->asked.empty());
        EXPECT_EQ(manager.fakes.pacer->asked.back(), std::make_pair(2.5, PauseKind::Internet));
        EXPECT_TRUE(other.program().net.WaitingForOpponent) << "told: Opponent pending Lineup Change";
        // The other copy waits: nothing to press, and a throw it is asked for makes nothing.
        EXPECT_FALSE(other.play()->holdsControl());
        EXPECT_FALSE(green(other.screen()->shapInternetControl));
        EXPECT_TRUE(other.screen()->lblPleaseWait->isVisible());
        for (QWidget* control :
            {static_cast<QWidget*>(other.screen()->cmdPlay), static_cast<QWidget*>(other.screen()->chkInternetControl),
                static_cast<QWidget*>(other.screen()->chkLineup)})
            EXPECT_FALSE(control->isVisible() && control->isEnabled()) << control->objectName().toStdString();
        const long thrown = other.screen()->engine().throwsMade();
        other.screen()->engine().playControl(PlayControl::roll());
        copies.settle();
        EXPECT_EQ(other.screen()->engine().throwsMade(), thrown);
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(copies.guest.game()).toStdString());

        const std::int16_t facedByReliever = hostGame.side(fielding).UsedPitchers.back().BF;
        completeForcedChange(manager);
        copies.settle();
        EXPECT_FALSE(manager.window->isVisible());
        EXPECT_NE(hostGame.side(fielding).LineupDetails.PitcherName, reliever);
        EXPECT_FALSE(other.program().net.WaitingForOpponent);
        EXPECT_FALSE(other.screen()->lblPleaseWait->isVisible());
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(copies.guest.game()).toStdString());
        copies.playUntil([] { return true; });
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            for (const UsedPitcherSlot& line : copy->game().side(fielding).UsedPitchers)
                if (line.PitcherName == reliever)
                    EXPECT_EQ(line.BF, facedByReliever) << "no batter faced him after he had to leave";
    }
}

TEST(LineupScreenInternet, RestingPitchersReleasedByOneWindowAreReleasedOnTheOtherCopy)
{
    TwoWindows copies{QStringLiteral("V")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    // The side in the field has only resting pitchers left, alike on both copies.
    const Side fielding = copies.host.game().fieldingSide();
    LineupCopy& manager = copies.managing(fielding);
    LineupCopy& other = copies.other(manager);
    for (LineupCopy* copy : {&copies.host, &copies.guest}) {
        GameSide& team = copy->game().side(fielding);
        team.RestingPitchers.clear();
        for (const PitcherRecord& pitcher : team.Pitchers)
            if (pitcher.playerID != team.LineupDetails.PitcherID)
                team.RestingPitchers.push_back({pitcher.playerName, pitcher.playerID, 2});
    }
    const QString resting = copies.host.game().side(fielding).RestingPitchers.front().playerName;
    const auto tiredRating = [&](LineupCopy& copy) {
        for (const PitcherRecord& pitcher : copy.game().side(fielding).Pitchers)
            if (pitcher.playerName == resting)
                return int(pitcher.tiredRating);
        return -1;
    };

    // A change the game demands of that side finds nobody: the window releases the resting
    // pitchers, and the other copy is told and releases them as well.
    manager.screen()->engine().requestLineupChange(fielding, LineupChangeReason::PitcherLimit);
    ASSERT_TRUE(manager.window->isVisible());
    copies.settle();
    EXPECT_TRUE(manager.boxes().last().text.startsWith(QLatin1String("There are no available rested pitchers")))
        << manager.boxes().last().text.toStdString();
    EXPECT_TRUE(std::any_of(other.boxes().shown.begin(), other.boxes().shown.end(), [](const MessageBoxRequest& box) {
        return box.text.startsWith(QLatin1String("Your Internet opponent has ran out of available pitchers."));
    }));
    for (LineupCopy* copy : {&copies.host, &copies.guest}) {
        EXPECT_TRUE(copy->game().side(fielding).UnrestedPitchersUsed) << (copy->host ? "host" : "guest");
        EXPECT_EQ(tiredRating(*copy), 40) << "an ineffective chart";
    }
    completeForcedChange(manager);
    copies.settle();
    EXPECT_EQ(gameRecordText(copies.host.game()).toStdString(), gameRecordText(copies.guest.game()).toStdString());
}

// Where the two copies' games differ in what a saved game holds of them, line by line; what each
// copy keeps of its own (the park, which only the host loads, the result labels and the animation
// shown, the dice it threw, its own starters) is left out.
std::string stateDifferences(LineupCopy& host, LineupCopy& guest)
{
    const auto lines = [](LineupCopy& copy) {
        return QString::fromUtf8(FormatSavedGame(copy.program(), std::nullopt, 0)).split(QLatin1Char('\n'));
    };
    const auto ownCopys = [](qsizetype line, const QString& text) {
        return line < 34 || text.contains(QLatin1String("AnimationMemory."))
            || text.contains(QLatin1String("Play.DiceThrow")) || text.contains(QLatin1String("StarterID="))
            || text.startsWith(QLatin1String("TPB-END"));
    };
    const QStringList a = lines(host);
    const QStringList b = lines(guest);
    QStringList differences;
    for (qsizetype line = 0; line < std::max(a.size(), b.size()); ++line) {
        const QString x = line < a.size() ? a[line] : QString();
        const QString y = line < b.size() ? b[line] : QString();
        if (x != y && !ownCopys(line, x))
            differences << QStringLiteral("%1\n  host:  %2\n  guest: %3").arg(line).arg(x, y);
    }
    return differences.join(QLatin1Char('\n')).toStdString();
}

// A pitcher who has not pitched and is not in the lineup.
QString freshPitcher(const GameSide& team)
{
    const LineupDetails& lineup = team.LineupDetails;
    for (const PitcherRecord& pitcher : team.Pitchers) {
        bool inGame = pitcher.playerID == lineup.PitcherID
            || std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
                [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher.playerID; });
        for (int slot = 1; slot <= 9; ++slot)
            inGame = inGame || (lineup.PlayerID[slot] == pitcher.playerID && lineup.PlayerType[slot] == "P");
        if (!inGame)
            return pitcher.playerName;
    }
    return {};
}

// Under the stamina rule, each change a person makes in the field through the window of the copy
// that manages the side, the home side's and then the visitors', with either copy managing
// either side: after the change, a few plays later and at the end both copies hold the same game.
TEST(LineupScreenInternet, EachChangeInTheFieldLeavesBothCopiesAlikeInEitherSeating)
{
    const auto slotAt = [](const GameSide& team, const QString& position) {
        for (int slot = 1; slot <= 9; ++slot)
            if (team.LineupDetails.Position[slot] == position)
                return slot;
        return 0;
    };
    const auto choose = [](frmGameLineups& window, int row, const QString& position) {
        window.grdLineups->setCurrentIndex(window.grdLineups->model()->index(row, LineupPosCol));
        chooseEntry(window.cmbPos, window.cmbPos->findText(position));
    };
    struct Change {
        const char* what;
        std::function<void(frmGameLineups&, const GameSide&)> make;
    };
    const Change changes[] = {
        {"a reliever on the mound taken back with Cancel",
            [&](frmGameLineups& window, const GameSide& team) {
                dragToLineup(window, freshPitcher(team), LineupPitcherRow);
                window.cmdCancel->click();
            }},
        {"a reliever on the mound and a bench batter in left field",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                dragToLineup(window, freshPitcher(team), LineupPitcherRow);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), left);
                choose(window, left, "LF");
                window.cmdPlay->click();
            }},
        {"a pitcher dropped on the shortstop's slot and playing short",
            [&](frmGameLineups& window, const GameSide& team) {
                const int shortstop = slotAt(team, "SS");
                dragToLineup(window, freshPitcher(team), shortstop);
                choose(window, shortstop, "SS");
                window.cmdPlay->click();
            }},
        {"the pitcher to right field, a reliever in the right fielder's slot",
            [&](frmGameLineups& window, const GameSide& team) {
                const int pitcher = slotAt(team, "P ");
                const int right = slotAt(team, "RF");
                const QString reliever = freshPitcher(team);
                choose(window, pitcher, "RF");
                dragToLineup(window, reliever, right);
                window.cmdPlay->click();
            }},
        {"a bench batter dropped on the left fielder's slot, then a reliever in his place",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                const int pitcher = slotAt(team, "P ");
                const QString reliever = freshPitcher(team);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), left);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
                dragToLineup(window, reliever, left);
                choose(window, pitcher, "LF");
                window.cmdPlay->click();
            }},
        {"two fielders trade positions",
            [&](frmGameLineups& window, const GameSide& team) {
                const int second = slotAt(team, "2B");
                const int third = slotAt(team, "3B");
                choose(window, second, "3B");
                choose(window, third, "2B");
                window.cmdPlay->click();
            }},
    };
    for (const Change& change : changes)
        for (const char* guestSide : {"V", "H"}) {
            SCOPED_TRACE(std::string(change.what) + ", the guest manages " + guestSide);
            TwoWindows copies{QLatin1String(guestSide)};
            for (LineupCopy* copy : {&copies.host, &copies.guest})
                copy->program().rules.PitcherStamina = 1;
            copies.startGame();
            ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
            for (LineupCopy* copy : {&copies.host, &copies.guest}) {
                // The runners' questions are answered No.
                RecordingPrompter& prompter = *copy->fakes.prompter;
                prompter.whileAsked = [&prompter](const Prompt& prompt) {
                    if (prompter.answers.empty() && prompt.buttons != PromptButtons::OK)
                        prompter.answers.push_back(PromptAnswer::No);
                };
            }
            GameState& hostGame = copies.host.game();
            for (Side fielding : {Side::Home, Side::Visitor}) {
                SCOPED_TRACE(fielding == Side::Home ? "the home side in the field" : "the visitors in the field");
                copies.playUntil([&] {
                    const UsedPitcherSlot* pitcher = hostGame.side(fielding).currentPitcher();
                    return atAPitchToABatter(copies) && hostGame.fieldingSide() == fielding && pitcher
                        && pitcher->BF > 0;
                });
                if (HasFatalFailure())
                    return;
                LineupCopy& manager = copies.managing(fielding);
                openLineupWindow(manager);
                copies.settle();
                ASSERT_TRUE(manager.window->isVisible());
                manager.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
                change.make(*manager.window, manager.game().side(fielding));
                copies.settle();
                ASSERT_FALSE(manager.window->isVisible()) << manager.boxes().last().text.toStdString();
                EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "after the change";
                copies.playUntil([] { return true; });
                if (HasFatalFailure())
                    return;
                EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "a few plays later";
            }
            copies.playUntil([&] { return hostGame.GameIsOver; });
            if (HasFatalFailure())
                return;
            EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "at the end";
            for (LineupCopy* copy : {&copies.host, &copies.guest})
                EXPECT_EQ(FinishedGameFaults(copy->game()).join('\n').toStdString(), "")
                    << (copy->host ? "host" : "guest");
        }
}

} // namespace
