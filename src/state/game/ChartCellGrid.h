// The cells of the chart in force as plain data: texts, colours, alignments and column widths,
// written play after play without any window; a window that shows the chart copies them into its
// own grid model.
#pragma once

#include "platform/ui/GridModel.h"
#include "state/game/ChartCellTexts.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// A cell holds its text as a code of the grid's ChartCellTexts (shared with the grids it is copied to
// or from), so that writing a row of a chart, emptying the grid and keeping a copy of it move plain
// numbers; the text is looked up only when it is read.
class ChartCellGrid {
public:
    ChartCellGrid();
    explicit ChartCellGrid(std::shared_ptr<ChartCellTexts> texts);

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
        const int at = index(row, col);
        return at >= 0 && (cells_->set[size_t(at)] & HasText) ? texts_->text(cells_->codes[size_t(at)])
                                                              : texts_->text(0);
    }
    void setText(int row, int col, const QString& text)
    {
        const int at = writableIndex(row, col);
        if (at >= 0) {
            cells_->codes[size_t(at)] = texts_->codeOf(text);
            cells_->set[size_t(at)] |= HasText;
        }
    }
    // A cell's text, background colour and alignment at once.
    void setCell(int row, int col, const QString& text, std::uint32_t back, GridAlign align)
    {
        const int at = writableIndex(row, col);
        if (at >= 0) {
            Cells& cells = *cells_;
            cells.codes[size_t(at)] = texts_->codeOf(text);
            cells.backs[size_t(at)] = back;
            cells.aligns[size_t(at)] = std::uint8_t(align);
            cells.set[size_t(at)] |= HasText | HasBack | HasAlign;
        }
    }
    // Empties every cell and clears the cell formats; the size and the column widths stay.
    void clear();
    // Empties every cell, clears the cell formats and sizes the grid; the column widths stay.
    void clear(int rows, int cols);

    void setCellBackColor(int row, int col, std::uint32_t color) { setColour(row, col, &Cells::backs, HasBack, color); }
    void setCellForeColor(int row, int col, std::uint32_t color) { setColour(row, col, &Cells::fores, HasFore, color); }
    std::optional<std::uint32_t> cellBackColor(int row, int col) const
    {
        return colour(row, col, &Cells::backs, HasBack);
    }
    std::optional<std::uint32_t> cellForeColor(int row, int col) const
    {
        return colour(row, col, &Cells::fores, HasFore);
    }
    void setCellAlignment(int row, int col, GridAlign align)
    {
        const int at = writableIndex(row, col);
        if (at >= 0) {
            cells_->aligns[size_t(at)] = std::uint8_t(align);
            cells_->set[size_t(at)] |= HasAlign;
        }
    }
    GridAlign cellAlignment(int row, int col) const
    {
        const int at = index(row, col);
        return at >= 0 && (cells_->set[size_t(at)] & HasAlign) ? GridAlign(cells_->aligns[size_t(at)])
                                                               : GridAlign::General;
    }

    // Writes the cells of `row` from column `firstCol` on: the texts (as codes of this grid's
    // texts), the background colours and the alignment, one cell for each element given (an empty
    // span or no alignment writes none of that). Cells past the last column are not written.
    template <typename Colour>
    void writeRow(int row, int firstCol, std::span<const QString> texts, std::span<const Colour> backs,
        std::optional<GridAlign> align)
    {
        std::uint32_t codes[64];
        const std::size_t count = std::min(texts.size(), std::size(codes));
        for (std::size_t k = 0; k < count; ++k)
            codes[k] = texts_->codeOf(texts[k]);
        writeCodedRow<Colour>(row, firstCol, std::span<const std::uint32_t>(codes, count), backs, align);
    }
    template <typename Colour>
    void writeCodedRow(int row, int firstCol, std::span<const std::uint32_t> codes, std::span<const Colour> backs,
        std::optional<GridAlign> align)
    {
        static_assert(sizeof(Colour) == sizeof(std::uint32_t), "a colour is a 32-bit number");
        const int count = int(std::max(codes.size(), backs.size()));
        if (row < 0 || row >= rows_ || firstCol < 0 || firstCol >= cols_ || count == 0)
            return;
        if (cells_.use_count() != 1)
            detach();
        Cells& cells = *cells_;
        const size_t n = size_t(std::min(firstCol + count, cols_) - firstCol);
        const size_t at = size_t(row * cells.stride + firstCol);
        const size_t texts = std::min(codes.size(), n);
        const size_t colours = std::min(backs.size(), n);
        if (texts > 0)
            std::memcpy(&cells.codes[at], codes.data(), texts * sizeof(std::uint32_t));
        if (colours > 0)
            std::memcpy(&cells.backs[at], backs.data(), colours * sizeof(std::uint32_t));
        if (align)
            std::memset(&cells.aligns[at], int(*align), n);
        std::uint8_t* set = &cells.set[at];
        const std::uint8_t aligned = align ? HasAlign : 0;
        if (texts == colours) {
            markCells(set, texts, std::uint8_t((texts > 0 ? HasText | HasBack : 0) | aligned));
            if (aligned)
                markCells(set + texts, n - texts, aligned);
            return;
        }
        if (aligned)
            markCells(set, n, aligned);
        markCells(set, texts, HasText);
        markCells(set, colours, HasBack);
    }

    // Twips; a column without its own width has the grid's default.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // The cells, their formats and the fixed rows and columns in a window's grid model, sized to
    // the chart.
    void copyTo(GridModel& model) const;

    // This grid's size and cells become `from`'s, their texts read from `from`'s table, shared
    // until either writes (the column widths are not taken). The cells this grid held are kept by
    // `from` to empty itself into later, so that keeping a chart before the next replaces it
    // copies nothing.
    void shareCellsOf(ChartCellGrid& from);

    // The table of this grid's texts.
    const std::shared_ptr<ChartCellTexts>& texts() const { return texts_; }

private:
    struct Cells;

public:
    // A grid's size and cells as they stood, shared with the grid until either writes.
    class Kept {
    public:
        bool empty() const { return !cells_; }

    private:
        friend class ChartCellGrid;
        std::shared_ptr<Cells> cells_;
        std::shared_ptr<ChartCellTexts> texts_;
        int rows_ = 0;
        int cols_ = 0;
    };
    Kept keep() const;
    // This grid's size and cells become those kept, when they were kept from a grid of the same
    // texts (false, changing nothing, otherwise); the column widths stay. The cells this grid held
    // are kept to empty it into later when nothing else holds them.
    bool restore(const Kept& kept);

private:
    enum : std::uint8_t { HasText = 1, HasBack = 2, HasFore = 4, HasAlign = 8 };

    // The cells row by row, `stride` to a row; a cell counts only for what its `set` says.
    struct Cells {
        std::vector<std::uint32_t> codes;
        std::vector<std::uint32_t> backs;
        std::vector<std::uint32_t> fores;
        std::vector<std::uint8_t> aligns;
        std::vector<std::uint8_t> set;
        int stride = 0; // at least the grid's columns
    };

    int index(int row, int col) const
    {
        return row >= 0 && col >= 0 && row < rows_ && col < cols_ ? row * cells_->stride + col : -1;
    }
    // Adds `flag` to `count` cells' marks, eight at a time.
    static void markCells(std::uint8_t* set, size_t count, std::uint8_t flag)
    {
        const std::uint64_t eight = 0x0101010101010101ULL * flag;
        size_t k = 0;
        for (; k + 8 <= count; k += 8) {
            std::uint64_t marks;
            std::memcpy(&marks, set + k, 8);
            marks |= eight;
            std::memcpy(set + k, &marks, 8);
        }
        for (; k < count; ++k)
            set[k] |= flag;
    }
    int writableIndex(int row, int col)
    {
        const int at = index(row, col);
        if (at >= 0 && cells_.use_count() != 1)
            detach();
        return at;
    }
    void setColour(int row, int col, std::vector<std::uint32_t> Cells::*colours, std::uint8_t flag, std::uint32_t color)
    {
        const int at = writableIndex(row, col);
        if (at >= 0) {
            ((*cells_).*colours)[size_t(at)] = color;
            cells_->set[size_t(at)] |= flag;
        }
    }
    std::optional<std::uint32_t> colour(
        int row, int col, std::vector<std::uint32_t> Cells::*colours, std::uint8_t flag) const
    {
        const int at = index(row, col);
        return at >= 0 && (cells_->set[size_t(at)] & flag)
            ? std::optional<std::uint32_t>(((*cells_).*colours)[size_t(at)])
            : std::nullopt;
    }
    void detach();
    // Lays the cells out `stride` to a row for at least `rows` rows, the cells inside the chart
    // kept where they are.
    void reserve(int rows, int stride);
    // Empties the cells of rows [firstRow, lastRow) from column firstCol up to the row's end.
    void empty(int firstRow, int lastRow, int firstCol);

    std::shared_ptr<ChartCellTexts> texts_;
    int rows_ = 0;
    int cols_ = 0;
    std::shared_ptr<Cells> cells_ = std::make_shared<Cells>();
    // Cells no copy holds any longer, to empty the grid into: a few, for the grid, the copy of it
    // kept and a sheet kept may each hold other cells.
    std::vector<std::shared_ptr<Cells>> spares_;
    void addSpare(std::shared_ptr<Cells> cells);
    std::vector<int> colWidths_; // -1: the default
};
