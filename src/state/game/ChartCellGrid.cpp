// The chart in force's cells.
#include "state/game/ChartCellGrid.h"

ChartCellGrid::ChartCellGrid()
    : ChartCellGrid(std::make_shared<ChartCellTexts>())
{
}

ChartCellGrid::ChartCellGrid(std::shared_ptr<ChartCellTexts> texts)
    : texts_(std::move(texts))
{
}

// Gives this grid cells of its own before a write, so that a copy or a kept sheet sharing the old
// ones still reads them unchanged.
void ChartCellGrid::detach()
{
    cells_ = std::make_shared<Cells>(*cells_);
}

// Leaves the cells held by this grid alone, and never narrows or shortens them. rows_ and cols_
// must still be the old size when it runs, for they say which cells to carry over; callers set the
// new size afterwards.
void ChartCellGrid::reserve(int rows, int stride)
{
    if (cells_.use_count() != 1)
        detach();
    Cells& cells = *cells_;
    if (stride > cells.stride) {
        // Wider rows than the cells are laid out for: the cells that stay move to their new places.
        const int from = cells.stride;
        // A cell's place depends on the stride: going from 31 to 33, the cell at row 2, column 5
        // moves from 2 * 31 + 5 = 67 to 2 * 33 + 5 = 71.
        const auto widen = [&](auto& held) {
            std::remove_reference_t<decltype(held)> widened(size_t(std::max(rows, rows_)) * size_t(stride));
            for (int row = 0; row < rows_; ++row)
                std::copy_n(held.begin() + row * from, cols_, widened.begin() + row * stride);
            held = std::move(widened);
        };
        widen(cells.codes);
        widen(cells.backs);
        widen(cells.fores);
        widen(cells.aligns);
        widen(cells.set);
        cells.stride = stride;
    }
    // The five arrays are always sized together, so the length of one speaks for the rest.
    const size_t needed = size_t(rows) * size_t(cells.stride);
    if (cells.set.size() < needed) {
        cells.codes.resize(needed);
        cells.backs.resize(needed);
        cells.fores.resize(needed);
        cells.aligns.resize(needed);
        cells.set.resize(needed);
    }
}

// Zeroes only the marks; old codes and colours stay behind but are not read without their mark. It
// writes in place, so reserve must have run first.
void ChartCellGrid::empty(int firstRow, int lastRow, int firstCol)
{
    Cells& cells = *cells_;
    for (int row = firstRow; row < lastRow; ++row)
        std::fill_n(cells.set.begin() + row * cells.stride + firstCol, cells.stride - firstCol, std::uint8_t(0));
}

void ChartCellGrid::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == rows_)
        return;
    reserve(rows, std::max(cells_->stride, cols_));
    // Rows cut off earlier may still carry their marks, so rows coming back into the chart are
    // emptied here.
    if (rows > rows_)
        empty(rows_, rows, 0);
    rows_ = rows;
}

void ChartCellGrid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols != cols_) {
        reserve(rows_, std::max(cells_->stride, cols));
        if (cols > cols_)
            empty(0, rows_, cols_);
        cols_ = cols;
    }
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
        // A copy holds these cells: empty other ones instead of copying them (not a spare that a
        // copy of this grid holds too).
        while (!spares_.empty() && spares_.back().use_count() != 1)
            spares_.pop_back();
        if (spares_.empty()) {
            cells_ = std::make_shared<Cells>();
        } else {
            cells_ = std::move(spares_.back());
            spares_.pop_back();
        }
    }
    // Nothing is kept: the cells may be laid out anew.
    rows_ = 0;
    cols_ = 0;
    reserve(rows, std::max(cells_->stride, cols));
    std::fill_n(cells_->set.begin(), size_t(rows) * size_t(cells_->stride), std::uint8_t(0));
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
            // An unset colour is skipped, not written as 0, so the model keeps its own default
            // there.
            if (const auto back = cellBackColor(row, col))
                model.setCellBackColor(row, col, *back);
            if (const auto fore = cellForeColor(row, col))
                model.setCellForeColor(row, col, *fore);
        }
}

void ChartCellGrid::shareCellsOf(ChartCellGrid& from)
{
    std::shared_ptr<Cells> held = std::move(cells_);
    // Codes mean something only in the table that gave them, so the table comes along with the
    // cells.
    texts_ = from.texts_;
    cells_ = from.cells_;
    rows_ = from.rows_;
    cols_ = from.cols_;
    colWidths_.resize(size_t(cols_), -1);
    // Cells that something else still holds are not handed over, as emptying them later would wipe
    // that holder's chart.
    if (held && held.use_count() == 1 && held != cells_)
        from.addSpare(std::move(held));
}

void ChartCellGrid::addSpare(std::shared_ptr<Cells> cells)
{
    // Past two, the cells handed in are simply let go.
    constexpr std::size_t KeptSpares = 2;
    if (spares_.size() < KeptSpares)
        spares_.push_back(std::move(cells));
}

// Copies no cells: the added holder makes the grid's next write go to other cells.
ChartCellGrid::Kept ChartCellGrid::keep() const
{
    Kept kept;
    kept.cells_ = cells_;
    kept.texts_ = texts_;
    kept.rows_ = rows_;
    kept.cols_ = cols_;
    return kept;
}

bool ChartCellGrid::restore(const Kept& kept)
{
    if (kept.empty() || kept.texts_ != texts_)
        return false;
    if (kept.cells_ != cells_) {
        std::shared_ptr<Cells> held = std::move(cells_);
        cells_ = kept.cells_;
        if (held.use_count() == 1)
            addSpare(std::move(held));
    }
    rows_ = kept.rows_;
    cols_ = kept.cols_;
    colWidths_.resize(size_t(cols_), -1);
    return true;
}
