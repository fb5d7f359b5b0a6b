// The working state of one computer manager generation pass, shared by its phases: the team,
// the options, the actual statistics, the three work grids and the pitching staff's names.
#pragma once

#include "charts/manager/ComputerManagerTeam.h"
#include "charts/manager/ManagerOptions.h"
#include "data/actual/ActualStats.h"

#include "platform/ui/GridModel.h"

#include <QStringList>

#include <array>

class Database;

// The grids are work tables of text cells: row 0 and column 0 are headings, never filled; data
// starts at row 1 and column 1. Each holds exactly the rows a phase works on, so that a sort
// orders those rows and no others. Numbers are whole-number texts, chances three decimals.
struct WorkingGrids {
    GridModel grdBatters;
    GridModel grdPitchers;
    GridModel grdPositions;
};

// The playerName of each pitcher taken into a list, in the order taken; empty where none was.
struct StaffNames {
    std::array<QString, 5> StarterNames;
    std::array<QString, 2> CloserNames;
    std::array<QString, 5> RelieverNames;
};

struct ManagerWork {
    ManagerWork(Database& db, ComputerManagerTeam& roster, ManagerOptions& passOptions)
        : season(db)
        , team(roster)
        , options(passOptions)
    {
    }

    Database& season;
    ComputerManagerTeam& team;
    ManagerOptions& options;
    ActualStatsSet actual; // loaded when the pass works from actual usage
    WorkingGrids grids;
    StaffNames names;
    QStringList problems;
};

// Empties the grid and sizes it to `dataRows` rows and `dataCols` columns after the headings.
void resetGrid(GridModel& grid, int dataRows, int dataCols);
// A chance as the grids hold it, "0.000".
QString chanceText(double chance);
// A cell read as the numeric sorts read it (a text that is no number is 0).
double cellNumber(const GridModel& grid, int row, int col);
// A cell holding a whole number (a player ID); 0 when it holds none.
qint32 cellWhole(const GridModel& grid, int row, int col);
// Sorts the data rows on one column, numerically; ties keep their order.
void sortHighestFirst(GridModel& grid, int col);
void sortLowestFirst(GridModel& grid, int col);

// Whether a player takes part in the pass: not released, and active unless inactive players
// are kept in.
bool isEligible(qint16 noLongerWithTeam, qint16 inactive, const ManagerOptions& options);

// The first record of the lineup set of that type ("L", "D", "S", "R", "C"), or null; of type "D"
// the first with that depth type ("C ", "1B" ...).
LineupRecord* firstLineupOfType(std::vector<LineupRecord>& lineups, QLatin1String type);
LineupRecord* depthChartOf(std::vector<LineupRecord>& lineups, const QString& depthType);
