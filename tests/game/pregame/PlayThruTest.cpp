// Play Thru from the scheduled-games window: its progress, a run stopped by "Quit QuickPlay", by a
// full disk or by a game that cannot start, a killed run and a batch that cannot be committed, and
// the season it leaves next to the tool's run.
#include "game/pregame/PreGameWindowsFixture.h"

#include "support/CheckedSeasonRun.h"
#include "support/DatabaseDump.h"

#include "data/SeasonDatabaseUpgrade.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/db/FreeDiskSpace.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/sys/Paths.h"
#include "ui/controls/frmProgress2.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include <cerrno>
#include <functional>
#include <system_error>

namespace pregame_windows_tests {
namespace {

TEST_F(PreGameWindows, ThePlayThruProgressNamesOneGameInItsCaptionAndItsText)
{
    const qint32 first = addGame(QStringLiteral("05/01/1985"), visitors, home);
    addGame(QStringLiteral("05/02/1985"), home, visitors);
    setRoles(0);
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 7;
    links.playToShowEveryMs = 0;
    frmPreSchedGame* window = nullptr;
    QStringList shown;
    links.playToSeams = [&](std::uint64_t seed) {
        shown << window->progress->windowTitle() + QStringLiteral(" | ") + window->progress->lblProgress->text();
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    ASSERT_NE(selectFirstGameOf(window, QDate(1985, 5, 2)), first);
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(shown,
        QStringList({"Tarquel PC Baseball Quick Play: VIS@HOM  05/01/1985 | Running Quick Play Visiting Club @ Home "
                     "Club  05/01/1985 - Please Wait ... ",
            "Tarquel PC Baseball Quick Play: HOM@VIS  05/02/1985 | Running Quick Play Home Club @ Visiting Club  "
            "05/02/1985 - Please Wait ... "}));
}

TEST_F(PreGameWindows, APlayThruNamesTheGameUnderWayNoMoreOftenThanItShowsItsGames)
{
    for (int day = 1; day <= 4; ++day)
        addGame(QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), day % 2 ? visitors : home,
            day % 2 ? home : visitors);
    setRoles(0);
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToShowEveryMs = 60 * 60 * 1000; // once, however slow the machine
    links.playToSeed = 3;
    frmPreSchedGame* window = nullptr;
    QStringList shown;
    links.playToSeams = [&](std::uint64_t seed) {
        shown << window->progress->windowTitle() + QStringLiteral(" | ") + window->progress->lblProgress->text();
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    selectFirstGameOf(window, QDate(1985, 5, 4));
    playThru(window, 40);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(playedCount(), 4);
    const QString first = "Tarquel PC Baseball Quick Play: VIS@HOM  05/01/1985 | Running Quick Play Visiting Club @ "
                          "Home Club  05/01/1985 - Please Wait ... ";
    EXPECT_EQ(shown, QStringList({first, first, first, first})) << "caption and text together, the first game's";
    EXPECT_EQ(window->lblResultsMsg->text().section(QLatin1Char('\n'), 1), "4 games played out of 4 scheduled")
        << "the list at the end";
}

// An exhibition game played earlier in the session leaves its mark on the pre-game state; the
// scheduled games of a Play Thru after it are still posted, every one.
TEST_F(PreGameWindows, APlayThruAfterAnExhibitionGamePostsEveryGame)
{
    addAlternatingGames(3);
    setRoles(0);
    program->pregame.ExhibitionGame = true;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 7;
    frmPreSchedGame* window = openScheduled(std::move(links));
    selectFirstGameOf(window, QDate(1985, 5, 3));
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(window->playToGamesPlayed(), 3);
    EXPECT_EQ(playedCount(), 3);
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games") << boxes().last().text.toStdString();
}

TEST_F(PreGameWindows, QuitQuickPlayStopsTheRunAfterTheGameUnderWay)
{
    const std::vector<qint32> games = addAlternatingGames(10);
    setRoles(0);
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = nullptr;
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 5)
            window->cmdQuitQuickPlay->click(); // pressed while the fifth game is played
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 10)), games.back());
    EXPECT_FALSE(window->roles.computer[0]->isChecked()) << "the buttons show the roles found";

    boxes().answerNext(MsgAnswer::Yes);
    window->chkPlayTo->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games");
    ASSERT_TRUE(window->playToRunning());
    EXPECT_TRUE(window->cmdQuitQuickPlay->isVisible());
    EXPECT_FALSE(window->cmdCancel->isEnabled());

    waitForPlayThru(window);
    ASSERT_FALSE(window->playToRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed progress window
    EXPECT_EQ(window->playToGamesPlayed(), 5);
    EXPECT_EQ(playedCount(), 5) << "the fifth game finished and was posted; no sixth started";
    EXPECT_EQ(boxes().shown.size(), 1u) << "a stop asks for no message";
    EXPECT_FALSE(window->cmdQuitQuickPlay->isVisible());
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_FALSE(window->progress) << "the progress window is gone";
    EXPECT_FALSE(program->pregame.PlayToActive);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false)) << "the roles the window found";
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n5 games played out of 10 scheduled");

    // The window ends on the list it followed game by game, which is the season's as read afresh.
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 5, 6)) << "the first game left to play";
    PreGame fresh;
    DiskGameFiles files;
    GetSchedData(fresh, db(), false, SeasonFolder{program->app.DataPath, program->season.ActiveSeasonName}, files,
        QDate::currentDate());
    const PreGame& kept = program->pregame;
    EXPECT_EQ(kept.ListedPlayedCount, fresh.ListedPlayedCount);
    EXPECT_EQ(kept.UnplayedRegularCount, fresh.UnplayedRegularCount);
    EXPECT_EQ(kept.GameDayNbr, fresh.GameDayNbr);
    ASSERT_EQ(kept.ScheduleList.size(), fresh.ScheduleList.size());
    for (size_t k = 0; k < fresh.ScheduleList.size(); ++k) {
        const ScheduleListEntry& a = kept.ScheduleList[k];
        const ScheduleListEntry& b = fresh.ScheduleList[k];
        EXPECT_EQ(std::tie(a.GameID, a.Played, a.VisitorScore, a.HomeScore, a.ResultsLink, a.SavedGameExists),
            std::tie(b.GameID, b.Played, b.VisitorScore, b.HomeScore, b.ResultsLink, b.SavedGameExists))
            << "game " << k;
    }
}

// A run plays on from the day shown and the minimised tick of its start: a day clicked in the
// calendar and a click on the tick while a game is played change neither, and both come back
// when the run ends, the calendar on the first game left to play.
TEST_F(PreGameWindows, TheCalendarAndTheMinimisedTickWaitForTheRunsEnd)
{
    addAlternatingGames(5);
    setRoles(0);
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToShowEveryMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = nullptr;
    struct Seen {
        bool calendarOn;
        QDate day;
        bool tickOn;
        bool ticked;
    };
    std::vector<Seen> during;
    links.playToSeams = [&](std::uint64_t seed) {
        auto* days = window->Calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        const QModelIndex shown = days->currentIndex();
        const QModelIndex weekLater = days->model()->index(shown.row() + 1, shown.column());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(weekLater).center());
        QTest::mouseClick(window->chkQuickPlayMinimized, Qt::LeftButton);
        during.push_back({window->Calendar->isEnabled(), window->Calendar->selectedDate(),
            window->chkQuickPlayMinimized->isEnabled(), window->chkQuickPlayMinimized->isChecked()});
        return GameSeams::headless(seed);
    };
    window = openScheduled(std::move(links));
    selectFirstGameOf(window, QDate(1985, 5, 3));
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(playedCount(), 3);
    ASSERT_EQ(during.size(), 3u);
    for (const Seen& seen : during) {
        EXPECT_FALSE(seen.calendarOn);
        EXPECT_EQ(seen.day, QDate(1985, 5, 3)) << "the day the run was started on";
        EXPECT_FALSE(seen.tickOn);
        EXPECT_FALSE(seen.ticked);
    }
    EXPECT_TRUE(window->Calendar->isEnabled());
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 5, 4)) << "the first game left to play";
    EXPECT_TRUE(window->chkQuickPlayMinimized->isEnabled());
    EXPECT_FALSE(window->chkQuickPlayMinimized->isChecked());
    EXPECT_FALSE(window->isMinimized());
}

// Play Thru with the game settings' score sheet and box score on a disk that fills during the
// third game (the space it reports): the window stops after that game, says which file and why,
// and the game is posted whole, its schedule row naming no file.
TEST_F(PreGameWindows, APlayThruOnADiskThatFillsSaysWhichFileAndStops)
{
    const std::vector<qint32> games = addAlternatingGames(5);
    setRoles(0);
    program->settings.SaveScoreSheet = program->settings.SaveBoxScore = -1;
    program->settings.ResultsFormat = QStringLiteral("H");
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 3)
            setFreeDiskSpaceForTests(100);
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    setFreeDiskSpaceForTests(std::nullopt);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(window->playToGamesPlayed(), 3);
    EXPECT_EQ(playedCount(), 3);
    ASSERT_EQ(boxes().shown.size(), 2u);
    const QString told = boxes().last().text;
    EXPECT_EQ(boxes().last().title, "Game Results");
    EXPECT_TRUE(told.contains(QStringLiteral("game %1 (VIS at HOM, 05/03/1985)").arg(games[2]))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString(std::generic_category().message(ENOSPC)))) << told.toStdString();
    EXPECT_TRUE(told.contains("The game is posted")) << told.toStdString();
    EXPECT_EQ(db().scalar("SELECT IFNULL(ResultsFile1, '') || IFNULL(ResultsFile2, '') FROM Schedule WHERE GameID = ?",
                      {games[2]})
                  .toText(),
        QString());
    EXPECT_TRUE(window->cmdCancel->isEnabled());
    EXPECT_EQ(window->lblResultsMsg->text().section(QLatin1Char('\n'), 1), "3 games played out of 5 scheduled");
}

// A logo the results folder will not take is told once at the run's end, as the game over window
// tells it of its game; the pages are written without it and the run goes on.
TEST_F(PreGameWindows, APlayThruTellsALogoItCouldNotCopyOnceAtItsEnd)
{
    const std::vector<qint32> games = addAlternatingGames(3);
    setRoles(0);
    program->settings.SaveScoreSheet = program->settings.SaveBoxScore = -1;
    program->settings.ResultsFormat = QStringLiteral("H");
    program->screens.IncludeLogosResults = 1;
    const QString results
        = program->app.DataPath + QStringLiteral("/DATA08/") + program->season.ActiveSeasonName + "/Game Results";
    const QString blocked = results + QStringLiteral("/TarquelBaseballLogo15b.jpg");
    ASSERT_TRUE(QDir().mkpath(blocked)); // a folder where the logo's copy goes
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 3)), games.back());
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(window->playToGamesPlayed(), 3);
    EXPECT_EQ(QDir(results).entryList({"*.htm"}, QDir::Files).size(), 6);
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().last().title, "Game Results");
    EXPECT_EQ(boxes().last().text,
        QStringLiteral("The team logo \"%1\" could not be copied to \"%2\": check the disk; the result files show no "
                       "logo for that team.")
            .arg(QDir::toNativeSeparators(joinPath(programFolder(), QStringLiteral("TarquelBaseballLogo15b.jpg"))),
                QDir::toNativeSeparators(blocked)));
}

// A run stopped before a game could start says which game it is, and which club when the check
// names one: the visitors' relievers list emptied, or a regular traded away with nobody left to
// take his place.
TEST_F(PreGameWindows, APlayThruStoppedBeforeAGameNamesTheGameAndTheClub)
{
    const std::vector<qint32> games = addAlternatingGames(2);
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString told;
    } cases[] = {
        {"no relievers",
            [&] {
                SeasonBuilder(db()).update("Lineups", "LineupID", visitors.listIds.at("R"), {{"playerID1", 0}});
            },
            "Quick Play stopped at game " + QString::number(games[0])
                + " of 05/01/1985, Visiting Club at Home Club: Visiting Club (VIS), the visiting club."},
        {"a regular gone",
            [&] {
                for (const char* gone : {"CF", "DH", "C2", "1B2", "IF", "OF"})
                    db().execute("DELETE FROM ZOLTBatters WHERE playerID = ?", {visitors.batters.at(gone)});
            },
            "Player missing in Visitor Lineup.\nQuick Play stopped at game " + QString::number(games[0])
                + " of 05/01/1985, Visiting Club at Home Club."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        PreGameLinks links;
        links.playToPauseMs = 0;
        frmPreSchedGame* window = openScheduled(std::move(links));
        ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 2)), games.back());
        playThru(window);
        ASSERT_FALSE(window->playToRunning());
        EXPECT_EQ(playedCount(), 0);
        EXPECT_TRUE(boxes().last().text.endsWith(c.told)) << boxes().last().text.toStdString();
        window->close();
        SeasonBuilder(db()).update(
            "Lineups", "LineupID", visitors.listIds.at("R"), {{"playerID1", visitors.relievers[0]}});
    }
}

// A kill in the middle of a Play Thru: the season's files as they are on the disk while the
// fourth game is set up, the first batch of two committed and the third game posted in the next.
TEST_F(PreGameWindows, AKilledPlayThruLosesAtMostTheBatchUnderWay)
{
    const GameReadyTeam* clubs[] = {&visitors, &home, &third};
    std::vector<qint32> games;
    for (int day = 1; day <= 5; ++day)
        games.push_back(addGame(
            QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), *clubs[day % 3], *clubs[(day + 1) % 3]));
    const QString seasonPath = folder.seasonDbPath(QStringLiteral("Replay"));
    const QString killedPath = folder.path() + QStringLiteral("/killed.mdb");
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 13;
    links.playToPostingBatch = 2;
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 4)
            for (const QString& suffix : {QString(), QStringLiteral("-wal")})
                if (QFile::exists(seasonPath + suffix))
                    EXPECT_TRUE(QFile::copy(seasonPath + suffix, killedPath + suffix));
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    ASSERT_EQ(window->playToGamesPlayed(), 5);
    EXPECT_EQ(playedCount(), 5);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0) << "the run's end wrote its rows";
    EXPECT_EQ(SeasonBookFaults(db(), 5).join('\n').toStdString(), "");

    // The season the kill left, opened again as the program opens it.
    ASSERT_TRUE(QFile::exists(killedPath));
    auto killed = Database::open(killedPath);
    EXPECT_GT(killed->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    UpgradeSeasonDatabase(*killed);
    EXPECT_EQ(killed->scalar("SELECT COUNT(*) FROM PostedRowsJournal").toInteger(), 0);
    EXPECT_EQ(killed->scalar("SELECT COUNT(*) FROM Schedule WHERE Played <> 0").toInt64(), 2)
        << "the first batch is in, the third game of the batch under way is lost";
    EXPECT_EQ(SeasonBookFaults(*killed, 2).join('\n').toStdString(), "");
}

// A batch of a play-thru that cannot be committed (its season's folder renamed while the run
// played) is told in the window with the games it lost and why, not as a bare error number.
TEST_F(PreGameWindows, APlayThruWhoseBatchCannotBeCommittedTellsTheGamesLostAndWhy)
{
    const std::vector<qint32> games = addAlternatingGames(5);
    setRoles(0);
    ASSERT_TRUE(useWriteAheadLog(db()).inMode);
    const QString seasonFolder = QFileInfo(folder.seasonDbPath(QStringLiteral("Replay"))).path();
    int started = 0;
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 13;
    links.playToPostingBatch = 2;
    links.playToSeams = [&](std::uint64_t seed) {
        if (++started == 3)
            EXPECT_TRUE(QDir().rename(seasonFolder, seasonFolder + QStringLiteral(" (old)")));
        return GameSeams::headless(seed);
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 5)), games.back());
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    EXPECT_EQ(playedCount(), 2) << "the first batch stays posted";
    const QString told = boxes().last().text;
    EXPECT_TRUE(told.contains("The last 2 games played were not posted; they are played again at the next run. The "
                              "2 games posted before them in this run stay posted. The database file"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("was moved or deleted while the program had it open")) << told.toStdString();
    EXPECT_TRUE(window->cmdCancel->isEnabled());
}

// The window follows its list game by game and posts in batches of its own; the tool keeps its
// own list and posts in larger batches. With the same seed both leave the same season.
TEST_F(PreGameWindows, APlayThruLeavesTheSameSeasonAsTheToolsRunWithTheSameSeed)
{
    const GameReadyTeam* clubs[] = {&visitors, &home, &third};
    qint32 last = 0;
    for (int day = 1; day <= 6; ++day)
        last = addGame(
            QStringLiteral("05/%1/1985").arg(day, 2, 10, QLatin1Char('0')), *clubs[day % 3], *clubs[(day + 1) % 3]);
    program->settings.SaveScoreSheet = program->settings.SaveBoxScore = 0;
    RebuildTeamVsTeam(db());
    const QString copyPath = folder.path() + QStringLiteral("/tool-run.mdb");
    ASSERT_TRUE(QFile::copy(folder.seasonDbPath(QStringLiteral("Replay")), copyPath));

    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 11;
    frmPreSchedGame* window = openScheduled(std::move(links));
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 6)), last);
    playThru(window);
    ASSERT_FALSE(window->playToRunning());
    ASSERT_EQ(window->playToGamesPlayed(), 6);
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n6 games played out of 6 scheduled");

    auto tool = folder.makeProgram();
    tool->settings = program->settings;
    tool->season.SeasonDb = Database::open(copyPath);
    tool->season.ActiveSeasonName = QStringLiteral("Replay");
    Database& toolDb = *tool->season.SeasonDb;
    LoadPitcherRestRows(toolDb, tool->rules);
    tool->roster.TeamList = readAllTeams(toolDb, 0);
    DiskGameFiles files;
    GetSchedData(tool->pregame, toolDb, false, SeasonFolder{tool->app.DataPath, QStringLiteral("Replay")}, files,
        QDate::currentDate());
    SeasonRunOptions run;
    run.lastGameID = last;
    run.runSeed = 11;
    run.finish = GameOverDefaults(*tool);
    run.endWhenNotPosted = false;
    run.rereadLists = false;
    run.postingBatch = 50;
    SeasonRunner runner(*tool, run);
    runner.run();
    ASSERT_EQ(runner.gamesPlayed(), 6);
    EXPECT_EQ(dumpDatabase(db()).toStdString(), dumpDatabase(toolDb).toStdString());
}

} // namespace
} // namespace pregame_windows_tests
