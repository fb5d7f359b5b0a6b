// A team's real-life usage lines.
#include "game/setup/ActualUsageLoading.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <cmath>
#include <limits>

namespace {

// A Null counts as 0, so an empty column adds nothing to a sum and divides to 0.
std::int16_t count(const Value& value)
{
    return value.orIfNull(0).toInteger();
}

// The seasons a line covers; 0 (one season, nothing divided) for a Null, a text that is no
// number, or a number not above 0.
double seasonsOf(const Value& value)
{
    double seasons = 0;
    if (value.isNumber()) {
        seasons = value.toDouble();
    } else if (value.isText()) {
        bool ok = false;
        seasons = value.toText().trimmed().toDouble(&ok);
        if (!ok)
            seasons = 0;
    }
    // The comparison also turns a negative number or a NaN into 0, which perSeason takes as "do
    // not divide".
    return seasons > 0 ? seasons : 0;
}

// Under the default rounding mode nearbyint takes halves to the even neighbour: 5 over 2 seasons
// is 2.5 and gives 2, 7 over 2 is 3.5 and gives 4. The range test has to come before the cast,
// because a divisor below 1 enlarges the count: 20000 / 0.5 is 40000, beyond 16 bits, and raises
// the error.
std::int16_t perSeason(std::int16_t total, double seasons)
{
    if (seasons <= 0)
        return total;
    const double value = std::nearbyint(total / seasons);
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw DbError(DbErrorCode::Overflow, QStringLiteral("A real-life count of %1 is too large").arg(value));
    return std::int16_t(value);
}

void loadBatting(Database& season, const QString& teamId, TeamActualUsage& usage)
{
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM LahmanBatting WHERE ZOLTTeamID = ?"), {teamId});
    for (; !rs.eof(); rs.moveNext()) {
        ActualBattingUsage line;
        line.playerID = rs["playerID"].toText();
        line.AB = count(rs["AB"]);
        // Taken from the stored counts, before AB is divided. A line with none still joins the
        // list below with its playerID, but adds nothing to the team total and its games are not
        // read.
        const int plateAppearances = line.AB + count(rs["BB"]) + count(rs["HBP"]);
        if (plateAppearances != 0) {
            // The team total grows by the undivided at-bats, while the line keeps the divided
            // ones. With 300 and 900 against the two hands over 2 seasons, the team gains 1200 and
            // a line of 1200 AB keeps 600.
            for (const char* split : {"vsLeftAB", "vsRightAB"})
                if (const std::int16_t atBats = count(rs[QLatin1String(split)]); atBats > 0)
                    usage.ActualTeamAB += atBats;
            const double seasons = seasonsOf(rs["HitRunRating"]);
            line.G = perSeason(count(rs["G"]), seasons);
            line.AB = perSeason(line.AB, seasons);
        }
        usage.batting.push_back(line);
    }
}

void loadPitching(Database& season, const QString& teamId, TeamActualUsage& usage)
{
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM LahmanPitching WHERE ZOLTteamID = ?"), {teamId});
    for (; !rs.eof(); rs.moveNext()) {
        ActualPitchingUsage line;
        line.playerID = rs["playerID"].toText();
        const double seasons = seasonsOf(rs["EPC"]);
        // Read once and used twice: whole for the team's total, then divided for the line. Unlike
        // batting, no line is left out of the total for being empty.
        const std::int16_t outs = count(rs["IPOuts"]);
        usage.ActualTeamIPOuts += outs;
        line.G = perSeason(count(rs["G"]), seasons);
        line.GS = perSeason(count(rs["GS"]), seasons);
        line.IPOuts = perSeason(outs, seasons);
        line.BFP = perSeason(count(rs["BFP"]), seasons);
        usage.pitching.push_back(line);
    }
}

} // namespace

// The result is built in a local object, so an error in either table leaves the caller without a
// half-filled one.
TeamActualUsage LoadActualUsage(Database& season, const QString& teamId)
{
    TeamActualUsage usage;
    loadBatting(season, teamId, usage);
    loadPitching(season, teamId, usage);
    return usage;
}
