// The rotation, closers and relievers: orderings by usage or chart, the one re-ordering a list
// may make, and the stand-ins of a short bullpen.
#include "ManagerFixture.h"

#include <QHash>

namespace {

class PitchingStaff : public ManagerFixture {
protected:
    // A pitcher whose grid values are `first` (out chances), `third` (hits and walks allowed).
    void chartPitcher(const QString& name, const QString& type, double first, double third, const Fields& more = {})
    {
        Fields row{{"OutChance", first}, {"AllowHitChance", third}};
        row.insert(row.end(), more.begin(), more.end());
        addPitcher(name, type, row);
    }

    void usagePitcher(const QString& name, const QString& type, int starts, int outs, int games, int saves = 0)
    {
        addPitcher(name, type);
        addPitchingLine(name.toLower(), {{"GS", starts}, {"IPOuts", outs}, {"G", games}, {"SV", saves}});
    }

    // Runs the staff steps; returns the lists as "name" or "name/role" for relievers.
    QHash<QString, QStringList> staff(bool usage)
    {
        ManagerOptions options;
        options.GenStarters = options.GenClosers = options.GenRelievers = true;
        options.GenBasedOnUsage = usage;
        roster = team();
        report = GenerateComputerManager(*db, roster, options);
        usageKept = options.GenBasedOnUsage;
        QHash<qint32, QString> names;
        for (const auto& p : roster.TeamPitchers)
            names.insert(p.playerID, p.playerName);
        QHash<QString, QStringList> lists;
        for (const auto& lineup : roster.TeamLineups)
            if (lineup.LineupType == "S" || lineup.LineupType == "C" || lineup.LineupType == "R")
                for (size_t k = 0; k < 5; ++k)
                    if (lineup.playerID[k] != 0)
                        lists[lineup.LineupType] << names.value(lineup.playerID[k])
                                + (lineup.LineupType == "R" ? "/" + lineup.SlotRole[k] : QString());
        return lists;
    }

    ComputerManagerTeam roster;
    ManagerReport report;
    bool usageKept = false;
};

TEST_F(PitchingStaff, UsageTakesTheStartersWithTheMostOutsAndTheClosersWithTheMostSaves)
{
    const int starts[] = {30, 30, 28, 5, 12, 0}, outs[] = {600, 610, 550, 400, 350, 30};
    for (int i = 0; i < 6; ++i)
        usagePitcher(QStringLiteral("S%1").arg(i + 1), "S", starts[i], outs[i], 30);
    usagePitcher("Saver", "R", 0, 200, 50, 30);
    usagePitcher("Workhorse", "R", 0, 250, 70, 2);
    usagePitcher("Middle", "R", 0, 240, 60, 2); // as many saves in fewer games
    usagePitcher("Mopup", "R", 0, 100, 20, 0);

    auto lists = staff(true);
    EXPECT_TRUE(usageKept);
    EXPECT_EQ(lists["S"], QStringList({"S2", "S1", "S3", "S4", "S5"}));
    EXPECT_EQ(lists["C"], QStringList({"Saver", "Workhorse"})); // games break the tie in saves
    // Then the stand-ins, any but the first four starters of a staff of ten; the sixth starter has
    // no starts, which re-orders the grid by text before he is taken.
    EXPECT_EQ(lists["R"], QStringList({"Middle/R", "Mopup/R", "S5/S", "S6/S"}));

    // One eligible pitcher without an actual line: the charts decide, and the option is cleared.
    addPitcher("Newcomer", "R");
    staff(true);
    EXPECT_FALSE(usageKept);
}

TEST_F(PitchingStaff, ChartStartersReorderOnceByHitsAndWalksWhenAnEarlyCandidateHasNoValue)
{
    const struct {
        std::vector<std::pair<double, double>> starters; // out chance, hits and walks
        QStringList rotation;
    } cases[] = {
        {{{.600, .300}, {.550, .320}, {0, .350}, {0, .250}}, {"P1", "P2", "P4", "P3"}},
        // Four taken before the one without value: he is taken as he stands.
        {{{.6, .3}, {.5, .3}, {.4, .3}, {.3, .3}, {0, .1}}, {"P1", "P2", "P3", "P4", "P5"}},
    };
    for (const auto& c : cases) {
        db->execute("DELETE FROM ZOLTPitchers");
        for (size_t i = 0; i < c.starters.size(); ++i)
            chartPitcher(QStringLiteral("P%1").arg(i + 1), "S", c.starters[i].first, c.starters[i].second);
        EXPECT_EQ(staff(false)["S"], c.rotation);
    }
}

TEST_F(PitchingStaff, ChartClosersAndRelieversKeepStartersOutAndLetAShortBullpenBorrow)
{
    for (int i = 1; i <= 5; ++i)
        chartPitcher(QStringLiteral("S%1").arg(i), "S", 1 - i / 10.0, .3);
    chartPitcher("Ace", "R", .9, .2);
    chartPitcher("Second", "R", .8, .2);
    chartPitcher("Third", "R", .7, .2);
    chartPitcher("Hurt", "R", .95, .2, {{"Inactive", true}});
    chartPitcher("Released", "R", .99, .2, {{"NoLongerWithTeam", true}});

    auto lists = staff(false);
    EXPECT_EQ(lists["S"], QStringList({"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(lists["C"], QStringList({"Hurt", "Ace"}));
    // One reliever proper; the fifth starter stands in, as do no first-four starter and no closer.
    EXPECT_EQ(lists["R"], QStringList({"Second/R", "Third/R", "S5/S"}));
    // Two relievers and two closers make four: strong enough to use them more often.
    EXPECT_EQ(report.tendencies.CompMgrRelieverUsage, 1);
}

TEST_F(PitchingStaff, AStandInWithoutValueReordersTheBullpenByTextOnce)
{
    usagePitcher("A", "S", 30, 900, 30);
    usagePitcher("B", "S", 28, 800, 28);
    usagePitcher("C", "S", 25, 700, 25);
    usagePitcher("D", "S", 20, 600, 20);
    usagePitcher("E", "S", 9, 500, 20);
    usagePitcher("F", "S", 12, 200, 15);
    usagePitcher("G", "S", 0, 100, 30);

    const auto lists = staff(true);
    EXPECT_EQ(lists["S"], QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(lists["C"].isEmpty());
    // G has no starts: the text order puts "0" and "12" before "20" ... "30" and "9".
    EXPECT_EQ(lists["R"], QStringList({"G/S", "F/S", "E/S"}));
}

TEST_F(PitchingStaff, ATeamWithoutPitchersHasEmptyLists)
{
    addBatter("Lonely", .2, 0, 1, {{"1B", 1}});
    const auto lists = staff(false);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(report.outcome, ManagerOutcome::Generated);
    EXPECT_TRUE(report.problems.isEmpty());
}

} // namespace
