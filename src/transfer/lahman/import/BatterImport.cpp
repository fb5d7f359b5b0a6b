// The batter pass of the Lahman import: each Batting row of the club, with the player's
// pitching and fielding lines, kept or dropped by the at-bat and innings filters.
#include "transfer/lahman/import/ImportRun.h"

#include "platform/db/Database.h"

namespace {

constexpr double CaughtStealingPerSteal = 0.4;
constexpr double StrikeoutsPerAtBat = 0.2;

const QString battingColumns = QStringLiteral("playerID, yearID, lgID, stint, teamID, G, AB, R, H, \"2B\", \"3B\", HR, "
                                              "RBI, SB, CS, BB, SO, IBB, HBP, SH, SF, GIDP");

enum BattingColumn {
    cPlayerID,
    cYearID,
    cLgID,
    cStint,
    cTeamID,
    cG,
    cAB,
    cR,
    cH,
    c2B,
    c3B,
    cHR,
    cRBI,
    cSB,
    cCS,
    cBB,
    cSO,
    cIBB,
    cHBP,
    cSH,
    cSF,
    cGIDP
};

Value countOrZero(const Value& value)
{
    return value.orIfNull(0);
}

// A count the row lacks, estimated from another it holds; else 0.
Value countOrEstimate(const Value& value, double factor, const Value& base)
{
    if (!value.isNull())
        return value;
    return base.isNull() ? Value(0) : Value(factor * base.toDouble());
}

// A player with a second stint on the club (or a second club in the free-agent pool) keeps one
// roster row: two would let a lineup name him twice.
bool onRoster(ImportRun& run, const QString& playerId)
{
    return !run.season
                .scalar(QStringLiteral("SELECT 1 FROM ZOLTBatters WHERE LahmanPlayerID = ? AND teamID = ? LIMIT 1"),
                    {playerId, run.playersTeamId()})
                .isNull();
}

} // namespace

void ImportBatters(ImportRun& run)
{
    const LahmanTeamEntry& club = *run.club;
    const bool freeAgents = run.options.MakeFreeAgents;
    auto rows = run.lahman.openCursor(
        QStringLiteral("SELECT %1 FROM Batting WHERE yearID = ? AND teamID = ? ORDER BY ord").arg(battingColumns),
        {club.yearID, club.teamID});
    for (; !rows.eof(); rows.moveNext()) {
        auto field = [&](int column) { return rows.field(column); };
        PlayerInHand player;
        player.ImportAB = field(cAB).isNull() ? 0 : field(cAB).toInteger();
        player.ImportPlayerID = field(cPlayerID).toText();
        player.ImportStint = int(field(cStint).orIfNull(0).toInt64());

        ImportPitcher(run, player);
        const bool pitched = player.PlayerPos == QLatin1String("P");
        if (pitched && player.ImportIPOuts <= run.options.ImportMinIPOuts
            && player.ImportAB <= run.options.ImportMinAB) {
            --run.ImportBattingRowTotal;
            continue;
        }
        ImportFielding(run, player);
        const bool pitcherOnly = player.PlayerPos == QLatin1String("P");
        if (!pitcherOnly && player.ImportAB <= run.options.ImportMinAB && !player.PitchingImported) {
            --run.ImportBattingRowTotal;
            continue;
        }
        if (!pitcherOnly)
            player.master = ImportPlayerMaster(run, player.ImportPlayerID);

        Params line{field(cPlayerID), field(cYearID), field(cLgID), field(cStint),
            freeAgents ? Value(FreeAgentTeamId) : field(cTeamID), run.playersTeamId(), field(cG)};
        for (int column = cAB; column <= cGIDP; ++column) {
            if (column == cCS)
                line.push_back(countOrEstimate(field(cCS), CaughtStealingPerSteal, field(cSB)));
            else if (column == cSO)
                line.push_back(countOrEstimate(field(cSO), StrikeoutsPerAtBat, field(cAB)));
            else
                line.push_back(countOrZero(field(column)));
        }
        run.lahmanBatting.append(line);
        if (!pitcherOnly && !onRoster(run, player.ImportPlayerID))
            run.zoltBatters.append({run.playersTeamId(), player.master.CurrentPlayerName, player.master.ImportBats,
                player.ImportPlayerID});
    }
}
