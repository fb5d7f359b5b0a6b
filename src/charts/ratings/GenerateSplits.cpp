// The left/right split run over a season's real-life batting lines.
#include "charts/ratings/GenerateSplits.h"

#include "charts/ratings/RetrosheetSplits.h"
#include "charts/ratings/SplitEstimate.h"
#include "platform/db/Database.h"
#include "program/Dice.h"
#include "vocabulary/DiceThrows.h"

#include <memory>

namespace {

constexpr char ProgressText[] = "Generating Lefty/Righty Splits ... Please Wait ";

// The share of outs recorded by pitchers whose roster row throws left-handed; a pitching line
// without a roster pitcher on its team counts toward the whole only.
double seasonLeftShare(Database& season)
{
    // The subquery takes the hand from the first matching roster row, so a pitcher listed twice on
    // a team still has his outs counted once.
    auto rs = season.openRecordset(QStringLiteral(
        "SELECT p.IPOuts AS outs, (SELECT z.Throws FROM ZOLTPitchers z WHERE z.LahmanPlayerID = p.playerID "
        "AND z.teamID = p.ZOLTTeamID ORDER BY z._rowid_ LIMIT 1) AS hand FROM LahmanPitching p ORDER BY p._rowid_"));
    qint64 all = 0;
    qint64 left = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 outs = rs.field(QStringLiteral("outs")).orIfNull(0).toInt64();
        all += outs;
        if (rs.field(QStringLiteral("hand")).orIfNull(0).toInt64() == LeftHand)
            left += outs;
    }
    return leftShareOfOuts(left, all);
}

int throw216(Dice& dice)
{
    return throwFromDraw(dice.draw(), 216);
}

} // namespace

SplitsReport GenerateSplits(Database& season, Dice& dice, const SplitsRun& run)
{
    SplitsReport report;
    std::unique_ptr<RetrosheetSplits> workbook;
    // A workbook that cannot be opened does not stop the run: its message becomes a problem, and
    // the null pointer leaves each line to the estimate.
    if (run.SplitsFromRetro) {
        QString message;
        workbook = RetrosheetSplits::open(run.DataPath, run.SeasonNameTemp, message);
        if (!workbook)
            report.problems << message;
    }

    Transaction transaction(season);
    report.leftShare = seasonLeftShare(season);
    auto lines = season.openTable(QStringLiteral("LahmanBatting"));
    for (; !lines.eof(); lines.moveNext()) {
        auto batter = season.openRecordset(QStringLiteral("SELECT bats, playerName, teamID FROM ZOLTBatters "
                                                          "WHERE LahmanPlayerID = ? AND teamID = ? "
                                                          "ORDER BY _rowid_ LIMIT 1"),
            {lines.field(QStringLiteral("playerID")), lines.field(QStringLiteral("ZOLTTeamID"))});
        // This test comes before any throw, so a line without a roster batter does not shift the
        // throws of the lines after it.
        if (batter.eof())
            continue;

        SplitCounts totals{};
        for (size_t stat = 0; stat < SplitStatistics.size(); ++stat)
            totals[stat] = lines.field(QLatin1String(SplitStatistics[stat])).orIfNull(0).toInteger();
        const qint32 bats = batter.field(QStringLiteral("bats")).orIfNull(0).toLong();
        // Without the random option no draw is made and 0 is passed as the throw.
        const int randomThrow = run.SplitsRandomNoSplit ? throw216(dice) : 0;
        const auto adjustment = splitAdjustment(bats, randomThrow, run.SplitLHBvsLHP, run.SplitRHBvsLHP);
        // The order of the operands matters: the strikeout throw is drawn only for a batter who is
        // adjusted. Drawing it first would use up a throw for the others and shift the results of
        // later lines.
        const bool adjustStrikeouts = adjustment && throw216(dice) <= StrikeoutAdjustmentThrow;
        const SplitParts parts = splitLine(totals, report.leftShare, adjustment, adjustStrikeouts);

        // The estimate is written first and workbook values go over it in the same edit, so a
        // field the workbook does not supply keeps its estimate. The throws above are made for
        // workbook batters too, so the number of draws does not depend on the workbook.
        lines.edit();
        for (size_t stat = 0; stat < SplitStatistics.size(); ++stat) {
            const QLatin1String name(SplitStatistics[stat]);
            lines.setField(QStringLiteral("vsLeft") + name, parts.left[stat]);
            lines.setField(QStringLiteral("vsRight") + name, parts.right[stat]);
        }
        if (workbook) {
            const QString name = batter.field(QStringLiteral("playerName")).toText();
            const QString team = batter.field(QStringLiteral("teamID")).toText();
            // The name is looked up as stored; it is trimmed just for the problem text.
            const auto found = workbook->ReadRetrosheetSplits(name, team);
            if (found.found) {
                // showProgress may be left empty, and calling an empty std::function throws.
                if (run.showProgress)
                    run.showProgress(QLatin1String(ProgressText) + name);
                for (const auto& [field, value] : found.fields)
                    lines.setField(field, value);
                ++report.fromWorkbook;
            } else if (!found.problem.isEmpty()) {
                // A batter who is neither found nor has a problem is passed over in silence, and
                // his estimate stands.
                report.problems << QStringLiteral("%1 (%2): %3; his splits were estimated.")
                                       .arg(name.trimmed(), team, found.problem);
            }
        }
        lines.update();
        ++report.battersSplit;
    }
    transaction.commit();
    return report;
}
