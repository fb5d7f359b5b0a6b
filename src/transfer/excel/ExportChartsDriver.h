// The team chart workbook: one printable sheet of charts per team, made from the template sheet,
// written whole.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "platform/xlsx/XlsxWriter.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "state/roster/TeamListEntry.h"
#include "state/season/LeagueRules.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Database;

// One team to export: its code, the name of its sheet and the full name its title shows.
struct ChartTeam {
    QString teamID;
    QString sheetName;
    QString fullName;
};

// The loader rules of the exported season: its own rules (error letters in the defence texts,
// the players' order, "tbd" pitching cells), with no tournament statistics laid over.
RosterLoadRules chartLoadRules(
    const LeagueRules& rules, bool bbRefTablesExist, bool singlePlayerMode, const QString& dataPath);

// A team of the season list under its sheet name: the short name, preceded by the year and a
// blank when the team's year is after 1900.
ChartTeam chartTeamOf(const TeamListEntry& team);

// The sheet of one team: a copy of the template with the team's name in its title, its chart
// rows, the seven rows of marks below them emptied in column A, printed landscape at 65 per cent
// from A1 to column AI of its last written row.
XlsxOutSheet teamChartSheet(const ChartTeam& team, const std::vector<BatterRecord>& batters,
    const std::vector<PitcherRecord>& pitchers, bool excludeInactive);

struct ChartWorkbook {
    std::optional<QByteArray> bytes; // nothing on failure
    QString error;
    QStringList sheetNames; // as written: unique, and names a workbook refuses mended
};

// The workbook of the teams, in order, their players read from the season's database under the
// loader rules. `progress` is told each team's full name before its sheet is written. A
// database or workbook failure gives no bytes and the reason.
ChartWorkbook ExportChartsDriver(Database& season, const RosterLoadRules& rules, const std::vector<ChartTeam>& teams,
    bool excludeInactive, const std::function<void(const QString& teamName)>& progress = {});
