// The end of a finished game: the playing time, posting and result files in their order, the
// steps a person's Finished adds, a game not posted and a posting refused.
#include "game/gameover/GameOverRunner.h"
#include "game/gameover/GameTime.h"
#include "game/gameover/ResumedGameFile.h"

#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/posting/HeldRows.h"
#include "game/posting/PostingDriver.h"
#include "game/seams/GameFiles.h"
#include "game/setup/GameScreenLoad.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"
#include "support/Unwritable.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"

#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>

namespace game_over_tests {
namespace {

// The seconds are rounded as a whole before they are split, so a carry reaches minutes and hours:
// 3599.5 becomes 3600 and splits to 1:0:0. Without a carry, 3725.2 becomes 3725, which is 3600 + 2
// * 60 + 5.
TEST(GameOverTime, SplitsTheRoundedPlayingTime)
{
    const struct {
        double seconds;
        PlayTime split;
    } cases[] = {
        {3600, {1, 0, 0}},
        {3725.2, {1, 2, 5}},
        {61.4, {0, 1, 1}},
        {0, {0, 0, 0}},
        {59.6, {0, 1, 0}}, // rounded to a whole minute, not 0:0:60
        {3599.5, {1, 0, 0}},
        {2.5, {0, 0, 2}}, // halves to the even second
        {3.5, {0, 0, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitGameTime(c.seconds), c.split) << c.seconds;
}

// One seeded game between the fixture teams, played to its end by the computer and not yet
// finished; the roles the game started with are all human.
class GameOverRun : public SetupFixture {
protected:
    // Leaves a finished but unposted game: charts and season first, then the schedule row, the
    // lineups, the screen data and the game itself. Each test then calls the runner on that state,
    // with GameIsOver still true and the schedule row not yet played.
    void SetUp() override
    {
        SetupFixture::SetUp();
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadPitcherRestRows(db(), program->rules);
        RebuildTeamVsTeam(db());
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->roster.TeamList = readAllTeams(db(), 0);
        // The same id goes into CurrentGameID, the random seed, the saved game's path and the
        // tests' queries, so they all speak of this one row.
        gameId = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        pregame().CurrentGameID = gameId;

        // The lineups and the throws both draw from fixed seeds, so the tests start from the same
        // finished game.
        SeededGameRandom random(7);
        ASSERT_TRUE(SetupUnattendedLineups(*program, random, [] {}).ready);
        ASSERT_FALSE(LoadGameScreenData(*program, false).refusal);
        // These are the roles a person's finish must put back. The tests compare game().Roles with
        // the same all-human value afterwards.
        game().SavedRoles = ManagerRoles::all(false);
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(7, gameId));
        GameEngine engine(*program, std::move(seams));
        registerPlayResolution(engine);
        // Set before start(), so that the whole game is played inside that one call with nobody at
        // the controls. The assertion after it stops the test if the game did not reach its end.
        game().Modes.QuickPlayActive = true;
        engine.start();
        ASSERT_TRUE(game().GameIsOver);
        // 7384 seconds are 2 * 3600 + 3 * 60 + 4, so the split is 2:03:04. Three different figures
        // show at once if hours, minutes and seconds are mixed up.
        game().GameTimeSeconds = 7384;
    }

    // Asks for both result pages, with logos left at their default. Only saveStats varies, because
    // it decides whether the game is posted; tests that need another format or logos change the
    // returned copy.
    GameOverOptions htmlOptions(bool saveStats)
    {
        GameOverOptions options;
        options.SaveScoreSheet = true;
        options.SaveBoxScore = true;
        options.SaveStats = saveStats;
        options.Format = QStringLiteral("H");
        return options;
    }

    // Asks the database and not the outcome, so a test sees what was really stored. Any value but
    // zero counts as played.
    bool schedulePlayed()
    {
        return db().openRecordset("SELECT Played FROM Schedule WHERE GameID = ?", {gameId})["Played"].toInteger() != 0;
    }

    // "Replay" has to match the ActiveSeasonName given in SetUp, or the file a test puts here is
    // not the one the runner looks for.
    QString savedGamePath() { return SavedGameFile(program->app.DataPath, QStringLiteral("Replay"), gameId, false); }

    FakeGameSeams fakes;
    // Result pages and the saved game live in this map of path to bytes. Logos are copied on the
    // real disk, so they never show up here and are checked with QFile::exists.
    MemoryGameFiles files;
    std::int32_t gameId = 0;
};

TEST_F(GameOverRun, FinishedPostsWritesTheFilesThenDeletesTheSavedGameAndPutsTheRolesBack)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    GameOverRunner runner(*program, files, QDate(2024, 6, 1));
    const GameOverOutcome outcome = runner.finish(htmlOptions(true));

    EXPECT_TRUE(outcome.posted());
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join('\n').toStdString();
    EXPECT_TRUE(schedulePlayed());
    // SetUp left this flag true; a completed finish clears it.
    EXPECT_FALSE(game().GameIsOver);
    EXPECT_EQ(program->gameOver.PlayTimeHours, 2);
    EXPECT_EQ(program->gameOver.PlayTimeMinutes, 3);
    EXPECT_EQ(program->gameOver.PlayTimeSeconds, 4);
    EXPECT_FALSE(files.exists(savedGamePath()));
    EXPECT_EQ(game().Roles, ManagerRoles::all(false));
    // Both pages written, and the schedule row names them.
    QStringList pages;
    // The schedule row holds bare file names, so the folder is cut off each path. With the saved
    // game deleted, the two pages are all that the map still holds.
    for (const auto& [path, bytes] : files.files)
        pages << path.section(QLatin1Char('/'), -1);
    EXPECT_EQ(pages.size(), 2) << pages.join(' ').toStdString();
    const QString stored
        = db().openRecordset("SELECT ResultsFile1 FROM Schedule WHERE GameID = ?", {gameId})["ResultsFile1"].toText();
    EXPECT_TRUE(pages.contains(stored)) << stored.toStdString();
}

TEST_F(GameOverRun, ASavedGameThatCannotBeDeletedIsNamedWithWhyAndTheGameStaysPosted)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    // Makes the fake refuse the deletion. By then the game is posted, so the failure may only add
    // a problem: posted and completed stay true and the roles are still put back.
    files.unremovable << savedGamePath();
    const GameOverOutcome outcome = GameOverRunner(*program, files, QDate(2024, 6, 1)).finish(htmlOptions(true));

    EXPECT_TRUE(outcome.posted());
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(schedulePlayed());
    // The whole list is compared, so a second message would fail the test as well as a wrong one.
    EXPECT_EQ(outcome.problems,
        QStringList{QStringLiteral("The saved game file %1 could not be deleted (Operation not permitted).")
                        .arg(QDir::toNativeSeparators(savedGamePath()))});
    EXPECT_EQ(game().Roles, ManagerRoles::all(false));
}

// finishUnattended posts and writes as finish does, but leaves out the steps meant for a person:
// the saved game is kept and the roles stay as they are.
TEST_F(GameOverRun, UnattendedFinishLeavesTheSavedGameAndTheRoles)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    // Copied before the run, because the check is that nothing changed, whatever the roles are at
    // this point.
    const ManagerRoles roles = game().Roles;
    const GameOverOutcome outcome = GameOverRunner(*program, files).finishUnattended(htmlOptions(true));
    EXPECT_TRUE(outcome.posted());
    EXPECT_TRUE(files.exists(savedGamePath()));
    EXPECT_EQ(game().Roles, roles);
}

// The outcome's two flags are independent: posted tells whether the game went into the season,
// completed whether the sequence came to its end. Here the first is false, with StatsNotSaved as
// the reason, and the second is true.
TEST_F(GameOverRun, WithoutSaveStatsNothingIsPostedYetTheFilesAreWrittenAndTheSequenceEnds)
{
    const GameOverOutcome outcome = GameOverRunner(*program, files).finish(htmlOptions(false));
    EXPECT_FALSE(outcome.posted());
    EXPECT_EQ(outcome.reason.id, QLatin1String(StatsNotSaved));
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(schedulePlayed());
    EXPECT_EQ(files.files.size(), 2u);
    EXPECT_EQ(game().Roles, ManagerRoles::all(false));
}

TEST_F(GameOverRun, ARefusedPostingStopsBeforeTheFilesAndLeavesTheRoles)
{
    ASSERT_TRUE(GameOverRunner(*program, files).finishUnattended(htmlOptions(false)).completed);
    // The first finish wrote its pages into the map. Emptying it lets the check at the end prove
    // that the refused run wrote none.
    files.files.clear();
    // The row already says played when the second finish asks to post the game again.
    db().execute("UPDATE Schedule SET Played = 1 WHERE GameID = ?", {gameId});
    const ManagerRoles roles = game().Roles;
    // Set so that the test can see it cleared: a refused finish leaves the roles alone but still
    // ends this mode.
    pregame().PlayToActive = true;

    const GameOverOutcome outcome = GameOverRunner(*program, files).finish(htmlOptions(true));
    EXPECT_FALSE(outcome.posted());
    EXPECT_FALSE(outcome.completed);
    EXPECT_FALSE(outcome.reason.text.isEmpty());
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(game().Roles, roles);
    EXPECT_FALSE(pregame().PlayToActive);
}

TEST_F(GameOverRun, OnlyStatsWithLogosPostsNamesNoFileAndCopiesTheLogosUnlessText)
{
    // A real file on disk, since the logo copy does not go through the in-memory files.
    const QString logo = program->app.DataPath + QStringLiteral("/Team Images/vis.png");
    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    game().Visitor.Team.LogoPath = logo;
    const QString copy = program->app.DataPath + QStringLiteral("/DATA08/Replay/Game Results/vis.png");

    // Neither the score sheet nor the box score is asked for, so the map must still be empty after
    // both runs. The first run, in text format, posts and copies no logo; the second, in HTML,
    // copies it although no page is written.
    GameOverOptions options;
    options.SaveStats = true;
    options.IncludeLogosResults = true;
    options.Format = QStringLiteral("T");
    GameOverOutcome outcome = GameOverRunner(*program, files).finishUnattended(options);
    EXPECT_TRUE(outcome.posted());
    EXPECT_FALSE(QFile::exists(copy));

    // The first run has posted the game, and a game already marked played is refused, so the
    // second run leaves the posting out and tests the logos alone.
    options.SaveStats = false;
    options.Format = QStringLiteral("H");
    outcome = GameOverRunner(*program, files).finishUnattended(options);
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(files.files.empty());
}

// Files as the disk takes them, noting what the schedule row names when each write begins (a
// stop there leaves the row so) and refusing the box score.
class WatchedFiles : public MemoryGameFiles {
public:
    // Not owned, and read by every write, so a test must set it and gameId before it hands this
    // object to a runner.
    Database* season = nullptr;
    std::int32_t gameId = 0;
    QStringList namedAtWrite;
    bool write(const QString& path, const QByteArray& bytes) override
    {
        // The row is read before anything is stored or refused, so a refused write leaves its
        // entry too.
        const Recordset row = season->openRecordset(
            "SELECT Played, ResultsFile1, ResultsFile2 FROM Schedule WHERE GameID = ?", {gameId});
        // A null name and a blank one both come out as [], so the expected text does not depend on
        // which of the two the row holds.
        namedAtWrite << QStringLiteral("%1: [%2] [%3]")
                            .arg(row["Played"].toInteger() != 0 ? "posted" : "not posted",
                                row["ResultsFile1"].orIfNull(QString()).toText().trimmed(),
                                row["ResultsFile2"].orIfNull(QString()).toText().trimmed());
        // Only the last part of the path is tested, as the folders before it belong to the season.
        if (path.section('/', -1).startsWith("BoxScore"))
            return false;
        return MemoryGameFiles::write(path, bytes);
    }
};

TEST_F(GameOverRun, ThePostedRowNamesOnlyResultFilesThatAreThere)
{
    WatchedFiles watched;
    watched.season = &db();
    watched.gameId = gameId;
    const GameOverOutcome outcome = GameOverRunner(*program, watched).finish(htmlOptions(true));
    ASSERT_TRUE(outcome.posted());
    // One problem, for the refused box score; the score sheet is written all the same.
    EXPECT_EQ(outcome.problems.size(), 1) << outcome.problems.join('\n').toStdString();
    // Posted before the files are written, the row names none of them yet.
    EXPECT_EQ(watched.namedAtWrite.join(", "), "posted: [] [], posted: [] []");
    // Afterwards it names the score sheet that was written, never the box score that was not.
    const Recordset row
        = db().openRecordset("SELECT ResultsFile1, ResultsFile2 FROM Schedule WHERE GameID = ?", {gameId});
    // Each kind of page has its own column, the box score the first and the score sheet the
    // second. A page that failed leaves its column empty and the other does not move up.
    EXPECT_EQ(row["ResultsFile1"].orIfNull(QString()).toText().trimmed(), "");
    const QString scoreSheet = row["ResultsFile2"].toText();
    EXPECT_TRUE(scoreSheet.startsWith("ScoreSheet")) << scoreSheet.toStdString();
    EXPECT_TRUE(watched.exists(program->app.DataPath + "/DATA08/Replay/Game Results/" + scoreSheet));
}

TEST_F(GameOverRun, ThePostedRowNamesTheWorkbookWritten)
{
    GameOverOptions options = htmlOptions(true);
    // This format puts both results into a single workbook, so the first column names it and the
    // second stays empty, although score sheet and box score are both asked for.
    options.Format = QStringLiteral("X");
    const GameOverOutcome outcome = GameOverRunner(*program, files).finishUnattended(options);
    ASSERT_TRUE(outcome.posted());
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join('\n').toStdString();
    const Recordset row
        = db().openRecordset("SELECT ResultsFile1, ResultsFile2 FROM Schedule WHERE GameID = ?", {gameId});
    const QString workbook = row["ResultsFile1"].orIfNull(QString()).toText();
    EXPECT_TRUE(workbook.startsWith("GameResults")) << workbook.toStdString();
    EXPECT_TRUE(files.exists(program->app.DataPath + "/DATA08/Replay/Game Results/" + workbook));
    EXPECT_EQ(row["ResultsFile2"].orIfNull(QString()).toText().trimmed(), "");
}

// Naming the result files in the schedule row leaves the rows the posting kept for the next game
// in use; a write by anyone else before the names still has them read again.
TEST_F(GameOverRun, TheRowsThePostingKeptOutliveTheResultFileNames)
{
    ASSERT_TRUE(GameOverRunner(*program, files).finish(htmlOptions(true)).posted());
    const Recordset row = db().openRecordset("SELECT ResultsFile1 FROM Schedule WHERE GameID = ?", {gameId});
    EXPECT_TRUE(row["ResultsFile1"].toText().startsWith("BoxScore"));
    // A reference, so the checks below see the stamp as it stands after each later write. postedAt
    // is the database content the kept rows belong to; writing the file names changes that
    // content, so the stamp has to move along with it.
    const auto& kept = program->season.KeptRows;
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->rows.batters.empty());
    EXPECT_TRUE(kept->postedAt.sameContentAs(db().contentStamp()));

    // A second connection to the same file plays the part of the other writer. Its change reaches
    // the database between the posting and the next write of names.
    const auto other = Database::open(db().path());
    other->execute("UPDATE ZOLTBatters SET G = G + 1 WHERE teamID = ?", {visitors.teamId});
    // The stamp may move forward only if the database still stood at it when this write began. The
    // other connection changed a batter's row first, so the stamp stays behind and no longer
    // matches.
    WriteKeepingPostingRows(*program, [&](Database& season) {
        season.execute("UPDATE Schedule SET ResultsFile2 = 'ScoreSheet.html' WHERE GameID = ?", {gameId});
    });
    EXPECT_FALSE(kept->postedAt.sameContentAs(db().contentStamp()));
}

TEST_F(GameOverRun, AResumedGameWhoseBoxScoreDoesNotAddUpIsPostedOnlyWhenThePersonSaysSo)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    game().Visitor.GameBatters.front().AB += 1; // a line the damaged file got wrong
    RecordingPrompter person;
    // Both answers are given to the same finished game in turn. The second pass can succeed only
    // if the No left the game, the schedule row and the saved file as they were.
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        person.answers.push_back(answer);
        GameOverRunner runner(*program, files, QDate(2024, 6, 1));
        runner.setPrompter(&person);
        const GameOverOutcome outcome = runner.finish(htmlOptions(true));
        ASSERT_FALSE(person.asked.empty());
        EXPECT_EQ(person.asked.back().buttons, PromptButtons::YesNo);
        EXPECT_TRUE(person.asked.back().text.contains("does not add up")) << person.asked.back().text.toStdString();
        if (answer == PromptAnswer::No) {
            EXPECT_FALSE(outcome.posted());
            EXPECT_FALSE(outcome.completed) << "the game can be finished again";
            EXPECT_EQ(outcome.reason.id, QLatin1String(ResumedGameNotPosted));
            EXPECT_FALSE(schedulePlayed());
            EXPECT_EQ(files.files.size(), 1u) << "nothing written, the saved game kept";
        } else {
            EXPECT_TRUE(outcome.posted());
            EXPECT_TRUE(schedulePlayed());
            EXPECT_FALSE(files.exists(savedGamePath()));
        }
    }
    // One question for each pass: the No is not remembered and the Yes is not asked for twice.
    EXPECT_EQ(person.asked.size(), 2u);
}

TEST_F(GameOverRun, AResumedGameThatDoesNotAddUpIsNotPostedWhenNobodyCanBeAsked)
{
    pregame().ResumingSavedGame = true;
    // Charges a home pitcher with two hits the visiting batters never made, so this time the
    // mismatch is on the pitching side.
    game().Home.UsedPitchers.front().OppHits += 2;
    // No prompter is set on this runner, which counts as a No and not as leave to post.
    const GameOverOutcome outcome = GameOverRunner(*program, files).finish(htmlOptions(true));
    EXPECT_EQ(outcome.reason.id, QLatin1String(ResumedGameNotPosted));
    EXPECT_FALSE(schedulePlayed());
    // Without Save Stats it ends as any game does.
    EXPECT_TRUE(GameOverRunner(*program, files).finish(htmlOptions(false)).completed);
}

TEST_F(GameOverRun, TheProgramsLogoIsCopiedBesideThePagesAndATeamWithoutAPictureShowsNone)
{
    // The visitors' logo lies in the program's own folder and the home logo names a file that does
    // not exist, so one must be copied and shown and the other left out.
    game().Visitor.Team.LogoPath = joinPath(programFolder(), QStringLiteral("TarquelBaseballLogo15b.jpg"));
    game().Home.Team.LogoPath = program->app.DataPath + QStringLiteral("/Team Images/missing.png");
    GameOverOptions options = htmlOptions(false);
    options.IncludeLogosResults = true;
    const GameOverOutcome outcome = GameOverRunner(*program, files).finishUnattended(options);
    ASSERT_TRUE(outcome.completed);

    const QString results = program->app.DataPath + QStringLiteral("/DATA08/Replay/Game Results/");
    EXPECT_TRUE(QFile::exists(results + QStringLiteral("TarquelBaseballLogo15b.jpg"))) << "the shipped logo is copied";
    EXPECT_FALSE(QFile::exists(results + QStringLiteral("missing.png")));
    ASSERT_EQ(files.files.size(), 2u);
    for (const auto& [path, bytes] : files.files) {
        const QString page = QString::fromUtf8(bytes);
        if (!page.contains(QStringLiteral("<img")))
            continue; // the box score without the line score's logos
        // One picture and not two: the missing logo gets no tag at all, where a tag without a file
        // would show as a broken image. The source is a bare name because the copy lies in the
        // same folder as the page.
        EXPECT_EQ(page.count(QStringLiteral("<img")), 1) << path.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("src='TarquelBaseballLogo15b.jpg'"))) << path.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("missing"))) << path.toStdString();
    }
}

// A logo the results folder will not take is told, where the pages came out without it and
// nothing was said; the game and its pages are kept.
TEST_F(GameOverRun, ALogoTheResultsFolderRefusesIsTold)
{
    game().Visitor.Team.LogoPath = joinPath(programFolder(), QStringLiteral("TarquelBaseballLogo15b.jpg"));
    game().Home.Team.LogoPath = program->app.DataPath + QStringLiteral("/Team Images/missing.png");
    const QString results = program->app.DataPath + QStringLiteral("/DATA08/Replay/Game Results");
    // The folder must be there before it can be made to refuse files.
    ASSERT_TRUE(QDir().mkpath(results));
    GameOverOptions options = htmlOptions(false);
    options.IncludeLogosResults = true;
    GameOverOutcome outcome;
    {
        // The block keeps the folder closed for this one call only, and the outcome is declared
        // outside so that it can be read afterwards. Where the folder cannot be closed, the
        // assertion stops the test, as the copy would then succeed.
        const Unwritable takesNoFile(results);
        ASSERT_TRUE(takesNoFile.made());
        outcome = GameOverRunner(*program, files).finishUnattended(options);
    }
    ASSERT_TRUE(outcome.completed);
    // The pages go to the in-memory files, so the closed folder stops the logo copy and not them.
    EXPECT_EQ(files.files.size(), 2u);
    EXPECT_EQ(outcome.problems.join('\n').toStdString(),
        QStringLiteral("The team logo \"%1\" could not be copied to \"%2\": check the disk; the result files show no "
                       "logo for that team.")
            .arg(QDir::toNativeSeparators(game().Visitor.Team.LogoPath),
                QDir::toNativeSeparators(results + QStringLiteral("/TarquelBaseballLogo15b.jpg")))
            .toStdString())
        << "a club without a logo is not told";
}

// The guest's box score carries the series standing the host sent with the game, whether or not
// the guest's own active season is a tournament's.
TEST_F(GameOverRun, TheGuestsBoxScoreShowsTheHostsSeriesWhateverItsOwnSeasonIs)
{
    // In both cases the guest's own mode contradicts what the host sent, so a title built from the
    // guest's season would fail either way. "NADA" stands for a game without a series.
    const struct {
        const char* name;
        qint16 guestsTourneyMode;
        const char* sent;
        const char* shown;
    } cases[] = {
        {"a tournament game, the guest's season a regular one", 0, "Boston Leads Best of 7 Series 2-1", "Boston Leads"},
        {"a regular game, the guest's season a tournament", -1, "NADA", nullptr},
    };
    program->app.InternetGuest = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.files.clear();
        program->rules.TourneyMode = c.guestsTourneyMode;
        pregame().SeriesStatusText = QLatin1String(c.sent);
        GameOverOptions options = htmlOptions(false);
        // With the score sheet off, the box score is the only page, which is why the first entry
        // of the map can be taken as it. The map is emptied on each pass for the same reason.
        options.SaveScoreSheet = false;
        ASSERT_TRUE(GameOverRunner(*program, files).finishUnattended(options).completed);
        ASSERT_EQ(files.files.size(), 1u);
        const QString page = QString::fromUtf8(files.files.begin()->second);
        // Takes the text between the first heading's opening tags and the next closing tag. If the
        // page has no such heading the title is empty, and the assertion prints the start of the
        // page.
        const QString title
            = page.section(QStringLiteral("<H3><CENTER>"), 1).section(QStringLiteral("</CENTER>"), 0, 0);
        ASSERT_TRUE(title.contains(QStringLiteral(" Box Score "))) << page.left(600).toStdString();
        // With a series, the title ends with two spaces and the text as sent. Without one it ends
        // with the game's date, 05/10/1985, so nothing may follow the year.
        if (c.shown)
            EXPECT_TRUE(title.endsWith(QStringLiteral("  ") + QLatin1String(c.sent))) << title.toStdString();
        else
            EXPECT_TRUE(title.endsWith(QStringLiteral("/1985"))) << title.toStdString();
    }
}

// Save Stats is on here, so it is the exhibition flag alone that stops the posting, and the reason
// has its own id.
TEST_F(GameOverRun, AnExhibitionIsNeverPosted)
{
    pregame().ExhibitionGame = true;
    const GameOverOutcome outcome = GameOverRunner(*program, files).finish(htmlOptions(true));
    EXPECT_EQ(outcome.reason.id, QLatin1String(ExhibitionNotPosted));
    EXPECT_FALSE(schedulePlayed());
}

TEST_F(GameOverRun, DefaultsFollowTheSettingsAndHideStatsForAnExhibitionOrAGuest)
{
    // Stored flags may be -1 or 1 for true, and both must turn into a plain true. The score
    // sheet's setting is not touched, so its option stays off.
    program->settings.SaveStats = -1;
    program->settings.SaveBoxScore = -1;
    program->settings.ResultsFormat = QStringLiteral("T");
    program->screens.IncludeLogosResults = 1;
    GameOverOptions options = GameOverDefaults(*program);
    EXPECT_TRUE(options.SaveStats);
    EXPECT_TRUE(options.SaveBoxScore);
    EXPECT_FALSE(options.SaveScoreSheet);
    EXPECT_EQ(options.Format, QStringLiteral("T"));
    EXPECT_TRUE(options.IncludeLogosResults);
    program->app.InternetGuest = true;
    EXPECT_FALSE(GameOverDefaults(*program).SaveStats);
    // Put back so that the exhibition is tested by itself and not hidden behind the guest's case.
    program->app.InternetGuest = false;
    pregame().ExhibitionGame = true;
    EXPECT_FALSE(GameOverDefaults(*program).SaveStats);
}

} // namespace
} // namespace game_over_tests
