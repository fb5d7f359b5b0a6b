/*
 * Appends UTF-8 lines ending in CR LF to a log that may be closed, in which case writing does
 * nothing.
 */
#include "net/session/InternetLog.h"

#include "platform/sys/Paths.h"

QString InternetLog::pathIn(const QString& dataPath)
{
    return joinPath(dataPath, QStringLiteral("\\DATA08\\InternetLog.txt"));
}

bool InternetLog::open(const QString& path, const QString& headerLine)
{
    close();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Kept only once opened, so a non-null file_ means an open log; after a failure the log stays
    // closed.
    file_ = std::move(file);
    write(headerLine);
    return true;
}

void InternetLog::write(const QString& line)
{
    if (!file_)
        return;
    file_->write(line.toUtf8() + "\r\n");
    // Flushed line by line so that little is lost if the program stops abruptly.
    file_->flush();
}

qint64 InternetLog::size() const
{
    return file_ ? file_->size() : 0;
}

void InternetLog::close()
{
    file_.reset();
}
