// The pitching half of the actual-statistics load: LahmanPitching lines per season, with the
// opponents' average, the winning percentage and WHIP.
#include "data/actual/ActualStats.h"
#include "data/actual/ActualStatsReading.h"

#include "platform/db/Database.h"

namespace actualstats {
namespace {

// What a line's opponents hit against it when both figures are there, else 0.999.
constexpr double UnknownOppAvg = 0.999;

// Turns pitching lines, of one club or of every team, into records with per-season counts and
// derived rates. The opponents' average comes from the stored figures, while WHIP and the winning
// percentage come from the counts after their division by seasons. The team's outs are summed
// along the way from undivided counts.
ActualPitchingRecord readPitchingLine(const Recordset& rs, ActualStatsSet& set)
{
    auto count = [&](const char* name) { return countOf(rs.field(QLatin1String(name))); };
    ActualPitchingRecord record;
    record.playerID = rs.field(QStringLiteral("playerID")).toText();
    record.teamID = rs.field(QStringLiteral("teamID")).toText();
    record.G = count("G");
    record.GS = count("GS");
    record.IPOuts = count("IPOuts");
    record.BFP = count("BFP");
    record.SV = count("SV");
    record.W = count("W");
    record.L = count("L");
    // Must precede the division below, which also changes IPOuts.
    set.ActualTeamIPOuts += record.IPOuts;
    record.ERA = rs.field(QStringLiteral("ERA")).orIfNull(0.0).toDouble();

    const Value& oppAB = rs.field(QStringLiteral("OppAB"));
    const Value& hits = rs.field(QStringLiteral("H"));
    // Zero hits count as unknown too, so such a line gets 0.999 and not 0. With 200 hits in 800 at
    // bats the average is 0.250.
    const bool hasAverage = !oppAB.isNull() && !hits.isNull() && oppAB.toDouble() != 0 && hits.toDouble() != 0;
    record.OppAvg = hasAverage ? hits.toDouble() / oppAB.toDouble() : UnknownOppAvg;

    record.CG = count("CG");
    record.SHO = count("SHO");
    record.ER = count("ER");
    record.R = count("R");
    record.WP = count("WP");
    record.HBP = count("HBP");
    record.H = count("H");
    record.HR = count("HR");
    record.SO = count("SO");
    record.BB = count("BB");

    // For pitchers the number of seasons is read from the EPC column.
    const double seasons = seasonsOf(rs.field(QStringLiteral("EPC")));
    for (qint16* value : {&record.W, &record.L, &record.CG, &record.SHO, &record.H, &record.HR, &record.SO, &record.BB,
             &record.ER, &record.R, &record.WP, &record.HBP, &record.IPOuts, &record.G, &record.GS, &record.BFP})
        *value = perSeason(*value, seasons);

    // Three outs make an inning, hence the factor 3: 50 walks and 150 hits over 600 outs give 200
    // * 3 / 600 = 1.00. Without outs WHIP stays as created.
    if (record.IPOuts != 0)
        record.WHIP = double(record.BB + record.H) * 3 / record.IPOuts;
    // Guards the division for a pitcher without decisions; 12 wins and 8 losses give 0.600.
    if (record.W + record.L >= 1)
        record.Pct = double(record.W) / (record.W + record.L);
    return record;
}

} // namespace

void loadPitchingLines(
    Database& season, const QString& currentTeamId, bool allTeams, ActualStatsSet& set, TableLines& pitching)
{
    auto rs = readsAllTeams(currentTeamId, allTeams) ? pitching.everyLine(season)
                                                     : pitching.clubLines(season, currentTeamId);
    set.ActualPitchingStats.reserve(size_t(rs.recordCount()));
    // The same TableLines gives the lines and the club index, so OtherClub is judged among
    // pitching lines alone.
    const OtherClubs& otherClubs = pitching.otherClubs(season);
    for (; !rs.eof(); rs.moveNext()) {
        set.ActualPitchingStats.push_back(readPitchingLine(rs, set));
        set.ActualPitchingStats.back().OtherClub = otherClubs.of(rs);
    }
}

} // namespace actualstats
