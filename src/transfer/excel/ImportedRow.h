// A player row read from an import worksheet, held in memory until the sheet's rows are written
// together: each field's value with the worksheet cell it came from, so that a value the table
// refuses is reported with its cell.
#pragma once

#include "platform/db/Value.h"

#include <QHash>
#include <QString>

#include <stdexcept>
#include <vector>

class Recordset;

// A worksheet cell, 1-based; row 0 for a value that comes from no cell (the team's ID).
struct SheetCell {
    int row = 0;
    int column = 0;
};

// Why a worksheet cannot be imported, in the words the import window shows.
class SheetRefusal : public std::runtime_error {
public:
    explicit SheetRefusal(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// "Error with length of Excel cell value Row: 12 Column: 15" and "Cannot continue with Import" on
// a second line; the column is the cell's chart number.
SheetRefusal cellLengthRefusal(int row, int chartNumber);
// A chart cell whose text is no chart result.
SheetRefusal cellCodeRefusal(int row, int column, int chartNumber, const QString& text);
// "Error with value of Excel cell Row: 12 Column: 1" and the same second line: a cell whose value
// is of a kind or size its field cannot take. The column is the worksheet's.
SheetRefusal cellValueRefusal(SheetCell cell);

// "Error with value of Excel cell Row: 12 Column: 39 (AM) of worksheet "1985 Orioles": <what>" and
// the same second line: a cell whose number its field could take but the game cannot, `what`
// saying what was found and what is allowed.
SheetRefusal cellRangeRefusal(const QString& sheet, SheetCell cell, const QString& what);
// The same for the cells of a row from `first` to `last` (columns) that together hold too much.
SheetRefusal cellsRangeRefusal(const QString& sheet, int row, int first, int last, const QString& what);

class ImportedRow {
public:
    // Sets a field (again, when set before), remembering the cell the value came from.
    void set(const QString& field, const Value& value, SheetCell cell = {});
    // The value set, or nullptr.
    const Value* find(const QString& field) const;
    bool has(const QString& field) const { return find(field) != nullptr; }

    // A rating cell that holds a text which is no number: it is not read, so its field keeps the
    // new row's value (or `instead`, where another cell's rating takes its place), and the person
    // is told of it after the import.
    void passOver(SheetCell cell, const QString& text, const QString& instead = {})
    {
        passedOver_.push_back({cell, text, instead});
    }
    struct PassedOver {
        SheetCell cell;
        QString text;
        QString instead; // what is read in its place, told beside it; empty for a new player's rating
    };
    const std::vector<PassedOver>& passedOver() const { return passedOver_; }

    // Adds the row to the table the recordset is open on. A value the field refuses raises
    // SheetRefusal naming its cell (a value of no cell passes the database's error on).
    void addTo(Recordset& table) const;

private:
    struct Field {
        QString name;
        Value value;
        SheetCell cell;
    };
    std::vector<Field> fields_;
    QHash<QString, int> index_;
    std::vector<PassedOver> passedOver_;
};

// The rating cells of the rows passed over, each once in the order of the rows ("Row 4 Column 36
// (AJ): "2,5""), the first twelve and "... and n more." for the rest, for the import's success
// message; nothing when none was.
QString passedOverRatingsNotice(const QString& sheet, const std::vector<const ImportedRow*>& rows);
