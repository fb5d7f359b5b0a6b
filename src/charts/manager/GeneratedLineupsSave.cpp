// Writing a generated lineup set and the computer manager's tendencies.
#include "charts/manager/GeneratedLineupsSave.h"

#include "data/roster/LineupRows.h"
#include "platform/db/Database.h"

#include <algorithm>

QString SaveGeneratedLineups(
    Database& season, const QString& teamId, const std::vector<LineupRecord>& lineups, int& GenLineupNbr)
{
    if (GenLineupNbr == 1)
        GenLineupNbr = 2;
    std::vector<LineupRecord> records = lineups;
    const auto missing
        = saveLineupRows(season, teamId, records, size_t(std::max(GenLineupNbr - 2, 0)), LineupRowWrite::Generated);
    if (missing)
        return QStringLiteral("The lineups of team %1 were not saved: its lineup row %2 is no longer in the "
                              "season. Load the team again and generate its computer manager once more.")
            .arg(teamId, QString::number(*missing));
    return {};
}

bool saveComputerManagerRow(Database& season, const QString& teamId, const ManagerTendencies& t)
{
    auto row = season.openTable(
        QStringLiteral("ComputerManager"), {.where = QStringLiteral("teamID = ?"), .params = {teamId}});
    if (row.recordCount() != 1)
        return false;
    row.edit();
    row.setField(QStringLiteral("Bunting"), t.CompMgrBunting);
    row.setField(QStringLiteral("BaseStealing"), t.CompMgrBaseStealing);
    row.setField(QStringLiteral("BaseRunning"), t.CompMgrBaseRunning);
    row.setField(QStringLiteral("PinchHitting"), t.CompMgrPinchHitting);
    row.setField(QStringLiteral("PinchRunning"), t.CompMgrPinchRunning);
    row.setField(QStringLiteral("RelieverUsage"), t.CompMgrRelieverUsage);
    row.setField(QStringLiteral("DefensiveSubs"), t.CompMgrDefensiveSubs);
    row.update();
    return true;
}
