// The fielding posting.
#include "game/posting/FieldingPosting.h"

#include "data/schema/RowJournal.h"
#include "game/posting/Counting.h"
#include "game/posting/HeldRows.h"
#include "game/posting/PostingContext.h"
#include "game/posting/PostingSql.h"
#include "game/posting/SidePostingData.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"
#include "reports/kit/Rates.h"
#include "state/game/GameSide.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

bool carriesFielding(const QString& position)
{
    return position != QLatin1String("PH") && position != QLatin1String("DH") && position != QLatin1String("PR");
}

template <class Line> void addFieldingCounts(const GameFielderEntry& f, Line& line)
{
    addCount(line.PutOuts, f.PutOuts);
    addCount(line.Assists, f.Assists);
    addCount(line.Errors, f.Errors);
    addCount(line.DoublePlays, f.DoublePlays);
    addCount(line.PassBalls, f.PassBalls);
    addCount(line.OpponentSB, f.OpponentSB);
    addCount(line.OpponentCS, f.OpponentCS);
    addCount(line.GreatDefensivePlays, f.GreatDefensivePlays);
}

// A man who played two positions has one log line with the fielding of both, at the last.
template <class Line> void addFielding(const GameFielderEntry& f, Line& line)
{
    line.Position = f.Position;
    addFieldingCounts(f, line);
}

// A pitcher's fielding goes to his pitching lines. One who only fielded (with nobody left on the
// bench) has none: his batting line takes the counters and keeps "B", so that the club's logs
// hold every out it made.
void addPitcherFielding(const GameFielderEntry& f, std::vector<PostedPitcherLine>& lines)
{
    bool carried = false;
    for (PostedPitcherLine& line : lines)
        if (line.PlayerID == f.PlayerID && line.Position != QLatin1String("B")) {
            addFielding(f, line);
            carried = true;
        }
    if (carried)
        return;
    const auto batting = std::find_if(
        lines.begin(), lines.end(), [&](const PostedPitcherLine& line) { return line.PlayerID == f.PlayerID; });
    if (batting != lines.end())
        addFieldingCounts(f, *batting);
}

// The side's fielding rows for its team, found once: (player, position, type) to the first row's
// rowid and its counters.
using FieldingRows = HeldFielding;

const char* const FieldingTotals = "GamesAtPos, PutOuts, Assists, Errors, DoublePlays, PassBalls, OpponentSB, "
                                   "OpponentCS, GreatDefensivePlays";

// The row's key, case-folded: "playerID|position|type". Built by hand, as the posting looks up
// every fielder of a game: plain letters are folded as toCaseFolded folds them, any other text
// by toCaseFolded itself.
QString rowKey(std::int32_t playerId, const QString& position, const QString& type)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, playerId).ptr;
    const qsizetype length = qsizetype(written - digits);
    QString key(length + position.size() + type.size() + 2, Qt::Uninitialized);
    QChar* out = key.data();
    for (const char* d = digits; d != written; ++d)
        *out++ = QLatin1Char(*d);
    bool plain = true;
    const auto copy = [&](const QString& text) {
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            plain = plain && unit < 0x80;
            *out++ = unit >= u'A' && unit <= u'Z' ? QChar(char16_t(unit + (u'a' - u'A'))) : c;
        }
    };
    *out++ = u'|';
    copy(position);
    *out++ = u'|';
    copy(type);
    if (!plain)
        return (QString::number(playerId) + u'|' + position + u'|' + type).toCaseFolded();
    return key;
}

// The club's rows, or only those of the players given (a JSON array of their IDs) when no other
// row will be looked up.
FieldingRows readFieldingRows(const PostingContext& ctx, const QString& teamId, const QString& playersOnly = {})
{
    const QString& text = sqlOnce(ctx.tables.fielding, [&] {
        return QStringLiteral(
            "SELECT rowid, playerID, Position, playerType, %1 FROM %2 WHERE TeamID = ? ORDER BY rowid")
            .arg(QLatin1String(FieldingTotals), quoteIdentifier(ctx.tables.fielding));
    });
    const QString& playersText = sqlOnce(ctx.tables.fielding, [&] {
        return QStringLiteral("SELECT rowid, playerID, Position, playerType, %1 FROM %2 WHERE TeamID = ? AND "
                              "IFNULL(playerID, 0) IN (SELECT value FROM json_each(?)) ORDER BY rowid")
            .arg(QLatin1String(FieldingTotals), quoteIdentifier(ctx.tables.fielding));
    });
    FieldingRows rows;
    const bool some = !playersOnly.isEmpty();
    ctx.db.forEachRow(
        some ? playersText : text, some ? Params{teamId, playersOnly} : Params{teamId}, [&](const QueryRow& rs) {
            // Rows the lookup tells apart only by the case of their text count as one, the first.
            const QString key = rowKey(Value(rs.wholeOr(1, 0)).toLong(), rs.field(2).toText(), rs.field(3).toText());
            if (rows.contains(key))
                return;
            HeldFieldingRow row;
            row.rowId = rs.field(0).toInt64();
            for (int k = 0; k < 9; ++k)
                row.totals[k] = rs.wholeOr(4 + k, 0);
            rows.insert(key, row);
        });
    return rows;
}

void updateFieldingRow(const PostingContext& ctx, const HeldFieldingRow& row)
{
    double pct = 0;
    fieldingPercentage(row.totals[1], row.totals[2], row.totals[3], pct);
    const QString& text = sqlOnce(ctx.tables.fielding, [&] {
        return QStringLiteral("UPDATE %1 SET GamesAtPos = ?, PutOuts = ?, Assists = ?, Errors = ?, DoublePlays = ?, "
                              "PassBalls = ?, OpponentSB = ?, OpponentCS = ?, GreatDefensivePlays = ?, "
                              "FieldingPct = ? WHERE rowid = ?")
            .arg(quoteIdentifier(ctx.tables.fielding));
    });
    BoundStatement update = ctx.db.bound(text);
    for (std::int64_t total : row.totals)
        update << total;
    update << pct << row.rowId;
    update.execute();
}

// The club's rows: those held, or read. Without held rows only the rows of the game's fielders are
// read, the only ones looked up.
FieldingRows clubRows(const PostingContext& ctx, const QString& teamId, const GameSide& side)
{
    if (ctx.held) {
        if (const auto held = ctx.held->fielding.find(teamId); held != ctx.held->fielding.end())
            return held->second;
        return readFieldingRows(ctx, teamId);
    }
    QStringList players;
    for (const GameFielderEntry& f : side.GameFielders)
        if (f.PlayerID != 0)
            players << QString::number(f.PlayerID);
    return readFieldingRows(ctx, teamId, u'[' + players.join(u',') + u']');
}

// A new row is made at once, so that rows keep the order of the games that made them; with held
// rows (ctx.held) a changed row is written with them. `newGame` false: a later line of a man
// back at a position he played earlier in the game, whose game there is counted already.
void addToFieldingRow(const PostingContext& ctx, const QString& teamId, const GameFielderEntry& f, FieldingRows& rows,
    bool newGame = true)
{
    const std::int64_t game[] = {newGame ? 1 : 0, f.PutOuts, f.Assists, f.Errors, f.DoublePlays, f.PassBalls,
        f.OpponentSB, f.OpponentCS, f.GreatDefensivePlays};
    const QString key = rowKey(f.PlayerID, f.Position, f.PlayerType);
    const auto found = rows.find(key);
    HeldFieldingRow added;
    HeldFieldingRow& row = found == rows.end() ? added : *found;
    std::int64_t totals[std::size(game)];
    for (size_t k = 0; k < std::size(game); ++k) {
        totals[k] = row.totals[k] + game[k];
        requireFits(totals[k], FieldWidth::Integer, "a fielding total");
    }
    // Nothing of the row changes until every total fits.
    std::copy(std::begin(totals), std::end(totals), std::begin(row.totals));
    if (found == rows.end()) {
        double pct = 0;
        fieldingPercentage(row.totals[1], row.totals[2], row.totals[3], pct);
        const QString& text = sqlOnce(ctx.tables.fielding, [&] {
            return QStringLiteral("INSERT INTO %1 (playerID, TeamID, playerType, playerName, Position, %2, "
                                  "FieldingPct) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(quoteIdentifier(ctx.tables.fielding), QLatin1String(FieldingTotals));
        });
        BoundStatement insert = ctx.db.bound(text);
        insert << f.PlayerID << teamId << f.PlayerType << f.PlayerName << f.Position;
        for (std::int64_t total : row.totals)
            insert << total;
        insert << pct;
        insert.execute();
        row.rowId = ctx.db.lastInsertRowId();
    } else if (ctx.held) {
        row.changed = true;
    } else {
        updateFieldingRow(ctx, row);
    }
    if (found == rows.end())
        rows.insert(key, added);
}

// Whether an earlier line of the side holds the man of `line` at its position: he came back to a
// position he played before in the game (the row's key compares so, letter case aside).
bool playedThereBefore(const std::vector<GameFielderEntry>& lines, const GameFielderEntry& line)
{
    for (const GameFielderEntry& earlier : lines) {
        if (&earlier == &line)
            return false;
        if (earlier.PlayerID == line.PlayerID && earlier.Position.compare(line.Position, Qt::CaseInsensitive) == 0
            && earlier.PlayerType.compare(line.PlayerType, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

void PostFieldingStats(const PostingContext& ctx, const GameSide& side, const QString& teamId, SidePostingData& data)
{
    TeamSeasonRow& team = data.team;
    std::int16_t mostDoublePlays = 0;
    FieldingRows rows = clubRows(ctx, teamId, side);
    for (const GameFielderEntry& f : side.GameFielders) {
        if (!carriesFielding(f.Position))
            continue;
        team.PutOuts += f.PutOuts;
        team.Assists += f.Assists;
        team.Errors += f.Errors;
        team.PassBalls += f.PassBalls;
        team.OpponentSB += f.OpponentSB;
        team.OpponentCS += f.OpponentCS;
        team.GreatDefensivePlays += f.GreatDefensivePlays;
        mostDoublePlays = std::max(mostDoublePlays, f.DoublePlays);
        if (f.PlayerType == QLatin1String("B")) {
            for (PostedBatterLine& line : data.batterLines)
                if (line.PlayerID == f.PlayerID)
                    addFielding(f, line);
        } else if (f.PlayerType == QLatin1String("P")) {
            addPitcherFielding(f, data.pitcherLines);
        }
        if (f.PlayerID != 0)
            addToFieldingRow(ctx, teamId, f, rows, !playedThereBefore(side.GameFielders, f));
    }
    team.DoublePlays += mostDoublePlays;
    if (ctx.held)
        data.fielding = std::move(rows);
}

void PostFieldingLine(const PostingContext& ctx, const QString& teamId, const GameFielderEntry& line)
{
    FieldingRows rows = readFieldingRows(ctx, teamId);
    addToFieldingRow(ctx, teamId, line, rows);
}

void holdClubFieldingRows(const PostingContext& ctx, const QString& teamId)
{
    if (ctx.held->fielding.count(teamId) == 0)
        ctx.held->fielding.emplace(teamId, readFieldingRows(ctx, teamId));
}

void writeHeldFieldingRows(const PostingContext& ctx, const HeldRows& held)
{
    for (const QString& teamId : held.clubsToWrite)
        if (const auto club = held.fielding.find(teamId); club != held.fielding.end())
            for (const HeldFieldingRow& row : club->second)
                if (row.changed)
                    updateFieldingRow(ctx, row);
}

void journalHeldFieldingRows(const PostingContext& ctx, const HeldRows& held, const QString& teamId, JournalEntry& out)
{
    const auto club = held.fielding.find(teamId);
    if (club == held.fielding.end())
        return;
    static const QStringList columns = QString::fromLatin1(FieldingTotals).split(QStringLiteral(", "))
        << QStringLiteral("FieldingPct");
    out.group(ctx.tables.fielding, columns);
    for (const HeldFieldingRow& row : club->second) {
        if (!row.changed)
            continue;
        double pct = 0;
        fieldingPercentage(row.totals[1], row.totals[2], row.totals[3], pct);
        out.row(row.rowId);
        for (std::int64_t total : row.totals)
            out.whole(total);
        out.real(pct);
    }
}
