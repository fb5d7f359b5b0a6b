// Building a team's statistics from its records: the pairing of a pitcher's two records and the
// fielding groups.
#include "reports/teamstats/TeamStatsModel.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "reports/kit/Rates.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>
#include <optional>

namespace {

// Turns a team's batter, pitcher and fielding records into the model that the views and writers
// read. Loading fetches the records and the team row and hands them to the build step, which gives
// each batter record its own lines, joins a pitcher's records and sorts fielding rows into
// position groups. A joined line starts from the first record's stored figures; the others' counts
// are added and the rates computed anew, so a line of one record keeps its stored rates. The line
// structs are filled by position, so their field order and these initialisers must change
// together.
BattingLine batterLine(const BatterRecord& b)
{
    return {b.playerName, b.NoLongerWithTeam != 0, b.G, b.AB, b.R, b.H, b.Doubles, b.Triples, b.HR, b.RBI, b.BB, b.SO,
        b.SB, b.CS, b.HBP, b.SH, b.SF, b.GIDP, b.Avg, b.OBP, b.SLG, b.OPS, b.RC};
}

// A pitcher's record holds his own batting under the plain names (H, BB, SO, HR) and what he
// allowed under the Opp names. This line takes the plain ones, with his pitching games as G.
BattingLine pitcherBattingLine(const PitcherRecord& p)
{
    return {p.playerName, p.NoLongerWithTeam != 0, p.Games, p.AB, p.R, p.H, p.Doubles, p.Triples, p.HR, p.RBI, p.BB,
        p.SO, p.SB, p.CS, p.HBP, p.SH, p.SF, p.GIDP, p.Avg, p.OBP, p.SLG, p.OPS, p.RC};
}

// Adds counts and never averages rates: 1 for 2 and 1 for 8 make 2 for 10, an average of .200,
// while the mean of .500 and .125 would be .313. The name and the mark of the line are left to the
// caller.
void addBatting(BattingLine& line, const PitcherRecord& p)
{
    line.G += p.Games;
    line.AB += p.AB;
    line.R += p.R;
    line.H += p.H;
    line.Doubles += p.Doubles;
    line.Triples += p.Triples;
    line.HR += p.HR;
    line.RBI += p.RBI;
    line.BB += p.BB;
    line.SO += p.SO;
    line.SB += p.SB;
    line.CS += p.CS;
    line.HBP += p.HBP;
    line.SH += p.SH;
    line.SF += p.SF;
    line.GIDP += p.GIDP;
    // The rates read the summed counts, so this has to stay below the last addition.
    const BattingRates rates = battingRates(line.AB, line.H, line.Doubles, line.Triples, line.HR, line.BB, line.HBP);
    line.Avg = rates.Avg;
    line.OBP = rates.OBP;
    line.SLG = rates.SLG;
    line.OPS = rates.OPS;
    line.RC = rates.RC;
}

// H, BB, SO, R, HR and HBP of the line come from the Opp fields; taking the plain ones would show
// the pitcher's own batting.
PitchingLine pitchingLine(const PitcherRecord& p)
{
    return {p.playerName, p.NoLongerWithTeam != 0, p.W, p.L, p.Pct, p.ERA, p.WHIP, p.Games, p.GS, p.CG, p.SV, p.SHO,
        p.IPOuts, p.OppHits, p.OppBB, p.OppSO, p.OppRuns, p.ER, p.OppHR, p.OppHBP, p.BF, p.PitcherAutoOuts};
}

// Innings are summed as outs, which avoids carrying thirds: 3.1 and 3.2 innings are 10 and 11
// outs, together 21, exactly 7 innings. The three rates follow from the sums and so come last.
void addPitching(PitchingLine& line, const PitcherRecord& p)
{
    line.W += p.W;
    line.L += p.L;
    line.Games += p.Games;
    line.GS += p.GS;
    line.CG += p.CG;
    line.SV += p.SV;
    line.SHO += p.SHO;
    line.IPOuts += p.IPOuts;
    line.H += p.OppHits;
    line.BB += p.OppBB;
    line.SO += p.OppSO;
    line.R += p.OppRuns;
    line.ER += p.ER;
    line.HR += p.OppHR;
    line.HBP += p.OppHBP;
    line.BF += p.BF;
    line.AO += p.PitcherAutoOuts;
    line.Pct = winningPercentage(line.W, line.L);
    line.ERA = earnedRunAverage(line.ER, line.IPOuts);
    line.WHIP = walksAndHitsPerInning(line.BB + line.H, line.IPOuts);
}

// Both returns must list the same statistics in the same order, since the compiler would accept
// two swapped counts.
SplitLine splitLine(const BatterRecord& b, bool vsLeft)
{
    if (vsLeft)
        return {b.playerName, b.NoLongerWithTeam != 0, b.vsLeftAB, b.vsLeftH, b.vsLeft2B, b.vsLeft3B, b.vsLeftHR,
            b.vsLeftBB, b.vsLeftSO, b.vsLeftHBP, b.vsLeftSH, b.vsLeftSF, b.vsLeftGIDP, b.vsLeftAvg, b.vsLeftOBP,
            b.vsLeftSLG, b.vsLeftOPS, b.vsLeftRC};
    return {b.playerName, b.NoLongerWithTeam != 0, b.vsRightAB, b.vsRightH, b.vsRight2B, b.vsRight3B, b.vsRightHR,
        b.vsRightBB, b.vsRightSO, b.vsRightHBP, b.vsRightSH, b.vsRightSF, b.vsRightGIDP, b.vsRightAvg, b.vsRightOBP,
        b.vsRightSLG, b.vsRightOPS, b.vsRightRC};
}

// GDP is filled from GreatDefensivePlays and is unrelated to the batters' GIDP.
FieldingLine fieldingLine(const FieldingStatsRecord& f)
{
    return {f.PlayerName, f.GamesAtPos, f.PutOuts, f.Assists, f.DoublePlays, f.Errors, f.PassBalls, f.OpponentSB,
        f.OpponentCS, f.FieldingPct, f.GreatDefensivePlays};
}

// Passed balls and opponents' steals are not added: only rows of the "P " group are joined, and
// that group does not use the catchers' layout.
void addFielding(FieldingLine& line, const FieldingStatsRecord& f)
{
    line.G += f.GamesAtPos;
    line.PO += f.PutOuts;
    line.A += f.Assists;
    line.DP += f.DoublePlays;
    line.E += f.Errors;
    line.GDP += f.GreatDefensivePlays;
    // fieldingPercentage hands its result back through pct and reports success; on false the line
    // gets 0.0.
    double pct = 0;
    line.FieldingPct = fieldingPercentage(line.PO, line.A, line.E, pct) ? pct : 0.0;
}

// The lines of the records `belongs` takes, in their order: each the index of a record followed by
// every later one `samePlayer` takes for that man's, so a man of three or more records on the club
// has one line of them all.
template <typename Records, typename Belongs, typename SamePlayer>
std::vector<std::vector<std::size_t>> oneLinePerMan(const Records& records, Belongs belongs, SamePlayer samePlayer)
{
    std::vector<std::vector<std::size_t>> lines;
    // Marks records already taken into an earlier line, so that they neither start a line of their
    // own nor join a second one.
    std::vector<bool> shown(records.size(), false);
    for (std::size_t first = 0; first < records.size(); ++first) {
        if (shown[first] || !belongs(records[first]))
            continue;
        std::vector<std::size_t> line{first};
        // Candidates are compared with the line's first record, not with the last one added. With
        // records A, B, A, A the result is {0, 2, 3} and {1}; no line is ever empty, so callers
        // may use front().
        for (std::size_t other = first + 1; other < records.size(); ++other)
            if (!shown[other] && belongs(records[other]) && samePlayer(records[other], records[first])) {
                line.push_back(other);
                shown[other] = true;
            }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Gives null for a row that is not a pitcher's, has the ID 0 or matches no record. Excluding 0
// keeps rows without an ID from all finding the same man. The pointer refers into the caller's
// vector and holds only while that is unchanged.
const PitcherRecord* pitcherOf(const std::vector<PitcherRecord>& pitchers, const FieldingStatsRecord& row)
{
    if (row.playerType.compare(QLatin1String("P"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const auto found = std::find_if(pitchers.begin(), pitchers.end(),
        [&](const PitcherRecord& p) { return row.playerID != 0 && p.playerID == row.playerID; });
    return found == pitchers.end() ? nullptr : &*found;
}

// Two pitchers' fielding rows are one man's when their records say so; rows whose records are
// not at hand are told by their names.
bool samePitcher(const std::vector<PitcherRecord>& pitchers, const FieldingStatsRecord& a, const FieldingStatsRecord& b)
{
    const PitcherRecord* first = pitcherOf(pitchers, a);
    const PitcherRecord* second = pitcherOf(pitchers, b);
    // One missing record is enough to fall back to the names, which must then agree exactly,
    // letter case included.
    if (first && second)
        return OnePitcher(*first, *second);
    return a.PlayerName == b.PlayerName;
}

struct Position {
    const char* title;
    const char* code;
};
// One-letter codes carry a trailing blank because rows are compared with the whole code; "P" alone
// would match no group. The order here is the order of the groups in the model.
constexpr Position Positions[] = {{"P", "P "}, {"C", "C "}, {"1B", "1B"}, {"2B", "2B"}, {"3B", "3B"}, {"SS", "SS"},
    {"LF", "LF"}, {"CF", "CF"}, {"RF", "RF"}};

} // namespace

// The totals are taken over as given and not summed from the lines, so a totals row can differ
// from the sum of its column.
TeamStatsModel buildTeamStats(const std::vector<BatterRecord>& batters, const std::vector<PitcherRecord>& pitchers,
    const std::vector<FieldingStatsRecord>& fielding, const TeamTotals& totals)
{
    TeamStatsModel model;
    model.teamName = totals.fullName;
    model.totals = totals;
    // Batters are not joined: two records give two lines. The three lists grow together and keep
    // the same order.
    for (const BatterRecord& b : batters) {
        model.batters.push_back(batterLine(b));
        model.vsLeft.push_back(splitLine(b, true));
        model.vsRight.push_back(splitLine(b, false));
    }
    const auto anyPitcher = [](const PitcherRecord&) { return true; };
    const auto onePitcher = [](const PitcherRecord& a, const PitcherRecord& b) { return OnePitcher(a, b); };
    for (const std::vector<std::size_t>& records : oneLinePerMan(pitchers, anyPitcher, onePitcher)) {
        BattingLine batting = pitcherBattingLine(pitchers[records.front()]);
        PitchingLine pitching = pitchingLine(pitchers[records.front()]);
        for (std::size_t more = 1; more < records.size(); ++more) {
            addBatting(batting, pitchers[records[more]]);
            addPitching(pitching, pitchers[records[more]]);
        }
        // A man traded away and back, or with one of his two records traded, is still with the club.
        const bool gone = std::all_of(
            records.begin(), records.end(), [&](std::size_t record) { return pitchers[record].NoLongerWithTeam != 0; });
        // Replaces the mark copied from the first record, which speaks for that record alone.
        batting.noLongerWithTeam = gone;
        pitching.noLongerWithTeam = gone;
        model.pitcherBatting.push_back(std::move(batting));
        model.pitchers.push_back(std::move(pitching));
    }
    const QString pitcherCode = QStringLiteral("P ");
    for (const Position& position : Positions) {
        // The comparison with a QLatin1String compares characters; two plain char pointers would
        // be compared by address.
        FieldingGroup group{position.title, position.code, position.code == QLatin1String("C ")};
        const bool pitchersGroup = group.code == pitcherCode;
        const auto atPosition = [&](const FieldingStatsRecord& r) { return r.Position == group.code; };
        // Outside the pitchers' group this is false, so a player with two rows at one position
        // keeps two lines there.
        const auto oneMan = [&](const FieldingStatsRecord& r, const FieldingStatsRecord& first) {
            return pitchersGroup && samePitcher(pitchers, r, first);
        };
        for (const std::vector<std::size_t>& rows : oneLinePerMan(fielding, atPosition, oneMan)) {
            FieldingLine line = fieldingLine(fielding[rows.front()]);
            for (std::size_t more = 1; more < rows.size(); ++more)
                addFielding(line, fielding[rows[more]]);
            group.lines.push_back(std::move(line));
        }
        // A group is added even when it has no lines, so readers find all the positions. The move
        // comes last because the lambdas above refer to the group.
        model.fielding.push_back(std::move(group));
    }
    return model;
}

// The records are read by the team's code, the totals and the logo by its index, so both members
// of the team have to name the same club.
LoadedTeamStats loadTeamStats(Database& season, Source source, const RosterLoadRules& rules, const ReportTeam& team)
{
    const std::vector<BatterRecord> batters = readTeamBatters(season, team.teamId, rules, {});
    const std::vector<PitcherRecord> pitchers = readTeamPitchers(season, team.teamId, rules);
    const std::vector<FieldingStatsRecord> fielding
        = LoadTeamFieldingStats(season, team.teamId, rules.ShowPostSeasonStats, rules.SinglePlayerMode);
    // Without a totals row the model is still built, from default totals, and its team name then
    // comes from those as well; totalsFound tells the caller.
    const std::optional<TeamTotals> totals = LoadTeamTotals(season, source, team.teamIdx);
    LoadedTeamStats loaded{
        buildTeamStats(batters, pitchers, fielding, totals.value_or(TeamTotals{})), totals.has_value()};
    // buildTeamStats leaves the logo path empty, so it is filled in afterwards.
    loaded.model.logoPath = teamLogoPath(season, rules.DataPath, team.teamIdx);
    return loaded;
}
