/*
 * Ties the start-up transfer to the session: as host it waits for the guest's hello and then
 * starts a sender, as guest it sets up a receiver that takes the records as they come. Both begin
 * by dropping whatever transfer was in hand, so at most one of the two exists at a time. A failing
 * season database costs the pages or the series text but does not hold up the transfer.
 */
#include "net/startup/InternetStartup.h"

#include "net/session/NetSession.h"
#include "net/startup/HostReportPages.h"
#include "net/startup/HostSeriesText.h"
#include "platform/db/DbError.h"
#include "program/ErrorLog.h"

namespace {
const QString kSendLocation = QStringLiteral("SendStartupData");
}

InternetStartup::InternetStartup(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    // Puts itself in front of the session's earlier handler and calls that one afterwards. The
    // handler stays in the session after this object is gone, so it looks at the weak pointer
    // before it touches any member; the earlier handler is still told.
    session_.hooks.sessionEnded
        = [this, alive = std::weak_ptr<bool>(alive_), told = std::move(session_.hooks.sessionEnded)](SessionEnd how) {
              // A copy: the window told may stop this start-up.
              if (!alive.expired())
                  if (auto ended = ended_)
                      ended(how);
              if (told)
                  told(how);
          };
}

InternetStartup::~InternetStartup()
{
    // Reset first, so from here on the handler left in the session no longer reaches this object.
    alive_.reset();
    stop();
}

void InternetStartup::host(Hooks hooks)
{
    stop();
    sender_ = std::make_unique<StartupSender>(program_, session_);
    sender_->hooks.progress = std::move(hooks.progress);
    sender_->hooks.finished = std::move(hooks.finished);
    sender_->hooks.stopped = std::move(hooks.stopped);
    ended_ = std::move(hooks.ended);
    // A season that cannot give its pages leaves them out; the game goes on without them.
    sender_->hooks.reportPages = [this] {
        try {
            return writeHostReportPages(program_);
        } catch (const DbError& error) {
            WriteErrorLog(program_, kSendLocation, error.number(), error.message());
            return std::vector<HostReportPage>{};
        }
    };
    session_.hooks.guestHello = [this] { startSending(); };
}

void InternetStartup::startSending()
{
    // A hello that comes again while the transfer runs, or after it has finished, does not start
    // it a second time.
    if (!sender_ || sender_->running() || sender_->finished())
        return;
    // Stays "NADA" when the lookup fails; the error is logged and the transfer starts all the
    // same.
    QString series = QStringLiteral("NADA");
    try {
        series = hostSeriesText(program_);
    } catch (const DbError& error) {
        WriteErrorLog(program_, kSendLocation, error.number(), error.message());
    }
    sender_->start(series);
}

void InternetStartup::join(Hooks hooks)
{
    stop();
    receiver_ = std::make_unique<StartupReceiver>(program_, session_);
    receiver_->hooks.progress = std::move(hooks.progress);
    receiver_->hooks.finished = std::move(hooks.finished);
    ended_ = std::move(hooks.ended);
}

void InternetStartup::stop()
{
    // The hello handler is this object's only when it hosts, so a guest leaves the session's own
    // alone.
    if (sender_)
        session_.hooks.guestHello = nullptr;
    sender_.reset();
    receiver_.reset();
    ended_ = nullptr;
}
