// The start-up transfer as the host window shows it: hosting arms the transfer, the guest's
// hello starts it, each progress text shows in the window and "Done," hands over on both copies.
// The two sessions talk over the in-memory pipes, the guest's start-up taken as the join
// window arms it; the join window's own calls go over the loopback address.
#include "ManualTimers.h"

#include "support/FixtureGame.h"
#include "support/RecordingMainMenu.h"

#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "net/session/ErrorBoxes.h"
#include "net/session/NetSession.h"
#include "net/startup/InternetStartup.h"
#include "net/windows/frmInternetGuest.h"
#include "net/windows/frmInternetHost.h"
#include "platform/forms/CommandButton.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

struct StartupCopy {
    explicit StartupCopy(ManualTimers& timers)
        : session(fixture.program(), timers)
        , startup(fixture.program(), session)
    {
    }
    Program& program() { return fixture.program(); }

    FixtureGame fixture;
    NetSession session;
    InternetStartup startup;
};

class StartupWindows : public ::testing::Test {
protected:
    StartupWindows()
    {
        SeededGameRandom random(3);
        EXPECT_TRUE(SetupUnattendedLineups(host.program(), random, [] {}).ready);
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The host window, hosting for a guest who manages the home team.
    QPointer<frmInternetHost> hostWindow()
    {
        InternetLinks links;
        links.session = &host.session;
        links.timers = &timers;
        links.addressEcho = [] { return std::unique_ptr<AddressEcho>(); };
        links.addresses = [] { return std::vector<InterfaceAddress>{{QHostAddress(QStringLiteral("192.168.1.20"))}}; };
        links.listenAddress = QHostAddress::LocalHost;
        links.port = 0;
        links.startup = &host.startup;
        links.startupDone = [this](QWidget& window) {
            ++hostDone;
            progressAtDone = window.findChild<QLabel*>(QStringLiteral("lblProgress"))->text();
            static_cast<frmInternetHost&>(window).leaveForGame();
        };
        QPointer<frmInternetHost> window = new frmInternetHost(host.program(), links);
        window->show();
        window->findChild<QRadioButton*>(QStringLiteral("optHomeTeam"))->setChecked(true);
        window->findChild<CommandButton*>(QStringLiteral("chkHost"))->click();
        return window;
    }

    // The guest joined: both channels joined in memory, its start-up armed, its hello sent.
    void guestJoins()
    {
        guest.session.startJoining(QStringLiteral("Release"));
        guest.startup.join(
            {.progress = [this](const QString& text) { guestProgress << text; }, .finished = [this] { ++guestDone; }});
        host.session.attach(NetChannel::Main, mainPipe.takeEnd(0));
        guest.session.attach(NetChannel::Main, mainPipe.takeEnd(1));
        host.session.attach(NetChannel::Side, sidePipe.takeEnd(0));
        guest.session.attach(NetChannel::Side, sidePipe.takeEnd(1));
        guest.session.sendHello();
    }

    // Pumps the pipes and moves the clock from timer to timer, the window's label read at each
    // turn, until nothing is left.
    void settle(QLabel* label)
    {
        for (int i = 0; i < 100000; ++i) {
            while (mainPipe.pump() || sidePipe.pump() || timers.runOne())
                if (label && (hostTexts.isEmpty() || hostTexts.back() != label->text()))
                    hostTexts << label->text();
            const auto next = timers.nextDue();
            if (!next)
                return;
            timers.now = std::max(timers.now, *next);
        }
        ADD_FAILURE() << "the copies never came to rest";
    }

    // The join window, calling the host window's port over the loopback address.
    QPointer<frmInternetGuest> joinWindow()
    {
        InternetLinks links;
        links.session = &guest.session;
        links.timers = &timers;
        links.startup = &guest.startup;
        links.startupDone = [this](QWidget& window) {
            ++guestDone;
            static_cast<frmInternetGuest&>(window).leaveForGame();
        };
        QPointer<frmInternetGuest> window = new frmInternetGuest(guest.program(), links);
        window->show();
        window->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
        return window;
    }

    // Handles socket events and runs what is due on the clock until `done` holds; with
    // `moveClock`, once nothing has been due for a while (what was sent has long arrived on the
    // loopback) the clock moves to the next timer, the start-up's pauses and the host's waits.
    // The bound is against a hang, not a measure.
    bool pumpUntil(const std::function<bool()>& done, bool moveClock = false)
    {
        QElapsedTimer guard;
        guard.start();
        QElapsedTimer quiet;
        quiet.start();
        while (!done()) {
            if (guard.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            bool ran = false;
            while (timers.runOne())
                ran = true;
            if (ran)
                quiet.restart();
            else if (const auto next = timers.nextDue(); moveClock && next && quiet.elapsed() > 250) {
                timers.now = std::max(timers.now, *next);
                quiet.restart();
            }
        }
        return true;
    }

    ManualTimers timers;
    MemoryPipe mainPipe;
    MemoryPipe sidePipe;
    // The main menus the windows show again, kept past the windows a failed test leaves open.
    RecordingMainMenu hostMenu;
    RecordingMainMenu guestMenu;
    StartupCopy host{timers};
    StartupCopy guest{timers};
    QStringList hostTexts;
    QStringList guestProgress;
    QString progressAtDone;
    int hostDone = 0;
    int guestDone = 0;
};

} // namespace

TEST_F(StartupWindows, TheHostWindowShowsTheTransferAndBothCopiesHandOverAtDone)
{
    QPointer<frmInternetHost> window = hostWindow();
    QLabel* label = window->lblProgress;
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Please wait for guest connection  ")));

    guestJoins();
    settle(label);

    EXPECT_EQ(hostDone, 1);
    EXPECT_EQ(guestDone, 1);
    EXPECT_TRUE(host.startup.sender()->finished());
    EXPECT_TRUE(guest.startup.receiver()->finished());
    EXPECT_TRUE(hostTexts.contains(QStringLiteral("Sending League Rules to guest - please wait ..  ")));
    EXPECT_TRUE(hostTexts.contains(QStringLiteral("Sending Home Team lineup data to guest - please wait ..  ")));
    EXPECT_EQ(progressAtDone, QStringLiteral("Sending Home Team lineup data to guest - please wait ..  "));
    EXPECT_EQ(guestProgress.front(), QStringLiteral("Receiving startup data from host - please wait ..  "));
    EXPECT_EQ(guest.program().game.Home.Batters.size(), host.program().game.Home.Batters.size());
    EXPECT_EQ(guest.startup.receiver()->header()->seriesText, QStringLiteral("NADA"));
    // The window has left; the session goes on into the game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(host.program().app.InternetHost);
}

TEST_F(StartupWindows, ARecordTheGuestRefusesEndsTheHostingAtItsTimeOutAndShowsTheMenu)
{
    host.program().game.Home.Batters[2].ImageFile = QStringLiteral("../Team Images/logo.jpg");
    RecordingMainMenu menu;
    host.program().mainMenu = &menu;
    QPointer<frmInternetHost> window = hostWindow();
    guestJoins();
    settle(window->lblProgress);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(hostDone, 0);
    EXPECT_EQ(guestDone, 0);
    EXPECT_EQ(host.fixture.folder().fakes.messages->last().text, QString::fromLatin1(kStartupTimeoutText));
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(host.program().app.InternetHost);
    EXPECT_GE(menu.returns, 1);
    host.program().mainMenu = nullptr;
}

TEST_F(StartupWindows, CancellingTheHostWindowDropsTheTransferAndAHelloThenSendsNothing)
{
    QPointer<frmInternetHost> window = hostWindow();
    window->findChild<CommandButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(host.startup.sender(), nullptr);
    EXPECT_FALSE(host.session.hooks.guestHello);
}

TEST_F(StartupWindows, AGuestStartUpDroppedLeavesNoHandlerBehind)
{
    guest.session.startJoining(QStringLiteral("Release"));
    guest.startup.join({});
    guest.startup.stop();
    // A start-up record reaching a copy that no longer takes them stores nothing.
    host.session.startHosting(QStringLiteral("Release"));
    host.session.attach(NetChannel::Main, mainPipe.takeEnd(0));
    guest.session.attach(NetChannel::Main, mainPipe.takeEnd(1));
    host.session.attach(NetChannel::Side, sidePipe.takeEnd(0));
    guest.session.attach(NetChannel::Side, sidePipe.takeEnd(1));
    StartupSender sender(host.program(), host.session);
    sender.start();
    const QString guestVisitors = guest.program().game.Visitor.TeamName;
    settle(nullptr);
    EXPECT_EQ(guest.program().game.Visitor.TeamName, guestVisitors);
}

TEST_F(StartupWindows, AJoinTheHostDeclinesIsToldInTheJoinWindowAndTheNextJoinReachesTheLineups)
{
    host.program().mainMenu = &hostMenu;
    guest.program().mainMenu = &guestMenu;
    RecordingMessageBoxes& guestBoxes = *guest.fixture.folder().fakes.messages;
    RecordingMessageBoxes& hostBoxes = *host.fixture.folder().fakes.messages;

    QPointer<frmInternetHost> declining = hostWindow();
    guest.program().settings.InternetLocalPort = declining->listeningPort();
    QPointer<frmInternetGuest> join = joinWindow();
    hostBoxes.answerNext(MsgAnswer::No);
    join->chkJoin->click();
    ASSERT_TRUE(pumpUntil([&] { return join->chkJoin->isEnabled(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(hostMenu.returns, 1);
    ASSERT_EQ(guestBoxes.shown.size(), 1u) << "no connection box besides the window's own";
    EXPECT_EQ(guestBoxes.last().text, "The host 127.0.0.1 did not accept the request to join.");
    EXPECT_EQ(guestBoxes.last().title, "Join Internet Game");
    EXPECT_EQ(join->lblProgress->text(), "The host 127.0.0.1 did not accept the request to join.");
    EXPECT_FALSE(guest.program().app.InternetGuest);
    EXPECT_TRUE(join->isVisible());
    EXPECT_EQ(guestMenu.returns, 0);

    // The person hosts again and says Yes: the same window's Join goes through to the lineups.
    QPointer<frmInternetHost> taking = hostWindow();
    guest.program().settings.InternetLocalPort = taking->listeningPort();
    hostBoxes.answerNext(MsgAnswer::Yes);
    join->chkJoin->click();
    ASSERT_TRUE(pumpUntil([&] { return host.startup.sender() && host.startup.sender()->running(); }));
    ASSERT_TRUE(pumpUntil([&] { return hostDone == 1 && guestDone == 1; }, true));
    EXPECT_EQ(guestBoxes.shown.size(), 1u);
    EXPECT_TRUE(guest.startup.receiver()->finished());
    EXPECT_EQ(guest.program().game.Home.Batters.size(), host.program().game.Home.Batters.size());
    EXPECT_TRUE(guest.program().app.InternetGuest);
}
