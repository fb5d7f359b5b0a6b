// The clubs' batters and pitchers grids down the score sheet and box score windows.
#include "game/windows/ClubGridsLayout.h"

#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"

#include <QStyle>

#include <algorithm>

namespace {

// A grid and its design top and height in twips.
struct ClubGridPlace {
    GridView* grid;
    int top;
    int height;
};

int scrollBarExtent(const GridView& grid)
{
    return grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

bool barAcross(const GridView& grid, bool down)
{
    return grid.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
        && grid.wholeSize().width() + (down ? scrollBarExtent(grid) : 0) > grid.width();
}

// The height that shows every row, with the bar across its columns would want.
int neededHeight(const GridView& grid)
{
    const bool down = grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    return grid.wholeSize().height() + (barAcross(grid, down) ? scrollBarExtent(grid) : 0);
}

// Sizes the grid within `room` pixels of height and the page's width; returns its height.
int fitGrid(QWidget& page, GridView& grid, int room)
{
    const int bar = scrollBarExtent(grid);
    const QSize whole = grid.wholeSize();
    const Qt::ScrollBarPolicy policy = grid.verticalScrollBarPolicy();
    const bool down = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && neededHeight(grid) > room);
    if (down && whole.width() + bar > grid.width())
        grid.setFixedWidth(std::max(grid.width(), std::min(whole.width() + bar, page.width() - grid.x())));
    const int under = barAcross(grid, down) ? bar : 0;
    const int height = whole.height() + under <= room ? whole.height() + under : grid.wholeRowsHeight(room, under);
    grid.resize(grid.width(), height);
    return height;
}

} // namespace

void layOutClubGrids(QWidget& page, const ClubGrids& grids, int bottomMargin)
{
    const std::array<ClubGridPlace, 4> places{
        {{grids[0], ClubBattersTop[0], ClubBattersHeight}, {grids[1], ClubPitchersTop[0], ClubPitchersHeight},
            {grids[2], ClubBattersTop[1], ClubBattersHeight}, {grids[3], ClubPitchersTop[1], ClubPitchersHeight}}};
    constexpr std::size_t shared = 3;
    std::array<int, shared> tops{}, designs{}, base{}, heights{};
    for (std::size_t at = 0; at < shared; ++at) {
        tops[at] = twipsToPixels(places[at].top);
        designs[at] = twipsToPixels(places[at].height);
    }
    const int first = tops[0];
    const int foot = tops[2] + designs[2];
    const auto gapBefore = [&](std::size_t at) { return at == 0 ? 0 : tops[at] - tops[at - 1] - designs[at - 1]; };
    int spare = foot - first;
    for (std::size_t at = 0; at < shared; ++at) {
        base[at] = std::min(neededHeight(*places[at].grid), designs[at]);
        spare -= base[at] + gapBefore(at);
    }
    // What a grid ending on a whole row leaves of its share goes to the grids after it.
    for (std::size_t at = 0; at < shared; ++at) {
        const int more = std::clamp(neededHeight(*places[at].grid) - base[at], 0, spare);
        heights[at] = fitGrid(page, *places[at].grid, base[at] + more);
        spare -= heights[at] - base[at];
    }
    // The room left goes back to the grids that show every row, up to their design heights.
    for (std::size_t at = 0; at < shared; ++at) {
        GridView& grid = *places[at].grid;
        if (heights[at] < neededHeight(grid))
            continue;
        const int back = std::clamp(designs[at] - heights[at], 0, spare);
        heights[at] += back;
        spare -= back;
        grid.resize(grid.width(), heights[at]);
    }

    int top = first;
    for (std::size_t at = 0; at < shared; ++at) {
        int below = 0;
        for (std::size_t after = at + 1; after < shared; ++after)
            below += gapBefore(after) + heights[after];
        const int earliest = at == 0 ? first : top + gapBefore(at);
        const int latest = foot - below - heights[at];
        GridView& grid = *places[at].grid;
        grid.move(grid.x(), std::max(earliest, std::min(tops[at], latest)));
        top = grid.geometry().bottom() + 1;
    }

    GridView& last = *places[3].grid;
    last.move(last.x(), twipsToPixels(places[3].top));
    const int room = page.height() - twipsToPixels(bottomMargin) - last.y();
    if (fitGrid(page, last, room) >= neededHeight(last))
        last.resize(last.width(), std::max(last.height(), std::min(twipsToPixels(places[3].height), room)));
}
