// The real 1985 teams written by the chart export and imported back, sheet by sheet, into a new
// season: every batter's and pitcher's row comes back as it was exported, field for field.
#include "charts/Imported1985Season.h"
#include "data/roster/TeamList.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ExportChartsDriver.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportSeasonFlow.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// What a chart sheet does not carry: a new season numbers its rows afresh, the imported team
// joins the new season's first league, the sheet names no Lahman player, and the defence text
// is kept as the sheet writes it (the roster shows the positions' own text either way).
const QStringList NotCarried = {
    QStringLiteral("playerID"), QStringLiteral("lgIdx"), QStringLiteral("LahmanPlayerID"), QStringLiteral("DefText")};

int failingThrow()
{
    ADD_FAILURE() << "an exported chart has no blank cell to fill";
    return 1;
}

QString shown(const Value& value)
{
    return value.isNull() ? QStringLiteral("<Null>") : QLatin1Char('[') + value.toText() + QLatin1Char(']');
}

// Every field that differs between the rows of two seasons, one line each, the rows matched by
// team, name and (for pitchers) type.
QStringList differences(Database& exported, Database& imported, const QString& table, const QString& order)
{
    const QString sql = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order);
    Recordset from = exported.openRecordset(sql);
    Recordset back = imported.openRecordset(sql);
    QStringList lines;
    if (from.recordCount() != back.recordCount())
        lines << QStringLiteral("%1: %2 rows exported, %3 imported")
                     .arg(table)
                     .arg(from.recordCount())
                     .arg(back.recordCount());
    for (; !from.eof() && !back.eof(); from.moveNext(), back.moveNext())
        for (int at = 0; at < from.fieldCount(); ++at) {
            const QString field = from.fieldName(at);
            if (NotCarried.contains(field) || shown(from.field(at)) == shown(back.field(field)))
                continue;
            lines << QStringLiteral("%1 %2 %3.%4: exported %5, imported %6")
                         .arg(from["teamID"].toText(), from["playerName"].toText(), table, field, shown(from.field(at)),
                             shown(back.field(field)));
        }
    return lines;
}

} // namespace

TEST(WorkbookRoundTrip1985, EveryClubComesBackRowForRow)
{
    Imported1985Season imported(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
    Program& program = imported.program();
    const RosterLoadRules rules = chartLoadRules(program.rules, false, false, program.app.DataPath);
    std::vector<ChartTeam> teams;
    for (const TeamListEntry& team : readAllTeams(imported.season(), 0))
        teams.push_back(chartTeamOf(team));
    ASSERT_EQ(teams.size(), 26u);
    const ChartWorkbook exported = ExportChartsDriver(imported.season(), rules, teams, false);
    ASSERT_TRUE(exported.bytes) << exported.error.toStdString();
    QTemporaryDir dir;
    QFile file(dir.filePath("1985.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*exported.bytes);
    file.close();
    QString error;
    auto workbook = XlsxWorkbook::open(file.fileName(), error);
    ASSERT_TRUE(workbook) << error.toStdString();

    ExcelSeasonImport import(program);
    for (std::size_t at = 0; at < teams.size(); ++at) {
        const ChartTeam& team = teams[at];
        SCOPED_TRACE(team.teamID.toStdString());
        const XlsxSheet* sheet = workbook->sheet(exported.sheetNames.at(int(at)), error);
        ASSERT_TRUE(sheet) << error.toStdString();
        const RowBlocks rows = FindRowBlocks(*sheet);
        EXPECT_TRUE(rowBlocksProblem(*sheet, rows).isEmpty());
        ImportEntries entries;
        entries.BatterStartingRow = QString::number(rows.BatterStartRow);
        entries.BatterEndingRow = QString::number(rows.BatterEndRow);
        entries.StarterStartingRow = QString::number(rows.StarterStartRow);
        entries.StarterEndingRow = QString::number(rows.StarterEndRow);
        entries.RelieverStartingRow = QString::number(rows.RelieverStartRow);
        entries.RelieverEndingRow = QString::number(rows.RelieverEndRow);
        entries.TeamID = team.teamID;
        entries.TeamShortName = team.sheetName;
        entries.TeamFullName = team.fullName;
        entries.SeasonName = QStringLiteral("Round Trip");
        const SheetImportOutcome outcome = import.ImportTeamSheet(*sheet, entries, failingThrow);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();
    }
    Database& copy = import.season()->db();
    EXPECT_EQ(readAllTeams(copy, 0).size(), 26u);
    QStringList table
        = differences(imported.season(), copy, QStringLiteral("ZOLTBatters"), QStringLiteral("teamID, playerName"));
    table << differences(imported.season(), copy, QStringLiteral("ZOLTPitchers"),
        QStringLiteral("teamID, playerName, pitcherType, playerID"));
    EXPECT_TRUE(table.isEmpty()) << table.size() << " differences:\n"
                                 << table.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}
