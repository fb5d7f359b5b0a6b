// The Lahman player search and seasons grid: the player list and its filter, batter or pitcher,
// the defaults for empty counts, the outfield split and the season list's texts.
#include "league/addplayer/LahmanPlayerSeasons.h"
#include "league/addplayer/LahmanPlayerSearch.h"

#include "LahmanStub.h"

#include <gtest/gtest.h>

// Writes Lahman rows into a fresh LahmanStub, runs the player search or LoadLahmanPlayerSeasons
// over them, and compares the entries, season lines and list texts that come back; the last test
// formats a line built by hand instead. No rows pass from one test to another. Where a test loops
// over a table of cases, the stub is either filled before the loop and then only read, or built
// anew for each case. The expected numbers follow from the inserted counts, so changing a default
// or a rounding rule means working them out again.
TEST(LahmanPlayerSearch, FilterMatchesAnyPartOfTheDisplayNameIgnoringCase)
{
    LahmanStub lahman;
    const QStringList columns{"playerID", "nameFirst", "nameLast", "bats", "throws"};
    lahman.add("Master", columns, {"mattido01", "Don", "Mattingly", "L", "L"});
    lahman.add("Master", columns, {"smithoz01", "Ozzie", "Smith", "B", nullptr});
    // With no first name the display name is still first name, space, last name, which is why the
    // expected text is " Alone" with a leading space.
    lahman.add("Master", columns, {"nofirst01", nullptr, "Alone", nullptr, "R"});
    // A row without a playerID has nothing to load seasons by; the empty filter below must list
    // the other three and leave this one out.
    lahman.add("Master", columns, {nullptr, "No", "Key", "R", "R"});

    const struct {
        const char* filter;
        QStringList names;
    } cases[] = {
        {"", {"Don Mattingly", "Ozzie Smith", " Alone"}},
        {"matt", {"Don Mattingly"}},
        {"ie sm", {"Ozzie Smith"}},
        {"ALONE", {" Alone"}},
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (const LahmanPlayerEntry& entry : searchLahmanPlayers(lahman.db(), QString::fromLatin1(c.filter)))
            names << entry.name;
        EXPECT_EQ(names, c.names) << c.filter;
    }
    // The filter has to match here, since at(0) needs at least one entry.
    const auto smith = searchLahmanPlayers(lahman.db(), "smith").at(0);
    EXPECT_EQ(smith.bats, "B");
    EXPECT_EQ(smith.throws, "R"); // empty is right-handed
    // The value for both sides is the left and right values together: 255 + 65280 = 65535.
    // Throwing has no such value, so "B" gives none there.
    EXPECT_EQ(batsColourOf("B"), 65535);
    EXPECT_EQ(throwsColourOf("B"), std::nullopt);
    EXPECT_EQ(batsColourOf("L"), 255);
    EXPECT_EQ(throwsColourOf("R"), 65280);
}

TEST(LahmanPlayerSeasons, BatterOrPitcherByTheirRowCounts)
{
    // The cases sit on either side of one half: 5 pitching rows against 10 batting rows make a
    // pitcher, 4 against 10 do not. A single pitching row is enough when there is no batting.
    const struct {
        int batting;
        int pitching;
        ImportKind kind;
    } cases[] = {
        {10, 4, ImportKind::Batter},
        {10, 5, ImportKind::Pitcher},
        {0, 1, ImportKind::Pitcher},
        {3, 0, ImportKind::Batter},
    };
    for (const auto& c : cases) {
        LahmanStub lahman;
        // Each row gets a year of its own, so the number of rows is also the number of seasons
        // expected back.
        for (int year = 0; year < c.batting; ++year)
            lahman.batting("p", 1980 + year, 1, "NYA");
        for (int year = 0; year < c.pitching; ++year)
            lahman.pitching("p", 1980 + year, 1, {"G", "IPouts", "H"}, {10, 30, 10});
        const PlayerSeasons seasons = LoadLahmanPlayerSeasons(lahman.db(), "p");
        EXPECT_EQ(seasons.kind, c.kind) << c.batting << " batting, " << c.pitching << " pitching";
        // The list covers the chosen kind alone: with 10 batting and 5 pitching rows the count is
        // 5, not 15.
        EXPECT_EQ(seasons.listedCount(), c.kind == ImportKind::Pitcher ? c.pitching : c.batting);
    }
}

TEST(LahmanPlayerSeasons, EmptyBattingCountsTakeTheirDefaults)
{
    // Each column is filled on its own. In the first case 503 at-bats give 101 strikeouts, which
    // agrees with a fifth (100.6) rounded to nearest. In the second the recorded 77 stays while
    // the empty CS is still filled. With nothing recorded both come out as 0.
    const struct {
        QStringList columns;
        Params values;
        int SO;
        int CS;
    } cases[] = {
        {{"AB", "SB", "CS", "SO"}, {503, 5, nullptr, nullptr}, 101, 2},
        {{"AB", "SB", "CS", "SO"}, {503, 3, nullptr, 77}, 77, 1},
        {{"AB", "SB", "CS", "SO"}, {nullptr, nullptr, nullptr, nullptr}, 0, 0},
    };
    for (const auto& c : cases) {
        LahmanStub lahman;
        lahman.batting("b", 1985, 1, "NYA", c.columns, c.values);
        const BattingSeasonLine line = LoadLahmanPlayerSeasons(lahman.db(), "b").batting.at(0);
        EXPECT_EQ(line.SO, c.SO);
        EXPECT_EQ(line.CS, c.CS);
    }
}

TEST(LahmanPlayerSeasons, EmptyPitchingCountsTakeTheirDefaults)
{
    const QStringList columns{"G", "IPouts", "H", "ER", "R", "BAOpp", "BFP", "WP", "HBP", "ERA"};
    // First case: 200 hits at .250 give 800 at-bats, and 848 batters faced is 1.06 times that.
    // Without BAOpp, 768 is 0.96 of the 800 outs and hits together, and 814 is again 1.06 times
    // it, rounded. R of 0 beside 50 earned runs counts as missing and becomes 54, while 60 is
    // kept. The empty ERA becomes 4.44, not the 2.25 that 50 earned runs in 600 outs would give.
    const struct {
        Params values;
        int OppAB, BF, WP, OppHBP, OppRuns;
        double ERA;
    } cases[] = {
        {{6, 600, 200, 50, 0, 0.25, nullptr, nullptr, nullptr, nullptr}, 800, 848, 4, 4, 54, 4.44},
        {{2, 600, 200, 50, 60, nullptr, nullptr, nullptr, 1, 3.1}, 768, 814, 2, 1, 60, 3.1},
        {{2, 600, 200, 50, 60, nullptr, 900, 7, nullptr, 3.1}, 768, 900, 7, 2, 60, 3.1},
    };
    for (const auto& c : cases) {
        LahmanStub lahman;
        lahman.pitching("p", 1985, 1, columns, c.values);
        const PitchingSeasonLine line = LoadLahmanPlayerSeasons(lahman.db(), "p").pitching.at(0);
        EXPECT_EQ(line.OppAB, c.OppAB);
        EXPECT_EQ(line.BF, c.BF);
        EXPECT_EQ(line.WP, c.WP);
        EXPECT_EQ(line.OppHBP, c.OppHBP);
        EXPECT_EQ(line.OppRuns, c.OppRuns);
        EXPECT_DOUBLE_EQ(line.ERA, c.ERA);
    }
}

TEST(LahmanPlayerSeasons, OutfieldRowSplitsBySideGames)
{
    // A side with no games gets no entry. The side with the most games names the batting line's
    // position, and a tie such as 50 and 50 gives plain "OF".
    const struct {
        int left, centre, right;
        QStringList positions;
        QString POS;
    } cases[] = {
        {60, 30, 10, {"LF", "CF", "RF"}, "LF"}, {50, 50, 0, {"LF", "CF"}, "OF"},
        {0, 0, 0, {"1B"}, "1B"}, // no split: the next row's position
    };
    for (const auto& c : cases) {
        LahmanStub lahman;
        lahman.batting("o", 1985, 1, "NYA");
        // The outfield total to be shared out: 100 games, 200 putouts, 10 assists, 5 errors, 2
        // double plays. The left side's 60 games take 60 / 100 of each, so 120 putouts, 6 assists
        // and 3 errors.
        lahman.fielding("o", 1985, 1, "OF", 100, 200, 10, 5, 2);
        lahman.fielding("o", 1985, 1, "1B", 3, 20);
        if (c.left + c.centre + c.right > 0)
            lahman.add("FieldingOF", {"playerID", "yearID", "stint", "Glf", "Gcf", "Grf"},
                {"o", 1985, 1, c.left, c.centre, c.right});
        const PlayerSeasons seasons = LoadLahmanPlayerSeasons(lahman.db(), "o");
        QStringList positions;
        for (const FieldingEntry& entry : seasons.fielding)
            if (entry.POS != "1B")
                positions << entry.POS;
        // The loop above leaves first base out, so this case compares equal just when no outfield
        // entry remains.
        if (c.positions == QStringList{"1B"})
            positions << "1B";
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(seasons.batting.at(0).POS, c.POS);
        if (c.left == 60) {
            const FieldingEntry& left = seasons.fielding.at(0);
            EXPECT_EQ(left.G, 60);
            EXPECT_EQ(left.PO, 120);
            EXPECT_EQ(left.A, 6);
            EXPECT_EQ(left.E, 3);
            EXPECT_EQ(seasons.fielding.at(2).PO, 20); // RF: 200 x 0.1
        }
    }
}

TEST(LahmanPlayerSeasons, OutfieldSplitFromTheNewerSplitTable)
{
    LahmanStub lahman;
    lahman.batting("o", 1998, 1, "NYA");
    lahman.fielding("o", 1998, 1, "OF", 40, 80);
    lahman.add("FieldingOFSplit", {"playerID", "yearID", "stint", "POS", "G"}, {"o", 1998, 1, "CF", 30});
    lahman.add("FieldingOFSplit", {"playerID", "yearID", "stint", "POS", "G"}, {"o", 1998, 1, "RF", 10});
    const PlayerSeasons seasons = LoadLahmanPlayerSeasons(lahman.db(), "o");
    // Two entries, not three: the sides replace the combined OF row. Centre field has 30 of the 40
    // games and so 60 of the 80 putouts.
    ASSERT_EQ(seasons.fielding.size(), 2u);
    EXPECT_EQ(seasons.fielding.at(0).POS, "CF");
    EXPECT_EQ(seasons.fielding.at(0).PO, 60);
    EXPECT_EQ(seasons.batting.at(0).POS, "CF");
}

TEST(LahmanPlayerSeasons, EachStintKeepsItsOwnFieldingAndTheListNamesTheTeam)
{
    LahmanStub lahman;
    lahman.add("Teams", {"teamID", "yearID", "name"}, {"NYA", 1985, "New York Yankees"});
    lahman.batting("t", 1985, 1, "NYA", {"AB", "H"}, {300, 90});
    // No Teams row is written for SLN, so its list text falls back on the team ID. Its zero
    // at-bats must print as .000 and not divide by zero.
    lahman.batting("t", 1985, 2, "SLN", {"AB", "H", "BB"}, {0, 0, 0});
    lahman.batting("t", 1986, 1, "NYA");
    lahman.fielding("t", 1985, 1, "SS", 80);
    lahman.fielding("t", 1985, 2, "2B", 20);
    const PlayerSeasons seasons = LoadLahmanPlayerSeasons(lahman.db(), "t");
    ASSERT_EQ(seasons.fielding.size(), 2u);
    EXPECT_EQ(seasons.batting.at(0).POS, "SS");
    EXPECT_EQ(seasons.batting.at(1).POS, "2B");
    // 1986 has no fielding row, and the position of another year is not borrowed for it.
    EXPECT_EQ(seasons.batting.at(2).POS, "NA");
    EXPECT_EQ(seasons.ImportSeasonYear, 1986);
    // The year and the stint come from different rows here: 1986 has only stint 1, and the 2
    // belongs to 1985. Do not read the pair as the key of one season.
    EXPECT_EQ(seasons.ImportSeasonStint, 2);
    const QStringList items = lahmanSeasonListItems(lahman.db(), seasons);
    EXPECT_EQ(items.at(0),
        "1985 New York Yankees, POS: SS, AB: 300, R: 0, H: 90, HR: 0, RBI: 0, AVG: .300, OBP: .300, SB: 0");
    EXPECT_EQ(items.at(1), "1985 SLN, POS: 2B, AB: 0, R: 0, H: 0, HR: 0, RBI: 0, AVG: .000, OBP: .000, SB: 0");
}

TEST(LahmanPlayerSeasons, PitchingLineText)
{
    // The counts not set below must start at zero, since the text prints them as CG: 0, SHO: 0 and
    // so on.
    PitchingSeasonLine line;
    line.yearID = 1985;
    line.W = 24;
    line.L = 4;
    line.ERA = 1.53;
    line.Games = 35;
    line.IPOuts = 601;
    EXPECT_EQ(pitchingLineText(line, "New York Mets"),
        "1985 New York Mets, W: 24, L: 4, ERA: 1.53, G: 35, CG: 0, SHO: 0, SV: 0, IP: 200.1, BB: 0, SO: 0");
    // The digit after the point counts leftover outs, not tenths: 601 is 3 x 200 + 1, so "200.1".
    // Full innings carry no point, and a negative count reads as "0".
    const struct {
        int outs;
        const char* text;
    } innings[] = {{601, "200.1"}, {602, "200.2"}, {600, "200"}, {0, "0"}, {-3, "0"}};
    for (const auto& c : innings)
        EXPECT_EQ(seasonInningsText(c.outs), c.text);
    // The zero before the point is dropped below one, but a whole 1 keeps its digit. The third
    // decimal is rounded, so .3126 gives .313.
    EXPECT_EQ(seasonAverageText(1), "1.000");
    EXPECT_EQ(seasonAverageText(0.3126), ".313");
}
