// Searching a column of an import worksheet for a text, as the import finds a pitcher's batting
// row by his name.
#pragma once

#include <QString>

#include <optional>

class XlsxSheet;

// The first row from `fromRow` to `toRow` whose cell in `column` holds the text anywhere in its
// value (its line breaks and tabs read as blanks), letter case ignored. The search starts in the
// row below `fromRow`, runs down to `toRow` and ends with `fromRow` itself. Nothing when no cell
// matches, for an empty text, or for a range that ends above its start.
std::optional<int> findInColumn(const XlsxSheet& sheet, int column, int fromRow, int toRow, const QString& text);
