// The team screen's export of the team shown to a chart workbook: offered in the chart views, the
// file name from the season and the short name as stored, inactive players left out on request.
#include "league/organiser/OrganiserWindowRig.h"

#include "league/team/windows/frmTeam.h"
#include "platform/forms/CommandButton.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QCheckBox>
#include <QDir>
#include <QTabBar>

namespace {

class TeamChartExportTest : public OrganiserWindowTest {
protected:
    // Season data, flags and the current team are set before the window is built, because it is
    // expected to open on that team with those players.
    TeamChartExportTest()
    {
        // The two trailing blanks show where the name is trimmed: the suggested file name keeps
        // them, while the sheet is called "Angels".
        season.update("ZOLTTeams", "teamID", "CAL", {{"shortName", "Angels  "}});
        season.addBatter("CAL", "Bobby Grich", {{"lgIdx", 1}, {"Inactive", -1}});
        CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = true;
        program->roster.CurrentTeamIdx = cal;
        team = new frmTeam(*program);
        team->show();
    }
    // The QPointer turns null if the window has already been destroyed, and deleting null does
    // nothing.
    ~TeamChartExportTest() override { delete team.data(); }

    // Collects the names in column 2 from row 4 to the last row and skips blank cells. A player
    // with two rows appears twice.
    QStringList exportedNames(const QString& path)
    {
        QString error;
        const auto workbook = XlsxWorkbook::open(path, error);
        EXPECT_TRUE(workbook) << error.toStdString();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and the helper leaves here before the null workbook is used.
        if (!workbook)
            return {};
        EXPECT_EQ(workbook->sheetNames(), QStringList{"Angels"});
        const XlsxSheet* sheet = workbook->sheet("Angels", error);
        EXPECT_EQ(sheet->cell(1, 32).text(), "California Angels");
        QStringList names;
        for (int row = 4; row <= sheet->lastRow(); ++row)
            if (!sheet->cell(row, 2).text().isEmpty())
                names << sheet->cell(row, 2).text();
        return names;
    }

    QPointer<frmTeam> team;
};

TEST_F(TeamChartExportTest, ExportsTheTeamShownWithOrWithoutItsInactivePlayers)
{
    team->tabRoster->setCurrentIndex(0); // the batter chart
    EXPECT_TRUE(team->chkExportExcel->isVisible());
    EXPECT_TRUE(team->chkExcludeInactive->isVisible());

    const QString path = QDir(folder.path()).filePath("angels.xlsx");
    folder.fakes.files->choices.push_back(path);
    team->chkExcludeInactive->setChecked(true);
    team->chkExportExcel->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    // The tail alone is compared, since what comes before it depends on where the season folder
    // lies.
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("Test 1985/ZOLT_Test 1985_Angels  .xlsx"))
        << folder.fakes.files->asked[0].folder.toStdString();
    QStringList names = exportedNames(path);
    EXPECT_TRUE(names.contains("Rod Carew"));
    EXPECT_FALSE(names.contains("Bobby Grich"));
    EXPECT_TRUE(names.filter("Mike Witt").size() == 2); // his pitching and batting rows

    // The file exists from the first export, so this one asks before it goes on and needs a Yes
    // queued.
    folder.fakes.files->choices.push_back(path);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    team->chkExcludeInactive->setChecked(false);
    team->chkExportExcel->click();
    EXPECT_EQ(folder.fakes.messages->shown.back().title, "Export Team to Excel");
    names = exportedNames(path);
    EXPECT_TRUE(names.contains("Bobby Grich"));
}

} // namespace
