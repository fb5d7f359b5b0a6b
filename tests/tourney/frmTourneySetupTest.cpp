// The tournament window driven through its controls: a bracket set up and finished, a stored one
// shown with its results, restarted and removed, and the way back to each opener.
#include "tourney/windows/frmTourneySetup.h"

#include "data/TourneyMenus.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "reports/windows/ReportLinkLabel.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"
#include "support/WindowChecks.h"
#include "tourney/TourneyService.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TourneySetupWindow : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu mainMenu;
    QPointer<frmTourneySetup> window;
    int returned = 0;

    void SetUp() override
    {
        program->season.SeasonDb = Database::open(folder.addSeason("Cup", true));
        program->season.SeasonDbOpen = true;
        program->season.ActiveSeasonName = QStringLiteral("Cup");
        program->app.DataPath = folder.path();
        program->rules.TourneyType = QStringLiteral(" ");
        program->mainMenu = &mainMenu;
        SeasonBuilder(db()).fillSeason(8, 3, 2);
        // Records that tell the teams apart in a post season's list.
        for (int n = 1; n <= 8; ++n)
            SeasonBuilder(db()).update("ZOLTTeams", "teamID", QStringLiteral("T0%1").arg(n),
                {{"W", 90 - n}, {"L", 72 + n}, {"Pct", (90.0 - n) / 162}});
    }
    void TearDown() override { delete window.data(); }

    Database& db() { return *program->season.SeasonDb; }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    qint64 count(const QString& sql) { return db().scalar(sql).toInt64(); }

    void open(TourneySetupLinks links = {})
    {
        if (!links.returnToOpener)
            links.returnToOpener = [this] { ++returned; };
        window = new frmTourneySetup(*program, std::move(links));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void press(CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Drags the team whose list line starts with its name onto pairing label `slot`.
    void place(const QString& fullName, int slot)
    {
        const auto found = window->lstTeams->findItems(fullName, Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << fullName.toStdString();
        window->dragFromList(window->lstTeams->row(found.first()));
        window->dropOnSlot(slot);
    }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < window->lstTeams->count(); ++row)
            texts << window->lstTeams->item(row)->text();
        return texts;
    }
    // A tournament of eight teams built headless, in double elimination, its first series decided.
    void storeEightTeamDoubleElimination()
    {
        FinishChoices choices;
        choices.bracketTeams = 8;
        choices.doubleElimination = true;
        choices.roundGames = {3, 3, 1, 1};
        choices.firstRoundDate = QDate(1985, 10, 1);
        for (int i = 0; i < 8; ++i)
            choices.slotTeams[std::size_t(i)] = qint32(
                db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(i + 1)})
                    .toLong());
        TourneyService service(db(), program->rules, folder.path());
        ASSERT_TRUE(service.finish(choices).done);
    }
};

TEST_F(TourneySetupWindow, AFourTeamDoubleEliminationTournamentIsSetUpAndFinished)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball Tournament Setup - Cup Season");
    EXPECT_FALSE(window->chkFinish->isEnabled());
    EXPECT_EQ(window->lstTeams->count(), 8);
    EXPECT_EQ(window->lstTeams->item(0)->text(), "Test Team 1 (T01)");

    window->cmbNbrTeams->setCurrentIndex(1);
    EXPECT_EQ(window->bracketTeams(), 4);
    EXPECT_EQ(window->bracketRounds(), 2);
    EXPECT_TRUE(window->chkDoubleElimination->isVisible());
    EXPECT_TRUE(window->cmbNbrGames[1]->isVisible());
    EXPECT_FALSE(window->cmbNbrGames[2]->isVisible());
    window->chkDoubleElimination->setChecked(true);
    EXPECT_EQ(window->setupType(), "D");
    EXPECT_EQ(window->bracketRounds(), 3);
    EXPECT_TRUE(window->cmbNbrGames[2]->isVisible());
    EXPECT_EQ(window->lblTeam[4]->text(), "Loser Series 1");
    EXPECT_EQ(window->lblTeam[5]->text(), "Loser Series 2");
    EXPECT_EQ(window->lblTeam[2]->text(), "Team 3");
    EXPECT_EQ(window->lblRound3Series[0]->text(), "Championship");

    place("Test Team 4", 0);
    place("Test Team 2", 1);
    place("Test Team 7", 2);
    EXPECT_EQ(window->lblTeam[0]->text(), "Test Team 4");
    EXPECT_FALSE(listed().contains("Test Team 4 (T04)"));
    // A slot beyond the bracket and a slot that holds a team refuse a drop.
    place("Test Team 1", 4);
    place("Test Team 1", 0);
    EXPECT_TRUE(listed().contains("Test Team 1 (T01)"));
    EXPECT_EQ(window->lblTeam[0]->text(), "Test Team 4");
    // Back onto the list: the slot is free again and the team in its place in the list.
    window->dragFromSlot(2);
    window->dropOnList();
    EXPECT_EQ(window->lblTeam[2]->text(), "Team 3");
    EXPECT_EQ(listed().indexOf("Test Team 7 (T07)"), 4);
    // From one slot to another empty one the team moves.
    window->dragFromSlot(1);
    window->dropOnSlot(3);
    EXPECT_EQ(window->lblTeam[1]->text(), "Team 2");
    EXPECT_EQ(window->lblTeam[3]->text(), "Test Team 2");

    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text, "Please specify teams for all pairings.");
    place("Test Team 7", 1);
    place("Test Team 5", 2);
    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text, "Please specify the number of games for each round of the tourney.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 0);
    window->cmbNbrGames[0]->setCurrentIndex(1);
    window->cmbNbrGames[1]->setCurrentIndex(2);
    window->cmbNbrGames[2]->setCurrentIndex(0);
    EXPECT_EQ(window->roundGames(2), 5);
    window->Calendar->setSelectedDate(QDate(1985, 10, 2));
    press(window->chkFinish);

    EXPECT_EQ(boxes().last().text, "Tournament setup is completed.");
    EXPECT_EQ(boxes().last().title, "Tournament Setup");
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 4);
    EXPECT_EQ(db().scalar("SELECT TourneyType FROM LeagueRules").toText(), "D");
    EXPECT_EQ(program->rules.TourneyMode, -1);
    EXPECT_EQ(program->rules.TourneyType, "D");
    // The pairings in slot order: series 1 is Club 4 against Club 7.
    EXPECT_EQ(
        db().scalar("SELECT GROUP_CONCAT(teamID, ' ') FROM (SELECT teamID FROM TourneyTeams ORDER BY rowid)").toText(),
        "T04 T07 T05 T02");
    EXPECT_EQ(db().scalar("SELECT MIN(GameDate) FROM TourneySchedule").toText(), "10/02/1985");
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(TourneySetupWindow, AFinishThatFailsSaysSoAndKeepsTheWindowAndTheSeason)
{
    db().execute("CREATE TRIGGER no_rules BEFORE UPDATE ON LeagueRules BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    open();
    window->cmbNbrTeams->setCurrentIndex(0);
    place("Test Team 3", 0);
    place("Test Team 6", 1);
    window->cmbNbrGames[0]->setCurrentIndex(0);
    press(window->chkFinish);
    EXPECT_TRUE(boxes().last().text.startsWith("Tournament setup failed - nothing was changed.\n"));
    EXPECT_TRUE(boxes().last().text.contains("disk full"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), 0);
    EXPECT_EQ(program->rules.TourneyMode, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lblTeam[1]->text(), "Test Team 6");
    EXPECT_EQ(returned, 0);
}

// The calendar offers days up to 12/31/9999: a bracket whose last game would fall after it is
// refused at Finish and nothing is built; one that ends on it is built.
TEST_F(TourneySetupWindow, ABracketThatWouldRunPastTheLastDayADateHoldsIsRefused)
{
    open();
    window->cmbNbrTeams->setCurrentIndex(0);
    place("Test Team 3", 0);
    place("Test Team 6", 1);
    window->cmbNbrGames[0]->setCurrentIndex(1); // three games, over four days
    window->Calendar->setSelectedDate(QDate(9999, 12, 29));
    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text,
        "The tourney's games would run past 12/31/9999. Please choose an earlier First Round Start Date.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), 0);
    EXPECT_EQ(program->rules.TourneyMode, 0);
    EXPECT_TRUE(window->isVisible());

    window->Calendar->setSelectedDate(QDate(9999, 12, 28));
    press(window->chkFinish);
    EXPECT_EQ(db().scalar("SELECT GameDate FROM TourneySchedule ORDER BY GameID DESC LIMIT 1").toText(), "12/31/9999");
}

// A stored bracket whose clubs no bracket holds (a season edited by hand) is refused at Finish as a
// failed build, and the stored tournament is kept.
TEST_F(TourneySetupWindow, AStoredBracketOfACountNoBracketHasIsRefusedAtFinish)
{
    storeEightTeamDoubleElimination();
    db().execute("DELETE FROM TourneyTeams WHERE rowid IN (SELECT rowid FROM TourneyTeams ORDER BY rowid LIMIT 3)");
    db().execute("UPDATE TourneySchedule SET Played = 0");
    const qint64 games = count("SELECT COUNT(*) FROM TourneySchedule");
    open();
    press(window->chkModify);
    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text.toStdString(),
        "Tournament setup failed - nothing was changed.\na bracket has 2, 4, 8 or 16 teams");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), games);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TourneySetupWindow, APostSeasonListsTheTeamsByRecordAndRefusesAnEarlyStart)
{
    program->flags.PostSeasonSetup = true;
    program->flags.OpenedFromMainMenu = true;
    TourneySetupLinks links;
    links.regularSeasonEnd = QDate(1985, 10, 6);
    links.postSeasonStart = QDate(1985, 10, 8);
    open(links);
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball Post Season Setup - Cup Season");
    EXPECT_TRUE(window->lblTeamsSorted->isVisible());
    EXPECT_EQ(window->lstTeams->item(0)->text(), "Test Team 1 (T01  W89-L73)");
    window->cmbNbrTeams->setCurrentIndex(0);
    EXPECT_FALSE(window->chkDoubleElimination->isVisible());
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 10, 8));
    place("Test Team 1", 0);
    place("Test Team 2", 1);
    window->cmbNbrGames[0]->setCurrentIndex(3);
    window->Calendar->setSelectedDate(QDate(1985, 10, 6));
    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text, "First Round Start Date must be at least one day after end of regular season.");
    window->Calendar->setSelectedDate(QDate(1985, 10, 7));
    press(window->chkFinish);
    EXPECT_EQ(boxes().last().text, "Post Season setup is completed.");
    EXPECT_EQ(program->rules.TourneyType, "P");
    EXPECT_FALSE(program->flags.PostSeasonSetup);
    // Back to the main menu, whose captions follow the new mode; the opener that stayed hidden closes.
    EXPECT_EQ(mainMenu.returns, 1);
    EXPECT_GE(mainMenu.seasonShown, 1);
    EXPECT_EQ(returned, 1);
}

// A stored post season changed with Modify, the window opened by the scheduled-games window's
// Tourney Setup and not by its offer: the first round still starts after the regular season's
// last day, which the season's schedule gives.
TEST_F(TourneySetupWindow, AModifiedPostSeasonStillStartsAfterTheRegularSeason)
{
    const qint32 first = qint32(db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'T01'").toLong());
    const qint32 second = qint32(db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'T02'").toLong());
    for (const char* day : {"10/06/1985", "09/30/1985"})
        SeasonBuilder(db()).addScheduledGame(QLatin1String(day), first, second, {{"Played", true}});
    FinishChoices stored;
    stored.bracketTeams = 2;
    stored.postSeason = true;
    stored.roundGames = {3, 0, 0, 0};
    stored.firstRoundDate = QDate(1985, 10, 8);
    stored.slotTeams[0] = first;
    stored.slotTeams[1] = second;
    ASSERT_TRUE(TourneyService(db(), program->rules, folder.path()).finish(stored).done);
    program->flags.OpenedFromPreSchedGame = true;

    const struct {
        QDate start;
        const char* answer;
    } starts[] = {
        {QDate(1985, 9, 1), "First Round Start Date must be at least one day after end of regular season."},
        {QDate(1985, 10, 6), "First Round Start Date must be at least one day after end of regular season."},
        {QDate(1985, 10, 7), "Post Season setup is completed."},
    };
    for (const auto& start : starts) {
        open();
        ASSERT_FALSE(window->resultsView());
        press(window->chkModify);
        EXPECT_EQ(window->Calendar->selectedDate().toString(Qt::ISODate).toStdString(), "1985-10-08")
            << "two days after the last one";
        window->Calendar->setSelectedDate(start.start);
        press(window->chkFinish);
        EXPECT_EQ(boxes().last().text.toStdString(), start.answer) << start.start.toString(Qt::ISODate).toStdString();
        delete window.data();
    }
    EXPECT_EQ(db().scalar("SELECT MIN(GameDate) FROM TourneySchedule").toText(), "10/07/1985");
}

// A stored post season of the 1985 season put a week after its last day, and a tournament, opened
// on their set-up face (the scheduled-games window's Tourney Setup): the calendar showed the day
// two days after the last one, or today's, and Modify then Finish moved the first round there.
TEST_F(TourneySetupWindow, AStoredTournamentsCalendarShowsAndKeepsItsFirstRound)
{
    const qint32 first = qint32(db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'T01'").toLong());
    const qint32 second = qint32(db().scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = 'T02'").toLong());
    SeasonBuilder(db()).addScheduledGame(QStringLiteral("10/06/1985"), first, second, {{"Played", true}});
    for (const bool postSeason : {true, false}) {
        FinishChoices stored;
        stored.bracketTeams = 2;
        stored.postSeason = postSeason;
        stored.roundGames = {3, 0, 0, 0};
        stored.firstRoundDate = QDate(1985, 10, 15);
        stored.regularSeasonEndDate = QDate(1985, 10, 6);
        stored.slotTeams[0] = first;
        stored.slotTeams[1] = second;
        ASSERT_TRUE(TourneyService(db(), program->rules, folder.path()).finish(stored).done);
        program->flags.OpenedFromPreSchedGame = true;
        program->flags.PostSeasonSetup = false;

        open();
        ASSERT_FALSE(window->resultsView());
        EXPECT_EQ(window->Calendar->selectedDate().toString(Qt::ISODate).toStdString(), "1985-10-15")
            << "post season " << postSeason;
        press(window->chkModify);
        EXPECT_EQ(window->Calendar->selectedDate().toString(Qt::ISODate).toStdString(), "1985-10-15")
            << "post season " << postSeason;
        window->cmbNbrGames[0]->setCurrentIndex(2);
        press(window->chkFinish);
        EXPECT_TRUE(boxes().last().text.endsWith("setup is completed.")) << boxes().last().text.toStdString();
        EXPECT_EQ(db().scalar("SELECT MIN(GameDate) FROM TourneySchedule").toText().toStdString(), "10/15/1985")
            << "post season " << postSeason;
        EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), 5);
        delete window.data();
        ASSERT_TRUE(TourneyService(db(), program->rules, folder.path()).remove().done);
    }
}

// A stored bracket shows each pairing as it was finished, whichever club a series opens at home
// (a best of three or nine opens at the first team's park), and after Modify a drag takes the club
// its label names.
TEST_F(TourneySetupWindow, AStoredBracketShowsItsPairingsAsFinishedAndDragsTheClubsTheyName)
{
    for (const int gamesChoice : {0, 1, 2, 4}) {
        SCOPED_TRACE(gamesChoice);
        open();
        window->cmbNbrTeams->setCurrentIndex(1);
        for (int slot = 0; slot < 4; ++slot)
            place(QStringLiteral("Test Team %1").arg(slot + 1), slot);
        window->cmbNbrGames[0]->setCurrentIndex(gamesChoice);
        window->cmbNbrGames[1]->setCurrentIndex(0);
        press(window->chkFinish);
        ASSERT_EQ(boxes().last().text, "Tournament setup is completed.");
        delete window.data();
        const QStringList finished{"Test Team 1", "Test Team 2", "Test Team 3", "Test Team 4"};

        for (const bool results : {true, false}) {
            program->flags.OpenedFromMainMenu = results;
            program->flags.OpenedFromPreSchedGame = !results;
            open();
            ASSERT_EQ(window->resultsView(), results);
            QStringList shown;
            for (int slot = 0; slot < 4; ++slot)
                shown << window->lblTeam[std::size_t(slot)]->text();
            EXPECT_EQ(shown, finished) << "results face " << results;
            if (!results)
                break;
            delete window.data();
        }
        press(window->chkModify);
        window->dragFromSlot(0);
        window->dropOnList();
        EXPECT_TRUE(listed().contains("Test Team 1 (T01)"));
        EXPECT_FALSE(listed().contains("Test Team 2 (T02)"));
        EXPECT_EQ(window->lblTeam[1]->text(), "Test Team 2");
        place("Test Team 5", 0);
        press(window->chkFinish);
        ASSERT_EQ(boxes().last().text, "Tournament setup is completed.");
        EXPECT_EQ(db().scalar("SELECT GROUP_CONCAT(teamID, ' ') FROM (SELECT teamID FROM TourneyTeams ORDER BY rowid)")
                      .toText()
                      .toStdString(),
            "T05 T02 T03 T04");
        delete window.data();
        ASSERT_TRUE(TourneyService(db(), program->rules, folder.path()).remove().done);
        program->flags = {};
    }
}

// A club's name may take the 50 characters its field holds, its short name 20: wider than any
// slot of the bracket, it shows cut there with its whole name in the slot's tooltip, on both faces;
// in the list of teams it reads whole, the list scrolling sideways to its record.
TEST_F(TourneySetupWindow, AClubsLongestNameShowsCutInItsSlotAndWholeInItsTooltip)
{
    const QString longest = QStringLiteral("The Greater Northern Metropolitan Baseball Falcons");
    ASSERT_EQ(longest.size(), 50);
    SeasonBuilder(db()).update(
        "ZOLTTeams", "teamID", "T01", {{"fullName", longest}, {"shortName", QStringLiteral("Metropolitan Eagles!")}});
    const QRegularExpression bracketSlot(QStringLiteral("^lbl(Team|Round)"));
    program->flags.PostSeasonSetup = true;
    program->flags.OpenedFromMainMenu = true;
    TourneySetupLinks links;
    links.postSeasonStart = QDate(1985, 11, 8);
    open(links);
    QListWidget& teams = *window->lstTeams;
    EXPECT_EQ(teams.item(0)->text(), longest + " (T01  W89-L73)");
    EXPECT_GT(teams.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(
        teams.visualItemRect(teams.item(0)).width(), teams.fontMetrics().horizontalAdvance(teams.item(0)->text()));
    window->cmbNbrTeams->setCurrentIndex(window->cmbNbrTeams->findText("8 Teams"));
    place(longest, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->lblTeam[0]->text().endsWith(QChar(0x2026))) << qPrintable(window->lblTeam[0]->text());
    EXPECT_EQ(window->lblTeam[0]->toolTip(), longest);
    EXPECT_TRUE(window->lblTeam[1]->toolTip().isEmpty());
    QStringList unreadable = unreadableTexts(*window).filter(bracketSlot);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
    // November's long name beside the calendar's menu arrow, as every other month's.
    const QStringList underArrow = monthsUnderMenuArrow(*window->Calendar);
    EXPECT_TRUE(underArrow.isEmpty()) << qPrintable(underArrow.join(QLatin1Char('\n')));
    delete window.data();

    program->flags = {};
    program->flags.OpenedFromMainMenu = true;
    program->rules.TourneyType = QStringLiteral(" ");
    storeEightTeamDoubleElimination();
    db().execute("UPDATE TourneyTeams SET Round1W = 1 WHERE teamID = 'T01'");
    db().execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 5, HomeScore = 5 + "
                 "(CASE WHEN HomeTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = 'T01') THEN 1 "
                 "ELSE -1 END) WHERE GameID = (SELECT MIN(GameID) FROM TourneySchedule WHERE SeriesNbr = 1)");
    open();
    ASSERT_TRUE(window->resultsView());
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::any_of(window->lblTeam.begin(), window->lblTeam.end(),
        [&](const QLabel* slot) { return slot->isVisible() && slot->toolTip() == longest; }));
    unreadable = unreadableTexts(*window).filter(bracketSlot);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

TEST_F(TourneySetupWindow, AStoredTournamentShowsItsResultsThenIsRestartedAndRemoved)
{
    storeEightTeamDoubleElimination();
    // Series 1 decided two games to none; series 2 begun.
    const QString wonBy = QStringLiteral(
        "UPDATE TourneySchedule SET Played = 1, "
        "VisitorScore = CASE WHEN VisitorTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = ?1) "
        "THEN 4 ELSE 1 END, "
        "HomeScore = CASE WHEN HomeTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = ?1) THEN 4 ELSE 1 END "
        "WHERE GameID IN (SELECT GameID FROM TourneySchedule WHERE SeriesNbr = ?2 ORDER BY GameID LIMIT ?3)");
    db().execute(wonBy, {QStringLiteral("T01"), 1, 2});
    db().execute("UPDATE TourneySchedule SET GameNotNeeded = 1 WHERE SeriesNbr = 1 AND Played = 0");
    db().execute(wonBy, {QStringLiteral("T04"), 2, 1});
    db().execute("UPDATE TourneyTeams SET Round1W = 2 WHERE teamID = 'T01'");
    db().execute("UPDATE TourneyTeams SET Round1L = 2 WHERE teamID = 'T02'");
    db().execute("UPDATE TourneyTeams SET Round1W = 1 WHERE teamID = 'T04'");
    db().execute("UPDATE TourneyTeams SET Round1L = 1 WHERE teamID = 'T03'");
    db().execute(
        "UPDATE TourneySchedule SET VisitorTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = 'T01') "
        "WHERE SeriesNbr = 7");
    db().execute(
        "UPDATE TourneySchedule SET VisitorTeamIndex = (SELECT TeamIdx FROM TourneyTeams WHERE teamID = 'T02') "
        "WHERE SeriesNbr = 5");
    program->flags.OpenedFromMainMenu = true;

    open();
    EXPECT_TRUE(window->resultsView());
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball Tournament Results - Cup Season");
    EXPECT_EQ(window->cmbNbrTeams->currentText(), "8 Teams");
    EXPECT_EQ(window->bracketRounds(), 4);
    EXPECT_FALSE(window->chkFinish->isVisible());
    EXPECT_TRUE(window->lblTeamStats->isVisible());
    EXPECT_TRUE(window->lblExportReports->isVisible());
    EXPECT_EQ(window->chkResults->text(), "&Tourney Setup");
    // The first-round places go to each pairing's first team first.
    EXPECT_EQ(
        QStringList({window->lblTeam[0]->text(), window->lblTeam[1]->text()}).join(' '), "Test Team 1 Test Team 2");
    EXPECT_EQ(window->lblRound2[0]->text(), "Test Team 1");
    EXPECT_EQ(window->lblTeam[8]->text(), "Test Team 2");
    EXPECT_EQ(window->lblRound4[0]->text(), "Winner Series 11");
    EXPECT_EQ(window->lblRound4[3]->text(), "Loser Series 11");
    EXPECT_EQ(window->roundGames(1), 3);
    EXPECT_TRUE(window->lblRound1Series[0]->text().contains("Win"));
    EXPECT_TRUE(window->lblRound1Series[1]->text().contains("lead"));
    EXPECT_EQ(window->lblRound1Series[2]->text(), "Series 3");

    press(window->chkResults);
    EXPECT_FALSE(window->resultsView());
    EXPECT_TRUE(window->chkRestart->isEnabled());
    EXPECT_FALSE(window->chkModify->isEnabled());
    EXPECT_FALSE(window->lstTeams->isEnabled());
    EXPECT_EQ(window->bracketRounds(), 4);

    boxes().answerNext(MsgAnswer::No);
    press(window->chkRestart);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0"), 3);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkRestart);
    EXPECT_EQ(boxes().last().text, "League stats have been reset");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule WHERE SeriesNbr = 7 AND VisitorTeamIndex <> 0"), 0);
    EXPECT_EQ(program->rules.TourneyType, "D");
    EXPECT_FALSE(window->chkRestart->isEnabled());
    EXPECT_FALSE(window->chkResults->isEnabled());
    EXPECT_TRUE(window->chkDoubleElimination->isChecked());

    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkRemoveAll);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneyTeams"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), 0);
    EXPECT_EQ(program->rules.TourneyMode, 0);
    EXPECT_EQ(window->bracketTeams(), 0);
    EXPECT_EQ(window->cmbNbrTeams->currentIndex(), -1);
    EXPECT_TRUE(window->cmbNbrTeams->isVisible());
    EXPECT_TRUE(window->Label4->isVisible()) << "the team count, the first choice again, under its name";
    EXPECT_EQ(window->lblTeam[15]->text(), "Team 16");
    EXPECT_FALSE(window->lblTeam[0]->isVisible());
    EXPECT_TRUE(window->chkFinish->isEnabled());
    EXPECT_FALSE(window->chkRemoveAll->isEnabled());
    EXPECT_EQ(window->lstTeams->count(), 8);
    press(window->chkFinish); // no team count: nothing happens
    EXPECT_EQ(boxes().last().text, "League stats have been reset");

    press(window->chkCancel);
    EXPECT_EQ(mainMenu.returns, 1);
}

// Opened from the organiser, the window leaves without counting the played games again: a restart
// or a removal leaves none for the main menu's results row.
TEST_F(TourneySetupWindow, ARestartOrRemovalLeavesTheMenuNoPlayedTournamentGames)
{
    storeEightTeamDoubleElimination();
    for (const bool removal : {false, true}) {
        db().execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 4, HomeScore = 1 WHERE GameID = "
                     "(SELECT MIN(GameID) FROM TourneySchedule)");
        SetTourneyMenus(*program);
        ASSERT_EQ(program->season.TourneyGamesPlayed, 1);
        program->flags.OpenedFromLeagues = true;
        open();
        boxes().answerNext(MsgAnswer::Yes);
        press(removal ? window->chkRemoveAll : window->chkRestart);
        ASSERT_EQ(count("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0"), 0);
        press(window->chkCancel);
        EXPECT_EQ(program->season.TourneyGamesPlayed, 0) << removal;
        EXPECT_EQ(reportRowCount(*program), 10) << removal;
    }
}

// A result file a restart or removal cannot delete is named once, after the window says it is done.
TEST_F(TourneySetupWindow, ARestartOrRemovalNamesTheResultFileItCouldNotDeleteOnce)
{
    storeEightTeamDoubleElimination();
    const QString results = gameResultsPath(program->app.DataPath, program->season.ActiveSeasonName);
    ASSERT_TRUE(QDir().mkpath(results));
    const QString held = results + "/TourneyBoxScore1.htm";
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "remove" : "restart");
        {
            QFile file(held);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        Unwritable locked(held);
        if (!locked.keepsFromRemoval())
            GTEST_SKIP() << "only root can keep one file of a writable folder from being removed";
        db().execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 4, HomeScore = 1 WHERE GameID = "
                     "(SELECT MIN(GameID) FROM TourneySchedule)");
        open();
        boxes().shown.clear();
        boxes().answerNext(MsgAnswer::Yes);
        press(removal ? window->chkRemoveAll : window->chkRestart);
        QStringList texts;
        for (const MessageBoxRequest& box : boxes().shown)
            texts << box.text;
        ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts[1], "League stats have been reset");
        EXPECT_EQ(texts[2],
            "These game result files could not be removed:\n" + QDir::toNativeSeparators(held)
                + "\nRemove them before playing the games again.");
        press(window->chkCancel);
    }
}

TEST_F(TourneySetupWindow, OpenedFromTheGameScreenItShowsTheStatisticsLinksAndGoesBack)
{
    storeEightTeamDoubleElimination();
    program->flags.ReportFromGame = true;
    ReportWindows reports;
    int backToGame = 0;
    reports.setGameReturn([&] { ++backToGame; });
    TourneySetupLinks links;
    links.reports = &reports;
    open(links);
    EXPECT_TRUE(window->resultsView());
    EXPECT_TRUE(window->lblLeagueStats->isVisible());
    EXPECT_FALSE(window->lblGameResults->isVisible());
    EXPECT_FALSE(window->lblExportReports->isVisible());
    // No report window is registered here: the links are there but unavailable.
    EXPECT_FALSE(window->lblTeamStats->isEnabled());
    press(window->chkCancel);
    EXPECT_EQ(backToGame, 1);
    EXPECT_EQ(returned, 0);
}

// The game in play posts into the tournament when it ends: opened from its screen, the window
// keeps to the results, and its set-up commands (Modify, Restart, Remove) cannot be reached.
TEST_F(TourneySetupWindow, OpenedFromAGameInPlayItKeepsToTheResults)
{
    storeEightTeamDoubleElimination();
    db().execute("UPDATE TourneySchedule SET Played = 1, VisitorScore = 3, HomeScore = 1 WHERE GameID = "
                 "(SELECT MIN(GameID) FROM TourneySchedule)");
    const qint64 games = count("SELECT COUNT(*) FROM TourneySchedule");
    program->flags.ReportFromGame = true;
    ReportWindows reports;
    int backToGame = 0;
    reports.setGameReturn([&] { ++backToGame; });
    TourneySetupLinks links;
    links.reports = &reports;
    open(links);
    ASSERT_TRUE(window->resultsView());
    ASSERT_TRUE(window->chkResults->isVisible());

    press(window->chkResults);
    EXPECT_TRUE(window->resultsView());
    EXPECT_EQ(boxes().last().text,
        "A tournament game is being played. The tournament can be modified, restarted or removed once the game is "
        "over.");
    EXPECT_EQ(boxes().last().title, "Tournament Setup");
    for (CommandButton* command : {window->chkModify, window->chkRestart, window->chkRemoveAll})
        EXPECT_FALSE(command->isVisible()) << command->objectName().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule"), games);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0"), 1);
    EXPECT_NE(program->rules.TourneyMode, 0);

    press(window->chkCancel);
    EXPECT_EQ(backToGame, 1);
}

// On the smallest screen (ctest's "tourney_windows_on_a_small_screen"): a post season of two
// leagues of three divisions lists each club with its league, division and record whole, the
// longest club of 1998 among them, without the list scrolling across, and no club cut at its foot.
using SmallScreenTourneySetup = TourneySetupWindow;

TEST_F(SmallScreenTourneySetup, APostSeasonListsEveryClubsRecordWhole)
{
    if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
        GTEST_SKIP() << "for a 1024 x 768 screen";
    db().execute("DELETE FROM Divisions");
    db().execute("DELETE FROM Leagues");
    SeasonBuilder builder(db());
    builder.addLeague(1, "American League", "AL");
    builder.addLeague(2, "National League", "NL");
    const char* const divisions[] = {"East", "Central", "West"};
    for (int d = 0; d < 6; ++d)
        builder.addDivision(d + 1, divisions[d % 3], d / 3 + 1);
    const char* const clubs[]
        = {"Tampa Bay Devil Rays", "St. Louis Cardinals", "San Francisco Giants", "Arizona Diamondbacks",
            "Los Angeles Dodgers", "Philadelphia Phillies", "Milwaukee Brewers", "Toronto Blue Jays"};
    // A real season has more clubs than the list shows at once: its scroll bar takes room too.
    for (int n = 1; n <= 16; ++n) {
        const QString teamID = QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0'));
        if (n > 8)
            builder.addTeam(teamID, clubs[n - 9]);
        builder.update("ZOLTTeams", "teamID", teamID,
            {{"fullName", clubs[(n - 1) % 8]}, {"lgIdx", (n - 1) % 6 / 3 + 1}, {"divIdx", (n - 1) % 6 + 1},
                {"W", 100 + n}, {"L", 100 - n}, {"Pct", (100.0 + n) / 200}});
    }
    program->flags.PostSeasonSetup = true;
    program->flags.OpenedFromMainMenu = true;
    open();
    for (int teams = 0; teams < window->cmbNbrTeams->count(); ++teams) {
        window->cmbNbrTeams->setCurrentIndex(teams);
        QApplication::processEvents();
        ASSERT_EQ(window->lstTeams->count(), 16);
        ASSERT_EQ(window->lstTeams->item(15)->text(), "Tampa Bay Devil Rays (T01  AL-East  W101-L99)");
        const QFontMetrics metrics(window->lstTeams->font());
        for (int row = 0; row < window->lstTeams->count(); ++row) {
            const QListWidgetItem* item = window->lstTeams->item(row);
            EXPECT_LE(window->lstTeams->visualItemRect(item).right(), window->lstTeams->viewport()->width())
                << item->text().toStdString();
            EXPECT_LE(metrics.horizontalAdvance(item->text()), window->lstTeams->viewport()->width())
                << item->text().toStdString();
        }
        EXPECT_EQ(window->lstTeams->horizontalScrollBar()->maximum(), 0) << teams;
        // The clubs scroll, and the list ends on a whole row.
        const int rowHeight = window->lstTeams->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        EXPECT_LT(window->lstTeams->viewport()->height(), 16 * rowHeight);
        EXPECT_EQ(window->lstTeams->viewport()->height() % rowHeight, 0) << teams;
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
    }
}

} // namespace

TEST_F(TourneySetupWindow, ASeasonWithoutTeamsOpensOnAnEmptyList)
{
    db().execute("DELETE FROM ZOLTTeams");
    program->flags.TourneyFromPreGame = true;
    open();
    for (const auto& shown : boxes().shown)
        ADD_FAILURE() << shown.text.toStdString();
    EXPECT_EQ(window->lstTeams->count(), 0);
    EXPECT_FALSE(window->chkFinish->isEnabled());
}

// The short day names of Arabic and Persian are words wider than a day's column, and showed cut
// over the days.
TEST_F(TourneySetupWindow, EveryTextReadsWholeInEachDesktopLanguage)
{
    inEachLanguage([&] {
        open();
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        delete window.data();
    });
}
