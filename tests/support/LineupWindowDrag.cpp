// Drags in the game lineup window, through the mouse.
#include "support/LineupWindowDrag.h"

#include "game/lineup/LineupGrid.h"
#include "game/windows/frmGameLineups.h"
#include "platform/forms/GridView.h"

#include <QTest>

#include <gtest/gtest.h>

GridView* rosterShown(frmGameLineups& window)
{
    // isVisibleTo asks whether the grid would show if the window did, so this also works before
    // the window is on screen.
    for (GridView* grid : {window.grdPlayers, window.grdProb, window.grdResults})
        if (grid->isVisibleTo(&window))
            return grid;
    return window.grdPlayers;
}

int rosterRow(GridView* grid, const QString& name)
{
    const GridModel& shown = grid->grid();
    // Row 0 is passed over, so a match is at least 1.
    for (int row = 1; row < shown.rows(); ++row)
        if (shown.text(row, RosterNameCol) == name)
            return row;
    return -1;
}

QPoint cellCentre(GridView* grid, int row, int col)
{
    // The order matters: the rectangle depends on the scroll position, and a cell out of view has
    // no point the mouse could hit.
    grid->scrollTo(grid->model()->index(row, col));
    return grid->visualRect(grid->model()->index(row, col)).center();
}

void dragToLineup(frmGameLineups& window, GridView* roster, const QString& name, int lineupRow)
{
    const int row = rosterRow(roster, name);
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_GE(row, 1) << name.toStdString() << " is not in the roster shown";
    // The points are in viewport coordinates, so the events go to the viewports and not to the
    // grids.
    QTest::mousePress(roster->viewport(), Qt::LeftButton, {}, cellCentre(roster, row, RosterNameCol));
    QTest::mouseRelease(
        window.grdLineups->viewport(), Qt::LeftButton, {}, cellCentre(window.grdLineups, lineupRow, LineupNameCol));
}

void dragToLineup(frmGameLineups& window, const QString& name, int lineupRow)
{
    dragToLineup(window, rosterShown(window), name, lineupRow);
}
