// The quick-play tool run as its own process: it keeps to the data folder's lock, refuses a last
// game the schedule does not hold and a run through a game saved in progress before it plays
// anything, plays nothing on a season whose journal it cannot write unless told to discard the
// damaged entries, stops at the first result file it cannot write, names the game and club it
// stops at with every line of the check's message (and the chart cell or the eras file that keeps
// a game from starting), and sums up every league of the season.
#include "support/ChartRecipes.h"
#include "support/FileSizeLimit.h"
#include "support/GameReadyTeam.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"

#include "data/schema/RowJournal.h"
#include "platform/db/Database.h"
#include "platform/sys/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
    QProcess::ExitStatus status = QProcess::NormalExit;
};

class QuickPlayTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto season = Database::open(folder.addSeason(QStringLiteral("Tool Season"), true));
        visitors = addGameReadyTeam(*season, "VIS", "Visiting Club", {{"ParkID", 3}, {"lgIdx", 1}, {"lgID", "AL"}});
        home = addGameReadyTeam(*season, "HOM", "Home Club", {{"ParkID", 3}, {"lgIdx", 1}, {"lgID", "AL"}});
        for (const GameReadyTeam* team : {&visitors, &home})
            giveLeagueAverageCharts(*season, team->teamId);
        SeasonBuilder schedule(*season);
        for (const char* date : {"04/01/1985", "04/02/1985", "04/03/1985"})
            games.push_back(schedule.addScheduledGame(date, visitors.teamIdx, home.teamIdx));
    }

    // The tool with `more`; through `wrapper` (a program and its first arguments) when given;
    // under a limit on the size of the files it writes when `fileLimit` is not 0, as a shell's
    // ulimit -f leaves it.
    ToolRun run(const QStringList& more, const QStringList& wrapper = {}, rlim_t fileLimit = 0)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        if (!standardOutputFile.isEmpty())
            tool.setStandardOutputFile(standardOutputFile);
        if (fileLimit != 0)
            limitChildFileSize(tool, fileLimit);
        else if (standardOutputClosed)
            tool.setChildProcessModifier([] { close(STDOUT_FILENO); });
        QStringList arguments
            = QStringList{"--data-folder", folder.path(), "--season", "Tool Season", "--seed", "5"} + more;
        if (wrapper.isEmpty())
            tool.start(QStringLiteral(TARQUEL_QUICKPLAY), arguments);
        else
            tool.start(wrapper.first(), wrapper.mid(1) + QStringList{QStringLiteral(TARQUEL_QUICKPLAY)} + arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardOutput()),
            QString::fromLocal8Bit(tool.readAllStandardError()), tool.exitStatus()};
    }

    qint64 playedGames()
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        return season->scalar("SELECT count(*) FROM Schedule WHERE Played <> 0").toInt64();
    }

    // The result files the schedule names for the game.
    QString namedFiles(qint32 gameId)
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        return season
            ->scalar(
                "SELECT IFNULL(ResultsFile1, '') || IFNULL(ResultsFile2, '') FROM Schedule WHERE GameID = ?", {gameId})
            .toText();
    }

    QString resultsFolder() const { return folder.data08() + QStringLiteral("/Tool Season/Game Results"); }

    TestDataFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where the tool's standard output goes instead of this test, when set.
    QString standardOutputFile;
    // The tool started with its standard output closed, as a desktop or a script may start it.
    bool standardOutputClosed = false;
    GameReadyTeam visitors;
    GameReadyTeam home;
    std::vector<qint32> games;
};

// The name of a locale that writes numbers with a decimal comma, installed or else built into
// `built` (which the process must then find as LOCPATH); empty when there is none to be had.
QString commaLocale(const QTemporaryDir& built)
{
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"})
        if (const locale_t installed = newlocale(LC_NUMERIC_MASK, name, locale_t(nullptr))) {
            freelocale(installed);
            return QString::fromLatin1(name);
        }
    if (built.isValid()
        && QProcess::execute(QStringLiteral("localedef"),
               {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                   built.filePath(QStringLiteral("de_DE.UTF-8"))})
            == 0)
        return QStringLiteral("de_DE.UTF-8");
    return {};
}

} // namespace

TEST_F(QuickPlayTool, RefusesWhileAnotherCopyHoldsTheDataFolder)
{
    SingleInstanceLock program(folder.path()); // the program, running on the same folder
    ASSERT_TRUE(program.tryLock());
    const ToolRun refused = run({"--all"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains("is running on")) << refused.errors.toStdString();
    EXPECT_FALSE(refused.output.contains("games played"));
    EXPECT_EQ(playedGames(), 0);

    // Once the program has gone, the tool plays, and lets the folder go when it ends.
    program.unlock();
    const ToolRun played = run({"--through", QString::number(games[1])});
    EXPECT_EQ(played.exitCode, 0) << played.errors.toStdString();
    EXPECT_EQ(playedGames(), 2);
    SingleInstanceLock after(folder.path());
    EXPECT_TRUE(after.tryLock());
}

TEST_F(QuickPlayTool, RefusesALastGameItCannotEndOnBeforePlaying)
{
    ASSERT_EQ(run({"--games", "1"}).exitCode, 0);
    ASSERT_EQ(playedGames(), 1);
    const struct {
        QString through;
        const char* why;
    } cases[] = {
        {"999999", "no game with that GameID"},
        {QString::number(games[0]), "played already"},
    };
    for (const auto& c : cases) {
        const ToolRun refused = run({"--through", c.through});
        EXPECT_NE(refused.exitCode, 0) << c.through.toStdString();
        EXPECT_TRUE(refused.errors.contains(c.why)) << refused.errors.toStdString();
        EXPECT_EQ(playedGames(), 1) << c.through.toStdString();
    }
}

TEST_F(QuickPlayTool, RefusesARunThatWouldPlayAGameSavedInProgress)
{
    QFile saved(folder.data08() + "/Tool Season/SaveGame" + QString::number(games[1]) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    for (const QStringList& more :
        {QStringList{"--all"}, QStringList{"--through", QString::number(games[2])}, QStringList{"--games", "2"}}) {
        const ToolRun refused = run(more);
        EXPECT_NE(refused.exitCode, 0) << more.join(' ').toStdString();
        EXPECT_TRUE(refused.errors.contains(QStringLiteral("game %1 of 04/02/1985 is saved in progress").arg(games[1])))
            << refused.errors.toStdString();
        EXPECT_EQ(playedGames(), 0) << more.join(' ').toStdString();
    }
    // A run that ends before it plays on.
    EXPECT_EQ(run({"--games", "1"}).exitCode, 0);
    EXPECT_EQ(playedGames(), 1);
}

// A season whose folder cannot be written opens read-only: the run plays nothing and names the
// file, as nothing it played could be posted. A data folder the program would not start on (its
// DATA08 or its common database unwritable) is told in the program's words, not as settings that
// could not be read.
TEST_F(QuickPlayTool, RefusesASeasonItCannotWriteBeforePlaying)
{
    const QString season = folder.seasonDbPath(QStringLiteral("Tool Season"));
    Database::open(season)->execute("PRAGMA journal_mode = WAL"); // as the program leaves a season it opened
    const QString readOnlyDataFolder
        = QStringLiteral("Tarquel PC Baseball cannot write to its data folder: \"%1\" is read-only, so no game, "
                         "setting or season could be saved.\nMake it writable and start the program again.");
    const struct {
        const char* what;
        QString locked;
        QString told;
    } cases[] = {
        {"the season's folder", QFileInfo(season).path(),
            QStringLiteral("The database file \"%1\" is read-only, so it cannot be changed: make it and its folder "
                           "writable, then try again")
                .arg(QDir::toNativeSeparators(season))},
        {"DATA08", folder.data08(), readOnlyDataFolder.arg(QDir::toNativeSeparators(folder.data08()))},
        {"the common database", folder.commonDbPath(),
            readOnlyDataFolder.arg(QDir::toNativeSeparators(folder.commonDbPath()))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unwritable locked(c.locked);
        if (!locked.made())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        const ToolRun refused = run({"--all"});
        EXPECT_EQ(refused.exitCode, 2) << refused.output.toStdString();
        EXPECT_EQ(refused.errors.trimmed(), QStringLiteral("tarquel-quickplay: ") + c.told);
        EXPECT_FALSE(refused.output.contains("games played")) << refused.output.toStdString();
    }
    EXPECT_EQ(playedGames(), 0);
}

TEST_F(QuickPlayTool, PlaysNothingOnAJournalItCannotWriteUntilToldToDiscardTheDamagedEntries)
{
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        JournalClubRows(*season, "HOM", {{QStringLiteral("Nowhere"), {"G"}, {{1, {1}}}}});
    }
    const ToolRun refused = run({"--all"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.errors.contains(QDir::toNativeSeparators(folder.seasonDbPath(QStringLiteral("Tool Season")))))
        << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains("HOM: its entry is damaged: it names the table \"Nowhere\""))
        << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains("--discard-damaged-journal")) << refused.errors.toStdString();
    EXPECT_EQ(playedGames(), 0);
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        EXPECT_EQ(JournalledClubs(*season), QStringList{"HOM"});
    }

    const ToolRun discarded = run({"--all", "--discard-damaged-journal"});
    EXPECT_EQ(discarded.exitCode, 0) << discarded.errors.toStdString();
    EXPECT_TRUE(discarded.output.contains("discarded the damaged journal entries of HOM"))
        << discarded.output.toStdString();
    EXPECT_EQ(playedGames(), 3);
    auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
    EXPECT_TRUE(JournalledClubs(*season).isEmpty());
}

// With the shipped settings the tool writes each game's score sheet and box score. On a disk that
// fills (a small file system of its own for the results, where this machine lets the test mount
// one), or where the results cannot be written at all, the tool stops at the first file it cannot
// write, says which and why, and ends in failure; the games it played are posted whole.
TEST_F(QuickPlayTool, StopsAtTheFirstResultFileItCannotWrite)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    const QStringList smallDisk{unshare, "--mount", "--map-root-user", "sh", "-c",
        "mount -t tmpfs -o size=48k tmpfs \"$0\" && exec \"$@\"", resultsFolder()};
    QDir().mkpath(resultsFolder());
    const bool mounts = !unshare.isEmpty()
        && QProcess::execute(
               smallDisk.first(), smallDisk.mid(1, 4) + QStringList{"mount -t tmpfs tmpfs \"$0\"", resultsFolder()})
            == 0;
    QString why;
    ToolRun stopped;
    if (mounts) {
        stopped = run({"--all", "--results", "settings"}, smallDisk);
        why = QString::fromStdString(std::generic_category().message(ENOSPC));
    } else {
        // No file system of its own here: the results' folder is a file, and nothing goes into it.
        QDir(resultsFolder()).removeRecursively();
        QFile blocker(resultsFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        stopped = run({"--all", "--results", "settings"});
        why = QStringLiteral("cannot be made");
    }
    EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
    EXPECT_TRUE(stopped.output.contains("run ended: a result file could not be written"))
        << stopped.output.toStdString();
    EXPECT_TRUE(stopped.output.contains("could not be written, and the run stopped there"))
        << stopped.output.toStdString();
    EXPECT_TRUE(stopped.output.contains(QDir::toNativeSeparators(resultsFolder()))) << stopped.output.toStdString();
    EXPECT_TRUE(stopped.output.contains(why)) << stopped.output.toStdString();
    EXPECT_TRUE(stopped.output.contains("The game is posted")) << stopped.output.toStdString();
    const qint64 played = playedGames();
    EXPECT_GE(played, 1);
    EXPECT_LT(played, 3) << "the run stopped before the end";
    EXPECT_TRUE(stopped.output.contains(QStringLiteral("games played: %1 (posted %1)").arg(played)))
        << stopped.output.toStdString();
    EXPECT_EQ(namedFiles(games[std::size_t(played - 1)]), QString()) << "the stopped game names no file";
}

// Under a limit on the size of files (ulimit -f) the season's writes past it fail as on a full
// disk: the run is not ended by the signal but says why, posts nothing it could not write whole,
// and the next run plays the games again.
TEST_F(QuickPlayTool, AWritePastAFileSizeLimitIsToldAndPostsNothingHalfWritten)
{
    const ToolRun limited = run({"--all", "--results", "none"}, {}, 32 * 1024);
    ASSERT_EQ(limited.status, QProcess::NormalExit) << "ended by a signal";
    EXPECT_NE(limited.exitCode, 0);
    EXPECT_TRUE(limited.errors.contains("could not be read or written (File too large): check the disk"))
        << limited.errors.toStdString();
    EXPECT_TRUE(limited.errors.contains("they are played again at the next run")) << limited.errors.toStdString();
    EXPECT_EQ(playedGames(), 0);
    EXPECT_EQ(
        Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")))->scalar("PRAGMA integrity_check").toText(),
        "ok");

    const ToolRun again = run({"--all", "--results", "none"});
    EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_EQ(playedGames(), 3);
}

// The figures' file is written once every game is posted: a whole season was played and posted
// before "cannot write ..." told of a mistyped folder, a folder given for the file or one that
// takes no file, with no reason and the exit code of a run refused before it played.
TEST_F(QuickPlayTool, AFiguresFileThatCannotBeWrittenIsRefusedBeforePlaying)
{
    QTemporaryDir elsewhere;
    const QString readOnly = elsewhere.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    const Unwritable unwritable(readOnly);
    const struct {
        QString json;
        QString told;
    } cases[] = {
        {elsewhere.filePath("no such/f.json"),
            QString("The folder \"%1\" is not there").arg(elsewhere.filePath("no such"))},
        {elsewhere.path(), QString("\"%1\" is a folder").arg(elsewhere.path())},
        {readOnly + "/f.json", QString("\"%1\" cannot be written").arg(readOnly)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.json.toStdString());
        if (each.json.startsWith(readOnly) && !unwritable.made())
            continue;
        const ToolRun refused = run({"--all", "--json", each.json});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.errors.contains("--json: " + each.told + "; nothing was played"))
            << refused.errors.toStdString();
    }
    EXPECT_EQ(playedGames(), 0);
}

// "--json /dev/stdout > report.txt": the figures were written from the file's start, and the
// report's lines, still buffered, then overwrote them, leaving neither whole.
TEST_F(QuickPlayTool, FiguresSentToTheStandardOutputFollowTheReport)
{
    QTemporaryDir elsewhere;
    standardOutputFile = elsewhere.filePath("report.txt");
    const ToolRun played = run({"--all", "--json", "/dev/stdout"});
    ASSERT_EQ(played.exitCode, 0) << played.errors.toStdString();
    QFile file(standardOutputFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();
    const qsizetype figures = report.indexOf("\n{\n");
    ASSERT_GT(figures, 0) << report.toStdString();
    EXPECT_TRUE(report.startsWith("seed 5\ngames played: 3 (posted 3)\n")) << report.toStdString();
    EXPECT_TRUE(report.left(figures).contains("\nAL ")) << report.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(report.mid(figures + 1), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json[QStringLiteral("games")].toInt(), 3);
}

// A word left over from a value typed without its quotes was dropped without a word, and an unknown
// option or one without its value ended the run with 1, which says that a game broke a rule.
TEST_F(QuickPlayTool, ACommandLineItCannotTakeIsRefusedWithTwoBeforePlaying)
{
    const struct {
        QStringList arguments;
        const char* told;
    } cases[] = {
        {{"--games", "1", "2"}, "unexpected argument \"2\": a value with spaces is given in quotes"},
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--games"}, "Missing value after '--games'."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arguments.join(' ').toStdString());
        const ToolRun refused = run(each.arguments);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.errors.contains(QString("tarquel-quickplay: ") + each.told))
            << refused.errors.toStdString();
    }
    EXPECT_EQ(playedGames(), 0);
}

// A mistyped data folder was told as "Could not find file '.../DATA08/ZOLT Common.mdb'", and the
// lock's file had been made beside it with every folder on the way to it.
TEST_F(QuickPlayTool, ADataFolderThatIsNotThereIsToldAndNothingIsMadeForIt)
{
    QTemporaryDir elsewhere;
    const QString missing = elsewhere.filePath("no such/Tarquel Baseball Files");
    const ToolRun refused = run({"--data-folder", missing});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.errors.contains(
        QString("The folder \"%1\" is not there, so it holds no season to play; nothing was played").arg(missing)))
        << refused.errors.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Sent to a full disk, the figures were lost and the run still exited with 0, so a script took
// the run for a whole one and read no figures. It says so and exits with 1; the games stay posted.
TEST_F(QuickPlayTool, FiguresTheStandardOutputRefusesAreToldAndTheRunFails)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    standardOutputFile = QStringLiteral("/dev/full");
    const ToolRun played = run({"--games", "2"});
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_TRUE(played.errors.contains("the figures could not be written to the standard output (No space left on "
                                       "device); games played: 2 (posted 2)"))
        << played.errors.toStdString();
    EXPECT_EQ(playedGames(), 2);
}

// Closed, its number went to the next file opened (the data folder's lock), and the figures into it.
TEST_F(QuickPlayTool, FiguresForAClosedStandardOutputAreToldAsLost)
{
    standardOutputClosed = true;
    const ToolRun played = run({"--games", "2"});
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_TRUE(played.errors.contains("the figures could not be written to the standard output (Bad file "
                                       "descriptor); games played: 2 (posted 2)"))
        << played.errors.toStdString();
    EXPECT_EQ(playedGames(), 2);
}

TEST_F(QuickPlayTool, AStopAtAClubNotReadyNamesTheGameAndTheClub)
{
    const struct {
        const GameReadyTeam* club;
        const char* named;
    } cases[] = {
        {&home, "Home Club (HOM), the home club"},
        {&visitors, "Visiting Club (VIS), the visiting club"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        {
            auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
            SeasonBuilder(*season).update("Lineups", "LineupID", c.club->listIds.at("R"), {{"playerID1", 0}});
        }
        const ToolRun stopped = run({"--all"});
        EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
        EXPECT_TRUE(stopped.output.contains("run ended: a team is not ready for the computer manager\n  game "
            + QString::number(games[0]) + " of 04/01/1985, Visiting Club at Home Club: " + c.named + "\n"))
            << stopped.output.toStdString();
        const QString side = c.club == &home ? "Home" : "Visitor";
        EXPECT_TRUE(stopped.output.contains("\n  " + side
            + " Lineups - Computer Manager requires at least two pitchers saved in Relievers chart.\n  Go to Team "
              "Management screen to set Depth or use Generate Computer Manager.\n"))
            << stopped.output.toStdString();
        EXPECT_EQ(playedGames(), 0);
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        SeasonBuilder(*season).update(
            "Lineups", "LineupID", c.club->listIds.at("R"), {{"playerID1", c.club->relievers[0]}});
    }
}

// The league organiser moves a club by its lgIdx and leaves its lgID as imported; a season built
// by hand may have leagues Leagues does not name, told apart by their lgID.
TEST_F(QuickPlayTool, TheSummaryHasALineForEveryLeagueOfTheSeason)
{
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        SeasonBuilder builder(*season);
        builder.addLeague(1, "American League", "AL");
        builder.addLeague(2, "National League", "NL");
        builder.addLeague(3, "Continental League", "CL");
        builder.update("ZOLTTeams", "teamID", "HOM", {{"lgIdx", 3}});
        builder.addTeam("NAT", "National Club", {{"lgIdx", 2}, {"lgID", "NL"}});
        builder.addTeam("FED", "Federal Club", {{"lgIdx", 4}, {"lgID", "FL"}});
        builder.addTeam("UNI", "Union Club", {{"lgIdx", 4}, {"lgID", "UA"}});
    }
    const ToolRun played = run({"--all"});
    ASSERT_EQ(played.exitCode, 0) << played.errors.toStdString();
    const QString table = played.output.mid(played.output.indexOf("league "));
    QStringList leagues;
    QStringList gameCounts;
    for (const QString& line : table.split('\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList cells = line.split(' ', Qt::SkipEmptyParts);
        leagues << cells.value(0);
        gameCounts << cells.value(1);
    }
    EXPECT_EQ(leagues, (QStringList{"AL", "NL", "CL", "FL", "UA"})) << played.output.toStdString();
    EXPECT_EQ(gameCounts, (QStringList{"3", "0", "3", "0", "0"})) << played.output.toStdString();
}

// Settings edited by hand: the numbers that cannot be read are told by name, and the games are
// played with their new-folder values.
TEST_F(QuickPlayTool, PlaysOnSettingsEditedByHandNamingWhatCannotBeRead)
{
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        season->execute("UPDATE PitcherRestSettings SET RestDays = 'abc' WHERE RestID = 2");
        auto common = Database::open(folder.commonDbPath());
        common->execute("UPDATE GameSettings SET PlayResultDelay = 'soon'");
    }
    const ToolRun played = run({"--games", "1"});
    EXPECT_EQ(played.exitCode, 0) << played.errors.toStdString();
    EXPECT_TRUE(played.errors.contains("PitcherRestSettings.RestDays of RestID 2 holds \"abc\", which is no number; 1 "
                                       "is used"))
        << played.errors.toStdString();
    EXPECT_TRUE(played.errors.contains("GameSettings.PlayResultDelay holds \"soon\", which is no number; 1 is used"))
        << played.errors.toStdString();
    EXPECT_EQ(playedGames(), 1);
}

// A chart cell of a damaged season that the rules cannot settle stops the run before the game
// that would play it, naming the game, the club, the player and the cell.
TEST_F(QuickPlayTool, AChartCellTheRulesCannotSettleStopsTheRunBeforeItsGame)
{
    const qint32 batter = home.batters.at("CF");
    QString name;
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        SeasonBuilder(*season).update("ZOLTBatters", "playerID", batter, {{"vsL20", "ZZ"}, {"vsR20", "ZZ"}});
        name = season->scalar("SELECT playerName FROM ZOLTBatters WHERE playerID = ?", {batter}).toText();
    }
    const ToolRun stopped = run({"--all"});
    EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
    EXPECT_TRUE(stopped.output.contains("run ended: a game could not be set up\n  game " + QString::number(games[0])
        + " of 04/01/1985, Visiting Club at Home Club\n  Home Club (HOM): the chart against left-handed pitchers of "
        + name + " holds \"ZZ\""))
        << stopped.output.toStdString();
    EXPECT_TRUE(stopped.output.contains("games played: 0 (posted 0)\n")) << stopped.output.toStdString();
    EXPECT_EQ(playedGames(), 0);
}

// Charts that leave no way to end a game, as the chart editor and the league rules can make them:
// every batter flies out and no error is made from an out (nobody scores), or every pitcher's
// cell sends the throw to a batter's chart of home runs (nobody is put out). The run stops the
// game at the most it counts, posts nothing and says why, instead of playing on for ever.
TEST_F(QuickPlayTool, AGameTheChartsLeaveNoWayToEndStopsUnpostedAtTheMostItCounts)
{
    const struct {
        const char* name;
        const char* pitcherCell;
        int pitcherColour;
        const char* batterCell;
        const char* why;
    } cases[] = {
        {"nobody scores", "F", 255, "F", "still tied after 255 innings"},
        {"nobody is put out", " ", 65280, "HR", "have come to the plate 32767 times"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
            QStringList pitching, batting;
            for (int number = 10; number <= 39; ++number) {
                pitching << QStringLiteral("pitch%1 = '%2', pitch%1Color = %3")
                                .arg(number)
                                .arg(QLatin1String(c.pitcherCell))
                                .arg(c.pitcherColour);
                for (const char* hand : {"vsL", "vsR"})
                    batting << QStringLiteral("%1%2 = '%3', %1%2Color = %4")
                                   .arg(QLatin1String(hand))
                                   .arg(number)
                                   .arg(QLatin1String(c.batterCell))
                                   .arg(c.pitcherColour);
            }
            season->execute("UPDATE ZOLTPitchers SET " + pitching.join(", "));
            season->execute("UPDATE ZOLTBatters SET " + batting.join(", "));
            season->execute("UPDATE LeagueRules SET DoNotCauseErrorsFromOuts = -1, DefChartEraID = -1");
        }
        const ToolRun stopped = run({"--all"});
        EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
        EXPECT_TRUE(stopped.output.contains("run ended: a game stopped before its end"))
            << stopped.output.toStdString();
        EXPECT_TRUE(stopped.output.contains(QLatin1String(c.why))) << stopped.output.toStdString();
        EXPECT_TRUE(stopped.output.contains("games played: 0 (posted 0)\n")) << stopped.output.toStdString();
        EXPECT_EQ(playedGames(), 0);
    }
}

// A season that plays with defensive eras while the eras file could not make the eras table: the
// tool tells it as the program does when the season opens, and the game it cannot start names
// the eras file, not the common database.
TEST_F(QuickPlayTool, ADamagedErasFileIsToldAndNamedWhenAGameCannotStart)
{
    const struct {
        QByteArray file;
        const char* why;
    } cases[] = {
        {"1,\"Modern Era\",0,4,255,\"G\"\n", "ends inside a record"},
        {"", "holds no era"},
    };
    {
        auto season = Database::open(folder.seasonDbPath(QStringLiteral("Tool Season")));
        season->execute("UPDATE LeagueRules SET DefChartEraID = 1");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Database::open(folder.commonDbPath())->execute("DROP TABLE IF EXISTS DefensiveEras");
        QFile eras(folder.data08() + "/DefensiveEras.txt");
        ASSERT_TRUE(eras.open(QIODevice::WriteOnly | QIODevice::Truncate));
        eras.write(c.file);
        eras.close();
        const ToolRun stopped = run({"--all"});
        EXPECT_EQ(stopped.exitCode, 1) << stopped.errors.toStdString();
        EXPECT_TRUE(stopped.errors.contains("The Defensive Eras this season plays with cannot be set up: the eras file "
                                            "could not be read"))
            << stopped.errors.toStdString();
        EXPECT_TRUE(stopped.errors.contains(c.why)) << stopped.errors.toStdString();
        EXPECT_TRUE(stopped.output.contains("run ended: a game could not be set up")) << stopped.output.toStdString();
        EXPECT_TRUE(stopped.output.contains("Restore \"DefensiveEras.txt\" in")) << stopped.output.toStdString();
        EXPECT_FALSE(stopped.output.contains("ZOLT Common.mdb")) << stopped.output.toStdString();
        EXPECT_EQ(playedGames(), 0);
    }
}

// Scripts read the printed figures and compare them across machines: under a desktop language
// with a decimal comma they read "wall seconds: 0,207" and "4,19" for a league's R/G, which the
// scripts do not take for numbers. They keep their point, and the JSON file reads as JSON.
TEST_F(QuickPlayTool, PrintsItsFiguresWithADecimalPointUnderEveryDesktopLanguage)
{
    QTemporaryDir built;
    const QString comma = commaLocale(built);
    if (comma.isEmpty())
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be built";
    if (QFileInfo::exists(built.filePath(comma)))
        environment.insert(QStringLiteral("LOCPATH"), built.path());
    environment.insert(QStringLiteral("LANG"), comma);
    environment.insert(QStringLiteral("LC_ALL"), comma);
    const QString json = folder.path() + QStringLiteral("/figures.json");
    const ToolRun played = run({"--all", "--json", json});
    ASSERT_EQ(played.exitCode, 0) << played.errors.toStdString();
    EXPECT_FALSE(played.output.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << played.output.toStdString();
    EXPECT_TRUE(played.output.contains(QRegularExpression(QStringLiteral("wall seconds: \\d+\\.\\d{3}\n"))))
        << played.output.toStdString();
    EXPECT_TRUE(played.output.contains(QRegularExpression(QStringLiteral("\nAL +\\d+ +\\d+\\.\\d\\d +0\\.\\d{3} "))))
        << played.output.toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument figures = QJsonDocument::fromJson(file.readAll(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject league = figures[QStringLiteral("leagues")][0].toObject();
    EXPECT_GT(league[QStringLiteral("G")].toInt(), 0);
    EXPECT_GT(league[QStringLiteral("R/G")].toDouble(), 0);
    EXPECT_TRUE(figures[QStringLiteral("wallSeconds")].isDouble());
}
