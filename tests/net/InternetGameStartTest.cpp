// An internet game started from the windows of two copies in one process: the host and join
// windows connect over the loopback address, the start-up runs to "Done," and each copy then
// shows the lineup window of the same game with the side it manages in front; the game's parts
// go with the session, and a connection lost closes what is open of the game.
#include "InternetWindowsGame.h"
#include "ManualTimers.h"

#include "support/NetGameHarness.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"

#include "game/lineup/LineupGrid.h"
#include "game/rostergrids/RosterView.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "game/setup/GameScreenLoad.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameOver.h"
#include "game/windows/frmReminder.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/SessionGame.h"
#include "net/ingame/SessionPlayLink.h"
#include "net/session/ErrorBoxes.h"
#include "net/windows/GameScreenChat.h"
#include "net/windows/GameScreenInternet.h"
#include "net/windows/InternetGameStart.h"
#include "net/windows/InternetLinks.h"
#include "net/windows/frmInternetGuest.h"
#include "net/windows/frmInternetHost.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "support/CheckedGameSeams.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/GameRecordText.h"
#include "support/LineupWindowDrag.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace windowsgame;

TEST_F(InternetGameStart, BothCopiesShowTheLineupWindowOfTheSameGameWithTheirOwnSideInFront)
{
    // The host plays with 1-click results, the guest without: the guest is asked at its window's
    // load and follows the host for this game.
    host.program().settings.ComputerMgrAutoClick = -1;
    guest.program().settings.ComputerMgrAutoClick = 0;
    guest.copy.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    startFromTheWindows();
    ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
    EXPECT_EQ(guest.copy.folder.fakes.messages->last().title, "Internet Play 1-Click Results Setting");
    EXPECT_EQ(guest.program().settings.ComputerMgrAutoClick, -1);
    for (const MessageBoxRequest& box : host.copy.folder.fakes.messages->shown)
        EXPECT_NE(box.title, "Internet Play 1-Click Results Setting");
    for (WindowCopy* copy : {&host, &guest}) {
        frmGameLineups& window = *copy->lineupWindow;
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowTitle().startsWith("Tarquel PC Baseball - Visiting Club"))
            << window.windowTitle().toStdString();
        EXPECT_TRUE(window.windowTitle().endsWith("(05/10/1985)")) << window.windowTitle().toStdString();
        EXPECT_NE(window.findChild<QGroupBox*>(QStringLiteral("framInternetChat")), nullptr);
        ASSERT_NE(copy->game.current(), nullptr);
        EXPECT_EQ(copy->opened, copy->game.current()) << "the lineup window's own controls get the parts";
    }
    // The guest holds lineup control first: only its Play (its Send Lineup) may be pressed.
    EXPECT_TRUE(guest.lineupWindow->cmdPlay->isEnabled());
    EXPECT_FALSE(host.lineupWindow->cmdPlay->isEnabled());
    EXPECT_NE(host.lineupWindow->findChild<QWidget*>(QStringLiteral("shapInternetControl")), nullptr);
    // The guest manages the home team, the host the visitors: each sees its own side first.
    EXPECT_EQ(host.lineupWindow->sideShown(), Side::Visitor);
    EXPECT_EQ(guest.lineupWindow->sideShown(), Side::Home);
    // The guest's game is the one the host sent, not one of its own season.
    for (Side side : BothSides) {
        const GameSide& sent = host.program().game.side(side);
        const GameSide& taken = guest.program().game.side(side);
        EXPECT_EQ(CutTeamName(taken.TeamName), CutTeamName(sent.TeamName));
        EXPECT_EQ(taken.Batters.size(), sent.Batters.size());
        EXPECT_EQ(taken.Pitchers.size(), sent.Pitchers.size());
        EXPECT_EQ(taken.Lineups.size(), sent.Lineups.size());
        EXPECT_EQ(taken.LineupIdx, 0) << "no lineup in use before a person chooses one";
    }
    EXPECT_TRUE(host.program().app.InternetHost);
    EXPECT_TRUE(guest.program().app.InternetGuest);
    EXPECT_EQ(host.menu.returns + guest.menu.returns, 0);
}

// The guest's copy takes at most 255 batters, pitchers and saved lineups of a club.
TEST_F(InternetGameStart, AClubTooLargeToSendIsToldBeforeAnybodyJoins)
{
    Database& season = *host.program().season.SeasonDb;
    SeasonBuilder builder(season);
    for (int k = 1; k <= 250; ++k)
        builder.addBatter(QStringLiteral("VIS"), QStringLiteral("Added Batter %1").arg(k), {{"Pos1", "LF"}});
    EXPECT_FALSE(loadGameToHost(host.program()));
    const std::size_t batters = host.program().game.Visitor.Batters.size();
    ASSERT_GT(batters, 255u);
    ASSERT_FALSE(host.copy.folder.fakes.messages->shown.empty());
    const MessageBoxRequest& told = host.copy.folder.fakes.messages->last();
    EXPECT_EQ(told.title, "Host Internet Game");
    EXPECT_EQ(told.text.toStdString(),
        QStringLiteral("This game cannot be played over the Internet: Visiting Club has %1 batters, more than the 255 "
                       "an Internet game can send. It can be played on this computer.")
            .arg(batters)
            .toStdString());

    season.execute("DELETE FROM ZOLTBatters WHERE playerName LIKE 'Added Batter %' AND playerName NOT LIKE '%1'");
    ASSERT_TRUE(loadGameToHost(host.program()));
    EXPECT_EQ(host.program().game.Visitor.Batters.size(), batters - 225);
}

TEST_F(InternetGameStart, TheLineupsExchangedThroughTheWindowsStartOneGameOverEachSessionsOwnLink)
{
    // The guest's own park of that number is not the host's: the game is played in the host's.
    guest.program().CommonDb->execute("UPDATE ZOLTBallparks SET Stadium = 'The Guest''s Own Park', LFFence = 250");
    startFromTheWindows();
    playFromBothLineupWindows();
    for (WindowCopy* copy : {&host, &guest}) {
        frmGame& screen = *copy->lineupWindow->gameScreen();
        EXPECT_EQ(internetPlayOf(screen.engine().seams().net.get()), &copy->game.current()->play)
            << "the game plays over the session's own link";
        EXPECT_TRUE(screen.shapInternetControl->isVisible());
    }
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), gameRecordText(guest.program().game).toStdString());
    EXPECT_EQ(guest.program().gameData.ParkStadium, host.program().gameData.ParkStadium);
    EXPECT_EQ(guest.program().gameData.ParkLFFence, host.program().gameData.ParkLFFence);

    // A lost connection in play: the host's game screen and lineup window close after the box,
    // the game kept as the box says, so that hosting it again resumes it.
    const QString saved = SavedGamePath(host.program());
    EXPECT_FALSE(QFile::exists(saved));
    host.copy.session.state().ReasonCode = QStringLiteral("GP");
    host.copy.session.InternetConnectionError();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.lineupWindow.isNull());
    EXPECT_EQ(host.menu.returns, 1);
    EXPECT_FALSE(host.program().app.InternetHost);
    ASSERT_TRUE(QFile::exists(saved));
    host.program().pregame.InternetResume = true;
    DiskGameFiles files;
    const ResumeOutcome resumed = ResumeSavedGame(host.program(), files);
    ASSERT_TRUE(resumed.resumed) << resumed.message.toStdString();
    EXPECT_EQ(host.program().net.GuestTeamSide, "H") << "the side the guest managed";
}

// The guest's own starter pitched the day before and still rests: its window lists him as the
// host's does and refuses him, so the guest cannot send a lineup that the host's Play refuses.
// The rest arrives in the season's fields, also when the guest's own season is in a tournament.
class InternetGameStartGuestMode : public InternetGameStart, public ::testing::WithParamInterface<std::int16_t> { };

INSTANTIATE_TEST_SUITE_P(GuestsOwnTournamentMode, InternetGameStartGuestMode, ::testing::Values(0, -1));

TEST_P(InternetGameStartGuestMode, TheGuestsWindowRefusesAStarterWhoRestsAsTheHostsWould)
{
    guest.program().rules.TourneyMode = GetParam();
    host.program().season.SeasonDb->execute(QStringLiteral(
        "UPDATE ZOLTPitchers SET PitcherRestDays = 3, PitchedOnDay = %1 WHERE playerName = 'HOM Starter 1'")
                                                .arg(host.program().pregame.GameDayNbr - 1));
    startFromTheWindows();
    ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
    const auto restingNames = [](const GameSide& side) {
        QStringList names;
        for (const RestingPitcherEntry& entry : side.RestingPitchers)
            names << entry.playerName + u'(' + QString::number(entry.RestDaysLeft) + u')';
        return names.join(u' ').toStdString();
    };
    EXPECT_EQ(restingNames(host.program().game.Home), "HOM Starter 1(3)");
    EXPECT_EQ(restingNames(guest.program().game.Home), restingNames(host.program().game.Home));
    frmGameLineups& window = *guest.lineupWindow;
    window.tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
    EXPECT_TRUE(window.lblPitcherRest->text().contains(QLatin1String("HOM Starter 1(3)")))
        << window.lblPitcherRest->text().toStdString();
    window.cmbTeamLineups->setCurrentIndex(0);
    emit window.cmbTeamLineups->activated(0);
    dragToLineup(window, QStringLiteral("HOM Starter 1"), LineupPitcherRow);
    const std::size_t boxesBefore = guest.copy.folder.fakes.messages->shown.size();
    window.cmdPlay->click();
    ASSERT_EQ(guest.copy.folder.fakes.messages->shown.size(), boxesBefore + 1) << "Send Lineup refuses him";
    EXPECT_EQ(guest.copy.folder.fakes.messages->last().text.toStdString(),
        "Selected Home Pitcher HOM Starter 1 is resting - cannot start a game");
    EXPECT_TRUE(window.cmdPlay->isEnabled()) << "nothing was sent";
    EXPECT_FALSE(host.lineupWindow->cmdPlay->isEnabled());
}

// The guest, which manages the visitors, asks for lineup control while the host's Play is on its
// way: once the host has pressed Play the letter is game control's, so the request is refused
// without asking, and the host, whose side fields first, alone holds game control.
TEST_F(InternetGameStart, ARequestForLineupControlCrossingTheHostsPlayIsRefusedWithoutAsking)
{
    ASSERT_TRUE(loadGameToHost(host.program()));
    hostAndJoin(Side::Visitor);
    ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
    ASSERT_EQ(host.program().net.GuestTeamSide, "V");
    chooseLineup(*guest.lineupWindow);
    guest.lineupWindow->cmdPlay->click();
    ASSERT_TRUE(pumpUntil([&] { return host.lineupWindow->cmdPlay->isEnabled(); }));
    chooseLineup(*host.lineupWindow);
    auto* request = guest.lineupWindow->findChild<CommandButton*>(QStringLiteral("chkInternetControl"));
    ASSERT_TRUE(request && request->isEnabled());
    host.copy.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    const std::size_t hostBoxes = host.copy.folder.fakes.messages->shown.size();
    host.lineupWindow->cmdPlay->click();
    request->click();
    const auto hostAsked = [&] {
        const auto& shown = host.copy.folder.fakes.messages->shown;
        return std::any_of(shown.begin() + qsizetype(hostBoxes), shown.end(),
            [](const MessageBoxRequest& box) { return box.title == "Request Internet Control"; });
    };
    const auto refused = [&] { return guest.chat.lineupScreen().text().contains("Internet Control Request Denied"); };
    ASSERT_TRUE(pumpUntil([&] {
        return host.lineupWindow->gameScreen() && guest.lineupWindow->gameScreen() && (refused() || hostAsked());
    }));
    // Whatever answers the request has arrived.
    for (int turn = 0; turn < 50; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        harness.timers.runDue();
    }
    EXPECT_FALSE(hostAsked());
    EXPECT_TRUE(refused());
    EXPECT_TRUE(host.copy.session.holdsControl());
    EXPECT_FALSE(guest.copy.session.holdsControl());
}

TEST_F(InternetGameStart, ALostConnectionClosesTheLineupWindowAndShowsTheMenuAfterItsBox)
{
    startFromTheWindows();
    ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
    QPointer<InternetGame> parts = host.game.current();

    // A send of the host's found the connection gone.
    host.copy.session.state().ReasonCode = QStringLiteral("GL");
    host.copy.session.InternetConnectionError();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(host.copy.folder.fakes.messages->last().text.startsWith(
        QStringLiteral("An error has occurred with the Internet connection.")))
        << host.copy.folder.fakes.messages->last().text.toStdString();
    EXPECT_TRUE(parts.isNull());
    EXPECT_EQ(host.game.current(), nullptr);
    EXPECT_TRUE(host.lineupWindow.isNull() || !host.lineupWindow->isVisible());
    EXPECT_EQ(host.menu.returns, 1);
    EXPECT_FALSE(host.program().app.InternetHost);
    // The guest learns of it only at its own next send.
    EXPECT_TRUE(guest.lineupWindow && guest.lineupWindow->isVisible());
}

// The connection lost while the lineup window's box tells why the lineup cannot go yet: the box's
// own event loop ends the game's parts and closes the window; it goes once its click is through
// (it went under the click, which went on in it: the program crashed).
TEST_F(InternetGameStart, AConnectionLostUnderTheLineupWindowsBoxClosesItOnceItsClickIsThrough)
{
    startFromTheWindows();
    ASSERT_TRUE(guest.lineupWindow);
    QPointer<frmGameLineups> window = guest.lineupWindow;
    bool lost = false;
    bool aliveUnderTheBox = false;
    guest.copy.folder.fakes.messages->whileShown = [&](const MessageBoxRequest& box) {
        if (lost || !box.text.startsWith(QLatin1String("Choose Lineup")))
            return;
        lost = true;
        guest.copy.session.state().ReasonCode = QStringLiteral("GL");
        guest.copy.session.InternetConnectionError();
        // The game's parts, then the window they close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveUnderTheBox = !window.isNull();
    };
    window->cmdPlay->click();
    ASSERT_TRUE(lost);
    EXPECT_TRUE(aliveUnderTheBox);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(guest.menu.returns, 1);
    EXPECT_FALSE(guest.program().app.InternetGuest);
}

namespace {

class SavedInternetGameStart : public InternetGameStart {
protected:
    SavedInternetGameStart()
        : InternetGameStart(NetGameVariant{.seed = 14, .guestSide = Side::Visitor, .saveAtInning = 5})
    {
    }

    // The game played over the harness's pipes until the host saves it at the top of the
    // variant's inning and both persons leave.
    void playAndSave()
    {
        harness.hostGame();
        ASSERT_TRUE(harness.join());
        harness.runStartup();
        ASSERT_TRUE(harness.chooseLineups());
        harness.startGame();
        harness.playToTheEnd();
        ASSERT_TRUE(harness.savedAndLeft);
        for (NetGameCopy* copy : {&harness.host, &harness.guest}) {
            copy->engine = nullptr;
            copy->ownEngine.reset();
        }
    }

    // The saved game hosted again from the windows, the host's state spoilt first, as the
    // scheduled-game window's Host leaves a chosen game that has a saved game.
    void hostTheSavedGame()
    {
        Program& program = host.program();
        program.pregame.ResumingSavedGame = program.pregame.InternetResume = true;
        program.game.Roles = ManagerRoles::all(0);
        program.game.Inning = 1;
        program.game.Outs = 0;
        host.resumed = resumeGameToHost(program, {});
        ASSERT_TRUE(host.resumed) << host.copy.folder.fakes.messages->last().text.toStdString();
        hostAndJoin(std::nullopt);
        ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
    }

    bool bothScreensShown()
    {
        return host.lineupWindow->gameScreen()->isVisible() && guest.lineupWindow->gameScreen()->isVisible();
    }
};

} // namespace

TEST_F(SavedInternetGameStart, TheHostedSavedGameGoesOnOnBothCopiesWhereItWasSaved)
{
    playAndSave();
    if (HasFatalFailure())
        return;
    struct Stood {
        int inning, outs, visitorRuns, homeRuns;
        Side half;
    };
    const GameState& game = host.program().game;
    const Stood saved{game.Inning, game.Outs, game.Visitor.Runs, game.Home.Runs, game.HalfInning};
    hostTheSavedGame();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(host.program().net.GuestTeamSide, "V") << "the guest manages the side it managed";
    for (WindowCopy* copy : {&host, &guest}) {
        frmGameLineups& window = *copy->lineupWindow;
        frmGame* screen = window.gameScreen();
        ASSERT_NE(screen, nullptr) << "the game screen is made on the resumed game";
        EXPECT_FALSE(screen->isVisible()) << "it waits behind the lineup window";
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.cmdPlay->text(), "Resume Play");
        EXPECT_EQ(
            window.tabRoster->currentIndex(), int(defaultRosterView(copy->program().settings.DefaultChartType, false)))
            << "its own pitchers in the default view";
        EXPECT_FALSE(window.cmbTeamLineups->isVisible() || window.chkOpponent->isVisible());
        EXPECT_EQ(internetPlayOf(screen->engine().seams().net.get()), &copy->game.current()->play);
        const GameState& resumed = copy->program().game;
        EXPECT_EQ(resumed.Inning, saved.inning);
        EXPECT_EQ(resumed.HalfInning, saved.half);
        EXPECT_EQ(resumed.Outs, saved.outs);
        EXPECT_EQ(resumed.Visitor.Runs, saved.visitorRuns);
        EXPECT_EQ(resumed.Home.Runs, saved.homeRuns);
    }
    EXPECT_EQ(host.program().game.Inning, 5);
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), gameRecordText(guest.program().game).toStdString());
    // The guest holds lineup control and changes its side; the host waits, red, its Resume Play
    // and Cancel closed.
    EXPECT_EQ(host.lineupWindow->sideShown(), Side::Home);
    EXPECT_EQ(guest.lineupWindow->sideShown(), Side::Visitor);
    EXPECT_FALSE(host.lineupWindow->cmdPlay->isEnabled() || host.lineupWindow->cmdCancel->isEnabled());
    EXPECT_TRUE(host.lineupWindow->findChild<QWidget*>(QStringLiteral("chkInternetControl"))->isVisible());
    EXPECT_TRUE(guest.lineupWindow->cmdPlay->isEnabled() && guest.lineupWindow->cmdCancel->isEnabled());
    EXPECT_TRUE(guest.lineupWindow->grdLineups->isEnabled());
    EXPECT_FALSE(host.lineupWindow->grdLineups->isEnabled());

    // The visitors bat: a pinch hitter for the batter up, then Resume Play.
    frmGameLineups& guestWindow = *guest.lineupWindow;
    const GameSide& visitors = guest.program().game.Visitor;
    const int up = visitors.LineupDetails.BatterUp;
    QString pinchHitter;
    for (const BatterRecord& batter : visitors.Batters)
        if (std::none_of(visitors.GameBatters.begin(), visitors.GameBatters.end(),
                [&](const GameBatterEntry& line) { return line.PlayerID == batter.playerID; }))
            pinchHitter = batter.playerName;
    ASSERT_FALSE(pinchHitter.isEmpty());
    guestWindow.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(guestWindow, pinchHitter, up);
    guestWindow.cmbPos->setCurrentIndex(guestWindow.cmbPos->findText(QStringLiteral("PH")));
    emit guestWindow.cmbPos->activated(guestWindow.cmbPos->currentIndex());
    guestWindow.cmdPlay->click();
    ASSERT_TRUE(pumpUntil([&] { return bothScreensShown(); }));
    for (WindowCopy* copy : {&host, &guest}) {
        EXPECT_FALSE(copy->lineupWindow->isVisible());
        EXPECT_FALSE(copy->lineupWindow->findChild<QWidget*>(QStringLiteral("shapInternetControl"))->isVisible());
        const LineupDetails& lineup = copy->program().game.Visitor.LineupDetails;
        EXPECT_EQ(lineup.PlayerName[up], pinchHitter);
        EXPECT_EQ(lineup.Position[up], "PH");
    }
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), gameRecordText(guest.program().game).toStdString());

    // The game plays on over the new session: a throw by the copy in control reaches the other.
    const long before = host.lineupWindow->gameScreen()->engine().throwsMade();
    const auto canThrow = [](WindowCopy& copy) { return copy.lineupWindow->gameScreen()->cmdPlay->isEnabled(); };
    ASSERT_TRUE(pumpUntil([&] {
        // The game screens' pauses run on the manual clock: it moves on once nothing else is due.
        if (const auto next = harness.timers.nextDue(); next && !canThrow(host) && !canThrow(guest))
            harness.timers.now = std::max(harness.timers.now, *next);
        return canThrow(host) || canThrow(guest);
    })) << "host: "
        << host.lineupWindow->gameScreen()->cmdPlay->text().toStdString()
        << " guest: " << guest.lineupWindow->gameScreen()->cmdPlay->text().toStdString();
    frmGame& holder = host.lineupWindow->gameScreen()->cmdPlay->isEnabled() ? *host.lineupWindow->gameScreen()
                                                                            : *guest.lineupWindow->gameScreen();
    ASSERT_TRUE(holder.cmdPlay->isEnabled());
    holder.cmdPlay->click();
    ASSERT_TRUE(pumpUntil([&] {
        return gameRecordText(host.program().game) == gameRecordText(guest.program().game)
            && host.lineupWindow->gameScreen()->engine().throwsMade() > before;
    }));
}

namespace {

NetTimings quietTimings()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

// One copy of an exhibition game on its game screen, playing over the session's game parts.
struct ScreenCopy {
    ScreenCopy(ManualTimers& timers, bool host)
        : session(fixture.program(), timers, quietTimings())
        , chat(fixture.program(), session)
        , game(fixture.program(), session)
        , host(host)
    {
        session.hooks.sessionEnded = [this, told = std::move(session.hooks.sessionEnded)](SessionEnd how) {
            ended.push_back(how);
            if (told)
                told(how);
        };
        fixture.program().mainMenu = &menu;
    }
    ~ScreenCopy()
    {
        delete screen.data();
        fixture.program().mainMenu = nullptr;
    }

    void open(ManualTimers& timers, std::uint64_t diceSeed)
    {
        Program& program = fixture.program();
        if (host)
            session.startHosting(QStringLiteral("Release 13.4"));
        else
            session.startJoining(QStringLiteral("Release 13.4"));
        program.net.GuestTeamSide = QStringLiteral("H");
        program.pregame.ExhibitionGame = true;
        InternetGame& parts = game.begin();
        GameScreenLinks links;
        plugGameScreenInternet(links, session, timers, [] {});
        plugGameScreenChat(links, chat);
        links.gameOver = [this](frmGame& shown) { gameOver = openGameOverWindow(fixture.program(), shown); };
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<RecordingRandom>(diceSeed);
        seams.net = std::make_unique<SessionPlayLink>(parts);
        screen = fixture.open(ManagerRoles::all(0), std::move(seams), std::move(links));
    }
    bool finished() const
    {
        const NextInput::Kind kind = screen->engine().nextInput().kind;
        return kind == NextInput::Kind::GameOver || kind == NextInput::Kind::GameOverPending;
    }
    RecordingMessageBoxes& boxes() { return *fixture.folder().fakes.messages; }

    FixtureGame fixture;
    RecordingMainMenu menu;
    NetSession session;
    InternetChat chat;
    SessionGame game;
    bool host;
    FakeGameSeams fakes;
    QPointer<frmGame> screen;
    QPointer<frmGameOver> gameOver;
    std::vector<SessionEnd> ended;
};

struct TwoScreens {
    TwoScreens()
        : host(timers, true)
        , guest(timers, false)
    {
        for (ScreenCopy* copy : {&host, &guest}) {
            copy->session.attach(NetChannel::Main, mainPipe.takeEnd(copy->host ? 0 : 1));
            copy->session.attach(NetChannel::Side, sidePipe.takeEnd(copy->host ? 0 : 1));
        }
        host.open(timers, 101);
        guest.open(timers, 202);
    }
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
    // Plays on whichever screen may roll until both games are over.
    void playToTheEnd()
    {
        settle();
        for (int moves = 0; !(host.finished() && guest.finished()); ++moves) {
            ASSERT_LT(moves, 3000) << "the game never ended";
            for (ScreenCopy* copy : {&host, &guest})
                if (copy->screen->engine().nextInput().kind == NextInput::Kind::LineupChange) {
                    copy->screen->engine().lineupChangeCancelled();
                    copy->screen->engine().runPending();
                }
            ScreenCopy* holder = host.screen->cmdPlay->isEnabled() ? &host : &guest;
            holder->screen->cmdPlay->click();
            settle();
        }
    }

    ManualTimers timers;
    MemoryPipe mainPipe, sidePipe;
    ScreenCopy host, guest;
};

bool toldOpponentQuit(ScreenCopy& copy)
{
    for (const auto& box : copy.boxes().shown)
        if (box.text.startsWith(QLatin1String("Your Internet opponent has left the game")))
            return true;
    return false;
}

} // namespace

TEST(InternetGameOver, EachCopyEndsItsSessionWhenItsFinishedGameIsLeftAndNobodyIsToldOfAQuit)
{
    TwoScreens copies;
    copies.playToTheEnd();
    // Whichever copy threw the last play, each hands its finished game over (or offers Game Over
    // after a walk-off) without a press of its own.
    for (ScreenCopy* copy : {&copies.host, &copies.guest})
        EXPECT_TRUE(copy->gameOver || copy->screen->cmdPlay->text().contains(QLatin1String("Game Over")))
            << (copy->host ? "host" : "guest");
    for (ScreenCopy* copy : {&copies.host, &copies.guest}) {
        // A walk-off waits for its reminder's OK and the Game Over press, on each copy.
        if (!copy->gameOver) {
            if (frmReminder* reminder = copy->screen->reminderWindow(); reminder && reminder->isVisible())
                reminder->cmdOK->click();
            copy->screen->cmdPlay->click();
        }
        ASSERT_TRUE(copy->gameOver) << (copy->host ? "host" : "guest");
    }

    copies.host.gameOver->chkFinished->click();
    copies.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(copies.host.ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    EXPECT_EQ(copies.host.game.current(), nullptr);
    EXPECT_TRUE(copies.host.screen.isNull());
    EXPECT_EQ(copies.host.menu.returns, 1);
    EXPECT_FALSE(copies.host.fixture.program().app.InternetHost);
    // The guest is still on its game-over window, in its internet game, and was told nothing.
    EXPECT_TRUE(copies.guest.ended.empty());
    EXPECT_TRUE(copies.guest.fixture.program().app.InternetGuest);
    EXPECT_FALSE(toldOpponentQuit(copies.guest));

    copies.guest.gameOver->chkFinished->click();
    copies.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(copies.guest.ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    EXPECT_EQ(copies.guest.game.current(), nullptr);
    EXPECT_TRUE(copies.guest.screen.isNull());
    EXPECT_EQ(copies.guest.menu.returns, 1);
    EXPECT_FALSE(copies.guest.fixture.program().app.InternetGuest);
    EXPECT_FALSE(toldOpponentQuit(copies.host));
}

TEST(InternetGameOver, QuittingBeforeTheEndTellsTheOpponentAndEndsTheSession)
{
    TwoScreens copies;
    copies.settle();
    copies.guest.fakes.prompter->answers.push_back(PromptAnswer::Yes); // "Quit?" on the guest
    copies.guest.screen->cmdQuit->click();
    copies.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(copies.guest.ended, std::vector<SessionEnd>{SessionEnd::UserLeft});
    EXPECT_TRUE(copies.guest.screen.isNull());
    EXPECT_FALSE(copies.guest.fixture.program().app.InternetGuest);
    EXPECT_TRUE(toldOpponentQuit(copies.host));
    EXPECT_TRUE(copies.host.screen) << "the host leaves with its own Quit";
}

TEST(InternetGameScreens, AChangeTheGameDemandsStopsTheOtherCopyOverTheGameScreensOwnLink)
{
    TwoScreens copies;
    copies.settle();
    // The first pitch: the guest, whose side fields, holds control.
    ASSERT_TRUE(copies.guest.screen->cmdPlay->isEnabled());
    // The game demands a change of the visitors, the host's side (a batter hurt, say): both
    // copies' games tell their links after the same play.
    for (ScreenCopy* copy : {&copies.host, &copies.guest})
        copy->screen->engine().seams().net->lineupChangeDemanded(Side::Visitor);
    copies.settle();
    InternetPlay* hostPlay = internetPlayOf(copies.host.screen->engine().seams().net.get());
    InternetPlay* guestPlay = internetPlayOf(copies.guest.screen->engine().seams().net.get());
    ASSERT_TRUE(hostPlay && guestPlay);
    EXPECT_TRUE(hostPlay->control().green) << "the copy that makes the change holds control";
    EXPECT_TRUE(guestPlay->control().waitsForOpponentChange);
    EXPECT_FALSE(copies.guest.screen->cmdPlay->isEnabled()) << "nothing is thrown before the change arrives";
    EXPECT_TRUE(copies.guest.screen->chkInternetControl->isHidden()) << "not even the request is offered";
}

TEST_F(SavedInternetGameStart, TheHostGivenLineupControlResumesAndTheGuestsGameGoesOnToo)
{
    playAndSave();
    if (HasFatalFailure())
        return;
    hostTheSavedGame();
    if (HasFatalFailure())
        return;
    frmGameLineups& hostWindow = *host.lineupWindow;
    frmGameLineups& guestWindow = *guest.lineupWindow;
    const QString before = gameRecordText(host.program().game);

    // The host asks for lineup control and the guest's person says Yes: the faces change places.
    guest.copy.folder.fakes.messages->answerNext(MsgAnswer::Yes);
    hostWindow.findChild<QPushButton*>(QStringLiteral("chkInternetControl"))->click();
    ASSERT_TRUE(pumpUntil([&] { return hostWindow.cmdPlay->isEnabled(); }));
    EXPECT_EQ(guest.copy.folder.fakes.messages->last().title, "Request Internet Control");
    EXPECT_TRUE(hostWindow.cmdCancel->isEnabled() && hostWindow.grdLineups->isEnabled());
    EXPECT_FALSE(guestWindow.cmdPlay->isEnabled() || guestWindow.cmdCancel->isEnabled());
    EXPECT_FALSE(guestWindow.grdLineups->isEnabled());

    // The host's Cancel resumes the game as it was saved, on both copies.
    hostWindow.cmdCancel->click();
    ASSERT_TRUE(pumpUntil([&] { return bothScreensShown(); }));
    EXPECT_FALSE(hostWindow.isVisible() || guestWindow.isVisible());
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), gameRecordText(guest.program().game).toStdString());
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), before.toStdString()) << "nothing changed";
    const auto canThrow = [](WindowCopy& copy) { return copy.lineupWindow->gameScreen()->cmdPlay->isEnabled(); };
    ASSERT_TRUE(pumpUntil([&] {
        if (const auto next = harness.timers.nextDue(); next && !canThrow(host) && !canThrow(guest))
            harness.timers.now = std::max(harness.timers.now, *next);
        return canThrow(host) || canThrow(guest);
    }));
    EXPECT_NE(canThrow(host), canThrow(guest)) << "one copy throws";
}
