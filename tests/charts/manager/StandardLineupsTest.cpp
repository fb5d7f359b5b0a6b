// The standard lineups: slot by slot from the batters' charts or actual usage, the designated
// hitter and his swap into the field, and a roster too small to fill a lineup.
#include "ManagerFixture.h"

#include <QHash>

namespace {

// Batters must be added through batter() and not addBatter(), because describe() finds names only
// in the map that batter() fills. A test that empties the batter table must clear the map too.
class StandardLineups : public ManagerFixture {
protected:
    // "name position" per slot, "-" for an empty slot.
    QStringList describe(const LineupRecord& lineup)
    {
        // The list always has nine entries, so a lineup without the designated hitter ends in "-".
        // Trimming turns the stored "C " into "C".
        QStringList order;
        for (size_t k = 0; k < 9; ++k)
            order << (lineup.playerID[k] == 0 ? QStringLiteral("-")
                                              : names.value(lineup.playerID[k]) + " " + lineup.Position[k].trimmed());
        return order;
    }

    qint32 batter(const QString& name, double hit, double homeRuns, int run,
        const std::vector<std::pair<QString, int>>& positions, const Fields& more = {})
    {
        const qint32 id = addBatter(name, hit, homeRuns, run, positions, more);
        names.insert(id, name);
        return id;
    }

    // Eight fielders and a hitter without a position; the hitter has no power against
    // right-handers.
    void fullRoster()
    {
        batter("Catch", .20, .01, 0, {{"C", 1}});
        batter("First", .30, .05, 1, {{"1B", 1}});
        batter("Second", .22, .01, 5, {{"2B", 1}});
        batter("Third", .25, .06, 0, {{"3B", 1}});
        batter("Short", .21, .00, 4, {{"SS", 1}});
        batter("Left", .26, .04, 2, {{"LF", 1}});
        batter("Center", .24, .02, 3, {{"CF", 1}});
        batter("Right", .23, .03, 1, {{"RF", 1}});
        // Losing his home runs against right-handers costs him fourth place there: Third, with
        // .06, bats fourth and he moves to fifth.
        batter("Bench", .28, .07, 0, {}, {{"vsRHRChance", 0}, {"vsRSinglesChance", .28}});
        // He would beat First in every value, so his absence from all expected orders shows that
        // departed players are passed over.
        batter("Gone", .40, .10, 5, {{"1B", 5}}, {{"NoLongerWithTeam", true}});
    }

    QHash<qint32, QString> names;
};

TEST_F(StandardLineups, EachSlotGoesToTheBestBatterForItsStatisticWhoCanTakeAnOpenPlace)
{
    fullRoster();
    ManagerOptions options;
    options.GenLineups = true;
    const auto report = generate(options, DHLineupChoice::DHAndNoDHLineups);
    EXPECT_EQ(report.outcome, ManagerOutcome::Generated);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join('\n').toStdString();

    const auto lineups = savedLineups();
    // The two fastest runners, Second with 5 and Short with 4, lead off, and First follows with
    // the best hit chance, .30. The power hitter bats fourth, and the rest come in falling hit
    // chance, from Left's .26 down to Catch's .20. Bench has no position, so he is missing from
    // both lineups without a designated hitter.
    const struct {
        const char* name;
        bool left, dh;
        QStringList order;
    } expected[] = {
        {"#1 vs Left DH", true, true,
            {"Second 2B", "Short SS", "First 1B", "Bench DH", "Left LF", "Third 3B", "Center CF", "Right RF",
                "Catch C"}},
        {"#1 vs Right DH", false, true,
            {"Second 2B", "Short SS", "First 1B", "Third 3B", "Bench DH", "Left LF", "Center CF", "Right RF",
                "Catch C"}},
        {"#1 vs Left No DH", true, false,
            {"Second 2B", "Short SS", "First 1B", "Third 3B", "Left LF", "Center CF", "Right RF", "Catch C", "-"}},
        {"#1 vs Right No DH", false, false,
            {"Second 2B", "Short SS", "First 1B", "Third 3B", "Left LF", "Center CF", "Right RF", "Catch C", "-"}},
    };
    for (size_t i = 0; i < 4; ++i) {
        const LineupRecord& lineup = lineups[i];
        EXPECT_EQ(lineup.LineupName, expected[i].name) << i;
        EXPECT_EQ(lineup.BattingvsL != 0, expected[i].left) << i;
        EXPECT_EQ(lineup.BattingvsR != 0, !expected[i].left) << i;
        EXPECT_EQ(lineup.DH, expected[i].dh) << i;
        EXPECT_EQ(describe(lineup), expected[i].order) << i;
        // Without the designated hitter only eight slots hold batters; the ninth is left for the
        // pitcher and has no batter type to check.
        for (size_t k = 0; k < (expected[i].dh ? 9u : 8u); ++k)
            EXPECT_EQ(lineup.PlayerType[k], "B") << i << " slot " << k;
    }
    // Four lineups were asked for, so the fifth record keeps its blank name.
    EXPECT_EQ(lineups[4].LineupName, " ");
}

TEST_F(StandardLineups, ADesignatedHitterWhoFieldsBetterSwapsWithTheStarterAtHisPosition)
{
    // CatchA's .31 brings him up third and CatchB's .08 home runs bring him up fourth as
    // designated hitter. A rating of 4 against 1 exchanges their positions but not their batting
    // places; 1 against 1 changes nothing.
    const struct {
        int starterRating, hitterRating;
        QStringList battingThirdFourth;
    } cases[] = {
        {1, 4, {"CatchA DH", "CatchB C"}}, {1, 1, {"CatchA C", "CatchB DH"}}, // equal: no swap
    };
    for (const auto& c : cases) {
        // The database lasts through both cases, so batters left from the first would compete in
        // the second.
        db->execute("DELETE FROM ZOLTBatters");
        db->execute("DELETE FROM Lineups");
        names.clear();
        batter("CatchA", .31, .00, 0, {{"C", c.starterRating}});
        batter("CatchB", .10, .08, 0, {{"C", c.hitterRating}});
        // One man for each remaining position, all with the same values, so that only the two
        // catchers differ. Their running rating of 1 beats the catchers' 0 for the first two
        // places.
        for (const char* position : {"1B", "2B", "3B", "SS", "LF", "CF", "RF"})
            batter(QStringLiteral("P") + position, .20, .01, 1, {{position, 0}});
        ManagerOptions options;
        options.GenLineups = true;
        EXPECT_FALSE(generate(options).failed());
        const auto order = describe(savedLineups()[0]);
        // mid(2, 2) takes the third and fourth slots, counted from 0.
        EXPECT_EQ(order.mid(2, 2), c.battingThirdFourth) << c.hitterRating;
    }
}

TEST_F(StandardLineups, TooFewBattersLeaveOpenSlotsAndAreReportedInsteadOfHanging)
{
    // Six men for six positions leave CF and RF open in every lineup, and the designated hitter as
    // well where there is one.
    for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF"})
        batter(position, .25, .02, 1, {{position, 1}});
    ManagerOptions options;
    options.GenLineups = true;
    const auto report = generate(options, DHLineupChoice::DHAndNoDHLineups);
    EXPECT_EQ(report.outcome, ManagerOutcome::Generated);
    // One problem is expected per lineup. This must be an ASSERT, because entries 0 and 3 are read
    // next.
    ASSERT_EQ(report.problems.size(), 4) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.problems[0],
        "AAA: lineup \"#1 vs Left DH\" has only 6 of its 9 positions filled; the team has too few eligible batters.");
    // The total is 8 here and not 9, since the pitcher's slot does not count as unfilled.
    EXPECT_TRUE(report.problems[3].contains("\"#1 vs Right No DH\" has only 6 of its 8"));

    const auto lineups = savedLineups();
    for (size_t i = 0; i < 4; ++i) {
        QSet<qint32> players;
        for (size_t k = 0; k < 9; ++k)
            if (lineups[i].playerID[k] != 0)
                players.insert(lineups[i].playerID[k]);
            else
                EXPECT_EQ(lineups[i].Position[k], "  ");
        // Six different ids show that nobody was used twice to fill a gap.
        EXPECT_EQ(players.size(), 6) << i;
    }
}

TEST_F(StandardLineups, AnOpenPositionNoCandidateListsGoesToTheNextBatterLeft)
{
    // These seven leave only right field open. The last man's chart says "OF", which matches no
    // single place, yet he must be taken because nobody else is left. His low values also put him
    // in the eighth slot.
    for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "CF"})
        batter(position, .25, .02, 1, {{position, 1}});
    batter("Outfield", .10, .00, 0, {{"OF", 3}});
    ManagerOptions options;
    options.GenLineups = true;
    const auto report = generate(options, DHLineupChoice::NoDHLineups);
    EXPECT_TRUE(report.problems.isEmpty());
    const auto lineup = savedLineups()[0];
    EXPECT_EQ(describe(lineup).at(7), "Outfield RF");
    EXPECT_EQ(describe(lineup).at(8), "-");
}

TEST_F(StandardLineups, ActualUsagePlacesBattersWhereTheyPlayedMost)
{
    // Second base is left out here, because Flex must take it.
    const char* const fielders[] = {"C", "1B", "3B", "SS", "LF", "CF", "RF"};
    for (const char* position : fielders) {
        batter(position, .22, .02, 1, {{position, 0}});
        // Actual lines are keyed by the lower-case name, and the two halves add up to AB, as they
        // do in an imported season.
        addBattingLine(QString::fromLatin1(position).toLower(), {{"AB", 400}, {"vsLeftAB", 100}, {"vsRightAB", 300}});
        season.addFielding(QString::fromLatin1(position).toLower(), "AAA", position, 120);
    }
    // His chart lists SS first; he played second base most.
    batter("Flex", .20, .01, 2, {{"SS", 3}, {"2B", 1}});
    addBattingLine("flex", {{"AB", 300}, {"vsLeftAB", 80}, {"vsRightAB", 220}});
    season.addFielding("flex", "AAA", "2B", 100);
    season.addFielding("flex", "AAA", "SS", 20);
    // The best hitter has no actual line: he can only be the designated hitter, then fields
    // first base, where his chart rating beats the starter's.
    batter("NoLine", .35, .05, 0, {{"1B", 5}});

    ManagerOptions options;
    options.GenLineups = true;
    options.GenBasedOnUsage = true;
    options.GenDHLineups = true;
    // The generator is called directly because the test reads two things it changes: the roster's
    // lineups and the options. The option for usage must survive, so one batter without an actual
    // line doesn't switch the lineups to the charts.
    auto roster = team();
    const auto report = GenerateComputerManager(*db, roster, options);
    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_TRUE(options.GenBasedOnUsage);
    const LineupRecord& left = roster.TeamLineups[0];
    const QStringList order = describe(left);
    // Not a regular, he waits for the place the regulars leave; then his fielding wins first base.
    EXPECT_EQ(order.at(8), "NoLine 1B");
    // NoLine's rating of 5 at first base beats the regular's 0, so the regular becomes the
    // designated hitter while NoLine keeps the ninth slot.
    EXPECT_TRUE(order.contains("1B DH"));
    const auto flex = std::find(order.begin(), order.end(), QStringLiteral("Flex 2B"));
    // If Flex were missing, the index below would be 9, one past the last slot, so the test has to
    // stop here.
    ASSERT_NE(flex, order.end());
    // The chart rates him 1 at second base, but 3 is expected: second base comes first by games
    // played, and 3 is the first rating in his chart.
    EXPECT_EQ(left.SlotRating[size_t(flex - order.begin())], 3); // the chart rating of the same index
}

TEST_F(StandardLineups, ActualUsageFieldsTheRegularsAtTheirOwnPositions)
{
    // Against right-handers a club's nine regulars are those with the most plate appearances; a
    // bench outfielder with the best chart does not take the regular centre fielder's place, and
    // a regular does not take a position another regular played more.
    const struct {
        int hitterAB, utilityAB;
        const char* designatedHitter;
        const char* benched;
    } cases[] = {
        {330, 300, "Hitter DH", "Utility"}, // the club's own designated hitter keeps the place
        {300, 330, "Utility DH", "Hitter"}, // else the regular without a position who batted most
    };
    // Against right-handers the seven ordinary regulars have 300 at-bats and Centre 338, which
    // leaves one of nine places. 330 at-bats give 330 - 82 = 248 and 300 give 225, so swapping the
    // two totals swaps the man who gets it.
    for (const auto& c : cases) {
        db->execute("DELETE FROM ZOLTBatters");
        db->execute("DELETE FROM LahmanBatting");
        db->execute("DELETE FROM LahmanFielding");
        names.clear();
        // The quarter against left-handers is rounded down and the remainder goes to the
        // right-handed side, so the halves always add up to AB.
        auto regular = [&](const QString& name, double hit, const std::vector<std::pair<QString, int>>& chart, int ab,
                           int games, const std::vector<std::pair<QString, int>>& fielding) {
            batter(name, hit, .02, 1, chart);
            addBattingLine(
                name.toLower(), {{"G", games}, {"AB", ab}, {"vsLeftAB", ab / 4}, {"vsRightAB", ab - ab / 4}});
            for (const auto& [position, played] : fielding)
                season.addFielding(name.toLower(), "AAA", position, played);
        };
        for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "RF"})
            regular(position, .22, {{position, 1}}, 400, 130, {{position, 120}});
        regular("Centre", .20, {{"CF", 1}}, 450, 130, {{"CF", 125}});
        // By chart he would take center field, with .35 against .20 and a rating of 3 against 1;
        // only his 45 at-bats against right-handers keep him out.
        regular("Fill", .35, {{"CF", 3}}, 60, 30, {{"CF", 20}});
        // His 40 games at third base are fewer than the regular's 120, and his 10 at first base
        // fewer still, so neither place is his and only designated hitter remains.
        regular("Utility", .30, {{"3B", 1}, {"1B", 1}}, c.utilityAB, 110, {{"3B", 40}, {"1B", 10}});
        // 100 games but just 5 in the field mark him as the man who mostly batted without
        // fielding.
        regular("Hitter", .33, {{"LF", 1}}, c.hitterAB, 100, {{"LF", 5}});

        ManagerOptions options;
        options.GenLineups = true;
        options.GenBasedOnUsage = true;
        options.GenDHLineups = true;
        auto roster = team();
        EXPECT_FALSE(GenerateComputerManager(*db, roster, options).failed());
        // Index 1 is the lineup against right-handers.
        const QStringList order = describe(roster.TeamLineups[1]);
        for (const char* expected : {"C C", "1B 1B", "2B 2B", "3B 3B", "SS SS", "LF LF", "RF RF", "Centre CF"})
            EXPECT_TRUE(order.contains(expected)) << expected << " in " << order.join(", ").toStdString();
        EXPECT_TRUE(order.contains(c.designatedHitter)) << order.join(", ").toStdString();
        EXPECT_FALSE(order.join(' ').contains("Fill"));
        EXPECT_FALSE(order.join(' ').contains(c.benched));
    }
}

TEST_F(StandardLineups, AGameLogsStartsRankTheRegularsAgainstEachHand)
{
    // A platoon in left field: by plate appearances against either hand the right-hander's man
    // leads, but the left-hander's man started every game against left-handers. With starts known
    // each hand gets its own, at the position he started at against it.
    auto regular = [&](const QString& name, const char* position, int ab, std::array<int, 2> starts) {
        batter(name, .25, .02, 1, {{position, 1}});
        addBattingLine(name.toLower(),
            {{"G", starts[0] + starts[1]}, {"AB", ab}, {"vsLeftAB", ab / 4}, {"vsRightAB", ab - ab / 4},
                {"GSvsL", starts[0]}, {"GSvsR", starts[1]}});
        season.addFielding(name.toLower(), "AAA", position, starts[0] + starts[1]);
        // The starts by hand go into the fielding row as well as the batting line, since they must
        // also tell at which position he started. The row has to be added first for this update to
        // find it.
        db->execute("UPDATE LahmanFielding SET GSvsL = ?, GSvsR = ? WHERE playerID = ? AND POS = ?",
            {starts[0], starts[1], name.toLower(), QString::fromLatin1(position)});
    };
    for (const char* position : {"C", "1B", "2B", "3B", "SS", "CF", "RF"})
        regular(position, position, 550, {50, 110});
    // At-bats would give Everyday both lineups: 105 to 42 against left-handers and 315 to 128
    // against right-handers. Starts turn the first around, 50 to 0.
    regular("Platoon", "LF", 170, {50, 0});
    regular("Everyday", "LF", 420, {0, 110});
    // He has more at-bats than Platoon against either hand, 62 to 42 and 188 to 128, so ranking by
    // them instead of by starts would favor him.
    regular("Spare", "1B", 250, {0, 0}); // no starts: he is nobody's regular

    ManagerOptions options;
    options.GenLineups = true;
    options.GenBasedOnUsage = true;
    auto roster = team();
    EXPECT_FALSE(GenerateComputerManager(*db, roster, options).failed());
    // Index 0 faces left-handers and index 1 right-handers, so each platoon man must appear in
    // exactly one of the two lists.
    const QStringList left = describe(roster.TeamLineups[0]);
    const QStringList right = describe(roster.TeamLineups[1]);
    EXPECT_TRUE(left.contains("Platoon LF")) << left.join(", ").toStdString();
    EXPECT_TRUE(right.contains("Everyday LF")) << right.join(", ").toStdString();
    EXPECT_FALSE(left.join(' ').contains("Everyday")) << "he did not start against left-handers";
    EXPECT_FALSE(right.join(' ').contains("Platoon"));
    EXPECT_FALSE((left + right).join(' ').contains("Spare"));
}

} // namespace
