// A 1985 season built from the shipped Lahman files, standing in for the Lahman import in the
// computer manager's tests.
#pragma once

#include <QStringList>

class Database;

// Fills an empty season database: each 1985 team with its ComputerManager row; a batter row
// for each batting line of more than 50 at bats (pitchers' lines aside) and a pitcher row for
// each pitching line of more than 90 outs, "S" from two thirds of his games started, "R" up to a
// quarter, and one of each between; the LahmanBatting (split 28% against left-handers),
// LahmanPitching and LahmanFielding lines of those players, the outfield lines split into LF, CF
// and RF. Positions, ratings and chart chances are simple estimates from the real lines, not the
// generators' values.
void build1985Season(Database& season);

// The season's team codes in ascending order.
QStringList seasonTeamIds(Database& season);
