// A Lahman database as each of its readers sees it: tables of named columns, rows in stored order.
#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// A source that cannot be read: a damaged file, a table that stops half-way.
class LahmanReadError : public std::runtime_error {
public:
    explicit LahmanReadError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

// Where a row stands in its source: the line of the file it starts on (0 for a source without
// lines, whose rows are named by their number), and for a row of a text file that holds fewer
// fields than the file's first line names (its missing ones read as Null), or values past them,
// how many it holds.
struct LahmanRowPlace {
    qint64 line = 0;
    int fields = 0; // 0: the row is whole
    int namedFields = 0;
};

// The values of one row, in the order the columns were asked for, and its place.
using LahmanRowSink = std::function<void(const std::vector<Value>& values, const LahmanRowPlace& place)>;

// A column asked for: its index among the table's columns, and whether a number is wanted. A
// reader that holds text may turn it into the number with plainNumber (LahmanValues.h); it gives
// the text otherwise.
struct LahmanColumnRequest {
    int index = -1;
    bool number = false;
};

class LahmanCatalogue {
public:
    virtual ~LahmanCatalogue() = default;

    // The names of the tables, as stored.
    virtual QStringList tableNames() = 0;
    // The names of a table's columns, in stored order.
    virtual QStringList columnNames(const QString& table) = 0;
    // How a message names the table's place in the source: its file, or "table Batting".
    virtual QString placeOf(const QString& table) { return QStringLiteral("table ") + table; }
    // Calls onRow for every row of the table in stored order with the values of the wanted
    // columns. A value is Null, a number or a text. Raises LahmanReadError when the rows cannot
    // be read.
    virtual void readRows(
        const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow)
        = 0;
};
