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

// Turns posted lines into multi-row INSERTs for the batter log and the pitcher log. For each log a
// table pairs column names with line members, and both the statement's text and its bound values
// are made by walking it. Lines are either appended at once (AppendBatterLog, AppendPitcherLog) or
// copied by KeepLogLines and appended later by AppendPendingLogLines; both ways end in appendRows.
// The marks are positional, so bindBatterLine and bindPitcherLine must bind in the order insertSql
// lists the columns: keys, counters, further columns, position, fielding, injury, tournament.
template <class Line> struct LogColumn {
    const char* name;
    std::int16_t Line::*member;
};

// An entry added here reaches both the INSERT and the binding with no other change, provided the
// table has the column and the member is a std::int16_t.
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

// PitcherRestDays is not among these: its column comes from PitcherMoreColumns and bindPitcherLine
// binds it by itself.
const LogColumn<PL> PitcherColumns[] = {{"Games", &PL::Games}, {"GS", &PL::GS}, {"CG", &PL::CG}, {"SHO", &PL::SHO},
    {"SV", &PL::SV}, {"IPOuts", &PL::IPOuts}, {"OppHits", &PL::OppHits}, {"OppHR", &PL::OppHR}, {"ER", &PL::ER},
    {"OppBB", &PL::OppBB}, {"OppSO", &PL::OppSO}, {"OppIBB", &PL::OppIBB}, {"OppHBP", &PL::OppHBP}, {"WP", &PL::WP},
    {"OppRuns", &PL::OppRuns}, {"OppAB", &PL::OppAB}, {"BF", &PL::BF}, {"W", &PL::W}, {"L", &PL::L},
    {"PitchedOnDay", &PL::PitchedOnDay}, {"PitcherAutoOuts", &PL::PitcherAutoOuts}, {"AB", &PL::AB}, {"BB", &PL::BB},
    {"R", &PL::R}, {"H", &PL::H}, {"2B", &PL::Doubles}, {"3B", &PL::Triples}, {"HR", &PL::HR}, {"RBI", &PL::RBI},
    {"SB", &PL::SB}, {"CS", &PL::CS}, {"SO", &PL::SO}, {"HBP", &PL::HBP}, {"SH", &PL::SH}, {"SF", &PL::SF},
    {"GIDP", &PL::GIDP}, {"IBB", &PL::IBB}};

// Unlike the counters above, these names are tied to their values only by position: the order must
// stay that of the array in bindFielding.
const char* const FieldingColumns[]
    = {"PutOuts", "Assists", "Errors", "DoublePlays", "PassBalls", "OpponentSB", "OpponentCS", "GreatDefensivePlays"};

template <class Line> void bindFielding(const Line& line, bool withCounters, BoundStatement& insert)
{
    const std::int16_t counters[] = {line.PutOuts, line.Assists, line.Errors, line.DoublePlays, line.PassBalls,
        line.OpponentSB, line.OpponentCS, line.GreatDefensivePlays};
    // Zeros are bound instead of skipping the values, because the statement has a mark for each
    // fielding column in every row.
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
    // Quoted because names such as 2B start with a digit and are not plain SQL identifiers.
    for (const auto& c : counters)
        columns << quoteIdentifier(QLatin1String(c.name));
    columns << more << QStringLiteral("Position");
    for (const char* name : FieldingColumns)
        columns << QLatin1String(name);
    // Both flags change the column list, so they have to be part of the key the text is kept
    // under, as they are in appendRows.
    if (injuries)
        columns << QStringLiteral("InjuryDate") << QStringLiteral("InjuryNbrDate") << QStringLiteral("InjuredDays")
                << QStringLiteral("InjuredDaysRemaining");
    if (tourney)
        columns << QStringLiteral("TourneyGame");
    QStringList marks;
    // The marks are counted from the finished column list, so this must stay after the last column
    // is added.
    for (qsizetype k = 0; k < columns.size(); ++k)
        marks << QStringLiteral("?");
    const QString row = QLatin1Char('(') + marks.join(u',') + QLatin1Char(')');
    QStringList values;
    for (int k = 0; k < rows; ++k)
        values << row;
    // With rows = 2 the text ends in VALUES (?,...),(?,...), and the values of the first row are
    // bound before those of the second.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, columns.join(u','), values.join(u','));
}

// What a log row holds beside its line's own values.
struct RowKeys {
    std::int32_t gameId;
    // The date and team are references, so a RowKeys must not outlive their strings; here each is
    // a temporary made for one bindLine call.
    const QString& gameDateText;
    const QString& teamId;
};

template <class Line, size_t N>
void bindKeys(const RowKeys& keys, const Line& line, const LogColumn<Line> (&counters)[N], BoundStatement& insert)
{
    // The same order as the four key columns that open the list in insertSql.
    insert << keys.gameId << keys.gameDateText << line.PlayerID << keys.teamId;
    for (const auto& c : counters)
        insert << line.*c.member;
}

template <class Line> void bindInjuryAndMode(bool injuries, bool tourney, const Line& line, BoundStatement& insert)
{
    if (injuries)
        insert << line.InjuryDate << line.InjuryNbrDate << line.InjuredDays << line.InjuredDaysRemaining;
    // The column exists in the statement only in tournament mode, so the value is always true;
    // otherwise the INSERT does not name TourneyGame at all.
    if (tourney)
        insert << true;
}

// Rows a statement at most: a batch's lines go in as few statements as that allows.
constexpr int RowsAStatement = 50;

// The rows the next statement takes of `left`: all of RowsAStatement, else the largest power of
// two that `left` holds, so that the statements of a game's few lines, whatever their number,
// are a handful of texts prepared once and kept, not a new one for each number of lines.
int rowsOfNextStatement(int left)
{
    // With 120 rows to append the statements take 50, 50, 16 and 4. The only sizes that can occur
    // are 1, 2, 4, 8, 16, 32 and 50, so a log has at most seven texts for each pair of flags.
    if (left >= RowsAStatement)
        return RowsAStatement;
    int rows = 1;
    // Doubles while the next power still fits: for 11 rows it goes 1, 2, 4, 8 and stops, as 16 is
    // more than 11. The result is at least 1, which keeps the loop in appendRows moving.
    while (rows * 2 <= left)
        rows *= 2;
    return rows;
}

// A log's form: its table, the counter columns and the columns between them and the position.
template <class Line, size_t N> struct LogForm {
    // All three are references, so what a form is built from must live as long as the form; the
    // constants below last for the whole program.
    const QString& table;
    const LogColumn<Line> (&counters)[N];
    const QStringList& more;
};

// Appends `count` rows to the log in order, in statements of rowsOfNextStatement rows;
// `bind(k, insert)` binds row k's values after those of the rows before it in the statement. A
// statement's text is built the first time that many rows are appended.
template <class Line, size_t N, class Bind>
void appendRows(Database& db, const LogForm<Line, N>& form, bool injuries, bool tourney, int count, Bind bind)
{
    // rows is set in the body and then used by the step, so first moves on by what was just
    // written. With count 0 no statement is run.
    for (int first = 0, rows = 0; first < count; first += rows) {
        rows = rowsOfNextStatement(count - first);
        // The key is the table, one digit for the flags and the row count: 16 pitcher rows with
        // injuries on and no tournament give ZOLTPitcherResultsLog116. The flags are always a
        // single digit, so the row count after it cannot be misread.
        const QString& text = sqlOnce(sqlKey(form.table, injuries, tourney) + QString::number(rows),
            [&] { return insertSql(injuries, tourney, form.table, form.counters, form.more, rows); });
        BoundStatement insert = db.bound(text);
        // Each call must bind exactly one row's worth of values; one too few or too many would
        // shift every later row of the statement.
        for (int k = first; k < first + rows; ++k)
            bind(k, insert);
        insert.execute();
    }
}

const QString BatterLogTable = QStringLiteral("ZOLTBatterResultsLog");
const QString PitcherLogTable = QStringLiteral("ZOLTPitcherResultsLog");
const QStringList NoMoreColumns;
const QStringList PitcherMoreColumns{QStringLiteral("PitcherRestDays")};
const LogForm<BL, std::size(BatterColumns)> BatterLog{BatterLogTable, BatterColumns, NoMoreColumns};
const LogForm<PL, std::size(PitcherColumns)> PitcherLog{PitcherLogTable, PitcherColumns, PitcherMoreColumns};

void bindBatterLine(
    const RowKeys& keys, const PostedBatterLine& line, bool injuries, bool tourney, BoundStatement& insert)
{
    bindKeys(keys, line, BatterColumns, insert);
    // Decides both the position text and whether the line's own fielding counters are logged.
    const bool placed = !line.Position.isEmpty();
    insert << (placed ? QStringView(line.Position) : QStringView(u" "));
    bindFielding(line, placed, insert);
    bindInjuryAndMode(injuries, tourney, line, insert);
}

void bindPitcherLine(
    const RowKeys& keys, const PostedPitcherLine& line, bool injuries, bool tourney, BoundStatement& insert)
{
    bindKeys(keys, line, PitcherColumns, insert);
    // Bound between the counters and the position, where insertSql puts the further columns.
    insert << line.PitcherRestDays;
    insert << (line.Position.isEmpty() ? QStringView(u"P ") : QStringView(line.Position));
    // Pitchers' fielding is logged even when the position had to be filled in, unlike a batter's.
    bindFielding(line, true, insert);
    bindInjuryAndMode(injuries, tourney, line, insert);
}

// The sides' lines of a game, in their order: the side and the line of each.
template <class Line> struct SideLine {
    // Both pointers lead into the caller's data and copy nothing, so they hold only while the
    // sides do.
    const QString* teamId;
    const Line* line;
};
template <class Line>
std::vector<SideLine<Line>> sideLines(
    std::span<const LoggedSide> sides, const std::vector<Line> SidePostingData::*lines)
{
    // Flattening the sides lets one statement span them: with 12 lines and then 11, row 12 is the
    // second side's first line, and the 23 rows go in as 16, 4, 2 and 1.
    std::vector<SideLine<Line>> all;
    for (const LoggedSide& side : sides)
        for (const Line& line : side.data->*lines)
            all.push_back({side.teamId, &line});
    return all;
}

template <class Line, size_t N, class BindLine>
void appendSideLines(const PostingContext& ctx, const LogForm<Line, N>& form, std::span<const LoggedSide> sides,
    const std::vector<Line> SidePostingData::*lines, BindLine bindLine)
{
    const std::vector<SideLine<Line>> all = sideLines(sides, lines);
    appendRows(ctx.db, form, ctx.injuries, ctx.tourney, int(all.size()), [&](int k, BoundStatement& insert) {
        bindLine(RowKeys{ctx.gameId, ctx.gameDateText, *all[size_t(k)].teamId}, *all[size_t(k)].line, ctx.injuries,
            ctx.tourney, insert);
    });
}

// The pending lines appended in order, each run of lines of one mode together.
template <class Line, size_t N, class BindLine>
void appendPending(Database& db, const LogForm<Line, N>& form,
    const std::vector<PendingLogLines::Logged<Line>>& pending, BindLine bindLine)
{
    for (size_t first = 0; first < pending.size();) {
        const bool injuries = pending[first].injuries;
        size_t end = first;
        // The injury columns are in the statement or not for all its rows, so a run ends where the
        // flag changes. Lines with injuries on, on, off, on make runs of 2, 1 and 1; they are not
        // regrouped, which would lose the posting order.
        while (end < pending.size() && pending[end].injuries == injuries)
            ++end;
        // Tournament mode is fixed to false, as a pending line does not record it.
        appendRows(db, form, injuries, false, int(end - first), [&](int k, BoundStatement& insert) {
            const PendingLogLines::Logged<Line>& logged = pending[first + size_t(k)];
            bindLine(RowKeys{logged.gameId, logged.gameDateText, logged.teamId}, logged.line, injuries, false, insert);
        });
        first = end;
    }
}

template <class Line>
void keepLines(const PostingContext& ctx, std::span<const LoggedSide> sides,
    const std::vector<Line> SidePostingData::*lines, std::vector<PendingLogLines::Logged<Line>>& pending)
{
    // The line, date and team are copied into the entry, so pending lines no longer depend on the
    // context or the sides they came from.
    for (const LoggedSide& side : sides)
        for (const Line& line : side.data->*lines)
            pending.push_back({ctx.gameId, ctx.gameDateText, *side.teamId, ctx.injuries, line});
}

} // namespace

void AppendBatterLog(const PostingContext& ctx, std::span<const LoggedSide> sides)
{
    appendSideLines(ctx, BatterLog, sides, &SidePostingData::batterLines, bindBatterLine);
}

void AppendPitcherLog(const PostingContext& ctx, std::span<const LoggedSide> sides)
{
    appendSideLines(ctx, PitcherLog, sides, &SidePostingData::pitcherLines, bindPitcherLine);
}

void PendingLogLines::clear()
{
    batters.clear();
    pitchers.clear();
}

void KeepLogLines(const PostingContext& ctx, std::span<const LoggedSide> sides, PendingLogLines& pending)
{
    keepLines(ctx, sides, &SidePostingData::batterLines, pending.batters);
    keepLines(ctx, sides, &SidePostingData::pitcherLines, pending.pitchers);
}

void AppendPendingLogLines(Database& db, PendingLogLines& pending)
{
    appendPending(db, BatterLog, pending.batters, bindBatterLine);
    appendPending(db, PitcherLog, pending.pitchers, bindPitcherLine);
    // Reached only when both logs were written. If the pitcher log fails, the batter lines are
    // still pending too, although their INSERTs have run, so the caller must roll those back
    // before trying again.
    pending.clear();
}

void AppendBatterLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    // Holds the addresses of the arguments, which is enough because the lines are appended before
    // this call returns.
    const LoggedSide side{&teamId, &data};
    AppendBatterLog(ctx, std::span(&side, 1));
}

void AppendPitcherLog(const PostingContext& ctx, const QString& teamId, const SidePostingData& data)
{
    const LoggedSide side{&teamId, &data};
    AppendPitcherLog(ctx, std::span(&side, 1));
}
