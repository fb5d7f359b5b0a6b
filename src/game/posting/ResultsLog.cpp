// Appending a side's lines to the game logs.
#include "game/posting/ResultsLog.h"

#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "game/posting/SidePostingData.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QStringList>

#include <vector>

namespace {

using BL = PostedBatterLine;
using PL = PostedPitcherLine;

template <class Line> struct LogColumn {
    const char* name;
    std::int16_t Line::*member;
};

const LogColumn<BL> BatterColumns[] = {{"R", &BL::R}, {"SB", &BL::SB}, {"CS", &BL::CS}, {"AB", &BL::AB},
    {"BB", &BL::BB}, {"H", &BL::H}, {"2B", &BL::Doubles}, {"3B", &BL::Triples}, {"HR", &BL::HR}, {"RBI", &BL::RBI},
    {"SO", &BL::SO}, {"HBP", &BL::HBP}, {"SH", &BL::SH}, {"SF", &BL::SF}, {"GIDP", &BL::GIDP},
    {"vsLeftAB", &BL::vsLeftAB}, {"vsLeftBB", &BL::vsLeftBB}, {"vsLeftH", &BL::vsLeftH}, {"vsLeft2B", &BL::vsLeft2B},
    {"vsLeft3B", &BL::vsLeft3B}, {"vsLeftHR", &BL::vsLeftHR}, {"vsLeftRBI", &BL::vsLeftRBI},
    {"vsLeftSO", &BL::vsLeftSO}, {"vsLeftHBP", &BL::vsLeftHBP}, {"vsLeftSH", &BL::vsLeftSH},
    {"vsLeftSF", &BL::vsLeftSF}, {"vsLeftGIDP", &BL::vsLeftGIDP}, {"vsRightAB", &BL::vsRightAB},
    {"vsRightBB", &BL::vsRightBB}, {"vsRightH", &BL::vsRightH}, {"vsRight2B", &BL::vsRight2B},
    {"vsRight3B", &BL::vsRight3B}, {"vsRightHR", &BL::vsRightHR}, {"vsRightRBI", &BL::vsRightRBI},
    {"vsRightSO", &BL::vsRightSO}, {"vsRightHBP", &BL::vsRightHBP}, {"vsRightSH", &BL::vsRightSH},
    {"vsRightSF", &BL::vsRightSF}, {"vsRightGIDP", &BL::vsRightGIDP}};

const LogColumn<PL> PitcherColumns[] = {{"Games", &PL::Games}, {"GS", &PL::GS}, {"CG", &PL::CG}, {"SHO", &PL::SHO},
    {"SV", &PL::SV}, {"IPOuts", &PL::IPOuts}, {"OppHits", &PL::OppHits}, {"OppHR", &PL::OppHR}, {"ER", &PL::ER},
    {"OppBB", &PL::OppBB}, {"OppSO", &PL::OppSO}, {"OppIBB", &PL::OppIBB}, {"OppHBP", &PL::OppHBP}, {"WP", &PL::WP},
    {"OppRuns", &PL::OppRuns}, {"OppAB", &PL::OppAB}, {"BF", &PL::BF}, {"W", &PL::W}, {"L", &PL::L},
    {"PitchedOnDay", &PL::PitchedOnDay}, {"PitcherAutoOuts", &PL::PitcherAutoOuts}, {"AB", &PL::AB}, {"BB", &PL::BB},
    {"R", &PL::R}, {"H", &PL::H}, {"2B", &PL::Doubles}, {"3B", &PL::Triples}, {"HR", &PL::HR}, {"RBI", &PL::RBI},
    {"SB", &PL::SB}, {"CS", &PL::CS}, {"SO", &PL::SO}, {"HBP", &PL::HBP}, {"SH", &PL::SH}, {"SF", &PL::SF},
    {"GIDP", &PL::GIDP}, {"IBB", &PL::IBB}};

const char* const FieldingColumns[]
    = {"PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS", "GreatDefensivePlays"};

template <class Line> void appendFielding(const Line& line, bool withCounters, Params& values)
{
    const std::int16_t counters[] = {line.PutOuts, line.Assists, line.Errors, line.DoublePlays, line.PassBalls,
        line.OpponentSB, line.OpponentCS, line.GreatDefensivePlays};
    for (std::int16_t counter : counters)
        values.emplace_back(withCounters ? counter : 0);
}

// The INSERT of `rows` log rows: for each, the game keys, the line's counters, the position and
// fielding, and the injury and tournament fields the mode writes.
template <class Line, size_t N>
QString insertSql(bool injuries, bool tourney, const QString& table, const LogColumn<Line> (&counters)[N],
    const QStringList& more, int rows)
{
    QStringList columns{
        QStringLiteral("GameID"), QStringLiteral("GameDate"), QStringLiteral("PlayerID"), QStringLiteral("TeamID")};
    for (const auto& c : counters)
        columns << quoteIdentifier(QLatin1String(c.name));
    columns << more << QStringLiteral("Position");
    for (const char* name : FieldingColumns)
        columns << QLatin1String(name);
    if (injuries)
        columns << QStringLiteral("InjuryDate") << QStringLiteral("InjuryNbrDate") << QStringLiteral("InjuredDays")
                << QStringLiteral("InjuredDaysRemaining");
    if (tourney)
        columns << QStringLiteral("TourneyGame");
    QStringList marks;
    for (qsizetype k = 0; k < columns.size(); ++k)
        marks << QStringLiteral("?");
    const QString row = QLatin1Char('(') + marks.join(u',') + QLatin1Char(')');
    QStringList values;
    for (int k = 0; k < rows; ++k)
        values << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, columns.join(u','), values.join(u','));
}

template <class Line, size_t N>
void appendKeys(const PostingContext& ctx, const QString& teamId, const Line& line,
    const LogColumn<Line> (&counters)[N], Params& values)
{
    values.insert(values.end(), {ctx.gameId, ctx.gameDateText, line.PlayerID, teamId});
    for (const auto& c : counters)
        values.emplace_back(line.*c.member);
}

template <class Line> void appendInjuryAndMode(const PostingContext& ctx, const Line& line, Params& values)
{
    if (ctx.injuries) {
        values.emplace_back(line.InjuryDate);
        values.emplace_back(line.InjuryNbrDate);
        values.emplace_back(line.InjuredDays);
        values.emplace_back(line.InjuredDaysRemaining);
    }
    if (ctx.tourney)
        values.emplace_back(true);
}

// A side's rows go in a few statements of several rows each rather than one statement a row: the
// statements cost more than the rows. The sizes are powers of two, so that few texts are kept.
constexpr int RowsPerInsert[] = {8, 4, 2, 1};

// Appends the lines to `table` in order, in the fewest statements the sizes allow; `append` puts
// one line's values after those of the lines before it in the statement. A statement's text is
// built the first time it is run.
template <class Line, size_t N, class Append>
void insertLines(const PostingContext& ctx, const QString& table, const LogColumn<Line> (&counters)[N],
    const QStringList& more, const std::vector<Line>& lines, Append append)
{
    size_t next = 0;
    for (const int size : RowsPerInsert) {
        const size_t rows = size_t(size);
        while (lines.size() - next >= rows) {
            Params values;
            values.reserve(rows * 64);
            for (size_t k = 0; k < rows; ++k)
                append(lines[next + k], values);
            const QString& text = sqlOnce(sqlKey(table, ctx.injuries, ctx.tourney) + QString::number(size),
                [&] { return insertSql(ctx.injuries, ctx.tourney, table, counters, more, size); });
            ctx.db.execute(text, values);
            next += rows;
        }
    }
}

} // namespace

void AppendBatterLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    insertLines(ctx, QStringLiteral("ZOLTBatterResultsLog"), BatterColumns, {}, data.batterLines,
        [&](const PostedBatterLine& line, Params& values) {
            appendKeys(ctx, teamId, line, BatterColumns, values);
            const bool placed = !line.Position.isEmpty();
            values.emplace_back(placed ? line.Position : QStringLiteral(" "));
            appendFielding(line, placed, values);
            appendInjuryAndMode(ctx, line, values);
        });
}

void AppendPitcherLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    insertLines(ctx, QStringLiteral("ZOLTPitcherResultsLog"), PitcherColumns, {QStringLiteral("PitcherRestDays")},
        data.pitcherLines, [&](const PostedPitcherLine& line, Params& values) {
            appendKeys(ctx, teamId, line, PitcherColumns, values);
            values.emplace_back(line.PitcherRestDays);
            values.emplace_back(line.Position.isEmpty() ? QStringLiteral("P ") : line.Position);
            appendFielding(line, true, values);
            appendInjuryAndMode(ctx, line, values);
        });
}
