// The export run: the archive's entries, the games marked only once it is complete, a failure that
// leaves the season and an earlier archive as they were, the tournament's games, and the list.
#include "ExportFixture.h"

#include "transfer/games/ExportRun.h"
#include "transfer/games/GameExportFiles.h"
#include "transfer/games/GameExportJournal.h"
#include "transfer/games/TransferRecovery.h"

#include "platform/db/FlushToDisk.h"
#include "platform/db/TableDef.h"

#include <QScopeGuard>

namespace export_run_tests {
namespace {

using export_fixture::ExportFixture;

// Runs whole exports against a real season database and folder, then judges them by what is left
// behind: the archive, the Exported marks, part files and the journal. Most tests build a request,
// call OpenGameExportFiles and read the unpacked text files back through ReadGameExportFiles, so
// writer and reader are checked together. Interrupted runs are played by throwing from the
// request's reached callback at a chosen step; RecoverGameTransfers or a further export then has
// to settle what the stopped run left. The games' marks and the archive must agree after each of
// these.
class ExportRunTest : public ExportFixture {
protected:
    // Each call builds the same archive path, so tests use a fresh request to find the default
    // archive again after changing the path in another one. Games go into the export in the order
    // of the ids given.
    ExportRequest request(const std::vector<qint32>& gameIds, bool logos = false)
    {
        ExportRequest made;
        for (qint32 id : gameIds)
            made.games.push_back({id, QStringLiteral("game %1").arg(id)});
        made.gameResultsFolder = resultsFolder();
        made.includeLogos = logos;
        made.archivePath = seasonFolder() + "/ZOLT_Replay 1985_Export_Games.zip";
        return made;
    }
};

// The row order, file names and player states are set up so that a plain dump of the tables would
// give a different result from the one expected here.
TEST_F(ExportRunTest, TheArchiveHoldsTheGamesFilesAndLogosAndTheGamesAreMarked)
{
    const qint32 first = playedGame("04/08/1985",
        {{"ResultsFile1", "BoxScoreBOS@CAL1.htm"}, {"ResultsFile2", "ScoreSheetBOS@CAL1.htm"}, {"VisitorAB", 34},
            {"DivGame", true}});
    const qint32 second = playedGame("04/09/1985", {{"ResultsFile1", "GameResultsBOS@CAL2.xlsx"}});
    const qint32 unplayed = SeasonBuilder(db()).addScheduledGame("04/10/1985", bos, cal);
    // The rows are stored as players 11, 21, 22 with the second game's row in the middle, so the
    // expected order 11, 22, 21 shows that lines are grouped by game and not just copied in stored
    // order.
    batterLine(first, "04/08/1985", "BOS", 11, 4);
    batterLine(second, "04/09/1985", "CAL", 21, 3);
    batterLine(first, "04/08/1985", "CAL", 22, 5);
    pitcherLine(first, "04/08/1985", "BOS", 31, 27);
    // The players' injury and rest as the teams' last posted games left them: BOS's is the first
    // game, CAL's the later one of its rows (the first game's, stored last).
    SeasonBuilder players(db());
    const qint32 hurt = players.addBatter("BOS", "Hurt",
        {{"InjuryDate", "04/08/1985"}, {"InjuryNbrDate", 98}, {"InjuredDays", 5}, {"InjuredDaysRemaining", 4}});
    const qint32 rested = players.addPitcher(
        "BOS", "Rested", {{"PitcherRestDays", 4}, {"PitchedOnDay", 98}, {"IPOutsToday", 27}, {"InjuryDate", "0"}});
    players.addBatter("CAL", "Angel");
    writeFile(resultsFolder() + "/boxscorebos@cal1.HTM", "box score"); // found whatever its letter case
    writeFile(resultsFolder() + "/GameResultsBOS@CAL2.xlsx", "workbook");
    writeFile(resultsFolder() + "/BOS.JPG", "logo");
    writeFile(resultsFolder() + "/CAL.png", "logo");
    writeFile(resultsFolder() + "/notes.gif", "not a logo");

    std::vector<std::pair<int, QString>> steps;
    GameExportProgress progress;
    progress.game = [&](int done, const QString& text) { steps.emplace_back(done, text); };
    const ExportRequest asked = request({first, second}, true);
    const ExportOutcome outcome = OpenGameExportFiles(db(), asked, progress);
    ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.archivePath, asked.archivePath);
    // The second results file was named in the schedule but never put on disk. Such a file is
    // reported by name and doesn't stop the export.
    EXPECT_EQ(outcome.missingFiles, QStringList{"ScoreSheetBOS@CAL1.htm"});
    EXPECT_EQ(steps.front(), std::make_pair(0, QStringLiteral("Exporting Game game %1 please wait ...").arg(first)));
    // The count starts at 0 before the first game and ends at 2, the number of games asked for, so
    // the last report means that all of them are done.
    EXPECT_EQ(steps.back().first, 2);
    EXPECT_FALSE(QFile::exists(asked.archivePath + ".part"));
    EXPECT_EQ(exportedGames(), (QStringList{QString::number(first), QString::number(second)}));

    // The box score goes in under the name the schedule holds, not the differently cased name on
    // disk, so an importer finds it by its record. The logos keep their disk names, BOS.JPG and
    // CAL.png, and notes.gif stays out because it matches neither club.
    EXPECT_EQ(unpack(asked.archivePath),
        (QStringList{"BOS.JPG", "BoxScoreBOS@CAL1.htm", "CAL.png", "GameResultsBOS@CAL2.xlsx", "ZOLT Batter Export.txt",
            "ZOLT Pitcher Export.txt", "ZOLT Player State Export.txt", "ZOLT Schedule Export.txt"}));
    EXPECT_EQ(readFile(unpacked.filePath("BoxScoreBOS@CAL1.htm")), "box score");
    const ImportedGameFiles files = ReadGameExportFiles(unpacked.path(), false);
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    ASSERT_EQ(files.ImportedGames.size(), 2u);
    EXPECT_EQ(files.ImportedGames[0].GameID, first);
    EXPECT_EQ(files.ImportedGames[0].VisitorAB, 34);
    EXPECT_EQ(files.ImportedGames[0].DivGame, 1);
    EXPECT_EQ(files.ImportedGames[0].VisitorTeamIndex, bos);
    EXPECT_EQ(files.ImportedGames[1].ResultsFile2, QString());
    // The lines of each game together, games in the list's order, rows in the order stored.
    ASSERT_EQ(files.ImportedBatterLines.size(), 3u);
    EXPECT_EQ(files.ImportedBatterLines[0].PlayerID, 11);
    EXPECT_EQ(files.ImportedBatterLines[1].PlayerID, 22);
    EXPECT_EQ(files.ImportedBatterLines[2].PlayerID, 21);
    EXPECT_EQ(files.ImportedBatterLines[1].AB, 5);
    ASSERT_EQ(files.ImportedPitcherLines.size(), 1u);
    EXPECT_EQ(files.ImportedPitcherLines[0].IPOuts, 27);
    EXPECT_EQ(files.ImportedPitcherLines[0].Position, QStringLiteral("P "));
    // Three states for three players: two of BOS, then one of CAL. Each carries the game its
    // club's state is tied to, and PlayerType tells batters from pitchers.
    ASSERT_EQ(files.ImportedPlayerStates.size(), 3u);
    const PlayerStateExportRecord& injured = files.ImportedPlayerStates[0];
    EXPECT_EQ(injured.GameID, first);
    EXPECT_EQ(injured.PlayerID, hurt);
    EXPECT_EQ(injured.PlayerType, "B");
    EXPECT_EQ(injured.InjuryDate, "04/08/1985");
    EXPECT_EQ(injured.InjuredDaysRemaining, 4);
    const PlayerStateExportRecord& arm = files.ImportedPlayerStates[1];
    EXPECT_EQ(arm.PlayerID, rested);
    EXPECT_EQ(arm.PlayerType, "P");
    EXPECT_EQ(arm.PitcherRestDays, 4);
    EXPECT_EQ(arm.PitchedOnDay, 98);
    EXPECT_EQ(arm.IPOutsToday, 27);
    EXPECT_EQ(files.ImportedPlayerStates[2].TeamID, "CAL");
    EXPECT_EQ(files.ImportedPlayerStates[2].GameID, first);
    Q_UNUSED(unplayed);
}

// A Null number has to come back as 0 and a Null text as an empty string, since the text files
// must stay readable where the database holds no value.
TEST_F(ExportRunTest, WithoutLogosNoPictureGoesAndNullsExportAsZero)
{
    const qint32 game = playedGame("04/08/1985", {{"VisitorGreatDefensivePlays", Value()}, {"ResultsFile1", Value()}});
    batterLine(game, "04/08/1985", "BOS", 11, 4);
    db().execute("UPDATE ZOLTBatterResultsLog SET GreatDefensivePlays = NULL, InjuryDate = NULL");
    writeFile(resultsFolder() + "/BOS.jpg", "logo");
    const ExportRequest asked = request({game});
    ASSERT_TRUE(OpenGameExportFiles(db(), asked).exported);
    // All four text files are in the archive even though no pitcher line exists, so the pitcher
    // file is there with no records. BOS.jpg lies in the results folder but stays out because
    // logos weren't asked for.
    EXPECT_EQ(unpack(asked.archivePath),
        (QStringList{"ZOLT Batter Export.txt", "ZOLT Pitcher Export.txt", "ZOLT Player State Export.txt",
            "ZOLT Schedule Export.txt"}));
    const ImportedGameFiles files = ReadGameExportFiles(unpacked.path(), false);
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    EXPECT_EQ(files.ImportedGames[0].VisitorGreatDefensivePlays, 0);
    EXPECT_EQ(files.ImportedGames[0].ResultsFile1, QString());
    EXPECT_EQ(files.ImportedBatterLines[0].GreatDefensivePlays, 0);
    EXPECT_EQ(files.ImportedBatterLines[0].InjuryDate, QString());
    EXPECT_TRUE(files.ImportedPitcherLines.empty());
}

// The cases share one database and run in the order listed: the third drops the trigger set by the
// second, and the fourth restores the AB value spoiled by the third. Moving or removing a case
// means moving its cleanup too, or a later case fails for the wrong reason.
TEST_F(ExportRunTest, AFailureMarksNothingAndLeavesTheEarlierArchive)
{
    const qint32 game = playedGame("04/08/1985");
    batterLine(game, "04/08/1985", "BOS", 11, 4);
    const struct {
        const char* failure;
        std::function<void(ExportRequest&)> arrange;
        const char* why;
    } cases[] = {
        {"the archive's folder is missing", [](ExportRequest& r) { r.archivePath = "/nonexistent/folder/x.zip"; },
            "x.zip.part"},
        {"the marks cannot be written",
            [this](ExportRequest&) {
                // RAISE(ABORT) makes the statement that sets the marks fail with the text
                // 'locked', which must then turn up in the outcome's failure. The export gets as
                // far as marking before it has to take everything back.
                db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON Schedule BEGIN SELECT RAISE(ABORT, 'locked'); "
                             "END");
            },
            "locked"},
        {"a log value the reader would refuse",
            [this](ExportRequest&) {
                db().execute("DROP TRIGGER IF EXISTS refuse");
                // -5 fits the database column but lies below the range the reader accepts, so the
                // export must refuse it instead of sending an archive that can't be imported.
                db().execute("UPDATE ZOLTBatterResultsLog SET AB = -5");
            },
            "outside 0 to 32767"},
        {"the archive's path is a folder",
            [this](ExportRequest& r) {
                db().execute("UPDATE ZOLTBatterResultsLog SET AB = 5");
                // The results folder already exists under this name, so an archive can't be put in
                // place there.
                r.archivePath = seasonFolder() + "/Game Results";
            },
            "Game Results"},
    };
    for (const auto& c : cases) {
        ExportRequest asked = request({game});
        // Written before arrange changes the request, so the earlier archive is at the default
        // path in each case, even where the export is then sent elsewhere.
        writeFile(asked.archivePath, "the earlier archive");
        c.arrange(asked);
        const ExportOutcome outcome = OpenGameExportFiles(db(), asked);
        EXPECT_FALSE(outcome.exported) << c.failure;
        EXPECT_TRUE(outcome.failure.contains(QLatin1String(c.why)))
            << c.failure << ": " << outcome.failure.toStdString();
        EXPECT_EQ(exportedGames(), QStringList()) << c.failure;
        EXPECT_FALSE(QFile::exists(asked.archivePath + ".part")) << c.failure;
        // A fresh request gives the default path again, because arrange may have replaced the one
        // in asked.
        EXPECT_EQ(readFile(request({game}).archivePath), "the earlier archive") << c.failure;
    }
}

namespace {

// It isn't derived from std::exception, so a handler for that type lets it through to the test's
// EXPECT_THROW.
struct Killed { }; // the run stops where it is, as a kill stops it: no handler of the run sees it

} // namespace

// Marking the games is the turning point. A run stopped before it is undone: no marks, the earlier
// archive untouched, the part removed. A run stopped from it onward is finished: both games marked
// and the new archive in place. Each case checks one stopping point against that rule.
TEST_F(ExportRunTest, AKillAtAnyPointLeavesTheArchiveAndTheMarksToAgree)
{
    const qint32 first = playedGame("04/08/1985");
    const qint32 second = playedGame("04/09/1985");
    batterLine(first, "04/08/1985", "BOS", 11, 4);
    batterLine(second, "04/09/1985", "CAL", 21, 3);
    const QString both = QStringLiteral("%1 %2").arg(first).arg(second);
    const struct {
        ExportStep killedAt;
        bool exported; // where the next start leaves the export: done, or undone
        bool byAnotherExport; // undone by the next export, to another archive, instead of a start
    } cases[] = {
        {ExportStep::JournalWritten, false, false}, // the part half written
        {ExportStep::JournalWritten, false, true},
        {ExportStep::PartWritten, false, false},
        {ExportStep::PartWritten, false, true},
        {ExportStep::GamesMarked, true, false},
        {ExportStep::ArchiveInPlace, true, false},
    };
    for (const auto& kill : cases) {
        SCOPED_TRACE(int(kill.killedAt));
        SCOPED_TRACE(kill.byAnotherExport ? "the next export, elsewhere" : "the next start");
        // Earlier cases leave games marked and a finished archive behind. Both are reset here, so
        // that each case starts from unmarked games and known archive contents.
        db().execute("UPDATE Schedule SET Exported = 0");
        ExportRequest asked = request({first, second});
        writeFile(asked.archivePath, "the earlier archive");
        asked.reached = [&](ExportStep step) {
            // At this step the part hasn't been written yet, so the writer's temporary file is put
            // there by hand to stand for a write cut off halfway.
            if (step == ExportStep::JournalWritten && kill.killedAt == step) // killed while the part is written
                writeFile(asked.archivePath + ".part.Xy34Zw", "the part as its writer left it");
            if (step == kill.killedAt)
                throw Killed{};
        };
        EXPECT_THROW((void)OpenGameExportFiles(db(), asked), Killed);

        if (kill.byAnotherExport) {
            // This export asks only for the first game. If the stopped run were finished instead
            // of undone, the second game would be marked as well and the earlier archive replaced,
            // and the checks below would show it.
            ExportRequest elsewhere = request({first});
            elsewhere.archivePath = seasonFolder() + "/Other games.zip";
            const ExportOutcome other = OpenGameExportFiles(db(), elsewhere);
            EXPECT_TRUE(other.exported) << other.failure.toStdString();
            EXPECT_EQ(QDir(seasonFolder()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
            EXPECT_EQ(readFile(asked.archivePath), "the earlier archive");
            EXPECT_EQ(exportedGames(), QStringList{QString::number(first)});
            QFile::remove(elsewhere.archivePath);
            continue;
        }
        // The next start finishes or undoes the run, and removes the copies a stopped import left.
        writeFile(resultsFolder() + "/.BoxScore.htm.part", "an import's copy");
        RecoverGameTransfers(db(), seasonFolder());
        // QDir::Hidden is needed because names that begin with a dot are otherwise left out of the
        // list, and a hidden part left behind would go unnoticed.
        EXPECT_EQ(QDir(seasonFolder()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_FALSE(QFile::exists(resultsFolder() + "/.BoxScore.htm.part"));
        // The journal must be gone once the run is settled, or a later start would act on it
        // again.
        EXPECT_FALSE(QFileInfo::exists(gameExportJournalPath(seasonFolder())));
        if (kill.exported) {
            EXPECT_EQ(exportedGames().join(' '), both);
            unpack(asked.archivePath);
            const ImportedGameFiles files = ReadGameExportFiles(unpacked.path(), false);
            ASSERT_FALSE(files.fault);
            ASSERT_EQ(files.ImportedGames.size(), 2u);
            EXPECT_FALSE(QFile::exists(asked.archivePath + ".part"));
        } else {
            EXPECT_EQ(exportedGames(), QStringList());
            EXPECT_EQ(readFile(asked.archivePath), "the earlier archive");
        }

        // The next export sends what is not marked and leaves no part behind (a complete one that
        // the kill left, or the temporary file of its writing).
        if (!kill.exported) {
            // The recovered folder is clean at this point, so a stray temporary file is added to
            // show that an ordinary export clears those beside its own archive too.
            writeFile(asked.archivePath + ".part.Ab12Cd", "a writer's temporary file");
            // A fresh request has no reached callback, so this run isn't interrupted. Both games
            // can be sent again because the undone run left them unmarked.
            const ExportOutcome next = OpenGameExportFiles(db(), request({first, second}));
            EXPECT_TRUE(next.exported) << next.failure.toStdString();
            EXPECT_EQ(exportedGames().join(' '), both);
        }
        EXPECT_EQ(QDir(seasonFolder()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// The games are marked as sent only once their archive is on the disk, and the record of the
// export goes only once the archive's name is: a power cut anywhere leaves the marks and the
// archive agreeing, or the record to settle them.
TEST_F(ExportRunTest, TheArchiveReachesTheDiskBeforeItsGamesAreMarked)
{
    const qint32 first = playedGame("04/08/1985");
    batterLine(first, "04/08/1985", "BOS", 11, 4);
    ExportRequest asked = request({first});
    QStringList order;
    // Steps and flushes go into one list, so their order relative to each other can be compared,
    // not just whether each happened.
    asked.reached = [&](ExportStep step) { order << QStringLiteral("step %1").arg(int(step)); };
    watchFlushesForTests([&](const QString& path) { order << "flush " + QFileInfo(path).fileName(); });
    // The watcher holds a reference to the local list, so it has to be removed on every way out,
    // including the early return of a failed ASSERT; a later flush would otherwise write to a
    // destroyed object.
    const auto unwatched = qScopeGuard([] { watchFlushesForTests({}); });
    const ExportOutcome outcome = OpenGameExportFiles(db(), asked);
    ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();
    // The part is flushed before steps 1 and 2 are reported, and the season folder, whose entry
    // holds the archive's name, is flushed before step 3.
    EXPECT_EQ(order.join(", ").toStdString(),
        QStringList({"step 0", "flush ZOLT_Replay 1985_Export_Games.zip.part", "step 1", "step 2",
                        "flush " + QFileInfo(seasonFolder()).fileName(), "step 3"})
            .join(", ")
            .toStdString());
}

// A path may hold line breaks: the journal of an export killed once its games were marked read
// them as the end of its lines, was dropped as unreadable, and the games stayed marked with their
// archive never put in place.
TEST_F(ExportRunTest, AKilledExportToAPathWithLineBreaksIsFinishedAtTheNextStart)
{
    const qint32 first = playedGame("04/08/1985");
    batterLine(first, "04/08/1985", "BOS", 11, 4);
    // The names cover a single line feed, a carriage return with line feed, an empty line in the
    // middle, and a line feed at the very end, which a reader that trims its lines would lose.
    for (const QString name : {"Games\nof April.zip", "Games\r\nof\n\nApril\n"}) {
        SCOPED_TRACE(name.toStdString());
        db().execute("UPDATE Schedule SET Exported = 0");
        ExportRequest asked = request({first});
        asked.archivePath = seasonFolder() + "/" + name;
        asked.reached = [](ExportStep step) {
            if (step == ExportStep::GamesMarked)
                throw Killed{};
        };
        EXPECT_THROW((void)OpenGameExportFiles(db(), asked), Killed);
        const QStringList told = RecoverGameTransfers(db(), seasonFolder());
        // Recovery returns one message for the one export it completed, so the user learns that an
        // archive has appeared since the last start.
        EXPECT_EQ(told.size(), 1);
        EXPECT_EQ(exportedGames(), QStringList{QString::number(first)});
        EXPECT_TRUE(QFileInfo::exists(asked.archivePath));
        EXPECT_EQ(QDir(seasonFolder()).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList());
        QFile::remove(asked.archivePath);
    }
}

// An export stopped once its games were marked, and the next export asked for those games only
// (the window still listing them) at another path: the stopped one's archive, put in place,
// holds them, and no archive is named that was not written. Games exported before, with no
// stopped export to account for them, are refused.
TEST_F(ExportRunTest, GamesAnEarlierArchiveHoldsAreNotExportedAgainToANewOne)
{
    // Both games belong to the stopped export, while the next request names only the second.
    // Completing the stopped one marks both and leaves the new request with nothing to send.
    const qint32 first = playedGame("04/08/1985");
    const qint32 second = playedGame("04/09/1985");
    ExportRequest stopped = request({first, second});
    stopped.reached = [](ExportStep step) {
        if (step == ExportStep::GamesMarked)
            throw Killed{};
    };
    EXPECT_THROW((void)OpenGameExportFiles(db(), stopped), Killed);

    ExportRequest again = request({second});
    again.archivePath = seasonFolder() + "/Again.zip";
    const ExportOutcome done = OpenGameExportFiles(db(), again);
    EXPECT_TRUE(done.exported) << done.failure.toStdString();
    // The outcome counts as exported but names the stopped run's archive, so callers must take the
    // path from the outcome and not from their request.
    EXPECT_EQ(done.archivePath, stopped.archivePath);
    // The note counts the stopped export's 2 games, not the single game asked for now.
    EXPECT_EQ(done.notes.join('\n').toStdString(),
        QStringLiteral("An export of games that stopped before its end was completed: %1 holds its 2 games.")
            .arg(QDir::toNativeSeparators(stopped.archivePath))
            .toStdString());
    EXPECT_TRUE(QFile::exists(stopped.archivePath));
    EXPECT_FALSE(QFile::exists(again.archivePath));

    // The same request again, with no journal left to complete: the second game is already marked,
    // so this time it is refused and the outcome names no archive.
    const ExportOutcome twice = OpenGameExportFiles(db(), again);
    EXPECT_FALSE(twice.exported);
    EXPECT_EQ(twice.failure, QStringLiteral("the chosen games have been exported already"));
    EXPECT_TRUE(twice.archivePath.isEmpty());
    EXPECT_FALSE(QFile::exists(again.archivePath));
    EXPECT_EQ(exportedGames().join(' '), QStringLiteral("%1 %2").arg(first).arg(second));
}

TEST_F(ExportRunTest, TournamentGamesTakeTheirBracketAndOnlyTheirOwnLines)
{
    // Game 1 of the season and game 1 of the tournament share the game logs.
    const qint32 seasonGame = playedGame("04/08/1985", {{"DivGame", true}});
    // The tournament row reuses the season game's id but swaps the clubs and has its own date, so
    // a record read from the wrong table shows at once. AdvanceToSeriesNbrL is left Null to check
    // that it exports as 0.
    db().execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, Played, SeriesNbr, "
                 "AdvanceToSeriesNbr, AdvanceToSeriesNbrL, TourneyRound, GamesNeededToWin, LosersBracket) "
                 "VALUES (?, '10/01/1985', ?, ?, 1, 3, 5, NULL, 2, 2, 1)",
        {seasonGame, cal, bos});
    // The three rows share one GameID; the date and the TourneyGame flag set them apart. Player 11
    // belongs to the season game and must not appear in the tournament's export.
    batterLine(seasonGame, "04/08/1985", "BOS", 11, 4);
    batterLine(seasonGame, "10/01/1985", "CAL", 21, 3, true);
    pitcherLine(seasonGame, "10/01/1985", "CAL", 31, 27, true);

    ExportRequest asked = request({seasonGame});
    asked.tourneyMode = true;
    const ExportOutcome outcome = OpenGameExportFiles(db(), asked);
    ASSERT_TRUE(outcome.exported) << outcome.failure.toStdString();
    EXPECT_EQ(exportedGames("TourneySchedule"), QStringList{QString::number(seasonGame)});
    EXPECT_EQ(exportedGames("Schedule"), QStringList());

    unpack(asked.archivePath);
    const ImportedGameFiles files = ReadGameExportFiles(unpacked.path(), true);
    ASSERT_FALSE(files.fault) << files.fault->describe().toStdString();
    const ScheduleExportRecord& game = files.ImportedGames.at(0);
    EXPECT_EQ(game.GameDate, QStringLiteral("10/01/1985"));
    EXPECT_EQ(game.VisitorTeamIndex, cal);
    // The season game with the same id has DivGame set, so a 1 here would mean that the value came
    // from the season's schedule.
    EXPECT_EQ(game.DivGame, 0); // the tournament's schedule has none
    EXPECT_EQ(game.SeriesNbr, 3);
    EXPECT_EQ(game.AdvanceToSeriesNbr, 5);
    EXPECT_EQ(game.AdvanceToSeriesNbrL, 0); // Null
    EXPECT_EQ(game.TourneyRound, 2);
    EXPECT_EQ(game.GamesNeededToWin, 2);
    EXPECT_TRUE(game.LosersBracket);
    ASSERT_EQ(files.ImportedBatterLines.size(), 1u);
    EXPECT_EQ(files.ImportedBatterLines[0].PlayerID, 21);
    EXPECT_EQ(files.ImportedBatterLines[0].TourneyGame, 1);
    EXPECT_FALSE(files.ScheduledGameInTourneyMode);
}

// Five games are added: the exported one and the unplayed one drop out, and the other three are
// listed by date.
TEST_F(ExportRunTest, TheListHoldsPlayedGamesNotExportedInTheOrderOfTheirDates)
{
    // Stored first although it is the latest, and as text 01/02/1986 sorts before 06/03/1985.
    // Ordering by id or by the date's text would put it at the front; only a real date comparison
    // puts it last.
    const qint32 nextYear = playedGame("01/02/1986", {{"Innings", 11}});
    const qint32 lastDay = playedGame("12/30/1985", {{"VisitorScore", 12}});
    playedGame("06/01/1985", {{"Exported", true}});
    SeasonBuilder(db()).addScheduledGame("06/02/1985", bos, cal);
    // No club has index 99. The game is still listed, with an empty visitor name and scores of 0,
    // which is why the expected text has two spaces after the date.
    const qint32 stranger = SeasonBuilder(db()).addScheduledGame("06/03/1985", 99, cal, {{"Played", true}});

    const std::vector<ExportGameEntry> games = BuildExportGameList(db(), false);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].GameID, stranger);
    EXPECT_EQ(games[0].text, QStringLiteral("06/03/1985  0, California Angels 0"));
    EXPECT_EQ(games[1].GameID, lastDay);
    EXPECT_EQ(games[1].text, QStringLiteral("12/30/1985 Boston Red Sox 12, California Angels 3"));
    EXPECT_EQ(games[2].GameID, nextYear);
    // The innings are added for the game of 11, while the 9-inning game above has no such ending.
    EXPECT_EQ(games[2].text, QStringLiteral("01/02/1986 Boston Red Sox 5, California Angels 3 (11 inn)"));
}

} // namespace
} // namespace export_run_tests
