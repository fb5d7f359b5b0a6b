// The batter pass of the Lahman import: each player of the club's Batting rows, his stints'
// lines summed, with his pitching and fielding lines, kept or dropped by the at-bat and innings
// filters.
#include "transfer/lahman/import/ImportRun.h"

#include "platform/db/Database.h"

namespace {

constexpr double CaughtStealingPerSteal = 0.4;
constexpr double StrikeoutsPerAtBat = 0.2;

// One line per player of the club: the columns that name the line come from his first row, the
// counts are his stints' counts summed. A count a stint lacks is 0 there (CS and SO first
// estimated from SB and AB); G stays empty only when every stint lacks it.
const QString battingLines = QStringLiteral(
    "SELECT b.playerID, b.yearID, b.lgID, b.stint, b.teamID, s.G, s.AB, s.R, s.H, s.\"2B\", s.\"3B\", s.HR, s.RBI, "
    "s.SB, s.CS, s.BB, s.SO, s.IBB, s.HBP, s.SH, s.SF, s.GIDP, s.rows "
    "FROM (SELECT min(ord) AS first, count(*) AS rows, sum(G) AS G, sum(coalesce(AB, 0)) AS AB, "
    "sum(coalesce(R, 0)) AS R, sum(coalesce(H, 0)) AS H, sum(coalesce(\"2B\", 0)) AS \"2B\", "
    "sum(coalesce(\"3B\", 0)) AS \"3B\", sum(coalesce(HR, 0)) AS HR, sum(coalesce(RBI, 0)) AS RBI, "
    "sum(coalesce(SB, 0)) AS SB, sum(coalesce(CS, ? * SB, 0)) AS CS, sum(coalesce(BB, 0)) AS BB, "
    "sum(coalesce(SO, ? * AB, 0)) AS SO, sum(coalesce(IBB, 0)) AS IBB, sum(coalesce(HBP, 0)) AS HBP, "
    "sum(coalesce(SH, 0)) AS SH, sum(coalesce(SF, 0)) AS SF, sum(coalesce(GIDP, 0)) AS GIDP "
    "FROM Batting WHERE yearID = ? AND teamID = ? GROUP BY playerID) s "
    "JOIN Batting b ON b.ord = s.first ORDER BY s.first");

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
    cGIDP,
    cRows
};

// A player with a second club in the free-agent pool keeps one roster row: two would let a
// lineup name him twice.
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
    auto rows
        = run.lahman.openCursor(battingLines, {CaughtStealingPerSteal, StrikeoutsPerAtBat, club.yearID, club.teamID});
    for (; !rows.eof(); rows.moveNext()) {
        auto field = [&](int column) { return rows.field(column); };
        PlayerInHand player;
        player.ImportAB = int(field(cAB).toInt64());
        player.ImportPlayerID = field(cPlayerID).toText();
        player.ImportStint = int(field(cStint).orIfNull(0).toInt64());
        // The bar counts players: the rows of his other stints are his.
        run.ImportBattingRowTotal -= field(cRows).toInt64() - 1;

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
        for (int column = cAB; column <= cGIDP; ++column)
            line.push_back(field(column));
        run.lahmanBatting.append(line);
        if (!pitcherOnly && !onRoster(run, player.ImportPlayerID))
            run.zoltBatters.append({run.playersTeamId(), player.master.CurrentPlayerName, player.master.ImportBats,
                player.ImportPlayerID});
    }
}
