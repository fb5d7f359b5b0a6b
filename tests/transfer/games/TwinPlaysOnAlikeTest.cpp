// Two copies of one league play on alike: the real 1985 season played to a date in copy A, its
// games exported and imported into its twin B (a copy of A from before those games); then both
// play the next games with the same seed, and every row they post and every injury and rest is
// the same in both.
#include "transfer/games/ExportGameList.h"
#include "transfer/games/ExportRun.h"
#include "transfer/games/GameExportFiles.h"
#include "transfer/games/ImportPlan.h"
#include "transfer/games/ImportRun.h"

#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "league/organiser/GameArchiveCheck.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/import/SeasonGenerators.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString SeasonName = QStringLiteral("1985 Season");
constexpr int NextGames = 100;

// Every row of the table, its fields named, in a stable order; `leftOut` fields are not shown.
QStringList rowsOf(Database& db, const QString& table, const QString& order, const QStringList& leftOut = {})
{
    QStringList rows;
    for (Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order)); !rs.eof();
         rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            if (!leftOut.contains(rs.fieldName(i)))
                fields << rs.fieldName(i) + QLatin1Char('=') + (rs.field(i).isNull() ? "<Null>" : rs.field(i).toText());
        rows << fields.join(u' ');
    }
    return rows;
}

// The first rows where two copies part, at most a few.
QString firstDifferences(const QStringList& a, const QStringList& b)
{
    QStringList shown;
    int count = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString right = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (left == right)
            continue;
        if (++count <= 3)
            shown << QStringLiteral("A: %1\nB: %2").arg(left, right);
    }
    if (count > 3)
        shown << QStringLiteral("... %1 rows differ").arg(count);
    return shown.join(u'\n');
}

// A program over a data folder that holds a season already.
std::unique_ptr<Program> openedProgram(TestDataFolder& fakesFrom, const QString& dataFolder)
{
    auto program = std::make_unique<Program>(FakeServices::make(fakesFrom.fakes));
    program->app.DataPath = dataFolder;
    program->CommonDb = Database::open(dataFolder + QStringLiteral("/DATA08/ZOLT Common.mdb"));
    if (!loadSettings(*program) || !OpenSeasonByName(*program, SeasonName))
        return nullptr;
    return program;
}

} // namespace

TEST(TwinPlaysOnAlike, TheNextHundredGamesOfTheRealSeasonArePostedAlikeInBothCopies)
{
    TestDataFolder folderA;
    auto programA = folderA.makeProgram();
    SeasonRoadRequest request;
    request.lahmanFile = QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985/Teams.csv");
    request.year = 1985;
    request.seasonName = SeasonName;
    request.gameLog = QStringLiteral(TARQUEL_TEST_DATA "/retrosheet-1985/GL1985.TXT");
    const SeasonRoadOutcome built = buildSeasonFromLahman(*programA, request, *standardSeasonGenerators());
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& a = *programA->season.SeasonDb;

    // B is A's data folder as it stood before the games: the season and the common database
    // with the season's year effects.
    TestDataFolder folderB;
    const QString seasonFolderB = folderB.data08() + QLatin1Char('/') + SeasonName;
    ASSERT_TRUE(QDir().mkpath(seasonFolderB));
    QFile::remove(folderB.commonDbPath());
    programA->CommonDb->execute(QStringLiteral("VACUUM INTO ?"), {folderB.commonDbPath()});
    a.execute(QStringLiteral("VACUUM INTO ?"), {folderB.seasonDbPath(SeasonName)});
    auto programB = openedProgram(folderB, folderB.path());
    ASSERT_TRUE(programB);
    Database& b = *programB->season.SeasonDb;

    // A plays to the end of a day in May, and its games go to B.
    const int throughDate
        = int(a.scalar("SELECT COUNT(*) FROM Schedule WHERE substr(GameDate, 7, 4) || substr(GameDate, 1, 2) || "
                       "substr(GameDate, 4, 2) <= '19850504'")
                  .toLong());
    ASSERT_GT(throughDate, 250);
    CheckedRunOptions first;
    first.runSeed = 85;
    first.gameLimit = throughDate;
    const CheckedRunResult playedA = PlayCheckedSeason(*programA, first);
    ASSERT_EQ(playedA.posted, throughDate) << playedA.endMessage.toStdString();

    QTemporaryDir work;
    ExportRequest exported;
    exported.games = BuildExportGameList(a, false);
    exported.gameResultsFolder = folderA.data08() + QLatin1Char('/') + SeasonName + QStringLiteral("/Game Results");
    exported.archivePath = work.filePath("games.zip");
    const ExportOutcome outcome = OpenGameExportFiles(a, exported);
    ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();

    const QString temp = seasonFolderB + QStringLiteral("/Temp");
    ASSERT_TRUE(CheckImportFile(exported.archivePath, temp).valid);
    const ImportedGameFiles files = ReadGameExportFiles(temp, false);
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    const ImportPlan plan = BuildImportPlan(b, false, files);
    ASSERT_TRUE(plan.leftOut.empty()) << plan.leftOut.front().reason.toStdString();
    ImportRequest imported;
    imported.games = plan.games;
    imported.tempFolder = temp;
    imported.gameResultsFolder = seasonFolderB + QStringLiteral("/Game Results");
    const ImportOutcome merged = ImportSelectedGames(b, programB->rules, files, imported);
    ASSERT_EQ(merged.failure.toStdString(), "");
    ASSERT_EQ(merged.imported, throughDate);

    // The next hundred games, in both copies with the same seed.
    CheckedRunOptions next;
    next.runSeed = 87;
    next.gameLimit = NextGames;
    const CheckedRunResult nextA = PlayCheckedSeason(*programA, next);
    const CheckedRunResult nextB = PlayCheckedSeason(*programB, next);
    ASSERT_EQ(nextA.posted, NextGames) << nextA.endMessage.toStdString();
    ASSERT_EQ(nextB.posted, NextGames) << nextB.endMessage.toStdString();
    EXPECT_TRUE(nextA.violations.isEmpty()) << nextA.violations.join('\n').toStdString();

    // The copies differ only in how the first games came: posted in A, imported in B.
    const QStringList transferFlags{"Imported", "Exported"};
    const struct {
        const char* table;
        const char* order;
        QStringList leftOut;
    } compared[] = {
        {"Schedule", "GameID", transferFlags},
        {"ZOLTBatterResultsLog", "GameID, TeamID, PlayerID, rowid", {}},
        {"ZOLTPitcherResultsLog", "GameID, TeamID, PlayerID, rowid", {}},
        {"ZOLTTeams", "TeamIdx", {}},
        {"ZOLTBatters", "playerID", {}},
        {"ZOLTPitchers", "playerID", {}},
        {"FieldingStats", "TeamID, PlayerID, PlayerType, Position", {}},
    };
    for (const auto& table : compared) {
        SCOPED_TRACE(table.table);
        const QStringList rowsA = rowsOf(a, table.table, table.order, table.leftOut);
        EXPECT_EQ(firstDifferences(rowsA, rowsOf(b, table.table, table.order, table.leftOut)).toStdString(), "");
    }
    EXPECT_GT(a.scalar("SELECT COUNT(*) FROM ZOLTBatters WHERE InjuredDaysRemaining > 0").toLong()
            + a.scalar("SELECT COUNT(*) FROM ZOLTPitchers WHERE InjuredDaysRemaining > 0").toLong(),
        0)
        << "no injury to carry";
}
