// Two copies of the real 1985 season: the games one plays and posts, exported and imported into
// the other, leave the other with the same standings, head-to-head records, player totals and
// schedule rows; archives and games the season cannot take are refused and change nothing.
#include "transfer/games/ExportGameList.h"
#include "transfer/games/ExportRun.h"
#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFiles.h"
#include "transfer/games/ImportPlan.h"
#include "transfer/games/ImportRun.h"

#include "league/organiser/GameArchiveCheck.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/DatabaseDump.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace import_twin_tests {
namespace {

// The run must post exactly this many games, and the tests count against it: with three games left
// out of the plan, 60 - 3 = 57 remain.
constexpr int GamesPlayed = 60;

// The columns compared between the two copies: every total and rate the posting writes.
const char* const TeamColumns = "TeamIdx, W, L, Pct, RF, RA, H, oppH, AB, \"2B\", \"3B\", HR, RBI, SB, CS, BB, SO, "
                                "HBP, SH, SF, GIDP, IPOuts, OppBB, OppSO, ER, OppHR, OppHBP, GS, Games, CG, SV, SHO, "
                                "PitcherAutoOuts, DivWins, DivLosses, HomeWins, HomeLosses, PutOuts, Assists, Errors, "
                                "DoublePlays, OpponentSB, OpponentCS, PassBalls, GreatDefensivePlays, ERA, WHIP, Avg, "
                                "OBP, SLG, OPS, RC, FieldingPct, Game1WL, Game2WL, Game3WL, Game4WL, Game5WL, Game6WL, "
                                "Game7WL, Game8WL, Game9WL, Game10WL, WinLossStreak, StreakNumberGames";
const char* const BatterColumns = "playerID, teamID, G, AB, R, H, Doubles, Triples, HR, RBI, SB, CS, BB, SO, IBB, "
                                  "HBP, SH, SF, GIDP, vsLeftAB, vsLeftH, vsLeft2B, vsLeft3B, vsLeftHR, vsLeftRBI, "
                                  "vsLeftBB, vsLeftSO, vsLeftHBP, vsLeftSH, vsLeftSF, vsLeftGIDP, vsRightAB, vsRightH, "
                                  "vsRight2B, vsRight3B, vsRightHR, vsRightRBI, vsRightBB, vsRightSO, vsRightHBP, "
                                  "vsRightSH, vsRightSF, vsRightGIDP, Avg, OBP, SLG, OPS, RC, vsLeftAvg, vsLeftOBP, "
                                  "vsLeftSLG, vsLeftOPS, vsLeftRC, vsRightAvg, vsRightOBP, vsRightSLG, vsRightOPS, "
                                  "vsRightRC";
// "2B" and "3B" carry their own quotes because an SQL name that starts with a digit must be
// quoted. The batters' table spells these Doubles and Triples, so the two lists cannot share a
// common part.
const char* const PitcherColumns = "playerID, teamID, W, L, Games, GS, CG, SHO, SV, IPOuts, OppHits, OppHR, ER, OppBB, "
                                   "OppSO, OppIBB, WP, OppHBP, OppRuns, OppAB, BF, PitcherAutoOuts, AB, R, H, \"2B\", "
                                   "\"3B\", HR, RBI, SB, CS, BB, SO, IBB, HBP, SH, SF, GIDP, Pct, ERA, WHIP, Avg, OBP, "
                                   "SLG, OPS, RC";
// The Imported and Exported flags and the result file names are not in this list. The first test
// checks those on the twin by themselves.
const char* const ScheduleColumns = "GameID, Played, VisitorScore, HomeScore, Innings, DivGame, VisitorAB, VisitorH, "
                                    "VisitorHR, VisitorIPOuts, VisitorER, VisitorPutOuts, VisitorDoublePlays, HomeAB, "
                                    "HomeH, HomeHR, HomeIPOuts, HomeER, HomePutOuts, HomeDoublePlays";

// The rows of a query as lines of text, one per row.
QStringList rowsOf(Database& db, const QString& sql)
{
    // Each value is written with its column's name, as in "W=3 L=2", so a differing row shows
    // which total is off. The rows come in the order of the query, so a caller that compares two
    // lists needs an ORDER BY that fixes it.
    QStringList rows;
    for (Recordset rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << rs.fieldName(i) + QLatin1Char('=') + rs.field(i).toText();
        rows << fields.join(u' ');
    }
    return rows;
}

// The lines of `a` that `b` lacks, at most a few, to show where two copies part.
QString firstDifferences(const QStringList& a, const QStringList& b)
{
    // Rows are compared by position, so one row missing near the top makes nearly all the later
    // ones differ too; the limit of four keeps the message readable. An empty result means that
    // the lists are equal, and the tests rely on that.
    QStringList shown;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown.size() < 4; ++i) {
        // Past the end of the shorter list "(none)" stands in, so surplus rows count as
        // differences as well.
        const QString left = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString right = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (left != right)
            shown << QStringLiteral("posted:   %1\nimported: %2").arg(left, right);
    }
    return shown.join(u'\n');
}

// The costly part, a built, played and exported season, is made once for the suite and kept in
// shared. Each test then gets its own unplayed copy, the twin, in its own folder, so what one test
// imports or spoils is not seen by the next.
class ImportTwinSeason : public ::testing::Test {
protected:
    // The season built once, copied as it stood before its first game, then played and exported.
    static void SetUpTestSuite()
    {
        // Set before the first assertion, because a failed ASSERT only leaves this function: SetUp
        // then finds shared without an archive and skips, and TearDownTestSuite still frees it.
        shared = new Shared;
        Program& program = *shared->program;
        const SeasonRoadOutcome built = buildReal1985Season(program, QStringLiteral(TARQUEL_TEST_DATA));
        ASSERT_TRUE(built.built) << built.error.toStdString();
        Database& played = *program.season.SeasonDb;
        // The template has to be taken here, after the season is built and before any game is
        // played. Taken later, it would hold played games, and the plan would leave those out.
        shared->twinTemplate = shared->work.filePath("twin.mdb");
        // VACUUM INTO writes a consistent copy of the open database to a new file. SQLite refuses
        // it inside an open transaction or when the target already has content.
        played.execute(QStringLiteral("VACUUM INTO ?"), {shared->twinTemplate});

        CheckedRunOptions options;
        // A fixed seed, so that the run is asked for the same games each time.
        options.runSeed = 85;
        options.gameLimit = GamesPlayed;
        // The games' result files are needed as well: the export packs them, and the first test
        // looks for them in the twin's results folder.
        options.resultFiles = true;
        const CheckedRunResult run = PlayCheckedSeason(program, options);
        ASSERT_EQ(run.posted, GamesPlayed) << run.endMessage.toStdString();

        ExportRequest exported;
        exported.games = BuildExportGameList(played, false);
        exported.gameResultsFolder = shared->folder.data08() + QStringLiteral("/1985 Season/Game Results");
        exported.archivePath = shared->work.filePath("games.zip");
        const ExportOutcome outcome = OpenGameExportFiles(played, exported);
        ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();
        // A result file missing from the archive would otherwise show up only later, as a
        // confusing failure of the import test.
        ASSERT_TRUE(outcome.missingFiles.isEmpty()) << outcome.missingFiles.join(' ').toStdString();
    }

    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    void SetUp() override
    {
        // The archive is the last thing the suite's set-up makes, so its presence tells whether
        // the steps before it went through. A skip in SetUp also keeps the test's body from
        // running.
        if (!shared || !QFileInfo::exists(shared->work.filePath("games.zip")))
            GTEST_SKIP() << "the played season could not be made";
        twinPath = twinFolder.filePath("1985 Season.mdb");
        ASSERT_TRUE(QFile::copy(shared->twinTemplate, twinPath));
        twin = Database::open(twinPath);
        // Only the two paths are set here; neither folder is made. The first test makes the
        // results folder itself, because it puts a file there before the import.
        temp = twinFolder.filePath("Temp");
        results = twinFolder.filePath("Game Results");
    }

    Database& posted() { return *shared->program->season.SeasonDb; }

    // The archive unpacked and read as the import window reads it.
    ImportedGameFiles unpack(const QString& archive)
    {
        // The check also unpacks the archive into temp, so it must come before the read. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value. The unpacked files
        // stay in temp, where a test can read them again.
        const GameArchiveCheck check = CheckImportFile(archive, temp);
        EXPECT_TRUE(check.valid);
        return ReadGameExportFiles(temp, false);
    }

    // Imports every game of the plan into the twin, under the same rules object the playing
    // program holds. The plan names the games while the lines come from files, so both must stem
    // from the same archive.
    ImportOutcome importAll(const ImportedGameFiles& files, const ImportPlan& plan)
    {
        ImportRequest request;
        request.games = plan.games;
        request.tempFolder = temp;
        request.gameResultsFolder = results;
        return ImportSelectedGames(*twin, shared->program->rules, files, request);
    }

    // Members are destroyed in reverse order: the program goes before the data folder it was made
    // from, and that folder is removed last.
    struct Shared {
        TestDataFolder folder;
        std::unique_ptr<Program> program = folder.makeProgram();
        QTemporaryDir work;
        QString twinTemplate;
    };
    // Null before the suite's set-up and again after its tear-down, so posted() and importAll()
    // may be called only from within a test.
    inline static Shared* shared = nullptr;

    // Declared before twin so that it is destroyed after it: the database object is gone before
    // the folder holding its file is removed.
    QTemporaryDir twinFolder;
    QString twinPath, temp, results;
    std::unique_ptr<Database> twin;
};

TEST_F(ImportTwinSeason, TheImportedGamesLeaveTheTwinAsPostingLeftTheSeason)
{
    const ImportedGameFiles files = unpack(shared->work.filePath("games.zip"));
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    const ImportPlan plan = BuildImportPlan(*twin, false, files);
    // The reason is read only if the assertion fails, so front() is not called on an empty list.
    ASSERT_EQ(plan.leftOut.size(), 0u) << plan.leftOut.front().reason.toStdString();
    ASSERT_EQ(plan.games.size(), std::size_t(GamesPlayed));

    // A copy an import stopped by a kill left goes first.
    ASSERT_TRUE(QDir().mkpath(results));
    // Planted before the import; the search for ".*.part" names further down shows that it was
    // cleared away.
    QFile left(results + "/.BoxScore.htm.part");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    const ImportOutcome outcome = importAll(files, plan);
    ASSERT_EQ(outcome.failure.toStdString(), "");
    EXPECT_EQ(outcome.imported, GamesPlayed);
    EXPECT_TRUE(outcome.notes.isEmpty()) << outcome.notes.join('\n').toStdString();

    // Each query has a fixed order because the rows are compared by position. The logs are sorted
    // by rowid within a game and team, so the order in which the lines were written is compared
    // too. Head-to-head rows without wins are left out, so a row of zero wins present in one copy
    // alone is no difference.
    const struct {
        const char* what;
        QString sql;
    } compared[] = {
        {"teams", QStringLiteral("SELECT %1 FROM ZOLTTeams ORDER BY TeamIdx").arg(QLatin1String(TeamColumns))},
        {"head to head",
            QStringLiteral("SELECT TeamIndex, vsTeamIndex, vsTeamWins FROM TeamVsTeam WHERE "
                           "vsTeamWins <> 0 ORDER BY TeamIndex, vsTeamIndex")},
        {"batters", QStringLiteral("SELECT %1 FROM ZOLTBatters ORDER BY playerID, teamID").arg(BatterColumns)},
        {"pitchers", QStringLiteral("SELECT %1 FROM ZOLTPitchers ORDER BY playerID, teamID").arg(PitcherColumns)},
        {"schedule", QStringLiteral("SELECT %1 FROM Schedule ORDER BY GameID").arg(ScheduleColumns)},
        {"logs",
            QStringLiteral("SELECT GameID, PlayerID, TeamID, AB, H, HR, Position FROM ZOLTBatterResultsLog "
                           "ORDER BY GameID, TeamID, rowid")},
    };
    // EXPECT rather than ASSERT, so one run reports every table that differs, each under its own
    // label.
    for (const auto& c : compared) {
        const QStringList expected = rowsOf(posted(), c.sql);
        const QStringList actual = rowsOf(*twin, c.sql);
        EXPECT_EQ(expected.size(), actual.size()) << c.what;
        EXPECT_EQ(firstDifferences(expected, actual).toStdString(), "") << c.what;
    }
    EXPECT_EQ(
        twin->scalar("SELECT COUNT(*) FROM Schedule WHERE Imported <> 0 AND Exported <> 0").toInt64(), GamesPlayed);
    // Each game gives one win to one team, so the wins of the whole league add up to the 60 games.
    EXPECT_EQ(twin->scalar("SELECT SUM(W) FROM ZOLTTeams").toInt64(), GamesPlayed);
    // Two copies without any player totals would also compare equal. These lower bounds make sure
    // that there was something to compare.
    EXPECT_GT(twin->scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE G > 0").toInt64(), 300);
    EXPECT_GT(twin->scalar("SELECT COUNT(*) FROM FieldingStats").toInt64(), 300);
    // The result files came along, each named by its game.
    for (Recordset rs = twin->openRecordset("SELECT ResultsFile1, ResultsFile2 FROM Schedule WHERE Imported <> 0");
         !rs.eof(); rs.moveNext())
        for (const QString& name : {rs.field(0).toText(), rs.field(1).toText()})
            if (!name.trimmed().isEmpty())
                EXPECT_TRUE(QFile::exists(results + "/" + name)) << name.toStdString();
    // The names start with a dot, which makes them hidden files on Unix, so without QDir::Hidden
    // the list would be empty there whatever the folder holds.
    EXPECT_TRUE(QDir(results).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty());

    // The same archive again offers nothing: every game is imported now.
    const ImportPlan again = BuildImportPlan(*twin, false, files);
    EXPECT_TRUE(again.games.empty());
    // The plan has no fault to report here: all 60 games are merely counted as left out.
    EXPECT_EQ(leftOutNotice(again).toStdString(),
        QStringLiteral("Games left out (not in this season's schedule, already played, or not matching it): %1")
            .arg(GamesPlayed)
            .toStdString());
}

// Three parts run on one twin, in this order: a cut archive, three games spoiled before the plan,
// and a player moved after the plan. The first two must leave the database as it was, since the
// last starts from it.
TEST_F(ImportTwinSeason, ArchivesAndGamesTheSeasonCannotTakeAreRefusedAndChangeNothing)
{
    const QString before = dumpDatabase(*twin);

    // A damaged archive: nothing of it is unpacked.
    QFile whole(shared->work.filePath("games.zip"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile damaged(twinFolder.filePath("damaged.zip"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A zip archive keeps its directory at the end, so the first half of the bytes has lost it.
    damaged.write(bytes.left(bytes.size() / 2));
    // Closed before the check so that the bytes are flushed to disk; the check opens the file by
    // its name.
    damaged.close();
    const GameArchiveCheck check = CheckImportFile(damaged.fileName(), temp);
    EXPECT_FALSE(check.valid);
    EXPECT_TRUE(check.unzipMessage);
    // This holds only while nothing has been unpacked yet in this test. Any call of unpack() must
    // come after it.
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Games the season has already played, a team it does not have, a player it does not have.
    ImportedGameFiles files = unpack(shared->work.filePath("games.zip"));
    ASSERT_FALSE(files.fault);
    ASSERT_GE(files.ImportedGames.size(), 3u);
    const std::int32_t playedHere = files.ImportedGames[0].GameID;
    // Held by pointer so that it can be ended in the middle of the test: reset() destroys it
    // uncommitted, which takes back the Played flag set below.
    auto playedMeanwhile = std::make_unique<Transaction>(*twin); // rolled back below
    twin->execute("UPDATE Schedule SET Played = 1 WHERE GameID = ?", {playedHere});
    // This changes the records in memory only; the unpacked files in temp stay whole and are read
    // again further down.
    files.ImportedGames[1].HomeTeamIndex = 999;
    const std::int32_t strangerGame = files.ImportedGames[2].GameID;
    for (BatterExportRecord& line : files.ImportedBatterLines)
        if (line.GameID == strangerGame) {
            // One line is enough: a single unknown player must keep the whole game out of the
            // plan.
            line.PlayerID = 987654;
            break;
        }
    const ImportPlan plan = BuildImportPlan(*twin, false, files);
    ASSERT_EQ(plan.leftOut.size(), 3u);
    // The games left out are expected in the archive's order, so entries 0, 1 and 2 answer to the
    // three records spoiled above.
    EXPECT_EQ(plan.leftOut[0].reason.toStdString(), "already played in this season");
    EXPECT_EQ(plan.leftOut[1].reason.toStdString(), "scheduled here between other teams");
    EXPECT_TRUE(plan.leftOut[2].reason.contains("987654")) << plan.leftOut[2].reason.toStdString();
    EXPECT_EQ(plan.games.size(), std::size_t(GamesPlayed - 3));
    playedMeanwhile.reset();
    // With the transaction rolled back the twin must be as before, which also shows that making a
    // plan writes nothing.
    EXPECT_EQ(dumpDatabase(*twin), before);

    // A game that fails while it is merged (its player gone since the plan) is rolled back whole
    // and stops the run; the games before it stay imported.
    const ImportPlan ready = BuildImportPlan(*twin, false, unpack(shared->work.filePath("games.zip")));
    ASSERT_EQ(ready.games.size(), std::size_t(GamesPlayed));
    // The records in files were altered above, so a fresh set is read from temp, where unpack()
    // has just put the archive again.
    const ImportedGameFiles good = ReadGameExportFiles(temp, false);
    // The first game of the plan is the one made to fail, and therefore the count of imported
    // games expected below is 0.
    const ImportGameEntry& first = ready.games[0];
    const BatterExportRecord* line = nullptr;
    for (const BatterExportRecord& l : good.ImportedBatterLines)
        if (l.GameID == first.GameID) {
            line = &l;
            break;
        }
    ASSERT_NE(line, nullptr);
    // This must follow the plan. Done earlier, the plan itself would leave the game out, as with
    // player 987654 above, and the failure during the merge would not be reached.
    twin->execute(
        "UPDATE ZOLTBatters SET teamID = 'ZZZ' WHERE playerID = ? AND teamID = ?", {line->PlayerID, line->TeamID});
    // A new baseline, since the player's move is meant to stay; comparing with the first dump
    // would report it as a difference.
    const QString withoutHim = dumpDatabase(*twin);
    const ImportOutcome outcome = importAll(good, ready);
    EXPECT_EQ(outcome.imported, 0);
    EXPECT_TRUE(outcome.failure.startsWith(QStringLiteral("Game %1 could not be imported: ").arg(first.text)))
        << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.failure.endsWith("Nothing of that game was changed; the games before it were imported."));
    EXPECT_EQ(dumpDatabase(*twin), withoutHim);
    EXPECT_TRUE(QDir(results).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty());
}

namespace {

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened gives empty bytes, just as an empty one does. The caller has to
    // rule that out where the content matters.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file less its last `count` lines.
QByteArray withoutLastLines(const QByteArray& bytes, int count)
{
    // The split leaves an empty piece after the final line end; it is dropped, or it would count
    // as a line. With "a\nb\nc\n" and a count of 1, four pieces become three, two are kept, and
    // the result is "a\nb\n".
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A count larger than the number of lines empties the file instead of asking for a negative
    // size.
    lines.resize(std::max<qsizetype>(0, lines.size() - count));
    return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n';
}

// The first line of the file with one item replaced (items counted from 1).
QByteArray withItem(const QByteArray& bytes, int item, const QByteArray& value)
{
    QList<QByteArray> lines = bytes.split('\n');
    // trimmed() takes off the carriage return, which is put back after the join, so the line keeps
    // its "\r\n" ending: item 2 of "7,8,9\r\n" set to 5 gives "7,5,9\r\n". Items are cut at every
    // comma, so a quoted item containing one would shift the count. The item must exist in the
    // line.
    QList<QByteArray> items = lines[0].trimmed().split(',');
    items[item - 1] = value;
    lines[0] = items.join(',') + '\r';
    return lines.join('\n');
}

QByteArray firstLine(const QByteArray& bytes)
{
    // The line end is kept, so the result can be appended to a file as a whole line. Bytes without
    // a line end give an empty result, as -1 + 1 = 0.
    return bytes.left(bytes.indexOf('\n') + 1);
}

// The player-state file cut at the line end before the first pitcher of its last team.
QByteArray statesCutBeforeLastTeamsPitchers(const QByteArray& states)
{
    // Trimmed first, so that the last piece is a real line and not the empty one after the final
    // line end.
    QList<QByteArray> lines = states.trimmed().split('\n');
    const QList<QByteArray> last = lines.last().split(',');
    const auto firstPitcher = std::find_if(lines.begin(), lines.end(), [&](const QByteArray& line) {
        const QList<QByteArray> items = line.split(',');
        // A line belongs to the last team when its first and third items, the game and the team,
        // equal those of the file's last line. The fourth item is compared with its quotes, as the
        // file spells it.
        return items[0] == last[0] && items[2] == last[2] && items[3] == "\"P\"";
    });
    // Everything from that pitcher on goes, so the file still ends at a whole line and the reader
    // finds no broken one. If no pitcher matched, nothing would be removed.
    lines.erase(firstPitcher, lines.end());
    return lines.join('\n') + '\n';
}

} // namespace

// The unpacked text files are kept as bytes, and each case hands the reader its own set with one
// kind of damage. The reader must refuse it with an exact message, or the plan must leave out the
// expected games while the others still import.
TEST_F(ImportTwinSeason, DamagedArchivesAreRefusedOrTheirGamesLeftOutWithWhy)
{
    ASSERT_TRUE(CheckImportFile(shared->work.filePath("games.zip"), temp).valid);
    const QByteArray schedule = fileBytes(temp + "/ZOLT Schedule Export.txt");
    const QByteArray batters = fileBytes(temp + "/ZOLT Batter Export.txt");
    const QByteArray pitchers = fileBytes(temp + "/ZOLT Pitcher Export.txt");
    const QByteArray states = fileBytes(temp + "/ZOLT Player State Export.txt");
    // Empty bytes would mean that the file was not unpacked, and the cases that damage its lines
    // would then have nothing to work on.
    ASSERT_FALSE(states.isEmpty());
    const auto firstGame = [&] { return QString::fromLatin1(schedule.left(schedule.indexOf(','))).toInt(); };
    // Counted from 1, as in withItem. It reads the undamaged schedule, so two nested withItem
    // calls can swap items without a spare copy: with 3 and 4 in items 5 and 6, the inner call
    // writes 4 into item 5 and the outer one 3 into item 6.
    const auto item = [&](int n) { return schedule.left(schedule.indexOf('\n')).split(',')[n - 1]; };
    const QString before = dumpDatabase(*twin);

    const struct {
        const char* damage;
        QByteArray schedule, batters, pitchers;
        // No value stands for an archive that has no player-state file at all, which is accepted:
        // that case expects neither a refusal nor a game left out.
        std::optional<QByteArray> states;
        const char* refusal; // the reader's fault, or
        // The reasons of the games left out, in order; where the seeded season's lineups decide
        // which of two it is, both, split by '|'.
        std::vector<const char*> leftOut;
        // The archive is at fault, and the import window says its games do not add up; a man this
        // season does not have on his team is the season's difference, as the other games left out.
        bool toldAsDamage = true;
    } cases[] = {
        {"an archive from an older copy, without the players' injuries and rest", schedule, batters, pitchers,
            std::nullopt, nullptr, {}},
        {"the batter file cut at a line end", schedule, withoutLastLines(batters, 30), pitchers, states, nullptr,
            {"it has no batter line of|the lines of", "it has no batter line of|the lines of"}},
        {"the first game's scores swapped", withItem(withItem(schedule, 5, item(6)), 6, item(5)), batters, pitchers,
            states, nullptr, {"runs, the game"}},
        {"the first game's visitors' pitching outs changed", withItem(schedule, 31, "7"), batters, pitchers, states,
            nullptr, {"outs, the game 7"}},
        {"the pitcher file cut at a line end", schedule, batters, withoutLastLines(pitchers, 8), states, nullptr,
            {"it has no pitcher line of"}},
        {"a player's rest given to a player of no team here", schedule, batters, pitchers,
            withItem(states, 5, "987654"), nullptr, {"but not those of batter"}},
        {"the rest of a man this season does not have (moved or added in the other copy)", schedule, batters, pitchers,
            states + firstLine(withItem(states, 5, "987654")), nullptr, {"987654"}, false},
        {"the player-state file cut within its last team", schedule, batters, pitchers,
            statesCutBeforeLastTeamsPitchers(states), nullptr, {"but not those of pitcher"}},
        {"a player state of no kind", schedule, batters, pitchers, withItem(states, 4, "\"X\""),
            "ZOLT Player State Export.txt, line 1, item 4 (PlayerType): \"B\" or \"P\" was expected, found \"X\"", {}},
    };
    for (const auto& damaged : cases) {
        // Adds the case's description to each failure reported within this turn of the loop.
        SCOPED_TRACE(damaged.damage);
        const ImportedGameFiles files
            = readGameExportFiles(damaged.schedule, damaged.batters, damaged.pitchers, false, damaged.states);
        if (damaged.refusal) {
            ASSERT_TRUE(files.fault);
            EXPECT_EQ(files.fault->describe().toStdString(), damaged.refusal);
            continue;
        }
        ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
        const ImportPlan plan = BuildImportPlan(*twin, false, files);
        // An ASSERT, because the loop below uses the plan's index in the expected list as well.
        ASSERT_EQ(plan.leftOut.size(), damaged.leftOut.size());
        for (std::size_t at = 0; at < plan.leftOut.size(); ++at) {
            // One of the alternatives is enough: "it has no batter line of|the lines of" accepts a
            // reason that contains either text.
            const QStringList reasons = QString::fromLatin1(damaged.leftOut[at]).split(QLatin1Char('|'));
            EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const QString& reason) {
                return plan.leftOut[at].reason.contains(reason);
            })) << plan.leftOut[at].reason.toStdString();
            EXPECT_EQ(plan.leftOut[at].damaged, damaged.toldAsDamage);
        }
        // This goes by the wording of the description: a case whose text no longer says "first
        // game" loses this check without any notice.
        if (QByteArray(damaged.damage).contains("first game"))
            EXPECT_EQ(plan.leftOut.at(0).GameID, firstGame());
        // The games that prove are imported whole and the books agree; the others stay unplayed.
        Transaction undone(*twin);
        // The transaction above is rolled back at the end of each turn, so every case meets an
        // unplayed season. It covers the database alone: the cases share one results folder, and
        // files copied there are not undone with it.
        const ImportOutcome outcome = importAll(files, plan);
        EXPECT_EQ(outcome.failure.toStdString(), "");
        EXPECT_EQ(outcome.imported, int(plan.games.size()));
        EXPECT_EQ(SeasonBookFaults(*twin, outcome.imported).join('\n').toStdString(), "");
        for (const LeftOutGame& game : plan.leftOut)
            EXPECT_EQ(twin->scalar("SELECT Played FROM Schedule WHERE GameID = ?", {game.GameID}).toLong(), 0);
    }
    // Compared after all the cases, so a change left behind by any one of them shows up here.
    EXPECT_EQ(dumpDatabase(*twin), before);
}

} // namespace
} // namespace import_twin_tests
