/*
 * Prepares the whole list of steps when the transfer starts, then walks it with a cursor, where
 * the answer to one send triggers the next. Steps without a record only change the progress label.
 * When the cursor reaches the end, the closing message goes out, and its answer settles the
 * finished state. A failed answer clears the running flag and calls the stopped hook instead.
 */
#include "net/startup/StartupSender.h"

#include "game/setup/GameScreenLoad.h"
#include "net/session/NetSession.h"
#include "program/Program.h"

StartupSender::StartupSender(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
}

// Callbacks still held elsewhere share this flag through their own pointer, so they can see that
// the sender is gone before they touch a member.
StartupSender::~StartupSender()
{
    *alive_ = false;
}

void StartupSender::start(const QString& seriesText)
{
    // A resumed game keeps the lineup indexes it already has; only a new game sets both to 0.
    if (!program_.pregame.ResumingSavedGame) {
        program_.game.Visitor.LineupIdx = 0;
        program_.game.Home.LineupIdx = 0;
    }
    // The game screen loads these only after the start-up; the guest must have them first. One
    // that cannot be read stops the host's own game screen with its message later.
    (void)LoadGameParkAndEra(program_);
    // Both copies tell one man's records alike: the guest may hold no Lahman IDs.
    program_.game.Visitor.PitchersTold = program_.game.Home.PitchersTold = RecordsTold::ByName;
    steps_ = hostStartupSteps(program_, hostStartupHeader(program_, seriesText),
        hooks.reportPages ? hooks.reportPages() : std::vector<HostReportPage>{});
    next_ = 0;
    shown_.clear();
    running_ = true;
    finished_ = false;
    program_.net.StartupAborted = false;
    sendNext();
}

void StartupSender::sendNext()
{
    while (next_ < steps_.size()) {
        const StartupStep& step = steps_[next_++];
        if (!step.progress.isEmpty() && step.progress != shown_) {
            shown_ = step.progress;
            if (hooks.progress)
                hooks.progress(shown_);
        }
        if (!step.record)
            continue;
        const std::shared_ptr<bool> alive = alive_;
        session_.send(*step.record, [this, alive](bool acknowledged) {
            if (!*alive)
                return;
            // An abort raised while the record was in flight ends the transfer even if the
            // acknowledgement did come.
            if (!acknowledged || program_.net.StartupAborted) {
                running_ = false;
                if (hooks.stopped)
                    hooks.stopped();
                return;
            }
            sendNext();
        });
        return;
    }
    sendDone();
}

void StartupSender::sendDone()
{
    const std::shared_ptr<bool> alive = alive_;
    session_.send(BareMessage{MessageCode::Done}, [this, alive](bool sent) {
        if (!*alive)
            return;
        running_ = false;
        if (!sent) {
            if (hooks.stopped)
                hooks.stopped();
            return;
        }
        finished_ = true;
        // Set before the hook runs, so that the hook already sees the new control value.
        program_.net.InternetControl = QStringLiteral("G");
        if (hooks.finished)
            hooks.finished();
    });
}
