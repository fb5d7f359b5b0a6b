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
}

InternetStartup::~InternetStartup()
{
    stop();
}

void InternetStartup::host(Hooks hooks)
{
    stop();
    sender_ = std::make_unique<StartupSender>(program_, session_);
    sender_->hooks.progress = std::move(hooks.progress);
    sender_->hooks.finished = std::move(hooks.finished);
    sender_->hooks.stopped = std::move(hooks.stopped);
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
    if (!sender_ || sender_->running() || sender_->finished())
        return;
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
}

void InternetStartup::stop()
{
    if (sender_)
        session_.hooks.guestHello = nullptr;
    sender_.reset();
    receiver_.reset();
}
