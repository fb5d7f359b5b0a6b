// The windows of two copies of an internet game in one process: the host and join windows
// connect over the loopback address, the start-up runs to "Done," and each copy then shows the
// lineup window of the same game, its game screen and its connection's end as the program wires
// them.
#pragma once

#include "ManualTimers.h"

#include "support/NetGameHarness.h"
#include "support/RecordingMainMenu.h"

#include "game/lineup/LineupGrid.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/SessionGame.h"
#include "net/windows/InternetGameStart.h"
#include "net/windows/InternetLinks.h"
#include "net/windows/frmInternetGuest.h"
#include "net/windows/frmInternetHost.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "support/LineupWindowDrag.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace windowsgame {

// Saved lineup 1 with the side's first starter on the mound, for the side shown.
inline void chooseLineup(frmGameLineups& window)
{
    window.cmbTeamLineups->setCurrentIndex(0);
    emit window.cmbTeamLineups->activated(0);
    const QString club = window.sideShown() == Side::Visitor ? QStringLiteral("VIS") : QStringLiteral("HOM");
    dragToLineup(window, club + QStringLiteral(" Starter 1"), LineupPitcherRow);
}

// What one copy's windows use: the harness's session and start-up, a chat and the session's game.
struct WindowCopy {
    WindowCopy(NetGameCopy& copy, ManualTimers& timers)
        : copy(copy)
        , chat(*copy.program, copy.session)
        , game(*copy.program, copy.session)
    {
        copy.program->mainMenu = &menu;
        links.session = &copy.session;
        links.timers = &timers;
        links.addressEcho = [] { return std::unique_ptr<AddressEcho>(); };
        links.addresses = [] { return std::vector<InterfaceAddress>{{QHostAddress(QStringLiteral("192.168.1.20"))}}; };
        links.listenAddress = QHostAddress::LocalHost;
        links.port = 0;
        links.startup = &copy.startup;
        links.chat = &chat;
        links.game = &game;
        links.lineupWindowOpened = [this](frmGameLineups& window, InternetGame& parts) {
            opened = &parts;
            plugInternetGameLineups(window, *this->copy.program, this->copy.session, parts);
        };
        links.startupDone = [this](QWidget& window) {
            if (program().pregame.ResumingSavedGame)
                lineupWindow = openInternetResumedGame(program(), links, lineups, resumed.value_or(ResumedGameStart{}));
            else
                lineupWindow = openInternetLineups(program(), links, lineups);
            if (auto* host = qobject_cast<frmInternetHost*>(&window))
                host->leaveForGame();
            else
                static_cast<frmInternetGuest&>(window).leaveForGame();
        };
    }
    ~WindowCopy() { copy.program->mainMenu = nullptr; }
    Program& program() { return *copy.program; }

    NetGameCopy& copy;
    RecordingMainMenu menu;
    InternetChat chat;
    SessionGame game;
    InternetLinks links;
    LineupWindowLinks lineups; // the game screen's own links (its report and settings windows)
    QPointer<frmGameLineups> lineupWindow;
    InternetGame* opened = nullptr;
    std::optional<ResumedGameStart> resumed; // the host's saved game read back
};

class InternetGameStart : public ::testing::Test {
protected:
    InternetGameStart()
        : InternetGameStart(NetGameVariant{})
    {
    }
    explicit InternetGameStart(NetGameVariant variant)
        : harness(variant)
    {
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Handles socket events and runs what is due on the manual clock, without moving it, until
    // `done` holds (a bound against a hang, not a measure).
    bool pumpUntil(const std::function<bool()>& done)
    {
        QElapsedTimer guard;
        guard.start();
        while (!done()) {
            if (guard.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            harness.timers.runDue();
        }
        return true;
    }

    // Both copies from their windows to "Done,": the host hosts its scheduled game for a guest
    // who manages the home team, the guest joins it on the loopback address.
    void startFromTheWindows()
    {
        ASSERT_TRUE(loadGameToHost(host.program()));
        hostAndJoin(Side::Home);
    }

    // The host window opened on the game the host holds, the guest's join window beside it; the
    // guest's side chosen there when given.
    void hostAndJoin(std::optional<Side> guestSide)
    {
        QPointer<frmInternetHost> hosting = new frmInternetHost(host.program(), host.links);
        hosting->show();
        if (guestSide)
            (*guestSide == Side::Home ? hosting->optHomeTeam : hosting->optVisitorTeam)->click();
        hosting->chkHost->click();
        const quint16 port = hosting->listeningPort();
        ASSERT_NE(port, 0);
        guest.program().settings.InternetLocalPort = port;
        QPointer<frmInternetGuest> joining = new frmInternetGuest(guest.program(), guest.links);
        joining->show();
        joining->txtIPAddress->setText(QStringLiteral("127.0.0.1"));
        host.copy.folder.fakes.messages->answerNext(MsgAnswer::Yes);
        joining->chkJoin->click();
        ASSERT_TRUE(pumpUntil([&] { return host.lineupWindow && guest.lineupWindow; }))
            << "host: " << hosting->lblProgress->text().toStdString()
            << " guest: " << joining->lblProgress->text().toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(hosting.isNull() || !hosting->isVisible());
        EXPECT_TRUE(joining.isNull() || !joining->isVisible());
    }

    // Both lineup windows open: the guest's lineup sent, then the host's, and both game screens
    // up.
    void playFromBothLineupWindows()
    {
        ASSERT_TRUE(host.lineupWindow && guest.lineupWindow);
        chooseLineup(*guest.lineupWindow);
        guest.lineupWindow->cmdPlay->click();
        ASSERT_TRUE(pumpUntil([&] { return host.lineupWindow->cmdPlay->isEnabled(); }));
        chooseLineup(*host.lineupWindow);
        host.lineupWindow->cmdPlay->click();
        ASSERT_TRUE(pumpUntil([&] { return host.lineupWindow->gameScreen() && guest.lineupWindow->gameScreen(); }));
    }

    NetGameHarness harness;
    WindowCopy host{harness.host, harness.timers};
    WindowCopy guest{harness.guest, harness.timers};
};

} // namespace windowsgame
