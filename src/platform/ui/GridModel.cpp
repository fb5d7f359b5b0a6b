// The flexible grid's cells, formats and sorts.
#include "platform/ui/GridModel.h"

#include <QMetaMethod>

#include <algorithm>
#include <numeric>

// Holds a grid as rows of cells, with row heights, row tooltip marks and per-column settings in
// vectors beside them. Code that adds, removes or sorts rows changes the row vectors together,
// because the same index must mean the same row in each of them. Cell access goes through cell(),
// which gives null outside the grid, so a write there does nothing and a read falls back to a
// default. Setters of a cell's text and formats report through cellChanged, while changes of shape
// run between Qt's begin and end calls. A view reads the result through data(), which puts a
// cell's own format before the column's or the grid's.
GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Sizes the grid in rows, a negative count becoming 0. Rows kept hold their cells, heights and
// marks, and rows past the new end are lost.
void GridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    beginResetModel();
    // Only added rows take the second argument. The rows already there have cols_ cells, since
    // setCols resizes each one, so setRows and setCols can be called in either order.
    cells_.resize(size_t(rows), std::vector<Cell>(size_t(cols_)));
    rowHeights_.resize(size_t(rows), -1);
    rowToolTips_.resize(size_t(rows), 0);
    endResetModel();
}

// Widens or cuts each row to the new width. cols_ is kept apart from the cells so that a grid
// without rows still knows how wide the next row must be.
void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    beginResetModel();
    cols_ = cols;
    for (auto& row : cells_)
        row.resize(size_t(cols));
    colWidths_.resize(size_t(cols), -1);
    colAlign_.resize(size_t(cols), GridAlign::General);
    keyCols_.resize(size_t(cols), 0);
    endResetModel();
}

bool GridModel::inside(int row, int col) const
{
    return row >= 0 && col >= 0 && row < rows() && col < cols_;
}

// The pointer goes into the row vectors, so it holds only until rows or columns are added, removed
// or resized. The callers here use it at once.
GridModel::Cell* GridModel::cell(int row, int col)
{
    return inside(row, col) ? &cells_[size_t(row)][size_t(col)] : nullptr;
}

const GridModel::Cell* GridModel::cell(int row, int col) const
{
    return inside(row, col) ? &cells_[size_t(row)][size_t(col)] : nullptr;
}

void GridModel::cellChanged(int row, int col)
{
    // A game's score sheet changes some cells every play with no view to tell.
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    if (!isSignalConnected(changed))
        return;
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
}

QString GridModel::text(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found ? found->text : QString();
}

void GridModel::setText(int row, int col, const QString& text)
{
    if (Cell* found = cell(row, col)) {
        found->text = text;
        cellChanged(row, col);
    }
}

void GridModel::setAlignedText(int row, int col, const QString& text, GridAlign align)
{
    Cell* found = cell(row, col);
    // A cell's alignment is optional, and an unset one equals no GridAlign value. The first call
    // on a new cell therefore writes and reports even with General and an empty text.
    if (!found || (found->align == align && found->text == text))
        return;
    found->text = text;
    found->align = align;
    cellChanged(row, col);
}

void GridModel::addItem(const QString& tabSeparated, std::optional<int> before)
{
    // A position outside the grid is pulled to its nearest end: with 5 rows, 99 appends and -2
    // inserts at the top.
    const int at = before ? std::clamp(*before, 0, rows()) : rows();
    beginInsertRows({}, at, at);
    std::vector<Cell> row(static_cast<size_t>(cols_));
    const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    // With 3 columns, two parts leave the third cell empty, and a fourth part is dropped. The row
    // keeps exactly cols_ cells, which the indexing elsewhere relies on.
    for (int col = 0; col < cols_ && col < parts.size(); ++col)
        row[size_t(col)].text = parts[col];
    // All three row vectors must grow at the same place before endInsertRows, as views may read
    // the new row as soon as that call signals it.
    cells_.insert(cells_.begin() + at, std::move(row));
    rowHeights_.insert(rowHeights_.begin() + at, -1);
    rowToolTips_.insert(rowToolTips_.begin() + at, 0);
    endInsertRows();
}

void GridModel::removeItem(int row)
{
    if (row < 0 || row >= rows())
        return;
    beginRemoveRows({}, row, row);
    cells_.erase(cells_.begin() + row);
    rowHeights_.erase(rowHeights_.begin() + row);
    rowToolTips_.erase(rowToolTips_.begin() + row);
    endRemoveRows();
}

// Cells lose their own colours, alignment and font marks along with the text, and so fall back to
// the defaults. Row heights, column widths, column alignments, key columns and the tooltip rule
// stay.
void GridModel::clear()
{
    beginResetModel();
    for (auto& row : cells_)
        for (auto& each : row)
            each = Cell{};
    std::fill(rowToolTips_.begin(), rowToolTips_.end(), 0);
    endResetModel();
}

void GridModel::setCellBackColor(int row, int col, std::uint32_t color)
{
    if (Cell* found = cell(row, col)) {
        found->back = color;
        cellChanged(row, col);
    }
}

void GridModel::setCellForeColor(int row, int col, std::uint32_t color)
{
    if (Cell* found = cell(row, col)) {
        found->fore = color;
        cellChanged(row, col);
    }
}

// Gives only the colour set on the cell itself. No value means either that the cell has none of
// its own or that it lies outside the grid; the fallback to the grid's colour happens in data().
std::optional<std::uint32_t> GridModel::cellBackColor(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found ? found->back : std::nullopt;
}

std::optional<std::uint32_t> GridModel::cellForeColor(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found ? found->fore : std::nullopt;
}

void GridModel::setCellFontBold(int row, int col, bool bold)
{
    if (Cell* found = cell(row, col)) {
        found->bold = bold;
        cellChanged(row, col);
    }
}

bool GridModel::cellFontBold(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found && found->bold;
}

void GridModel::setCellFontUnderline(int row, int col, bool underline)
{
    if (Cell* found = cell(row, col)) {
        found->underline = underline;
        cellChanged(row, col);
    }
}

bool GridModel::cellFontUnderline(int row, int col) const
{
    const Cell* found = cell(row, col);
    return found && found->underline;
}

void GridModel::setCellAlignment(int row, int col, GridAlign align)
{
    if (Cell* found = cell(row, col)) {
        found->align = align;
        cellChanged(row, col);
    }
}

void GridModel::setColAlignment(int col, GridAlign align)
{
    if (col >= 0 && col < cols_)
        colAlign_[size_t(col)] = align;
}

// The cell's own alignment wins, then the column's, then General. Setting General on a cell is
// therefore not the same as leaving it unset: it overrides the column.
GridAlign GridModel::cellAlignment(int row, int col) const
{
    const Cell* found = cell(row, col);
    if (found && found->align)
        return *found->align;
    return col >= 0 && col < cols_ ? colAlign_[size_t(col)] : GridAlign::General;
}

void GridModel::setBackColor(std::uint32_t color)
{
    backColor_ = color;
}

void GridModel::setForeColor(std::uint32_t color)
{
    foreColor_ = color;
}

void GridModel::setBackColorFixed(std::uint32_t color)
{
    backColorFixed_ = color;
}

void GridModel::setForeColorFixed(std::uint32_t color)
{
    foreColorFixed_ = color;
}

int GridModel::colWidth(int col) const
{
    // Any negative stored width reads as the default, not just -1, while 0 is kept as a real
    // width.
    if (col < 0 || col >= cols_ || colWidths_[size_t(col)] < 0)
        return DefaultColWidth;
    return colWidths_[size_t(col)];
}

void GridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_) {
        colWidths_[size_t(col)] = twips;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

int GridModel::rowHeight(int row) const
{
    if (row < 0 || row >= rows() || rowHeights_[size_t(row)] < 0)
        return DefaultRowHeight;
    return rowHeights_[size_t(row)];
}

void GridModel::setRowHeight(int row, int twips)
{
    if (row >= 0 && row < rows()) {
        rowHeights_[size_t(row)] = twips;
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

void GridModel::setKeyCol(int col, bool key)
{
    if (col >= 0 && col < cols_) {
        keyCols_[size_t(col)] = key;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

bool GridModel::isKeyCol(int col) const
{
    return col >= 0 && col < cols_ && keyCols_[size_t(col)];
}

// A row outside the grid still gives one empty string for each key column, because text() reads as
// empty there; the length of the list depends on the columns alone.
QStringList GridModel::rowKey(int row) const
{
    QStringList key;
    for (int col = 0; col < cols_; ++col)
        if (keyCols_[size_t(col)])
            key << text(row, col);
    return key;
}

void GridModel::setRowToolTip(int row, bool on)
{
    if (row >= 0 && row < rows())
        rowToolTips_[size_t(row)] = on;
}

bool GridModel::rowToolTip(int row) const
{
    return row >= 0 && row < rows() && rowToolTips_[size_t(row)];
}

QString GridModel::toolTip(int row, int col) const
{
    // The default rule has lastCol -1, which every real column exceeds, so no cell has a tooltip
    // until a rule is set, even on marked rows.
    if (!rowToolTip(row) || col < toolTipRule_.firstCol || col > toolTipRule_.lastCol)
        return {};
    // textCol need not lie between firstCol and lastCol, and a textCol outside the grid gives an
    // empty tooltip.
    return text(row, toolTipRule_.textCol);
}

namespace {

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    // The whole trimmed text must be a number in C locale form: " 12 " gives 12, while "12a",
    // "1,5" and an empty text give none.
    const double number = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Negative when a sorts before b in ascending order.
int compareCells(const QString& a, const QString& b, GridSort order)
{
    switch (order) {
    case GridSort::GenericAscending:
    case GridSort::GenericDescending: {
        const auto x = numberOf(a);
        const auto y = numberOf(b);
        // "9" comes before "10" here because both are numbers; as text it would come after. One
        // cell that is no number is enough to compare the pair as text.
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        return QString::compare(a, b, Qt::CaseInsensitive);
    }
    case GridSort::NumericAscending:
    case GridSort::NumericDescending: {
        // "abc" and an empty cell both count as 0, so they tie with "0" and fall between "-1" and
        // "1".
        const double x = numberOf(a).value_or(0.0);
        const double y = numberOf(b).value_or(0.0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case GridSort::StringNoCaseAscending:
    case GridSort::StringNoCaseDescending:
        return QString::compare(a, b, Qt::CaseInsensitive);
    default:
        return QString::compare(a, b, Qt::CaseSensitive);
    }
}

bool descending(GridSort order)
{
    return order == GridSort::GenericDescending || order == GridSort::NumericDescending
        || order == GridSort::StringNoCaseDescending || order == GridSort::StringDescending;
}

} // namespace

void GridModel::sort(const std::vector<int>& keyCols, GridSort order)
{
    // In an empty grid the last row is -1, which sortRows takes as nothing to sort.
    sortRows(fixedRows_, rows() - 1, keyCols, order);
}

void GridModel::sortRows(int firstRow, int lastRow, const std::vector<int>& keyCols, GridSort order)
{
    firstRow = std::max(firstRow, fixedRows_);
    lastRow = std::min(lastRow, rows() - 1);
    // Fewer than two rows in the range leave nothing to reorder, so views get no layout signals.
    if (order == GridSort::None || firstRow >= lastRow)
        return;
    emit layoutAboutToBeChanged();
    const bool down = descending(order);
    const auto first = size_t(firstRow);
    const auto end = size_t(lastRow) + 1;
    std::vector<size_t> sorted(end - first);
    std::iota(sorted.begin(), sorted.end(), first);
    // Sorts row numbers, not rows, so cells_ stays unmoved while the comparison reads it.
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        for (int col : keyCols) {
            // Key columns outside the grid are passed over. If none is left, all rows tie and the
            // stable sort keeps their order.
            if (col < 0 || col >= cols_)
                continue;
            const int result = compareCells(cells_[a][size_t(col)].text, cells_[b][size_t(col)].text, order);
            // Descending order turns the comparison round instead of reversing the finished list,
            // so tied rows keep their earlier order in both directions.
            if (result != 0)
                return down ? result > 0 : result < 0;
        }
        return false;
    });
    // Each row takes its cells, its height and its tooltip mark to its new place.
    std::vector<std::vector<Cell>> cells;
    std::vector<int> heights;
    std::vector<char> toolTips;
    // The rows go through temporary vectors because source and target are the same range. With
    // first 1 and sorted {3, 1, 2}, row 3 moves to row 1, and a direct write would destroy the old
    // row 1 before it was placed.
    for (size_t from : sorted) {
        cells.push_back(std::move(cells_[from]));
        heights.push_back(rowHeights_[from]);
        toolTips.push_back(rowToolTips_[from]);
    }
    for (size_t at = 0; at < sorted.size(); ++at) {
        cells_[first + at] = std::move(cells[at]);
        rowHeights_[first + at] = heights[at];
        rowToolTips_[first + at] = toolTips[at];
    }
    emit layoutChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children; Qt expects 0 for them.
    return parent.isValid() ? 0 : rows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

namespace {

Qt::Alignment qtAlignment(GridAlign align, const QString& text)
{
    switch (align) {
    case GridAlign::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case GridAlign::LeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case GridAlign::LeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case GridAlign::CenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case GridAlign::CenterCenter:
        return Qt::AlignCenter;
    case GridAlign::CenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case GridAlign::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case GridAlign::RightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::RightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    case GridAlign::General:
        break;
    }
    // General is decided by the text: "12.5" goes to the right, "12 pts" and an empty cell to the
    // left, all centred vertically.
    return (numberOf(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row and column -1, so the range check in cell() covers it too.
    const Cell* found = cell(index.row(), index.column());
    if (!found)
        return {};
    const bool fixed = index.row() < fixedRows_ || index.column() < fixedCols_;
    switch (role) {
    case Qt::DisplayRole:
        return found->text;
    case BackColorRole:
        // The cell's colour is optional, so black (0) set on a cell counts as its own colour and
        // is not replaced by the default.
        return found->back.value_or(fixed ? backColorFixed_ : backColor_);
    case ForeColorRole:
        return found->fore.value_or(fixed ? foreColorFixed_ : foreColor_);
    case Qt::TextAlignmentRole:
        return int(qtAlignment(cellAlignment(index.row(), index.column()), found->text));
    case BoldRole:
        return found->bold;
    case UnderlineRole:
        return found->underline;
    case KeyRole:
        return rowKey(index.row());
    case KeyColRole:
        return isKeyCol(index.column());
    case Qt::ToolTipRole: {
        const QString tip = toolTip(index.row(), index.column());
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}
