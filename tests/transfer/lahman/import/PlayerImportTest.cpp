// The batter, pitcher and fielding passes on small clubs: what each kind of Lahman line leaves
// in the season, the estimates of missing counts, outfield splits and players without names.
#include "ImportFixture.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/import/PitcherImport.h"

namespace {

// The club, its roster and the rows staged by the helpers below all carry this year, so they
// belong to the same season.
constexpr int Year = 1985;

// One AL club "AAA" of 1985 and whatever players a test gives it.
struct ClubImport {
    // The members are initialised before this body runs, so staging is ready. The roster supplies
    // the players a club needs besides those under test.
    ClubImport()
    {
        staging.addTeam(Year, "AL", "AAA");
        staging.addPlayableRoster(Year, "AAA");
    }

    // Inserts a row of defaults first and then overwrites the columns named in more, so a column
    // given in both places ends with the value from more. A Value() there empties the column,
    // which is how a test stages an unknown count.
    void batting(const char* playerId, int stint, Value ab, Columns more = {})
    {
        staging.add("Batting",
            {{"playerID", playerId}, {"yearID", Year}, {"stint", stint}, {"teamID", "AAA"}, {"lgID", "AL"}, {"G", 100},
                {"AB", ab}});
        // The row just inserted is found as the one with the highest ord, so nothing else may add
        // to Batting in between. A column name cannot be bound as a parameter, so it is quoted
        // into the text while the value is bound.
        for (const auto& [column, value] : more)
            staging.db().execute(QStringLiteral("UPDATE Batting SET %1 = ? WHERE ord = (SELECT max(ord) FROM Batting)")
                                     .arg(quoteIdentifier(column)),
                {value});
    }

    // The defaults describe a reliever with 50 hits at .250, which makes 200 at-bats against him.
    // IPouts has no default: each caller has to give it, because the innings filter depends on it.
    void pitching(const char* playerId, int stint, Columns columns)
    {
        staging.add("Pitching",
            {{"playerID", playerId}, {"yearID", Year}, {"stint", stint}, {"teamID", "AAA"}, {"lgID", "AL"}, {"G", 30},
                {"GS", 0}, {"H", 50}, {"BB", 20}, {"ER", 10}, {"BFP", 300}, {"R", 12}, {"BAOpp", 0.25}});
        for (const auto& [column, value] : columns)
            staging.db().execute(
                QStringLiteral("UPDATE Pitching SET %1 = ? WHERE ord = (SELECT max(ord) FROM Pitching)")
                    .arg(quoteIdentifier(column)),
                {value});
    }

    // PB is not set here, so it stays null unless a caller gives it. The four counts have small
    // defaults that a test can recognise when it does not care about them.
    void fielding(const char* playerId, int stint, const char* pos, int games, Columns more = {})
    {
        staging.add("Fielding",
            {{"playerID", playerId}, {"yearID", Year}, {"stint", stint}, {"teamID", "AAA"}, {"lgID", "AL"},
                {"Pos", pos}, {"G", games}, {"PO", 10}, {"A", 5}, {"E", 1}, {"DP", 2}});
        for (const auto& [column, value] : more)
            staging.db().execute(
                QStringLiteral("UPDATE Fielding SET %1 = ? WHERE ord = (SELECT max(ord) FROM Fielding)")
                    .arg(quoteIdentifier(column)),
                {value});
    }

    // Loads the club list afresh, imports and hands back the database of the new build. The
    // reference comes from outcome.build, which the next run() replaces, so a test must be done
    // with one result before it asks for another. The default options carry the filters: 90 outs
    // and 50 at-bats.
    Database& run(LahmanImportOptions options = importOptions("Club", 90, 50), const char* seasonTeamId = nullptr)
    {
        list = LoadLahmanTeams(staging.db(), false);
        selectAll(list);
        // Renames the first club of the list, which is AAA in the test that passes an id.
        if (seasonTeamId)
            list[0].SeasonTeamID = seasonTeamId;
        outcome = importLahmanSeason(*program, staging.db(), list, options);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        // ASSERT_TRUE cannot be used in a function that returns a value. Throwing ends the test
        // before the build of a failed import is dereferenced.
        if (!outcome.ok())
            throw std::runtime_error("import failed");
        return outcome.build->db();
    }

    TestDataFolder folder;
    // Needs folder, so it has to be declared after it. Destruction runs the other way: the outcome
    // with its build goes first, then the program, then the folder.
    std::unique_ptr<Program> program = folder.makeProgram();
    StagingFixture staging;
    LahmanTeamList list;
    LahmanImportOutcome outcome;
};

} // namespace

TEST(PlayerImport, EachBattingRowIsKeptOrDroppedByTheFilters)
{
    // Min IP 30 (90 outs), Min AB 50.
    const struct {
        const char* player;
        // The filter is strict: 51 at-bats pass and 50 do not.
        int ab;
        // Strict as well: 91 outs pass and 90 do not. When empty, no Pitching row is staged at
        // all.
        std::optional<int> outs; // a Pitching row with these outs
        // The position with the most games counts. With 3 outs each, batarm is mainly a pitcher
        // and joins neither roster, while third, with 120 games at 3B against 2 at P, is a batter.
        std::vector<std::pair<const char*, int>> positions; // fielding lines and games
        // A pitcher who passes keeps his batting line however few his at-bats, as arm91 does with
        // 20. He becomes a roster batter as well only in the case without fielding lines, arm91nf;
        // twoway is a pitcher alone in spite of 300 at-bats and 100 games in right field.
        int lahmanBatting, zoltBatters, zoltPitchers;
    } cases[] = {
        {"hitter51", 51, {}, {{"1B", 40}}, 1, 1, 0},
        {"hitter50", 50, {}, {{"1B", 40}}, 0, 0, 0},
        {"arm91", 20, 91, {{"P", 30}}, 1, 0, 1},
        {"arm91nf", 20, 91, {}, 1, 1, 1},
        {"arm90", 20, 90, {{"P", 30}}, 0, 0, 0},
        {"batarm", 400, 3, {{"P", 40}, {"3B", 10}}, 1, 0, 0},
        {"third", 400, 3, {{"3B", 120}, {"P", 2}}, 1, 1, 0},
        {"twoway", 300, 200, {{"RF", 100}, {"P", 20}}, 1, 0, 1},
    };
    // All cases share one club and one import, so the player ids are what keeps their results
    // apart.
    ClubImport club;
    for (const auto& c : cases) {
        club.staging.addPlayer(c.player);
        club.batting(c.player, 1, c.ab);
        if (c.outs)
            club.pitching(c.player, 1, {{"IPouts", *c.outs}});
        for (const auto& [pos, games] : c.positions)
            club.fielding(c.player, 1, pos, games);
    }
    Database& db = club.run();
    for (const auto& c : cases) {
        EXPECT_EQ(countRows(db, "LahmanBatting", "playerID = ?", {c.player}), c.lahmanBatting) << c.player;
        EXPECT_EQ(countRows(db, "ZOLTBatters", "LahmanPlayerID = ?", {c.player}), c.zoltBatters) << c.player;
        EXPECT_EQ(countRows(db, "ZOLTPitchers", "LahmanPlayerID = ?", {c.player}), c.zoltPitchers) << c.player;
        // The roster count can serve for the Lahman lines too because these pitchers have 0 starts
        // in 30 games. A pitcher who is both starter and reliever would have two roster rows for
        // one line.
        EXPECT_EQ(countRows(db, "LahmanPitching", "playerID = ?", {c.player}), c.zoltPitchers) << c.player;
    }
    // An imported pitcher's lines are all written; the pitcher left out by the innings filter
    // who batted enough has his written once, by the batter pass.
    EXPECT_EQ(countRows(db, "LahmanFielding", "playerID = 'twoway'"), 2);
    EXPECT_EQ(countRows(db, "LahmanFielding", "playerID = 'batarm'"), 2);
    // He was staged with a line at first base, but a batter dropped by the filter takes his
    // fielding with him.
    EXPECT_EQ(countRows(db, "LahmanFielding", "playerID = 'hitter50'"), 0);
}

// An unknown count is filled in from a related one where there is one, becomes 0 where there is
// none, and in a few columns stays null. The expected numbers below pin down which column does
// what.
TEST(PlayerImport, MissingCountsAreEstimatedOrZero)
{
    ClubImport club;
    club.staging.addPlayer("thief");
    // 10 steals give 4 times caught and 400 at-bats give 80 strikeouts. Home runs have nothing to
    // be estimated from and become 0.
    club.batting("thief", 1, 400, {{"SB", 10}, {"CS", Value()}, {"SO", Value()}, {"HR", Value()}});
    club.staging.addPlayer("blank");
    // Caught stealing depends on steals, so with both unknown both must end as 0. Games stay null,
    // not 0.
    club.batting("blank", 1, 100, {{"SB", Value()}, {"CS", Value()}, {"G", Value()}});
    club.staging.addPlayer("starter");
    // Batters faced and runs are 0 here, not null, and a 0 beside 600 outs counts as unknown and
    // is estimated.
    club.pitching("starter", 1, {{"IPouts", 600}, {"G", 30}, {"GS", 30}, {"BFP", 0}, {"R", 0}, {"ER", 20}});
    club.staging.addPlayer("noaverage");
    // Without an opponents' average the at-bats cannot come from hits / average. The expected
    // 182.4 equals 0.96 x (150 outs + 40 hits).
    club.pitching("noaverage", 1, {{"IPouts", 150}, {"H", 40}, {"BAOpp", Value()}, {"BFP", Value()}, {"R", 5}});
    Database& db = club.run();

    auto thief = db.openRecordset("SELECT CS, SO, HR, G FROM LahmanBatting WHERE playerID = 'thief'");
    EXPECT_EQ(thief["CS"].toInt64(), 4);
    EXPECT_EQ(thief["SO"].toInt64(), 80);
    EXPECT_EQ(thief["HR"].toInt64(), 0);
    auto blank = db.openRecordset("SELECT SB, CS, G FROM LahmanBatting WHERE playerID = 'blank'");
    EXPECT_EQ(blank["SB"].toInt64(), 0);
    EXPECT_EQ(blank["CS"].toInt64(), 0);
    EXPECT_TRUE(blank["G"].isNull());

    // H 50 at .250: 200 at-bats against him; 1.06 x (200 + 20 walks) faced; 1.08 x 20 earned runs.
    auto starter = db.openRecordset("SELECT OppAB, BFP, R FROM LahmanPitching WHERE playerID = 'starter'");
    EXPECT_DOUBLE_EQ(starter["OppAB"].toDouble(), 200);
    EXPECT_DOUBLE_EQ(starter["BFP"].toDouble(), 233.2);
    EXPECT_DOUBLE_EQ(starter["R"].toDouble(), 21.6);
    auto noAverage = db.openRecordset("SELECT OppAB, BFP, R FROM LahmanPitching WHERE playerID = 'noaverage'");
    EXPECT_DOUBLE_EQ(noAverage["OppAB"].toDouble(), 182.4);
    // Null is not treated like 0 here: the starter's 0 was replaced by an estimate, while this
    // null passes through.
    EXPECT_TRUE(noAverage["BFP"].isNull());
    // The 5 runs are kept as given, even though the default of 10 earned runs is higher.
    EXPECT_DOUBLE_EQ(noAverage["R"].toDouble(), 5);
}

// The kind follows the share of games started: 7 of 10 makes a starter, 3 of 10 and 2 of 3 make
// both, and 2 of 10 and 1 of 4 a reliever. Zero games must give an answer too, and it is Starter.
TEST(PlayerImport, PitcherKindFollowsGamesStarted)
{
    const struct {
        Value g, gs;
        PitcherKind kind;
    } cases[] = {
        {10, 7, PitcherKind::Starter},
        {10, 3, PitcherKind::Both},
        {10, 2, PitcherKind::Reliever},
        {4, 1, PitcherKind::Reliever},
        {3, 2, PitcherKind::Both},
        {0, 0, PitcherKind::Starter},
        {Value(), Value(), PitcherKind::Starter}, // empty counts read as 0
        {12, Value(), PitcherKind::Reliever},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pitcherKindOf(c.g, c.gs), c.kind) << c.g.toText().toStdString() << "/" << c.gs.toText().toStdString();

    ClubImport club;
    club.staging.addPlayer("swingman");
    // 3 starts in 10 games is the lowest share in the table that counts as both, and 300 outs are
    // well past the filter.
    club.pitching("swingman", 1, {{"IPouts", 300}, {"G", 10}, {"GS", 3}});
    Database& db = club.run();
    QStringList types;
    for (auto rs
         = db.openRecordset("SELECT pitcherType FROM ZOLTPitchers WHERE LahmanPlayerID = 'swingman' ORDER BY playerID");
         !rs.eof(); rs.moveNext())
        types << rs.field(0).toText();
    // He joins the roster twice, the starter's row ahead of the reliever's by playerID, while his
    // Lahman line is written once.
    EXPECT_EQ(types, (QStringList{"S", "R"}));
    EXPECT_EQ(countRows(db, "LahmanPitching", "playerID = 'swingman'"), 1);
}

TEST(PlayerImport, FieldingLinesSplitTheOutfieldAndSkipTheDesignatedHitter)
{
    ClubImport club;
    club.staging.addPlayer("fly");
    club.batting("fly", 1, 500);
    // Split by the side games below, 50, 25 and 25 of 100, these counts go half to left and a
    // quarter each to centre and right. Fractions are kept: 10 assists become 5, 2.5 and 2.5.
    club.fielding("fly", 1, "OF", 100, {{"PO", 200}, {"A", 10}, {"E", 4}, {"DP", 2}});
    // Only the first entry spells out std::pair, because the element type of the list is deduced
    // from it.
    for (const auto& [side, games] : {std::pair{"LF", 50}, {"CF", 25}, {"RF", 25}})
        club.staging.add(
            "FieldingOFSplit", {{"playerID", "fly"}, {"yearID", Year}, {"stint", 1}, {"POS", side}, {"G", games}});
    club.staging.addPlayer("dh");
    club.batting("dh", 1, 300);
    club.fielding("dh", 1, "1B", 30);
    // This line must leave no row in LahmanFielding, yet its 80 games still outweigh the 30 at
    // first base when the main position is chosen.
    club.fielding("dh", 1, "DH", 80);
    club.staging.addPlayer("unsplit"); // an outfield line without side games
    club.batting("unsplit", 1, 300);
    // 4 games shared among three fields give 2, 1 and 1, and the counts follow the games: 8
    // putouts become 4, 2 and 2.
    club.fielding("unsplit", 1, "OF", 4, {{"PO", 8}, {"A", 4}, {"E", 0}, {"DP", 0}});
    Database& db = club.run();

    QStringList rows;
    // The query has no filter on the player, so it also proves that the rest of the roster adds no
    // fielding lines.
    for (auto rs = db.openRecordset("SELECT playerID, POS, G, PO, A, E, DP, PB FROM LahmanFielding ORDER BY _rowid_");
         !rs.eof(); rs.moveNext()) {
        QStringList fields;
        // A null is shown as a dash to keep it apart from 0. The passed balls of all the lines are
        // null, while the errors of unsplit are a real 0.
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << (rs.field(i).isNull() ? QStringLiteral("-") : rs.field(i).toText());
        rows << fields.join(' ');
    }
    // Where no side's games are known the line is shared equally, the odd game in left field.
    EXPECT_EQ(rows,
        (QStringList{"fly LF 50 100 5 2 1 -", "fly CF 25 50 2.5 1 0.5 -", "fly RF 25 50 2.5 1 0.5 -",
            "dh 1B 30 10 5 1 2 -", "unsplit LF 2 4 2 0 0 -", "unsplit CF 1 2 1 0 0 -", "unsplit RF 1 2 1 0 0 -"}));
    // The main position is the designated hitter's, so the batter stays a batter.
    EXPECT_EQ(countRows(db, "ZOLTBatters", "LahmanPlayerID = 'dh'"), 1);
    // Counted once for the staged line, not once for each of the three rows it became.
    EXPECT_EQ(club.outcome.build->summary.unsplitOutfieldLines, 1);
    EXPECT_EQ(club.outcome.build->summary.lines().join('\n'),
        "1 outfield lines could not be split into LF/CF/RF; their games were shared equally among the three");
}

TEST(PlayerImport, NamesAndHandsComeFromMasterAndNothingCarriesOver)
{
    ClubImport club;
    club.staging.addPlayer("switch", "Ozzie", "Smith", "B", "R");
    club.batting("switch", 1, 500);
    // First name, space and last name come to more than the roster holds. The expected name stops
    // after 25 characters: 14 + 1 + 10.
    club.staging.add("Master",
        {{"playerID", "longname"}, {"nameFirst", "Christopherson"}, {"nameLast", "Abercrombie-Whitfield"},
            {"bats", "L"}, {"throws", "L"}});
    club.batting("longname", 1, 500);
    // He has a batting line but no Master row, so his id stands in for the name. He is staged
    // right after the left-handed longname, and a hand carried over from him would show as 255.
    club.batting("nomaster", 1, 500);
    // The X is no known hand and no throwing hand is given. Both fall back to 65280, and the
    // summary counts the player once, not once for each hand.
    club.staging.add("Master", {{"playerID", "nohands"}, {"nameFirst", "Odd"}, {"nameLast", "Hands"}, {"bats", "X"}});
    club.pitching("nohands", 1, {{"IPouts", 300}});
    Database& db = club.run();

    const struct {
        const char* table;
        const char* player;
        const char* name;
        qint64 bats;
    } cases[] = {
        {"ZOLTBatters", "switch", "Ozzie Smith", 65535},
        {"ZOLTBatters", "longname", "Christopherson Abercrombi", 255},
        {"ZOLTBatters", "nomaster", "nomaster", 65280},
        {"ZOLTPitchers", "nohands", "Odd Hands", 65280},
    };
    for (const auto& c : cases) {
        // The table name goes into the text because it cannot be a bound parameter; the player id
        // is bound.
        auto rs = db.openRecordset(
            QStringLiteral("SELECT playerName, bats FROM %1 WHERE LahmanPlayerID = ?").arg(c.table), {c.player});
        // Stops before the fields of a record that is not there are read.
        ASSERT_EQ(rs.recordCount(), 1) << c.player;
        EXPECT_EQ(rs["playerName"].toText(), c.name);
        EXPECT_EQ(rs["bats"].toInt64(), c.bats) << c.player;
    }
    EXPECT_EQ(db.scalar("SELECT Throws FROM ZOLTPitchers WHERE LahmanPlayerID = 'nohands'").toInt64(), 65280);
    const LahmanImportSummary& summary = club.outcome.build->summary;
    EXPECT_EQ(summary.playersWithoutMaster, 1);
    EXPECT_EQ(summary.playersWithUnknownHands, 1);
}

TEST(PlayerImport, StintsClubIdsAndFreeAgents)
{
    ClubImport club;
    club.staging.addPlayer("returner");
    club.batting("returner", 1, 200);
    // Both stints are with AAA, so they have to merge. The pitcher below has a single stint and
    // checks the same renaming on the pitching side.
    club.batting("returner", 2, 150);
    club.staging.addPlayer("arm");
    club.pitching("arm", 1, {{"IPouts", 300}});
    club.fielding("arm", 1, "P", 30);

    // The club renamed in the duplicate-ID dialog: Lahman rows by AAA, season rows by XYZ.
    Database& renamed = club.run(importOptions("Renamed"), "XYZ");
    // His two stints are one season with the club: one line, one roster row.
    EXPECT_EQ(
        countRows(renamed, "LahmanBatting", "playerID = 'returner' AND teamID = 'AAA' AND ZOLTTeamID = 'XYZ'"), 1);
    EXPECT_EQ(countRows(renamed, "ZOLTBatters", "LahmanPlayerID = 'returner' AND teamID = 'XYZ'"), 1);
    EXPECT_EQ(countRows(renamed, "LahmanPitching", "playerID = 'arm' AND teamID = 'AAA' AND ZOLTTeamID = 'XYZ'"), 1);
    EXPECT_EQ(countRows(renamed, "ZOLTTeams", "teamID = 'XYZ'"), 1);
    // The lineups belong to the season rather than to Lahman, so they carry the new id.
    EXPECT_EQ(countRows(renamed, "Lineups", "teamID = 'XYZ'"), 63);

    LahmanImportOptions freeAgents = importOptions("Free");
    freeAgents.MakeFreeAgents = true;
    // This run replaces the build behind renamed, which must not be used from here on. The list is
    // loaded again, so the club is AAA once more.
    Database& pool = club.run(freeAgents);
    // Counts the rows that are not in the pool. An empty table would pass as well, which is why
    // the pitcher is looked up by name afterwards.
    for (const char* table : {"LahmanBatting", "LahmanPitching", "LahmanFielding"})
        EXPECT_EQ(countRows(pool, table, "teamID <> '999' OR ZOLTTeamID <> '999'"), 0) << table;
    for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
        EXPECT_EQ(countRows(pool, table, "teamID <> '999'"), 0) << table;
    EXPECT_EQ(countRows(pool, "ZOLTPitchers", "LahmanPlayerID = 'arm'"), 1);
    // Only the players move to 999; the club keeps its row under its own id.
    EXPECT_EQ(countRows(pool, "ZOLTTeams", "teamID = 'AAA'"), 1);
}

TEST(PlayerImport, APlayersStintsWithOneClubAreOneSeasonWithIt)
{
    ClubImport club;
    // A batter who left and came back: 40 and 30 at-bats, each short of the filter, pass together.
    club.staging.addPlayer("returner");
    club.batting("returner", 1, 40, {{"H", 12}, {"HR", 3}, {"SB", 5}, {"CS", Value()}});
    // The stints are numbered 1 and 3, so merging goes by player and club and does not need
    // consecutive numbers.
    club.batting("returner", 3, 30, {{"H", 9}, {"HR", 2}, {"SB", 0}, {"CS", 1}});
    // The two outfield lines are added up before they are split: 16 games, 32 putouts, 2 assists,
    // 1 error and 1 double play.
    club.fielding("returner", 1, "OF", 10, {{"PO", 20}, {"A", 1}, {"E", 1}, {"DP", 0}});
    club.fielding("returner", 3, "OF", 6, {{"PO", 12}, {"A", 1}, {"E", 0}, {"DP", 1}});
    club.fielding("returner", 3, "1B", 4, {{"PO", 30}, {"A", 2}, {"E", 0}, {"DP", 3}});
    club.staging.add(
        "FieldingOFSplit", {{"playerID", "returner"}, {"yearID", Year}, {"stint", 1}, {"POS", "LF"}, {"G", 10}});
    // The side games come from different stints, 10 in left and 6 in right. The shares are then
    // 10/16 and 6/16, so left field gets 32 x 0.625 = 20 putouts. Centre field has no games and
    // gets no row.
    club.staging.add(
        "FieldingOFSplit", {{"playerID", "returner"}, {"yearID", Year}, {"stint", 3}, {"POS", "RF"}, {"G", 6}});
    // A reliever in two stints, one of them with an estimate of batters faced.
    club.staging.addPlayer("twice");
    // 60 outs here and 45 in the next stint both miss the filter of 90, but the 105 together pass
    // it.
    club.pitching("twice", 1, {{"IPouts", 60}, {"G", 20}, {"GS", 0}, {"ER", 10}, {"BFP", 90}});
    // Taken alone, 6 starts in 15 games are a share of 0.4, above the 0.3 that already counts as
    // both. The kind must come from the summed 6 in 35.
    club.pitching("twice", 2, {{"IPouts", 45}, {"G", 15}, {"GS", 6}, {"ER", 8}, {"BFP", 0}, {"H", 20}});
    Database& db = club.run();

    auto batting = db.openRecordset("SELECT stint, AB, H, HR, SB, CS FROM LahmanBatting WHERE playerID = 'returner'");
    ASSERT_EQ(batting.recordCount(), 1);
    EXPECT_EQ(batting["stint"].toInt64(), 1) << "named by his first stint";
    EXPECT_EQ(batting["AB"].toInt64(), 70);
    EXPECT_EQ(batting["H"].toInt64(), 21);
    EXPECT_EQ(batting["HR"].toInt64(), 5);
    EXPECT_EQ(batting["SB"].toInt64(), 5);
    EXPECT_EQ(batting["CS"].toInt64(), 3) << "2 estimated from his first stint's steals, 1 of his second";
    EXPECT_EQ(countRows(db, "ZOLTBatters", "LahmanPlayerID = 'returner'"), 1);

    QStringList fielding;
    for (auto rs = db.openRecordset(
             "SELECT stint, POS, G, PO, A, E, DP FROM LahmanFielding WHERE playerID = 'returner' ORDER BY _rowid_");
         !rs.eof(); rs.moveNext())
        fielding << QStringList{rs["stint"].toText(), rs["POS"].toText(), rs["G"].toText(), rs["PO"].toText(),
            rs["A"].toText(), rs["E"].toText(), rs["DP"].toText()}
                        .join(' ');
    // 16 outfield games, 10 in left and 6 in right, share the summed outfield line.
    EXPECT_EQ(fielding, (QStringList{"1 LF 10 20 1.25 0.625 0.625", "1 RF 6 12 0.75 0.375 0.375", "1 1B 4 30 2 0 3"}));

    auto pitching = db.openRecordset(
        "SELECT stint, G, GS, IPOuts, ER, ERA, BFP, OppAB FROM LahmanPitching WHERE playerID = 'twice'");
    ASSERT_EQ(pitching.recordCount(), 1);
    EXPECT_EQ(pitching["stint"].toInt64(), 1);
    EXPECT_EQ(pitching["G"].toInt64(), 35);
    EXPECT_EQ(pitching["IPOuts"].toInt64(), 105);
    EXPECT_EQ(pitching["ER"].toInt64(), 18);
    // Worked out from the sums and rounded to two places. The stints alone stand at 4.50 and 4.80,
    // whose average of 4.65 would be wrong.
    EXPECT_DOUBLE_EQ(pitching["ERA"].toDouble(), 4.63) << "27 x 18 / 105, as Lahman gives it";
    // 90 faced, then 1.06 x (20 / .25 + 20 walks) for the stint that gave none.
    EXPECT_DOUBLE_EQ(pitching["BFP"].toDouble(), 90 + 1.06 * (80 + 20));
    EXPECT_DOUBLE_EQ(pitching["OppAB"].toDouble(), 200 + 80);
    // 6 starts in 35 games: a reliever, with one roster row.
    EXPECT_EQ(countRows(db, "ZOLTPitchers", "LahmanPlayerID = 'twice'"), 1);
}

TEST(PlayerImport, APitcherOfTwoClubsIsInTheFreeAgentPoolOnce)
{
    ClubImport club;
    club.staging.addTeam(Year, "AL", "BBB");
    club.staging.addPlayableRoster(Year, "BBB");
    club.staging.addPlayer("traded");
    // The comparison with a QLatin1String is by content. It gives AAA the first stint and BBB the
    // second.
    for (const char* teamId : {"AAA", "BBB"}) {
        club.staging.add("Batting",
            {{"playerID", "traded"}, {"yearID", Year}, {"stint", teamId == QLatin1String("AAA") ? 1 : 2},
                {"teamID", teamId}, {"AB", 20}});
        // All 15 games are starts, so he is purely a starter. A second roster row could then come
        // only from the second club, not from a second kind.
        club.staging.add("Pitching",
            {{"playerID", "traded"}, {"yearID", Year}, {"stint", teamId == QLatin1String("AAA") ? 1 : 2},
                {"teamID", teamId}, {"G", 15}, {"GS", 15}, {"IPouts", 270}, {"H", 90}, {"BB", 30}, {"ER", 40}});
    }
    LahmanImportOptions freeAgents = importOptions("Free");
    freeAgents.MakeFreeAgents = true;
    Database& pool = club.run(freeAgents);
    EXPECT_EQ(countRows(pool, "LahmanPitching", "playerID = 'traded'"), 2) << "a line for each club";
    EXPECT_EQ(countRows(pool, "ZOLTPitchers", "LahmanPlayerID = 'traded'"), 1);
}
