// What the host and join windows use besides the program: the copy's session and its timers,
// the address-echo page, this machine's addresses, and the hand-over once a guest is connected.
// The real ones come from InternetHome; tests give their own.
#pragma once

#include "net/ingame/InternetChat.h"
#include "net/ingame/SessionGame.h"
#include "net/session/NetSession.h"
#include "net/startup/InternetStartup.h"
#include "platform/net/AddressDiscovery.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class frmGameLineups;
class frmOnlineChat;
struct Program;

struct InternetLinks {
    NetSession* session = nullptr;
    Timers* timers = nullptr;
    std::function<std::unique_ptr<AddressEcho>()> addressEcho;
    std::function<std::vector<InterfaceAddress>()> addresses;
    // Where the host listens; the port is the settings' unless `port` is given (0: a free one).
    QHostAddress listenAddress = QHostAddress::AnyIPv4;
    std::optional<quint16> port;
    // The host has taken both channels of its guest.
    std::function<void(QWidget& hostWindow)> guestConnected;
    // The guest's call was answered and its hello has gone.
    std::function<void(QWidget& joinWindow)> joinedHost;
    // The start-up transfer of the session, shown in the window's progress label until "Done,";
    // none: the window leaves the session's start-up to the caller.
    InternetStartup* startup = nullptr;
    // "Done," sent or received: the lineup screen takes over, and the window then closes with
    // leaveForGame(). None: the window stays, showing the last progress text.
    std::function<void(QWidget& window)> startupDone;
    // The chat of the session, and its window opened minimised when the start-up has ended.
    InternetChat* chat = nullptr;
    std::function<void()> openChatWindow;
    // The session's game: its parts are made at "Done," and dropped when the session ends.
    SessionGame* game = nullptr;
    // The lineup window of the internet game has opened with the game's parts: the window's own
    // internet controls plug in here.
    std::function<void(frmGameLineups& window, InternetGame& game)> lineupWindowOpened;
};

// The running copy's one session, made at its first use and kept while its owner lives.
class InternetHome : public QObject {
public:
    InternetHome(Program& program, QObject* owner);
    ~InternetHome() override;
    // The real links over this home's session.
    InternetLinks links();
    InternetChat& chat() { return chat_; }
    SessionGame& game() { return game_; }
    // The chat window, opened minimised (or the one open); it closes when the session ends.
    frmOnlineChat* showOnlineChat();

private:
    Program& program_;
    QtTimers timers_;
    NetSession session_;
    InternetStartup startup_;
    InternetChat chat_;
    SessionGame game_;
    QPointer<frmOnlineChat> chatWindow_;
};

InternetHome& internetHomeOf(QObject& owner, Program& program);
