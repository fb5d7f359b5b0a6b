// The in-memory worksheet and its edits.
#include "transfer/excel/SheetSim.h"

namespace {

// 0x00BBGGRR and 0xRRGGBB differ by the order of the red and blue bytes.
std::uint32_t swapRedBlue(std::uint32_t color)
{
    // Red, 0x0000FF as a colour number, becomes 0xFF0000. Bits above the three colour bytes are
    // dropped, and a second swap restores the colour.
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace

SheetSim::Row& SheetSim::rowAt(int row)
{
    // Rows are added up to the one asked for, which must be at least 1. Growing can move the
    // stored rows, so a Row reference must not be kept across a later call.
    if (int(rows_.size()) < row)
        rows_.resize(std::size_t(row));
    return rows_[std::size_t(row - 1)];
}

const XlsxOutCell* SheetSim::cell(int row, int column) const
{
    // A lookup never creates a row or a cell, unlike at(), which the setters use.
    if (row < 1 || row > int(rows_.size()))
        return nullptr;
    const Row& cells = rows_[std::size_t(row - 1)];
    const auto found = cells.find(column);
    return found == cells.end() ? nullptr : &found->second;
}

void SheetSim::setText(int row, int column, const QString& text)
{
    XlsxOutCell& target = at(row, column);
    // Only the value changes; the style stays, so a format copied in earlier survives the writing.
    // A former number may remain, but toOutSheet reads just the field that belongs to the kind.
    target.kind = XlsxOutCell::Kind::Text;
    target.text = text;
}

void SheetSim::setNumber(int row, int column, double number)
{
    XlsxOutCell& target = at(row, column);
    target.kind = XlsxOutCell::Kind::Number;
    target.number = number;
    target.text.clear();
}

void SheetSim::setFill(int row, int column, std::uint32_t colorNumber)
{
    at(row, column).style.fill = swapRedBlue(colorNumber);
}

void SheetSim::setFontColor(int row, int column, std::uint32_t colorNumber)
{
    at(row, column).style.fontColor = swapRedBlue(colorNumber);
}

XlsxStyle& SheetSim::style(int row, int column)
{
    return at(row, column).style;
}

void SheetSim::insertRow(int row)
{
    // The formats are gathered before the rows shift. Without a held row above, the new row starts
    // without cells.
    Row formatted;
    if (const int above = row - 1; above >= 1 && above <= int(rows_.size()))
        for (const auto& [column, source] : rows_[std::size_t(above - 1)])
            formatted[column].style = source.style;
    // Past the held rows there is nothing to push down: with 3 rows, inserting at 6 adds 4 and 5
    // as empty rows and puts the new one at 6.
    if (row > int(rows_.size()))
        rowAt(row) = std::move(formatted);
    else
        rows_.insert(rows_.begin() + (row - 1), std::move(formatted));
    std::set<int> moved;
    // A break belongs to its row's content: inserting at row 10 moves a break at 10 to 11 and
    // leaves one at 9. The set is rebuilt because its elements cannot be changed in place.
    for (const int brk : pageBreaks_)
        moved.insert(brk >= row ? brk + 1 : brk);
    pageBreaks_ = std::move(moved);
}

void SheetSim::copyRange(const SheetSim& from, int fromRow, int firstColumn, int lastColumn, int toRow)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        copyCell(from, fromRow, column, toRow, column);
}

void SheetSim::copyCell(const SheetSim& from, int fromRow, int fromColumn, int toRow, int toColumn)
{
    // The whole cell is replaced, value and style. A missing source erases the destination, so no
    // format taken from the row above lingers there, and no rows are added just to erase in them.
    if (const XlsxOutCell* source = from.cell(fromRow, fromColumn))
        at(toRow, toColumn) = *source;
    else if (toRow <= int(rows_.size()))
        rows_[std::size_t(toRow - 1)].erase(toColumn);
}

void SheetSim::deleteCellsShiftLeft(int column, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow && row <= int(rows_.size()); ++row) {
        Row& cells = rows_[std::size_t(row - 1)];
        // Map keys are fixed, so the row is rebuilt: deleting column 3 keeps 2, drops 3 and turns
        // 4 into 3.
        Row shifted;
        for (auto& [at, value] : cells) {
            if (at < column)
                shifted.emplace(at, std::move(value));
            else if (at > column)
                shifted.emplace(at - 1, std::move(value));
        }
        cells = std::move(shifted);
    }
}

XlsxOutSheet SheetSim::toOutSheet(const QString& name) const
{
    XlsxOutSheet out(name);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const int row = int(index) + 1;
        for (const auto& [column, source] : rows_[index]) {
            switch (source.kind) {
            case XlsxOutCell::Kind::Text:
                out.setText(row, column, source.text);
                break;
            case XlsxOutCell::Kind::Number:
                out.setNumber(row, column, source.number);
                break;
            case XlsxOutCell::Kind::Date:
                out.setDate(row, column, source.date);
                break;
            case XlsxOutCell::Kind::Url:
                out.setUrl(row, column, source.url, source.text);
                break;
            case XlsxOutCell::Kind::Blank:
                break;
            }
            // Written for blank cells too, since a fill or border can stand without a value.
            out.style(row, column) = source.style;
        }
    }
    for (const auto& [column, width] : columnWidths_)
        out.setColumnWidth(column, width);
    out.setLandscape(landscape_);
    // A scale or print area that was never set is left out, which keeps the defaults of
    // XlsxOutSheet.
    if (zoom_)
        out.setPrintScale(*zoom_);
    for (const int brk : pageBreaks_)
        out.addPageBreak(brk);
    if (printArea_)
        out.setPrintArea(1, 1, printArea_->first, printArea_->second);
    return out;
}
