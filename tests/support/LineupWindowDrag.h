// A person dragging a player from the game lineup window's roster onto its lineup.
#pragma once

#include <QPoint>
#include <QString>

class frmGameLineups;
class GridView;

// The roster views' name column.
inline constexpr int RosterNameCol = 3;

// The roster grid the window shows.
GridView* rosterShown(frmGameLineups& window);
// The row of the roster view in `grid` that names the player, or -1.
int rosterRow(GridView* grid, const QString& name);
// The centre of a cell, scrolled into view first.
QPoint cellCentre(GridView* grid, int row, int col);
// Presses the player's name in `roster` and lets go over a row of the lineup grid; fails the test
// when the roster does not show the player.
void dragToLineup(frmGameLineups& window, GridView* roster, const QString& name, int lineupRow);
// The same from the roster grid the window shows.
void dragToLineup(frmGameLineups& window, const QString& name, int lineupRow);
