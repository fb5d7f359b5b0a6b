// The guest's side of the start-up transfer: each record checked whole, taken by the tally and
// only then stored into the game, so a record that is refused changes nothing and is not
// acknowledged (the host's wait then runs out); nothing after it is taken either. "Done," is taken only once every
// record the header announced has come.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "net/protocol/Messages.h"
#include "net/startup/GuestReportPages.h"
#include "net/startup/ResumedGameParts.h"
#include "net/startup/StartupTally.h"
#include "net/startup/records/StartupHeaderRecord.h"

#include <functional>
#include <optional>

class NetSession;
struct Program;

class StartupReceiver {
public:
    struct Hooks {
        std::function<void(const QString&)> progress; // the join window's progress label
        // After "Done,": the guest opens its lineup screen, holding lineup control.
        std::function<void()> finished;
        // The time the header arrives, which names the page files of this start-up.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };

    // Installs the handlers of the start-up records on the session; they go with the receiver.
    StartupReceiver(Program& program, NetSession& session);
    ~StartupReceiver();
    StartupReceiver(const StartupReceiver&) = delete;
    StartupReceiver& operator=(const StartupReceiver&) = delete;

    Hooks hooks;

    // The header received, once it has come: the series text and the counts.
    const std::optional<StartupHeader>& header() const { return header_; }
    bool finished() const { return finished_; }

private:
    void handle(const Message& message);
    void receive(const Message& message);
    void receiveHeader(const StartupRecord& record);
    void receiveLeagueRules(const StartupRecord& record);
    void receiveBallpark(const StartupRecord& record);
    void receiveYearEffect(const StartupRecord& record);
    void receiveBatter(const StartupRecord& record);
    void receivePitcher(const StartupRecord& record);
    void receiveLineup(const StartupRecord& record);
    void receiveActualBatting(const StartupRecord& record);
    void receiveActualPitching(const StartupRecord& record);
    void receivePageLine(GuestReportPage page, const StartupRecord& record);
    void receiveResumedGame(const StartupRecord& record);
    void receiveResumedLine(const StartupRecord& record);
    void receiveResumedSheet(const StartupRecord& record);
    void receiveDone();
    void take(MessageCode code, int index = 0);
    void showProgress(const QString& text);

    Program& program_;
    NetSession& session_;
    StartupTally tally_;
    std::optional<StartupHeader> header_;
    std::optional<PlayerPictureFolder> pictures_;
    std::optional<GuestPageWriter> pages_;
    std::optional<ResumedGameParts> resumed_;
    QString shown_;
    bool finished_ = false;
    bool refused_ = false;
};
