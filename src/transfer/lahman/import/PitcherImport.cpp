// Pitchers of the Lahman import: their LahmanPitching line and one or two ZOLTPitchers rows.
#include "transfer/lahman/import/PitcherImport.h"

#include "transfer/lahman/import/ImportRun.h"

#include "platform/db/Database.h"

namespace {

constexpr double StarterShare = 0.67;
constexpr double RelieverShare = 0.25;
// The estimates of batters faced and runs for a line that holds 0.
constexpr double BattersFacedFactor = 1.06;
constexpr double RunsFactor = 1.08;
constexpr double OppAbOutsFactor = 0.96;

const QString pitchingColumns = QStringLiteral(
    "playerID, yearID, stint, lgID, teamID, W, L, G, GS, CG, SHO, SV, IPouts, H, ER, HR, BB, SO, BFP, R, ERA, IBB, "
    "WP, HBP, BK, GF, BAOpp");

enum PitchingColumn {
    cPlayerID,
    cYearID,
    cStint,
    cLgID,
    cTeamID,
    cW,
    cL,
    cG,
    cGS,
    cCG,
    cSHO,
    cSV,
    cIPouts,
    cH,
    cER,
    cHR,
    cBB,
    cSO,
    cBFP,
    cR,
    cERA,
    cIBB,
    cWP,
    cHBP,
    cBK,
    cGF,
    cBAOpp
};

bool isZero(const Value& value)
{
    return !value.isNull() && value.toDouble() == 0;
}

Value product(double factor, const Value& value)
{
    return value.isNull() ? Value() : Value(factor * value.toDouble());
}

Value sum(const Value& a, const Value& b)
{
    return a.isNull() || b.isNull() ? Value() : Value(a.toDouble() + b.toDouble());
}

bool fieldingWritten(ImportRun& run, const PlayerInHand& player)
{
    return !run.season
                .scalar(
                    QStringLiteral("SELECT 1 FROM LahmanFielding WHERE playerID = ? AND ZOLTTeamID = ? AND stint = ? "
                                   "LIMIT 1"),
                    {player.ImportPlayerID, run.playersTeamId(), player.ImportStint})
                .isNull();
}

} // namespace

PitcherKind pitcherKindOf(const Value& games, const Value& gamesStarted)
{
    const double g = games.orIfNull(0).toDouble();
    const double gs = gamesStarted.orIfNull(0).toDouble();
    if (gs >= StarterShare * g)
        return PitcherKind::Starter;
    if (gs > RelieverShare * g)
        return PitcherKind::Both;
    return PitcherKind::Reliever;
}

Value oppAbEstimate(const Value& baOpp, const Value& hits, const Value& ipOuts)
{
    if (!baOpp.isNull() && baOpp.toDouble() > 0)
        return hits.isNull() ? Value() : Value(hits.toDouble() / baOpp.toDouble());
    return product(OppAbOutsFactor, sum(ipOuts, hits));
}

void ImportPitcher(ImportRun& run, PlayerInHand& player)
{
    player.PitchingImported = false;
    const LahmanTeamEntry& club = *run.club;
    auto lines = run.lahman.openRecordset(QStringLiteral("SELECT %1 FROM Pitching WHERE yearID = ? AND teamID = ? "
                                                         "AND stint = ? AND playerID = ? ORDER BY ord")
                                              .arg(pitchingColumns),
        {club.yearID, club.teamID, player.ImportStint, player.ImportPlayerID});
    if (lines.eof())
        return;
    player.PlayerPos = QStringLiteral("P");
    player.ImportIPOuts = lines.field(cIPouts).toInteger();
    if (player.ImportIPOuts <= run.options.ImportMinIPOuts)
        return;
    player.master = ImportPlayerMaster(run, player.ImportPlayerID);

    const bool freeAgents = run.options.MakeFreeAgents;
    for (; !lines.eof(); lines.moveNext()) {
        auto field = [&](int column) { return lines.field(column); };
        const Value oppAB = oppAbEstimate(field(cBAOpp), field(cH), field(cIPouts));
        const Value bfp = isZero(field(cBFP)) ? product(BattersFacedFactor, sum(oppAB, field(cBB))) : field(cBFP);
        const Value runs = isZero(field(cR)) ? product(RunsFactor, field(cER)) : field(cR);
        run.lahmanPitching.append({field(cPlayerID), field(cYearID), field(cStint), field(cLgID),
            freeAgents ? Value(FreeAgentTeamId) : field(cTeamID), run.playersTeamId(), field(cW), field(cL), field(cG),
            field(cGS), field(cCG), field(cSHO), field(cSV), field(cIPouts), field(cH), field(cER), field(cHR),
            field(cBB), field(cSO), bfp, runs, field(cERA), field(cIBB), field(cWP), field(cHBP), field(cBK),
            field(cGF), oppAB});
        const PitcherKind kind = pitcherKindOf(field(cG), field(cGS));
        auto rosterRow = [&](const char* pitcherType) {
            run.zoltPitchers.append({run.playersTeamId(), player.master.CurrentPlayerName, player.master.ImportBats,
                player.master.ImportThrows, player.ImportPlayerID, pitcherType});
        };
        if (kind != PitcherKind::Reliever)
            rosterRow("S");
        if (kind != PitcherKind::Starter)
            rosterRow("R");
        player.PitchingImported = true;
    }
}

void ImportPitchers(ImportRun& run)
{
    const LahmanTeamEntry& club = *run.club;
    auto pitchers = run.lahman.openRecordset(
        QStringLiteral("SELECT playerID, stint FROM Pitching WHERE yearID = ? AND teamID = ? ORDER BY ord"),
        {club.yearID, club.teamID});
    for (; !pitchers.eof(); pitchers.moveNext()) {
        const QString playerId = pitchers.field(0).toText();
        const Value imported = run.season.scalar(
            QStringLiteral("SELECT 1 FROM ZOLTPitchers WHERE LahmanPlayerID = ? AND teamID = ? LIMIT 1"),
            {playerId, run.playersTeamId()});
        if (!imported.isNull())
            continue;
        PlayerInHand player;
        player.ImportPlayerID = playerId;
        player.ImportStint = int(pitchers.field(1).orIfNull(0).toInt64());
        ImportPitcher(run, player);
        // The batter pass may have written this line's fielding already (a pitcher left out by
        // the innings filter who batted more than the at-bat filter): not twice.
        if (!player.PitchingImported && fieldingWritten(run, player))
            continue;
        player.PlayerPos = QStringLiteral("P");
        ImportFielding(run, player);
    }
}
