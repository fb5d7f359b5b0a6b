// The chart in force's cells.
#include "state/game/ChartCellGrid.h"

#include <algorithm>

const QString& ChartCellGrid::noText()
{
    static const QString none;
    return none;
}

void ChartCellGrid::detach()
{
    cells_ = std::make_shared<Cells>(*cells_);
}

void ChartCellGrid::resize(int rows, int cols)
{
    if (cells_.use_count() != 1)
        detach();
    Cells& held = *cells_;
    const std::uint32_t stamp = held.stamp;
    held.marks.clear();
    if (cols > held.stride) {
        // Wider rows than the cells are laid out for: the cells that stay move to their new places.
        std::vector<Cell> widened(size_t(rows) * size_t(cols));
        for (int row = 0; row < std::min(rows, rows_); ++row)
            for (int col = 0; col < cols_; ++col) {
                Cell& kept = held.cells[size_t(row * held.stride + col)];
                if (kept.stamp == stamp)
                    widened[size_t(row * cols + col)] = std::move(kept);
            }
        held.cells = std::move(widened);
        held.stride = cols;
        rows_ = rows;
        cols_ = cols;
        return;
    }
    // The cells given up are forgotten, so that growing again finds them empty.
    for (int row = rows; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            forget(held.cells[size_t(row * held.stride + col)]);
    for (int row = 0; row < std::min(rows, rows_); ++row)
        for (int col = cols; col < cols_; ++col)
            forget(held.cells[size_t(row * held.stride + col)]);
    const size_t needed = size_t(rows) * size_t(held.stride);
    if (held.cells.size() < needed)
        held.cells.resize(needed);
    rows_ = rows;
    cols_ = cols;
}

void ChartCellGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows != rows_)
        resize(rows, cols_);
}

void ChartCellGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols != cols_)
        resize(rows_, cols);
    colWidths_.resize(size_t(cols), -1);
}

void ChartCellGrid::clear()
{
    clear(rows_, cols_);
}

void ChartCellGrid::clear(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (cells_.use_count() != 1) {
        // A copy holds these cells: empty other ones instead of copying them.
        if (spare_ && spare_.use_count() == 1)
            cells_ = std::move(spare_);
        else
            cells_ = std::make_shared<Cells>();
        spare_.reset();
    }
    Cells& held = *cells_;
    if (++held.stamp == 0) {
        for (Cell& each : held.cells)
            forget(each);
        held.stamp = 1;
        held.marks.clear();
    }
    // Every cell is of an older stamp now: any layout of them will do, but a wider one leaves
    // the marked rows' cells elsewhere.
    if (cols > held.stride)
        held.marks.clear();
    held.stride = std::max(held.stride, cols);
    if (held.cells.size() < size_t(rows) * size_t(held.stride))
        held.cells.resize(size_t(rows) * size_t(held.stride));
    rows_ = rows;
    cols_ = cols;
    colWidths_.resize(size_t(cols), -1);
}

int ChartCellGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols_ || colWidths_[size_t(col)] < 0)
        return GridModel::DefaultColWidth;
    return colWidths_[size_t(col)];
}

void ChartCellGrid::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        colWidths_[size_t(col)] = twips;
}

void ChartCellGrid::copyTo(GridModel& model) const
{
    model.clear();
    model.setRows(rows_);
    model.setCols(cols_);
    model.setFixedRows(fixedRows());
    model.setFixedCols(fixedCols());
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) {
            model.setText(row, col, text(row, col));
            model.setCellAlignment(row, col, cellAlignment(row, col));
            if (const auto back = cellBackColor(row, col))
                model.setCellBackColor(row, col, *back);
            if (const auto fore = cellForeColor(row, col))
                model.setCellForeColor(row, col, *fore);
        }
}

void ChartCellGrid::shareCellsOf(ChartCellGrid& from)
{
    std::shared_ptr<Cells> held = std::move(cells_);
    cells_ = from.cells_;
    rows_ = from.rows_;
    cols_ = from.cols_;
    if (held && held.use_count() == 1 && held != cells_)
        from.spare_ = std::move(held);
}
