// The team screen on the 1985 season as the program builds it from the Lahman files: the
// Orioles open, their real-life 1985 lines show beside the game's, and every team's charts go
// to a workbook.
#include "charts/Imported1985Season.h"
#include "data/SeasonActivation.h"
#include "data/actual/ActualStats.h"
#include "data/roster/PlayerPictureFolder.h"
#include "data/roster/TeamList.h"
#include "league/moves/PlayerMoves.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ExportChartsDriver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Orioles1985 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { season_ = new Imported1985Season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985")); }
    static void TearDownTestSuite()
    {
        delete season_;
        season_ = nullptr;
    }

    Orioles1985()
    {
        Program& program = season_->program();
        EXPECT_TRUE(OpenSeasonByName(program, QStringLiteral("1985 Season")));
        program.flags.OpenedFromMainMenu = true;
        program.settings.DefaultChartType = QStringLiteral("R");
        program.roster.CurrentTeamIdx = qint32(
            program.season.SeasonDb
                ->scalar(QStringLiteral("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?"), {QStringLiteral("BAL")})
                .toLong());
        screen = new frmTeam(program);
        screen->show();
    }
    ~Orioles1985() override { delete screen.data(); }

    // The row of the player whose name cell holds `name`.
    int rowOf(const GridModel& grid, const QString& name)
    {
        for (int row = 1; row < grid.rows(); ++row)
            if (grid.text(row, 2).contains(name))
                return row;
        return -1;
    }
    // Columns `from` to `to` of the row, joined by "|".
    static QString cells(const GridModel& grid, int row, int from, int to)
    {
        QStringList texts;
        for (int col = from; col <= to; ++col)
            texts << grid.text(row, col);
        return texts.join(u'|');
    }

    static Imported1985Season* season_;
    QPointer<frmTeam> screen;
};

Imported1985Season* Orioles1985::season_ = nullptr;

} // namespace

TEST_F(Orioles1985, TheOriolesOpenWithTheirRosterAndTheir1985Lines)
{
    EXPECT_EQ(
        screen->windowTitle(), "Tarquel PC Baseball - Team Management:  Baltimore Orioles  (Season: 1985 Season)");
    EXPECT_EQ(screen->cmbTeams->currentText(), "Baltimore Orioles (BAL)");
    EXPECT_EQ(screen->cmbTeams->count(), 26);
    ASSERT_EQ(screen->shownView(), RosterViewKind::BatterStats);
    EXPECT_TRUE(screen->lblActive->text().startsWith("Active Batters: "));
    EXPECT_GE(screen->lblActive->text().mid(16).toInt(), 12);

    // Before a game is played the game's figures are empty; the real-life ones are Ripken's and
    // Murray's 1985: G, AB, R, H, 2B, 3B, HR, RBI.
    const GridModel& stats = screen->grdResults->grid();
    const int ripken = rowOf(stats, "Ripken");
    const int murray = rowOf(stats, "Murray");
    ASSERT_GT(ripken, 0);
    ASSERT_GT(murray, 0);
    EXPECT_EQ(cells(stats, ripken, 3, 4), "0|0");
    ASSERT_TRUE(screen->chkToggleActual->isVisible());
    screen->chkToggleActual->click();
    EXPECT_EQ(screen->chkToggleActual->text(), "Comp&uter Stats");
    const GridModel& actual = screen->grdResults->grid(); // the view was built again
    EXPECT_EQ(cells(actual, rowOf(actual, "Ripken"), 3, 10), "161|642|116|181|32|5|26|110");
    EXPECT_EQ(cells(actual, rowOf(actual, "Murray"), 3, 10), "156|583|111|173|37|1|31|124");

    // The pitchers' real-life lines: every pitcher listed has his name, and the staff is counted.
    screen->tabRoster->setCurrentIndex(5);
    ASSERT_EQ(screen->shownView(), RosterViewKind::PitcherStats);
    const GridModel& pitching = screen->grdResults->grid();
    EXPECT_GE(pitching.rows(), 10);
    EXPECT_TRUE(screen->lblActive->text().startsWith("Active Pitchers: "));
    EXPECT_EQ(screen->RosterRowCount(), pitching.rows() - 1);

    // The chart view lists the same batters, each with both charts.
    screen->tabRoster->setCurrentIndex(0);
    const GridModel& charts = screen->grdPlayers->grid();
    const int chartRow = rowOf(charts, "Ripken");
    ASSERT_GT(chartRow, 0);
    EXPECT_EQ(charts.text(chartRow, 33), "vsL");
    EXPECT_EQ(charts.text(chartRow + 1, 33), "vsR");
    EXPECT_FALSE(charts.text(chartRow, 3).isEmpty());
}

TEST_F(Orioles1985, ATradedOrioleTakesHis1985LinesAndPositionsToHisNewTeam)
{
    Program& program = season_->program();
    Database& db = *program.season.SeasonDb;
    // Rolled back at the end, so the suite's season stays as imported.
    Transaction kept(db);
    auto most = db.openRecordset(QStringLiteral(
        "SELECT b.playerID, b.LahmanPlayerID, count(*) AS lines FROM ZOLTBatters b JOIN LahmanFielding f "
        "ON f.playerID = b.LahmanPlayerID AND f.ZOLTTeamID = 'BAL' WHERE b.teamID = 'BAL' "
        "GROUP BY b.playerID ORDER BY lines DESC, b.playerID LIMIT 1"));
    ASSERT_GE(most[QStringLiteral("lines")].toLong(), 3) << "a batter who played three positions";
    const qint32 playerID = most[QStringLiteral("playerID")].toLong();
    const QString lahmanId = most[QStringLiteral("LahmanPlayerID")].toText();
    const ActualStatsSet baltimore = LoadActualStats(db, QStringLiteral("BAL"));
    const ActualStatsRecord* line = baltimore.findBatting(lahmanId);
    ASSERT_TRUE(line);

    PlayerPictureFolder pictures(program.app.DataPath);
    ASSERT_TRUE(
        TradePlayer(db, pictures, QStringLiteral("BAL"), QStringLiteral("BOS"), {PlayerKind::Batter, playerID}).ok());

    const ActualStatsSet boston = LoadActualStats(db, QStringLiteral("BOS"));
    const ActualStatsRecord* moved = boston.findBatting(lahmanId);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->AB, line->AB);
    EXPECT_EQ(moved->POS, line->POS) << "every position he played comes along";
    EXPECT_FALSE(LoadActualStats(db, QStringLiteral("BAL")).findBatting(lahmanId));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ZOLTBatters WHERE teamID = 'BOS' AND LahmanPlayerID = ? "
                                       "AND vsR20 = (SELECT vsR20 FROM ZOLTBatters WHERE playerID = ?)"),
                    {lahmanId, playerID})
                  .toInt64(),
        1);
}

TEST_F(Orioles1985, EveryTeamsChartsGoToASheetOfItsOwn)
{
    Program& program = season_->program();
    Database& db = *program.season.SeasonDb;
    std::vector<ChartTeam> teams;
    for (const TeamListEntry& team : readAllTeams(db, 0))
        teams.push_back(chartTeamOf(team));
    ASSERT_EQ(teams.size(), 26u);
    const ChartWorkbook workbook = ExportChartsDriver(
        db, chartLoadRules(program.rules, program.season.BBRefTablesExist, false, program.app.DataPath), teams, false);
    ASSERT_TRUE(workbook.bytes) << workbook.error.toStdString();
    QTemporaryDir dir;
    QFile file(dir.filePath("1985.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*workbook.bytes);
    file.close();

    QString error;
    auto read = XlsxWorkbook::open(file.fileName(), error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheetNames().size(), 26);
    for (std::size_t at = 0; at < teams.size(); ++at) {
        const XlsxSheet* sheet = read->sheet(read->sheetNames()[qsizetype(at)], error);
        ASSERT_TRUE(sheet) << error.toStdString();
        EXPECT_EQ(sheet->cell(1, 32).text(), teams[at].fullName);
        // The print area ends on the last pitcher's batting row; a page after a break opens on a
        // heading (a team of 13 or 14 batters has no break).
        const QString area = sheet->pageSetup().printArea;
        const int last = area.mid(area.lastIndexOf(QLatin1Char('$')) + 1).toInt();
        EXPECT_FALSE(sheet->cell(last, 2).text().isEmpty()) << teams[at].sheetName.toStdString();
        EXPECT_TRUE(sheet->cell(last + 1, 2).text().isEmpty());
        for (const int brk : sheet->pageSetup().pageBreaks)
            EXPECT_EQ(sheet->cell(brk, 3).text(), "10") << teams[at].sheetName.toStdString() << " row " << brk;
    }
}
