// The real 1985 teams written by the chart export and imported back, sheet by sheet, into a new
// season: every batter's and pitcher's charts come back as they were exported.
#include "charts/Imported1985Season.h"
#include "data/roster/ActualFielding.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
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

RosterLoadRules loadRules(Program& program)
{
    return chartLoadRules(program.rules, false, false, program.app.DataPath);
}

template <class Player> std::multimap<QString, Player> byName(const std::vector<Player>& players)
{
    std::multimap<QString, Player> named;
    for (const Player& player : players)
        named.emplace(player.playerName, player);
    return named;
}

// The chart's cells as one readable text. A cell the program stores as one blank comes back
// empty (the import removes leading blanks); both show and play as an empty cell.
std::string joined(const std::array<QString, 30>& cells)
{
    QStringList texts;
    for (const QString& cell : cells)
        texts << cell.trimmed();
    return texts.join(QLatin1Char('|')).toStdString();
}

int failingThrow()
{
    ADD_FAILURE() << "an exported chart has no blank cell to fill";
    return 1;
}

} // namespace

TEST(ChartWorkbookRoundTrip, EveryTeamOf1985ComesBack)
{
    Imported1985Season imported(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"));
    Program& program = imported.program();
    const RosterLoadRules rules = loadRules(program);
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
        const ImportOutcome outcome = import.ImportTeamSheet(*sheet, entries, failingThrow);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal->message.toStdString();

        Database& copy = import.season()->db();
        const auto batters = byName(
            readTeamBatters(imported.season(), team.teamID, rules, loadActualFielding(imported.season(), team.teamID)));
        const auto backBatters = byName(readTeamBatters(copy, team.teamID, rules, {}));
        ASSERT_EQ(backBatters.size(), batters.size());
        for (const auto& [name, batter] : batters) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_EQ(backBatters.count(name), 1u);
            const BatterRecord& back = backBatters.find(name)->second;
            EXPECT_EQ(joined(back.vsLCell), joined(batter.vsLCell));
            EXPECT_EQ(back.vsLColor, batter.vsLColor);
            EXPECT_EQ(joined(back.vsRCell), joined(batter.vsRCell));
            EXPECT_EQ(back.vsRColor, batter.vsRColor);
            EXPECT_EQ(back.bats, batter.bats);
            EXPECT_EQ(back.runRating, batter.runRating);
            EXPECT_EQ(back.BBRating, batter.BBRating);
            EXPECT_EQ(back.SORating, batter.SORating);
        }

        // A pitcher who starts and relieves has one batting row on the sheet, his first
        // record's: both records come back with that batting chart.
        const std::vector<PitcherRecord> pitchers = readTeamPitchers(imported.season(), team.teamID, rules);
        const auto backPitchers = byName(readTeamPitchers(copy, team.teamID, rules));
        ASSERT_EQ(backPitchers.size(), pitchers.size());
        QStringList battingWritten;
        for (const PitcherRecord& pitcher : pitchers) {
            SCOPED_TRACE(pitcher.playerName.toStdString());
            const auto [first, last] = backPitchers.equal_range(pitcher.playerName);
            const auto back = std::find_if(
                first, last, [&](const auto& entry) { return entry.second.pitcherType == pitcher.pitcherType; });
            ASSERT_NE(back, last);
            EXPECT_EQ(joined(back->second.PitchCell), joined(pitcher.PitchCell));
            EXPECT_EQ(back->second.PitchColor, pitcher.PitchColor);
            EXPECT_EQ(back->second.Throws, pitcher.Throws);
            EXPECT_EQ(back->second.tiredRating, pitcher.tiredRating);
            EXPECT_EQ(back->second.secondWindRating, pitcher.secondWindRating);
            if (battingWritten.contains(pitcher.playerName))
                continue;
            battingWritten << pitcher.playerName;
            EXPECT_EQ(joined(back->second.BatCell), joined(pitcher.BatCell));
            EXPECT_EQ(back->second.BatColor, pitcher.BatColor);
            EXPECT_EQ(back->second.bats, pitcher.bats);
            EXPECT_EQ(back->second.runRating, pitcher.runRating);
            EXPECT_EQ(back->second.BBRating, pitcher.BBRating);
            EXPECT_EQ(back->second.SORating, pitcher.SORating);
        }
    }
    EXPECT_EQ(readAllTeams(import.season()->db(), 0).size(), 26u);
}
