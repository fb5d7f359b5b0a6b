// The Baseball Reference player list and one player's seasons, read from rows the import stored.
#include "league/addplayer/BBRefPlayers.h"

#include "league/addplayer/BBRefImportSeasons.h"

#include "charts/fromstats/BBRefImport.h"
#include "support/BBRefFileHeaders.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Imports small batting, pitching and fielding files for one club, then checks how the player list
// and a player's season lines are read back from the stored rows. Tests alter the rows with SQL to
// leave fields empty or out of range, and two tests feed the innings and position-sharing
// functions directly. The last test carries the loaded seasons on into PlayerSeasons. The batting
// marks give the hand: * left, # both, none right. Baines (3) stands before Guillen (2), so rank
// order differs from file order.
const QString Batters = QStringLiteral(
    "1,C,Carlton Fisk,37,153,607,543,85,129,23,1,37,107,17,9,52,81,.238,.320,.808,.488,121,265,9,17,0,2,7\n"
    "3,RF,Harold Baines*,26,160,684,640,86,198,29,3,22,113,1,2,42,89,.309,.348,.815,.467,131,299,23,1,0,10,8\n"
    "2,SS,Ozzie Guillen#,21,150,513,491,71,134,21,9,1,33,7,4,12,36,.273,.291,.650,.358,83,176,5,1,8,1,1\n"
    "4,P,Britt Burns,26,36,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,0\n"
    "5,P,Tom Seaver,40,35,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,0\n");
// Burns carries the * here but not in the batting file, so his name differs between the two
// tables.
const QString Pitchers = QStringLiteral(
    "1,SP,Tom Seaver,40,16,11,.593,3.17,35,33,1,6,1,0,238.2,223,103,84,22,69,5,134,6,0,4,1002,136,1.223,8.4,0.8,"
    "2.6,5.1,1.94\n"
    "2,SP,Britt Burns*,26,18,11,.621,3.96,36,34,0,8,4,0,227.0,206,105,100,26,79,3,172,3,0,6,951,110,1.256,8.2,1.0,"
    "3.1,6.8,2.18\n");
// Names carry no mark here, and Carlton Fisk is left out so that one batter has no fielding.
const QString Fielders = QStringLiteral("Harold Baines,26,159,158,150,1370,320,318,8,2,1,.994,,,,,,,,,,,,,RF-DH\n"
                                        "Ozzie Guillen,21,150,140,130,1250,758,220,382,12,80,.980,,,,,,,,,,,,,SS\n");

class BBRefPlayersTest : public ::testing::Test {
protected:
    // The initialisers depend on the member order below: the database is opened on a file in the
    // folder, and the builder takes the open database.
    BBRefPlayersTest()
        : db(Database::open(folder.addSeason("1985 Season", true)))
        , season(*db)
    {
        season.addLeague(1, "American League", "AL");
        // The team row is for 1985. A season line of another year finds no team name and falls
        // back to the teamID.
        season.addTeam("CHA", "Chicago White Sox", {{"yearID", 1985}});
        importFile(BBRefKind::Batting, BattingHeader + Batters);
        importFile(BBRefKind::Pitching, PitchingHeader + Pitchers);
        importFile(BBRefKind::Fielding, FieldingHeader + Fielders);
    }

    // Each call overwrites the same CSV, but rows stored earlier for another team or year stay in
    // the table. A fatal failure while the fixture is being constructed keeps the test body from
    // running; when called from a body, it ends just this helper.
    void importFile(BBRefKind kind, const QString& content, BBRefTeam team = {"CHA", 1, 1985, "White Sox"})
    {
        const QString path = folder.path() + QStringLiteral("/file.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content.toUtf8());
        file.close();
        ASSERT_TRUE(importBBRefFile(*db, kind, path, team).result.ok());
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
};

TEST_F(BBRefPlayersTest, TheListHoldsTheTeamsBattingRowsInRankOrder)
{
    // Fisk's line goes to another club and must not show up in the CHA list. section() drops the
    // line break, so it is put back.
    importFile(BBRefKind::Batting, BattingHeader + Batters.section('\n', 0, 0) + "\n", {"BOS", 1, 1985, "Red Sox"});
    // Baines gets a second year with the same club. The list does not merge years, so he is
    // expected twice.
    importFile(BBRefKind::Batting, BattingHeader + Batters.section('\n', 1, 1) + "\n", {"CHA", 1, 1986, "White Sox"});
    // Covers a NULL position, expected as an empty string, and trailing blanks, expected to be
    // trimmed from the name.
    db->execute("UPDATE BaseballReferenceBatting SET POS = NULL, PlayerName = 'Tom Seaver  ' WHERE PlayerID = 5");
    const std::vector<BBRefListedPlayer> players = bbRefPlayerList(*db, "CHA");
    const struct {
        const char* id;
        const char* bats;
        const char* name;
        const char* pos;
    } expected[] = {
        {"1", "R", "Carlton Fisk", "C"},
        {"2", "B", "Ozzie Guillen#", "SS"},
        {"3", "L", "Harold Baines*", "RF"},
        {"3", "L", "Harold Baines*", "RF"}, // his 1986 row
        {"4", "R", "Britt Burns", "P"},
        {"5", "R", "Tom Seaver", ""},
    };
    // Stops here on a wrong size, because the loop indexes expected by the length of players.
    ASSERT_EQ(players.size(), std::size(expected));
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i].PlayerID.toStdString(), expected[i].id) << i;
        EXPECT_EQ(players[i].bats, expected[i].bats) << i;
        EXPECT_EQ(players[i].name.toStdString(), expected[i].name) << i;
        EXPECT_EQ(players[i].POS, expected[i].pos) << i;
    }
    // One colour for each batting hand. The left and right values come back as ImportThrowsColor
    // for a left- and a right-handed pitcher.
    EXPECT_EQ(bbRefBatsColor("L"), 255);
    EXPECT_EQ(bbRefBatsColor("B"), 65535);
    EXPECT_EQ(bbRefBatsColor("R"), 65280);
}

TEST_F(BBRefPlayersTest, ASeasonWithoutTheTablesListsNobody)
{
    // With all three tables gone, both readers must return empty results instead of failing. No
    // pitching row means no throwing mark, so the colour stays unset.
    for (const char* table : {"BaseballReferenceBatting", "BaseballReferencePitching", "BaseballReferenceFielding"})
        db->dropTable(table);
    EXPECT_TRUE(bbRefPlayerList(*db, "CHA").empty());
    const BBRefPlayerSeasons seasons = loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P");
    EXPECT_TRUE(seasons.lines.empty());
    EXPECT_FALSE(seasons.ImportThrowsColor.has_value());
}

TEST_F(BBRefPlayersTest, ABattersSeasonsComeWithHisFieldingUnderTheNameWithoutItsMark)
{
    // The name is passed with its mark, as the list shows it. The batting row is stored with the
    // mark and the fielding row without it, so the loader has to match both forms.
    const BBRefPlayerSeasons seasons = loadBBRefPlayerSeasons(*db, "CHA", "Harold Baines*", "RF");
    EXPECT_EQ(seasons.CurrentPlayerType, "B");
    EXPECT_EQ(seasons.ImportPlayerName, "Harold Baines");
    ASSERT_EQ(seasons.batting.size(), 1u);
    const BBRefBattingSeason& line = seasons.batting[0];
    EXPECT_EQ(line.teamID, "CHA");
    EXPECT_EQ(line.lgID, "AL");
    EXPECT_EQ(line.POS, "RF");
    EXPECT_EQ(line.Doubles, 29);
    EXPECT_EQ(line.GIDP, 23);
    EXPECT_EQ(line.IBB, 8);
    ASSERT_EQ(seasons.lines.size(), 1u);
    // The team name comes from the season's team row, not from the name given to the import. OBP
    // is worked out and differs from the .348 in the file: (198 + 42 + 1) / (640 + 42 + 1) = 241 /
    // 683 = .353.
    EXPECT_EQ(seasons.lines[0].text.toStdString(),
        "1985 Chicago White Sox, POS: RF, AB: 640, R: 86, H: 198, HR: 22, RBI: 113, AVG: .309, OBP: .353, SB: 1");
    EXPECT_EQ(seasons.ImportSeasonYear, 1985);
    // RF-DH: one line, RF, with 0.95 of each count.
    ASSERT_EQ(seasons.fielding.size(), 1u);
    EXPECT_EQ(seasons.fielding[0].POS, "RF");
    // 159 games x 0.95 = 151.05 and 318 put-outs x 0.95 = 302.1, both rounded to whole counts.
    EXPECT_EQ(seasons.fielding[0].G, 151);
    EXPECT_EQ(seasons.fielding[0].PO, 302);
    EXPECT_EQ(seasons.fielding[0].yearID, 1985);
}

TEST_F(BBRefPlayersTest, EmptyCountsAreFilledInAndTheTeamFallsBackToItsID)
{
    // AB and SB are set together with the emptied SO and CS; the tests that expect the estimates
    // of 100 and 3 all use 500 at-bats and 7 steals. The year moves to 1984, for which no team row
    // exists.
    db->execute("UPDATE BaseballReferenceBatting SET SO = NULL, CS = NULL, SB = 7, AB = 500, H = 0, YearID = 1984 "
                "WHERE PlayerName = 'Carlton Fisk'");
    const BBRefPlayerSeasons seasons = loadBBRefPlayerSeasons(*db, "CHA", "Carlton Fisk", "C");
    ASSERT_EQ(seasons.batting.size(), 1u);
    EXPECT_EQ(seasons.batting[0].SO, 100);
    EXPECT_EQ(seasons.batting[0].CS, 3);
    // No hits in 500 at-bats prints as .000. Runs, homers and RBI are still the file's.
    EXPECT_TRUE(
        seasons.lines[0].text.startsWith("1984 CHA, POS: C, AB: 500, R: 85, H: 0, HR: 37, RBI: 107, AVG: .000"));
    EXPECT_TRUE(seasons.fielding.empty()); // no fielding row of his
}

TEST_F(BBRefPlayersTest, APitcherIsFoundUnderHisThrowingMark)
{
    // He is asked for without a mark, as the batting file has him, while his pitching row is
    // stored as "Britt Burns*". The mark supplies the throwing colour and is left out of
    // ImportPlayerName.
    const BBRefPlayerSeasons burns = loadBBRefPlayerSeasons(*db, "CHA", "Britt Burns", "P");
    EXPECT_EQ(burns.CurrentPlayerType, "P");
    EXPECT_EQ(burns.ImportPlayerName, "Britt Burns");
    EXPECT_EQ(burns.ImportThrowsColor, 255);
    ASSERT_EQ(burns.pitching.size(), 1u);
    // 227 x 3 = 681.
    EXPECT_EQ(burns.pitching[0].IPOuts, 681);
    EXPECT_EQ(burns.lines[0].text.toStdString(),
        "1985 Chicago White Sox, W: 18, L: 11, ERA: 3.96, G: 36, CG: 8, SHO: 4, SV: 0, IP: 227, BB: 79, SO: 172");

    const BBRefPlayerSeasons seaver = loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P");
    EXPECT_EQ(seaver.ImportThrowsColor, 65280);
    ASSERT_EQ(seaver.pitching.size(), 1u);
    const BBRefPitchingSeason& s = seaver.pitching[0];
    EXPECT_EQ(s.IPOuts, 716); // 238 innings and two outs
    EXPECT_EQ(s.OppHits, 223);
    EXPECT_EQ(s.OppRuns, 103);
    EXPECT_EQ(s.BF, 1002);
    EXPECT_DOUBLE_EQ(s.ERA, 3.17);
    // Innings keep their baseball notation: 238.2 is printed as it stands, while a whole 227.0
    // prints as 227.
    EXPECT_TRUE(seaver.lines[0].text.contains(", IP: 238.2, BB: 69, SO: 134"));
    EXPECT_EQ(seaver.lines[0].index, 0);

    // A name with no row gives an empty result, not an error.
    EXPECT_TRUE(loadBBRefPlayerSeasons(*db, "CHA", "Nobody", "P").lines.empty());
}

TEST_F(BBRefPlayersTest, EmptyPitchingFieldsTakeTheirEstimates)
{
    // A zero in R or BF counts as empty, just as NULL does. The counts left alone feed the
    // estimates: 35 games, 84 earned runs, 223 hits and 69 walks.
    db->execute("UPDATE BaseballReferencePitching SET ERA = NULL, WP = NULL, HBP = NULL, R = 0, BF = 0, IP = 123.1 "
                "WHERE PlayerName = 'Tom Seaver'");
    const BBRefPitchingSeason s = loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P").pitching.at(0);
    EXPECT_DOUBLE_EQ(s.ERA, 4.44);
    EXPECT_EQ(s.WP, 26); // 0.75 x 35 = 26.25
    EXPECT_EQ(s.OppHBP, 26);
    EXPECT_EQ(s.OppRuns, 91); // 1.08 x 84 = 90.72
    EXPECT_EQ(s.IPOuts, 370);
    // Outs, hits, walks and hit batsmen, 688 in all. The 26 hit batsmen are themselves an
    // estimate, so HBP has to be filled in before BF.
    EXPECT_EQ(s.BF, 370 + 223 + 69 + 26);
}

// A hand-edited table's "nan" is no count: it reads as the field left empty, estimates and all.
TEST_F(BBRefPlayersTest, ANotANumberReadsAsAnEmptyField)
{
    // The spelling varies in case and in surrounding blanks, and each form must be recognised.
    db->execute("UPDATE BaseballReferenceBatting SET SO = 'nan', CS = 'NaN', SB = 7, AB = 500, HR = ' nan ' "
                "WHERE PlayerName = 'Carlton Fisk'");
    const BBRefBattingSeason b = loadBBRefPlayerSeasons(*db, "CHA", "Carlton Fisk", "C").batting.at(0);
    EXPECT_EQ(b.SO, 100);
    EXPECT_EQ(b.CS, 3);
    // Homers have no estimate, so an empty field is simply 0.
    EXPECT_EQ(b.HR, 0);

    db->execute("UPDATE BaseballReferencePitching SET ERA = 'nan', WP = 'nan', HBP = 'nan', IP = 'nan' "
                "WHERE PlayerName = 'Tom Seaver'");
    const BBRefPitchingSeason p = loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P").pitching.at(0);
    EXPECT_DOUBLE_EQ(p.ERA, 4.44);
    EXPECT_EQ(p.WP, 26);
    EXPECT_EQ(p.OppHBP, 26);
    // Innings are not estimated either; an unreadable IP leaves no outs.
    EXPECT_EQ(p.IPOuts, 0);
}

// A number no count or year can hold ("inf", or beyond its range) reads as the field left empty too.
TEST_F(BBRefPlayersTest, ANumberThatDoesNotFitReadsAsAnEmptyField)
{
    // Mixes infinities with finite numbers that are too large. HR must come out as 0, not as a
    // wrapped or clamped 40000.
    db->execute("UPDATE BaseballReferenceBatting SET YearID = 'inf', SO = 1e6, CS = '-inf', SB = 7, AB = 500, "
                "HR = 40000 WHERE PlayerName = 'Carlton Fisk'");
    const BBRefPlayerSeasons fisk = loadBBRefPlayerSeasons(*db, "CHA", "Carlton Fisk", "C");
    const BBRefBattingSeason& b = fisk.batting.at(0);
    EXPECT_EQ(b.yearID, 0);
    EXPECT_EQ(b.SO, 100);
    EXPECT_EQ(b.CS, 3);
    EXPECT_EQ(b.HR, 0);
    // The import's season year follows the line's year, so an unreadable year is 0 in both places.
    EXPECT_EQ(fisk.ImportSeasonYear, 0);

    // Covers finite values beyond the range on both the positive and the negative side.
    db->execute("UPDATE BaseballReferenceFielding SET YearID = 3e9, G = 'Infinity', PO = -1e300 "
                "WHERE PlayerName = 'Ozzie Guillen'");
    const BBRefPositionLine f = loadBBRefPlayerSeasons(*db, "CHA", "Ozzie Guillen#", "SS").fielding.at(0);
    EXPECT_EQ(f.yearID, 0);
    EXPECT_EQ(f.G, 0);
    EXPECT_EQ(f.PO, 0);
    // Bad fields are dropped one by one: the assists beside them survive, and in full, since SS is
    // his one position.
    EXPECT_EQ(f.A, 382);

    // 20000 innings would make 60000 outs; the expected result is no outs at all.
    db->execute("UPDATE BaseballReferencePitching SET YearID = '-inf', ERA = 'inf', WP = 1e10, HBP = 'inf', "
                "IP = 20000, BF = 'inf' WHERE PlayerName = 'Tom Seaver'");
    const BBRefPitchingSeason p = loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P").pitching.at(0);
    EXPECT_EQ(p.yearID, 0);
    EXPECT_DOUBLE_EQ(p.ERA, 4.44);
    EXPECT_EQ(p.WP, 26);
    EXPECT_EQ(p.OppHBP, 26);
    EXPECT_EQ(p.IPOuts, 0);
    // With no outs left, the estimate still adds the hits, walks and estimated hit batsmen: 318.
    EXPECT_EQ(p.BF, 0 + 223 + 69 + 26);

    // A number too large for the database is kept as an infinite one, not as text.
    db->execute("UPDATE BaseballReferencePitching SET ERA = 1e999 WHERE PlayerName = 'Tom Seaver'");
    EXPECT_DOUBLE_EQ(loadBBRefPlayerSeasons(*db, "CHA", "Tom Seaver", "P").pitching.at(0).ERA, 4.44);
}

TEST(BBRefInnings, TheFractionCountsOuts)
{
    // The digit after the point is a number of outs: 123.1 is 369 + 1. As a double, 123.1 lies
    // slightly below its written value, so cutting the digit off instead of rounding would lose
    // that out. 10.5 has no valid out digit and gives 30 + 2, not 30 + 5.
    const struct {
        double innings;
        int outs;
    } cases[] = {{123.1, 370}, {123.2, 371}, {227.0, 681}, {0, 0}, {0.2, 2}, {10.5, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(bbRefInningsOuts(c.innings), c.outs) << c.innings;
}

TEST(BBRefPositionLines, CountsAreSharedBetweenTheSummarysPositions)
{
    // The listed position decides who gets the larger share: C-1B listed as C gives 75 and 25,
    // while 1B-LF listed as 3B, which is not in the summary, splits evenly. Shares need not add up
    // to 100: SS-2B-3B gives 60, 40 and 40.
    const struct {
        const char* summary;
        const char* listed;
        std::vector<std::pair<const char*, int>> lines; // position, share of 100 put-outs
    } cases[] = {
        {"SS-2B-3B", "SS", {{"SS", 60}, {"2B", 40}, {"3B", 40}}},
        {"1B-DH", "1B", {{"1B", 95}}},
        {"DH-1B", "1B", {{"DH", 5}}},
        {"LF-CF-RF", "OF", {{"LF", 35}, {"CF", 15}, {"RF", 35}}},
        {"LF-CF-RF-DH", "OF", {{"LF", 25}, {"CF", 15}, {"RF", 25}}},
        {"C-1B", "C", {{"C", 75}, {"1B", 25}}},
        {"C", "C", {{"C", 100}}},
        {"P", "P", {{"P", 100}}},
        {"1B-LF", "3B", {{"1B", 50}, {"LF", 50}}},
        {"CF", "C", {{"CF", 100}}}, // a catcher is not found in CF
        {"P-1B", "P", {{"P", 75}, {"1B", 25}}}, // codes are whole
        {"LF", "OF", {{"LF", 100}}},
        {"DH", "DH", {}},
    };
    for (const auto& c : cases) {
        // With 100 games and 100 put-outs, each expected number is the percentage itself and can
        // be checked against both counts.
        const std::vector<BBRefPositionLine> lines
            = bbRefPositionLines(c.summary, c.listed, 1985, 100, 100, 0, 0, 0, 0);
        // Guards the indexing below, and covers a lone DH, which yields no lines.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.summary;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].POS, c.lines[i].first) << c.summary;
            EXPECT_EQ(lines[i].PO, c.lines[i].second) << c.summary << " " << c.lines[i].first;
            EXPECT_EQ(lines[i].G, c.lines[i].second) << c.summary;
            EXPECT_EQ(lines[i].yearID, 1985);
        }
    }
}

} // namespace

TEST_F(BBRefPlayersTest, TheImportTakesEveryLineAsStintOneOfItsYear)
{
    // Converts the loader's result to PlayerSeasons, the same type the Lahman loader returns, so
    // both sources can go through one import.
    const PlayerSeasons baines = bbRefImportSeasons(loadBBRefPlayerSeasons(*db, "CHA", "Harold Baines*", "RF"));
    EXPECT_EQ(baines.kind, ImportKind::Batter);
    ASSERT_EQ(baines.batting.size(), 1u);
    EXPECT_EQ(baines.batting[0].stint, 1);
    EXPECT_EQ(baines.batting[0].AB, 640);
    EXPECT_EQ(baines.batting[0].GIDP, 23);
    ASSERT_EQ(baines.fielding.size(), 1u);
    EXPECT_EQ(baines.fielding[0].yearID, 1985);
    // Batting and fielding must agree on year and stint, because position totals are summed by
    // matching the two.
    EXPECT_EQ(baines.fielding[0].stint, 1);
    EXPECT_EQ(baines.fielding[0].POS, "RF");
    EXPECT_EQ(baines.fielding[0].G, 151); // 0.95 of 159: he was also a designated hitter
    EXPECT_EQ(baines.ImportSeasonYear, 1985);
    EXPECT_EQ(baines.ImportSeasonStint, 1);
    EXPECT_EQ(baines.listedCount(), 1);

    const PlayerSeasons burns = bbRefImportSeasons(loadBBRefPlayerSeasons(*db, "CHA", "Britt Burns", "P"));
    EXPECT_EQ(burns.kind, ImportKind::Pitcher);
    ASSERT_EQ(burns.pitching.size(), 1u);
    EXPECT_EQ(burns.pitching[0].stint, 1);
    EXPECT_EQ(burns.pitching[0].IPOuts, 681);
    EXPECT_EQ(burns.pitching[0].BF, 951);
    // The league is looked up by the position of the listed line.
    EXPECT_EQ(burns.listedLeague(0), "AL");
}
