// Players' fielding lines: one LahmanFielding row per position, an outfield line split into
// left, centre and right field by the games played there; and each player's main position.
#include "transfer/lahman/import/ImportRun.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace {

struct OutfieldGames {
    qint64 left = 0;
    qint64 centre = 0;
    qint64 right = 0;

    qint64 total() const { return left + centre + right; }
};

qint64 gamesOf(const Value& value)
{
    return value.orIfNull(0).toInt64();
}

// Games at each outfield side from FieldingOF, else from FieldingOFSplit; both tables are in the
// staging database, empty when the source had none.
OutfieldGames LoadOutfieldGames(ImportRun& run, const QString& playerId, int stint)
{
    OutfieldGames games;
    const Params key{run.club->yearID, stint, playerId};
    auto of = run.lahman.openRecordset(
        QStringLiteral("SELECT Glf, Gcf, Grf FROM FieldingOF "
                       "WHERE yearID = ? AND stint = ? AND playerID = ? ORDER BY ord LIMIT 1"),
        key);
    if (!of.eof())
        return {gamesOf(of.field(0)), gamesOf(of.field(1)), gamesOf(of.field(2))};
    auto split
        = run.lahman.openRecordset(QStringLiteral("SELECT POS, G FROM FieldingOFSplit "
                                                  "WHERE yearID = ? AND stint = ? AND playerID = ? ORDER BY ord"),
            key);
    for (; !split.eof(); split.moveNext()) {
        const QString side = split.field(0).toText();
        const qint64 g = gamesOf(split.field(1));
        if (side == QLatin1String("LF"))
            games.left = g;
        else if (side == QLatin1String("CF"))
            games.centre = g;
        else if (side == QLatin1String("RF"))
            games.right = g;
    }
    return games;
}

// The outfield games of the player's stints with the club that have an outfield line.
OutfieldGames LoadClubOutfieldGames(ImportRun& run, const QString& playerId)
{
    OutfieldGames games;
    auto stints = run.lahman.openRecordset(
        QStringLiteral("SELECT DISTINCT stint FROM Fielding WHERE yearID = ? AND teamID = ? AND playerID = ? AND "
                       "Pos = 'OF' ORDER BY stint"),
        {run.club->yearID, run.club->teamID, playerId});
    for (; !stints.eof(); stints.moveNext()) {
        const OutfieldGames stint = LoadOutfieldGames(run, playerId, int(stints.field(0).orIfNull(0).toInt64()));
        games.left += stint.left;
        games.centre += stint.centre;
        games.right += stint.right;
    }
    return games;
}

// An outfield line's games shared among left, centre and right field, the odd games from left.
OutfieldGames sharedEqually(qint64 games)
{
    const qint64 total = std::max<qint64>(games, 0);
    const qint64 odd = total % 3;
    return {total / 3 + (odd > 0 ? 1 : 0), total / 3 + (odd > 1 ? 1 : 0), total / 3};
}

// A side's share of an outfield count; Null stays Null.
Value shareOf(float share, const Value& count)
{
    return count.isNull() ? Value() : Value(double(share) * count.toDouble());
}

} // namespace

void ImportFielding(ImportRun& run, PlayerInHand& player)
{
    const LahmanTeamEntry& club = *run.club;
    // One line per position for the player's season with the club: his stints' lines summed,
    // named by his first line there and given the stint of his batting or pitching line.
    auto lines = run.lahman.openRecordset(
        QStringLiteral("SELECT playerID, yearID, lgID, ? AS stint, teamID, Pos, sum(G) AS G, sum(PO), sum(A), "
                       "sum(E), sum(DP), sum(PB), min(ord) AS first FROM Fielding "
                       "WHERE yearID = ? AND teamID = ? AND playerID = ? GROUP BY Pos ORDER BY G DESC, first"),
        {player.ImportStint, club.yearID, club.teamID, player.ImportPlayerID});
    if (lines.eof())
        player.PlayerPos = QStringLiteral("0");
    else if (!(player.PlayerPos == QLatin1String("P") && player.PitchingImported))
        player.PlayerPos = lines.field(5).toText();
    if (player.PlayerPos != QLatin1String("P") && player.ImportAB <= run.options.ImportMinAB)
        return;

    const bool freeAgents = run.options.MakeFreeAgents;
    for (; !lines.eof(); lines.moveNext()) {
        const QString pos = lines.field(5).toText();
        if (pos == QLatin1String("DH"))
            continue;
        const Value teamId = freeAgents ? Value(FreeAgentTeamId) : lines.field(4);
        const Value zoltTeamId = freeAgents ? Value(FreeAgentTeamId) : Value(run.playersTeamId());
        auto row = [&](const Value& position, const Value& g, const Value& po, const Value& a, const Value& e,
                       const Value& dp, const Value& pb) {
            run.lahmanFielding.append({lines.field(0), lines.field(1), lines.field(2), lines.field(3), teamId,
                zoltTeamId, position, g, po, a, e, dp, pb});
            run.fieldingWrittenForClub.insert(player.ImportPlayerID);
        };
        if (pos != QLatin1String("OF")) {
            row(pos, lines.field(6), lines.field(7), lines.field(8), lines.field(9), lines.field(10), lines.field(11));
            continue;
        }
        OutfieldGames games = LoadClubOutfieldGames(run, player.ImportPlayerID);
        if (games.total() <= 0) {
            // No side's games are known (a source without FieldingOFSplit has none after 1955):
            // the line is shared equally, so that the player keeps the outfield.
            ++run.summary.unsplitOutfieldLines;
            games = sharedEqually(gamesOf(lines.field(6)));
        }
        const std::pair<const char*, qint64> sides[] = {{"LF", games.left}, {"CF", games.centre}, {"RF", games.right}};
        for (const auto& [side, sideGames] : sides) {
            if (sideGames <= 0)
                continue;
            // The share is held in single precision before it multiplies the counts.
            const float share = float(double(sideGames) / double(games.total()));
            row(side, sideGames, shareOf(share, lines.field(7)), shareOf(share, lines.field(8)),
                shareOf(share, lines.field(9)), shareOf(share, lines.field(10)), Value());
        }
    }
}
