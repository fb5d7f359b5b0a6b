// Prints the 1985 league's chart chances next to the real rates: the batters' charts, the
// pitchers' pitching charts and the pitchers' batting charts of the season imported from the
// Lahman files of tests/data, and the time the two chart runs take over it. Run by hand:
// chart_chances_1985 [skipped draws].
#include "charts/Imported1985Season.h"
#include "charts/generation/BatterChances.h"
#include "charts/generation/ChartRun.h"
#include "charts/generation/EraRates.h"
#include "charts/generation/GenerationThrows.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Weighted running sums of four rates. `add` takes rates, not counts, and multiplies them by the
// weight, so `print` gives a league-wide rate in which a regular counts for more than a
// substitute: 0.300 over 600 PA and 0.200 over 200 PA average to (180 + 40) / 800 = 0.275.
struct Tally {
    double weight = 0;
    double hits = 0, walks = 0, strikeouts = 0, homeRuns = 0;
    void add(double w, double h, double bb, double so, double hr)
    {
        weight += w;
        hits += w * h;
        walks += w * bb;
        strikeouts += w * so;
        homeRuns += w * hr;
    }
    // Divides by the summed weight, so at least one `add` with a positive weight must come first.
    void print(const char* label) const
    {
        std::printf("  %-34s %8.4f %8.4f %8.4f %8.4f\n", label, hits / weight, walks / weight, strikeouts / weight,
            homeRuns / weight);
    }
};

// The column widths repeat those of `Tally::print`, which keeps the titles above their numbers;
// change the two together.
void header(const char* title, const char* weighting)
{
    std::printf("\n%s (weighted by %s)\n  %-34s %8s %8s %8s %8s\n", title, weighting, "", "hits", "BB+HBP", "SO", "HR");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A missing or non-numeric argument gives 0, which leaves the dice at their start.
    const int skipped = argc > 1 ? std::atoi(argv[1]) : 0;
    Imported1985Season season(QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985"), skipped);
    // The import built the charts already; run the generators again to time them.
    ScriptedDice dice;
    // Discards as many draws as the season was told to skip, so the timed run does not begin at
    // the first draw either.
    for (int skip = 0; skip < skipped; ++skip)
        dice.draw();
    QElapsedTimer timer;
    timer.start();
    const ChartRunResult batters
        = GenerateBatterCells(season.season(), season.common(), {.GenPAFactor = 0.892}, {dice});
    const ChartRunResult pitchers
        = GeneratePitcherCells(season.season(), season.common(), {.GenPitcherOutFactor = 1}, {dice});
    // The clock is read here, before the era rates are loaded, so the time covers the two
    // generator calls and nothing after them.
    std::printf("1985: %d of %d batters and %d of %d pitchers charted in %lld ms (PA factor 0.892, out factor 1)\n",
        batters.generated, batters.selected, pitchers.generated, pitchers.selected, timer.elapsed());
    const LeagueEraRates eras = loadLeagueEraRates(season.season(), season.common());

    // Batters: each side's chart against that side's line; plate appearances AB + BB + HBP + SH + SF.
    Tally chart, asked, real;
    // PA-weighted totals for the placed / asked ratios printed below. With 600 PA, 36 asked cells
    // add 600 * 36 / 216 = 100 singles; a chart chance of 0.15 adds 90, for a ratio of 0.9.
    double askedSingles = 0, chartSingles = 0, askedStrikeouts = 0, chartStrikeouts = 0;
    // Separate dice for recomputing the asked counts, apart from those handed to the timed runs.
    ScriptedDice spare;
    GenerationThrows throws(spare);
    QString chances;
    // Builds the chart columns for both sides, such as ", b.vsLSinglesChance". The leading comma
    // lets the list follow "AS league" directly in the query.
    for (const char* side : {"vsL", "vsR"})
        for (const char* kind : {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"})
            chances += QStringLiteral(", b.%1%2Chance").arg(QLatin1String(side), QLatin1String(kind));
    // Joining on team as well as player keeps the lines of a man who played for two teams apart. A
    // charted batter without a matching batting line drops out.
    auto rows = season.season().openRecordset(QStringLiteral("SELECT l.*, b.lgIdx AS league%1 FROM ZOLTBatters b "
                                                             "JOIN LahmanBatting l ON l.playerID = b.LahmanPlayerID "
                                                             "AND l.ZOLTTeamID = b.teamID")
                                                  .arg(chances));
    for (; !rows.eof(); rows.moveNext()) {
        // The result is dereferenced at once, so the league of every row needs a slot in `eras`.
        const EraRatesRecord& era = *eras.slotFor(rows.field("league").toInteger());
        // 0.892 must stay equal to the `GenPAFactor` of the run above, or the asked counts would
        // describe different charts from the ones read here.
        const BatterChances counts = computeBatterChances(readBatterLine(rows), 0.892, era, throws);
        for (const char* side : {"Left", "Right"}) {
            // The two tables name the sides differently: "Left" gives "vsLeftAB" for the batting
            // line and "vsLSinglesChance" for the chart.
            const QString split = QStringLiteral("vs") + QLatin1String(side);
            const QString prefix = QStringLiteral("vs") + QLatin1Char(side[0]);
            const auto count = [&](const char* name) { return rows.field(split + QLatin1String(name)).toDouble(); };
            const auto chance = [&](const char* name) { return rows.field(prefix + QLatin1String(name)).toDouble(); };
            const double pa = count("AB") + count("BB") + count("HBP") + count("SH") + count("SF");
            // A side never faced has no rates to divide out and would carry no weight.
            if (pa <= 0)
                continue;
            const BatterSideCounts& c = side[0] == 'L' ? counts.vsL : counts.vsR;
            // Home runs count within hits and again in their own column, here and in the two
            // tallies that follow.
            chart.add(pa,
                chance("SinglesChance") + chance("DoublesChance") + chance("TriplesChance") + chance("HRChance"),
                chance("BBorHBPChance"), chance("SOChance"), chance("HRChance"));
            // Walks and hit batsmen are floored at zero separately, so a negative count in one
            // cannot eat into the other: -3 and 4 give 4 / 216, not 1 / 216.
            asked.add(pa, (c.singles + c.doubles + c.triples + c.homeRuns) / 216.0,
                (std::max(c.walks, 0) + std::max(c.hitByPitch, 0)) / 216.0, c.strikeouts / 216.0, c.homeRuns / 216.0);
            // Weighting by the same PA cancels the division, so the printed figure is total events
            // over total PA.
            real.add(pa, count("H") / pa, (count("BB") + count("HBP")) / pa, count("SO") / pa, count("HR") / pa);
            askedSingles += pa * c.singles / 216.0;
            chartSingles += pa * chance("SinglesChance");
            askedStrikeouts += pa * c.strikeouts / 216.0;
            chartStrikeouts += pa * chance("SOChance");
        }
    }
    header("Batters' charts (both sides)", "each side's PA");
    chart.print("chart chances (cells / 216)");
    asked.print("asked by the formulas (216ths)");
    real.print("real rates per PA");
    std::printf("  era averages per PA: AL BB %.4f HBP %.4f SO %.4f; NL BB %.4f HBP %.4f SO %.4f\n",
        eras.leagues[0].BBAvg, eras.leagues[0].HBPRate, eras.leagues[0].SOAvg, eras.leagues[1].BBAvg,
        eras.leagues[1].HBPRate, eras.leagues[1].SOAvg);
    std::printf("  singles placed / asked %.3f, strikeouts placed / asked %.3f\n", chartSingles / askedSingles,
        chartStrikeouts / askedStrikeouts);

    // Pitchers: the pitching chart's chances (216ths / 210) against the distance from the era.
    Tally pitchChart, pitchDistance, pitchReal, batChart, batReal;
    // The inner join requires a pitching line, while the left join keeps pitchers who have no
    // batting line. The l and b prefixes separate the columns that both Lahman tables share, such
    // as H and SO.
    auto arms = season.season().openRecordset(QStringLiteral(
        "SELECT p.*, l.BFP AS lBFP, l.H AS lH, l.BB AS lBB, l.IBB AS lIBB, l.SO AS lSO, l.HR AS lHR, "
        "b.AB AS bAB, b.H AS bH, b.BB AS bBB, b.HBP AS bHBP, b.SO AS bSO, b.HR AS bHR FROM ZOLTPitchers p "
        "JOIN LahmanPitching l ON l.playerID = p.LahmanPlayerID AND l.ZOLTTeamID = p.teamID "
        "LEFT JOIN LahmanBatting b ON b.playerID = p.LahmanPlayerID AND b.ZOLTTeamID = p.teamID"));
    for (; !arms.eof(); arms.moveNext()) {
        const EraRatesRecord& era = *eras.slotFor(arms.field("lgIdx").toInteger());
        // Nulls become 0, which covers the batting columns of a pitcher without a batting line.
        const auto value = [&](const char* name) { return arms.field(QLatin1String(name)).orIfNull(0).toDouble(); };
        const double faced = value("lBFP");
        // Hits and home runs are net chances, what the chart adds less what it takes away, and can
        // be negative.
        pitchChart.add(faced, value("AllowHitChance") - value("OutChance"), value("BBorHBPChance"), value("SOChance"),
            value("HRIncreaseChance") - value("HRReduceChance"));
        // Hits, strikeouts and home runs are measured from the league average: 0.270 hits per
        // batter faced against an era rate of 0.255 gives 0.015. Walks stay the pitcher's own
        // rate, less the intentional ones.
        pitchDistance.add(faced, value("lH") / faced - era.AvgHBFP, (value("lBB") - value("lIBB")) / faced,
            value("lSO") / faced - era.AvgSOBFP, value("lHR") / faced - era.AvgHRBFP);
        // Walks here include the intentional ones, unlike the row above.
        pitchReal.add(faced, value("lH") / faced, value("lBB") / faced, value("lSO") / faced, value("lHR") / faced);
        // Sacrifices are left out, so this base is slightly narrower than the PA used for the
        // batters.
        const double pa = value("bAB") + value("bBB") + value("bHBP");
        // Leaves out pitchers who never batted, including those the left join found no batting
        // line for.
        if (pa > 0) {
            batChart.add(pa,
                value("BatSinglesChance") + value("BatDoublesChance") + value("BatTriplesChance")
                    + value("BatHRChance"),
                value("BatBBorHBPChance"), value("BatSOChance"), value("BatHRChance"));
            batReal.add(
                pa, value("bH") / pa, (value("bBB") + value("bHBP")) / pa, value("bSO") / pa, value("bHR") / pa);
        }
    }
    header("Pitchers' pitching charts", "batters faced");
    pitchChart.print("chart chances (hits: allow - out)");
    pitchDistance.print("real - era per BF (BB: own, no IBB)");
    pitchReal.print("real rates per BF");
    std::printf("  era averages per BF: AL H %.4f SO %.4f HR %.4f; NL H %.4f SO %.4f HR %.4f\n",
        eras.leagues[0].AvgHBFP, eras.leagues[0].AvgSOBFP, eras.leagues[0].AvgHRBFP, eras.leagues[1].AvgHBFP,
        eras.leagues[1].AvgSOBFP, eras.leagues[1].AvgHRBFP);
    header("Pitchers' batting charts (those who batted)", "PA");
    batChart.print("chart chances");
    batReal.print("real rates per PA");
    return 0;
}
