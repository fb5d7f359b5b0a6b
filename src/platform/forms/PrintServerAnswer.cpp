// The print server's answer to the last job, read from its client library.
#include "platform/forms/PrintServerAnswer.h"

#include <QLibrary>

namespace {

// The library's statuses below this one are successes.
constexpr int FirstRefusalStatus = 0x0400;

using LastError = int (*)();
using LastErrorString = const char* (*)();

} // namespace

QString printServerRefusal()
{
    // The same copy of the library that Qt's print support loaded, so its last answer is the job's.
    static QLibrary library(QStringLiteral("cups"), 2);
    static const auto lastError = reinterpret_cast<LastError>(library.resolve("cupsLastError"));
    static const auto lastErrorString = reinterpret_cast<LastErrorString>(library.resolve("cupsLastErrorString"));
    if (!lastError || lastError() < FirstRefusalStatus)
        return {};
    const char* text = lastErrorString ? lastErrorString() : nullptr;
    return text && *text ? QString::fromLocal8Bit(text)
                         : QStringLiteral("status %1").arg(lastError(), 4, 16, QChar(u'0'));
}
