// The host's side of the start-up transfer: every record in order, each sent once the one before
// it has been acknowledged, then "Done,". A record whose "ACK," does not come in time ends the
// session through the start-up time-out box, and nothing more is sent.
#pragma once

#include "net/startup/HostStartupRecords.h"

#include <functional>
#include <memory>
#include <vector>

class NetSession;
struct Program;

class StartupSender {
public:
    struct Hooks {
        std::function<void(const QString&)> progress; // the lineup screen's progress label
        // After "Done,": the guest holds lineup control.
        std::function<void()> finished;
        // A record or "Done," went unacknowledged: the session has ended and nothing more is sent.
        std::function<void()> stopped;
        // The host's report pages for the guest, as its report writers make them now.
        std::function<std::vector<HostReportPage>()> reportPages;
    };

    StartupSender(Program& program, NetSession& session);
    ~StartupSender();
    StartupSender(const StartupSender&) = delete;
    StartupSender& operator=(const StartupSender&) = delete;

    Hooks hooks;

    // Starts the transfer of the game set up in the program (the guest's "OK," has come).
    void start(const QString& seriesText = QStringLiteral("NADA"));
    bool running() const { return running_; }
    bool finished() const { return finished_; }

private:
    void sendNext();
    void sendDone();

    Program& program_;
    NetSession& session_;
    std::vector<StartupStep> steps_;
    std::size_t next_ = 0;
    QString shown_;
    bool running_ = false;
    bool finished_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
