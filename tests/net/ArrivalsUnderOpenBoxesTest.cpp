// What the other copy does while a box of this copy stands open: a box runs the event loop, so the
// session's messages, the link's loss and the windows' closing all happen under it, and its answer
// must come back to a window and a game that are still there.
#include "InternetWindowsGame.h"

#include "app/ReportWindowLinks.h"
#include "game/rostergrids/RosterView.h"
#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "game/windows/frmGame.h"
#include "reports/windows/ReportWindows.h"
#include "settings/game/windows/frmSettingsGame.h"
#include "support/GameRecordText.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace windowsgame;

class ArrivalsUnderOpenBoxes : public InternetGameStart {
protected:
    RecordingMessageBoxes& boxes(WindowCopy& copy) { return *copy.copy.folder.fakes.messages; }

    bool shown(WindowCopy& copy, const QString& text)
    {
        const auto& all = boxes(copy).shown;
        return std::any_of(
            all.begin(), all.end(), [&](const MessageBoxRequest& box) { return box.text.startsWith(text); });
    }

    // The game started from both copies' lineup windows, the guest managing `guestSide`.
    void startGame(Side guestSide)
    {
        ASSERT_TRUE(loadGameToHost(host.program()));
        hostAndJoin(guestSide);
        playFromBothLineupWindows();
    }

    // As pumpUntil, the sessions' clock moved on as it goes (the opponent's wait counted down).
    bool playUntil(const std::function<bool()>& done)
    {
        return pumpUntil([&] {
            harness.timers.now += 0.05;
            return done();
        });
    }

    // The other copy gone as a killed program goes: its sockets closed. Runs as the box's own event
    // loop would, until this copy has told its person and deleted what closed meanwhile.
    void loseTheOtherCopy(WindowCopy& here)
    {
        WindowCopy& gone = &here == &host ? guest : host;
        gone.copy.session.endInternetSession(SessionEnd::ConnectionBox);
        const QString lost = QStringLiteral("An error has occurred with the Internet connection");
        ASSERT_TRUE(pumpUntil([&] { return shown(here, lost); }));
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Who is asked whether to quit, in which seating, and the answer given after the link went.
struct QuitCase {
    bool hostAsked;
    Side guestSide;
    MsgAnswer answer;
};

void PrintTo(const QuitCase& c, std::ostream* out)
{
    *out << (c.hostAsked ? "host" : "guest") << " asked, guest side " << (c.guestSide == Side::Home ? "H" : "V")
         << (c.answer == MsgAnswer::Yes ? ", Yes" : ", No");
}

class TheQuitQuestion : public ArrivalsUnderOpenBoxes, public ::testing::WithParamInterface<QuitCase> { };

INSTANTIATE_TEST_SUITE_P(ArrivalsUnderOpenBoxes, TheQuitQuestion,
    ::testing::Values(QuitCase{true, Side::Home, MsgAnswer::Yes}, QuitCase{true, Side::Visitor, MsgAnswer::No},
        QuitCase{false, Side::Home, MsgAnswer::No}, QuitCase{false, Side::Visitor, MsgAnswer::Yes}),
    [](const ::testing::TestParamInfo<QuitCase>& info) {
        const QuitCase& c = info.param;
        return std::string(c.hostAsked ? "Host" : "Guest") + "AskedGuestOn"
            + (c.guestSide == Side::Home ? "Home" : "Visitor") + (c.answer == MsgAnswer::Yes ? "Yes" : "No");
    });

TEST_P(TheQuitQuestion, TheLinkLostUnderItLeavesOnceItIsAnsweredAndKeepsTheHostsLostGame)
{
    const QuitCase c = GetParam();
    startGame(c.guestSide);
    if (HasFatalFailure())
        return;
    WindowCopy& asked = c.hostAsked ? host : guest;
    QPointer<frmGame> screen(asked.lineupWindow->gameScreen());
    const QString question = c.hostAsked ? QStringLiteral("Do you want to save the game in progress?")
                                         : QStringLiteral("Are you sure that you want to quit the game?");
    bool lost = false;
    bool aliveUnderTheBox = false;
    boxes(asked).whileShown = [&](const MessageBoxRequest& box) {
        if (lost || !box.text.startsWith(question))
            return;
        lost = true;
        loseTheOtherCopy(asked);
        aliveUnderTheBox = !screen.isNull();
        boxes(asked).answerNext(c.answer);
    };
    screen->cmdQuit->click();
    ASSERT_TRUE(lost);
    EXPECT_TRUE(aliveUnderTheBox) << "the screen stays until its question is answered";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(asked.menu.returns, 1);
    EXPECT_FALSE(asked.program().app.InternetHost || asked.program().app.InternetGuest);
    if (c.hostAsked) {
        // Kept as the connection's box says, with the game's roles, whatever the answer to a
        // question about a game that had gone.
        ASSERT_TRUE(QFile::exists(SavedGamePath(asked.program())));
        asked.program().pregame.InternetResume = true;
        DiskGameFiles files;
        const ResumeOutcome resumed = ResumeSavedGame(asked.program(), files);
        ASSERT_TRUE(resumed.resumed) << resumed.message.toStdString();
        EXPECT_EQ(asked.program().net.GuestTeamSide, c.guestSide == Side::Home ? "H" : "V");
    }
}

TEST_F(ArrivalsUnderOpenBoxes, TheLinkLostUnderALineupWindowsRefusalClosesItOnceTheDropIsThrough)
{
    // A batter dropped on the pitcher's row before the game is refused in a box; the link lost
    // under it ends the game, whose lineup window goes once the drop is through.
    ASSERT_TRUE(loadGameToHost(host.program()));
    hostAndJoin(Side::Home);
    ASSERT_TRUE(guest.lineupWindow);
    QPointer<frmGameLineups> window = guest.lineupWindow;
    bool lost = false;
    bool aliveUnderTheBox = false;
    boxes(guest).whileShown = [&](const MessageBoxRequest& box) {
        if (lost || box.text != QLatin1String("Selected player cannot pitch."))
            return;
        lost = true;
        loseTheOtherCopy(guest);
        aliveUnderTheBox = !window.isNull();
    };
    window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(*window, QStringLiteral("HOM C2"), LineupPitcherRow);
    ASSERT_TRUE(lost);
    EXPECT_TRUE(aliveUnderTheBox);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(guest.menu.returns, 1);
    EXPECT_FALSE(guest.program().app.InternetGuest);
}

TEST_F(ArrivalsUnderOpenBoxes, TheLinkLostUnderTheGuestsMissingReportBoxLeavesOnceTheLinksClickIsThrough)
{
    // The guest clicks the standings link of its game screen and is told the page did not come;
    // the host's program is killed before the box is answered.
    ReportWindows reports;
    plugReportLinks(guest.lineups.screen, guest.program(), reports);
    startGame(Side::Home);
    if (HasFatalFailure())
        return;
    QPointer<frmGame> screen(guest.lineupWindow->gameScreen());
    guest.program().net.GuestPages = {};
    ASSERT_TRUE(screen->lblStandings->isEnabled());
    bool lost = false;
    bool aliveUnderTheBox = false;
    boxes(guest).whileShown = [&](const MessageBoxRequest& box) {
        if (lost || box.text != QLatin1String("Report not available to Internet Guest - file not found"))
            return;
        lost = true;
        loseTheOtherCopy(guest);
        aliveUnderTheBox = !screen.isNull();
    };
    QTest::mouseClick(screen->lblStandings, Qt::LeftButton);
    ASSERT_TRUE(lost);
    EXPECT_TRUE(aliveUnderTheBox) << "the screen stays until the link's click is through";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(guest.menu.returns, 1);
    EXPECT_FALSE(guest.program().app.InternetGuest);
}

TEST_F(ArrivalsUnderOpenBoxes, TheOpponentsPlayUnderTheSettingsWindowsQuestionClosesItOnceItIsAnswered)
{
    // The copy waiting for the opponent's play opens Game Settings from its game screen, changes a
    // setting and presses Cancel; the opponent plays while the question whether to save stands.
    for (WindowCopy* copy : {&host, &guest})
        copy->lineups.screen.gameSettings
            = [copy](frmGame& screen) -> QWidget* { return frmSettingsGame::openFromGame(copy->program(), screen); };
    startGame(Side::Home);
    if (HasFatalFailure())
        return;
    WindowCopy& waiting = host;
    frmGame& holderScreen = *guest.lineupWindow->gameScreen();
    frmGame& screen = *waiting.lineupWindow->gameScreen();
    ASSERT_TRUE(guest.copy.session.holdsControl());
    ASSERT_TRUE(playUntil([&] { return holderScreen.cmdPlay->isEnabled() && screen.chkSettings->isEnabled(); }))
        << "holder's Play " << holderScreen.cmdPlay->isEnabled() << ", Game Settings "
        << screen.chkSettings->isEnabled();
    // The harness listens on a port of its own choosing; the window saves only a port it allows.
    waiting.program().settings.InternetLocalPort = 51001;
    screen.chkSettings->click();
    QPointer<frmSettingsGame> settings;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmSettingsGame*>(widget); window && window->isVisible())
            settings = window;
    ASSERT_TRUE(settings);
    const qint16 chances = waiting.program().settings.DisplayChances;
    settings->chkResultChances->click();
    bool played = false;
    bool aliveUnderTheBox = false;
    boxes(waiting).whileShown = [&](const MessageBoxRequest& box) {
        if (played || !box.text.startsWith(QLatin1String("Game Play settings have changed")))
            return;
        played = true;
        holderScreen.cmdPlay->click();
        EXPECT_TRUE(playUntil([&] { return !settings || !settings->isVisible(); })) << "the play closes the window";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveUnderTheBox = !settings.isNull();
        boxes(waiting).answerNext(MsgAnswer::Yes);
    };
    settings->cmdCancel->click();
    ASSERT_TRUE(played);
    EXPECT_TRUE(aliveUnderTheBox) << "the window stays until its question is answered";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());
    EXPECT_NE(waiting.program().settings.DisplayChances, chances) << "the answer Yes saved the change";
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_EQ(gameRecordText(host.program().game).toStdString(), gameRecordText(guest.program().game).toStdString());
}

} // namespace
