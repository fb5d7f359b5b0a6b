// The three Baseball Reference tables of a season and how a record of each kind of file fills a
// row: which item feeds which field, how the item is converted, and what an empty item means.
#pragma once

#include "platform/db/TableDef.h"

#include <QString>

#include <vector>

enum class BBRefKind { Batting, Pitching, Fielding };

// Where a field's value comes from: an item of the record, or the chosen team.
enum class BBRefSource { Item, TeamID, LeagueShortName, YearID };

// How an item becomes the field's value.
enum class BBRefConversion {
    Text, // as read
    Whole, // the nearest whole number, a half going to the even one, within 16 bits
    Decimal, // a double-precision number
    Innings, // innings and thirds written the baseball way (200.2), within 16 bits of outs
};

// What an empty item of a number field does.
enum class BBRefEmptyItem {
    StoresZero,
    FailsFile, // the file is refused
    SkipsRecord, // the record is passed over
};

struct BBRefColumn {
    FieldDef field;
    BBRefSource source = BBRefSource::Item;
    int item = 0; // counted from 1 within the record, for BBRefSource::Item
    BBRefConversion conversion = BBRefConversion::Text;
    BBRefEmptyItem empty = BBRefEmptyItem::StoresZero;
    bool count = false; // a count of things: below 0 is refused
};

struct BBRefLayout {
    BBRefKind kind = BBRefKind::Batting;
    QString table;
    QString headerMark; // the header's fifth item, compared exactly
    int itemsPerRecord = 0;
    QString kindName; // "batting", as messages name the kind
    // The first items that mark a record to pass over ("Rk" of a header line repeated in the file).
    std::vector<QString> skippedFirstItems;
    // The fielding file's rule: a record with an item that is not a number is passed over.
    bool skipsUnconvertible = false;
    // Batting and pitching rows carry the league's short name, so its Leagues row must exist.
    bool needsLeague = false;
    // Batting and pitching files list a player once: his rows are found by his name.
    bool onePlayerARecord = false;
    std::vector<BBRefColumn> columns; // in the table's stored order
};

const BBRefLayout& bbRefLayout(BBRefKind kind);
// The table as the first import of its kind into a season creates it.
TableDef bbRefTableDef(BBRefKind kind);
