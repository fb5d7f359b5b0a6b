// The comma-separated items of the ballpark and year-effect export files: one record a line,
// texts in double quotes, numbers in decimal with a period, lines ended by CR LF.
#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

enum class ItemKind { Text, Integer, Long, Double }; // Integer is 16-bit, Long 32-bit

// A record that cannot be read: too few or too many items, or an item not of its kind.
struct ExportFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds one record's line.
class ExportRecordWriter {
public:
    // A text in double quotes; a double quote inside it is written twice.
    void text(const QString& value);
    void whole(qint64 value);
    // #TRUE# or #FALSE#, unquoted.
    void truth(bool value);
    // The shortest decimal form that reads back as the same double.
    void number(double value);
    // The value as an item of the kind; a Null is an empty text or 0.
    void item(const Value& value, ItemKind kind);
    // The items joined by commas, ended by CR LF.
    QString line() const;

private:
    QStringList items_;
};

// One item of a record as it stood in the file.
struct ExportItem {
    QString text;
    bool quoted = false;
};

// Reads a file's text record by record. A record ends at a line end outside quotes; blank lines
// are passed over.
class ExportRecordReader {
public:
    explicit ExportRecordReader(QString text)
        : text_(std::move(text))
    {
    }
    // The next record's items; nothing at the end of the text.
    std::optional<std::vector<ExportItem>> next();

private:
    QString text_;
    qsizetype position_ = 0;
};

// The item read as its kind: a text as it stood; a number from unquoted decimal text (an empty
// item is 0), in its range and finite. Raises ExportFormatError otherwise.
Value readExportItem(const ExportItem& item, ItemKind kind);
