// What one copy of the two-process internet test did, line by line and flushed at once, so that
// what a killed copy wrote before it died can still be read: each line is the milliseconds since
// the copy started on the machine's monotonic clock, a kind and its text (tabs and line ends
// written as blanks and "\n"). A person who presses the same thing a hundred times in a row, with
// nothing else pressed between, is stuck: a "fault" line says so, once.
#pragma once

#include <QFile>
#include <QString>

class CopyJournal {
public:
    explicit CopyJournal(const QString& path);

    void write(const QString& kind, const QString& text = {});
    // The machine's monotonic clock in microseconds: the same clock in both copies.
    static qint64 monotonicMicros();

private:
    void writeLine(const QString& kind, const QString& text);

    QFile file_;
    QString lastPress_;
    int samePresses_ = 0;
};
