// A worksheet held in memory that takes the edits a spreadsheet program makes on a sheet: rows
// inserted (taking the format of the row above), ranges copied from another sheet with values and
// formats, cells written, manual page breaks, cells deleted with the rest of their row moving
// left, and the page set-up. It becomes a sheet of a written workbook at the end.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

class SheetSim {
public:
    // Rows and columns count from 1. A cell never written reads as nullptr.
    const XlsxOutCell* cell(int row, int column) const;
    // The last row that holds a cell; 0 for an empty sheet.
    int lastRow() const { return int(rows_.size()); }

    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double number);
    // Colours are the program's colour numbers (0x00BBGGRR).
    void setFill(int row, int column, std::uint32_t colorNumber);
    void setFontColor(int row, int column, std::uint32_t colorNumber);
    XlsxStyle& style(int row, int column);

    // A new row at `row`: that row and every row below move one down, with their page breaks;
    // the new row's cells take the formats of the row above, without values.
    void insertRow(int row);
    // Copies columns firstColumn..lastColumn of `from`'s row fromRow onto this sheet's row toRow,
    // values and formats; a cell empty in `from` empties its destination.
    void copyRange(const SheetSim& from, int fromRow, int firstColumn, int lastColumn, int toRow);
    void copyCell(const SheetSim& from, int fromRow, int fromColumn, int toRow, int toColumn);
    // Deletes the cells of one column in rows firstRow..lastRow; the cells right of them move one
    // column left.
    void deleteCellsShiftLeft(int column, int firstRow, int lastRow);

    // A manual page break: the printed page begins with this row.
    void setPageBreak(int row) { pageBreaks_.insert(row); }
    const std::set<int>& pageBreaks() const { return pageBreaks_; }

    void setColumnWidth(int column, double characters) { columnWidths_[column] = characters; }
    void setLandscape(bool landscape) { landscape_ = landscape; }
    void setZoom(int percent) { zoom_ = percent; }
    // The printed range: columns firstColumn..lastColumn of rows 1..lastRow.
    void setPrintArea(int lastRow, int lastColumn) { printArea_ = std::pair{lastRow, lastColumn}; }

    // The sheet as written into a workbook under that name.
    XlsxOutSheet toOutSheet(const QString& name) const;

private:
    using Row = std::map<int, XlsxOutCell>;
    Row& rowAt(int row);
    XlsxOutCell& at(int row, int column) { return rowAt(row)[column]; }

    std::vector<Row> rows_; // rows_[0] is row 1
    std::set<int> pageBreaks_;
    std::map<int, double> columnWidths_;
    bool landscape_ = false;
    std::optional<int> zoom_;
    std::optional<std::pair<int, int>> printArea_;
};
