// The internet log file "InternetLog.txt" in DATA08: opened for appending when hosting or
// joining starts, closed when the internet game ends, never emptied by the program. A line that
// cannot be written is lost; the game goes on.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

class InternetLog {
public:
    static QString pathIn(const QString& dataPath);
    // Lets go of a log still open, then opens the file for appending (creating it) and writes the
    // header line. False when the file cannot be opened.
    [[nodiscard]] bool open(const QString& path, const QString& headerLine);
    bool isOpen() const { return file_ != nullptr; }
    // The file's size in bytes (0 while closed).
    qint64 size() const;
    void write(const QString& line);
    void close();

private:
    std::unique_ptr<QFile> file_;
};
