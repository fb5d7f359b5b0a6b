// Building a season aside: a failed import or finish leaves no new season and the old one whole;
// a finished one takes the place of the season of its name; the finish reports what its steps
// could not do.
#include "ImportFixture.h"
#include "RecordingGenerators.h"

#include "data/SeasonActivation.h"
#include "platform/db/FlushToDisk.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace {

// A season that exists already, with a club of its own.
void addOldSeason(TestDataFolder& folder, const QString& name)
{
    // Added as the active season, which the tests rely on when they look for an active row or open
    // it. The club OLD marks its database, so a replaced season can be told from a kept one.
    auto db = Database::open(folder.addSeason(name, true));
    db->execute("INSERT INTO ZOLTTeams (teamID, fullName) VALUES ('OLD', 'Old Club')");
}

// Opens a connection of its own to the file, so the ids are what was really stored there. The
// connection closes on return.
QStringList teamIds(const QString& path)
{
    auto db = Database::open(path);
    QStringList ids;
    for (auto rs = db->openRecordset("SELECT teamID FROM ZOLTTeams ORDER BY TeamIdx"); !rs.eof(); rs.moveNext())
        ids << rs.field(0).toText();
    return ids;
}

struct SmallClub {
    int year;
    const char* lgID;
    const char* teamID;
};

// Clubs of a player each, and the players a game needs: by default two of the 1985 AL.
struct SmallImport {
    // Hands two clubs of the American League of the given year to the other constructor. A plain
    // int picks this one, a braced list of clubs the other.
    explicit SmallImport(int year = 1985)
        : SmallImport({{year, "AL", "AAA"}, {year, "AL", "BBB"}})
    {
    }
    // Stages everything first and loads the list last, since the list is read from the staged
    // rows. Each club gets one batter of 400 at-bats, named after its id.
    explicit SmallImport(std::initializer_list<SmallClub> clubs)
    {
        for (const SmallClub& club : clubs) {
            staging.addTeam(club.year, club.lgID, club.teamID);
            const QString player = QStringLiteral("p%1").arg(club.teamID);
            staging.addPlayer(player.toLatin1().constData());
            staging.add("Batting",
                {{"playerID", player}, {"yearID", club.year}, {"stint", 1}, {"teamID", club.teamID}, {"AB", 400}});
            staging.addPlayableRoster(club.year, club.teamID);
        }
        list = LoadLahmanTeams(staging.db(), false);
        selectAll(list);
    }

    // Can be called repeatedly: it reads the same staging data and the same selected list each
    // time. The caller owns the build in the outcome and declares it after the SmallImport, so it
    // is destroyed while folder and program still exist.
    LahmanImportOutcome import(const QString& name)
    {
        return importLahmanSeason(*program, staging.db(), list, importOptions(name));
    }

    TestDataFolder folder;
    // Initialised from folder, which therefore has to stand above it.
    std::unique_ptr<Program> program = folder.makeProgram();
    StagingFixture staging;
    LahmanTeamList list;
};

// Leaves the generator steps at their defaults, which have them on, and sets what the finish needs
// besides: an era for the one league, alignment, and managers without the designated hitter.
FinishOptions allSteps()
{
    FinishOptions options;
    options.LeagueEraID = {1, 0, 0};
    options.eraListVisible = {true, false, false};
    options.chkAlign = true;
    // Given as text, the way it is typed; validateFinishOptions turns it into the number in
    // GenerationInputs.
    options.txtPAFactor = "0.9";
    options.chkNoDH = true;
    return options;
}

} // namespace

TEST(SeasonBuild, AnImportFailingHalfWayLeavesNoSeasonAndTheOldOneWhole)
{
    TestDataFolder folder;
    // Has the name that importOptions() gives the import by default, so a success would have
    // replaced it.
    addOldSeason(folder, "1985 Season");
    auto program = folder.makeProgram();
    auto opened = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    LahmanTeamList list = LoadLahmanTeams(*opened.source);
    selectAll(list);
    // Thirteen clubs come before this one in the list, so the import has work to undo when it
    // fails.
    list[13].SeasonTeamID = "TOOLONG"; // the season database refuses the fourteenth club's row

    const auto outcome = importLahmanSeason(*program, opened.source->db(), list, importOptions());
    ASSERT_FALSE(outcome.ok());
    const QStringList lines = outcome.error.split('\n');
    // The first line is the general message and the second names the club and the refused column.
    // value() gives an empty string for a line that is not there, so a short message fails the
    // check instead of crashing.
    EXPECT_EQ(lines.value(0), BuildFailedMessage);
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("1985 %1: ZOLTTeams.teamID").arg(list[13].name)))
        << lines.value(1).toStdString();
    EXPECT_TRUE(temporaryBuildFiles(folder.data08()).isEmpty());
    EXPECT_EQ(teamIds(folder.seasonDbPath("1985 Season")), QStringList{"OLD"});
    // The old season must still be registered, and still as the active one.
    EXPECT_EQ(countRows(*program->CommonDb, "SeasonsDB", "LeagueName = '1985 Season' AND Active <> 0"), 1);
}

TEST(SeasonBuild, ABuildGivenUpLeavesNothingAndLeftoversGoAtStartUp)
{
    SmallImport run;
    auto outcome = run.import("Given Up");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    // While the build is alive its database is a single temporary file in the data folder.
    EXPECT_EQ(temporaryBuildFiles(run.folder.data08()).size(), 1);
    // Destroying an unfinished build is what gives it up: its file has to go, and no season folder
    // may appear.
    outcome.build.reset();
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(run.folder.data08() + "/Given Up"));

    // The contents are plain text, so the clean-up cannot depend on opening these as databases.
    // The journal beside the database has to go with it.
    writeFile(run.folder.data08() + "/~Lahman import abc123.mdb", "left by a crash");
    writeFile(run.folder.data08() + "/~Lahman import abc123.mdb-journal", "left by a crash");
    removeAbandonedSeasonBuilds(run.folder.path());
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
    // The sweep works in the same data folder tree, so the common database must be seen to survive
    // it.
    EXPECT_TRUE(QFileInfo(run.folder.commonDbPath()).isFile());
}

TEST(SeasonBuild, AFinishedSeasonReplacesTheSeasonOfItsNameWhateverItsCase)
{
    SmallImport run;
    addOldSeason(run.folder, "League1");
    // Opens the old season in the program, so the finish meets a database that is in use and has
    // to close it.
    ASSERT_EQ(CheckActiveSeason(*run.program), ActivationOutcome::Opened);
    // A game of the old season saved part-way, which the new one must not resume.
    const QString savedGame = run.folder.data08() + "/League1/SaveGame1.txt";
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The next line checks that it worked, as the result is not looked at here.
    QFile(savedGame).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFileInfo::exists(savedGame));
    auto outcome = run.import("league1");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    // The build takes over the spelling of the season that exists, League1, before the finish
    // begins.
    EXPECT_EQ(outcome.build->seasonName(), "League1");
    RecordingGenerators generators;
    const FinishOutcome finished = finishLahmanSeason(*run.program, *outcome.build, allSteps(), {}, generators);
    ASSERT_TRUE(finished.ok()) << finished.error.toStdString();

    EXPECT_EQ(teamIds(run.folder.seasonDbPath("League1")), (QStringList{"AAA", "BBB"}));
    auto seasons = run.program->CommonDb->openRecordset(
        "SELECT LeagueName, Active, TourneyMode, LRSplitsGenerated, PlayerRatingsGenerated, ManagersGenerated "
        "FROM SeasonsDB");
    // One row means that the old entry was replaced and no second one was added under the other
    // spelling.
    ASSERT_EQ(seasons.recordCount(), 1);
    EXPECT_EQ(seasons.field(0).toText(), "League1");
    // Fields 1 to 5 are the flags after the name. The old season's Active must not be inherited,
    // and the three Generated flags are 0 although the generator steps ran.
    for (int flag = 1; flag < 6; ++flag)
        EXPECT_EQ(seasons.field(flag).toFlag(), 0) << flag;
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
    // On a case-sensitive file system a second folder in the typed spelling could exist beside the
    // first.
    EXPECT_FALSE(QFileInfo::exists(run.folder.data08() + "/league1"));
    EXPECT_FALSE(QFileInfo::exists(savedGame));
    // The active season it replaced was closed for the swap; the new season is not active.
    EXPECT_FALSE(run.program->season.SeasonDbOpen);
    EXPECT_TRUE(run.program->season.ActiveSeasonName.isEmpty());
}

// The new season's name reaches the disk before the log the replaced one left beside it goes:
// a power cut in between leaves the old database with its log, never without it.
TEST(SeasonBuild, TheReplacedSeasonsLogGoesOnlyOnceTheNewOneIsNamedOnTheDisk)
{
    SmallImport run;
    addOldSeason(run.folder, "League1");
    // SQLite looks for a write-ahead log under the database's own name with this ending, so a log
    // that outlives its database could be taken for the new one's.
    const QString log = run.folder.seasonDbPath("League1") + "-wal";
    QFile left(log);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly) && left.write("the log a killed run left") > 0);
    // Closed here so that the bytes are in the file before the import and the finish run.
    left.close();
    auto outcome = run.import("League1");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    QStringList flushed;
    // Called at each flush. It notes the name of the flushed path and whether the old log was
    // still there at that moment, which is the order the test is about.
    watchFlushesForTests(
        [&](const QString& path) { flushed << QFileInfo(path).fileName() + (QFileInfo::exists(log) ? " log" : ""); });
    // The watcher refers to local variables, so it must be taken away before they go. The guard is
    // declared after them and therefore runs first, also when an assertion leaves the test early.
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });
    RecordingGenerators generators;
    ASSERT_TRUE(finishLahmanSeason(*run.program, *outcome.build, allSteps(), {}, generators).ok());
    // The entry wanted is a flush of the path named League1 made while the log was still there.
    // After the finish the log must be gone.
    EXPECT_TRUE(flushed.contains("League1 log")) << flushed.join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(log));
}

TEST(SeasonBuild, FinishStepsRunInOrderAndReportWhatTheyCouldNotDo)
{
    SmallImport run;
    auto outcome = run.import("Steps");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    RecordingGenerators generators;
    // The recorder returns this line from each of its six calls, but the finish is expected to
    // list it once.
    generators.problemsToReport = {"Joe Nobody has no batting line: no chart."};
    FinishOptions options = allSteps();
    options.chkRandomDoNotSplit = true;
    options.chkRetro = true;
    GenerationInputs inputs;
    // Returns a value only when something is wrong, and fills inputs from the options. The
    // generators see the 0.9 through inputs.
    ASSERT_FALSE(validateFinishOptions(options, inputs));
    QStringList captions;
    std::vector<qsizetype> callsAtYields; // how many generator calls were made by each yield
    // The first callback takes the captions, the second is the yield. At each yield the number of
    // generator calls so far is stored, so yields and calls can be matched afterwards.
    LahmanProgress progress{[&](const ImportProgress& p) { captions << p.caption; },
        [&] { callsAtYields.push_back(generators.calls.size()); }};
    const QString pictures = run.folder.path() + "/Player Images";
    // Without the folder the image step has nothing to work with. That must end as a reported
    // problem, not as a failed finish.
    ASSERT_TRUE(QDir(pictures).removeRecursively());

    const FinishOutcome finished
        = finishLahmanSeason(*run.program, *outcome.build, options, inputs, generators, progress);
    ASSERT_TRUE(finished.ok()) << finished.error.toStdString();
    EXPECT_EQ(finished.problems,
        (QStringList{"Joe Nobody has no batting line: no chart.",
            "The folder \"" + QDir::toNativeSeparators(pictures) + "\" is not there, so no Player Image was set."}));
    // The recorder adds 2 to GenLineupNbr in the inputs it is given. That BBB is still asked for
    // number 1 shows that each club starts from fresh inputs.
    EXPECT_EQ(generators.calls,
        (QStringList{
            "splits", "ratings", "batter cells", "pitcher cells", "manager AAA 1 No DH", "manager BBB 1 No DH"}));
    EXPECT_TRUE(generators.splitsSeen.SplitsRandomNoSplit && generators.splitsSeen.SplitsFromRetro);
    EXPECT_DOUBLE_EQ(generators.inputsSeen.GenPAFactor, 0.9);
    EXPECT_EQ(captions,
        (QStringList{"Building League Data ... Please Wait", "Building Division Alignments ... Please Wait",
            "Generating Lefty/Righty Splits ... Please Wait", "Generating Player Ratings ... Please Wait",
            "Generating Batter and Pitcher Cells ... Please Wait", "Assigning Player Images ... Please Wait",
            "Generating Computer Managers ... Please Wait",
            "Setting Ballparks and Designated Hitter Rules ... Please Wait",
            "Calibrating the Year Effects ... Please Wait"}));
    // Events run after every step and every piece of work in it, each club's manager included: on a
    // slow disk each commit waits.
    EXPECT_GE(callsAtYields.size(), size_t(captions.size()));
    // Looks for a yield at which exactly this many calls had been made, that is, one between this
    // call and the next. For 5 it must lie after the manager of AAA and before that of BBB.
    for (qsizetype made = 1; made <= generators.calls.size(); ++made)
        EXPECT_NE(std::find(callsAtYields.begin(), callsAtYields.end(), made), callsAtYields.end())
            << "no yield right after " << generators.calls[made - 1].toStdString();
    auto db = Database::open(run.folder.seasonDbPath("Steps"));
    // Both clubs are in the American League, so alignment makes a single league.
    EXPECT_EQ(countRows(*db, "Leagues"), 1);
    // Every club plays in the neutral park, the designated hitter at home in the 1985 American League.
    EXPECT_EQ(countRows(*db, "ZOLTTeams", "ParkID = 0 OR HomeDH = false"), 0);
    // A true flag reads as -1. The rule follows the home team here, and the flag for the whole
    // league stays off.
    EXPECT_EQ(db->scalar("SELECT HometeamDH FROM LeagueRules").toFlag(), -1);
    EXPECT_EQ(db->scalar("SELECT LeagueDH FROM LeagueRules").toFlag(), 0);
    // The league plays with its year effect; the all-seasons baseline it chose takes no cells.
    EXPECT_EQ(db->scalar("SELECT UseYearEffects FROM LeagueRules").toFlag(), -1);
    EXPECT_TRUE(finished.yearEffectCells.isEmpty());
    EXPECT_EQ(run.program->CommonDb->scalar("SELECT count(*) FROM ZOLTYears WHERE Roll25 <> ' '").toInt64(), 0);
    QFile sources(run.folder.data08() + "/Steps/Data sources.txt");
    ASSERT_TRUE(sources.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sources.readAll());
    EXPECT_TRUE(text.startsWith("Data sources of Steps\n\n"));
    // simplified() turns line breaks into single spaces, so the phrase is found even where the
    // text wraps inside it.
    EXPECT_TRUE(text.simplified().contains("from real statistics of the 1985 season: its teams")) << text.toStdString();
    EXPECT_TRUE(text.contains("CC BY-SA 3.0"));
    EXPECT_FALSE(text.contains("Retrosheet")) << "no game log gave its schedule";

    // The finish runs once.
    const FinishOutcome again = finishLahmanSeason(*run.program, *outcome.build, options, inputs, generators);
    EXPECT_FALSE(again.ok());
    EXPECT_FALSE(again.error.isEmpty());
}

TEST(SeasonBuild, AFinishStepThatFailsLeavesNoSeasonAndNothingTheImportAdded)
{
    // A season of 1986 clubs: its year effects are not shipped, so the import adds them.
    SmallImport run(1986);
    auto outcome = run.import("Steps");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    // (the fixture's lines name no league: only the combined year effect is computed)
    EXPECT_EQ(outcome.build->yearEffectsAdded(), QStringList{" 1986 Combined"});
    // Counted after the import, so the year effect it added is included; once that is taken out,
    // the count is one lower.
    const qint64 eras = countRows(*run.program->CommonDb, "ZOLTYears");
    const struct {
        // Compared with the start of a call, so "manager BBB" lets the manager of AAA through and
        // fails the next one.
        const char* failing; // the generator call that fails; none: the neutral park is missing
        const char* lastCall;
        const char* error;
    } cases[] = {
        {"ratings", "ratings", "Generating Player Ratings failed: the disk is full"},
        {"manager BBB", "manager BBB 1 No DH", "Generating the computer manager of BBB failed: the disk is full"},
        {"", "manager BBB 1 No DH",
            "Setting Ballparks and Designated Hitter Rules failed: the common database has no \"Neutral Park\" for "
            "the teams to play in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The first case uses the build imported above. Later cases need a new one, which also
        // adds the year effect again and brings the count back to eras.
        if (!outcome.build)
            outcome = run.import("Steps");
        ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
        RecordingGenerators generators;
        generators.failingStep = c.failing;
        // Renames the park after the import, so the finish is what meets the gap. The change stays
        // in the common database, so this case has to come last.
        if (!*c.failing)
            run.program->CommonDb->execute("UPDATE ZOLTBallparks SET Stadium = 'Other' WHERE Stadium = 'Neutral Park'");
        GenerationInputs inputs;
        ASSERT_FALSE(validateFinishOptions(allSteps(), inputs));
        const FinishOutcome finished = finishLahmanSeason(*run.program, *outcome.build, allSteps(), inputs, generators);
        EXPECT_FALSE(finished.ok());
        EXPECT_EQ(finished.error, c.error);
        // Also shows how far the finish came: in the park case all the managers were done before
        // it failed.
        EXPECT_EQ(generators.calls.last(), c.lastCall) << "nothing runs after the step that failed";
        EXPECT_EQ(countRows(*run.program->CommonDb, "SeasonsDB"), 0);
        EXPECT_FALSE(QFileInfo::exists(run.folder.data08() + "/Steps"));
        EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
        // Checked while the build object still exists, so the failed finish itself did the
        // clearing and did not leave it to the destructor.
        EXPECT_EQ(countRows(*run.program->CommonDb, "ZOLTYears"), eras - 1) << "the year effect it added is gone";
        // Empties the pointer, which tells the next round to import again.
        outcome.build.reset();
    }
}

TEST(SeasonBuild, TheYearEffectsOfABuildAKillEndedGoAtTheNextStartAndAFinishedOnesStay)
{
    SmallImport run(1986);
    auto outcome = run.import("Killed");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    ASSERT_EQ(outcome.build->yearEffectsAdded(), QStringList{" 1986 Combined"});
    const qint64 eras = countRows(*run.program->CommonDb, "ZOLTYears");
    // A kill: the build's destructor never runs.
    SeasonBuild* killed = outcome.build.release();
    // The build files go first and the year effects second. The list of added effects has to
    // outlast the first sweep, because the second reads from it what to take out.
    removeAbandonedSeasonBuilds(run.folder.path());
    removeAbandonedYearEffects(run.folder.path(), *run.program->CommonDb);
    EXPECT_EQ(countRows(*run.program->CommonDb, "ZOLTYears"), eras - 1);
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
    // Deleted only after the checks, so its destructor cannot have done the cleaning, and before
    // the next import adds the same year effect again.
    delete killed;

    outcome = run.import("Finished");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    RecordingGenerators generators;
    ASSERT_TRUE(finishLahmanSeason(*run.program, *outcome.build, allSteps(), {}, generators).ok());
    // Destroying the build after a successful finish must not take its year effect away, and
    // neither may the two sweeps that follow.
    outcome.build.reset();
    removeAbandonedSeasonBuilds(run.folder.path());
    removeAbandonedYearEffects(run.folder.path(), *run.program->CommonDb);
    EXPECT_EQ(countRows(*run.program->CommonDb, "ZOLTYears"), eras) << "the finished season's year effect stays";
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());

    // A list whose year effects cannot be taken out goes all the same: a later import may use them.
    writeFile(run.folder.data08() + "/~Lahman import abc123.mdb.years", " 1986 Combined\n");
    // With the table out of reach the removal must fail. It gets its name back before the rows are
    // counted.
    run.program->CommonDb->execute("ALTER TABLE ZOLTYears RENAME TO HeldYears");
    removeAbandonedYearEffects(run.folder.path(), *run.program->CommonDb);
    run.program->CommonDb->execute("ALTER TABLE HeldYears RENAME TO ZOLTYears");
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
    // The year effect is still there although the list that named it is gone.
    EXPECT_EQ(countRows(*run.program->CommonDb, "ZOLTYears"), eras);
}

TEST(SeasonBuild, FreeAgentsGetNoManagersAndAPlaceThatCannotBeTakenIsReported)
{
    SmallImport run;
    LahmanImportOptions options = importOptions("Blocked");
    options.MakeFreeAgents = true;
    auto outcome = importLahmanSeason(*run.program, run.staging.db(), run.list, options);
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    // Written after the import, so the build itself succeeds. The file stands where the finish has
    // to make the season's folder, so the failure comes when the season is put in place.
    writeFile(run.folder.data08() + "/Blocked", "a file where the season's folder would go");
    RecordingGenerators generators;
    const FinishOutcome finished = finishLahmanSeason(*run.program, *outcome.build, allSteps(), {}, generators);
    EXPECT_FALSE(finished.ok());
    EXPECT_FALSE(finished.error.isEmpty());
    EXPECT_FALSE(generators.calls.contains(QRegularExpression("^manager")));
    // The season must not stay registered when its folder could not be made.
    EXPECT_EQ(countRows(*run.program->CommonDb, "SeasonsDB"), 0);
    EXPECT_TRUE(temporaryBuildFiles(run.folder.data08()).isEmpty());
}

// A season of clubs of several years is one league, whose rows say "**" for every club; the
// designated hitter still bats as in each club's own league and year.
TEST(SeasonBuild, ClubsOfSeveralYearsInOneLeagueKeepTheDesignatedHitterOfTheirLeagueAndYear)
{
    // The four clubs cover both reasons for an answer: AAA and BBB have the designated hitter, CCC
    // lacks it by its league, and DDD by its year, one before the American League adopted it.
    SmallImport run({{1985, "AL", "AAA"}, {1998, "AL", "BBB"}, {1998, "NL", "CCC"}, {1972, "AL", "DDD"}});
    auto outcome = run.import("Mixed");
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    // Makes sure the clubs really count as mixed years; otherwise the rest would test the ordinary
    // case.
    ASSERT_FALSE(outcome.build->results.ImportSameYear);
    FinishOptions options = allSteps();
    options.chkAlign = false;
    RecordingGenerators generators;
    const FinishOutcome finished = finishLahmanSeason(*run.program, *outcome.build, options, {}, generators);
    ASSERT_TRUE(finished.ok()) << finished.error.toStdString();

    auto db = Database::open(run.folder.seasonDbPath("Mixed"));
    // The league columns no longer tell the clubs apart, so the designated hitter cannot be read
    // from them.
    EXPECT_EQ(countRows(*db, "ZOLTTeams", "lgID <> '**' OR lgIdx <> 1"), 0) << "one league";
    QStringList homeDH;
    for (auto rs = db->openRecordset("SELECT teamID, HomeDH FROM ZOLTTeams ORDER BY TeamIdx"); !rs.eof(); rs.moveNext())
        homeDH << QStringLiteral("%1 %2").arg(rs.field(0).toText()).arg(rs.field(1).toFlag() ? "DH" : "-");
    // In the order of TeamIdx, which here is the order in which the clubs were given.
    EXPECT_EQ(homeDH.join(", "), "AAA DH, BBB DH, CCC -, DDD -");
    EXPECT_EQ(countRows(*db, "ZOLTTeams", "ParkID = 0"), 0);
    // The single league holds clubs with and without the designated hitter, so the flag for the
    // whole league has to stay off.
    EXPECT_EQ(db->scalar("SELECT LeagueDH FROM LeagueRules").toFlag(), 0);
}
