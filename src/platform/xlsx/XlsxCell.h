// One cell value of a workbook as the reader gives it, and the A1 references that name cells.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

struct XlsxCell {
    enum class Kind { Empty, Number, Text, Boolean, Error };

    Kind kind = Kind::Empty;
    double number = 0; // a Number's value; 1 or 0 for a Boolean
    QString string; // a Text's characters, or an Error's code ("#DIV/0!")

    bool isEmpty() const { return kind == Kind::Empty || (kind == Kind::Text && string.isEmpty()); }
    // The value as text, the way a spreadsheet's own conversion writes it: 1 gives "1", 0.25 gives
    // "0.25", an empty cell "", a Boolean "True" or "False".
    QString text() const;
    // The value as a number: a Number or Boolean as it is, a Text that is wholly a decimal number
    // (blanks around it allowed, a point as the decimal sign) as that number; nothing otherwise.
    std::optional<double> toNumber() const;
};

// A cell's position, 1-based: row 1, column 1 is "A1".
struct XlsxCellPosition {
    int row = 0;
    int column = 0;
    bool operator==(const XlsxCellPosition&) const = default;
};

// "A1", "ab12" (letters in any case, no "$"), or nothing when the text is no cell reference
// inside the sheet's limits (1,048,576 rows, 16,384 columns, "XFD").
std::optional<XlsxCellPosition> parseCellReference(QStringView reference);
// The column's letters: 1 gives "A", 27 gives "AA".
QString columnLetters(int column);
