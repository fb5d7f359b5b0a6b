// The games of a Retrosheet schedule file or game log: date and teams of each record.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The two layouts the schedule editor reads.
enum class RetroFileKind {
    Schedule, // 12 items a game: date, game number, weekday, visitor, ... home, ...
    GameLog, // 161 items a game, date, visitor and home at the same places
};

// Items per record of a kind.
int retroItemsPerGame(RetroFileKind kind);

// One record: its line in the file, the date item as the import uses it ("yyyymmdd"; a game
// log's 10- or 11-character date item already cut to 8), the game number ("0" a single game, "1"
// and "2" a doubleheader's; empty in a schedule this program exported) and the two team codes.
struct RetroGame {
    int line = 0;
    QString date;
    QString number;
    QString visitor;
    QString home;
    QStringList items; // every item of the record, as read
};

struct RetroGames {
    std::vector<RetroGame> games; // every whole record before the first line that is not one
    // When the last line has fewer items than a game: its line; the file ends inside a game.
    int shortRecordLine = 0;
    // A line before the last with another number of items than a game: its line and its count.
    // Reading stops there: what follows would not be read as the file meant it.
    int wrongCountLine = 0;
    int wrongCount = 0;
    // A Ctrl-Z that more text follows: its line (see RetroItemReader).
    int endMarkLine = 0;
};

// "Import file line has 3 items where a game has 12" (one item: "1 item") for the wrong count.
QString wrongItemCountText(const RetroGames& read, RetroFileKind kind);

// Reads the records of the text of a file, one a line (see RetroItemReader for the item rules).
RetroGames readRetroGames(const QString& text, RetroFileKind kind);

// The game log's date item as the import reads it: characters 2 to 9 of a 10-character item,
// 3 to 10 of an 11-character one, any other length unchanged.
QString gameLogDateItem(const QString& item);

// The stored date text "mm/dd/yyyy" of a "yyyymmdd" item, built from its characters (5 and 6,
// the last two, the first four); empty when the item is not eight digits or that text is no
// valid date.
QString retroDateText(const QString& item);
