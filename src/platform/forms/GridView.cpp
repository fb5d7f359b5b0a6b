// The flexible grid's view: QTableView without headers, sized in twips, with hover tracking.
#include "platform/forms/GridView.h"

#include "platform/forms/Colors.h"
#include "platform/forms/ColumnRoom.h"
#include "platform/forms/GridFrameStyle.h"
#include "platform/forms/StandInScrollBars.h"
#include "platform/forms/Twips.h"

#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Whether a grid of `whole` size shown in `room` scrolls down and across: a bar of `bar` pixels
// for one direction takes room from the other.
std::pair<bool, bool> scrollBarsNeeded(const QSize& whole, const QSize& room, int bar)
{
    // Height is looked at twice because a bar across can itself push the rows out. With a whole of
    // 120 by 75, a room of 100 by 80 and a bar of 10, the rows fit at first, the columns do not,
    // and 75 + 10 > 80 then needs the bar down too. No third look is needed, as across is already
    // true whenever down changes here.
    bool down = whole.height() > room.height();
    const bool across = whole.width() + (down ? bar : 0) > room.width();
    down = down || (across && whole.height() + bar > room.height());
    return {down, across};
}

// Puts the model's colours and weight for each cell into the style option. The base class's
// sizeHint goes through initStyleOption as well, so a bold cell is also measured bold when columns
// are fitted.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class goes first: it fills the option's font, palette and state, which the
        // lines below then change.
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = winColor(index.data(GridModel::BackColorRole).toUInt());
        option->palette.setColor(QPalette::Text, winColor(index.data(GridModel::ForeColorRole).toUInt()));
        if (index.data(GridModel::BoldRole).toBool())
            option->font.setBold(true);
        if (index.data(GridModel::UnderlineRole).toBool())
            option->font.setUnderline(true);
        // Selection shows the cell's own colours unless the view sets selection colours.
        option->state &= ~QStyle::State_HasFocus;
        const auto* view = qobject_cast<const GridView*>(option->widget);
        if (view && !view->hasSelectionColors())
            option->state &= ~QStyle::State_Selected;
    }
};

} // namespace

// A model made here is a child of the view and goes with it; one passed in stays its owner's.
// table_ stays null, which is how grid() knows to answer with model_.
GridView::GridView(QWidget* parent, GridModel* model)
    : QTableView(parent)
    , model_(model ? model : new GridModel(this))
{
    setModel(model_);
    setUp();
}

GridView::GridView(QWidget* parent, GridTableModel* table)
    : QTableView(parent)
    , table_(table)
{
    setModel(table_);
    setUp();
}

// Defined here, where StandInScrollBars is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
GridView::~GridView() = default;

void GridView::setUp()
{
    setStyle(gridFrameStyle());
    standInScrollBars_ = std::make_unique<StandInScrollBars>(*this);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's own minimum section size would hold narrow columns and low rows
    // above the model's sizes.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the window's next control; the arrow keys move within the grid.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setMouseTracking(true);
    // Both constructors call setModel before setUp, so the headers connected to the model first
    // and have their sections for new rows by the time the sizes are set.
    connect(model(), &QAbstractItemModel::modelReset, this, &GridView::modelSizesChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &GridView::modelSizesChanged);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &GridView::modelSizesChanged);
    applySizes();
}

int GridView::row() const
{
    // With no current cell this is the first row past the fixed ones, held to the last row: 1 for
    // one fixed row of three, 0 when the only row is fixed, and -1 in a grid without rows.
    return currentIndex().isValid() ? currentIndex().row() : std::min(grid().fixedRows(), grid().rows() - 1);
}

int GridView::col() const
{
    return currentIndex().isValid() ? currentIndex().column() : std::min(grid().fixedCols(), grid().cols() - 1);
}

void GridView::setRow(int row)
{
    setCurrentIndex(model()->index(row, std::max(col(), 0)));
}

void GridView::setCol(int col)
{
    setCurrentIndex(model()->index(std::max(row(), 0), col));
}

void GridView::modelSizesChanged()
{
    // Only a hidden grid puts the work off; a visible one takes new sizes at once even while held.
    // Any number of changes leaves one flag, and so one pass.
    if (sizesHeld_ && !isVisible())
        sizesPending_ = true;
    else
        applySizes();
}

void GridView::holdSizes(bool hold)
{
    // Holds are not counted: one call with false ends them all, and applies what is pending even
    // if the grid is still hidden.
    sizesHeld_ = hold;
    if (!hold && sizesPending_)
        applySizes();
}

void GridView::showEvent(QShowEvent* event)
{
    if (sizesPending_)
        applySizes();
    QTableView::showEvent(event);
}

void GridView::applySizes()
{
    // Each pass starts again from the model's sizes, not from those of an earlier fit, so a column
    // widened for a long text narrows again once that text is gone.
    sizesPending_ = false;
    const GridModel& shown = grid();
    for (int col = 0; col < shown.cols(); ++col) {
        const int pixels = twipsToPixels(shown.colWidth(col));
        // Set both ways, so a column comes back when it stops being a key column or gains a width.
        setColumnHidden(col, shown.isKeyCol(col) || pixels == 0);
        setColumnWidth(col, pixels);
    }
    for (int row = 0; row < shown.rows(); ++row)
        setRowHeight(row, twipsToPixels(shown.rowHeight(row)));
    if (columnFit_ != ColumnFit::Model)
        fitColumnsToText();
}

void GridView::setColumnFit(ColumnFit fit)
{
    columnFit_ = fit;
    applySizes();
}

void GridView::shareRoomWithTexts(int gap)
{
    // Works on the widths the columns have now, and lasts until the next applySizes sets them from
    // the model again.
    const GridModel& shown = grid();
    const int line = showGrid() ? 1 : 0;
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    std::vector<int> widths;
    std::vector<int> needed;
    for (int col = 0; col < shown.cols(); ++col) {
        int widest = 0;
        for (int row = 0; row < shown.rows(); ++row) {
            const QModelIndex index = model()->index(row, col);
            const QFontMetrics& metrics = index.data(GridModel::BoldRole).toBool() ? bold : plain;
            widest = std::max(widest, metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()));
        }
        const bool shownCol = !isColumnHidden(col);
        // Hidden columns go in as zeros so that positions in both lists stay column numbers. With
        // a widest text of 40, a gap of 4 and grid lines shown, a column needs 45; one without
        // text needs nothing and can give up room.
        widths.push_back(shownCol ? columnWidth(col) : 0);
        needed.push_back(shownCol && widest > 0 ? widest + gap + line : 0);
    }
    shareColumnRoom(widths, needed);
    for (int col = 0; col < shown.cols(); ++col)
        if (!isColumnHidden(col))
            setColumnWidth(col, widths[std::size_t(col)]);
}

void GridView::fitColumnsToText()
{
    const GridModel& shown = grid();
    const int line = showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    // Brings in the view's font, its word wrap and the grid itself as the widget, by which
    // gridFrameStyle knows to measure the cell its own way.
    initViewItemOption(&option);
    // A text of one weight measures alike in every cell of a column: a grid of thousands of rows
    // of few texts (a chart grid of every player of a season) measures each of them once.
    QHash<QString, int> measured;
    for (int col = 0; col < shown.cols(); ++col) {
        if (isColumnHidden(col))
            continue;
        measured.clear();
        int widest = 0;
        for (int row = 0; row < shown.rows(); ++row) {
            const QModelIndex index = model()->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (isRowHidden(row) || text.isEmpty())
                continue;
            // The weight leads the key, so a bold "Total" ("b-Total") and a plain one ("--Total")
            // are measured apart.
            const QString key = QLatin1String(index.data(GridModel::BoldRole).toBool() ? "b" : "-")
                + QLatin1String(index.data(GridModel::UnderlineRole).toBool() ? "u" : "-") + text;
            auto known = measured.constFind(key);
            if (known == measured.constEnd())
                known = measured.insert(key, textWidth(option, index));
            widest = std::max(widest, *known);
        }
        // For a widest text of 50 and a line of 1, a column of 80 becomes 51 under Text but stays
        // 80 under AtLeastText; a column of 40 becomes 51 under both. A column without texts keeps
        // the model's width.
        if (columnFit_ == ColumnFit::Text && widest > 0)
            setColumnWidth(col, widest + line);
        else if (widest + line > columnWidth(col))
            setColumnWidth(col, widest + line);
    }
    // Rows come after columns, since where a text wraps depends on the final column width.
    if (wordWrap())
        fitRowsToWrappedText(option);
}

int GridView::textWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int whole = itemDelegateForIndex(index)->sizeHint(option, index).width();
    if (!wordWrap())
        return whole;
    QFont cellFont = font();
    cellFont.setBold(index.data(GridModel::BoldRole).toBool());
    const QFontMetrics metrics(cellFont);
    const QString text = index.data(Qt::DisplayRole).toString();
    int longest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    // Swaps the whole text's width for its longest word's and keeps the margins: a cell of 108
    // with a text of 100 and a longest word of 45 needs 53. A single word gives the whole width
    // back.
    return whole - metrics.horizontalAdvance(text) + longest;
}

void GridView::fitRowsToWrappedText(QStyleOptionViewItem option)
{
    const GridModel& shown = grid();
    const int line = showGrid() ? 1 : 0;
    for (int row = 0; row < shown.rows(); ++row) {
        if (isRowHidden(row))
            continue;
        int highest = 0;
        for (int col = 0; col < shown.cols(); ++col) {
            const QModelIndex index = model()->index(row, col);
            if (isColumnHidden(col) || index.data(Qt::DisplayRole).toString().isEmpty())
                continue;
            // The grid line takes a pixel of the cell: the text wraps in what is left.
            option.rect = QRect(0, 0, std::max(1, columnWidth(col) - line), std::max(1, rowHeight(row)));
            highest = std::max(highest, itemDelegateForIndex(index)->sizeHint(option, index).height());
        }
        // Rows only grow: with a line of 1, a highest text of 30 makes a row of 20 into 31 and
        // leaves one of 40 alone.
        if (highest + line > rowHeight(row))
            setRowHeight(row, highest + line);
    }
}

QSize GridView::wholeSize() const
{
    int width = 2 * frameWidth();
    for (int col = 0; col < model()->columnCount(); ++col)
        if (!isColumnHidden(col))
            width += columnWidth(col);
    int height = 2 * frameWidth();
    for (int row = 0; row < model()->rowCount(); ++row)
        if (!isRowHidden(row))
            height += rowHeight(row);
    return {width, height};
}

void GridView::fitWithin(const QPoint& limit)
{
    const QSize whole = wholeSize();
    // The limit is in the parent's coordinates, so the grid's own position is taken off; the grid
    // must be in its place before this is called.
    const QSize room(std::max(1, limit.x() - x()), std::max(1, limit.y() - y()));
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto [down, across] = scrollBarsNeeded(whole, room, bar);
    // Take 25 rows of 20, a whole of 200 by 502, a room of 300 by 400 and a bar of 16. The rows
    // need a bar down, the width becomes 216, and the height ends at 382: the frame's 2 and 19
    // rows, as a twentieth would reach 402.
    QSize size = QSize(whole.width() + (down ? bar : 0), whole.height() + (across ? bar : 0)).boundedTo(room);
    if (down)
        size.setHeight(wholeRowsHeight(room.height(), across ? bar : 0));
    resize(size);
}

int GridView::wholeRowsHeight(int room, int under) const
{
    int height = 2 * frameWidth() + under;
    bool whole = false;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (isRowHidden(row))
            continue;
        // Stops at the first row that does not fit, even if a lower one after it would, because
        // the rows in view follow one another from the top.
        if (height + rowHeight(row) > room)
            break;
        height += rowHeight(row);
        whole = true;
    }
    return whole ? height : room;
}

void GridView::endOnWholeRows(int room)
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The present width counts as the room across, so a bar down can bring up one across, whose
    // height then comes off the rows.
    const auto [down, across] = scrollBarsNeeded(wholeSize(), QSize(width(), room), bar);
    resize(width(), down ? wholeRowsHeight(room, across ? bar : 0) : room);
}

void GridView::setGridColor(std::uint32_t color)
{
    QTableView::setGridStyle(Qt::SolidLine);
    // Added to the end of the sheet, so earlier rules stay and the latest line colour wins.
    setStyleSheet(styleSheet() + QStringLiteral(" QTableView { gridline-color: %1; }").arg(winColor(color).name()));
}

void GridView::setBackColorBkg(std::uint32_t color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, winColor(color));
    colours.setColor(QPalette::Window, winColor(color));
    setPalette(colours);
}

void GridView::setSelectionColors(std::uint32_t back, std::uint32_t fore)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, winColor(back));
    colours.setColor(QPalette::HighlightedText, winColor(fore));
    setPalette(colours);
    // GridDelegate reads this; until it is set, cells are drawn as if not selected and the
    // highlight colours do not show.
    hasSelectionColors_ = true;
}

void GridView::setRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const int row = at.isValid() ? at.row() : -1;
    const int col = at.isValid() ? at.column() : -1;
    if (row != mouseRow_ || col != mouseCol_) {
        mouseRow_ = row;
        mouseCol_ = col;
    }
    // Sent on each move, also within one cell, and after the members are set, so a listener reads
    // the same cell from mouseRow() and mouseCol().
    emit hoverChanged(row, col);
    QTableView::mouseMoveEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // A press beyond the cells stores -1, which no valid cell matches at the release.
    pressedRow_ = at.isValid() ? at.row() : -1;
    pressedCol_ = at.isValid() ? at.column() : -1;
    mouseRow_ = pressedRow_;
    mouseCol_ = pressedCol_;
    QTableView::mousePressEvent(event);
    // Sent after the base class has handled the press, so listeners find the current cell already
    // moved.
    if (at.isValid())
        emit cellPressed(at.row(), at.column(), event->button());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    // A click needs press and release on the same cell; a drag to another cell reports none.
    if (at.isValid() && at.row() == pressedRow_ && at.column() == pressedCol_)
        emit cellClicked(at.row(), at.column());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    // The pressed cell is left as it was, so the release that ends a double click reports
    // cellClicked once more.
    if (at.isValid())
        emit cellDoubleClicked(at.row(), at.column());
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    // Comparing before and after keeps quiet for keys that move nothing, such as Up in the top
    // row. Moves made through setRow or setCol do not pass here and send no signal.
    if (now.isValid() && now != before)
        emit currentMovedByKey(now.row(), now.column());
}

void GridView::leaveEvent(QEvent* event)
{
    // No hoverChanged is sent on leaving; that the mouse is gone shows only in mouseRow() and
    // mouseCol().
    mouseRow_ = -1;
    mouseCol_ = -1;
    QTableView::leaveEvent(event);
}
