// The flexible grid as a model: rows and columns of cells with text, colours, alignment and
// sizes, fixed rows and columns, and sorting. Work tables use it without any window.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Cell alignment codes of the flexible grid.
enum class GridAlign {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9, // text to the left, numbers to the right
};

// Sort codes of the flexible grid.
enum class GridSort {
    None = 0,
    GenericAscending = 1, // numbers as numbers when both cells are numbers, else as text
    GenericDescending = 2,
    NumericAscending = 3, // text that is no number counts as 0
    NumericDescending = 4,
    StringNoCaseAscending = 5,
    StringNoCaseDescending = 6,
    StringAscending = 7,
    StringDescending = 8,
};

// Which cells show a tooltip: on a row marked for it, a cell from firstCol to lastCol shows the
// text of textCol of that row.
struct GridToolTipRule {
    int firstCol = -1;
    int lastCol = -1;
    int textCol = -1;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    // Size. Growing keeps the cells there; new cells are empty. Fixed rows and columns are the
    // first ones, drawn as headings and never sorted.
    int rows() const { return int(cells_.size()); }
    int cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int rows) { fixedRows_ = rows; }
    void setFixedCols(int cols) { fixedCols_ = cols; }

    // Cell text; a cell outside the grid reads as empty and is not written.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The text and the alignment at once, views told only when either changed.
    void setAlignedText(int row, int col, const QString& text, GridAlign align);
    // Adds a row whose cells are the tab-separated parts of the text, at the end or before row.
    void addItem(const QString& tabSeparated, std::optional<int> before = std::nullopt);
    void removeItem(int row);
    // Empties every cell and clears the cell formats; the size stays.
    void clear();

    // Colours are numbers 0x00BBGGRR; a cell without its own colour takes the grid's.
    void setCellBackColor(int row, int col, std::uint32_t color);
    void setCellForeColor(int row, int col, std::uint32_t color);
    std::optional<std::uint32_t> cellBackColor(int row, int col) const;
    std::optional<std::uint32_t> cellForeColor(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    bool cellFontBold(int row, int col) const;
    void setCellFontUnderline(int row, int col, bool underline);
    bool cellFontUnderline(int row, int col) const;
    void setCellAlignment(int row, int col, GridAlign align);
    void setColAlignment(int col, GridAlign align);
    GridAlign cellAlignment(int row, int col) const;

    // Grid-wide colours of the fixed and the other cells.
    void setBackColor(std::uint32_t color);
    void setForeColor(std::uint32_t color);
    void setBackColorFixed(std::uint32_t color);
    void setForeColorFixed(std::uint32_t color);
    std::uint32_t backColor() const { return backColor_; }
    std::uint32_t foreColor() const { return foreColor_; }

    // Sizes in twips; -1 is the default size.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    static constexpr int DefaultColWidth = 960;
    static constexpr int DefaultRowHeight = 240;

    // Key columns hold what a click or a drag reads of a row (a player's number and kind) and are
    // never shown. rowKey gives their texts in column order.
    void setKeyCol(int col, bool key = true);
    bool isKeyCol(int col) const;
    QStringList rowKey(int row) const;

    // Tooltips: one rule for the grid, and the rows it applies to. A row keeps its mark when the
    // rows are sorted; clear() removes the marks.
    void setToolTipRule(const GridToolTipRule& rule) { toolTipRule_ = rule; }
    const GridToolTipRule& toolTipRule() const { return toolTipRule_; }
    void setRowToolTip(int row, bool on);
    bool rowToolTip(int row) const;
    // The tooltip of a cell; empty where the rule gives none.
    QString toolTip(int row, int col) const;

    // The view's sort (by Qt's order) stays the base class's, which leaves the rows as they are.
    using QAbstractTableModel::sort;
    // Sorts the rows below the fixed ones by the given key columns, the first deciding first.
    // The sort is stable, and each row keeps its formats.
    void sort(const std::vector<int>& keyCols, GridSort order);
    void sort(int keyCol, GridSort order) { sort(std::vector<int>{keyCol}, order); }
    // The same over the rows from firstRow to lastRow only (a totals row below them stays where
    // it is); the range is held to the rows below the fixed ones.
    void sortRows(int firstRow, int lastRow, const std::vector<int>& keyCols, GridSort order);

    // The Qt model interface, for GridView: BoldRole tells a bold cell, UnderlineRole an underlined
    // one, the colour roles give the
    // colour number a cell is drawn in, KeyRole the row's key (rowKey) and KeyColRole whether the
    // cell is in a key column; Qt::ToolTipRole follows the tooltip rule.
    static constexpr int BoldRole = Qt::UserRole + 1;
    static constexpr int BackColorRole = Qt::UserRole + 2;
    static constexpr int ForeColorRole = Qt::UserRole + 3;
    static constexpr int KeyRole = Qt::UserRole + 4;
    static constexpr int KeyColRole = Qt::UserRole + 5;
    static constexpr int UnderlineRole = Qt::UserRole + 6;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Cell {
        QString text;
        std::optional<std::uint32_t> back;
        std::optional<std::uint32_t> fore;
        std::optional<GridAlign> align;
        bool bold = false;
        bool underline = false;
    };

    bool inside(int row, int col) const;
    Cell* cell(int row, int col);
    const Cell* cell(int row, int col) const;
    void cellChanged(int row, int col);

    std::vector<std::vector<Cell>> cells_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<char> rowToolTips_;
    std::vector<GridAlign> colAlign_;
    std::vector<char> keyCols_;
    GridToolTipRule toolTipRule_;
    std::uint32_t backColor_ = 0xFFFFFF;
    std::uint32_t foreColor_ = 0x000000;
    std::uint32_t backColorFixed_ = 0xC0C0C0;
    std::uint32_t foreColorFixed_ = 0x000000;
};
