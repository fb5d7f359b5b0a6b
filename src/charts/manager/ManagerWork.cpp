// The work grids' helpers and the lookups the phases share.
#include "charts/manager/ManagerWork.h"

void resetGrid(GridModel& grid, int dataRows, int dataCols)
{
    grid.setRows(0);
    grid.setCols(dataCols + 1);
    grid.setRows(dataRows + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

QString chanceText(double chance)
{
    return QString::number(chance, 'f', 3);
}

double cellNumber(const GridModel& grid, int row, int col)
{
    bool ok = false;
    const double number = grid.text(row, col).trimmed().toDouble(&ok);
    return ok ? number : 0;
}

qint32 cellWhole(const GridModel& grid, int row, int col)
{
    bool ok = false;
    const qint32 number = grid.text(row, col).trimmed().toInt(&ok);
    return ok ? number : 0;
}

void sortHighestFirst(GridModel& grid, int col)
{
    grid.sort(col, GridSort::NumericDescending);
}

void sortLowestFirst(GridModel& grid, int col)
{
    grid.sort(col, GridSort::NumericAscending);
}

bool isEligible(qint16 noLongerWithTeam, qint16 inactive, const ManagerOptions& options)
{
    return noLongerWithTeam == 0 && !(options.GenIgnoreInactive && inactive != 0);
}

LineupRecord* firstLineupOfType(std::vector<LineupRecord>& lineups, QLatin1String type)
{
    for (auto& lineup : lineups)
        if (lineup.LineupType == type)
            return &lineup;
    return nullptr;
}

LineupRecord* depthChartOf(std::vector<LineupRecord>& lineups, const QString& depthType)
{
    for (auto& lineup : lineups)
        if (lineup.LineupType == QLatin1String("D") && lineup.DepthType == depthType)
            return &lineup;
    return nullptr;
}
