#include "platform/sys/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The reason of the first write refused: 0 while none was, -1 when the system gave none.
int firstRefusal = 0;

void noteRefusal(int error)
{
    if (firstRefusal == 0)
        firstRefusal = error != 0 ? error : -1;
}

} // namespace

void printLine(const QString& text)
{
    errno = 0;
    if (std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData()) < 0 || std::fflush(stdout) != 0)
        noteRefusal(errno);
}

QString standardOutputFailure()
{
    errno = 0;
    if (std::fflush(stdout) != 0)
        noteRefusal(errno);
    else if (std::ferror(stdout))
        noteRefusal(0);
    if (firstRefusal == 0)
        return {};
    if (firstRefusal < 0)
        return QStringLiteral("the system refused it");
    return QString::fromLocal8Bit(std::strerror(firstRefusal));
}
