/*
 * Appends tab-separated lines to a journal file and flushes each one, counting equal presses in a
 * row on the way so that a person who is stuck shows up as a fault.
 */
#include "CopyJournal.h"

#include <time.h>

CopyJournal::CopyJournal(const QString& path)
    : file_(path)
{
    file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

qint64 CopyJournal::monotonicMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void CopyJournal::write(const QString& kind, const QString& text)
{
    writeLine(kind, text);
    if (kind != QLatin1String("press"))
        return;
    // Lines of other kinds leave the count alone. The fault comes at exactly 100, so a 101st equal
    // press adds none, and a different press starts again at 1.
    samePresses_ = text == lastPress_ ? samePresses_ + 1 : 1;
    lastPress_ = text;
    if (samePresses_ == 100)
        writeLine(QStringLiteral("fault"), QStringLiteral("pressed a hundred times in a row, nothing else: ") + text);
}

void CopyJournal::writeLine(const QString& kind, const QString& text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QString());
    flat.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    const QByteArray line = QStringLiteral("%1\t%2\t%3\n").arg(monotonicMicros() / 1000).arg(kind, flat).toUtf8();
    file_.write(line);
    file_.flush();
}
