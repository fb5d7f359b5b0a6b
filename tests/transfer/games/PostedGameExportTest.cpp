// A game posted as the game screen posts it exports lines that the import's reader takes, each
// equal to the row it came from.
#include "game/posting/PostingFixture.h"

#include "transfer/games/ExportRun.h"
#include "transfer/games/GameExportFiles.h"

#include "platform/zip/CGUnzipFiles.h"

#include <QTemporaryDir>

namespace posted_game_export_tests {
namespace {

// Posts one game through the posting fixture, exports it to a zip, unpacks that zip and reads the
// lines back, then sets them against the Schedule row and the two results logs. The order is
// needed: posting writes the rows that the export reads, and the reader works on the unpacked
// folder, not on the archive.
class PostedGameExportTest : public posting_tests::PostingFixture { };

TEST_F(PostedGameExportTest, ThePostedGameReadsBackAsItsRows)
{
    auto g = newGame(gameId);
    playTypicalGame(g);
    ASSERT_TRUE(PostGameStats(*program).posted());

    // The results folder, the archive and the unpacked files share this one folder, which is
    // removed when the test ends.
    QTemporaryDir work;
    ExportRequest request;
    request.games = {{gameId, QStringLiteral("05/10/1985")}};
    request.gameResultsFolder = work.path();
    request.archivePath = work.filePath("games.zip");
    const ExportOutcome outcome = OpenGameExportFiles(db(), request);
    ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();

    CGUnzipFiles unzip;
    ASSERT_EQ(unzip.Unzip(request.archivePath, work.filePath("unpacked")), UnzipResult::Ok);
    const ImportedGameFiles files = ReadGameExportFiles(work.filePath("unpacked"), false);
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    ASSERT_EQ(files.ImportedGames.size(), 1u);
    const ScheduleExportRecord& game = files.ImportedGames[0];
    EXPECT_EQ(game.VisitorScore, 5);
    EXPECT_EQ(game.HomeScore, 3);
    EXPECT_EQ(game.VisitorH, number("SELECT VisitorH FROM Schedule WHERE GameID = ?", {gameId}));
    EXPECT_EQ(game.HomeIPOuts, 24);

    // The loop below walks the lines read back, so rows missing at the end would go unseen without
    // this count.
    ASSERT_EQ(qint64(files.ImportedBatterLines.size()), number("SELECT COUNT(*) FROM ZOLTBatterResultsLog"));
    ASSERT_EQ(qint64(files.ImportedPitcherLines.size()), number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog"));
    // Lines and rows are paired by position, so the export has to keep the order of insertion.
    Recordset rows = db().openRecordset("SELECT PlayerID, AB, H, \"2B\", RBI, Position FROM ZOLTBatterResultsLog "
                                        "ORDER BY rowid");
    for (const BatterExportRecord& line : files.ImportedBatterLines) {
        ASSERT_FALSE(rows.eof());
        EXPECT_EQ(line.PlayerID, rows["PlayerID"].toLong());
        EXPECT_EQ(line.AB, rows["AB"].toInteger());
        EXPECT_EQ(line.H, rows["H"].toInteger());
        EXPECT_EQ(line.Doubles, rows["2B"].toInteger());
        EXPECT_EQ(line.RBI, rows["RBI"].toInteger());
        EXPECT_EQ(line.Position, rows["Position"].toText());
        EXPECT_EQ(line.TourneyGame, 0);
        rows.moveNext();
    }
    // The outs are summed over the pitchers of both teams: 27 + 24 = 51.
    qint64 outs = 0;
    for (const PitcherExportRecord& line : files.ImportedPitcherLines)
        outs += line.IPOuts;
    EXPECT_EQ(outs, 27 + 24);
    EXPECT_EQ(number("SELECT Exported FROM Schedule WHERE GameID = ?", {gameId}), 1);
}

} // namespace
} // namespace posted_game_export_tests
