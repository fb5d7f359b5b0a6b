// An archive's files come from outside: valid files of a small season's games, changed at random
// from fixed seeds, are refused by the reader, left out by the plan or merged whole. Whatever is
// merged keeps the season's books (a win for every loss, runs scored for runs allowed, a played
// game for each game merged), and nothing is written outside the results folder.
#include "ExportFixture.h"
#include "ExportMutator.h"

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/ImportPlan.h"
#include "transfer/games/ImportRun.h"

#include "platform/sys/Paths.h"

namespace import_mutation_tests {
namespace {

class ImportMutationTest : public export_fixture::ExportFixture {
protected:
    ImportMutationTest()
    {
        SeasonBuilder season(db());
        for (const char* team : {"BOS", "CAL"})
            for (int i = 0; i < 3; ++i) {
                batters[team].push_back(season.addBatter(team, QStringLiteral("Batter %1 %2").arg(team).arg(i)));
                pitchers[team].push_back(season.addPitcher(team, QStringLiteral("Pitcher %1 %2").arg(team).arg(i)));
            }
    }

    // Three games with a line for each player and a result file each, as an archive holds them:
    // each side's lines add up to its totals and score.
    void makeFiles()
    {
        QString schedule, batterFile, pitcherFile;
        for (int g = 0; g < 3; ++g) {
            const QString date = QStringLiteral("04/%1/1985").arg(10 + g);
            ScheduleExportRecord game;
            game.GameID = SeasonBuilder(db()).addScheduledGame(date, g == 1 ? cal : bos, g == 1 ? bos : cal);
            game.GameDate = date;
            game.VisitorTeamIndex = g == 1 ? cal : bos;
            game.HomeTeamIndex = g == 1 ? bos : cal;
            game.VisitorScore = std::uint8_t(3 + g);
            game.HomeScore = std::uint8_t(4 - g);
            game.Innings = 9;
            game.ResultsFile1 = QStringLiteral("BoxScore%1.htm").arg(game.GameID);
            writeFile(temp.filePath(game.ResultsFile1), "box score");
            for (const char* team : {"BOS", "CAL"}) {
                const bool visiting = (g == 1) == (QLatin1String(team) == QLatin1String("CAL"));
                std::int16_t hits = 0;
                for (qint32 id : batters[team]) {
                    BatterExportRecord line;
                    line.GameID = game.GameID;
                    line.GameDate = date;
                    line.TeamID = QLatin1String(team);
                    line.PlayerID = id;
                    line.AB = 4;
                    line.H = std::int16_t(id % 3);
                    hits += line.H;
                    if (id == batters[team].front())
                        line.R = visiting ? game.VisitorScore : game.HomeScore;
                    line.Position = QStringLiteral("SS");
                    batterFile += exportLine(line);
                }
                for (qint32 id : pitchers[team]) {
                    PitcherExportRecord line;
                    line.GameID = game.GameID;
                    line.GameDate = date;
                    line.TeamID = QLatin1String(team);
                    line.PlayerID = id;
                    line.Games = 1;
                    line.IPOuts = 9;
                    line.Position = QStringLiteral("P");
                    pitcherFile += exportLine(line);
                }
                (visiting ? game.VisitorAB : game.HomeAB) = std::int16_t(4 * batters[team].size());
                (visiting ? game.VisitorH : game.HomeH) = hits;
                (visiting ? game.VisitorIPOuts : game.HomeIPOuts) = std::int16_t(9 * pitchers[team].size());
            }
            schedule += exportLine(game);
        }
        files[0] = schedule.toUtf8();
        files[1] = batterFile.toUtf8();
        files[2] = pitcherFile.toUtf8();
    }

    qint64 number(const QString& sql) { return db().scalar(sql).toInt64(); }

    std::map<QString, std::vector<qint32>> batters, pitchers;
    QTemporaryDir temp;
    QByteArray files[3];
};

TEST_F(ImportMutationTest, MutatedArchivesAreRefusedLeftOutOrMergedWhole)
{
    makeFiles();
    const ImportedGameFiles valid = readGameExportFiles(files[0], files[1], files[2], false);
    ASSERT_FALSE(valid.fault) << valid.fault->describe().toStdString();
    ASSERT_EQ(BuildImportPlan(db(), false, valid).games.size(), 3u);

    export_samples::Mutator mutator(20251217);
    int refused = 0, merged = 0;
    constexpr int Rounds = 1500;
    for (int round = 0; round < Rounds; ++round) {
        QByteArray mutated[] = {files[0], files[1], files[2]};
        mutated[round % 3] = mutator.mutate(mutated[round % 3]);
        const ImportedGameFiles read = readGameExportFiles(mutated[0], mutated[1], mutated[2], false);
        if (read.fault) {
            ++refused;
            continue;
        }
        const ImportPlan plan = BuildImportPlan(db(), false, read);
        ASSERT_EQ(plan.games.size() + plan.leftOut.size(), read.ImportedGames.size()) << "round " << round;

        Transaction undone(db()); // each round starts from the same season
        ImportRequest request;
        request.games = plan.games;
        request.tempFolder = temp.path();
        request.gameResultsFolder = resultsFolder();
        const ImportOutcome outcome = ImportSelectedGames(db(), program->rules, read, request);
        merged += outcome.imported;
        ASSERT_EQ(number("SELECT COUNT(*) FROM Schedule WHERE Played <> 0"), outcome.imported) << "round " << round;
        ASSERT_EQ(number("SELECT SUM(W) FROM ZOLTTeams"), number("SELECT SUM(L) FROM ZOLTTeams")) << "round " << round;
        ASSERT_EQ(number("SELECT SUM(RF) FROM ZOLTTeams"), number("SELECT SUM(RA) FROM ZOLTTeams"))
            << "round " << round;
        // The books of what was merged prove: the batters' runs and at-bats are the teams'.
        ASSERT_EQ(number("SELECT IFNULL(SUM(R), 0) FROM ZOLTBatters"), number("SELECT SUM(RF) FROM ZOLTTeams"))
            << "round " << round;
        ASSERT_EQ(number("SELECT IFNULL(SUM(AB), 0) FROM ZOLTBatters"), number("SELECT SUM(AB) FROM ZOLTTeams"))
            << "round " << round;
        ASSERT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE GameID NOT IN "
                         "(SELECT GameID FROM Schedule WHERE Played <> 0)"),
            0)
            << "round " << round;
    }
    // Only the files of the archive's own games ever reach the results folder (a record may spell
    // its file's name in another case: the file is found without regard to case).
    for (const QString& name : QDir(resultsFolder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(findFileIgnoringCase(temp.path(), name)) << name.toStdString();
    EXPECT_GT(refused, Rounds / 3);
    EXPECT_GT(merged, 0);
}

// The season's folder renamed in a file manager while the program holds the season open: nothing
// is imported, and its results folder is not made again, empty, in the old place.
TEST_F(ImportMutationTest, ASeasonFolderMovedAwayGetsNothingAndIsNotMadeAgain)
{
    makeFiles();
    const ImportedGameFiles read = readGameExportFiles(files[0], files[1], files[2], false);
    ASSERT_FALSE(read.fault);
    const ImportPlan plan = BuildImportPlan(db(), false, read);
    ASSERT_TRUE(QDir().rename(seasonFolder(), seasonFolder() + " old"));
    ImportRequest request;
    request.games = plan.games;
    request.tempFolder = temp.path();
    request.gameResultsFolder = resultsFolder();
    const ImportOutcome outcome = ImportSelectedGames(db(), program->rules, read, request);
    EXPECT_EQ(outcome.imported, 0);
    EXPECT_TRUE(outcome.failure.contains("could not be made")) << outcome.failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(seasonFolder()));
    EXPECT_EQ(number("SELECT COUNT(*) FROM Schedule WHERE Played <> 0"), 0);
}

} // namespace
} // namespace import_mutation_tests
