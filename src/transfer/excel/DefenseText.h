// Reading a player's defence text from an import worksheet ("SS+3  2B-1  C-2 I  OF"): the
// positions he fields with their ratings, and a catcher's arm marks.
#pragma once

#include "transfer/excel/ImportedRow.h"

#include <QString>

#include <vector>

struct ParsedPosition {
    QString Position; // "LF", "RF", "CF", "1B", "2B", "3B", "SS", "C" or "P"
    qint16 Rating = 0;
    bool operator==(const ParsedPosition&) const = default;
};

struct ParsedDefense {
    std::vector<ParsedPosition> positions; // in the order of the text; as many as it gives
    bool catcherI = false; // the text marks the catcher "I"
    bool catcherO = false; // the text marks the catcher "O"
};

// The catcher marks the row already holds: a mark set before the parse moves the scan on as one
// the text sets does.
struct CatcherMarks {
    bool I = false;
    bool O = false;
};

// A batter's text: "P" and letters that begin no code are passed over; ratings are kept within
// -12 and 18.
ParsedDefense ParseBatterDefenseText(const QString& text, CatcherMarks before = {});
// A pitcher's text, which begins with his own rating as a pitcher ("+2", "-1", or two blanks for
// none): ratings as written.
ParsedDefense ParseDefenseText(const QString& text, CatcherMarks before = {});

// The most position slots a row of each kind has.
inline constexpr int BatterPositionSlots = 8;
inline constexpr int PitcherPositionSlots = 4;

// Whether the row's table has the catcher mark fields: a batter's has, a pitcher's has not.
enum class CatcherMarkFields { Written, None };

// Writes the first `slotCount` positions into Pos1.. and Pos1Rating.. of the row, and sets
// CatcherIRating and CatcherORating where the text marked them (a parse never clears a mark) and
// the row has them.
void writeDefensePositions(
    ImportedRow& row, const ParsedDefense& defense, int slotCount, SheetCell cell, CatcherMarkFields marks);

// When the text is the chart workbook's own (WrittenDefenseText.h), writes its positions into
// Pos1.. with their ratings and error letters and sets the catcher marks it carries, and answers
// true; any other text writes nothing.
bool writeWrittenDefense(ImportedRow& row, const QString& text, int slotCount, SheetCell cell, CatcherMarkFields marks);
