// The team row and the head-to-head row of a posting.
#include "game/posting/TeamRowPosting.h"

#include "game/posting/Counting.h"
#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"
#include "reports/kit/Rates.h"

#include <QStringList>

namespace {

using T = TeamSeasonRow;

// Marks whether a column belongs to both modes or is left out of the tournament's statements.
// keptInMode turns it into a yes or no, and the code that builds, reads, checks and binds the
// columns asks that same function, so the lists stay in step.
enum class Kept { Always, SeasonOnly };

struct TotalColumn {
    const char* name;
    std::int64_t T::*member;
    FieldWidth width;
    Kept kept = Kept::Always;
};

// The order here is the contract between the SQL text and the positional code: the SELECT and SET
// lists, the reads in readTeamRow and the binds in writeTeamRow all walk this array. A new total
// needs its member and one entry here, and the loops pick it up. The width must match the database
// field, since checkTeamRowFits judges the value by it.
const TotalColumn Totals[] = {{"RF", &T::RF, FieldWidth::Long}, {"RA", &T::RA, FieldWidth::Long},
    {"H", &T::H, FieldWidth::Long}, {"oppH", &T::oppH, FieldWidth::Long}, {"AB", &T::AB, FieldWidth::Long},
    {"2B", &T::Doubles, FieldWidth::Long}, {"3B", &T::Triples, FieldWidth::Long}, {"HR", &T::HR, FieldWidth::Long},
    {"RBI", &T::RBI, FieldWidth::Long}, {"SB", &T::SB, FieldWidth::Integer}, {"CS", &T::CS, FieldWidth::Integer},
    {"BB", &T::BB, FieldWidth::Long}, {"SO", &T::SO, FieldWidth::Long}, {"HBP", &T::HBP, FieldWidth::Integer},
    {"SH", &T::SH, FieldWidth::Integer}, {"SF", &T::SF, FieldWidth::Integer}, {"GIDP", &T::GIDP, FieldWidth::Integer},
    {"IPOuts", &T::IPOuts, FieldWidth::Integer}, {"OppBB", &T::OppBB, FieldWidth::Long},
    {"OppSO", &T::OppSO, FieldWidth::Long}, {"ER", &T::ER, FieldWidth::Long}, {"OppHR", &T::OppHR, FieldWidth::Long},
    {"OppHBP", &T::OppHBP, FieldWidth::Integer}, {"GS", &T::GS, FieldWidth::Integer},
    {"Games", &T::Games, FieldWidth::Integer}, {"CG", &T::CG, FieldWidth::Integer}, {"SV", &T::SV, FieldWidth::Integer},
    {"SHO", &T::SHO, FieldWidth::Integer}, {"W", &T::W, FieldWidth::Integer}, {"L", &T::L, FieldWidth::Integer},
    {"DivWins", &T::DivWins, FieldWidth::Integer, Kept::SeasonOnly},
    {"DivLosses", &T::DivLosses, FieldWidth::Integer, Kept::SeasonOnly},
    {"HomeWins", &T::HomeWins, FieldWidth::Integer}, {"HomeLosses", &T::HomeLosses, FieldWidth::Integer},
    {"PutOuts", &T::PutOuts, FieldWidth::Long}, {"Assists", &T::Assists, FieldWidth::Long},
    {"Errors", &T::Errors, FieldWidth::Long}, {"DoublePlays", &T::DoublePlays, FieldWidth::Integer},
    {"OpponentSB", &T::OpponentSB, FieldWidth::Integer}, {"OpponentCS", &T::OpponentCS, FieldWidth::Integer},
    {"PassBalls", &T::PassBalls, FieldWidth::Integer}, {"PitcherAutoOuts", &T::PitcherAutoOuts, FieldWidth::Long},
    {"GreatDefensivePlays", &T::GreatDefensivePlays, FieldWidth::Long}};

// Rates close the SET list, after the totals and any round counters, and writeTeamRow binds them
// in this same order.
const struct {
    const char* name;
    double T::*member;
} Rates[] = {{"Pct", &T::Pct}, {"ERA", &T::ERA}, {"WHIP", &T::WHIP}, {"Avg", &T::Avg}, {"OBP", &T::OBP},
    {"SLG", &T::SLG}, {"OPS", &T::OPS}, {"RC", &T::RC}, {"FieldingPct", &T::FieldingPct}};

// Column name for an index from 0 to 15, laid out as in TeamSeasonRow::Rounds. Index 11 gives 11 %
// 8 = 3, 3 / 2 + 1 = 2, the L prefix because it is not below 8, and a final L because it is odd:
// LRound2L.
QString roundColumn(int index)
{
    const int round = index % 8 / 2 + 1;
    return QStringLiteral("%1Round%2%3")
        .arg(index < 8 ? QString() : QStringLiteral("L"))
        .arg(round)
        .arg(index % 2 == 0 ? QLatin1Char('W') : QLatin1Char('L'));
}

bool keptInMode(const TotalColumn& column, bool tourney)
{
    return column.kept == Kept::Always || !tourney;
}

// The totals of the mode: the totals of both, then the division or the round records.
QStringList totalsOfMode(bool tourney)
{
    QStringList columns;
    // Quoting is needed because names such as 2B and 3B start with a digit and are not plain SQL
    // identifiers.
    for (const auto& c : Totals)
        if (keptInMode(c, tourney))
            columns << quoteIdentifier(QLatin1String(c.name));
    if (tourney)
        for (int i = 0; i < 16; ++i)
            columns << roundColumn(i);
    return columns;
}

struct TeamSql {
    QString select; // the totals and FieldingPct, the one rate kept while the team has no chances
    QString assign; // the totals and every rate
};

// Builds both lists from one set of totals. The join puts " = ?, " between names and the last name
// gets its own " = ?", so A and B become "A = ?, B = ?".
TeamSql teamSqlOfMode(bool tourney)
{
    const QStringList totals = totalsOfMode(tourney);
    QStringList assigned = totals;
    for (const auto& r : Rates)
        assigned << QLatin1String(r.name);
    return {totals.join(u',') + QStringLiteral(",FieldingPct"), assigned.join(QStringLiteral(" = ?, ")) + " = ?"};
}

// The SELECT and UPDATE lists of the season's mode and of the tournament's.
const TeamSql& teamSql(bool tourney)
{
    // Built once, on the first call; the function can then hand out references that stay valid for
    // the rest of the run.
    static const TeamSql sql[2] = {teamSqlOfMode(false), teamSqlOfMode(true)};
    return sql[tourney ? 1 : 0];
}

// The inverse of roundColumn: losers' bracket, round 2, lost gives 8 + 2 + 1 = 11, the LRound2L
// slot. The round must be 1 to 4, which the caller checks; a higher one would land in another
// bracket's slots or past the array.
std::int64_t& roundCounter(TeamSeasonRow& row, int round, bool losersBracket, bool lost)
{
    return row.Rounds[size_t((losersBracket ? 8 : 0) + (round - 1) * 2 + (lost ? 1 : 0))];
}

} // namespace

std::optional<TeamSeasonRow> readTeamRow(const PostingContext& ctx, std::int32_t teamIdx)
{
    // The tournament's team table has no division; its games count no division record.
    const QString& text = sqlOnce(sqlKey(ctx.tables.teams, ctx.tourney), [&] {
        // The literal 0 holds the place of divIdx in tournament mode, so the totals start at field
        // 2 in both modes.
        return QStringLiteral("SELECT teamID, %1, %2 FROM %3 WHERE TeamIdx = ?")
            .arg(ctx.tourney ? QStringLiteral("0") : QStringLiteral("divIdx"), teamSql(ctx.tourney).select,
                quoteIdentifier(ctx.tables.teams));
    });
    Recordset rs = ctx.db.openRecordset(text, {teamIdx});
    // A missing team and a duplicated TeamIdx are treated alike: no row is returned, so no totals
    // are taken from an arbitrary one.
    if (rs.recordCount() != 1)
        return std::nullopt;
    TeamSeasonRow row;
    row.teamID = rs.field(0).toText();
    row.divIdx = rs.field(1).orIfNull(0).toByte();
    // The index moves on only for columns the mode selected; skipped members keep their 0. In
    // season mode the 43 totals fill fields 2 to 44 and FieldingPct is field 45. In a tournament
    // 41 totals and 16 round counters come first, so it is field 59.
    int index = 2;
    for (const auto& c : Totals)
        if (keptInMode(c, ctx.tourney))
            row.*c.member = rs.field(index++).orIfNull(0).toInt64();
    if (ctx.tourney)
        for (auto& counter : row.Rounds)
            counter = rs.field(index++).orIfNull(0).toInt64();
    row.FieldingPct = rs.field(index).orIfNull(0).toDouble();
    return row;
}

// Adds to what the row already holds, so calling it twice for one game counts that game twice. A
// 5-3 home win adds 5 to RF and 3 to RA and raises W and HomeWins by one.
GameResult countGameResult(const PostingContext& ctx, TeamSeasonRow& row, bool homeSide, bool sameDivision, int runs,
    int hits, int opponentRuns, int opponentHits)
{
    row.RF += runs;
    row.H += hits;
    row.RA += opponentRuns;
    row.oppH += opponentHits;
    const GameResult result = runs > opponentRuns ? GameResult::Won
        : runs < opponentRuns                     ? GameResult::Lost
                                                  : GameResult::Tied;
    // A tie keeps its runs and hits but touches no win or loss counter.
    if (result != GameResult::Tied) {
        const bool won = result == GameResult::Won;
        ++(won ? row.W : row.L);
        if (homeSide)
            ++(won ? row.HomeWins : row.HomeLosses);
        if (!ctx.tourney && sameDivision)
            ++(won ? row.DivWins : row.DivLosses);
        const int round = ctx.series.TourneyRound;
        // A round outside 1 to 4 is left out of the round counters, which keeps the index inside
        // the array; the game still counts in W or L.
        if (ctx.tourney && round >= 1 && round <= 4) {
            ++roundCounter(row, round, ctx.series.LosersBracket, !won);
        }
    }
    row.Pct = winningPercentage(int(row.W), int(row.L));
    return result;
}

void computeTeamBattingRates(TeamSeasonRow& row)
{
    const BattingRates rates = battingRates(
        int(row.AB), int(row.H), int(row.Doubles), int(row.Triples), int(row.HR), int(row.BB), int(row.HBP));
    row.Avg = rates.Avg;
    row.OBP = rates.OBP;
    row.SLG = rates.SLG;
    row.OPS = rates.OPS;
    row.RC = rates.RC;
}

// Call it once the game's fielding and pitching totals are in the row. fieldingPercentage receives
// FieldingPct by name and not as a result to assign, because the stored value has to survive when
// there is nothing to divide.
void computeTeamPitchingAndFieldingRates(TeamSeasonRow& row)
{
    fieldingPercentage(row.PutOuts, row.Assists, row.Errors, row.FieldingPct);
    row.ERA = earnedRunAverage(int(row.ER), int(row.IPOuts));
    // The walks are the pitchers', the hits the line score's.
    row.WHIP = walksAndHitsPerInning(int(row.OppBB + row.oppH), int(row.IPOuts));
}

void checkTeamRowFits(const PostingContext& ctx, const TeamSeasonRow& row)
{
    for (const auto& c : Totals)
        if (keptInMode(c, ctx.tourney))
            requireFits(row.*c.member, c.width, c.name);
    if (ctx.tourney)
        for (std::int64_t counter : row.Rounds)
            requireFits(counter, FieldWidth::Byte, "a round's record");
}

void writeTeamRow(const PostingContext& ctx, std::int32_t teamIdx, const TeamSeasonRow& row)
{
    // Checking first means an overflowing total raises before the UPDATE runs, so the stored row
    // stays as it was.
    checkTeamRowFits(ctx, row);
    const QString& text = sqlOnce(sqlKey(ctx.tables.teams, ctx.tourney), [&] {
        return QStringLiteral("UPDATE %1 SET %2 WHERE TeamIdx = ?")
            .arg(quoteIdentifier(ctx.tables.teams), teamSql(ctx.tourney).assign);
    });
    // Values are bound by position and must follow the SET list: totals, round counters in a
    // tournament, rates, then the key. That makes 43 + 9 + 1 = 53 values in season mode and 41 +
    // 16 + 9 + 1 = 67 in a tournament.
    BoundStatement update = ctx.db.bound(text);
    for (const auto& c : Totals)
        if (keptInMode(c, ctx.tourney))
            update << row.*c.member;
    if (ctx.tourney)
        for (std::int64_t counter : row.Rounds)
            update << counter;
    for (const auto& r : Rates)
        update << row.*r.member;
    update << teamIdx;
    update.execute();
}

void creditHeadToHeadWin(const PostingContext& ctx, std::int32_t winnerIdx, std::int32_t loserIdx)
{
    // The inner SELECT narrows the update to one row even if the pair is stored twice, and IFNULL
    // lets a Null count become 1. The pair is directional: a win of 3 over 7 changes the row (3,
    // 7) and leaves (7, 3) alone.
    const int counted = ctx.db.execute(
        QStringLiteral("UPDATE TeamVsTeam SET vsTeamWins = IFNULL(vsTeamWins, 0) + 1 WHERE rowid = (SELECT rowid FROM "
                       "TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ? ORDER BY rowid LIMIT 1)"),
        {winnerIdx, loserIdx});
    // No row updated means the pair is not stored yet, so it starts with this win already counted.
    if (counted == 0)
        ctx.db.execute(QStringLiteral("INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) VALUES (?, ?, 1)"),
            {winnerIdx, loserIdx});
}
