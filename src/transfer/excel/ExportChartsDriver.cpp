// Writing the team chart workbook.
#include "transfer/excel/ExportChartsDriver.h"

#include "data/roster/ActualFielding.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "platform/db/DbError.h"
#include "transfer/excel/TeamChartBlocks.h"
#include "transfer/excel/TeamChartsTemplate.h"

namespace {

using namespace chartTemplate;

// Turns teams of a season into one workbook in memory. For each team the batters and pitchers are
// read from the database and drawn onto a fresh copy of the template sheet, and the finished
// sheets are collected until the last team is done. Only then are they turned into bytes, so a
// failure at one team leaves no partial workbook. ChartSheetWriting carries the current row from
// the title through the batters to the pitchers, so the steps of a sheet must keep that order.
constexpr int MarkRows = 7;
constexpr int Zoom = 65;

} // namespace

RosterLoadRules chartLoadRules(
    const LeagueRules& rules, bool bbRefTablesExist, bool singlePlayerMode, const QString& dataPath)
{
    RosterLoadRules load;
    load.DataPath = dataPath;
    load.EnhancedInjury = rules.EnhancedInjury;
    load.BBRefTablesExist = bbRefTablesExist;
    load.SinglePlayerMode = singlePlayerMode;
    load.UseErrorRatings = rules.UseErrorRatings;
    load.UseYellowXInjuryChart = rules.UseYellowXInjuryChart;
    load.ShowPostSeasonStats = false;
    load.EnhancedPitcherRestRule = rules.EnhancedPitcherRestRule;
    load.DefChartEraID = rules.DefChartEraID;
    load.TourneyType = rules.TourneyType;
    return load;
}

ChartTeam chartTeamOf(const TeamListEntry& team)
{
    // A team of 1975 with the short name Lions gets the sheet "1975 Lions"; with a yearID of 1900
    // or less it gets "Lions".
    const QString sheetName
        = team.yearID > 1900 ? QString::number(team.yearID) + QLatin1Char(' ') + team.shortName : team.shortName;
    return {team.teamID, sheetName, team.fullName};
}

XlsxOutSheet teamChartSheet(const ChartTeam& team, const std::vector<BatterRecord>& batters,
    const std::vector<PitcherRecord>& pitchers, bool excludeInactive)
{
    const SheetSim chartTemplate = teamChartsTemplate();
    // The copy is written over while chartTemplate stays unchanged as the source for the title and
    // heading rows.
    SheetSim sheet = chartTemplate;
    ChartSheetWriting writing{sheet, chartTemplate, excludeInactive};
    writing.ExportRow = TitleRow;
    sheet.copyRange(chartTemplate, TitleRow, 1, TeamNameColumn, TitleRow);
    sheet.setText(TitleRow, TeamNameColumn, team.fullName);
    writing.ExportRow = BatterHeadingRow;
    sheet.copyRange(chartTemplate, BatterHeadingRow, 1, AH, BatterHeadingRow);
    writing.PageRowCount = 0;
    sheet.setLandscape(true);
    sheet.setZoom(Zoom);
    WriteBatterCharts(writing, batters);
    WritePitcherCharts(writing, pitchers);
    // The row where the pitcher charts left off: with 120, column 1 of rows 121 to 127 is deleted
    // and the print area ends at row 120.
    const int last = writing.ExportRow;
    sheet.deleteCellsShiftLeft(1, last + 1, last + MarkRows);
    sheet.setPrintArea(last, AI);
    return sheet.toOutSheet(team.sheetName);
}

ChartWorkbook ExportChartsDriver(Database& season, const RosterLoadRules& rules, const std::vector<ChartTeam>& teams,
    bool excludeInactive, const std::function<void(const QString& teamName)>& progress)
{
    ChartWorkbook workbook;
    std::vector<XlsxOutSheet> sheets;
    try {
        for (const ChartTeam& team : teams) {
            // The default argument is an empty function, which would throw if it were called.
            if (progress)
                progress(team.fullName);
            const auto batters = readTeamBatters(season, team.teamID, rules, loadActualFielding(season, team.teamID));
            const auto pitchers = readTeamPitchers(season, team.teamID, rules);
            sheets.push_back(teamChartSheet(team, batters, pitchers, excludeInactive));
        }
    } catch (const DbError& error) {
        // Sheets already made for earlier teams are dropped, and bytes stays empty as the sign of
        // failure.
        workbook.error = QString::fromUtf8(error.what());
        return workbook;
    }
    XlsxWriteResult written = xlsxWorkbookBytes(sheets);
    workbook.bytes = std::move(written.bytes);
    workbook.error = written.error;
    workbook.sheetNames = written.sheetNames;
    return workbook;
}
