// A team's statistics: the pairing of a pitcher's two records, the fielding groups, the totals
// row and the logo read from a small season.
#include "reports/teamstats/TeamStatsModel.h"
#include "reports/teamstats/TeamStatsWriters.h"

#include "platform/db/DbError.h"
#include "reports/kit/ReportFormat.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Hands small hand-made records to buildTeamStats and checks the lines it returns, then goes
// through loadTeamStats with a season database on disk. The pairing and fielding tests need no
// database: pitcher records go in as the second argument and fielding records as the third, and
// one pitcher record feeds both a pitching and a batting line. The TeamStatsLoad tests share a
// season with one club, Boston, to which they add players before loading. Rates are mostly
// compared as masked text, so the expected values include the rounding a reader sees.
PitcherRecord pitcher(const QString& name, int outs, int er, int w = 0, int l = 0)
{
    PitcherRecord p;
    p.playerName = name;
    p.IPOuts = qint16(outs);
    p.ER = qint16(er);
    p.W = qint16(w);
    p.L = qint16(l);
    return p;
}

// The position is passed on as given, with its trailing blank, because the grouping depends on it.
// The stored 0.5 differs from what the counts in these tests would give, so finding it in a line
// proves that the stored figure was taken over.
FieldingStatsRecord fielding(const QString& name, const QString& position, int g, int po, int a, int e, int gdp = 0)
{
    FieldingStatsRecord f;
    f.PlayerName = name;
    f.Position = position;
    f.GamesAtPos = qint16(g);
    f.PutOuts = qint16(po);
    f.Assists = qint16(a);
    f.Errors = qint16(e);
    f.GreatDefensivePlays = qint16(gdp);
    f.FieldingPct = 0.5; // stored, shown only for a line of one record
    return f;
}

// Names come back in the model's order, so a comparison also checks where a line stands.
QStringList namesOf(const std::vector<PitchingLine>& lines)
{
    QStringList names;
    for (const PitchingLine& line : lines)
        names << line.name;
    return names;
}

QStringList namesOf(const std::vector<FieldingLine>& lines)
{
    QStringList names;
    for (const FieldingLine& line : lines)
        names << line.name;
    return names;
}

// Runs pairs of records through the model and checks the four figures worked out from their sums.
// In the no-outs case the three earned runs must not lead to a division by zero: the ERA is shown
// as 0.00.
TEST(TeamStatsPairing, APitcherOnTwoRecordsIsOneLineWithRatesFromTheSums)
{
    struct Case {
        const char* what;
        PitcherRecord first;
        PitcherRecord second;
        const char* ip;
        const char* era;
        const char* whip;
        const char* pct;
    };
    // One walk here and one hit on the other record put two men on base over four outs: 2 / 1.333
    // = 1.50.
    PitcherRecord walksAndHit = pitcher("Cole", 2, 0);
    walksAndHit.OppBB = 1;
    PitcherRecord hit = pitcher("Cole", 2, 0);
    hit.OppHits = 1;
    // The ERA counts a single out as 0.333 of an inning, so one earned run gives 9 / 0.333 = 27.03
    // and not 27.00. Two outs give 9 / 0.667 = 13.49. Decisions of 3-1 and 0-3 give 3 / 7 = .429.
    const Case cases[] = {
        {"innings for the ERA take 0.333 for one out", pitcher("Cole", 10, 2), pitcher("Cole", 0, 0), "3.1", "5.40",
            "0.00", ".000"},
        {"one out and one earned run", pitcher("Cole", 1, 1), pitcher("Cole", 0, 0), "0.1", "27.03", "0.00", ".000"},
        {"two outs and one earned run", pitcher("Cole", 1, 1), pitcher("Cole", 1, 0), "0.2", "13.49", "0.00", ".000"},
        {"WHIP over exact outs", walksAndHit, hit, "1.1", "0.00", "1.50", ".000"},
        {"no outs, no decisions", pitcher("Cole", 0, 3), pitcher("Cole", 0, 0), "0", "0.00", "0.00", ".000"},
        {"decisions summed", pitcher("Cole", 27, 3, 3, 1), pitcher("Cole", 27, 0, 0, 3), "18", "1.50", "0.00", ".429"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PitcherRecord first = c.first;
        first.Pct = 0.9; // stored figures are not used for a combined line
        first.ERA = 9.9;
        // Another pitcher stands between the two records, so pairing cannot rely on neighbours.
        // The combined line takes the place of the first record.
        const TeamStatsModel model = buildTeamStats({}, {first, pitcher("Other", 3, 0), c.second}, {}, {});
        ASSERT_EQ(namesOf(model.pitchers), QStringList({"Cole", "Other"}));
        const PitchingLine& line = model.pitchers[0];
        EXPECT_EQ(inningsText(line.IPOuts), c.ip);
        EXPECT_EQ(maskedText(line.ERA, Mask::TwoDecimals), c.era);
        EXPECT_EQ(maskedText(line.WHIP, Mask::TwoDecimals), c.whip);
        EXPECT_EQ(maskedText(line.Pct, Mask::Rate), c.pct);
    }
}

// Three records of "Cole" surround one of "cole". Names are compared with their letter case, so
// the lone record must neither join the others nor lose its stored rates.
TEST(TeamStatsPairing, EveryRecordOfANameCombinesAndLetterCaseKeepsThemApart)
{
    PitcherRecord first = pitcher("Cole", 3, 1);
    // The flag is stored as a number, with -1 for a man who has left.
    first.NoLongerWithTeam = -1;
    first.Pct = 0.25;
    PitcherRecord lone = pitcher("cole", 6, 0);
    lone.Pct = 0.75;
    lone.ERA = 1.23;
    const TeamStatsModel model
        = buildTeamStats({}, {first, lone, pitcher("Cole", 3, 0), pitcher("Cole", 300, 100)}, {}, {});
    ASSERT_EQ(namesOf(model.pitchers), QStringList({"Cole", "cole"}));
    // A starter's and a reliever's record and a third from a trade back: one line of all three.
    EXPECT_EQ(model.pitchers[0].IPOuts, 306);
    // The earned runs are 1 + 0 + 100, just as the outs are 3 + 3 + 300.
    EXPECT_EQ(model.pitchers[0].ER, 101);
    EXPECT_FALSE(model.pitchers[0].noLongerWithTeam); // back with the club on a later record
    // A pitcher of one record keeps his stored rates.
    EXPECT_EQ(model.pitchers[1].Pct, 0.75);
    EXPECT_EQ(model.pitchers[1].ERA, 1.23);
    // The batting lines are paired the same way: four records make two lines.
    ASSERT_EQ(model.pitcherBatting.size(), 2u);
}

// "*" says the man has left the club: every record of his on it has left, whichever comes first.
TEST(TeamStatsPairing, AManIsMarkedGoneOnlyWhenEveryRecordOfHisHasLeftTheClub)
{
    struct Case {
        const char* what;
        // One entry stands for one record, in the order the records are handed over.
        std::vector<bool> gone;
        bool marked;
    };
    // Both mixed orders are needed: taking the first record's flag would fail "traded away and
    // back", and taking the last one's would fail the case after it.
    const Case cases[] = {
        {"traded away", {true}, true},
        {"traded away and back", {true, false}, false},
        {"his starter's record traded, his reliever's still here", {false, true}, false},
        {"traded away, back and away again", {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PitcherRecord> records;
        for (const bool gone : c.gone) {
            PitcherRecord record = pitcher("Cole", 3, 0);
            record.NoLongerWithTeam = gone ? -1 : 0;
            records.push_back(record);
        }
        const TeamStatsModel model = buildTeamStats({}, records, {}, {});
        ASSERT_EQ(model.pitchers.size(), 1u);
        EXPECT_EQ(model.pitchers[0].noLongerWithTeam, c.marked);
        // The batting line is built from the same records and must carry the same mark as the
        // pitching line.
        EXPECT_EQ(model.pitcherBatting[0].noLongerWithTeam, c.marked);
    }
}

// Different Lahman ids keep equal names apart. The first and third records share an id and join
// across the one between them, 30 + 9 = 39 outs, while the other man keeps his 60.
TEST(TeamStatsPairing, TwoMenOfOneNameStandOnTwoLines)
{
    const auto record = [](int outs, const char* lahmanID) {
        PitcherRecord p = pitcher("Bobby Jones", outs, 0);
        p.LahmanPlayerID = lahmanID;
        return p;
    };
    const TeamStatsModel model
        = buildTeamStats({}, {record(30, "jonesbo03"), record(60, "jonesbo04"), record(9, "jonesbo03")}, {}, {});
    ASSERT_EQ(namesOf(model.pitchers), QStringList({"Bobby Jones", "Bobby Jones"}));
    EXPECT_EQ(model.pitchers[0].IPOuts, 39) << "one man's two records make his line";
    EXPECT_EQ(model.pitchers[1].IPOuts, 60);
}

// Checks two combined lines: one without an at bat, where the averages have nothing to divide by,
// and one with hits of several kinds.
TEST(TeamStatsPairing, ACombinedBattingLineTakesItsRatesFromTheSummedCounts)
{
    PitcherRecord walks = pitcher("Cole", 0, 0);
    // Two walks and no at bats: on base 2 of 2 times gives 1.000, while average and slugging fall
    // back to 0, so OPS is 1.000 and RC is 0.
    walks.BB = 2;
    walks.Games = 4;
    walks.Avg = 0.5; // stored, not used
    PitcherRecord other = pitcher("Cole", 0, 0);
    other.Games = 3;
    BattingLine line = buildTeamStats({}, {walks, other}, {}, {}).pitcherBatting[0];
    EXPECT_EQ(line.G, 7);
    EXPECT_EQ(maskedText(line.Avg, Mask::Rate), ".000");
    EXPECT_EQ(maskedText(line.OBP, Mask::Rate), "1.000");
    EXPECT_EQ(maskedText(line.SLG, Mask::Rate), ".000");
    EXPECT_EQ(maskedText(line.OPS, Mask::Rate), "1.000");
    EXPECT_EQ(maskedText(line.RC, Mask::OneDecimal), "0.0");

    // 8 at bats: a single, a double, a home run, a walk and a hit batsman.
    PitcherRecord hits = pitcher("Cole", 0, 0);
    // These five at bats hold a single and a double. Total bases over both records are 1 + 2 + 4 =
    // 7, and the times on base are 3 hits, a walk and a hit batsman, 5 of 10.
    hits.AB = 5;
    hits.H = 2;
    hits.Doubles = 1;
    hits.BB = 1;
    PitcherRecord more = pitcher("Cole", 0, 0);
    more.AB = 3;
    more.H = 1;
    more.HR = 1;
    more.HBP = 1;
    line = buildTeamStats({}, {hits, more}, {}, {}).pitcherBatting[0];
    EXPECT_EQ(maskedText(line.Avg, Mask::Rate), ".375"); // 3 / 8
    EXPECT_EQ(maskedText(line.OBP, Mask::Rate), ".500"); // 5 / 10
    EXPECT_EQ(maskedText(line.SLG, Mask::Rate), ".875"); // 7 / 8
    EXPECT_EQ(maskedText(line.OPS, Mask::Rate), "1.375");
    EXPECT_EQ(maskedText(line.RC, Mask::OneDecimal), "3.5"); // 0.5 x 0.875 x 8
}

// Fielding records are sorted into nine groups in a fixed order, which the indexes below rely on:
// 0 is the pitchers, 1 the catchers and 8 right field. Records of one man are summed in the
// pitchers' group, while his two right field records stay on two lines.
TEST(TeamStatsFielding, NineGroupsAndPitchersPairOnlyWithPitchers)
{
    // The position code is matched with its padding, "P " and "C ", so a bare "P" finds no group,
    // and neither does "DH".
    const std::vector<FieldingStatsRecord> lines{
        fielding("Rivers", "RF", 40, 60, 2, 1), fielding("Rivers", "P ", 10, 3, 5, 1),
        fielding("Ames", "P ", 10, 3, 5, 1, 0), fielding("Cole", "C ", 90, 500, 40, 5),
        fielding("Ames", "P ", 12, 4, 6, 0, 1), fielding("Ames", "P ", 1, 1, 1, 1), // a third line adds its own
        fielding("Bare", "P", 1, 1, 1, 1), // no trailing blank: no group
        fielding("Hitter", "DH", 1, 1, 1, 1), fielding("Rivers", "RF", 2, 1, 0, 0), // other positions never pair
    };
    const TeamStatsModel model = buildTeamStats({}, {}, lines, {});
    QStringList titles;
    for (const FieldingGroup& group : model.fielding)
        titles << group.title;
    EXPECT_EQ(titles, QStringList({"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));
    // This flag selects the layout with the extra catcher's columns.
    EXPECT_TRUE(model.fielding[1].catcherLayout);
    EXPECT_FALSE(model.fielding[0].catcherLayout);

    // The pitcher's line stands alone although his "RF" line comes first.
    ASSERT_EQ(namesOf(model.fielding[0].lines), QStringList({"Rivers", "Ames"}));
    EXPECT_EQ(model.fielding[0].lines[0].G, 10);
    // A single record keeps its stored percentage; worked out from the counts it would be 8 / 9.
    EXPECT_EQ(model.fielding[0].lines[0].FieldingPct, 0.5);
    const FieldingLine& ames = model.fielding[0].lines[1];
    // Three records are summed: 10 + 12 + 1 games.
    EXPECT_EQ(ames.G, 23);
    EXPECT_EQ(ames.PO, 8);
    EXPECT_EQ(ames.A, 12);
    EXPECT_EQ(ames.E, 2);
    EXPECT_EQ(ames.GDP, 1);
    // The summed counts give (8 + 12) / (8 + 12 + 2) = .909, not the stored 0.5.
    EXPECT_EQ(maskedText(ames.FieldingPct, Mask::Rate), ".909");
    EXPECT_EQ(namesOf(model.fielding[8].lines), QStringList({"Rivers", "Rivers"}));
    EXPECT_EQ(model.fielding[1].lines.size(), 1u);

    // A combined pair without chances has a percentage of 0.
    const TeamStatsModel empty
        = buildTeamStats({}, {}, {fielding("Ames", "P ", 1, 0, 0, 0), fielding("Ames", "P ", 1, 0, 0, 0)}, {});
    EXPECT_EQ(empty.fielding[0].lines[0].FieldingPct, 0.0);
}

// The fielding records made here carry no Lahman id. Their playerID leads to a pitcher record, and
// that record's Lahman id decides whose line it is: 134 and 135 belong to one man, so his games
// are 20 + 5 = 25, while 283 stands alone with 30.
TEST(TeamStatsFielding, TwoMenOfOneNameFieldOnTwoLinesAndOneMansTwoRecordsOnOne)
{
    const auto record = [](std::int32_t id, const char* lahmanID) {
        PitcherRecord p = pitcher("Bobby Jones", 0, 0);
        p.playerID = id;
        p.LahmanPlayerID = lahmanID;
        return p;
    };
    const auto line = [](std::int32_t id, int games) {
        FieldingStatsRecord f = fielding("Bobby Jones", "P ", games, 1, 1, 0);
        f.playerID = id;
        f.playerType = "P";
        return f;
    };
    const TeamStatsModel model
        = buildTeamStats({}, {record(283, "jonesbo03"), record(134, "jonesbo04"), record(135, "jonesbo04")},
            {line(283, 30), line(134, 20), line(135, 5)}, {});
    ASSERT_EQ(model.fielding[0].lines.size(), 2u);
    EXPECT_EQ(model.fielding[0].lines[0].G, 30);
    EXPECT_EQ(model.fielding[0].lines[1].G, 25);
}

// Gives each test its own folder and season database, so rows and logo files added by one test do
// not reach the next.
class TeamStatsLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The season has to exist in the folder before it is opened, and the builder writes
        // through the open database.
        db = Database::open(folder.addSeason("1985 Season", true));
        builder = std::make_unique<SeasonBuilder>(*db);
        builder->addLeague(1, "American League", "AL");
        // Wins and losses make 162 games while the stored Games is 165, so a test can tell the two
        // apart. Three fields are left without a value on purpose, and the image name mixes upper
        // and lower case for the logo lookup.
        bosIdx = builder->addTeam("BOS", "Boston",
            {{"lgIdx", 1}, {"W", 90}, {"L", 72}, {"Pct", 0.556}, {"RF", 800}, {"RA", 700}, {"AB", 5500}, {"H", 1500},
                {"2B", 300}, {"3B", 30}, {"IPOuts", 4350}, {"Games", 165}, {"oppH", 1400}, {"PutOuts", Value()},
                {"FieldingPct", Value()}, {"GreatDefensivePlays", Value()}, {"ImageFile", "Red Sox.PNG"}});
        rules.DataPath = folder.path();
    }

    // The folder is declared first and therefore destroyed last, after the builder and the
    // database that was opened inside it.
    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
    RosterLoadRules rules;
    qint32 bosIdx = 0;
};

// Loads one club from tables that also hold players of another, first without and then with the
// logo file in place.
TEST_F(TeamStatsLoad, ReadsThePlayersTheTotalsRowAndTheLogo)
{
    builder->addBatter("BOS", "Ann Able", {{"AB", 100}, {"H", 30}, {"Avg", 0.3}});
    builder->addBatter("BOS", "Bo Baker", {{"NoLongerWithTeam", -1}, {"vsRightOPS", 0.85}});
    // This batter and the fielder "Far Away" belong to another club and must not show up in
    // Boston's lists.
    builder->addBatter("NYA", "Elsewhere");
    builder->addPitcher("BOS", "Carl Cole", {{"IPOuts", 10}, {"ER", 2}, {"AB", 3}});
    // A second record without outs leaves the pitching sum at 10 but raises his at bats to 3 + 1 =
    // 4.
    builder->addPitcher("BOS", "Carl Cole", {{"IPOuts", 0}, {"AB", 1}});
    // The blank in 'P ' is needed, because without it the record would fall into no group.
    db->execute(QStringLiteral("INSERT INTO FieldingStats (TeamID, playerName, Position, GamesAtPos, PutOuts) "
                               "VALUES ('BOS', 'Carl Cole', 'P ', 4, 1), ('NYA', 'Far Away', 'P ', 1, 1)"));

    LoadedTeamStats loaded = loadTeamStats(*db, Source::Season, rules, {bosIdx, "BOS"});
    ASSERT_TRUE(loaded.totalsFound);
    const TeamStatsModel& model = loaded.model;
    EXPECT_EQ(model.teamName, "Boston");
    ASSERT_EQ(model.batters.size(), 2u);
    EXPECT_EQ(model.batters[0].H, 30);
    EXPECT_TRUE(model.batters[1].noLongerWithTeam);
    // The split lines run parallel to the batters, so index 1 is Bo Baker in both lists.
    EXPECT_EQ(model.vsRight[1].OPS, 0.85);
    ASSERT_EQ(model.pitchers.size(), 1u);
    EXPECT_EQ(model.pitchers[0].IPOuts, 10);
    EXPECT_EQ(model.pitcherBatting[0].AB, 4);
    EXPECT_EQ(namesOf(model.fielding[0].lines), QStringList({"Carl Cole"}));
    // Games played are wins plus losses, 90 + 72, and not the stored Games.
    EXPECT_EQ(model.totals.gamesPlayed(), 162);
    EXPECT_EQ(model.totals.Games, 165);
    EXPECT_EQ(model.totals.Doubles, 300);
    EXPECT_EQ(model.totals.oppH, 1400);
    EXPECT_EQ(model.totals.PutOuts, 0); // a field without a value reads 0
    EXPECT_EQ(model.totals.FieldingPct, 0.0);
    // The logo file is not there yet.
    EXPECT_TRUE(model.logoPath.isEmpty());

    QDir(folder.path()).mkpath(QStringLiteral("Team Images"));
    // The file on disk is in lower case while the season names "Red Sox.PNG". The lookup ignores
    // case and returns the name as it is on disk.
    QFile logo(folder.path() + QStringLiteral("/Team Images/red sox.png"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    // An empty file is enough, since the test only checks that its path is found.
    logo.close();
    // The logo is looked up during loading, so the model loaded earlier keeps its empty path and a
    // new load is needed.
    EXPECT_EQ(loadTeamStats(*db, Source::Season, rules, {bosIdx, "BOS"}).model.logoPath,
        folder.path() + QStringLiteral("/Team Images/red sox.png"));
}

// Gives the tournament row figures unlike the season's, 20 runs against 800 and 3 + 1 = 4 games
// against 162, so the totals show which table they were read from.
TEST_F(TeamStatsLoad, TotalsComeFromTheSourcesTableAndTheLogoFromTheSeason)
{
    builder->makeTournament({"BOS"});
    builder->update("TourneyTeams", "teamID", "BOS", {{"W", 3}, {"L", 1}, {"RF", 20}});
    QDir(folder.path()).mkpath(QStringLiteral("Team Images"));
    QFile logo(folder.path() + QStringLiteral("/Team Images/Red Sox.PNG"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.close();
    const LoadedTeamStats loaded = loadTeamStats(*db, Source::Tournament, rules, {bosIdx, "BOS"});
    ASSERT_TRUE(loaded.totalsFound);
    EXPECT_EQ(loaded.model.totals.RF, 20);
    EXPECT_EQ(loaded.model.totals.gamesPlayed(), 4);
    EXPECT_FALSE(loaded.model.logoPath.isEmpty());
}

// The same name stands in both clubs with different at bats. The two records are not added
// together, and only the club he left shows him as gone. The second half writes both clubs to one
// page.
TEST_F(TeamStatsLoad, ATradedPlayerStandsWithBothClubsAndTheGuestPageHoldsBothDocuments)
{
    const qint32 nyaIdx = builder->addTeam("NYA", "New York", {{"lgIdx", 1}, {"W", 70}, {"L", 92}});
    builder->addBatter("BOS", "Traded Tom", {{"AB", 40}, {"NoLongerWithTeam", -1}});
    builder->addBatter("NYA", "Traded Tom", {{"AB", 60}});
    const TeamStatsModel boston = loadTeamStats(*db, Source::Season, rules, {bosIdx, "BOS"}).model;
    const TeamStatsModel newYork = loadTeamStats(*db, Source::Season, rules, {nyaIdx, "NYA"}).model;
    ASSERT_EQ(boston.batters.size(), 1u);
    EXPECT_TRUE(boston.batters[0].noLongerWithTeam);
    EXPECT_EQ(boston.batters[0].AB, 40);
    ASSERT_EQ(newYork.batters.size(), 1u);
    EXPECT_FALSE(newYork.batters[0].noLongerWithTeam);
    EXPECT_EQ(newYork.batters[0].AB, 60);

    const QString path = folder.path() + "/" + GuestTeamStatsPageName;
    // The clubs appear on the page in the order of this list, New York first, whatever order they
    // were added in.
    ASSERT_TRUE(writeGuestTeamStatsPage(
        *db, Source::Season, rules, {{{nyaIdx, "NYA"}, "New York"}, {{bosIdx, "BOS"}, "Boston"}}, std::nullopt, path));
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.startsWith("<HTML>\r\n<BODY>\r\n<H3><CENTER>New York Team Stats</CENTER></H3>"));
    // One complete document per club follows the other in the same file, so the opening tag occurs
    // twice.
    EXPECT_EQ(text.count("<HTML>"), 2);
    EXPECT_TRUE(text.contains("</HTML>\r\n<HTML>\r\n<BODY>\r\n<H3><CENTER>Boston Team Stats</CENTER></H3>"));
    // Boston names an image, but no such file was created in this test, so the page gets no
    // picture.
    EXPECT_FALSE(text.contains("<img"));
}

// The totals need exactly one row for the index. With none or with two, loading still returns a
// model, its totals are zero and totalsFound is false.
TEST_F(TeamStatsLoad, NoRowOrTwoRowsForTheIndexGiveZerosAndSaySo)
{
    // No team was added with this index, so the lookup finds nothing.
    const LoadedTeamStats missing = loadTeamStats(*db, Source::Season, rules, {bosIdx + 40, "XXX"});
    EXPECT_FALSE(missing.totalsFound);
    EXPECT_EQ(missing.model.totals.RF, 0);

    // A tournament row copied twice for one index.
    builder->makeTournament({"BOS"});
    // Copying the table into itself leaves two rows for Boston's index; neither is picked over the
    // other.
    db->execute(QStringLiteral("INSERT INTO TourneyTeams SELECT * FROM TourneyTeams"));
    const LoadedTeamStats doubled = loadTeamStats(*db, Source::Tournament, rules, {bosIdx, "BOS"});
    EXPECT_FALSE(doubled.totalsFound);
    EXPECT_EQ(doubled.model.totals.W, 0);
}

} // namespace
