// The start-up transfer of one internet session, on either copy: on the host the records go out
// once the guest's hello has come, with the host's report pages and the series text; on the guest
// they are taken in as they come. Either side's progress texts and its "Done," go to the window
// that shows them.
#pragma once

#include "net/startup/StartupReceiver.h"
#include "net/startup/StartupSender.h"

#include <functional>
#include <memory>

enum class SessionEnd;

class NetSession;
struct Program;

class InternetStartup {
public:
    struct Hooks {
        std::function<void(const QString&)> progress;
        std::function<void()> finished; // "Done," sent or received
        std::function<void()> stopped; // the host's transfer ended unacknowledged
        // The session ended while this start-up was the window's (the other copy went away, a
        // box ended it).
        std::function<void(SessionEnd)> ended;
    };

    InternetStartup(Program& program, NetSession& session);
    ~InternetStartup();
    InternetStartup(const InternetStartup&) = delete;
    InternetStartup& operator=(const InternetStartup&) = delete;

    // The host's: the transfer starts when the guest's hello arrives.
    void host(Hooks hooks);
    // The guest's: the start-up records are taken from now on.
    void join(Hooks hooks);
    // Drops the transfer in hand; the session itself is left as it is.
    void stop();

    StartupSender* sender() { return sender_.get(); }
    StartupReceiver* receiver() { return receiver_.get(); }

private:
    void startSending();

    Program& program_;
    NetSession& session_;
    std::function<void(SessionEnd)> ended_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<StartupSender> sender_;
    std::unique_ptr<StartupReceiver> receiver_;
};
