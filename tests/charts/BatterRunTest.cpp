// The batter chart run over a season: selection, eras, what it writes and what it leaves alone.
#include "charts/ChartSeason.h"
#include "state/game/ActiveChart.h"

#include <gtest/gtest.h>

namespace {

// The 134 fields a batter's chart store writes.
QStringList storedChartFields()
{
    // Two ratings, then for each side 30 numbers with a text and a colour field each, plus 6
    // chances: 2 + 2 * (30 * 2 + 6) = 134.
    QStringList fields{QStringLiteral("BBRating"), QStringLiteral("SORating")};
    for (const char* side : {"vsL", "vsR"}) {
        for (int number = 10; number <= 39; ++number)
            fields << QLatin1String(side) + QString::number(number)
                   << QLatin1String(side) + QString::number(number) + QStringLiteral("Color");
        for (const char* chance : {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"})
            fields << QLatin1String(side) + QLatin1String(chance) + QStringLiteral("Chance");
    }
    return fields;
}

// GoogleTest builds a new fixture for each test, so every test starts from its own pair of
// databases and no player or era change leaks into the next one.
class BatterRun : public ::testing::Test {
protected:
    // Only lgIdx 1 gets a Leagues row. Tests that want a batter without a league give him another
    // index, such as 3.
    void SetUp() override { season.addLeague(1, QStringLiteral("AL"), season.eraId(QStringLiteral("1985 AL"))); }

    ChartSeason season;
};

} // namespace

// Takes the whole row before and after one run and splits its fields by storedChartFields(): those
// on the list may change, all others must come back equal.
TEST_F(BatterRun, WritesExactlyTheChartFieldsOfEachGeneratedBatter)
{
    const qint32 id = season.addBatter("BOS", "Wade Boggs", "boggswa01", 1, {{"runRating", 3}, {"Pos1", "3B"}});
    season.addBatting("boggswa01", "BOS", battingLine(300, 120, 20, 2, 4, 48, 20));
    // Must be taken before the run. The values are in column order, so the loop below can match
    // them by position with the names of the recordset.
    const auto before = season.rowValues("ZOLTBatters", id);

    const ChartRunResult result = season.generateBatters({.GenPAFactor = 0.892});
    ASSERT_EQ(result.status, ChartRunStatus::Done);
    EXPECT_EQ(result.generated, 1);

    const auto after = season.rowValues("ZOLTBatters", id);
    auto rs = season.season().openTable("ZOLTBatters", {.where = "playerID = ?", .params = {id}});
    const QStringList chartFields = storedChartFields();
    ASSERT_EQ(chartFields.size(), 134);
    int changed = 0;
    for (int at = 0; at < rs.fieldCount(); ++at) {
        // Column names are compared without regard to case, so a column spelled differently from
        // the list still counts as a chart field.
        if (chartFields.contains(rs.fieldName(at), Qt::CaseInsensitive))
            changed += before[size_t(at)] != after[size_t(at)];
        else
            EXPECT_EQ(before[size_t(at)], after[size_t(at)]) << rs.fieldName(at).toStdString();
    }
    // A lower bound, because a chart field may happen to get the value it already had; each field
    // that differs adds 1.
    EXPECT_GT(changed, 60);
    for (int number = 10; number <= 39; ++number) {
        // Every one of the 30 cells on both sides must end up with a colour, so no number of the
        // chart is left without a result.
        EXPECT_NE(rs.field(QStringLiteral("vsL%1Color").arg(number)).toLong(), 0);
        EXPECT_NE(rs.field(QStringLiteral("vsR%1Color").arg(number)).toLong(), 0);
    }
    EXPECT_EQ(rs.field("BBRating").toInteger(), 40); // 96 walks in 600 at-bats is above the era
}

// Runs the same batter twice, first with both scales at 1 and then with raised ones, and compares
// how much chart weight the matching cells hold.
TEST_F(BatterRun, TheSacrificeFliesAndHitBattersFollowTheScalesOfTheEra)
{
    const qint32 id = season.addBatter("BOS", "Rich Gedman", "gedmari01", 1, {{"runRating", 1}, {"Pos1", "C"}});
    Fields line = battingLine(400, 100, 20, 2, 10, 30, 60);
    // battingLine() has already put a zero here, so the entry is changed in place. The total HBP
    // stays 0; just the count against right-handers is raised.
    for (auto& [field, value] : line)
        if (field == QLatin1String("vsRightHBP"))
            value = 6; // 1.5% of his at-bats: three times the era's rate

    season.addBatting("gedmari01", "BOS", line);
    // The weight of the cells whose text holds `code` ("SF" stands in the out cells' texts).
    const auto weightOf = [&](const QString& code) {
        // Opened anew on each call, so that it reads the row as the latest run left it.
        auto rs = season.season().openTable("ZOLTBatters", {.where = "playerID = ?", .params = {id}});
        int weight = 0;
        for (int number = 10; number <= 39; ++number) {
            const QString text = rs[QStringLiteral("vsR%1").arg(number)].toText().trimmed();
            // "H" has to be the whole text, since a search inside the text would also count any
            // longer text with that letter in it. Other codes may stand anywhere in the text.
            if (code == QLatin1String("H") ? text == code : text.contains(code))
                weight += chartNumberWeight(number);
        }
        return weight;
    };
    // The scales belong to the era's row in the common database, so they have to be changed there
    // before the run that should use them.
    const auto generatedWith = [&](double sfScale, double hbpScale) {
        season.common().execute(
            QStringLiteral("UPDATE ZOLTYears SET SFScale = ?, HBPScale = ? WHERE EraName = '1985 AL'"),
            {sfScale, hbpScale});
        EXPECT_EQ(season.generateBatters({.GenPAFactor = 0.892}).generated, 1);
    };
    generatedWith(1, 1);
    // Both weights are read before the second run, which overwrites the same chart.
    const int sacrificeFlies = weightOf(QStringLiteral("SF"));
    const int hitBatters = weightOf(QStringLiteral("H"));
    // With a weight of 0 the last check would ask for at least -1 and could not fail.
    ASSERT_GT(hitBatters, 0);
    generatedWith(2.5, 2);
    // The scale is 2.5 but twice the weight is enough, which leaves room for weights that come in
    // whole cells.
    EXPECT_GE(weightOf(QStringLiteral("SF")), 2 * sacrificeFlies);
    // One unit of slack for the same reason: a first weight of 5 asks for at least 9, not 10.
    EXPECT_GE(weightOf(QStringLiteral("H")), 2 * hitBatters - 1);
}

// Three batters are selected and one is charted. The batter without a line for his team is counted
// in withoutStatistics and gets no note; the one whose league is absent gets a note and is not in
// that count.
TEST_F(BatterRun, LeavesBattersWithoutALineForTheirTeamOrAYearEffectForTheirLeague)
{
    // He now plays for NYA but his line is for BOS. The player id alone matches, which must not be
    // enough.
    const qint32 traded = season.addBatter("NYA", "Traded Player", "tradepl01", 1);
    season.addBatting("tradepl01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    // His line does match his team, so the absent league 3 is what keeps him from a chart.
    const qint32 stranger = season.addBatter("XXX", "Other League", "otherle01", 3);
    season.addBatting("otherle01", "XXX", battingLine(200, 50, 10, 1, 5, 20, 30));
    // An ordinary batter, to show that the two left out do not stop the run for the others.
    const qint32 charted = season.addBatter("BOS", "Charted Player", "chartpl01", 1);
    season.addBatting("chartpl01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    const auto tradedBefore = season.rowValues("ZOLTBatters", traded);
    const auto strangerBefore = season.rowValues("ZOLTBatters", stranger);

    const ChartRunResult result = season.generateBatters();
    EXPECT_EQ(result.status, ChartRunStatus::Done);
    EXPECT_EQ(result.selected, 3);
    EXPECT_EQ(result.generated, 1);
    EXPECT_EQ(result.withoutStatistics, 1);
    EXPECT_EQ(season.rowValues("ZOLTBatters", traded), tradedBefore);
    EXPECT_EQ(season.rowValues("ZOLTBatters", stranger), strangerBefore);
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_TRUE(result.notes[0].startsWith(QStringLiteral("Other League (XXX): no chart")))
        << result.notes[0].toStdString();
    EXPECT_NE(season.field("ZOLTBatters", charted, "BBRating").toInteger(), 0);
}

TEST_F(BatterRun, WithoutLeaguesWarnsOnceAndWritesNothing)
{
    // A season of its own, because SetUp() has already given the fixture's one a league.
    ChartSeason empty;
    const qint32 id = empty.addBatter("BOS", "Wade Boggs", "boggswa01", 1);
    empty.addBatting("boggswa01", "BOS", battingLine(300, 120, 20, 2, 4, 48, 20));
    const auto before = empty.rowValues("ZOLTBatters", id);

    EXPECT_EQ(empty.generateBatters().status, ChartRunStatus::NoLeagues);
    // ASSERT, because last() below needs a recorded box.
    ASSERT_EQ(empty.messages.shown.size(), 1u);
    const auto& box = empty.messages.last();
    EXPECT_EQ(box.text, QStringLiteral("Batter Cells Not Generated - there are no Leagues. Please Contact Tarquel."));
    EXPECT_EQ(box.title, QStringLiteral("Generate Batter Cells"));
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(empty.rowValues("ZOLTBatters", id), before);
}

TEST_F(BatterRun, OnePlayerAgainstTheChosenEra)
{
    const qint32 chosen = season.addBatter("BOS", "Chosen", "chosen01", 3); // no league needed
    season.addBatting("chosen01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    // This batter has a league and a line and could be charted, so it is the single player mode
    // that must leave him alone.
    const qint32 other = season.addBatter("BOS", "Other", "other01", 1);
    season.addBatting("other01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    const auto otherBefore = season.rowValues("ZOLTBatters", other);

    // The era comes from the inputs here, which is why the chosen batter can do without a Leagues
    // row.
    ChartRunInputs inputs{.SinglePlayerMode = true,
        .CurrentPlayerID = chosen,
        .CurrentTeamID = "BOS",
        .SelectedEraID = season.eraId("1985 NL")};
    const ChartRunResult result = season.generateBatters(inputs);
    EXPECT_EQ(result.status, ChartRunStatus::Done);
    EXPECT_EQ(result.generated, 1);
    EXPECT_NE(season.field("ZOLTBatters", chosen, "SORating").toInteger(), 0);
    EXPECT_EQ(season.rowValues("ZOLTBatters", other), otherBefore);

    // The same player with an era id that is expected to be unknown: the run must end with NoEra
    // instead of charting him.
    inputs.SelectedEraID = 9999;
    EXPECT_EQ(season.generateBatters(inputs).status, ChartRunStatus::NoEra);
}

TEST_F(BatterRun, OnlyTheFirstLineCountsAndNothingCarriesOverFromTheBatterBefore)
{
    // The first batter is hit by pitches against left-handers; the second has no at-bats against
    // them, so his left chart takes the defaults and must show no "H" cell.
    Fields hitByPitch = battingLine(200, 50, 10, 1, 5, 20, 30);
    // battingLine() already holds this field with 0. insert() sets the fields in list order, so
    // the later 20 is the one that is stored.
    hitByPitch.push_back({"vsLeftHBP", 20});
    season.addBatter("BOS", "Hit Often", "hitoft01", 1);
    season.addBatting("hitoft01", "BOS", hitByPitch);
    Fields noLeft = battingLine(200, 50, 10, 1, 20, 20, 30);
    // Overrides the 200 at-bats in the same way; his other counts against left-handers stay in the
    // line.
    noLeft.push_back({"vsLeftAB", 0});
    const qint32 second = season.addBatter("BOS", "Never Left", "neverl01", 1);
    season.addBatting("neverl01", "BOS", noLeft);
    // If this line took the place of the first, his home run chance would drop to 0 and the last
    // check would fail.
    season.addBatting("neverl01", "BOS", battingLine(0, 0, 0, 0, 0, 0, 0)); // a second line: not read

    ASSERT_EQ(season.generateBatters().status, ChartRunStatus::Done);
    auto rs = season.season().openTable("ZOLTBatters", {.where = "playerID = ?", .params = {second}});
    for (int number = 10; number <= 39; ++number)
        EXPECT_NE(rs.field(QStringLiteral("vsL%1").arg(number)).toText(), QStringLiteral("H")) << number;
    EXPECT_GT(rs.field("vsRHRChance").toDouble(), 0.05); // 20 home runs in 200 at-bats
}

// A line of zeros is still a line: the batter counts as generated, unlike one with no line for his
// team. No rate can be formed from 0 at-bats, so the ratings are 40 and the home run chance is 0.
TEST_F(BatterRun, ABatterWithoutAtBatsGetsDefaultRatingsAndANote)
{
    const qint32 id = season.addBatter("BOS", "Pinch Runner", "pinchr01", 1);
    season.addBatting("pinchr01", "BOS", battingLine(0, 0, 0, 0, 0, 0, 0));
    const ChartRunResult result = season.generateBatters();
    EXPECT_EQ(result.generated, 1);
    EXPECT_EQ(season.field("ZOLTBatters", id, "BBRating").toInteger(), 40);
    EXPECT_EQ(season.field("ZOLTBatters", id, "SORating").toInteger(), 40);
    EXPECT_DOUBLE_EQ(season.field("ZOLTBatters", id, "vsLHRChance").toDouble(), 0);
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_TRUE(result.notes[0].startsWith(QStringLiteral("Pinch Runner (BOS): no at-bats")));
}

// The note names the average the year effect lacks and the ratings it leaves at 40.
TEST_F(BatterRun, AYearEffectWithoutAWalkOrStrikeoutAverageNamesWhatIsMissing)
{
    struct Case {
        double walks, strikeouts;
        const char* note;
    };
    // The id serves twice, to pick the row to update and to build the expected note.
    const qint16 era = season.eraId(QStringLiteral("1985 AL"));
    const Case cases[] = {
        {0, 0.12, "has no walk average: the walk ratings are 40."},
        {0.08, 0, "has no strikeout average: the strikeout ratings are 40."},
        {0, 0, "has no walk or strikeout average: the walk and strikeout ratings are 40."},
    };
    season.addBatter("BOS", "Wade Boggs", "boggswa01", 1);
    season.addBatting("boggswa01", "BOS", battingLine(300, 120, 20, 2, 4, 48, 20));
    for (const Case& with : cases) {
        // Both averages are written for every case, so the zero of one case does not carry over
        // into the next.
        season.common().execute(QStringLiteral("UPDATE ZOLTYears SET BBAvg = ?, SOAvg = ? WHERE EraID = ?"),
            {with.walks, with.strikeouts, era});
        const ChartRunResult result = season.generateBatters();
        // One note even when both averages are absent, as in the third case. ASSERT also ends the
        // test before notes[0] is read from an empty list.
        ASSERT_EQ(result.notes.size(), 1) << with.note;
        EXPECT_EQ(
            result.notes[0].toStdString(), QStringLiteral("Year effect %1 %2").arg(era).arg(with.note).toStdString());
    }
}

// The run is all or nothing: when one batter cannot be stored, the others must keep their old rows
// and the generated count must be 0.
TEST_F(BatterRun, ADatabaseFailureWritesNothingAndNamesThePlayer)
{
    const qint32 first = season.addBatter("BOS", "First", "first01", 1);
    season.addBatting("first01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    season.addBatter("BOS", "Refused", "refused01", 1);
    season.addBatting("refused01", "BOS", battingLine(200, 50, 10, 1, 5, 20, 30));
    // In SQLite, RAISE(ABORT) undoes the refused UPDATE alone and keeps earlier statements of the
    // transaction. Undoing the first batter's row is therefore up to the run itself.
    season.season().execute("CREATE TRIGGER refuse BEFORE UPDATE ON ZOLTBatters WHEN OLD.playerName = 'Refused' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto firstBefore = season.rowValues("ZOLTBatters", first);

    const ChartRunResult result = season.generateBatters();
    EXPECT_EQ(result.status, ChartRunStatus::Failed);
    EXPECT_EQ(result.generated, 0);
    EXPECT_TRUE(result.failure.startsWith(QStringLiteral("Refused (BOS): "))) << result.failure.toStdString();
    EXPECT_EQ(season.rowValues("ZOLTBatters", first), firstBefore);
}

// With PlayerSeed set, a batter's chart must depend on the seed and his own data, not on the state
// of the shared dice. Three runs check this: the same seed twice, then another one.
TEST_F(BatterRun, WithAPlayerSeedEachBatterThrowsTheSameWhateverCameBefore)
{
    const qint32 first = season.addBatter("BOS", "Wade Boggs", "boggswa01", 1, {{"runRating", 3}, {"Pos1", "3B"}});
    season.addBatting("boggswa01", "BOS", battingLine(300, 120, 20, 2, 4, 48, 20));
    const qint32 second = season.addBatter("BOS", "Jim Rice", "riceji01", 1, {{"runRating", 1}, {"Pos1", "LF"}});
    season.addBatting("riceji01", "BOS", battingLine(450, 130, 25, 3, 25, 50, 80));
    ChartRunInputs seeded{.GenPAFactor = 0.892};
    // Stays the same for the first two runs, whose rows must match value for value.
    seeded.PlayerSeed = 42;
    ASSERT_EQ(season.generateBatters(seeded).generated, 2);
    const auto firstRow = season.rowValues("ZOLTBatters", first);
    const auto secondRow = season.rowValues("ZOLTBatters", second);
    // Without this the second run could repeat the first simply because the shared dice stood at
    // the same place.
    season.dice.scriptDraw(0.99f); // the run's own dice are somewhere else now
    ASSERT_EQ(season.generateBatters(seeded).generated, 2);
    EXPECT_EQ(season.rowValues("ZOLTBatters", first), firstRow);
    EXPECT_EQ(season.rowValues("ZOLTBatters", second), secondRow);
    seeded.PlayerSeed = 43;
    ASSERT_EQ(season.generateBatters(seeded).generated, 2);
    EXPECT_NE(season.rowValues("ZOLTBatters", second), secondRow) << "another seed, another layout";
}
