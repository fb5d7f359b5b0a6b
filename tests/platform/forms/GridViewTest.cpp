// The grid on screen: sizes in pixels, the row under the mouse, presses.
#include "platform/forms/GridView.h"
#include "platform/forms/Colors.h"
#include "platform/forms/GridFrameStyle.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

// Drives a real grid widget: a test fills the view's grid in twips, has it sized or shown, then
// checks pixel sizes, hidden columns, grabbed colours or scroll bars. Fifteen twips make a pixel
// and a part of one is dropped, so 3975 becomes 265. Column fitting works on top of those widths,
// and applySizes starts again from the grid's own widths with the chosen fit still in force. The
// tests of mouse, wheel and scroll bar behaviour first wait for the window to be exposed. The one
// test that changes the application's style puts it back, because the whole process shares that
// style.
TEST(GridView, ShowsTwipsAsPixelsAndReportsTheCellUnderTheMouse)
{
    GridView view;
    view.grid().setCols(1);
    view.grid().setRows(3);
    view.grid().setColWidth(0, 3975);
    for (int row = 0; row < 3; ++row)
        view.grid().setText(row, 0, QStringLiteral("Row %1").arg(row));
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.columnWidth(0), 265);
    EXPECT_EQ(view.rowHeight(1), 16);

    QSignalSpy hover(&view, &GridView::hoverChanged);
    QSignalSpy pressed(&view, &GridView::cellPressed);
    // visualRect answers in viewport coordinates, so the point can go to the viewport's mouse
    // events as it stands.
    const QPoint rowTwo = view.visualRect(view.grid().index(2, 0)).center();
    QTest::mouseMove(view.viewport(), rowTwo);
    // An assertion that ends the test, because last() on an empty spy has no element to return.
    ASSERT_FALSE(hover.isEmpty());
    EXPECT_EQ(hover.last().at(0).toInt(), 2);
    EXPECT_EQ(view.mouseRow(), 2);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, rowTwo);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.first().at(0).toInt(), 2);
    // The signal carries the row first and the mouse button third; a right press has to be
    // reported just as a left one would be.
    EXPECT_EQ(pressed.first().at(2).value<Qt::MouseButton>(), Qt::RightButton);
}

TEST(GridView, TheCurrentCellKeepsItsOwnColoursUnlessSelectionColoursAreSet)
{
    GridView view;
    view.grid().setCols(1);
    view.grid().setRows(2);
    view.grid().setColWidth(0, 3000);
    for (int row = 0; row < 2; ++row)
        view.grid().setCellBackColor(row, 0, 0x8C60);
    view.resize(250, 100);
    view.show();
    view.setRow(1);
    // The sample lies two pixels into the cell at mid height, clear of its edges. visualRect
    // counts from the viewport while grab covers the frame too, so the point lands a frame's width
    // off, which two pixels of margin absorb.
    const auto backOfRowOne = [&view] {
        const QRect cell = view.visualRect(view.grid().index(1, 0));
        return view.grab().toImage().pixelColor(cell.left() + 2, cell.center().y());
    };
    // Row 1 is current here, yet 0x8C60 (red 0x60, green 0x8C, blue 0) still shows: being current
    // does not bring in the palette's highlight by itself.
    EXPECT_EQ(backOfRowOne(), winColor(0x8C60));

    // The first number is the background and the second the text. Red sits in the low byte, so
    // 0x0000FF is pure red and cannot be mistaken for the cell's own green.
    view.setSelectionColors(0x0000FF, 0xFFFFFF);
    EXPECT_EQ(backOfRowOne(), winColor(0x0000FF));
}

TEST(GridView, HidesKeyAndOneTwipColumnsAndFollowsTheGridItsTableModelShows)
{
    // The table model is declared before the view that shows it, so it is destroyed after the
    // view.
    GridTableModel table;
    GridView view(nullptr, &table);
    // Builds a grid whose first keyCols columns are key columns one twip wide; the others get 375
    // twips, or 25 pixels. Row 2 is set to 45 twips, or 3 pixels, to show that row heights are
    // carried over as well. Ownership passes to the table model through show.
    const auto grid = [](int cols, int keyCols) {
        auto built = std::make_unique<GridModel>();
        built->setCols(cols);
        built->setRows(3);
        for (int col = 0; col < cols; ++col)
            built->setColWidth(col, col < keyCols ? 1 : 375);
        for (int col = 0; col < keyCols; ++col)
            built->setKeyCol(col);
        built->setRowHeight(2, 45);
        return built;
    };
    table.show(grid(4, 2));
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(1));
    EXPECT_FALSE(view.isColumnHidden(2));
    EXPECT_EQ(view.columnWidth(2), 25);
    EXPECT_EQ(view.rowHeight(2), 3);

    // The second grid has one more column and one key column fewer, so hidden flags or widths left
    // from the first would show: column 1 must reappear and the new column 4 must get its 25
    // pixels.
    table.show(grid(5, 1));
    EXPECT_EQ(&view.grid(), &table.grid());
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_FALSE(view.isColumnHidden(1)) << "a key column of the old grid only";
    EXPECT_EQ(view.columnWidth(4), 25);

    // Ten twips come to no whole pixel. The view must hide the column on this change alone, with
    // no new grid shown and no call to applySizes.
    view.grid().setColWidth(3, 10);
    EXPECT_TRUE(view.isColumnHidden(3)) << "narrower than a pixel";
}

TEST(GridView, ColumnsFitTheirTextsAndTheGridItsCellsWithinALimit)
{
    QWidget parent;
    parent.resize(600, 400);
    auto* view = new GridView(&parent);
    view->grid().setCols(3);
    view->grid().setRows(4);
    for (int col = 0; col < 3; ++col)
        view->grid().setColWidth(col, 1500); // 100 pixels
    // Column 0 holds a text wider than its 100 pixels, column 1 a much narrower one and column 2
    // none, which gives each fit a column to widen, one to leave or shrink, and an empty one.
    view->grid().setText(1, 0, QStringLiteral("San Francisco Giants, a name longer than its column"));
    view->grid().setText(1, 1, QStringLiteral("W"));
    view->applySizes();
    EXPECT_EQ(view->columnWidth(1), 100);

    view->setColumnFit(GridView::ColumnFit::AtLeastText);
    const int name = view->columnWidth(0);
    EXPECT_GT(name, 100) << "widened to its text";
    EXPECT_EQ(view->columnWidth(1), 100) << "a wide enough column keeps its width";
    EXPECT_EQ(view->columnWidth(2), 100) << "an empty column too";
    view->setColumnFit(GridView::ColumnFit::Text);
    EXPECT_EQ(view->columnWidth(0), name);
    EXPECT_LT(view->columnWidth(1), 40) << "as narrow as its text";
    view->setColumnFit(GridView::ColumnFit::AtLeastText);
    // Sets the model's width to 20 pixels, well below the text. The fit has to be made again when
    // sizes are applied, or the column would drop to 20 and cut the name.
    view->grid().setColWidth(0, 300);
    view->applySizes();
    EXPECT_EQ(view->columnWidth(0), name) << "a model's width applied again is widened again";

    view->move(10, 10);
    // The limit is a bottom right corner in the parent's coordinates, not a size. From (10, 10), a
    // limit of (590, 390) leaves 580 by 380, more than the cells need.
    view->fitWithin(QPoint(590, 390));
    EXPECT_EQ(view->size(), view->wholeSize()) << "every cell shown";
    // Leaves 200 - 10 = 190 by 40 - 10 = 30 pixels. The columns are too wide for that, so a
    // horizontal bar takes part of the height and not even one row fits whole; the size then stays
    // at the limit.
    view->fitWithin(QPoint(200, 40));
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    EXPECT_EQ(view->size(), QSize(190, 30)) << "held to the limit, scrolling, with no row that fits whole";
    // Now the width is ample and only the height is short. Of the 30 pixels allowed, a 16-pixel
    // row and the two frame edges use 18; a second row would need 34, so the grid ends after the
    // first.
    view->fitWithin(QPoint(590, 40));
    EXPECT_EQ(view->size(), QSize(view->wholeSize().width() + bar, 2 * view->frameWidth() + view->rowHeight(0)))
        << "room for the scroll bar beside the rows, ending on the last whole row";
}

// A chart grid of every player of a large season holds thousands of rows of a few texts each: the
// fit measures each text of a weight once a column, and a bold one apart, so a draft of every player
// does not keep the window from answering for seconds.
TEST(GridView, TheFitMeasuresEachTextOfAColumnOnce)
{
    struct CountingDelegate : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            ++measured;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        // Mutable because sizeHint is const in Qt's interface and still has to count its calls.
        mutable int measured = 0;
    };
    QWidget parent;
    auto* view = new GridView(&parent);
    // setItemDelegate does not take ownership, so the view is made the delegate's parent and
    // deletes it.
    auto* counting = new CountingDelegate(view);
    view->setItemDelegate(counting);
    GridModel& grid = view->grid();
    grid.setCols(2);
    grid.setRows(1000);
    for (int row = 0; row < 1000; ++row) {
        grid.setText(row, 0, row % 2 ? QStringLiteral("HR") : QStringLiteral("1B"));
        grid.setText(row, 1, QStringLiteral("Player %1").arg(row));
    }
    // Row 7 is odd and holds "HR", so the same text now occurs in two weights. A fit that
    // remembered texts without their weight would measure one too few and could size the column
    // for the narrower form.
    grid.setCellFontBold(7, 0, true);
    // Setting up may already have asked for size hints; counting starts afresh so that only the
    // fit is measured.
    counting->measured = 0;
    view->setColumnFit(GridView::ColumnFit::Text);
    EXPECT_EQ(counting->measured, 3 + 1000) << "\"1B\", \"HR\" and a bold \"HR\"; every name";
}

TEST(GridView, ADisabledGridIsStillScrolledOverByStandInsThatMoveItsOwnScrollBars)
{
    QWidget window;
    window.resize(400, 300);
    auto* view = new GridView(&window);
    view->setObjectName(QStringLiteral("grdWide"));
    view->grid().setCols(12);
    view->grid().setRows(30);
    for (int col = 0; col < 12; ++col)
        view->grid().setColWidth(col, 1500);
    view->setGeometry(10, 10, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Looks at direct children of the window only. The grid's own scroll bars lie deeper, inside
    // the grid, and so are not counted.
    const auto standIns = [&window] {
        QList<QScrollBar*> shown;
        for (QScrollBar* bar : window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible() && bar->isEnabled())
                shown << bar;
        return shown;
    };
    EXPECT_TRUE(standIns().isEmpty()) << "an enabled grid scrolls itself";

    view->setEnabled(false);
    QScrollBar& own = *view->horizontalScrollBar();
    const QList<QScrollBar*> shown = standIns();
    ASSERT_EQ(shown.size(), 2) << "across and down";
    QScrollBar* across = shown[0]->orientation() == Qt::Horizontal ? shown[0] : shown[1];
    EXPECT_EQ(across->geometry(), QRect(own.mapTo(&window, QPoint(0, 0)), own.size())) << "over the grid's own";
    EXPECT_EQ(across->maximum(), own.maximum());
    across->setValue(across->maximum());
    EXPECT_EQ(own.value(), own.maximum()) << "the grid scrolled to its last column";
    view->scrollTo(view->grid().index(0, 0));
    EXPECT_EQ(across->value(), 0) << "and the stand-in follows the grid";
    // An angle delta of -120 is one notch of the wheel towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(view->verticalScrollBar()->value(), 0) << "the wheel over the grid turns it down";

    // Twelve columns of 100 pixels and thirty rows of 16 need 1200 by 480, so this size shows them
    // all, while 300 by 200 below is short both ways.
    view->resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_TRUE(standIns().isEmpty()) << "nothing to scroll once every cell shows";
    view->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(standIns().size(), 2);
    window.setEnabled(false);
    view->setEnabled(true);
    window.setEnabled(true);
    EXPECT_TRUE(standIns().isEmpty()) << "gone when the grid is enabled again";
}

// A grid drawn without margins keeps its width: a column short of its text borrows from the
// column with the most to spare.
TEST(GridView, AColumnShortOfItsTextTakesRoomTheOthersSpare)
{
    GridView view;
    view.setShowGrid(false);
    view.grid().setCols(3);
    view.grid().setRows(1);
    const int pixels[] = {40, 20, 40};
    const QString texts[] = {QStringLiteral("1"), QStringLiteral("125.1"), QString()};
    for (int col = 0; col < 3; ++col) {
        view.grid().setColWidth(col, 15 * pixels[col]);
        view.grid().setText(0, col, texts[col]);
    }
    view.applySizes();
    view.shareRoomWithTexts(2);
    // The 2 is the spare room passed to shareRoomWithTexts, added to the text's bare width.
    const int needed = QFontMetrics(view.font()).horizontalAdvance(texts[1]) + 2;
    // If the text already fitted in 20 pixels, nothing would be borrowed and the checks below
    // would prove nothing.
    ASSERT_GT(needed, 20);
    EXPECT_EQ(view.columnWidth(1), needed);
    EXPECT_EQ(view.columnWidth(0), 40);
    // The total stays at 100 pixels: if the text needed 34, the empty column would give 14 and
    // keep 26.
    EXPECT_EQ(view.columnWidth(2), 40 - (needed - 20)) << "the empty column spares the most";
}

// The windows size a grid to its rows and columns within a one-pixel frame. The Windows style's
// frame is two pixels, which took the last row and column under scroll bars; the frame stays one
// pixel under each style, and each style's other metrics stay its own.
TEST(GridView, AGridSizedToItsCellsShowsThemAllUnderEveryStyle)
{
    // The name is kept, not the pointer, because setStyle deletes the application's previous
    // style. The guard also runs when an ASSERT leaves the test early.
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    for (const char* name : {"fusion", "windows"}) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
        QWidget window;
        window.resize(400, 300);
        auto* view = new GridView(&window);
        view->grid().setCols(3);
        view->grid().setRows(3);
        for (int col = 0; col < 3; ++col)
            view->grid().setColWidth(col, 1500);
        view->applySizes();
        EXPECT_EQ(view->frameWidth(), 1) << name;
        // Room for the cells plus one pixel of frame on each side. With a two-pixel frame the
        // viewport would be two pixels short each way, and both scroll bars would appear.
        view->resize(3 * view->columnWidth(0) + 2, 3 * view->rowHeight(0) + 2);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(view->verticalScrollBar()->isVisible()) << name;
        EXPECT_EQ(view->viewport()->size(), QSize(3 * view->columnWidth(0), 3 * view->rowHeight(0))) << name;
        // The grid's style may change the frame width but must pass other metrics through, here
        // the scroll bar's thickness.
        EXPECT_EQ(view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view),
            QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent))
            << name;
    }
}

namespace {

// GNOME's style asks six pixels more across and down for a cell than the room it draws the cell's
// text in.
class PaddedCellsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        const QSize asked = QProxyStyle::sizeFromContents(type, option, size, widget);
        // Only item view cells are padded, so any difference between the two grids below comes
        // from how cells are measured.
        return type == CT_ItemViewItem ? asked + QSize(6, 6) : asked;
    }
};

} // namespace

// Columns fitted to their texts, and rows to their wrapped texts, take what the style draws the
// texts in: under a style that asks more, the standings' columns grew past their room and hid the
// last ones under a scroll bar, and the box score's grids lost their last line under one.
TEST(GridView, CellsFitTheRoomTheStyleDrawsTheirTextsIn)
{
    QWidget window;
    window.resize(600, 300);
    const QStringList names{QStringLiteral("Los Angeles Dodgers"), QStringLiteral("(HR)")};
    const auto fitted = [&](GridView& view, bool wrap) {
        view.grid().setCols(2);
        view.grid().setRows(2);
        for (int col = 0; col < 2; ++col) {
            // 150 twips are 10 pixels, too narrow for either name, so the final widths have to
            // come from the fit.
            view.grid().setColWidth(col, 150);
            view.grid().setText(1, col, names[col]);
        }
        view.setWordWrap(wrap);
        view.setColumnFit(GridView::ColumnFit::Text);
        view.resize(view.wholeSize());
    };
    // This grid sets no style of its own and serves as the yardstick for the padded one.
    auto* plain = new GridView(&window);
    fitted(*plain, false);
    auto* padded = new GridView(&window);
    padded->setStyle(gridStyleOver(new PaddedCellsStyle(QStyleFactory::create(QStringLiteral("fusion")))));
    fitted(*padded, false);
    padded->move(0, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int col = 0; col < 2; ++col) {
        EXPECT_EQ(padded->columnWidth(col), plain->columnWidth(col)) << qPrintable(names[col]);
        // Equal widths alone could mean that both grids cut the text, so the room the text is
        // really drawn in is checked too, with two pixels of tolerance.
        EXPECT_GE(drawnTextWidth(*padded, padded->model()->index(1, col)),
            QFontMetrics(padded->font()).horizontalAdvance(names[col]) - 2)
            << qPrintable(names[col]) << " drawn whole";
    }
    EXPECT_EQ(padded->width(), plain->width());

    // Both grids are filled again with wrapping on, so that the extra height the style asks for is
    // tested as its extra width was.
    fitted(*plain, true);
    fitted(*padded, true);
    EXPECT_EQ(padded->rowHeight(1), plain->rowHeight(1)) << "a wrapped row";
}
