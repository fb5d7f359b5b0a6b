// The games of a Retrosheet schedule file or game log: date and teams of each record.
#pragma once

#include <QString>

#include <vector>

// The two layouts the schedule editor reads.
enum class RetroFileKind {
    Schedule, // 12 items a game: date, game number, weekday, visitor, ... home, ...
    GameLog, // 161 items a game, date, visitor and home at the same places
};

// Items per record of a kind.
int retroItemsPerGame(RetroFileKind kind);

// One record: its number in the file (1 for the first game), the date item as the import uses it
// ("yyyymmdd"; a game log's 10- or 11-character date item already cut to 8) and the two team
// codes.
struct RetroGame {
    int line = 0;
    QString date;
    QString visitor;
    QString home;
};

struct RetroGames {
    std::vector<RetroGame> games; // every whole record, in file order
    // When the file ends inside a record: that record's number; 0 when the last record is whole.
    int shortRecordLine = 0;
};

// Reads the records of the text of a file (see RetroItemReader for the item rules).
RetroGames readRetroGames(const QString& text, RetroFileKind kind);

// The game log's date item as the import reads it: characters 2 to 9 of a 10-character item,
// 3 to 10 of an 11-character one, any other length unchanged.
QString gameLogDateItem(const QString& item);

// The stored date text "mm/dd/yyyy" of a "yyyymmdd" item, built from its characters (5 and 6,
// the last two, the first four); empty when that text is no valid date.
QString retroDateText(const QString& item);
