// The fixture of the pre-game windows' tests: a season "Replay" of three ready teams, the
// scheduled-games window opened on it, and the steps of a Play Thru.
#pragma once

#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"
#include "support/TestDataFolder.h"
#include "support/TestWindows.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamVsTeam.h"
#include "game/pregame/windows/frmPreSchedGame.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace pregame_windows_tests {

inline void clickRow(GridView* grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// A season "Replay" of three ready teams with recipe charts and a park each; tests add games.
class PreGameWindows : public ::testing::Test {
protected:
    TestWindows windows;
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->season.ActiveSeasonExists = true;
        program->mainMenu = &menu;
        SeasonBuilder(db()).addLeague(1, "Test League", "TL");
        visitors = addGameReadyTeam(db(), "VIS", "Visiting Club", {{"ParkID", 3}});
        home = addGameReadyTeam(db(), "HOM", "Home Club", {{"ParkID", 3}});
        third = addGameReadyTeam(db(), "THR", "Third Club", {{"ParkID", 3}});
        for (const GameReadyTeam* team : {&visitors, &home, &third})
            giveLeagueAverageCharts(db(), team->teamId);
        LoadPitcherRestRows(db(), program->rules);
        setRoles(-1);
        program->settings.SaveStats = -1;
    }
    void TearDown() override { windows.closeAndDelete(); }

    Database& db() { return *program->season.SeasonDb; }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    void setRoles(qint16 flag)
    {
        GameSettings& s = program->settings;
        s.CompRoadMgrLineups = s.CompRoadMgrSubs = s.CompRoadMgrGame = flag;
        s.CompHomeMgrLineups = s.CompHomeMgrSubs = s.CompHomeMgrGame = flag;
    }
    qint32 addGame(const QString& date, const GameReadyTeam& v, const GameReadyTeam& h, const Fields& fields = {})
    {
        return SeasonBuilder(db()).addScheduledGame(date, v.teamIdx, h.teamIdx, fields);
    }
    frmPreSchedGame* openScheduled(PreGameLinks links = {})
    {
        RebuildTeamVsTeam(db());
        auto* window = new frmPreSchedGame(*program, std::move(links));
        window->show();
        return window;
    }
    // A game a day from May 1st, the visitors and the home club taking turns at home.
    std::vector<qint32> addAlternatingGames(int days)
    {
        std::vector<qint32> games;
        for (int day = 1; day <= days; ++day)
            games.push_back(addGame(QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')),
                day % 2 ? visitors : home, day % 2 ? home : visitors));
        return games;
    }
    int playedCount() { return int(db().scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInt64()); }
    // Selects the first game of `day` in the schedule and returns its GameID.
    qint32 selectFirstGameOf(frmPreSchedGame* window, QDate day)
    {
        window->Calendar->setSelectedDate(day);
        clickRow(window->grdSched, 1);
        return window->selection().SelGameID;
    }
    // Each game of a run is one turn of the event loop: a run that hangs fails after a few turns,
    // not after minutes of waiting.
    static void waitForPlayThru(frmPreSchedGame* window, int turns = 20)
    {
        for (int turn = 0; turn < turns && window->playToRunning(); ++turn)
            QCoreApplication::processEvents();
    }
    // Presses Play Thru, answers its question Yes and waits for the run's end.
    void playThru(frmPreSchedGame* window, int turns = 20)
    {
        boxes().answerNext(MsgAnswer::Yes);
        window->chkPlayTo->click();
        waitForPlayThru(window, turns);
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    GameReadyTeam visitors, home, third;
};

} // namespace pregame_windows_tests
