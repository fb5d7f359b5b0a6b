// Reading a Retrosheet file as a stream of comma-separated items.
#pragma once

#include <QString>
#include <QStringList>

// Items are separated by commas and ended by line ends (CR LF, LF or CR): a record of n items
// is read across line ends wherever they fall. An item in double quotes is taken without its
// quotes, commas included ("" inside the quotes is one quote); an unquoted item without its
// surrounding blanks. The byte 0x1A (Ctrl-Z) ends the file, as on the platform the files were
// first written for. Blank lines between records are passed over.
class RetroItemReader {
public:
    explicit RetroItemReader(QString text);

    // True when nothing but blanks and line ends is left before the end of the file.
    bool atEnd();
    // The next n items; fewer when the file ends first.
    QStringList readItems(int n);
    // The next item; an empty one at the end of the file.
    QString readItem();

private:
    bool atFileEnd() const;
    QChar current() const { return text_[position_]; }
    // Passes over the comma or the line end that ended an item.
    void passSeparator();
    QString readQuoted();
    QString readPlain();

    QString text_;
    qsizetype position_ = 0;
    qsizetype end_ = 0;
};
