// Which saved-game files are a tournament's, or the season's: those of its games holding the game's
// two clubs, and never one that could be the other schedule's game of the same number.
#include "game/save/ScheduleSavedGames.h"

#include "game/save/SavedGame.h"
#include "game/seams/GameFiles.h"
#include "support/ClubsSavedGame.h"
#include "support/GameFakes.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Each test fills one schedule with a table of cases, puts the cases' files into an in-memory
// store, and compares the files found with those the table marks as counted. The database is a
// real one in a temporary folder, while the saved games exist only in memory. A file's path is
// built from the folder, the season's name and the game number, so a tournament game and a season
// game of the same number share one path. That is why the clubs inside the file, and the other
// schedule, decide whether it counts.
class TourneySavedGameFilesTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    // The initialiser uses folder, so folder must stay declared above it. Members are destroyed in
    // reverse order, which also lets go of the database before its folder.
    std::unique_ptr<Database> season = Database::open(folder.addSeason("Cup", true));
    MemoryGameFiles files;

    QString path(qint32 gameId) { return SavedGameFile(folder.path(), QStringLiteral("Cup"), gameId, false); }
    QByteArray savedGame(qint32 visitors, const QString& visitorsId, qint32 home, const QString& homeId)
    {
        return clubsSavedGame(visitors, visitorsId, home, homeId);
    }
};

// After checking which files are found, this test also removes them, to show that the rest are
// left in place.
TEST_F(TourneySavedGameFilesTest, OnlyTheFilesOfTheTournamentsGamesWithTheirClubsAreCounted)
{
    SeasonBuilder builder(*season);
    const qint32 a = builder.addTeam("AAA", "Club A");
    const qint32 b = builder.addTeam("BBB", "Club B");
    // The tournament's clubs are copied from the league's with the same numbers and IDs, so one
    // saved game can match a game of either schedule.
    season->execute("INSERT INTO TourneyTeams (TeamIdx, teamID, fullName, shortName) SELECT TeamIdx, teamID, "
                    "fullName, shortName FROM ZOLTTeams");
    // Rows already in the season's schedule could claim the same game numbers and clubs; with the
    // table emptied, only the last case adds such a row.
    season->execute("DELETE FROM Schedule");
    const QByteArray aAtB = savedGame(a, "AAA", b, "BBB");
    // The matching file must parse on its own, or the uncounted cases could pass merely because no
    // file was readable.
    ASSERT_TRUE(ParseSavedGame(aAtB).saved) << ParseSavedGame(aAtB).fault.toStdString();
    const struct {
        const char* what;
        qint32 gameId, visitors, home;
        QByteArray file; // none: no file
        bool counted;
        // The default lets the rows leave this out; only the last one sets it.
        bool seasonGameOfTheseClubs = false;
    } cases[] = {
        {"the game's clubs", 1, a, b, aAtB, true},
        {"its teamID written in other case", 2, a, b, savedGame(a, "aaa", b, "bbb"), true},
        {"a played game with a file left over", 3, a, b, aAtB, true},
        {"the sides turned round", 4, b, a, aAtB, false},
        {"a game whose clubs are not known yet", 5, 0, 0, aAtB, false},
        {"other clubs under the same team numbers", 6, a, b, savedGame(a, "XXX", b, "BBB"), false},
        {"a damaged file", 7, a, b, QByteArray("TPB-SAVE,3\nnot a saved game\n"), false},
        {"no file", 8, a, b, {}, false},
        {"the season's game of that number between the same clubs", 9, a, b, aAtB, false, true},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // Game 3 alone is marked as played, and its file still counts: the result of a game does
        // not excuse a file left behind.
        season->execute("INSERT INTO TourneySchedule (GameID, GameDate, SeriesNbr, VisitorTeamIndex, HomeTeamIndex, "
                        "Played) VALUES (?, '10/01/1985', 1, ?, ?, ?)",
            {c.gameId, c.visitors, c.home, c.gameId == 3 ? 1 : 0});
        if (c.seasonGameOfTheseClubs)
            season->execute("INSERT INTO Schedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex) VALUES (?, "
                            "'09/01/1985', ?, ?)",
                {c.gameId, c.visitors, c.home});
        // An empty array means that no file is stored at all, which differs from storing a damaged
        // one.
        if (!c.file.isEmpty())
            files.files[path(c.gameId)] = c.file;
        if (c.counted)
            expected << path(c.gameId);
    }
    const QStringList found = TourneySavedGameFiles(*season, files, folder.path(), QStringLiteral("Cup"));
    // Checking case by case names the one that failed; the comparison of whole lists after it adds
    // the order and rules out extra or repeated paths.
    for (const auto& c : cases)
        EXPECT_EQ(found.contains(path(c.gameId)), c.counted) << c.what;
    EXPECT_EQ(found, expected);

    EXPECT_TRUE(RemoveSavedGameFiles(files, found).isEmpty());
    // Afterwards a file exists exactly where one was stored and not counted. Game 8 had none to
    // begin with, so it is expected to be absent as well.
    for (const auto& c : cases)
        EXPECT_EQ(files.exists(path(c.gameId)), !c.counted && !c.file.isEmpty()) << c.what;
}

// The mirror of the test above: here the season's schedule is searched, and a tournament row with
// the same number and clubs is what rules a file out.
TEST_F(TourneySavedGameFilesTest, OnlyTheFilesOfTheSeasonsGamesWithTheirClubsAreCounted)
{
    SeasonBuilder builder(*season);
    const qint32 a = builder.addTeam("AAA", "Club A");
    const qint32 b = builder.addTeam("BBB", "Club B");
    season->execute("DELETE FROM Schedule");
    const QByteArray aAtB = savedGame(a, "AAA", b, "BBB");
    // The wrong club is the home one in this table and the visiting one in the other, so between
    // them the tests cover a mismatch on either side.
    const struct {
        const char* what;
        qint32 gameId, visitors, home;
        QByteArray file;
        bool counted;
        bool tourneyGameOfTheseClubs = false;
    } cases[] = {
        {"the game's clubs", 1, a, b, aAtB, true},
        {"the sides turned round", 2, b, a, aAtB, false},
        {"other clubs under the same team numbers", 3, a, b, savedGame(a, "AAA", b, "XXX"), false},
        {"a damaged file", 4, a, b, QByteArray("TPB-SAVE,3\nnot a saved game\n"), false},
        {"the tournament's game of that number between the same clubs", 5, a, b, aAtB, false, true},
    };
    for (const auto& c : cases) {
        season->execute("INSERT INTO Schedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, Played) VALUES (?, "
                        "'09/01/1985', ?, ?, 0)",
            {c.gameId, c.visitors, c.home});
        if (c.tourneyGameOfTheseClubs)
            season->execute("INSERT INTO TourneySchedule (GameID, GameDate, SeriesNbr, VisitorTeamIndex, "
                            "HomeTeamIndex) VALUES (?, '10/01/1985', 1, ?, ?)",
                {c.gameId, c.visitors, c.home});
        // Every case stores a file here, so each uncounted one is left out because of its contents
        // or the schedules, not for want of a file.
        files.files[path(c.gameId)] = c.file;
    }
    const QStringList found = SeasonSavedGameFiles(*season, files, folder.path(), QStringLiteral("Cup"));
    for (const auto& c : cases)
        EXPECT_EQ(found.contains(path(c.gameId)), c.counted) << c.what;
}

} // namespace
