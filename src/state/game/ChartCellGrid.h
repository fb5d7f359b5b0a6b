// The cells of the chart in force as plain data: texts, colours, alignments and column widths,
// written play after play without any window; a window that shows the chart copies them into its
// own grid model.
#pragma once

#include "platform/ui/GridModel.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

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
    const QString& text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Empties every cell and clears the cell formats; the size and the column widths stay.
    void clear();

    void setCellBackColor(int row, int col, std::uint32_t color);
    void setCellForeColor(int row, int col, std::uint32_t color);
    std::optional<std::uint32_t> cellBackColor(int row, int col) const;
    std::optional<std::uint32_t> cellForeColor(int row, int col) const;
    void setCellAlignment(int row, int col, GridAlign align);
    GridAlign cellAlignment(int row, int col) const;

    // Twips; a column without its own width has the grid's default.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // The cells, their formats and the fixed rows and columns in a window's grid model, sized to
    // the chart.
    void copyTo(GridModel& model) const;

private:
    struct Cell {
        QString text;
        std::optional<std::uint32_t> back;
        std::optional<std::uint32_t> fore;
        std::optional<GridAlign> align;
    };

    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    Cell* cell(int row, int col) { return inside(row, col) ? &cells_[size_t(row * cols_ + col)] : nullptr; }
    const Cell* cell(int row, int col) const { return inside(row, col) ? &cells_[size_t(row * cols_ + col)] : nullptr; }
    void resize(int rows, int cols);

    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_; // row by row
    std::vector<int> colWidths_; // -1: the default
};
