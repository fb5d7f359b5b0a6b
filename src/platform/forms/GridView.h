// The flexible grid on screen: shows a GridModel with its sizes in twips and reports the row
// and column under the mouse.
#pragma once

#include "platform/ui/GridModel.h"
#include "platform/ui/GridTableModel.h"

#include <QTableView>

#include <cstdint>
#include <memory>

class StandInScrollBars;

class GridView : public QTableView {
    Q_OBJECT
public:
    // Shows its own model, or the one given (which must outlive the view).
    explicit GridView(QWidget* parent = nullptr, GridModel* model = nullptr);
    // Shows whichever grid the table model holds, also after the table model replaces it (the
    // table model must outlive the view).
    GridView(QWidget* parent, GridTableModel* table);
    ~GridView() override;

    // The grid shown.
    GridModel& grid() { return table_ ? table_->grid() : *model_; }
    const GridModel& grid() const { return table_ ? table_->grid() : *model_; }

    // The current cell; setting it makes it the selected cell.
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    // The cell under the mouse at its last move over the grid; -1 when outside the cells.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // How the shown columns take the widths of the model: as they are, widened where the widest
    // text of a column needs more (no cell is drawn elided), or exactly as wide as that text. In
    // a grid that wraps its texts a column needs its longest word, and a row grows to the lines
    // its texts wrap onto.
    enum class ColumnFit { Model, AtLeastText, Text };
    // Applies the model's column widths and row heights, as the column fit says; called when they
    // change. Key columns, and columns narrower than a pixel in the model, are hidden.
    void applySizes();
    void setColumnFit(ColumnFit fit);
    // While held, changes of the model's sizes are only noted, and applied once when the hold ends
    // or the grid is shown: a hidden grid whose texts grow by thousands of marks would otherwise
    // measure every text again at each of them. An explicit applySizes still applies at once.
    void holdSizes(bool hold);
    // For a grid drawn without the cells' margins: a column narrower than its widest text and
    // `gap` pixels takes the room the other columns can spare, the columns as wide as before in all.
    void shareRoomWithTexts(int gap);
    // The size that shows every row and column without scroll bars, the frame included.
    QSize wholeSize() const;
    // Sized to show every row and column, but reaching no farther than `limit` (a point of the
    // parent): what does not fit then scrolls, with room kept for the scroll bar, and the rows in
    // view end on a whole one.
    void fitWithin(const QPoint& limit);
    // The tallest height within `room` pixels that ends on a whole row: the frame, `under` pixels
    // below the rows (a scroll bar across) and the rows from the first while they fit whole; the
    // whole room when not even the first fits.
    int wholeRowsHeight(int room, int under = 0) const;
    // `room` pixels tall when every row fits in it; else as tall as the whole rows that fit, over a
    // scroll bar across when the columns are wider than the grid. The width stays.
    void endOnWholeRows(int room);
    // Lines between cells in a colour number.
    void setGridColor(std::uint32_t color);
    // Back colour of the area beyond the cells.
    void setBackColorBkg(std::uint32_t color);
    // The selected cells' colours; by default the cell's own.
    void setSelectionColors(std::uint32_t back, std::uint32_t fore);
    bool hasSelectionColors() const { return hasSelectionColors_; }
    // Turns painting off while a grid is refilled, and on again.
    void setRedraw(bool on);

signals:
    void hoverChanged(int row, int col);
    void cellPressed(int row, int col, Qt::MouseButton button);
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    // The current cell moved by a key (an arrow, Page Down, Home, ...).
    void currentMovedByKey(int row, int col);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUp();
    void modelSizesChanged();
    void fitColumnsToText();
    int textWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void fitRowsToWrappedText(QStyleOptionViewItem option);

    GridModel* model_ = nullptr;
    GridTableModel* table_ = nullptr;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    int pressedRow_ = -1;
    int pressedCol_ = -1;
    bool hasSelectionColors_ = false;
    ColumnFit columnFit_ = ColumnFit::Model;
    bool sizesHeld_ = false;
    bool sizesPending_ = false;
    // Disabled, the grid can still be scrolled over.
    std::unique_ptr<StandInScrollBars> standInScrollBars_;
};
