// The team statistics of a real season in play: the 1985 clubs built from the files of
// tests/data, their first scheduled games played and posted; every club's players add up to its
// posted team row.
#include "reports/teamstats/TeamStatsModel.h"

#include "platform/db/Recordset.h"
#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

namespace {

// Plays 120 scheduled games under a fixed seed, then loads one club after another and compares
// sums over its player lines with the totals row stored for it. The steps depend on one another:
// the season must be built before it can be played, and played before the loaded rows hold any
// figures. Batting, pitching and fielding are summed apart, since the model keeps them in separate
// lists.
TEST(PlayedTeamStats, EachClubsPlayersAddUpToItsPostedTeamRow)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    CheckedRunOptions options;
    options.runSeed = 53;
    options.gameLimit = 120;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    // A run that stops early ends the test here with its own message, before any club is compared.
    ASSERT_EQ(run.posted, options.gameLimit) << run.endMessage.toStdString();

    Database& season = seasonDatabase(*program);
    RosterLoadRules rules;
    rules.DataPath = folder.path();
    int clubs = 0;
    for (auto rs = season.openRecordset("SELECT TeamIdx, teamID FROM ZOLTTeams ORDER BY _rowid_"); !rs.eof();
         rs.moveNext()) {
        const LoadedTeamStats loaded
            = loadTeamStats(season, Source::Season, rules, {rs["TeamIdx"].toLong(), rs["teamID"].toText()});
        // A missing totals row would load as zeros and show up as false differences below.
        ASSERT_TRUE(loaded.totalsFound);
        const TeamStatsModel& model = loaded.model;
        const TeamTotals& t = model.totals;
        SCOPED_TRACE(t.fullName.toStdString());
        BattingLine sum;
        // Pitchers bat in a list of their own, while the team row counts their at bats too. The
        // copy is needed because the model is const.
        std::vector<BattingLine> lines = model.batters;
        lines.insert(lines.end(), model.pitcherBatting.begin(), model.pitcherBatting.end());
        for (const BattingLine& b : lines) {
            sum.AB += b.AB;
            sum.R += b.R;
            sum.H += b.H;
            sum.Doubles += b.Doubles;
            sum.Triples += b.Triples;
            sum.HR += b.HR;
            sum.RBI += b.RBI;
            sum.BB += b.BB;
            sum.SO += b.SO;
            sum.SB += b.SB;
            sum.HBP += b.HBP;
        }
        EXPECT_EQ(sum.AB, t.AB);
        EXPECT_EQ(sum.R, t.RF);
        EXPECT_EQ(sum.H, t.H);
        EXPECT_EQ(sum.Doubles, t.Doubles);
        EXPECT_EQ(sum.Triples, t.Triples);
        EXPECT_EQ(sum.HR, t.HR);
        EXPECT_EQ(sum.RBI, t.RBI);
        EXPECT_EQ(sum.BB, t.BB);
        EXPECT_EQ(sum.SO, t.SO);
        EXPECT_EQ(sum.SB, t.SB);
        EXPECT_EQ(sum.HBP, t.HBP);

        int outs = 0;
        int hits = 0;
        int runs = 0;
        int earned = 0;
        // Outs are added as whole numbers: 10 outs and 1 out make 11, where the printed innings
        // 3.1 and 0.1 could not simply be added.
        for (const PitchingLine& p : model.pitchers) {
            outs += p.IPOuts;
            hits += p.H;
            runs += p.R;
            earned += p.ER;
        }
        EXPECT_EQ(outs, t.IPOuts);
        EXPECT_EQ(hits, t.oppH);
        EXPECT_EQ(runs, t.RA);
        EXPECT_EQ(earned, t.ER);
        int putOuts = 0;
        for (const FieldingGroup& group : model.fielding)
            for (const FieldingLine& f : group.lines)
                putOuts += f.PO;
        EXPECT_EQ(putOuts, t.PutOuts);
        // The comparison adds 1 for a club that has played and 0 for an idle one.
        clubs += t.gamesPlayed() > 0;
    }
    // Without this floor the test could pass on idle clubs, whose sums and totals are both zero.
    EXPECT_GE(clubs, 20);
}

} // namespace
