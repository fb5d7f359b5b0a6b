// The host and join windows on the offscreen platform: two copies in one process connect over
// the loopback address on ephemeral ports; a second caller, another protocol version and a host
// that never answers are each refused with their message; the address checks and the log's
// clearing.
#include "ManualTimers.h"

#include "support/ContrastChecks.h"
#include "support/RecordingMainMenu.h"
#include "support/SecondScreenOpener.h"
#include "support/TestDataFolder.h"

#include "net/connect/HostListener.h"
#include "net/protocol/MessageCodec.h"
#include "net/session/InternetLog.h"
#include "net/startup/InternetStartup.h"
#include "net/startup/records/StartupHeaderRecord.h"
#include "net/windows/frmInternetGuest.h"
#include "net/windows/frmInternetHost.h"
#include "platform/forms/CommandButton.h"
#include "platform/net/TcpTransport.h"
#include "program/Program.h"
#include "ui/controls/UrlLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answered = std::function<void(std::optional<QString>)>;

// The echo page: every question is kept for the test to answer.
class HeldEcho : public AddressEcho {
public:
    // Keeps a reference to the test's list rather than a list of its own, so the questions and
    // their answer functions stay callable after the window and its echo object are gone.
    explicit HeldEcho(std::vector<std::pair<QString, Answered>>& asked)
        : asked_(asked)
    {
    }
    // Returns at once without answering. The window therefore stays in its waiting state until the
    // test calls the stored function, which is how an answer can be made to come late or after the
    // window has closed.
    void ask(const QString& url, Answered answered) override { asked_.emplace_back(url, std::move(answered)); }

private:
    std::vector<std::pair<QString, Answered>>& asked_;
};

// One copy of the program with its own data folder, session and links.
struct Copy {
    // The hooks and links below capture `this` and the addresses of members, so a Copy has to stay
    // where it was built. That is why the fixture keeps each one behind a unique_ptr and hands out
    // references.
    explicit Copy(ManualTimers& timers)
        : program(folder.makeProgram())
        , session(*program, timers)
    {
        program->mainMenu = &menu;
        // Counts the guests whose hello was accepted. A test that puts its own function on this
        // hook replaces the count and has to raise `hellos` itself.
        session.hooks.guestHello = [this] { ++hellos; };
        session.hooks.sessionEnded = [this](SessionEnd how) { ended.push_back(how); };
        links.session = &session;
        links.timers = &timers;
        // Makes a new echo object for each request, but they write to the one `asked` list, so a
        // test finds its questions there in the order they were put.
        links.addressEcho = [this] { return std::make_unique<HeldEcho>(asked); };
        links.addresses = [] {
            return std::vector<InterfaceAddress>{{QHostAddress(QStringLiteral("203.0.113.9"))},
                {QHostAddress(QStringLiteral("25.1.2.3"))}, {QHostAddress(QStringLiteral("192.168.1.20"))}};
        };
        links.listenAddress = QHostAddress::LocalHost;
        // Port 0 lets the system pick a free port, so test runs do not collide. The real number is
        // known only after hosting has begun, which is why the tests read it back with
        // listeningPort().
        links.port = 0;
        // This callback and the next only count. The windows stop at the point where the start-up
        // would take over, and the test decides what happens from there.
        links.guestConnected = [this](QWidget&) { ++guestsConnected; };
        links.joinedHost = [this](QWidget&) { ++joined; };
    }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }

    // Declaration order matters from here to `session`: the program is made from the folder and
    // the session refers to the program. Members are built in this order and destroyed in reverse,
    // so each goes before what it depends on.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    NetSession session;
    InternetLinks links;
    std::vector<std::pair<QString, Answered>> asked;
    // Holds each session end with its cause, in order. Comparing the whole vector therefore proves
    // both the reason and that the end was reported just once.
    std::vector<SessionEnd> ended;
    int hellos = 0;
    int guestsConnected = 0;
    int joined = 0;
};

class InternetWindows : public ::testing::Test {
protected:
    // The windows go before the sessions they use.
    void TearDown() override
    {
        // Closing goes through each window's own close handling while the sessions, programs and
        // timers it may touch still exist. The fixture's members are destroyed only after
        // TearDown.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        // Closing only posts the deletion, and no outer event loop is running to carry it out.
        // Without this call the windows would outlive the copies whose program and links they were
        // built with.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reference stays good when later copies are added: a growing vector moves the pointers,
    // not the Copy objects they own.
    Copy& newCopy()
    {
        copies_.push_back(std::make_unique<Copy>(timers));
        return *copies_.back();
    }

    // Handles socket events and runs what is due on the manual clock, without moving it, until
    // `done` holds (a bound against a hang, not a measure).
    bool pumpUntil(const std::function<bool()>& done)
    {
        // Measures real time, because the manual clock stands still in this loop and could not end
        // a wait that hangs.
        QElapsedTimer guard;
        guard.start();
        while (!done()) {
            // After 20 seconds the answer is false rather than a failed check, so the calling test
            // can wrap it in ASSERT_TRUE and add its own message about what it was waiting for.
            if (guard.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            timers.runDue();
        }
        return true;
    }

    // The host window of an exhibition game, hosting for a guest who manages the home team.
    QPointer<frmInternetHost> hostWindow(Copy& host)
    {
        // Sets the game up before the window is built, so that its title and team choices can be
        // made from it. No side is chosen here: a test has to click optVisitorTeam or optHomeTeam
        // before chkHost, or hosting is refused with a warning.
        host.program->pregame.ExhibitionGame = true;
        host.program->game.Visitor.TeamName = QStringLiteral("Boston");
        host.program->game.Home.TeamName = QStringLiteral("New York");
        QPointer<frmInternetHost> window = new frmInternetHost(*host.program, host.links);
        window->show();
        return window;
    }

    // The returned QPointer turns null when the window is deleted, so a test can check that it has
    // gone. The address box is left for the test to fill.
    QPointer<frmInternetGuest> joinWindow(Copy& guest, quint16 port)
    {
        // The join window has no argument for the port; it takes the one in the settings. Changing
        // the setting later sends the next Join of an open window to another host.
        guest.program->settings.InternetLocalPort = port;
        QPointer<frmInternetGuest> window = new frmInternetGuest(*guest.program, guest.links);
        window->show();
        return window;
    }

    // Declared before `copies_` so that it is destroyed after them: each copy's session and links
    // refer to these timers.
    ManualTimers timers;
    std::vector<std::unique_ptr<Copy>> copies_;
};

TEST_F(InternetWindows, ClubNamesWithAnAmpersandReadWholeOnTheHostsTeamChoices)
{
    // Builds the window by hand because hostWindow() would overwrite the club names with its own.
    Copy& host = newCopy();
    host.program->pregame.ExhibitionGame = true;
    host.program->game.Visitor.TeamName = QStringLiteral("Texas A&M");
    host.program->game.Home.TeamName = QStringLiteral("Rock & Roll");
    QPointer<frmInternetHost> window = new frmInternetHost(*host.program, host.links);
    window->show();
    // Qt reads a single & in a button's text as the mark of a shortcut letter and shows && as one
    // &. "Texas A&M" has to be stored as "Texas A&&M", or it would read "Texas AM" and take Alt+M.
    EXPECT_EQ(window->optVisitorTeam->text(), "Texas A&&M");
    EXPECT_EQ(window->optHomeTeam->text(), "Rock && Roll");
    EXPECT_TRUE(QKeySequence::mnemonic(window->optVisitorTeam->text()).isEmpty()) << "no letter taken for a key";
    window->close();
}

TEST_F(InternetWindows, TwoCopiesConnectFromTheirWindowsAndASecondCallerIsRefused)
{
    Copy& host = newCopy();
    Copy& guest = newCopy();
    Copy& intruder = newCopy();
    auto window = hostWindow(host);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Host Internet Exhibition Game");
    // The copy lists a public address, one starting with 25 and a private one. The private one
    // becomes the local address, and the 25 one gets its own caption below.
    EXPECT_EQ(window->lblIPAddress->text(), "Local IP Address is: 192.168.1.20");
    EXPECT_EQ(window->lblExternalIP->text(), "External IP Address is: N/A") << "no echo page is set";
    EXPECT_EQ(window->lblHamachiIP->text(), "Hamachi IP Address is: 25.1.2.3");
    EXPECT_TRUE(host.asked.empty());
    EXPECT_FALSE(window->UrlLabel1->isVisible());
    EXPECT_EQ(window->optHomeTeam->text(), "New York");

    // No team chosen: the warning, and nothing listens.
    window->chkHost->click();
    EXPECT_EQ(host.boxes().last().text, "Please choose team for Internet opponent.");
    EXPECT_EQ(host.boxes().last().title, "Host Internet Game");
    EXPECT_EQ(window->listeningPort(), 0);
    EXPECT_FALSE(host.program->app.InternetHost);

    window->optHomeTeam->click();
    // Picks which address hosting puts on the clipboard and in the progress text. It has to be
    // chosen before chkHost is clicked, since that click does the copying.
    window->optLocal->click();
    window->chkHost->click();
    const quint16 port = window->listeningPort();
    ASSERT_NE(port, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "192.168.1.20");
    EXPECT_EQ(window->lblProgress->text(), "Please wait for guest connection  192.168.1.20");
    EXPECT_TRUE(host.program->app.InternetHost);
    EXPECT_EQ(host.program->net.GuestTeamSide, "H");
    EXPECT_FALSE(window->chkHost->isEnabled());
    EXPECT_TRUE(InternetLog::pathIn(host.program->app.DataPath).endsWith("InternetLog.txt"));
    EXPECT_TRUE(QFile::exists(InternetLog::pathIn(host.program->app.DataPath)));

    auto join = joinWindow(guest, port);
    join->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
    // Queued before the guest calls: the question comes up while events are being pumped, when the
    // test has no chance to answer it.
    host.boxes().answerNext(MsgAnswer::Yes);
    join->chkJoin->click();
    EXPECT_FALSE(join->chkJoin->isEnabled());
    EXPECT_EQ(join->lblProgress->text(), "Please wait for connection to host");
    EXPECT_TRUE(guest.program->app.InternetGuest);
    // Waits for three separate signs: the host window's callback, the join window's callback and
    // the hello reaching the host's session. Stopping at the first could leave the checks below
    // looking at a half-made connection.
    ASSERT_TRUE(pumpUntil([&] { return host.guestsConnected == 1 && guest.joined == 1 && host.hellos == 1; }));
    EXPECT_EQ(host.boxes().last().title, "Internet Game");
    EXPECT_EQ(host.boxes().last().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(host.session.channel(NetChannel::Side).connected());
    EXPECT_TRUE(guest.session.channel(NetChannel::Side).connected());

    // Once the guest is taken neither port listens: a second caller is told at once.
    auto second = joinWindow(intruder, port);
    second->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
    second->chkJoin->click();
    // An enabled Join button is the sign that the attempt is over. The manual clock is not
    // advanced here, so the refusal comes from the socket and not from the answer time-out.
    ASSERT_TRUE(pumpUntil([&] { return second->chkJoin->isEnabled(); }));
    // Only the start of the message is compared, because the port that follows changes from run to
    // run.
    EXPECT_TRUE(intruder.boxes().last().text.startsWith("Unable to connect to host 127.0.0.1 on port "))
        << intruder.boxes().last().text.toStdString();
    EXPECT_FALSE(intruder.program->app.InternetGuest);
    EXPECT_EQ(host.guestsConnected, 1);
    EXPECT_EQ(host.hellos, 1);

    // Leaving for the game keeps the session and does not go back to the menu. Closing the host
    // window instead would clear InternetHost and count one return, as the echo page test shows.
    window->leaveForGame();
    join->leaveForGame();
    second->close();
    EXPECT_TRUE(host.program->app.InternetHost) << "the start-up takes the session over";
    EXPECT_EQ(host.menu.returns, 0);
}

TEST_F(InternetWindows, UnderADarkDesktopTheHostsCaptionsAndItsAddressLinkReadOnTheOrangeForm)
{
    const DesktopPalette colours(darkDesktopPalette());
    Copy& host = newCopy();
    // With a page set the address link is visible, so it is among the texts checked for contrast.
    // The ASSERT below stops the test from passing with the link hidden.
    host.program->settings.AddressEchoUrl = QStringLiteral("https://echo.example/ip");
    auto window = hostWindow(host);
    ASSERT_TRUE(window->UrlLabel1->isVisible());
    // The faint texts are joined and compared with an empty string, rather than counted, so that a
    // failure prints which captions cannot be read.
    EXPECT_EQ(faintTexts(*window).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(InternetWindows, TheEchoPageFillsTheExternalAddressWithoutHoldingTheWindow)
{
    Copy& host = newCopy();
    host.program->settings.AddressEchoUrl = QStringLiteral("https://echo.example/ip");
    auto window = hostWindow(host);
    // The question was put while the window opened. It is still unanswered here, and yet the
    // window is up with its caption waiting for the address.
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].first, "https://echo.example/ip");
    EXPECT_EQ(window->lblExternalIP->text(), "External IP Address is: ");
    EXPECT_TRUE(window->UrlLabel1->isVisible());
    host.asked[0].second(QStringLiteral("<html><body>Current IP Address: 198.51.100.4</body></html>"));
    EXPECT_EQ(window->lblExternalIP->text(), "External IP Address is: 198.51.100.4");

    window->optVisitorTeam->click();
    window->optExternal->click();
    window->chkHost->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "198.51.100.4");
    EXPECT_EQ(host.program->net.GuestTeamSide, "V");
    // Set after hosting has begun and to a value the test can recognise, so the check after
    // close() shows that the roles were taken from SavedRoles.
    host.program->game.SavedRoles = ManagerRoles::all(true);
    window->close();
    EXPECT_EQ(host.program->game.Roles, ManagerRoles::all(true)) << "Cancel puts the window's roles back";
    EXPECT_FALSE(host.program->app.InternetHost);
    EXPECT_EQ(host.menu.returns, 1);

    // A stored page that is no web address is neither asked nor offered.
    Copy& odd = newCopy();
    odd.program->settings.AddressEchoUrl = QStringLiteral("file:///etc/passwd");
    auto oddWindow = hostWindow(odd);
    EXPECT_TRUE(odd.asked.empty());
    EXPECT_FALSE(oddWindow->UrlLabel1->isVisible());
    EXPECT_EQ(oddWindow->lblExternalIP->text(), "External IP Address is: N/A");
    oddWindow->close();

    // An answer after the window has gone changes nothing.
    Copy& other = newCopy();
    other.program->settings.AddressEchoUrl = QStringLiteral("https://echo.example/ip");
    auto closed = hostWindow(other);
    closed->close();
    // Carries out the posted deletion now. Without it the answer would reach a window that is
    // closed but still exists, which is an easier case than the one tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(closed);
    other.asked[0].second(std::nullopt);
}

TEST_F(InternetWindows, AGuestOfAnotherVersionIsRefusedWithItsReason)
{
    Copy& host = newCopy();
    Copy& guest = newCopy();
    auto window = hostWindow(host);
    window->optVisitorTeam->click();
    window->chkHost->click();
    const quint16 port = window->listeningPort();
    ASSERT_NE(port, 0);
    host.boxes().answerNext(MsgAnswer::Yes);

    // The session is driven without a join window, so that the test can send a hello that the
    // window would not send.
    guest.session.startJoining(QStringLiteral("Release 4"));
    bool up = false;
    guest.session.attach(NetChannel::Main, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), port));
    // The side channel is reached on the port directly after the main one: with main on 50000,
    // side is on 50001. A host counts on both calls coming in.
    guest.session.attach(NetChannel::Side, TcpTransport::connectTo(QStringLiteral("127.0.0.1"), quint16(port + 1)));
    guest.session.channel(NetChannel::Main).connectedEvent = [&] {
        up = true;
        guest.session.send(Hello{kProtocolVersion + 1});
    };
    // `up` shows that the main channel did connect. The host's session end is then its reply to
    // the hello, not the result of a call that failed.
    ASSERT_TRUE(pumpUntil([&] { return up && !host.ended.empty(); }));
    // The version is checked before the guestHello hook runs, so a refused guest is not counted
    // and no start-up can begin for it.
    EXPECT_EQ(host.hellos, 0);
    EXPECT_TRUE(host.boxes().last().text.contains(QStringLiteral(" (Protocol Version) ")))
        << host.boxes().last().text.toStdString();
    EXPECT_FALSE(host.program->app.InternetHost);
    window->close();
}

TEST_F(InternetWindows, AHostThatNeverAnswersIsReportedAfterTheTimeOutAndJoinWorksAgain)
{
    Copy& guest = newCopy();
    auto join = joinWindow(guest, 1024);
    join->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
    join->chkJoin->click();
    // No socket event is handled, so the call is never answered; only the clock moves.
    timers.advance(GuestJoin::kAnswerSeconds - 1);
    // One second short of the limit nothing may have happened yet. The step of one second that
    // follows must bring the report, which pins the time-out to exactly kAnswerSeconds.
    EXPECT_FALSE(join->chkJoin->isEnabled());
    EXPECT_TRUE(guest.boxes().shown.empty());
    timers.advance(1);
    EXPECT_TRUE(join->chkJoin->isEnabled());
    EXPECT_EQ(join->lblProgress->text(), "The host 127.0.0.1 did not answer.");
    EXPECT_EQ(guest.boxes().last().text, "The host 127.0.0.1 did not answer.");
    EXPECT_EQ(guest.boxes().last().title, "Join Internet Game");
    EXPECT_FALSE(guest.program->app.InternetGuest);
    // The dead call's channel has to be let go, since the next Join attaches a fresh transport to
    // the same session.
    EXPECT_FALSE(guest.session.channel(NetChannel::Main).attached());

    // Join again starts a fresh call; Cancel ends it and shows the main menu.
    join->chkJoin->click();
    EXPECT_FALSE(join->chkJoin->isEnabled());
    EXPECT_TRUE(guest.program->app.InternetGuest);
    join->chkCancel->click();
    EXPECT_FALSE(guest.program->app.InternetGuest);
    EXPECT_EQ(guest.menu.returns, 1);
    // Moves the clock past the point where the cancelled call would have timed out. A timer left
    // running would add a second box to the one already counted.
    timers.advance(GuestJoin::kAnswerSeconds);
    EXPECT_EQ(guest.boxes().shown.size(), 1u) << "a cancelled call is not reported";
}

TEST_F(InternetWindows, AHostGoneInTheStartUpIsToldOnceAndJoinWorksAgain)
{
    Copy& host = newCopy();
    Copy& guest = newCopy();
    // A local of the test, so it goes before the fixture's TearDown closes the windows. The join
    // window uses it through the links and therefore has to be closed inside the test.
    InternetStartup guestStartup(*guest.program, guest.session);
    guest.links.startup = &guestStartup;
    host.session.startHosting(QStringLiteral("Release"));
    // The listener is used without a host window, so the test decides when the host leaves.
    // acceptGuest says yes at once in place of the question box.
    HostListener listener(host.session, timers);
    listener.acceptGuest = [] { return true; };
    ASSERT_EQ(listener.listen(QHostAddress::LocalHost, 0), std::nullopt);
    // The host goes away once its first start-up record has gone.
    StartupHeader header;
    header.visitor = {QStringLiteral("Boston Club"), QStringLiteral("Boston"), QStringLiteral("BOS"), 1};
    header.home = {QStringLiteral("New York Club"), QStringLiteral("New York"), QStringLiteral("NYA"), 2};
    header.date = QDate(1998, 5, 10);
    header.exhibition = true;
    // Replaces the copy's own hook, hence the count by hand. The record is sent before the session
    // ends, so the guest loses its host with the start-up under way and not while still
    // connecting.
    host.session.hooks.guestHello = [&] {
        ++host.hellos;
        host.session.channel(NetChannel::Main).send(encodeMessage(encodeStartupHeader(header)), true);
        host.session.endInternetSession(SessionEnd::UserLeft);
    };

    auto join = joinWindow(guest, listener.mainPort());
    join->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
    join->chkJoin->click();
    ASSERT_TRUE(pumpUntil([&] { return join->chkJoin->isEnabled(); })) << "the guest waits for ever";
    // Gives a second report, if one were on its way, the chance to appear before the boxes are
    // counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(guest.boxes().shown.size(), 1u);
    EXPECT_TRUE(guest.boxes().last().text.startsWith(
        "An error has occurred with the Internet connection. Error resulting from: (Connection Lost) "))
        << guest.boxes().last().text.toStdString();
    EXPECT_EQ(guest.ended, std::vector<SessionEnd>{SessionEnd::ConnectionBox});
    EXPECT_FALSE(guest.program->app.InternetGuest);

    // A new Join calls again, and is taken by the next host.
    Copy& second = newCopy();
    second.session.startHosting(QStringLiteral("Release"));
    HostListener secondListener(second.session, timers);
    secondListener.acceptGuest = [] { return true; };
    ASSERT_EQ(secondListener.listen(QHostAddress::LocalHost, 0), std::nullopt);
    // The second listener has a port of its own. The join window is already open, so this works
    // only because the setting is read again at each Join.
    guest.program->settings.InternetLocalPort = secondListener.mainPort();
    join->chkJoin->click();
    EXPECT_TRUE(guest.program->app.InternetGuest);
    ASSERT_TRUE(pumpUntil([&] { return second.hellos == 1; }));
    EXPECT_EQ(guest.boxes().shown.size(), 1u) << "the lost host is told once";
    join->close(); // before the start-up it uses goes
}

TEST_F(InternetWindows, TheHostsAddressIsCheckedBeforeAnythingIsCalled)
{
    Copy& guest = newCopy();
    auto join = joinWindow(guest, 51001);
    // Each malformed text breaks a different rule: three parts in place of four, a part above 255,
    // a letter, and an empty part between two dots. The empty box has a message of its own.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Please enter Host IP Address"},
        {"192.168.0", "Invalid Host IP Address format - must be entered as nnn.nnn.nnn.nnn."},
        {"192.168.0.256", "Invalid Host IP Address format - must be entered as nnn.nnn.nnn.nnn."},
        {"192.168.a.1", "Invalid Host IP Address format - must be entered as nnn.nnn.nnn.nnn."},
        {"192.168..1", "Invalid Host IP Address format - must be entered as nnn.nnn.nnn.nnn."},
    };
    for (const auto& c : cases) {
        join->txtIPAddress->setText(QLatin1String(c.text));
        join->chkJoin->click();
        EXPECT_EQ(guest.boxes().last().text, c.message) << c.text;
        EXPECT_EQ(guest.boxes().last().colors, schemeColors(DialogScheme::Warning));
        // A refused address is left selected so that typing replaces it. With an empty box there
        // is nothing to select, so that case is passed over.
        if (*c.text)
            EXPECT_EQ(join->txtIPAddress->selectedText(), QLatin1String(c.text));
        // A refusal comes before any state changes: the guest flag stays off, Join stays usable
        // and the progress line stays hidden.
        EXPECT_FALSE(guest.program->app.InternetGuest) << c.text;
        EXPECT_TRUE(join->chkJoin->isEnabled());
        EXPECT_TRUE(join->lblProgress->isHidden());
    }
    // Typed on a German keypad, whose decimal key gives a comma.
    join->txtIPAddress->clear();
    // Qt's key codes for the digits equal their character codes, so '1' can be cast directly.
    // KeypadModifier marks the keys as keypad keys, and the box turns the comma into a dot:
    // 192,168,1,2 becomes 192.168.1.2.
    for (const char c : {'1', '9', '2', ',', '1', '6', '8', ',', '1', ',', '2'})
        QTest::keyClick(join->txtIPAddress, c == ',' ? Qt::Key_Comma : Qt::Key(c), Qt::KeypadModifier);
    EXPECT_EQ(join->txtIPAddress->text(), "192.168.1.2");
    QGuiApplication::clipboard()->setText(QStringLiteral(" 10.0.0.7 "));
    join->chkPasteIPAddr->click();
    EXPECT_EQ(join->txtIPAddress->text(), "10.0.0.7");

    // Copied from a chat or a mail: a line break, a no-break space and invisible marks that the
    // box does not show around a good address.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u200B\u200E10.0.0.8\u00A0\uFEFF\r\n"));
    join->chkPasteIPAddr->click();
    EXPECT_EQ(join->txtIPAddress->text(), "10.0.0.8");
    const std::size_t boxesBefore = guest.boxes().shown.size();
    QGuiApplication::clipboard()->setText(QStringLiteral("\u202A127.0.0.1\u202C\u200B\t"));
    join->txtIPAddress->selectAll();
    join->txtIPAddress->paste();
    join->chkJoin->click();
    // An unchanged count means that no warning came up. The Join went on to place the call, as the
    // guest flag and the disabled button confirm.
    EXPECT_EQ(guest.boxes().shown.size(), boxesBefore) << guest.boxes().last().text.toStdString();
    EXPECT_TRUE(guest.program->app.InternetGuest);
    EXPECT_FALSE(join->chkJoin->isEnabled());
    join->close();
}

TEST_F(InternetWindows, NoOnTheGuestsCallEndsTheHostingAndShowsTheMenu)
{
    Copy& host = newCopy();
    Copy& guest = newCopy();
    auto window = hostWindow(host);
    window->optHomeTeam->click();
    window->chkHost->click();
    const quint16 port = window->listeningPort();
    // The refusal is queued before the guest window calls, because the box comes up inside
    // pumpUntil.
    host.boxes().answerNext(MsgAnswer::No);
    auto join = joinWindow(guest, port);
    join->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
    join->chkJoin->click();
    ASSERT_TRUE(pumpUntil([&] { return host.menu.returns == 1; }));
    EXPECT_FALSE(host.program->app.InternetHost);
    // The side was set when hosting began. Saying No has to clear it along with the host flag, so
    // that nothing of the ended hosting is left for the next game.
    EXPECT_TRUE(host.program->net.GuestTeamSide.isEmpty());
    EXPECT_EQ(host.guestsConnected, 0);
    EXPECT_FALSE(host.session.channel(NetChannel::Main).attached());
    join->close();
}

TEST_F(InternetWindows, ClearInternetLogAsksWithTheSizeAndDeletesOnYes)
{
    Copy& guest = newCopy();
    const QString path = InternetLog::pathIn(guest.program->app.DataPath);
    {
        // The inner block closes the file before the window opens. That writes out its bytes, so
        // the size is right, and leaves no open handle to stand in the way of the deletion.
        QFile log(path);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        // 2600 bytes are about 2.5 kilobytes, and the box has to say 3k: the size is not simply
        // cut down to 2k.
        log.write(QByteArray(2600, 'x'));
    }
    auto join = joinWindow(guest, 51001);
    // The button is usable because the log was written before the window was built. Once the file
    // has been cleared it is disabled again.
    ASSERT_TRUE(join->chkInternetLog->isEnabled());
    guest.boxes().answerNext(MsgAnswer::No);
    join->chkInternetLog->click();
    EXPECT_EQ(guest.boxes().last().text,
        "Please confirm that you want to clear the Internet log file (size=3k).\n"
        "Click Yes to clear log file,  otherwise Click No.");
    EXPECT_TRUE(QFile::exists(path));
    guest.boxes().answerNext(MsgAnswer::Yes);
    join->chkInternetLog->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(guest.boxes().last().text, "Internet Log file has been cleared.");
    EXPECT_FALSE(join->chkInternetLog->isEnabled());
    join->close();
}

TEST(LocalAddresses, APrivateAddressComesFirstAndTheVpnAddressIsItsOwn)
{
    // Fills in only the address, so these cases depend on the kind of address alone and the link
    // properties keep their defaults.
    const auto list = [](std::initializer_list<const char*> texts) {
        std::vector<InterfaceAddress> addresses;
        for (const char* text : texts)
            addresses.push_back({QHostAddress(QLatin1String(text))});
        return addresses;
    };
    EXPECT_EQ(chooseLocalAddress(list({"203.0.113.9", "25.1.2.3", "172.20.0.5"})), "172.20.0.5");
    EXPECT_EQ(chooseLocalAddress(list({"25.1.2.3", "203.0.113.9"})), "203.0.113.9");
    EXPECT_EQ(chooseLocalAddress(list({"25.1.2.3"})), "N/A");
    EXPECT_EQ(chooseLocalAddress({}), "N/A");
    EXPECT_EQ(chooseVpnAddress(list({"10.0.0.2", "25.1.2.3"})), "25.1.2.3");
    EXPECT_EQ(chooseVpnAddress(list({"10.0.0.2", "125.1.2.3"})), "");
}

// A family computer: the link the other computer reaches, beside the bridges of its containers and
// virtual machines, VPN tunnels and a link without carrier, in either order.
TEST(LocalAddresses, TheAddressShownIsTheOneOfTheLinkTheNetworkIsReachedBy)
{
    // The fields after `name` stand in the order in which the loop below hands them to
    // InterfaceAddress. The name serves only the failure message.
    struct Link {
        const char* name;
        const char* address;
        bool running = true;
        bool pointToPoint = false;
        bool bridge = false;
        bool defaultRoute = false;
    };
    const Link docker{"docker", "172.17.0.1", true, false, true};
    const Link virbr{"virbr", "192.168.122.1", true, false, true};
    const Link dockerIdle{"dockerIdle", "172.17.0.1", false, false, true};
    const Link wifi{"wifi", "192.168.1.11", true, false, false, true};
    const Link wifiNoRoute{"wifiNoRoute", "192.168.1.11"};
    const Link cableOut{"cableOut", "192.168.1.10", false};
    const Link openVpn{"openVpn", "10.8.0.6", true, true};
    const Link fullTunnel{"fullTunnel", "10.8.0.6", true, true, false, true};
    const Link hamachi{"hamachi", "25.44.1.2"};
    const Link hamachiDown{"hamachiDown", "25.44.1.2", false};
    const Link linkLocal{"linkLocal", "169.254.7.9"};
    const Link publicWithRoute{"publicWithRoute", "198.51.100.20", true, false, false, true};
    // The rows fix an order of preference. A link that is not running is out, so cableOut with
    // hamachiDown gives "N/A". A default route beats a private address: publicWithRoute wins over
    // docker. A tunnel loses even with a default route: fullTunnel gives way to wifi. A bridge
    // loses to a link-local address but beats a tunnel, and a tunnel standing alone is still
    // shown.
    const struct {
        std::vector<Link> links;
        const char* local;
        const char* vpn;
    } cases[] = {
        {{docker, virbr, cableOut, wifi}, "192.168.1.11", ""},
        {{wifi, docker, virbr}, "192.168.1.11", ""},
        // No router on the network: no default route.
        {{docker, virbr, wifiNoRoute}, "192.168.1.11", ""},
        {{dockerIdle, linkLocal}, "169.254.7.9", ""},
        {{docker, linkLocal}, "169.254.7.9", ""},
        {{docker}, "172.17.0.1", ""},
        {{openVpn, wifi, hamachi}, "192.168.1.11", "25.44.1.2"},
        {{fullTunnel, wifi}, "192.168.1.11", ""},
        {{openVpn, docker}, "172.17.0.1", ""},
        {{openVpn}, "10.8.0.6", ""},
        {{cableOut, hamachiDown}, "N/A", ""},
        {{docker, publicWithRoute}, "198.51.100.20", ""},
    };
    for (const auto& c : cases) {
        std::vector<InterfaceAddress> addresses;
        for (const Link& link : c.links)
            addresses.push_back({QHostAddress(QLatin1String(link.address)), link.running, link.pointToPoint,
                link.bridge, link.defaultRoute});
        // Builds a text such as "docker, linkLocal", so a failing row can be told from the others.
        std::string links;
        for (const Link& link : c.links)
            links += std::string(links.empty() ? "" : ", ") + link.name;
        EXPECT_EQ(chooseLocalAddress(addresses).toStdString(), c.local) << links;
        EXPECT_EQ(chooseVpnAddress(addresses).toStdString(), c.vpn) << links;
    }
}

TEST(LocalAddresses, TheDefaultRoutesInterfacesAreReadFromTheRoutingTable)
{
    const QByteArray table = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                             "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                             "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
                             "tun0\t00000000\t0500080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
                             "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
                             "wwan0\t00000000\t01000A0A\t0003\t0\t0\t900\t00000000\t0\t0\t0";
    const auto names = [](const QByteArray& routes) {
        const std::vector<QString> found = defaultRouteInterfaces(routes);
        return QStringList(found.begin(), found.end()).join(QStringLiteral(", ")).toStdString();
    };
    // tun0's is half of all addresses (a VPN's 0.0.0.0/1), eth0's is not up.
    EXPECT_EQ(names(table), "wlan0, wwan0");
    EXPECT_EQ(names(""), "");
}

// Run on a screen of 1920 x 1080 with one of 1024 x 768 to its right (net_windows_on_two_screens).
class TwoScreensInternetWindows : public InternetWindows { };

TEST_F(TwoScreensInternetWindows, TheHostsOptionsTakeTheFontOfTheScreenTheWindowOpensOn)
{
    const auto opener = openerOnSecondScreen();
    if (!opener)
        GTEST_SKIP() << "needs a second screen";
    // Reads the size of the screen the opener is really on, so the check holds whichever of the
    // two screens counts as the second.
    const bool small = opener->screen()->size() == QSize(1024, 768);
    Copy& host = newCopy();
    QPointer<frmInternetHost> window = hostWindow(host);
    // Has to hold before the font check means anything: on the other screen the window would
    // rightly have the other size, 8.25 in place of 8 points.
    EXPECT_EQ(window->screen(), opener->screen());
    EXPECT_EQ(window->optVisitorTeam->font().pointSizeF(), small ? 8 : 8.25);
    window->close();
}

} // namespace
