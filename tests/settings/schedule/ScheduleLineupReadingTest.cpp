// The scheduled lineups window over the real 1985 season: every club's games and lineups read
// whole (the window keeps its size on any screen).
#include "settings/schedule/windows/frmScheduleLineup.h"

#include "data/roster/RosterLoading.h"
#include "program/Program.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

// Builds the season, loads the first club as the current one, then steps the window through every
// entry of its team list and gathers the texts that cannot be read in full. Problems are collected
// and reported together, so one run shows all the clubs affected.
TEST(ScheduleLineupWindowReading, EveryClubsGamesAndLineupsReadWhole)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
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
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test sends
        // it itself. The events are then processed so the window settles before its texts are
        // measured.
        emit window.cmbTeams->activated(team);
        QCoreApplication::processEvents();
        for (const QString& problem : unreadableTexts(window))
            if (!problems.contains(problem))
                problems << window.cmbTeams->currentText() + QStringLiteral(": ") + problem;
    }
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}
