// Why a write to a file failed, in the system's words ("No space left on device"). Qt often says
// only "Unknown error" when a disk is full, so the error number the failed call left is preferred.
#pragma once

#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <system_error>

// The system's text for an error number; empty for 0.
inline QString systemErrorText(int error)
{
    return error == 0 ? QString() : QString::fromStdString(std::generic_category().message(error));
}

// `systemError` is errno as the failed call left it (read it at once: later calls change it).
inline QString writeFailureReason(const QFileDevice& file, int systemError)
{
    if (systemError != 0)
        return systemErrorText(systemError);
    const QString said = file.errorString();
    if (file.error() != QFileDevice::NoError && !said.isEmpty() && said != QLatin1String("Unknown error"))
        return said;
    return QStringLiteral("the disk may be full or the file locked");
}
