// The scheduled lineups window over the real 1985 season: every club's games and lineups read
// whole (the window keeps its size on any screen).
#include "settings/schedule/windows/frmScheduleLineup.h"

#include "data/roster/RosterLoading.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(ScheduleLineupWindowReading, EveryClubsGamesAndLineupsReadWhole)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    SeasonRoadRequest road;
    road.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    road.year = 1985;
    road.seasonName = QStringLiteral("1985 Season");
    road.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*program, road, *standardSeasonGenerators());
    ASSERT_TRUE(built.built) << built.error.toStdString();
    LoadAllTeams(*program);
    program->roster.CurrentTeamID = program->roster.TeamList.front().teamID;
    program->roster.CurrentTeamIdx = program->roster.TeamList.front().TeamIdx;
    LoadTeamBatters(*program);
    LoadTeamPitchers(*program);
    LoadTeamLineups(*program);

    frmScheduleLineup window(*program, [] {});
    window.show();
    QStringList problems;
    for (int team = 0; team < window.cmbTeams->count(); ++team) {
        window.cmbTeams->setCurrentIndex(team);
        emit window.cmbTeams->activated(team);
        QCoreApplication::processEvents();
        for (const QString& problem : unreadableTexts(window))
            if (!problems.contains(problem))
                problems << window.cmbTeams->currentText() + QStringLiteral(": ") + problem;
    }
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}
