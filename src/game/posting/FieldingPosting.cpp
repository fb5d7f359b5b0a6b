// The fielding posting.
#include "game/posting/FieldingPosting.h"

#include "game/posting/Counting.h"
#include "game/posting/PostingContext.h"
#include "game/posting/RateStatistics.h"
#include "game/posting/SidePostingData.h"
#include "game/state/GameSide.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <algorithm>

namespace {

bool carriesFielding(const QString& position)
{
    return position != QLatin1String("PH") && position != QLatin1String("DH") && position != QLatin1String("PR");
}

template <class Line> void copyFielding(const GameFielderEntry& f, Line& line)
{
    line.Position = f.Position;
    line.PutOuts = f.PutOuts;
    line.Assists = f.Assists;
    line.Errors = f.Errors;
    line.DoublePlays = f.DoublePlays;
    line.PassBalls = f.PassBalls;
    line.OpponentSB = f.OpponentSB;
    line.OpponentCS = f.OpponentCS;
    line.GreatDefensivePlays = f.GreatDefensivePlays;
}

void addToFieldingRow(const PostingContext& ctx, const QString& teamId, const GameFielderEntry& f)
{
    const QString table = quoteIdentifier(ctx.tables.fielding);
    Recordset rs = ctx.db.openRecordset(
        QStringLiteral("SELECT rowid, GamesAtPos, PutOuts, Assists, Errors, DoublePlays, PassBalls, OpponentSB, "
                       "OpponentCS, GreatDefensivePlays FROM %1 "
                       "WHERE playerID = ? AND TeamID = ? AND Position = ? AND playerType = ? ORDER BY rowid LIMIT 1")
            .arg(table),
        {f.PlayerID, teamId, f.Position, f.PlayerType});
    const std::int64_t game[] = {1, f.PutOuts, f.Assists, f.Errors, f.DoublePlays, f.PassBalls, f.OpponentSB,
        f.OpponentCS, f.GreatDefensivePlays};
    std::int64_t totals[std::size(game)];
    for (size_t k = 0; k < std::size(game); ++k) {
        totals[k] = game[k] + (rs.empty() ? 0 : rs.field(int(k) + 1).orIfNull(0).toInt64());
        requireFits(totals[k], FieldWidth::Integer, "a fielding total");
    }
    double pct = 0;
    fieldingPercentage(totals[1], totals[2], totals[3], pct);
    Params values;
    for (std::int64_t total : totals)
        values.emplace_back(total);
    values.emplace_back(pct);
    if (rs.empty()) {
        values.insert(values.begin(), {f.PlayerID, teamId, f.PlayerType, f.PlayerName, f.Position});
        ctx.db.execute(
            QStringLiteral("INSERT INTO %1 (playerID, TeamID, playerType, playerName, Position, GamesAtPos, "
                           "PutOuts, Assists, Errors, DoublePlays, PassBalls, OpponentSB, OpponentCS, "
                           "GreatDefensivePlays, FieldingPct) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)")
                .arg(table),
            values);
        return;
    }
    values.emplace_back(rs.field(0));
    ctx.db.execute(
        QStringLiteral("UPDATE %1 SET GamesAtPos = ?, PutOuts = ?, Assists = ?, Errors = ?, DoublePlays = ?, "
                       "PassBalls = ?, OpponentSB = ?, OpponentCS = ?, GreatDefensivePlays = ?, "
                       "FieldingPct = ? WHERE rowid = ?")
            .arg(table),
        values);
}

} // namespace

void PostFieldingStats(const PostingContext& ctx, const GameSide& side, const QString& teamId, SidePostingData& data)
{
    TeamSeasonRow& team = data.team;
    std::int16_t mostDoublePlays = 0;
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
                    copyFielding(f, line);
        } else if (f.PlayerType == QLatin1String("P")) {
            for (PostedPitcherLine& line : data.pitcherLines)
                if (line.PlayerID == f.PlayerID && line.Position != QLatin1String("B"))
                    copyFielding(f, line);
        }
        if (f.PlayerID != 0)
            addToFieldingRow(ctx, teamId, f);
    }
    team.DoublePlays += mostDoublePlays;
}
