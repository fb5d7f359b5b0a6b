// Reading a Retrosheet file as lines of comma-separated items.
#pragma once

#include <QString>
#include <QStringList>

// Items are separated by commas; a line end (CR LF, LF or CR) ends the record. An item in double
// quotes is taken without its quotes, commas included ("" inside the quotes is one quote); an
// unquoted item without its surrounding blanks. The byte 0x1A (Ctrl-Z) ends the file, as on the
// platform the files were first written for. Lines that hold only blanks are passed over.
class RetroItemReader {
public:
    explicit RetroItemReader(QString text);

    // The items of the next line that holds any; false at the end of the file.
    bool readLine(QStringList& items);
    // The number of the line readLine gave last, counted from 1 over every line of the file.
    int lineNumber() const { return lineNumber_; }
    // The line of a Ctrl-Z that more than blanks and line ends follow: a file that goes on after
    // its end. 0 when it has none or ends with it.
    int endMarkLine() const { return endMarkLine_; }

private:
    bool atFileEnd() const { return position_ >= end_; }
    bool atLineEnd() const;
    QChar current() const { return text_[position_]; }
    // Passes over one line end, counting it.
    void passLineEnd();
    QString readItem();
    QString readQuoted();
    QString readPlain();

    QString text_;
    qsizetype position_ = 0;
    qsizetype end_ = 0;
    int line_ = 1; // the line the position is on
    int lineNumber_ = 0;
    int endMarkLine_ = 0;
};
