// A window's controls on a page that scrolls only in a window smaller than they need.
#include "platform/forms/ScrollingPage.h"

#include "platform/forms/GridView.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window of fixed places on a patterned background, as the game's windows are drawn: a caption
// at the top, a hidden label and a button at the foot, 400 by 300.
struct PlacedWindow {
    // The members below are created before this body runs, so the body can place them at once.
    PlacedWindow()
    {
        QImage pattern(8, 8, QImage::Format_RGB32);
        // No two pixels of the 8 by 8 tile have the same colour, so a background shifted by even
        // one pixel changes the grabbed image.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pattern.setPixel(x, y, qRgb(x * 30, y * 30, 90));
        QPalette palette = window->palette();
        palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(pattern)));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        caption->setGeometry(10, 10, 200, 20);
        caption->setAutoFillBackground(true);
        hidden->setGeometry(10, 100, 100, 20);
        // Qt hides a widget that is moved to another parent. The page therefore has to show the
        // moved controls again, yet leave alone one that was hidden beforehand, as this one is.
        hidden->hide();
        button->setGeometry(300, 260, 90, 30);
        window->resize(400, 300);
    }

    // Declared first because the controls take it as their parent while they are initialised. They
    // are plain pointers: Qt's parent and child tree deletes them, not this struct.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* caption = new QLabel(QStringLiteral("Caption"), window.get());
    QLabel* hidden = new QLabel(QStringLiteral("Hidden"), window.get());
    QPushButton* button = new QPushButton(QStringLiteral("Close"), window.get());
};

} // namespace

TEST(ScrollingPage, AWindowAsLargeAsItsPageLooksAndStandsAsWithoutOne)
{
    PlacedWindow plain;
    plain.window->show();
    const QImage before = plain.window->grab().toImage();

    PlacedWindow paged;
    // The page is made after the controls, as it takes over those it finds in the window.
    auto* page = new ScrollingPage(*paged.window);
    // The far edges of the button: 300 + 90 across and 260 + 30 down.
    page->setLeastSize({390, 290});
    paged.window->show();
    EXPECT_EQ(paged.window->grab().toImage(), before);
    EXPECT_FALSE(page->scrolls());
    EXPECT_EQ(page->page()->size(), QSize(400, 300));
    EXPECT_EQ(paged.button->parentWidget(), page->page());
    EXPECT_EQ(paged.button->geometry(), QRect(300, 260, 90, 30));
    EXPECT_TRUE(paged.caption->isVisible());
    // isVisibleTo asks whether the label would show along with its window, so it tells a label
    // hidden by itself from one whose window is hidden.
    EXPECT_FALSE(paged.hidden->isVisibleTo(paged.window.get()));
}

TEST(ScrollingPage, AShorterOrNarrowerWindowScrollsToEveryControlWhole)
{
    const QSize least(390, 290);
    // Each case gives a window size and the bars expected in it. A bar takes room from the other
    // direction: with a bar of 16 pixels, a window of 400 by 250 keeps 384 across, less than the
    // 390 needed, while one of 420 keeps 404.
    const struct {
        QSize window;
        bool down;
        bool across;
    } cases[] = {
        {{420, 250}, true, false},
        {{400, 250}, true, true}, // the bar down leaves too little room across
        {{500, 400}, false, false},
        {{300, 400}, false, true},
        {{300, 200}, true, true},
        {{395, 295}, false, false},
    };
    for (const auto& c : cases) {
        const QString size = QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height());
        PlacedWindow paged;
        auto* page = new ScrollingPage(*paged.window);
        page->setLeastSize(least);
        paged.window->resize(c.window);
        paged.window->show();
        // The bar's thickness comes from the style in use. The table holds for bars of 11 to 30
        // pixels, as 400 less the bar must fall below 390 and 420 less the bar must not.
        const int bar = page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page);
        const QSize room(c.window.width() - (c.down ? bar : 0), c.window.height() - (c.across ? bar : 0));
        EXPECT_EQ(page->geometry(), paged.window->rect()) << qPrintable(size);
        EXPECT_EQ(page->verticalScrollBar()->isVisible(), c.down) << qPrintable(size);
        EXPECT_EQ(page->horizontalScrollBar()->isVisible(), c.across) << qPrintable(size);
        EXPECT_EQ(page->scrolls(), c.down || c.across) << qPrintable(size);
        // The page fills the room left but never shrinks below its least size. In the 420 by 250
        // case, with a bar of 16 pixels, it is 404 by 290.
        EXPECT_EQ(page->page()->size(), room.expandedTo(least)) << qPrintable(size);
        // The button ends at the bottom right corner of the least size, so it comes into view
        // whole only if both bars reach their full range.
        page->ensureWidgetVisible(paged.button, 0, 0);
        const QRect button(paged.button->mapTo(page->viewport(), QPoint(0, 0)), paged.button->size());
        EXPECT_TRUE(page->viewport()->rect().contains(button)) << qPrintable(size);
    }
}

TEST(ScrollingPage, ADisabledGridsStandInScrollBarsDoNotStopTheControlsMoving)
{
    QWidget window;
    window.resize(400, 300);
    auto* grid = new GridView(&window);
    grid->setObjectName(QStringLiteral("grdRows"));
    grid->grid().setCols(12);
    grid->grid().setRows(30);
    for (int col = 0; col < 12; ++col)
        grid->grid().setColWidth(col, 1500);
    // Twelve wide columns and thirty rows are far more than 300 by 200 pixels can show, so the
    // grid needs both scroll bars.
    grid->setGeometry(10, 10, 300, 200);
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    button->setGeometry(300, 260, 90, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid->setEnabled(false);
    // Makes sure of the situation under test: the two bars are children of the window itself, so
    // the page meets them among the controls it has to move.
    ASSERT_EQ(window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).size(), 2) << "the grid's stand-ins";

    ScrollingPage page(window);
    EXPECT_EQ(grid->parentWidget(), page.widget());
    EXPECT_EQ(button->parentWidget(), page.widget());
}
