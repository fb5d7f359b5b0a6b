// Saving a game at its input points and resuming it in a later session: the resumed game ends
// as the unbroken game does, throw for throw; a failed save keeps the older copy; the greeting
// tells where the resumed game stands.
#include "game/save/SavedGameResumeFixture.h"

#include "game/data/GameRosters.h"
#include "game/lineup/SavedLineupList.h"
#include "game/record/BoxScoreProof.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace saved_game_test {
namespace {

// Plays games through while saving, then resumes the saved bytes in a second program and compares
// where both end. The throws made before a save are joined to those of the resumed game, so the
// whole list must equal the unbroken game's, which holds only if the random numbers go on from the
// exact place. Other tests cover saves that fail, very large rosters, picture paths from another
// computer, and the greeting. They share the fixture's program and engine, with files kept by the
// fakes, and state a test needs in the game is set before prepare when the setup depends on it.
TEST_F(SavedGameResume, AResumedGameEndsAsTheUnbrokenGameThrowForThrow)
{
    // Gathered over the three seeds, since one game need not bring up all the kinds.
    QStringList kindsSeen;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
        // The three games run on one program, so what the previous one left must go: its throws,
        // rosters, runners, totals and line score. Otherwise the next game would start with them,
        // and rollsBefore would count throws of another game.
        rolls.clear();
        ClearGameRosters(game());
        game().ErrorInHalfInning = game().HomeNinthNotPlayed = false;
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            team.LineupDetails.RunnerOnFirst = team.LineupDetails.RunnerOnSecond = 0;
            team.LineupDetails.RunnerOnThird = 0;
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
        }
        const std::vector<Snapshot> snapshots = playSaving(seed, kindsSeen);
        ASSERT_TRUE(game().GameIsOver);
        // Taken once the game is over and before the resumes, as the one result that all the
        // snapshots are measured against.
        const QString unbroken = gameDump(game());
        for (const Snapshot& snapshot : snapshots) {
            SCOPED_TRACE(snapshot.label.toStdString());
            auto later = secondProgram();
            MemoryGameFiles files;
            files.files[SavedGamePath(*later)] = snapshot.bytes;
            // With rollsBefore at 57, the first 57 throws are copied and the resumed game adds
            // from the 58th on. A throw repeated or skipped at the save shifts the rest, and the
            // lists differ.
            std::vector<int> resumedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(snapshot.rollsBefore));
            resumeAndFinish(*later, files, resumedRolls);
            EXPECT_EQ(resumedRolls, rolls);
            EXPECT_EQ(gameDump(later->game).toStdString(), unbroken.toStdString());
            // An empty text means no faults. The check looks at the resumed game by itself, apart
            // from its likeness to the unbroken one.
            EXPECT_EQ(FinishedGameFaults(later->game).join('\n').toStdString(), "");
        }
    }
    // Without this the test could pass while the hard moments never came up in the seeds used. The
    // walk and strikeout chart and the numbered inputs are saved when met but not demanded.
    for (const char* kind : {"runners on first and third", "after an error", "a runner who reached on an error",
             "on the manager-decision chart", "on the batter's chart"})
        EXPECT_TRUE(kindsSeen.contains(QLatin1String(kind))) << kind << " was never saved";
}

TEST_F(SavedGameResume, AFailedSaveKeepsTheOlderCopyAndASecondSaveReplacesTheFirst)
{
    prepare(3);
    // The clock must stand at 100 before resume, which is where this session's time starts.
    fakes.clock->now = 100;
    engine->resume();
    game().CarriedGameSeconds = 600;
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    // 160 - 100 gives 60 seconds in this session, and with the 600 carried over the game time is
    // 660. The file holds it on a line of its own.
    fakes.clock->now = 160;
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    EXPECT_EQ(game().GameTimeSeconds, 660) << "the time before the last resumption is carried on";
    const QByteArray first = fakes.files->files.at(path());
    EXPECT_TRUE(first.contains("\r\n660\r\n"));

    // One more throw makes the game differ from the first copy. Otherwise an overwritten file
    // could look the same as a kept one, and the later check that the copies differ would mean
    // little.
    engine->playControl(PlayControl::roll());
    fakes.files->unwritable << path();
    const SaveOutcome failed = SaveGame(*program, engine->seams());
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains(QLatin1String("could not be saved")));
    EXPECT_EQ(fakes.files->files.at(path()), first);

    fakes.files->unwritable.clear();
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    // One file in all: the second save replaces the first and leaves nothing else beside it.
    EXPECT_EQ(fakes.files->files.size(), 1u);
    EXPECT_NE(fakes.files->files.at(path()), first);

    EXPECT_TRUE(DeleteSavedGame(*program, *fakes.files));
    EXPECT_TRUE(fakes.files->files.empty());
    EXPECT_TRUE(DeleteSavedGame(*program, *fakes.files)) << "nothing to delete is no failure";
}

// An exhibition may pair a club with itself; its saved game is no damaged file.
TEST_F(SavedGameResume, AnExhibitionOfAClubAgainstItselfResumesWhereAScheduledOneIsRefused)
{
    // The club and the exhibition flag are both set before prepare, so the game is set up from the
    // start with one club on both sides.
    game().Visitor.TeamIdx = home.teamIdx;
    pregame().ExhibitionGame = true;
    prepare(2);
    for (int i = 0; i < 25; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray bytes = fakes.files->files.at(path());
    // Counted before the game plays on, because playToEnd adds its throws to the same list.
    const std::size_t rollsBefore = rolls.size();
    playToEnd(*engine);
    ASSERT_TRUE(game().GameIsOver);

    auto later = secondProgram();
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = bytes;
    std::vector<int> resumedRolls(rolls.begin(), rolls.begin() + std::ptrdiff_t(rollsBefore));
    resumeAndFinish(*later, files, resumedRolls);
    EXPECT_EQ(resumedRolls, rolls);
    EXPECT_EQ(gameDump(later->game).toStdString(), gameDump(game()).toStdString());

    auto scheduled = secondProgram();
    // The same bytes are now offered to a scheduled game. The path is asked for after the flag is
    // changed, since it would otherwise name the exhibition's file.
    scheduled->pregame.ExhibitionGame = false;
    files.files[SavedGamePath(*scheduled)] = bytes;
    const ResumeOutcome refused = ResumeSavedGame(*scheduled, files);
    EXPECT_FALSE(refused.resumed);
    EXPECT_TRUE(refused.message.contains(QLatin1String("both sides are one club"))) << refused.message.toStdString();
}

// A club with hundreds of players (added by hand) and a lineup for each of hundreds of games.
TEST_F(SavedGameResume, AClubOfHundredsOfPlayersAndLineupsIsSavedAndResumedWhole)
{
    constexpr int Added = 300;
    SeasonBuilder builder(db());
    for (int k = 1; k <= Added; ++k) {
        // 25 letters with an apostrophe, accents, a comma and quotes.
        const QString name = QString::fromUtf8("Ñúñez-O'Brïen, \"Zé\" %1").arg(k, 3, 10, QLatin1Char('0'));
        // The batter and the pitcher share a name, and its quotes and comma are the characters
        // that divide items in the file, so the writing and the reading must treat them alike.
        builder.addBatter(visitors.teamId, name, {{"Pos1", "LF"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"}});
        // He pitched the day before the game and needs 4 days, so he is still resting. That is how
        // the added pitchers also fill the list of resting pitchers.
        builder.addPitcher(visitors.teamId, name,
            {{"pitcherType", "R"}, {"Pos1", "P"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"}, {"PitcherRestDays", 4},
                {"PitchedOnDay", pregame().GameDayNbr - 1}});
        // The 300 lineups get names from 001 to 300 and game numbers from 1001 to 1300, so no two
        // are alike.
        db().execute("INSERT INTO Lineups (teamID, LineupType, LineupName, GameID) VALUES (?, 'L', ?, ?)",
            {visitors.teamId, name, 1000 + k});
    }
    // Comes after the rows are added, because the game takes its rosters from the season's tables
    // when it is set up.
    prepare(4);
    for (int i = 0; i < 25; ++i)
        engine->playControl(PlayControl::roll());
    GameSide& big = game().Visitor;
    // These make sure the lists really are long before the save is judged. The resting list may
    // hold just the added pitchers, so it need only reach 300, while the others also hold the
    // club's own entries.
    ASSERT_GT(big.Batters.size(), std::size_t(Added));
    ASSERT_GT(big.Pitchers.size(), std::size_t(Added));
    ASSERT_GE(big.RestingPitchers.size(), std::size_t(Added));
    ASSERT_GT(big.Lineups.size(), std::size_t(Added));
    (void)CreateSavedLineup(big);
    const SaveOutcome saved = SaveGame(*program, engine->seams());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const QByteArray bytes = fakes.files->files.at(path());

    auto later = secondProgram();
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = bytes;
    const ResumeOutcome resumed = ResumeSavedGame(*later, files);
    ASSERT_TRUE(resumed.resumed) << resumed.message.toStdString();
    const GameSide& back = later->game.Visitor;
    EXPECT_EQ(back.Batters.size(), big.Batters.size());
    EXPECT_EQ(back.Pitchers.size(), big.Pitchers.size());
    EXPECT_EQ(back.RestingPitchers.size(), big.RestingPitchers.size());
    EXPECT_EQ(back.Lineups.size(), big.Lineups.size());
    EXPECT_EQ(back.LineupIdx, big.LineupIdx);
    // The last entry shows that the reading did not lose its place on the way through the long
    // list.
    EXPECT_EQ(back.Batters.back().playerName, big.Batters.back().playerName);
    // Every field: what the resumed game would write is the file it came from.
    EXPECT_EQ(FormatSavedGame(*later, engine->seams().random->position(), float(game().GameTimeSeconds)), bytes);
}

// A game its own file could not bring back is not saved over the older copy, and stays open.
TEST_F(SavedGameResume, AGameTheFileCouldNotBringBackIsNotSaved)
{
    prepare(4);
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);
    const QByteArray first = fakes.files->files.at(path());
    // Takes the open game past its first copy, so that keeping the old file can be told from
    // writing a new one.
    for (int i = 0; i < 10; ++i)
        engine->playControl(PlayControl::roll());
    std::vector<RestingPitcherEntry>& resting = game().Visitor.RestingPitchers;
    const std::vector<RestingPitcherEntry> before = resting;
    // One entry over the limit. The list is fine in memory, but a file holding it would be refused
    // on reading, so the save has to find that out before it replaces the good copy.
    resting.resize(std::size_t(SavedGameMaxCount) + 1, {QStringLiteral("Rested Arm"), 99, 2});
    const SaveOutcome refused = SaveGame(*program, engine->seams());
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.message.contains(QLatin1String("could not be read back"))) << refused.message.toStdString();
    EXPECT_TRUE(refused.message.contains(QLatin1String("The game is still open"))) << refused.message.toStdString();
    EXPECT_EQ(fakes.files->files.at(path()), first);
    // With the list put back the same game can be saved, so the refusal did not harm it.
    resting = before;
    EXPECT_TRUE(SaveGame(*program, engine->seams()).saved);
}

// A game saved on a friend's computer names its pictures by that computer's folders: resumed here,
// each is found by its file's name where this copy keeps it, and one this copy has not is none. A
// file elsewhere on this computer is no picture of the game's (a club's logo is copied beside the
// box score at the end).
TEST_F(SavedGameResume, PicturesSavedUnderAnotherComputersFoldersAreFoundInThisDataFolder)
{
    prepare(2);
    const QString friendData = QStringLiteral("/home/friend/Tarquel Baseball Files");
    const QString here = folder.path();
    // Makes the folders and an empty file, as only its presence matters. A failed ASSERT leaves
    // just this lambda; the test is marked failed but runs on.
    auto touch = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(here + QStringLiteral("/Team Images/Orioles.jpg"));
    touch(here + QStringLiteral("/Ballpark Images/Camden.jpg"));
    touch(here + QStringLiteral("/Player Images/ward.jpg"));
    const QString keptHere = here + QStringLiteral("/Player Images/ace.jpg");
    touch(keptHere);
    // Lies inside the data folder but in none of its picture folders, so being under the data
    // folder must not be enough to count as a picture.
    const QString privateFile = here + QStringLiteral("/Documents/id_rsa");
    touch(privateFile);

    GameSide& visitors = game().side(Side::Visitor);
    GameSide& homeSide = game().side(Side::Home);
    // With no image file named, the logo's path is all there is. Its file name is looked up in
    // this program's own folder and not in the other installation's.
    visitors.Team.ImageFile.clear();
    visitors.Team.LogoPath = QStringLiteral("/opt/friend-install/assets/TarquelBaseballLogo15b.jpg");
    // Here the name and the path disagree. The named image must win, so the path outside the
    // picture folders is given up for the one in Team Images.
    homeSide.Team.ImageFile = QStringLiteral("Orioles.jpg");
    homeSide.Team.LogoPath = privateFile;
    ASSERT_GE(visitors.Batters.size(), 2u);
    visitors.Batters[0].ImageFile = QStringLiteral("ward.jpg");
    visitors.Batters[0].ImagePath = friendData + QStringLiteral("/Player Images/ward.jpg");
    visitors.Batters[1].ImageFile = QStringLiteral("gone.jpg");
    visitors.Batters[1].ImagePath = friendData + QStringLiteral("/Player Images/gone.jpg");
    ASSERT_FALSE(homeSide.Pitchers.empty());
    homeSide.Pitchers[0].ImageFile = QStringLiteral("ace.jpg");
    homeSide.Pitchers[0].ImagePath = keptHere;
    ASSERT_FALSE(visitors.Pitchers.empty());
    // With the name empty and the path outside the picture folders there is nothing to find, and
    // the path must come back empty.
    visitors.Pitchers[0].ImageFile.clear();
    visitors.Pitchers[0].ImagePath = privateFile;
    // Despite its name this field holds a whole path, so the file's name has to be taken from the
    // end of it.
    visitors.LineupDetails.ImageFile[1] = friendData + QStringLiteral("/Player Images/ward.jpg");
    visitors.LineupDetails.PitcherImageFile = friendData + QStringLiteral("/Player Images/gone.jpg");
    program->gameData.ParkImageLoc = QStringLiteral("Camden.jpg");
    program->gameData.ParkImagePath = friendData + QStringLiteral("/Ballpark Images/Camden.jpg");
    ASSERT_TRUE(SaveGame(*program, engine->seams()).saved);

    auto later = secondProgram();
    MemoryGameFiles files;
    files.files[SavedGamePath(*later)] = fakes.files->files.at(path());
    ASSERT_TRUE(ResumeSavedGame(*later, files).resumed);
    const GameSide& visitorsHere = later->game.side(Side::Visitor);
    const GameSide& homeHere = later->game.side(Side::Home);
    // Plain strings let a failed comparison print the two paths readably.
    const auto text = [](const QString& path) { return path.toStdString(); };
    EXPECT_EQ(text(visitorsHere.Team.LogoPath), text(joinPath(programFolder(), "TarquelBaseballLogo15b.jpg")));
    EXPECT_EQ(text(homeHere.Team.LogoPath), text(here + "/Team Images/Orioles.jpg"));
    EXPECT_EQ(text(visitorsHere.Batters[0].ImagePath), text(here + "/Player Images/ward.jpg"));
    EXPECT_EQ(text(visitorsHere.Batters[1].ImagePath), "") << "no picture of that name here";
    EXPECT_EQ(text(homeHere.Pitchers[0].ImagePath), text(keptHere)) << "a picture this copy has stays";
    EXPECT_EQ(text(visitorsHere.Pitchers[0].ImagePath), "") << "a file outside the pictures";
    EXPECT_EQ(text(visitorsHere.LineupDetails.ImageFile[1]), text(here + "/Player Images/ward.jpg"));
    EXPECT_EQ(text(visitorsHere.LineupDetails.PitcherImageFile), "");
    EXPECT_EQ(text(later->gameData.ParkImagePath), text(here + "/Ballpark Images/Camden.jpg"));
    // Only the path is emptied when the picture is not found; the player's record still says which
    // one he had.
    EXPECT_EQ(text(visitorsHere.Batters[1].ImageFile), "gone.jpg") << "the names are kept";
}

TEST_F(SavedGameResume, TheSavedGamesNamesFollowTheGameAndTheExhibition)
{
    program->app.DataPath = QStringLiteral("/data");
    pregame().CurrentGameID = 7;
    EXPECT_TRUE(SavedGamePath(*program).endsWith(QLatin1String("/DATA08/Replay/SaveGame7.txt")));
    // The game number is still 7, so the exhibition flag takes precedence over it in choosing the
    // name.
    pregame().ExhibitionGame = true;
    EXPECT_TRUE(SavedGamePath(*program).endsWith(QLatin1String("/DATA08/Replay/ExhGame.txt")));
}

TEST_F(SavedGameResume, TheGreetingTellsTheInningAndWhoLeads)
{
    program->gameData.ParkStadium = QStringLiteral("Lakeside Park");
    // The greeting is expected to leave out the "(VIS)" at the end of the name.
    game().Visitor.TeamName = QStringLiteral("Visiting Club (VIS)");
    game().Home.TeamName = QStringLiteral("Home Club");
    game().Visitor.Team.shortName = QStringLiteral("Visitors");
    game().Home.Team.shortName = QStringLiteral("Homers");
    // The leader's runs come first whichever side leads: 4 for the visitors and 5 for the home
    // side reads "5 - 4". A tie is written without spaces, as "2-2", and names no club.
    const struct {
        const char* half;
        int inning, visitorRuns, homeRuns;
        const char* tail;
    } cases[] = {
        {"V", 1, 0, 0, "It's the top of the 1st and it's all knotted up at 0-0. "},
        {"H", 12, 4, 5, "It's the bottom of the 12th and the Homers lead by a score of 5 - 4. "},
        {"V", 2, 3, 1, "It's the top of the 2nd and the Visitors lead by a score of 3 - 1. "},
        {"H", 3, 2, 2, "It's the bottom of the 3rd and it's all knotted up at 2-2. "},
        {"V", 22, 0, 0, "It's the top of the 22th and it's all knotted up at 0-0. "},
    };
    for (const auto& c : cases) {
        // sideFromLetter gives an optional, read here without a check because the table uses only
        // "V" and "H". V is the top of the inning and H the bottom.
        game().HalfInning = *sideFromLetter(QLatin1String(c.half));
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        EXPECT_EQ(ResumeGreeting(*program).toStdString(),
            std::string("Welcome back to Lakeside Park for the resumption of a ballgame between the Visiting Club "
                        "and the Home Club. ")
                + c.tail);
    }
}

// "%1" and "%2" are place markers to QString::arg. If the names were put in by one arg call after
// another, the "%1" brought in by the park's name would be filled with the next text. The names
// must therefore go in without being searched for markers again.
TEST_F(SavedGameResume, TheGreetingShowsClubNamesAsTheyAre)
{
    program->gameData.ParkStadium = QStringLiteral("Park %1");
    game().Visitor.TeamName = QStringLiteral("Visiting %2 Club");
    game().Home.TeamName = QStringLiteral("Home Club");
    game().Visitor.Team.shortName = QStringLiteral("%2 Sox");
    game().HalfInning = Side::Visitor;
    game().Inning = 3;
    game().Visitor.Runs = 4;
    game().Home.Runs = 1;
    EXPECT_EQ(ResumeGreeting(*program).toStdString(),
        "Welcome back to Park %1 for the resumption of a ballgame between the Visiting %2 Club and the Home Club. "
        "It's the top of the 3rd and the %2 Sox lead by a score of 4 - 1. ");
}

} // namespace
} // namespace saved_game_test
