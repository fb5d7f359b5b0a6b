// The Lahman import from the main menu: the whole way to a new season on the 1985 files, every
// way out, a file that holds no Lahman database, a failed import, and the splits of a light hitter
// that no at-bat filter keeps out.
#include "WizardRig.h"

#include "support/WindowSystemClose.h"

#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "league/seasons/SeasonActivate.h"
#include "settings/schedule/RetroScheduleImport.h"
#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/TeamHomeSettings.h"
#include "ui/controls/ProgBar.h"
#include "ui/controls/frmProgress.h"
#include "ui/controls/frmProgress2.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

// Drives the import's windows from the menu's file choice through the team, options, confirmation
// and finish pages, then looks at the season database, the recorded generator calls and the
// messages shown. The tests share the fixture's program, data folder and fakes, which start with
// "Old Season" active; expectBackAtTheMenu checks that this season is open again once the wizard
// has ended. A window factory decides how the import starts, so a test that wants its own
// generators or reader sets it before chooseLahmanFile. Clicks on Import and Finish return only
// when the work is done, so a look at the middle of a run is queued with a zero timer before the
// click.
TEST_F(WizardTest, The1985SeasonIsBuiltFromTheMenuAndTheMenuComesBackWithTheActiveSeason)
{
    recordGenerators();
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* teams = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(teams);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(program->flags.LahmanImportActive);
    // The active season is closed while the import runs, so nothing may use SeasonDb until the
    // menu is back.
    EXPECT_FALSE(program->season.SeasonDb);
    ASSERT_EQ(teams->lstTeams->count(), 26);
    EXPECT_TRUE(lines(teams->lstTeams).contains("1985 Milwaukee Brewers (MIL - AL)     Wins: 71   Losses: 90"));
    // Each drag takes row 0 away and the next line moves up into its place, so the loop ends only
    // because a drag really removes the line.
    while (teams->lstTeams->count() > 0)
        drag(teams->lstTeams, 0, teams->lstDroppedItems);
    EXPECT_EQ(teams->lblTeamCount->text(), "26 teams for import");
    teams->cmdNext->click();

    auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(options);
    EXPECT_FALSE(teams->isVisible());
    options->txtLeagueName->setText("1985");
    options->cmdNext->click();
    auto* confirm = shown<frmLahmanImport4>("frmLahmanImport4");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->lblLeagueName->text(), "Season Name: 1985");
    EXPECT_EQ(confirm->lblIPFilter->text(), "Min IP Filter: 30");
    // Kept for the finish page, which must list the same clubs in the same words.
    const QString teamsText = confirm->lblTeams->text();
    EXPECT_TRUE(teamsText.startsWith("1985 ")) << teamsText.toStdString();

    // At the import's first pause for window events: the progress shows the club and the bar,
    // and the page's buttons do nothing.
    struct {
        // The starting values are ones the checks below refuse: an empty caption, 0 for the bar,
        // buttons enabled. If the timer's function never ran or stopped early, the test fails
        // instead of passing on untouched values.
        QString caption;
        qint32 value = 0, max = 0;
        bool buttonsEnabled = true;
    } during;
    // The function runs when the import first serves window events, inside the click on Import
    // below. It holds the locals by reference, which is sound because that click returns before
    // they go out of scope. An ASSERT in it leaves only the function, not the test.
    QTimer::singleShot(0, [&] {
        auto* progress = shown<frmProgress>("frmProgress");
        ASSERT_TRUE(progress);
        during.caption = progress->lblProgress->text();
        during.value = progress->ProgBar1->value();
        during.max = progress->ProgBar1->max();
        during.buttonsEnabled = confirm->cmdImport->isEnabled() || confirm->cmdCancel->isEnabled();
        // If the buttons took these clicks, a second import would start inside the first or the
        // wizard would be cancelled, and the finish page would not be the one window left below.
        confirm->cmdImport->click();
        confirm->cmdCancel->click();
    });
    confirm->cmdImport->click();
    EXPECT_TRUE(during.caption.startsWith("Importing  1985 ")) << during.caption.toStdString();
    EXPECT_TRUE(during.caption.endsWith(" - Please Wait"));
    EXPECT_EQ(during.value, 25);
    EXPECT_GT(during.max, 900);
    EXPECT_FALSE(during.buttonsEnabled);

    auto* finish = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(finish);
    // The list holds visible windows whose names begin with frmLahman, so this proves the
    // confirmation page is gone but says nothing of a progress window.
    EXPECT_EQ(importWindowsShown(), QStringList({"frmLahmanImport5"}));
    EXPECT_EQ(finish->lblTeams->text(), teamsText);
    // The clubs come from two leagues, so two of the year effect lists are labelled and the third
    // stays hidden.
    EXPECT_EQ(finish->lblEra[0]->text(), "Set AL Year Effect");
    EXPECT_EQ(finish->lblEra[1]->text(), "Set NL Year Effect");
    EXPECT_TRUE(finish->cmbEra[2]->isHidden());
    EXPECT_TRUE(finish->chkAlign->isVisible());
    EXPECT_TRUE(finish->chkAlign->isChecked());
    // chooseEra emits activated itself, because setting a combo box's index from code does not
    // emit it and the page would miss the choice.
    chooseEra(finish->cmbEra[0], "1985 AL");
    chooseEra(finish->cmbEra[1], "1985 NL");
    // This one box asks for both kinds of lineup, recorded below as manager calls 1 with the DH
    // and 3 without.
    finish->chkDHAndNoDH->click();

    QString finishCaption;
    bool finishEnabled = true;
    QTimer::singleShot(0, [&] {
        auto* progress = shown<frmProgress2>("frmProgress2");
        ASSERT_TRUE(progress);
        finishCaption = progress->lblProgress->text();
        finishEnabled = finish->cmdFinish->isEnabled();
        // A second finish inside the first would record its steps too, and the count of "splits"
        // below would be 2 instead of 1.
        finish->cmdFinish->click();
    });
    finish->cmdFinish->click();
    EXPECT_EQ(finishCaption, "Building League Data ... Please Wait");
    EXPECT_FALSE(finishEnabled);

    expectBackAtTheMenu();
    // Each step ran once; both kinds of lineup for every club.
    EXPECT_EQ(generatorCalls.count("splits"), 1);
    EXPECT_EQ(generatorCalls.count("pitcher cells"), 1);
    EXPECT_TRUE(generatorCalls.contains("manager MIL 1 DH"));
    EXPECT_TRUE(generatorCalls.contains("manager MIL 3 No DH"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text.toStdString(),
        QStringLiteral("The season \"1985\" was created in %1.")
            .arg(QDir::toNativeSeparators(folder.data08() + "/1985"))
            .toStdString());

    // The new season is in its place and listed, not active.
    auto season = Database::open(folder.seasonDbPath("1985"));
    EXPECT_EQ(season->scalar("SELECT count(*) FROM ZOLTTeams").toInt64(), 26);
    EXPECT_EQ(season->scalar("SELECT count(*) FROM Leagues").toInt64(), 2);
    auto common = Database::open(folder.commonDbPath());
    EXPECT_EQ(common->scalar("SELECT Active FROM SeasonsDB WHERE LeagueName = ?", {"1985"}).toFlag(), 0);
}

// Each pass goes one page farther than the last and starts again from the menu, so passes 2 and 3
// also show that a cancelled import can be followed by another.
TEST_F(WizardTest, CancelOnEveryPageReturnsToTheMenuWithTheActiveSeason)
{
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
        auto* teams = shown<frmLahmanImport2>("frmLahmanImport2");
        ASSERT_TRUE(teams);
        chooseClubs(teams, {"Boston Red Sox"});
        // Points to the Cancel of the page reached so far and moves on with it: page 1 leaves it
        // here, page 2 on the options page, page 3 on the confirmation page.
        CommandButton* cancel = teams->cmdCancel;
        if (page >= 2) {
            teams->cmdNext->click();
            auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
            ASSERT_TRUE(options);
            cancel = options->cmdCancel;
            if (page == 3) {
                // No entry is needed here: the options page opens with the season name "League1"
                // and filters that pass its checks.
                options->cmdNext->click();
                auto* confirm = shown<frmLahmanImport4>("frmLahmanImport4");
                ASSERT_TRUE(confirm);
                cancel = confirm->cmdCancel;
            }
        }
        cancel->click();
        expectBackAtTheMenu();
    }
    // Cancelling asks nothing and reports nothing, on any of the three pages.
    EXPECT_TRUE(messages().empty());
}

// Three files reach the same refusal by different ways: plain text, a Teams.csv with no rows, and
// a different file of the same folder. Only the last one adds a second line to the message.
TEST_F(WizardTest, AFileWithoutLahmanTeamsIsRefusedAndTheMenuComesBack)
{
    // The program's own registration: the refusal comes before any generator is needed.
    const QString text = folder.path() + "/notes.txt";
    writeFile(text, "Not a database\n");
    QDir().mkpath(folder.path() + "/empty");
    const QString noTeams = folder.path() + "/empty/Teams.csv";
    // The header alone: the name and the columns are right, but there is no team to list.
    writeFile(noTeams, "yearID,lgID,teamID,franchID,divID,name,W,L\n");

    // Another file of a Lahman folder: the message names the Teams.csv to choose.
    const QString people = folder.path() + "/empty/People.csv";
    writeFile(people, "playerID,nameFirst,nameLast,bats,throws\n");
    // The text starts with a line break because it is joined straight onto the common sentence.
    const QString pointer = "\nPeople.csv is one of the files of the Lahman folder \""
        + QDir::toNativeSeparators(folder.path() + "/empty") + "\": choose its Teams.csv.";

    for (const QString& chosen : {text, noTeams, people}) {
        SCOPED_TRACE(chosen.toStdString());
        // Cleared for each file, so that the count of 1 and index 0 mean this file's message and
        // not an earlier one's.
        fakes.messages->shown.clear();
        chooseLahmanFile(chosen);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text,
            "There are no teams to import from selected database" + (chosen == people ? pointer : QString()));
        EXPECT_EQ(messages()[0].title, "Create League from Database Import");
        EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
        expectBackAtTheMenu();
    }
}

// An Access file is read by a child process while the menu serves the window events: the menu's
// close box then waits for the read, as it waits for the windows the menu opened.
TEST_F(WizardTest, TheMenusCloseBoxWaitsWhileAnAccessFileIsRead)
{
    // The reader is a shell script that takes 0.3 seconds, which leaves time for the queued close
    // to arrive during the read, and then ends with status 1, so the read counts as failed.
    const QString reader = folder.path() + "/slow-reader";
    writeFile(reader, "#!/bin/sh\nsleep 0.3\nexit 1\n");
    // Without the right to execute, the script could not be started at all; the shell also needs
    // to read it.
    QFile::setPermissions(reader, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The factory holds the reader's path by reference, so the import may be started from it only
    // while this test's local is alive.
    window->setWindowFactory(QStringLiteral("frmLahmanImport2"),
        [&reader](Program& program) { return startLahmanImport(program, standardSeasonGenerators, reader); });
    const QString access = folder.path() + "/lahman59.mdb";
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 4 bytes, the 15 of the name and a last zero make 20.
    writeFile(access, QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(4096, '\0'));

    // Empty means that no close came during the read, false that it came and was refused, true
    // that the menu closed. The first case would prove nothing, so it is ruled out before the
    // value is read.
    std::optional<bool> closed;
    QTimer::singleShot(0, [&] { closed = closeFromWindowSystem(*window); });
    chooseLahmanFile(access);
    ASSERT_TRUE(closed) << "the close came while the file was read";
    EXPECT_FALSE(*closed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.contains("The Access file is damaged")) << messages()[0].text.toStdString();
    EXPECT_TRUE(program->CommonDb);
    expectBackAtTheMenu();
}

// A failure in the import step closes the whole wizard, while a failure in the finish step, tested
// next, goes back to the confirmation page.
TEST_F(WizardTest, AFailedImportEndsTheWizardAndSaysWhy)
{
    recordGenerators();
    frmLahmanImport4* confirm = toConfirmationPage({"Boston Red Sox"}, "Red Sox");
    ASSERT_TRUE(confirm);
    // A template that is no file is not made again.
    ASSERT_TRUE(QFile::remove(folder.data08() + "/ZOLT Base.mdb"));
    // A folder now has the template's name, so the path is taken but there is no file to copy.
    ASSERT_TRUE(QDir().mkpath(folder.data08() + "/ZOLT Base.mdb"));
    confirm->cmdImport->click();

    // This also looks for files whose names begin with ~ in the data folder, so the failed import
    // may leave none behind.
    expectBackAtTheMenu();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
        QLatin1String(BuildFailedMessage) + "\nThe template " + folder.data08() + "/ZOLT Base.mdb is missing.");
    EXPECT_EQ(messages()[0].title, "Import Stats from Lahman Database");
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
    EXPECT_FALSE(QFile::exists(folder.seasonDbPath("Red Sox")));
    EXPECT_TRUE(generatorCalls.isEmpty());
}

// A finish that fails leaves no season: the wizard says why and comes back to Import with every
// choice kept, the finish page's too, and the next Import and Finish make the season.
TEST_F(WizardTest, AFailedFinishComesBackToImportWithEveryChoiceKept)
{
    recordGenerators();
    // The name is read when a set of generators is made, not when the wizard starts. That is why
    // clearing it further down is enough for the next Finish to succeed in the same wizard.
    failingGenerator = "ratings";
    frmLahmanImport4* confirm = toConfirmationPage({"Boston Red Sox"}, "Red Sox");
    ASSERT_TRUE(confirm);
    const QString teamsText = confirm->lblTeams->text();
    confirm->cmdImport->click();
    auto* finish = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(finish);
    chooseEra(finish->cmbEra[0], "1985 AL");
    finish->chkAssignImages->setChecked(false);
    finish->chkIncludeDH->click();
    // The factor is typed after the year effect is chosen, because that choice writes a suggested
    // factor into this box and would replace the 0.9.
    finish->txtPAFactor->setText("0.9");
    finish->txtPitcherOut->setText("0.98");
    finish->cmdFinish->click();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text.toStdString(),
        (QLatin1String(BuildFailedMessage) + "\nGenerating Player Ratings failed: the disk is full").toStdString());
    // The finish page is gone and the confirmation page stands again, with the menu still disabled
    // behind it: the import is not over.
    EXPECT_EQ(importWindowsShown(), QStringList({"frmLahmanImport4"}));
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_TRUE(confirm->cmdImport->isEnabled());
    EXPECT_EQ(confirm->lblTeams->text(), teamsText);
    EXPECT_EQ(confirm->lblLeagueName->text(), "Season Name: Red Sox");
    EXPECT_TRUE(program->flags.LahmanImportActive);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.seasonDbPath("Red Sox")));

    failingGenerator.clear();
    // Drops the calls of the failed attempt, so the manager call found below can only come from
    // the second one.
    generatorCalls.clear();
    confirm->cmdImport->click();
    // Looked up again because the page shown after the second Import need not be the same window;
    // the choices must come back either way.
    finish = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->cmbEra[0]->currentText(), "1985 AL");
    EXPECT_FALSE(finish->chkAssignImages->isChecked());
    EXPECT_TRUE(finish->chkIncludeDH->isChecked());
    EXPECT_EQ(finish->txtPAFactor->text(), "0.9");
    EXPECT_EQ(finish->txtPitcherOut->text(), "0.98");
    finish->cmdFinish->click();
    expectBackAtTheMenu();
    EXPECT_TRUE(generatorCalls.contains("manager BOS 1 DH")) << generatorCalls.join(", ").toStdString();
    // The first message is still the failure of the earlier attempt, so the success is at index 1.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[1].text.startsWith("The season \"Red Sox\" was created in"))
        << messages()[1].text.toStdString();
    EXPECT_TRUE(QFile::exists(folder.seasonDbPath("Red Sox")));
}

TEST_F(WizardTest, ASeasonMadeThroughTheWizardPlaysItsFirstScheduledGame)
{
    // The common database lacks the year effects of 1985: the import adds them for the finish.
    program->CommonDb->execute("DELETE FROM ZOLTYears WHERE EraName IN (' 1985 Combined', '1985 AL', '1985 NL')");
    // No recording generators are set here: the finish runs the program's own, and the game below
    // needs the charts they make.
    frmLahmanImport4* confirm = toConfirmationPage({"Texas Rangers", "Baltimore Orioles"}, "Two Clubs");
    ASSERT_TRUE(confirm);
    confirm->cmdImport->click();
    auto* finish = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(finish);
    // chooseEra fails if the list lacks the name, so this also shows that the import put the
    // deleted year effect back.
    chooseEra(finish->cmbEra[0], "1985 AL");
    finish->chkDHAndNoDH->click();
    finish->cmdFinish->click();
    expectBackAtTheMenu();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith("The season \"Two Clubs\" was created in "))
        << messages()[0].text.toStdString();

    // Every club plays in the neutral park, with the designated hitter at home as in 1985.
    const Value leagueId = program->CommonDb->scalar("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = 'Two Clubs'");
    ASSERT_FALSE(leagueId.isNull());
    ASSERT_EQ(ActivateSeason(*program, qint32(leagueId.toLong())), ActivationOutcome::Opened);
    // Taken only after the activation, which opens the new season in place of "Old Season"; a
    // reference taken earlier would be to the wrong database.
    Database& season = *program->season.SeasonDb;
    const qint32 neutral = *neutralParkId(*program->CommonDb);
    // Both conditions must hold for the same club, and 2 is all the clubs there are.
    EXPECT_EQ(season.scalar("SELECT count(*) FROM ZOLTTeams WHERE ParkID = ? AND HomeDH <> 0", {neutral}).toInt64(), 2);
    EXPECT_EQ(program->rules.HometeamDH, -1);
    EXPECT_TRUE(QFile::exists(folder.data08() + "/Two Clubs/Data sources.txt"));

    // The first game of 1985, Texas at Baltimore, played by the computer and posted.
    QTemporaryDir logs;
    // The row gives 11 fields, up to the runs of both sides, and 150 commas add as many empty
    // ones: 161 fields, the width of a Retrosheet game log row.
    writeFile(logs.filePath("GL.TXT"),
        QByteArray("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,2,4") + QByteArray(150, ',') + "\n");
    ASSERT_TRUE(ImportRetroGameLogSchedule(season, readAllTeams(season, 0), logs.filePath("GL.TXT")).succeeded);
    // The game works from the program's team list, so it is filled from the new season before the
    // schedule is loaded and the runner made.
    program->roster.TeamList = readAllTeams(season, 0);
    DiskGameFiles files;
    GetSchedData(
        program->pregame, season, false, SeasonFolder{program->app.DataPath, "Two Clubs"}, files, QDate(2024, 6, 1));
    SeasonRunOptions run;
    // A fixed seed plays the same game on each run, so a failure can be repeated.
    run.runSeed = 1985;
    // The defaults come first because they replace the whole set of options; the lines after
    // change single ones, switching off the score sheet and box score and keeping the statistics.
    run.finish = GameOverDefaults(*program);
    run.finish.SaveScoreSheet = run.finish.SaveBoxScore = false;
    run.finish.SaveStats = true;
    run.proveGame = FinishedGameFaults;
    run.today = QDate(2024, 6, 1);
    SeasonRunner runner(*program, run);
    const std::optional<PlayedGame> played = runner.playNext();
    ASSERT_TRUE(played) << (runner.endMessage() ? runner.endMessage()->text.toStdString() : std::string());
    EXPECT_TRUE(played->posted);
    EXPECT_TRUE(played->faults.isEmpty()) << played->faults.join('\n').toStdString();
    // A finished game has a winner, so equal runs would mean that it stopped too early.
    EXPECT_NE(played->visitorRuns, played->homeRuns);
    // The schedule holds one game, so this one value is its flag; -1 stands for yes.
    EXPECT_EQ(season.scalar("SELECT Played FROM Schedule").toFlag(), -1);
}

// Few at-bats make the split hard: hits given to one side must be taken from the other, and a
// chart must not offer kinds of hit that its side never had.
TEST_F(WizardTest, ALightHittersSplitGivesEachSideOnlyTheHitsItHas)
{
    // Without an at-bat filter the Angels bring Keedy: 4 at-bats, 2 hits, a double and a home run.
    // Every club's pitchers make the share of outs by left-handers.
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* teams = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(teams);
    while (teams->lstTeams->count() > 0)
        drag(teams->lstTeams, 0, teams->lstDroppedItems);
    teams->cmdNext->click();
    auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(options);
    options->txtLeagueName->setText("Unfiltered");
    // The box starts at 50, which would leave a batter with 4 at-bats out of the season.
    options->txtMinAB->setText("0");
    options->cmdNext->click();
    auto* confirm = shown<frmLahmanImport4>("frmLahmanImport4");
    ASSERT_TRUE(confirm);
    confirm->cmdImport->click();
    auto* finish = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(finish);
    // The splits are on without a click, and the checks on the batting line below depend on them.
    EXPECT_TRUE(finish->chkGenLRSplits->isChecked());
    chooseEra(finish->cmbEra[0], "1985 AL");
    chooseEra(finish->cmbEra[1], "1985 NL");
    finish->chkDHAndNoDH->click();
    finish->cmdFinish->click();
    expectBackAtTheMenu();

    // Each side's chart holds no more kinds of hit than the side has hits, so never more hits.
    auto season = Database::open(folder.seasonDbPath("Unfiltered"));
    auto line = season->openRecordset("SELECT * FROM LahmanBatting WHERE playerID = 'keedypa01'");
    auto chart = season->openRecordset("SELECT * FROM ZOLTBatters WHERE LahmanPlayerID = 'keedypa01'");
    ASSERT_FALSE(line.eof());
    ASSERT_FALSE(chart.eof());
    // The two tables name the sides differently, so each pass carries both prefixes: "vsLeft" with
    // "HR" gives vsLeftHR in the batting line, "vsL" with "HR" gives vsLHRChance in the chart.
    for (const auto& [side, cells] : {std::pair{"vsLeft", "vsL"}, std::pair{"vsRight", "vsR"}}) {
        // A lambda cannot capture a structured binding before C++20, so the prefix is copied to a
        // plain local first.
        const char* split = side;
        const auto count = [&](const char* stat) { return line.field(split + QString(stat)).toLong(); };
        // The batter's 2 hits are a double and a home run. A side given both needs H of 2; with H
        // of 1 the sum 1 + 0 + 1 would be 2 and fail.
        EXPECT_LE(count("2B") + count("3B") + count("HR"), count("H")) << split;
        // Counts the kinds with any chance at all, not how large the chance is. A side with 1 hit
        // whose chart offers doubles and home runs gets 2 here and fails.
        int kinds = 0;
        for (const char* kind : {"Singles", "Doubles", "Triples", "HR"})
            kinds += chart.field(cells + QString(kind) + "Chance").toDouble() > 0 ? 1 : 0;
        if (count("H") > 0) // a side without hits takes the default side
            EXPECT_LE(kinds, count("H")) << split;
    }
}
