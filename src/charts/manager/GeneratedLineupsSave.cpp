// Writing a generated lineup set and the computer manager's tendencies.
#include "charts/manager/GeneratedLineupsSave.h"

#include "platform/db/Database.h"

namespace {

QString slotField(const char* name, size_t slot)
{
    return QLatin1String(name) + QString::number(slot + 1);
}

void writeLineup(Recordset& row, const LineupRecord& lineup)
{
    row.edit();
    if (lineup.LineupType == QLatin1String("L") && !lineup.LineupName.isEmpty()) {
        row.setField(QStringLiteral("LineupName"), lineup.LineupName);
        row.setField(QStringLiteral("BattingvsL"), lineup.BattingvsL != 0);
        row.setField(QStringLiteral("BattingvsR"), lineup.BattingvsR != 0);
    } else {
        row.setField(QStringLiteral("LineupName"), QStringLiteral(" "));
    }
    for (size_t k = 0; k < 9; ++k) {
        row.setField(slotField("playerID", k), lineup.playerID[k]);
        row.setField(slotField("PlayerType", k), lineup.PlayerType[k]);
        row.setField(slotField("Position", k), lineup.Position[k]);
    }
    row.setField(QStringLiteral("playerIDP"), lineup.playerIDP);
    row.update();
}

} // namespace

QString SaveGeneratedLineups(
    Database& season, const QString& teamId, const std::vector<LineupRecord>& lineups, int& GenLineupNbr)
{
    if (GenLineupNbr == 1)
        GenLineupNbr = 2;
    Transaction transaction(season);
    for (size_t i = size_t(std::max(GenLineupNbr - 2, 0)); i < lineups.size(); ++i) {
        auto row = season.openTable(QStringLiteral("Lineups"),
            {.where = QStringLiteral("LineupID = ? AND teamID = ?"), .params = {lineups[i].lineupID, teamId}});
        if (row.recordCount() != 1)
            return QStringLiteral("The lineups of team %1 were not saved: its lineup row %2 is no longer in the "
                                  "season. Load the team again and generate its computer manager once more.")
                .arg(teamId, QString::number(lineups[i].lineupID));
        writeLineup(row, lineups[i]);
    }
    transaction.commit();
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
