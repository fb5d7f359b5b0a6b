// The session between two copies: both channels, the sequences and completions of the sends,
// the acknowledgement queue, the send operations with their deadlines, the queue of received
// messages and their dispatch, the error boxes, the internet log and the end of the session.
//
// Nothing here waits or dispatches inside another dispatch: sends run as chains of steps driven
// by timers and socket events; received messages wait in one queue and are handed on one at a
// time, on a timer turn, while no box, pause or game step of this copy is running.
#pragma once

#include "net/protocol/Catalogue.h"
#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"
#include "net/session/Channel.h"
#include "net/session/InternetLog.h"
#include "net/session/SendChain.h"
#include "net/session/Timers.h"
#include "platform/ui/MessageBoxes.h"
#include "state/net/NetState.h"
#include "state/season/LeagueRules.h"

#include <QDateTime>

#include <deque>
#include <functional>
#include <map>
#include <optional>

struct Program;

// The opponent's messages that end this copy's wait for it (WaitingForOpponent): its next play,
// state, defensive decision or lineup.
bool endsOpponentWait(MessageCode code);

// How the session ended, for the windows to close what each way closes.
enum class SessionEnd { UserLeft, TimeoutBox, ConnectionBox, StartupTimeout, GameOver };

class NetSession {
public:
    // How soon a message that the busy game could not take is offered again.
    static constexpr double kBusyRetrySeconds = 0.05;
    // How long the side channel's close waits for the main channel's while that is still up: the
    // other copy leaving closes both, and what it sent last on the main channel may come later.
    static constexpr double kSideCloseWaitSeconds = 10;
    // More received messages than this waiting at once, or more bytes of them (each counted with
    // kQueuedMessageCost for its keeping), is a peer out of step: the session ends.
    static constexpr std::size_t kMaxQueuedMessages = 10000;
    static constexpr qsizetype kMaxQueuedBytes = 4 * 1024 * 1024;
    static constexpr qsizetype kQueuedMessageCost = 64;
    // Once the log holds this many bytes, a peer's bad frames are no longer written to it.
    static constexpr qint64 kMaxLogBytesForBadFrames = 8 * 1024 * 1024;

    using Handler = std::function<void(const Message&, const QByteArray& wire)>;
    using Done = std::function<void(bool completed)>;

    // What the game and the windows do for the session.
    struct Hooks {
        std::function<void()> setPitcherSheet; // puts the pitcher's chart in force again
        std::function<void()> sendPitcherSheet; // SPS, then GSR
        std::function<void()> sendSanityResult; // GSR
        std::function<void()> guestHello; // the host starts the start-up transfer
        std::function<void(SessionEnd)> sessionEnded;
        // The game can take a message now (not busy, no question or pause open).
        std::function<bool()> engineReady;
        // The game is inside a step (a play under way), not merely waiting for a lineup change.
        std::function<bool()> engineInStep;
        // Hands the message of takeEngineMessage() to the game (GameEngine::pollNetwork).
        std::function<void()> pollEngine;
        // The system beep before a question of the other copy's request.
        std::function<void()> beep;
        // A queued message is about to be handled (after its decoding, before its handler).
        std::function<void(MessageCode)> messageDelivered;
        // The game between the copies has ended here: the other copy leaving it is no error.
        std::function<bool()> gameOver;
    };

    // Who this copy was in the session that ended last, as it stood at the end.
    struct Roles {
        bool host = false;
        QString guestTeamSide;
        QString control;
    };

    NetSession(Program& program, Timers& timers, NetTimings timings = {});
    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    Hooks hooks;
    // The host's listener hears of the guest's hello (of this protocol's version) here, once.
    std::function<void()> guestHelloHeard;
    // The guest's call closed by the host before anything came from it: the host did not take the
    // call, told here (once) in place of the connection box.
    std::function<void()> closedUnanswered;
    NetState& state() { return state_; }
    const NetTimings& timings() const { return timings_; }
    Channel& channel(NetChannel kind) { return kind == NetChannel::Main ? main_ : side_; }
    InternetLog& log() { return log_; }

    // Hosting or joining starts: the roles, the flags, and the log with its header line.
    void startHosting(const QString& releaseText, const QDateTime& now = QDateTime::currentDateTime());
    void startJoining(const QString& releaseText, const QDateTime& now = QDateTime::currentDateTime());
    void attach(NetChannel kind, std::unique_ptr<Transport> transport);

    // The handler of a received code; codes without one go to the game when it is attached. An
    // empty handler removes the code's.
    void setHandler(MessageCode code, Handler handler);
    void removeHandler(MessageCode code);
    // The beep (unless `beep` is false), then a question in blue on dark orange with Yes and No;
    // nothing is handed on while it is open.
    MsgAnswer askYesNo(const QString& text, const QString& title, bool beep = true);
    // A notice with OK only, black on red; nothing is handed on while it is open.
    void tell(const QString& text, const QString& title);

    // Runs a send operation; `done` says whether every step ran.
    void send(SendChain chain, Done done = {});
    void send(const Message& message, Done done = {});
    // The guest's first message, with the protocol version.
    void sendHello();
    // Quit: QG while the main channel is connected and the opponent has not quit, then the end at
    // once; the link closes after the QG's pause.
    void quit();

    // The message being handed to the game, once.
    std::optional<QString> takeEngineMessage();
    // Hands on the next queued message when nothing blocks it (the game calls it when it has
    // finished a step).
    void deliverQueued();
    std::size_t queuedCount() const { return inbound_.size(); }
    qsizetype queuedBytes() const { return inboundBytes_; }

    // This copy holds control now.
    bool holdsControl() const;

    // The boxes of a failed send, with state_.ReasonCode set by the caller.
    void InternetTimeoutError();
    void InternetConnectionError();
    void ShowStartupTimeout();
    // The one way out of an internet session.
    void endInternetSession(SessionEnd how);
    const Roles& endedRoles() const { return endedRoles_; }

    // Waits for the earlier main-channel sends (sequence n - 1 down to n - 5), then calls `next`.
    void WaitForInternetReply(std::function<void()> next);

    void writeLog(const QString& line);

private:
    struct Operation;
    struct Inbound {
        NetChannel channel;
        QByteArray frame;
        bool peerClosed = false; // the other copy closed the channel after what came before
    };

    void start(const QString& header);
    void wireChannel(Channel& channel);
    void frameArrived(NetChannel kind, const QByteArray& frame);
    void acknowledgementArrived(const QByteArray& frame);
    void scheduleDelivery(double seconds = 0);
    void deliverOne();
    bool deliveryBlocked() const;
    void dispatch(const Inbound& item);
    void route(const CatalogueEntry& entry, const Message& message, const QByteArray& frame);
    void recover(const Inbound& item, const ProtocolError& error);
    void writeBadFrame(const QString& line);
    void endForProtocolError();
    void hostReceivedHello(const Message& message);
    void peerLost();
    void partLink();
    // The other copy's Quit Game has arrived and waits for this copy's game to come to rest. The
    // link it closes behind its QG may fail a send or a wait of this copy first: that is no
    // connection fault, and the QG's own box tells the person once it is handed on.
    bool opponentQuitWaiting() const;
    bool quitBetweenSteps(const Inbound& item) const;
    void ShowOpponentQuit();

    void runStep(quint64 id);
    void stepMessage(quint64 id);
    void stepSend(quint64 id);
    void armDeadline(quint64 id, NetChannel kind, double seconds);
    void endLiveLinkWaits(NetChannel kind);
    void stepWaited(quint64 id);
    void stepPause(quint64 id, double seconds, std::function<void(quint64)> then);
    void finishOperation(quint64 id, bool completed);
    void checkCompletions();
    void scheduleCompletionCheck();
    Operation* operation(quint64 id);
    MsgAnswer showBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, DialogScheme scheme);
    void afterBoxes(std::function<void()> action);

    Program& program_;
    Timers& timers_;
    NetTimings timings_;
    NetState& state_;
    Channel main_{NetChannel::Main};
    Channel side_{NetChannel::Side};
    InternetLog log_;
    std::map<MessageCode, Handler> handlers_;

    std::map<quint64, std::unique_ptr<Operation>> operations_;
    quint64 nextOperation_ = 1;
    std::deque<quint64> ackQueue_;
    Timers::Id completionTimer_ = 0;
    struct EarlierWait {
        std::vector<int> sequences;
        std::function<void()> next;
        Timers::Id deadline = 0;
    };
    std::map<quint64, EarlierWait> earlierWaits_;
    quint64 nextEarlierWait_ = 1;

    std::deque<Inbound> inbound_;
    qsizetype inboundBytes_ = 0;
    int protocolFaults_ = 0; // of this session: the first is shown, the second ends it
    bool heardFromPeer_ = false; // of this session: a frame has come from the other copy
    Timers::Id deliveryTimer_ = 0;
    Timers::Id sideClosedWait_ = 0;
    bool deliveryScheduled_ = false;
    bool dispatching_ = false;
    bool ending_ = false;
    int pauses_ = 0;
    int boxes_ = 0;
    std::vector<std::function<void()>> afterBoxes_;
    std::optional<QString> engineMessage_;
    Roles endedRoles_;
    std::optional<LeagueRules> savedGuestRules_; // the guest's own, while the host's are in force
    // The guest's own play settings, which the internet game may change, put back at its end.
    struct SavedPlaySettings {
        qint16 ComputerMgrAutoClick = 0;
        qint16 AuxChartsAutoClick = 0;
        qint16 HideChartDuringGame = 0;
    };
    std::optional<SavedPlaySettings> savedGuestSettings_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
