// The cells of the chart in force as plain data: texts, colours, alignments and column widths,
// written play after play without any window; a window that shows the chart copies them into its
// own grid model.
#pragma once

#include "platform/ui/GridModel.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Copies share their cells until one of them writes; emptying the grid while a copy holds the
// cells starts on other cells instead of copying them, so keeping the chart before a sheet
// replaces it costs nothing.
class ChartCellGrid {
public:
    // Size. Growing keeps the cells there; new cells are empty. The first row and column are fixed.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return 1; }
    int fixedCols() const { return 1; }

    // A cell outside the chart reads as empty and is not written.
    const QString& text(int row, int col) const
    {
        const Cell* found = cell(row, col);
        return found && (found->set & HasText) ? found->text : noText();
    }
    void setText(int row, int col, const QString& text)
    {
        if (Cell* found = writable(row, col)) {
            assign(found->text, text);
            found->set |= HasText;
        }
    }
    // Empties every cell and clears the cell formats; the size and the column widths stay.
    void clear();
    // Empties every cell, clears the cell formats and sizes the grid; the column widths stay.
    void clear(int rows, int cols);

    void setCellBackColor(int row, int col, std::uint32_t color)
    {
        if (Cell* found = writable(row, col)) {
            found->back = color;
            found->set |= HasBack;
        }
    }
    void setCellForeColor(int row, int col, std::uint32_t color)
    {
        if (Cell* found = writable(row, col)) {
            found->fore = color;
            found->set |= HasFore;
        }
    }
    std::optional<std::uint32_t> cellBackColor(int row, int col) const
    {
        const Cell* found = cell(row, col);
        return found && (found->set & HasBack) ? std::optional<std::uint32_t>(found->back) : std::nullopt;
    }
    std::optional<std::uint32_t> cellForeColor(int row, int col) const
    {
        const Cell* found = cell(row, col);
        return found && (found->set & HasFore) ? std::optional<std::uint32_t>(found->fore) : std::nullopt;
    }
    void setCellAlignment(int row, int col, GridAlign align)
    {
        if (Cell* found = writable(row, col)) {
            found->align = align;
            found->set |= HasAlign;
        }
    }
    GridAlign cellAlignment(int row, int col) const
    {
        const Cell* found = cell(row, col);
        return found && (found->set & HasAlign) ? found->align : GridAlign::General;
    }

    // Writes the cells of `row` from column `firstCol` on, one for each element given: the texts,
    // the background colours and the alignment (an empty span or no alignment writes none of
    // that). Cells past the last column are not written.
    template <typename Colour>
    void writeRow(int row, int firstCol, std::span<const QString> texts, std::span<const Colour> backs,
        std::optional<GridAlign> align)
    {
        const int count = int(std::max(texts.size(), backs.size()));
        if (row < 0 || row >= rows_ || firstCol < 0 || count == 0)
            return;
        if (cells_.use_count() != 1)
            detach();
        const int last = std::min(firstCol + count, cols_);
        unmark(row, firstCol, last);
        Cell* cells = &cells_->cells[size_t(row * cells_->stride)];
        const std::uint32_t stamp = cells_->stamp;
        for (int col = firstCol; col < last; ++col) {
            Cell& each = cells[col];
            if (each.stamp != stamp) {
                each.stamp = stamp;
                each.set = 0;
            }
            const size_t k = size_t(col - firstCol);
            if (!texts.empty()) {
                assign(each.text, texts[k]);
                each.set |= HasText;
            }
            if (!backs.empty()) {
                each.back = std::uint32_t(backs[k]);
                each.set |= HasBack;
            }
            if (align) {
                each.align = *align;
                each.set |= HasAlign;
            }
        }
    }

    // Writes a row as writeRow does (the colours, and the texts and the alignment if given) and
    // marks it with `tag`, which the caller gives to these texts and colours alone. When the grid
    // has been emptied since and nothing has written into these cells since they were marked, the
    // same tag, columns and alignment bring the cells back as they were instead.
    template <typename Colour>
    void writeMarkedRow(int row, int firstCol, std::span<const QString> texts, std::span<const Colour> backs,
        std::optional<GridAlign> align, std::uint64_t tag)
    {
        if (tag == 0 || backs.empty() || (!texts.empty() && texts.size() != backs.size())) {
            writeRow<Colour>(row, firstCol, texts, backs, align);
            return;
        }
        if (row < 0 || row >= rows_ || firstCol < 0)
            return;
        if (cells_.use_count() != 1)
            detach();
        const int last = std::min(firstCol + int(backs.size()), cols_);
        const std::uint8_t set = std::uint8_t(HasBack | (texts.empty() ? 0 : HasText) | (align ? HasAlign : 0));
        const RowMark wanted{tag, firstCol, last, align.value_or(GridAlign::General), set};
        std::vector<RowMark>& marks = cells_->marks;
        if (size_t(row) < marks.size() && marks[size_t(row)] == wanted) {
            Cell* cells = &cells_->cells[size_t(row * cells_->stride)];
            const std::uint32_t stamp = cells_->stamp;
            for (int col = firstCol; col < last; ++col)
                if (cells[col].stamp != stamp) {
                    cells[col].stamp = stamp;
                    cells[col].set = set;
                }
            return;
        }
        writeRow<Colour>(row, firstCol, texts, backs, align);
        if (marks.size() <= size_t(row))
            marks.resize(size_t(row) + 1);
        marks[size_t(row)] = wanted;
    }

    // Twips; a column without its own width has the grid's default.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // The cells, their formats and the fixed rows and columns in a window's grid model, sized to
    // the chart.
    void copyTo(GridModel& model) const;

    // This grid's size and cells become `from`'s, shared until either writes (the column widths
    // are not taken). The cells this grid held are kept by `from` to empty itself into later.
    void shareCellsOf(ChartCellGrid& from);

private:
    enum : std::uint8_t { HasText = 1, HasBack = 2, HasFore = 4, HasAlign = 8 };

    // A cell counts only when its stamp is the stamp of its cells: emptying them all is one new
    // stamp. A cell of an older stamp keeps its text object, unread, until it is written again.
    struct Cell {
        QString text;
        std::uint32_t back = 0;
        std::uint32_t fore = 0;
        std::uint32_t stamp = 0;
        GridAlign align = GridAlign::General;
        std::uint8_t set = 0;
    };
    // Cells outside rows x cols are always of an older stamp.
    // What a marked row's cells hold: the tag they were written with, in columns first..last-1.
    struct RowMark {
        std::uint64_t tag = 0;
        int first = 0;
        int last = 0;
        GridAlign align = GridAlign::General;
        std::uint8_t set = 0; // what the cells hold: HasText, HasBack, HasAlign
        bool operator==(const RowMark&) const = default;
    };
    struct Cells {
        std::vector<Cell> cells; // row by row, `stride` to a row
        int stride = 0;
        std::uint32_t stamp = 1;
        std::vector<RowMark> marks; // by row; writing into a mark's cells otherwise loses it
    };

    static const QString& noText();
    // The same text again (the same pitcher's cells, the chart numbers) is left as it is.
    static void assign(QString& held, const QString& text)
    {
        if (!(held.isSharedWith(text) && held.constData() == text.constData() && held.size() == text.size()))
            held = text;
    }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    const Cell* cell(int row, int col) const
    {
        if (!inside(row, col))
            return nullptr;
        const Cell& found = cells_->cells[size_t(row * cells_->stride + col)];
        return found.stamp == cells_->stamp ? &found : nullptr;
    }
    Cell* writable(int row, int col)
    {
        if (!inside(row, col))
            return nullptr;
        if (cells_.use_count() != 1)
            detach();
        unmark(row, col, col + 1);
        Cell& found = cells_->cells[size_t(row * cells_->stride + col)];
        if (found.stamp != cells_->stamp) {
            found.stamp = cells_->stamp;
            found.set = 0;
        }
        return &found;
    }
    // Cells firstCol..lastCol-1 of the row are written: a mark over any of them is lost.
    void unmark(int row, int firstCol, int lastCol)
    {
        std::vector<RowMark>& marks = cells_->marks;
        if (size_t(row) < marks.size()) {
            RowMark& mark = marks[size_t(row)];
            if (firstCol < mark.last && mark.first < lastCol)
                mark.tag = 0;
        }
    }
    void detach();
    void resize(int rows, int cols);
    static void forget(Cell& cell) { cell.stamp = 0; }

    int rows_ = 0;
    int cols_ = 0;
    std::shared_ptr<Cells> cells_ = std::make_shared<Cells>();
    std::shared_ptr<Cells> spare_; // cells no copy holds any longer, to empty the grid into
    std::vector<int> colWidths_; // -1: the default
};
