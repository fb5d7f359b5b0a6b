// League batting totals, real and replayed.
#include "transfer/lahman/calibration/LeagueTotals.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <optional>

// Builds league totals by folding partial lines together with this operator. The real totals run
// two queries for each club, and the season totals run two for the whole database. Both read the
// batting counts through countsOf, find the league's running line with leagueIn and add to it.
// Errors come from the second query and go into both a position's slot and E. totalsOf then joins
// chosen leagues, and divideBy turns a sum over several seasons into a mean.
LeagueTotals& LeagueTotals::operator+=(const LeagueTotals& other)
{
    games += other.games;
    // Pairs a pointer to each of this line's counts with the other's value. The values are copied
    // before the first addition, so adding a line to itself doubles it correctly. lgID is left
    // alone.
    for (auto [mine, theirs] :
        {std::pair{&AB, other.AB}, {&H, other.H}, {&Doubles, other.Doubles}, {&Triples, other.Triples}, {&HR, other.HR},
            {&BB, other.BB}, {&IBB, other.IBB}, {&SO, other.SO}, {&HBP, other.HBP}, {&SF, other.SF}, {&SH, other.SH},
            {&SB, other.SB}, {&CS, other.CS}, {&R, other.R}, {&E, other.E}})
        *mine += theirs;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        errorsAt[k] += other.errorsAt[k];
    // One club without caught stealing makes the whole league's unknown. The default of true is
    // neutral, so a fresh line can start a sum.
    caughtStealingKnown = caughtStealingKnown && other.caughtStealingKnown;
    gamesWithoutHBP += other.gamesWithoutHBP;
    gamesWithoutSF += other.gamesWithoutSF;
    return *this;
}

// The game counts shrink with the other counts, so per-game rates stay the same. n must not be
// zero; lgID and caughtStealingKnown do not change.
void LeagueTotals::divideBy(double n)
{
    games /= n;
    gamesWithoutHBP /= n;
    gamesWithoutSF /= n;
    for (double* count : {&AB, &H, &Doubles, &Triples, &HR, &BB, &IBB, &SO, &HBP, &SF, &SH, &SB, &CS, &R, &E})
        *count /= n;
    for (double& errors : errorsAt)
        errors /= n;
}

namespace {

// Appends a zero line when the league is new, which keeps the leagues in order of first
// appearance. The reference is into the vector, so use it before the next call, which may
// reallocate.
LeagueTotals& leagueIn(std::vector<LeagueTotals>& leagues, const QString& lgID)
{
    const auto found
        = std::find_if(leagues.begin(), leagues.end(), [&](const LeagueTotals& league) { return league.lgID == lgID; });
    if (found != leagues.end())
        return *found;
    leagues.push_back(LeagueTotals{});
    leagues.back().lgID = lgID;
    return leagues.back();
}

double number(const Recordset& rs, const char* field)
{
    return rs.field(QLatin1String(field)).orIfNull(0.0).toDouble();
}

// The slot of a position among ErrorPositions (the outfielders' three in the outfield's); none
// for another.
std::optional<std::size_t> errorPositionOf(const QString& position)
{
    const QString trimmed = position.trimmed();
    // Season databases name the three outfielders separately; all land in the last slot, the one
    // "OF" finds through the loop below.
    if (trimmed == QLatin1String("LF") || trimmed == QLatin1String("CF") || trimmed == QLatin1String("RF"))
        return ErrorPositionCount - 1;
    for (std::size_t k = 0; k < ErrorPositionCount; ++k)
        if (trimmed == QLatin1String(ErrorPositions[k]))
            return k;
    return std::nullopt;
}

// Adds each row's errors (column 1) to the slot of its position (column 0).
void addErrorsByPosition(Recordset& rs, LeagueTotals& line)
{
    for (; !rs.eof(); rs.moveNext())
        if (const auto slot = errorPositionOf(rs.field(0).orIfNull(QString()).toText())) {
            // Slot and E grow together, so E stays the sum of the slots; a row without a slot
            // counts in neither.
            line.errorsAt[*slot] += rs.field(1).orIfNull(0.0).toDouble();
            line.E += rs.field(1).orIfNull(0.0).toDouble();
        }
}

// The counts of a row that names them AB, H, D (doubles), T (triples), HR, BB, IBB, SO, HBP, SF,
// SH, SB, CS and R.
LeagueTotals countsOf(const Recordset& rs)
{
    // Games, errors and the flags keep their defaults here; the caller fills them in.
    LeagueTotals line;
    line.AB = number(rs, "AB");
    line.H = number(rs, "H");
    line.Doubles = number(rs, "D");
    line.Triples = number(rs, "T");
    line.HR = number(rs, "HR");
    line.BB = number(rs, "BB");
    line.IBB = number(rs, "IBB");
    line.SO = number(rs, "SO");
    line.HBP = number(rs, "HBP");
    line.SF = number(rs, "SF");
    line.SH = number(rs, "SH");
    line.SB = number(rs, "SB");
    line.CS = number(rs, "CS");
    line.R = number(rs, "R");
    return line;
}

} // namespace

std::vector<LeagueTotals> realLeagueTotals(Database& staging, const std::vector<TotalsClub>& clubs)
{
    std::vector<LeagueTotals> leagues;
    for (const TotalsClub& club : clubs) {
        // An aggregate without GROUP BY yields one row even when no batting row matches, and
        // total() then gives 0, so no eof check is needed.
        Recordset rs = staging.openRecordset(
            QStringLiteral(
                "SELECT total(AB) AB, total(H) H, total(\"2B\") D, total(\"3B\") T, total(HR) HR, total(BB) "
                "BB, total(IBB) IBB, total(SO) SO, total(HBP) HBP, total(SF) SF, total(SH) SH, total(SB) SB, "
                "total(CS) CS, total(R) R, count(CS) CSRows, count(HBP) HBPRows, count(SF) SFRows FROM Batting "
                "WHERE yearID = ? AND teamID = ?"),
            {club.yearID, club.lahmanTeamID});
        LeagueTotals line = countsOf(rs);
        // count() skips nulls, which tells missing from zero: recorded zeros give CSRows above 0
        // and a known figure, all nulls give 0 and an unknown one.
        line.caughtStealingKnown = number(rs, "CSRows") > 0;
        line.games = club.W + club.L;
        // All or nothing for a club: a 154-game club with no HBP values adds 154 here, while a
        // single recorded value makes it 0.
        line.gamesWithoutHBP = number(rs, "HBPRows") > 0 ? 0 : line.games;
        line.gamesWithoutSF = number(rs, "SFRows") > 0 ? 0 : line.games;
        // Lahman's Fielding rows have the outfield as one position.
        Recordset errors = staging.openRecordset(
            QStringLiteral("SELECT Pos, total(E) FROM Fielding WHERE yearID = ? AND teamID = ? AND Pos IN ('P', 'C', "
                           "'1B', '2B', '3B', 'SS', 'OF') GROUP BY Pos"),
            {club.yearID, club.lahmanTeamID});
        addErrorsByPosition(errors, line);
        leagueIn(leagues, club.lgID) += line;
    }
    return leagues;
}

std::vector<LeagueTotals> seasonLeagueTotals(Database& season)
{
    std::vector<LeagueTotals> leagues;
    // Intentional walks come from a subquery for each team, because a join to the batters would
    // repeat the team's row and multiply its other totals.
    Recordset rs = season.openRecordset(QStringLiteral(
        "SELECT t.lgID, total(t.W) + total(t.L) G, total(t.AB) AB, total(t.H) H, total(t.\"2B\") D, total(t.\"3B\") T, "
        "total(t.HR) HR, total(t.BB) BB, total(t.SO) SO, total(t.HBP) HBP, total(t.SF) SF, total(t.SH) SH, "
        "total(t.SB) SB, total(t.CS) CS, total(t.RF) R, total((SELECT total(b.IBB) FROM ZOLTBatters b WHERE b.teamID = "
        "t.teamID)) IBB FROM ZOLTTeams t GROUP BY t.lgID ORDER BY t.lgID"));
    for (; !rs.eof(); rs.moveNext()) {
        LeagueTotals line = countsOf(rs);
        line.games = number(rs, "G");
        leagueIn(leagues, rs.field(0).toText().trimmed()) += line;
    }
    Recordset errors = season.openRecordset(
        QStringLiteral("SELECT t.lgID, f.Position, total(f.Errors) FROM FieldingStats f JOIN ZOLTTeams t ON t.teamID = "
                       "f.TeamID GROUP BY t.lgID, f.Position ORDER BY t.lgID, f.Position"));
    for (; !errors.eof(); errors.moveNext())
        if (const auto slot = errorPositionOf(errors.field(1).orIfNull(QString()).toText())) {
            // The league already has its line, since both queries take lgID from ZOLTTeams and
            // trim it alike.
            LeagueTotals& league = leagueIn(leagues, errors.field(0).toText().trimmed());
            league.errorsAt[*slot] += errors.field(2).orIfNull(0.0).toDouble();
            league.E += errors.field(2).orIfNull(0.0).toDouble();
        }
    return leagues;
}

LeagueTotals totalsOf(const std::vector<LeagueTotals>& leagues, const std::vector<QString>& lgIDs)
{
    LeagueTotals sum;
    for (const LeagueTotals& league : leagues)
        if (std::find(lgIDs.begin(), lgIDs.end(), league.lgID) != lgIDs.end()) {
            // The loop runs over the leagues, so an ID repeated in lgIDs does not count its league
            // twice. With several matches the sum carries the last one's lgID.
            sum += league;
            sum.lgID = league.lgID;
        }
    return sum;
}
