// The league statistics read from the teams table.
#include "reports/leaguestats/LeagueStatsModel.h"

#include "data/roster/LeaguesAndDivisions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/kit/Rates.h"

#include <algorithm>

namespace {

// Every numeric field reads 0 when it holds no value.
const char* const CountFields[] = {"W", "L", "RF", "AB", "H", "\"2B\"", "\"3B\"", "HR", "RBI", "BB", "SO", "SB", "CS",
    "HBP", "SH", "SF", "GIDP", "RA", "Games", "GS", "CG", "SV", "SHO", "IPOuts", "oppH", "OppBB", "OppSO", "ER",
    "OppHR", "OppHBP", "PitcherAutoOuts", "PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB",
    "OpponentCS", "GreatDefensivePlays"};
// These names and those in CountFields are the ones readTeam looks up, so a field added to a list
// has to be read there, and a field read there has to be in a list.
const char* const RateFields[] = {"Avg", "OBP", "SLG", "OPS", "RC", "Pct", "ERA", "WHIP", "FieldingPct"};

// The fields themselves, not expressions over them, so that a value that is no number names its
// field when it is read.
QString selectList()
{
    // The league index is selected with the name because ofLeague later splits the rows by it in
    // memory.
    QStringList fields{QStringLiteral("fullName"), QStringLiteral("lgIdx")};
    for (const char* field : CountFields)
        fields << QLatin1String(field);
    for (const char* field : RateFields)
        fields << QLatin1String(field);
    return fields.join(QStringLiteral(", "));
}

// Reads the row the recordset stands on and does not move it; the loop in readTeams does the
// advancing.
LeagueTeam readTeam(Recordset& rs)
{
    // Both readers replace a null with 0 before converting, so a missing count adds nothing to the
    // sums in leagueTotals.
    const auto n = [&rs](const char* field) { return std::int64_t(rs[QLatin1String(field)].orIfNull(0).toInt64()); };
    const auto x = [&rs](const char* field) { return rs[QLatin1String(field)].orIfNull(0).toDouble(); };
    LeagueTeam team;
    team.fullName = rs["fullName"].toText();
    // A team without a league index gets 0, so ofLeague leaves it out of a pass with a non-zero
    // index but keeps it in the pass of every team.
    team.lgIdx = int(n("lgIdx"));
    team.W = n("W");
    team.L = n("L");
    team.RF = n("RF");
    team.AB = n("AB");
    team.H = n("H");
    // The select list quotes this name because it begins with a digit; the quotes are SQL syntax
    // and no part of the column's name, so the lookup goes without them.
    team.Doubles = n("2B");
    team.Triples = n("3B");
    team.HR = n("HR");
    team.RBI = n("RBI");
    team.BB = n("BB");
    team.SO = n("SO");
    team.SB = n("SB");
    team.CS = n("CS");
    team.HBP = n("HBP");
    team.SH = n("SH");
    team.SF = n("SF");
    team.GIDP = n("GIDP");
    team.Avg = x("Avg");
    team.OBP = x("OBP");
    team.SLG = x("SLG");
    team.OPS = x("OPS");
    team.RC = x("RC");
    team.RA = n("RA");
    team.Games = n("Games");
    team.GS = n("GS");
    team.CG = n("CG");
    team.SV = n("SV");
    team.SHO = n("SHO");
    team.IPOuts = n("IPOuts");
    team.oppH = n("oppH");
    team.OppBB = n("OppBB");
    team.OppSO = n("OppSO");
    team.ER = n("ER");
    team.OppHR = n("OppHR");
    team.OppHBP = n("OppHBP");
    team.PitcherAutoOuts = n("PitcherAutoOuts");
    team.Pct = x("Pct");
    team.ERA = x("ERA");
    team.WHIP = x("WHIP");
    team.PutOuts = n("PutOuts");
    team.Assists = n("Assists");
    team.Errors = n("Errors");
    team.DoublePlays = n("DoublePlays");
    team.PassBalls = n("PassBalls");
    team.OpponentSB = n("OpponentSB");
    team.OpponentCS = n("OpponentCS");
    team.GreatDefensivePlays = n("GreatDefensivePlays");
    team.FieldingPct = x("FieldingPct");
    return team;
}

// The teams in the order of one rate, no value as 0; rows equal in it keep their stored order.
std::vector<LeagueTeam> readTeams(Database& db, const QString& table, const QString& rate, const QString& direction)
{
    // Table and column names cannot be bound as parameters, so they are put into the text. Taking
    // null as 0 places such teams beside the real zeros: at the low end of a descending Avg, but
    // ahead of every positive ERA in the ascending order.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY COALESCE(%3, 0) %4, _rowid_")
                            .arg(selectList(), table, rate, direction);
    std::vector<LeagueTeam> teams;
    for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext())
        teams.push_back(readTeam(rs));
    return teams;
}

// Copies the matching teams without reordering them, so a list sorted once by the query stays
// sorted in every pass.
std::vector<LeagueTeam> ofLeague(const std::vector<LeagueTeam>& teams, int lgIdx)
{
    std::vector<LeagueTeam> kept;
    // Index 0 stands for all teams. With teams of leagues 1, 2, 1, asking for 1 keeps the first
    // and third, and asking for 0 keeps all three.
    for (const LeagueTeam& team : teams)
        if (lgIdx == 0 || team.lgIdx == lgIdx)
            kept.push_back(team);
    return kept;
}

// Fits a 64-bit sum to the int the rate functions are given. A sum out of range stops at the limit
// instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int narrow(std::int64_t count)
{
    return int(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

} // namespace

LeagueTeam leagueTotals(const std::vector<LeagueTeam>& teams)
{
    // The member initialisers start every sum at 0, which is what an empty list returns. lgIdx
    // stays 0 even when the teams belong to one league.
    LeagueTeam t;
    t.fullName = QStringLiteral("Totals");
    for (const LeagueTeam& team : teams) {
        t.W += team.W;
        t.L += team.L;
        t.RF += team.RF;
        t.AB += team.AB;
        t.H += team.H;
        t.Doubles += team.Doubles;
        t.Triples += team.Triples;
        t.HR += team.HR;
        t.RBI += team.RBI;
        t.BB += team.BB;
        t.SO += team.SO;
        t.SB += team.SB;
        t.CS += team.CS;
        t.HBP += team.HBP;
        t.SH += team.SH;
        t.SF += team.SF;
        t.GIDP += team.GIDP;
        t.RA += team.RA;
        t.Games += team.Games;
        t.GS += team.GS;
        t.CG += team.CG;
        t.SV += team.SV;
        t.SHO += team.SHO;
        t.IPOuts += team.IPOuts;
        t.oppH += team.oppH;
        t.OppBB += team.OppBB;
        t.OppSO += team.OppSO;
        t.ER += team.ER;
        t.OppHR += team.OppHR;
        t.OppHBP += team.OppHBP;
        t.PitcherAutoOuts += team.PitcherAutoOuts;
        t.PutOuts += team.PutOuts;
        t.Assists += team.Assists;
        t.Errors += team.Errors;
        t.DoublePlays += team.DoublePlays;
        t.PassBalls += team.PassBalls;
        t.OpponentSB += team.OpponentSB;
        t.OpponentCS += team.OpponentCS;
        t.GreatDefensivePlays += team.GreatDefensivePlays;
    }
    // Rates come from the sums because an average of team rates would weigh small teams too
    // heavily: 1 hit in 4 at bats and 30 in 100 give 31 / 104 = .298, while the mean of .250 and
    // .300 is .275.
    const BattingRates batting = battingRates(
        narrow(t.AB), narrow(t.H), narrow(t.Doubles), narrow(t.Triples), narrow(t.HR), narrow(t.BB), narrow(t.HBP));
    t.Avg = batting.Avg;
    t.OBP = batting.OBP;
    t.SLG = batting.SLG;
    t.OPS = batting.OPS;
    t.RC = batting.RC;
    t.Pct = winningPercentage(narrow(t.W), narrow(t.L));
    // Without a recorded out there are no innings to divide by, so both pitching rates are set to
    // 0 without calling their functions.
    t.ERA = t.IPOuts < 1 ? 0 : earnedRunAverage(narrow(t.ER), narrow(t.IPOuts));
    // Hits and walks are added in 64 bits first, so that the clamp acts on their full sum.
    t.WHIP = t.IPOuts < 1 ? 0 : walksAndHitsPerInning(narrow(t.oppH + t.OppBB), narrow(t.IPOuts));
    // The result arrives through the last argument and the return value tells whether there is
    // one; the field is reset to 0 when there is none.
    if (!fieldingPercentage(t.PutOuts, t.Assists, t.Errors, t.FieldingPct))
        t.FieldingPct = 0;
    return t;
}

LeagueStatsModel buildLeagueStats(
    Database& db, Source source, const QString& seasonName, const LeagueStatsOptions& options)
{
    const QString table = sourceTables(source).teams;
    // The three sorted reads are made once, before any pass, and the passes filter these lists, so
    // more leagues do not mean more reads of the teams table.
    const std::vector<LeagueTeam> batting = readTeams(db, table, QStringLiteral("Avg"), QStringLiteral("DESC"));
    const std::vector<LeagueTeam> pitching = readTeams(db, table, QStringLiteral("ERA"), QStringLiteral("ASC"));
    const std::vector<LeagueTeam> fielding
        = readTeams(db, table, QStringLiteral("FieldingPct"), QStringLiteral("DESC"));

    LeagueStatsModel model;
    model.seasonName = seasonName;
    // Passes are stored in the order of the calls, so the calls below fix the order in which the
    // writers print them.
    const auto addPass = [&](const QString& label, int lgIdx) {
        LeagueStatsPass pass;
        pass.label = label;
        pass.lgIdx = lgIdx;
        pass.batting = ofLeague(batting, lgIdx);
        pass.pitching = ofLeague(pitching, lgIdx);
        pass.fielding = ofLeague(fielding, lgIdx);
        // The three lists hold the same teams in different orders, so summing one of them is
        // enough.
        pass.totals = leagueTotals(pass.batting);
        model.passes.push_back(std::move(pass));
    };
    // A league without teams still gets its pass, with empty lists and totals of 0.
    if (options.leaguePasses)
        for (const LeagueEntry& league : readLeagues(db))
            addPass(league.shortName, league.lgIdx);
    // This call has to stay last and unconditional: allTeams() returns the last pass and needs at
    // least one to exist.
    addPass(seasonName, 0);
    return model;
}

QString leagueStatsSheetName(const QString& seasonName)
{
    // The suffix has 13 characters, so the longest name is 17 + 13 = 30, within the 31 that Excel
    // allows for a sheet name.
    return seasonName.left(17) + QStringLiteral(" League Stats");
}
