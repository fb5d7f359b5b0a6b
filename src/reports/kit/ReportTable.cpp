// Report cells as they are shown, and the header row of a table.
#include "reports/kit/ReportTable.h"

// Turns a typed cell into its shown text, reading only the field its kind uses, and builds a
// table's header row from its columns.
QString ReportCell::displayed() const
{
    switch (kind) {
    case Kind::Empty:
        break;
    case Kind::Text:
        return text;
    case Kind::Count:
        return countText(n);
    case Kind::Real:
        return maskedText(x, mask);
    case Kind::Innings:
        return inningsText(int(n));
    }
    return {};
}

TableRow ReportTable::headerRow() const
{
    TableRow row;
    row.role = TableRow::Role::Header;
    for (const ColumnSpec& column : columns)
        row.cells.push_back(ReportCell::textCell(column.heading));
    // The title replaces the first heading. Without columns there is no front cell, so the title
    // is dropped.
    if (!title.isEmpty() && !row.cells.empty())
        row.cells.front() = ReportCell::textCell(title);
    return row;
}
