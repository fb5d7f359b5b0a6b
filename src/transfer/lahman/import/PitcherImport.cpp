// Pitchers of the Lahman import: their LahmanPitching line and one or two ZOLTPitchers rows.
#include "transfer/lahman/import/PitcherImport.h"

#include "transfer/lahman/PitchingEstimates.h"
#include "transfer/lahman/import/ImportRun.h"

#include "platform/db/Database.h"

#include <cmath>

namespace {

constexpr double StarterShare = 0.67;
constexpr double RelieverShare = 0.25;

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

namespace {

bool onPitchingRoster(ImportRun& run, const QString& playerId)
{
    return !run.season
                .scalar(QStringLiteral("SELECT 1 FROM ZOLTPitchers WHERE LahmanPlayerID = ? AND teamID = ? LIMIT 1"),
                    {playerId, run.playersTeamId()})
                .isNull();
}

// The earned-run average of a line summed over stints, as Lahman computes it.
constexpr double OutsPerNineInnings = 27;

// A LahmanPitching row as the appender takes it.
enum PitchingRow {
    rPlayerID,
    rYearID,
    rStint,
    rLgID,
    rTeamID,
    rZoltTeamID,
    rW,
    rL,
    rG,
    rGS,
    rCG,
    rSHO,
    rSV,
    rIPOuts,
    rH,
    rER,
    rHR,
    rBB,
    rSO,
    rBFP,
    rR,
    rERA,
    rIBB,
    rWP,
    rHBP,
    rBK,
    rGF,
    rOppAB,
    rFields
};

// A count summed over stints: empty only when every stint lacks it.
Value summed(const Value& total, const Value& count)
{
    if (total.isNull())
        return count;
    if (count.isNull())
        return total;
    if (total.isWholeNumber() && count.isWholeNumber())
        return Value(total.toInt64() + count.toInt64());
    return Value(total.toDouble() + count.toDouble());
}

// How a second stint's value joins the first's: the names of the line stay the first stint's;
// an estimate that a stint cannot make (an empty operand) leaves the sum empty, as it would be
// short; the average is computed again from the sums.
void addStint(Params& line, const Params& stint)
{
    for (int i = rW; i < rFields; ++i) {
        if (i == rERA)
            continue;
        if ((i == rBFP || i == rR || i == rOppAB) && (line[i].isNull() || stint[i].isNull()))
            line[i] = Value();
        else
            line[i] = summed(line[i], stint[i]);
    }
    const double outs = line[rIPOuts].orIfNull(0).toDouble();
    if (outs > 0 && !line[rER].isNull())
        line[rERA] = std::round(OutsPerNineInnings * line[rER].toDouble() / outs * 100) / 100;
}

} // namespace

void ImportPitcher(ImportRun& run, PlayerInHand& player)
{
    player.PitchingImported = false;
    const LahmanTeamEntry& club = *run.club;
    // Every stint of the player with the club makes one line: his season with it.
    auto lines = run.lahman.openRecordset(QStringLiteral("SELECT %1 FROM Pitching WHERE yearID = ? AND teamID = ? "
                                                         "AND playerID = ? ORDER BY ord")
                                              .arg(pitchingColumns),
        {club.yearID, club.teamID, player.ImportPlayerID});
    if (lines.eof())
        return;
    player.PlayerPos = QStringLiteral("P");

    const bool freeAgents = run.options.MakeFreeAgents;
    Params line;
    for (; !lines.eof(); lines.moveNext()) {
        auto field = [&](int column) { return lines.field(column); };
        const Value oppAB = oppAbEstimate(field(cBAOpp), field(cH), field(cIPouts));
        // A BFP of 0 is estimated; an empty one stays empty, as the chart reads it (30 a game).
        const Value bfp = isZero(field(cBFP)) ? battersFacedEstimate(oppAB, field(cBB)) : field(cBFP);
        const Value runs = isZero(field(cR)) ? runsEstimate(field(cER)) : field(cR);
        const Params stint{field(cPlayerID), field(cYearID), field(cStint), field(cLgID),
            freeAgents ? Value(FreeAgentTeamId) : field(cTeamID), run.playersTeamId(), field(cW), field(cL), field(cG),
            field(cGS), field(cCG), field(cSHO), field(cSV), field(cIPouts), field(cH), field(cER), field(cHR),
            field(cBB), field(cSO), bfp, runs, field(cERA), field(cIBB), field(cWP), field(cHBP), field(cBK),
            field(cGF), oppAB};
        if (line.empty())
            line = stint;
        else
            addStint(line, stint);
    }
    // Empty outs are none.
    player.ImportIPOuts = int(line[rIPOuts].orIfNull(0).toInt64());
    if (player.ImportIPOuts <= run.options.ImportMinIPOuts)
        return;
    player.master = ImportPlayerMaster(run, player.ImportPlayerID);

    run.lahmanPitching.append(line);
    player.PitchingImported = true;
    // A pitcher with a second club in the free-agent pool keeps the roster rows of his first.
    if (onPitchingRoster(run, player.ImportPlayerID))
        return;
    const PitcherKind kind = pitcherKindOf(line[rG], line[rGS]);
    auto rosterRow = [&](const char* pitcherType) {
        run.zoltPitchers.append({run.playersTeamId(), player.master.CurrentPlayerName, player.master.ImportBats,
            player.master.ImportThrows, player.ImportPlayerID, pitcherType});
    };
    if (kind != PitcherKind::Reliever)
        rosterRow("S");
    if (kind != PitcherKind::Starter)
        rosterRow("R");
}

void ImportPitchers(ImportRun& run)
{
    const LahmanTeamEntry& club = *run.club;
    // Each pitcher once, at his first row, with the stint of that row.
    auto pitchers = run.lahman.openRecordset(
        QStringLiteral("SELECT playerID, stint, min(ord) AS first FROM Pitching WHERE yearID = ? AND teamID = ? "
                       "GROUP BY playerID ORDER BY first"),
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
        if (!player.PitchingImported && run.fieldingWrittenForClub.contains(playerId))
            continue;
        player.PlayerPos = QStringLiteral("P");
        ImportFielding(run, player);
    }
}
