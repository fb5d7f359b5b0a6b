// Appending a side's lines to the game logs.
#include "game/posting/ResultsLog.h"

#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "game/posting/SidePostingData.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QStringList>

#include <span>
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

template <class Line> void bindFielding(const Line& line, bool withCounters, BoundStatement& insert)
{
    const std::int16_t counters[] = {line.PutOuts, line.Assists, line.Errors, line.DoublePlays, line.PassBalls,
        line.OpponentSB, line.OpponentCS, line.GreatDefensivePlays};
    for (std::int16_t counter : counters)
        insert << (withCounters ? counter : std::int16_t(0));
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
void bindKeys(const PostingContext& ctx, const QString& teamId, const Line& line, const LogColumn<Line> (&counters)[N],
    BoundStatement& insert)
{
    insert << ctx.gameId << ctx.gameDateText << line.PlayerID << teamId;
    for (const auto& c : counters)
        insert << line.*c.member;
}

template <class Line> void bindInjuryAndMode(const PostingContext& ctx, const Line& line, BoundStatement& insert)
{
    if (ctx.injuries)
        insert << line.InjuryDate << line.InjuryNbrDate << line.InjuredDays << line.InjuredDaysRemaining;
    if (ctx.tourney)
        insert << true;
}

// Appends the sides' lines to `table` in order, in one statement; `bind` binds one line's values
// after those of the lines before it. A statement's text is built the first time a game has that
// many lines.
template <class Line, size_t N, class Bind>
void insertLines(const PostingContext& ctx, const QString& table, const LogColumn<Line> (&counters)[N],
    const QStringList& more, std::span<const LoggedSide> sides, const std::vector<Line> SidePostingData::*lines,
    Bind bind)
{
    int rows = 0;
    for (const LoggedSide& side : sides)
        rows += int((side.data->*lines).size());
    if (rows == 0)
        return;
    const QString& text = sqlOnce(sqlKey(table, ctx.injuries, ctx.tourney) + QString::number(rows),
        [&] { return insertSql(ctx.injuries, ctx.tourney, table, counters, more, rows); });
    BoundStatement insert = ctx.db.bound(text);
    for (const LoggedSide& side : sides)
        for (const Line& line : side.data->*lines)
            bind(*side.teamId, line, insert);
    insert.execute();
}

} // namespace

void AppendBatterLog(const PostingContext& ctx, std::span<const LoggedSide> sides)
{
    insertLines(ctx, QStringLiteral("ZOLTBatterResultsLog"), BatterColumns, {}, sides, &SidePostingData::batterLines,
        [&](const QString& teamId, const PostedBatterLine& line, BoundStatement& insert) {
            bindKeys(ctx, teamId, line, BatterColumns, insert);
            const bool placed = !line.Position.isEmpty();
            insert << (placed ? QStringView(line.Position) : QStringView(u" "));
            bindFielding(line, placed, insert);
            bindInjuryAndMode(ctx, line, insert);
        });
}

void AppendPitcherLog(const PostingContext& ctx, std::span<const LoggedSide> sides)
{
    insertLines(ctx, QStringLiteral("ZOLTPitcherResultsLog"), PitcherColumns, {QStringLiteral("PitcherRestDays")},
        sides, &SidePostingData::pitcherLines,
        [&](const QString& teamId, const PostedPitcherLine& line, BoundStatement& insert) {
            bindKeys(ctx, teamId, line, PitcherColumns, insert);
            insert << line.PitcherRestDays;
            insert << (line.Position.isEmpty() ? QStringView(u"P ") : QStringView(line.Position));
            bindFielding(line, true, insert);
            bindInjuryAndMode(ctx, line, insert);
        });
}

void AppendBatterLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    const LoggedSide side{&teamId, &data};
    AppendBatterLog(ctx, std::span(&side, 1));
}

void AppendPitcherLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    const LoggedSide side{&teamId, &data};
    AppendPitcherLog(ctx, std::span(&side, 1));
}
