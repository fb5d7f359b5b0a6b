// Loading a team's batters from ZOLTBatters, and the tournament overlay from TourneyBatters.
#include "data/roster/BatterLoading.h"

#include "data/roster/ChartColumns.h"
#include "data/roster/DefenseGrid.h"
#include "data/roster/DefenseText.h"
#include "data/roster/PlayerRows.h"
#include "data/roster/RereadRows.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace {

// The fields of a batter's row that playing and posting games change: what readStatistics and
// readInjury read.
QString listChangingFields(bool injuries)
{
    // Each field that readStatistics reads must be named here, because rereadBatterStatistics
    // selects just this list and then runs the same reader on it. playerID is no statistic; it
    // tells whose row it is.
    QStringList fields{QStringLiteral("playerID"), QStringLiteral("G")};
    for (const char* count : {"AB", "R", "H", "Doubles", "Triples", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP",
             "SH", "SF", "GIDP", "Avg", "OBP", "SLG", "OPS", "RC"})
        fields << QLatin1String(count);
    // The names are joined from hand and count, so "vsLeft" and "2B" give vsLeft2B. The split
    // lines say 2B and 3B where the whole line says Doubles and Triples, and they have no R, SB,
    // CS or IBB.
    for (const char* hand : {"vsLeft", "vsRight"})
        for (const char* count : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP", "Avg",
                 "OBP", "SLG", "OPS", "RC"})
            fields << QLatin1String(hand) + QLatin1String(count);
    return changingFieldList(fields, injuries);
}

// Both lists are built on the first call and kept for the life of the program, which is why a
// reference can be returned. The rules only choose between them, so a change of the injury rule
// takes effect on the next call.
const QString& changingBatterFields(const RosterLoadRules& rules)
{
    static const QString withInjuries = listChangingFields(true);
    static const QString withoutInjuries = listChangingFields(false);
    return rules.UseYellowXInjuryChart != 0 ? withInjuries : withoutInjuries;
}

// The chart fields of the batter table, found once per query.
struct BatterCharts {
    // Each ChartColumns looks up 60 fields, 30 cells and 30 colours, so the two cost 120 lookups
    // by name once instead of once for each batter. The indexes hold only for rows of the
    // recordset they were found in.
    explicit BatterCharts(const Recordset& rs)
        : vsL(rs, QStringLiteral("vsL"))
        , vsR(rs, QStringLiteral("vsR"))
    {
    }
    ChartColumns vsL;
    ChartColumns vsR;
};

// The statistics that the tournament rows replace as well.
void readStatistics(const Recordset& rs, BatterRecord& b)
{
    // The first load, the tournament overlay and the reread all pass through here, so a field
    // added here has to exist in ZOLTBatters and TourneyBatters alike, and belongs in
    // listChangingFields and keepWrittenBatterFields as well.
    b.G = rs["G"].toInteger();
    readBattingCounts(rs, b, ExtraBaseHitFields::Words);

    b.vsLeftAB = rs["vsLeftAB"].toInteger();
    b.vsLeftH = rs["vsLeftH"].toInteger();
    b.vsLeft2B = rs["vsLeft2B"].toInteger();
    b.vsLeft3B = rs["vsLeft3B"].toInteger();
    b.vsLeftHR = rs["vsLeftHR"].toInteger();
    b.vsLeftRBI = rs["vsLeftRBI"].toInteger();
    b.vsLeftBB = rs["vsLeftBB"].toInteger();
    b.vsLeftSO = rs["vsLeftSO"].toInteger();
    b.vsLeftHBP = rs["vsLeftHBP"].toInteger();
    b.vsLeftSH = rs["vsLeftSH"].toInteger();
    b.vsLeftSF = rs["vsLeftSF"].toInteger();
    b.vsLeftGIDP = rs["vsLeftGIDP"].toInteger();
    b.vsLeftAvg = rs["vsLeftAvg"].toDouble();
    b.vsLeftOBP = rs["vsLeftOBP"].toDouble();
    b.vsLeftSLG = rs["vsLeftSLG"].toDouble();
    b.vsLeftOPS = rs["vsLeftOPS"].toDouble();
    b.vsLeftRC = rs["vsLeftRC"].toDouble();

    b.vsRightAB = rs["vsRightAB"].toInteger();
    b.vsRightH = rs["vsRightH"].toInteger();
    b.vsRight2B = rs["vsRight2B"].toInteger();
    b.vsRight3B = rs["vsRight3B"].toInteger();
    b.vsRightHR = rs["vsRightHR"].toInteger();
    b.vsRightRBI = rs["vsRightRBI"].toInteger();
    b.vsRightBB = rs["vsRightBB"].toInteger();
    b.vsRightSO = rs["vsRightSO"].toInteger();
    b.vsRightHBP = rs["vsRightHBP"].toInteger();
    b.vsRightSH = rs["vsRightSH"].toInteger();
    b.vsRightSF = rs["vsRightSF"].toInteger();
    b.vsRightGIDP = rs["vsRightGIDP"].toInteger();
    b.vsRightAvg = rs["vsRightAvg"].toDouble();
    b.vsRightOBP = rs["vsRightOBP"].toDouble();
    b.vsRightSLG = rs["vsRightSLG"].toDouble();
    b.vsRightOPS = rs["vsRightOPS"].toDouble();
    b.vsRightRC = rs["vsRightRC"].toDouble();
}

BatterRecord readBatter(const Recordset& rs, const BatterCharts& charts, const RosterLoadRules& rules,
    const std::vector<ActualFieldingEntry>& actual, PlayerPictureFolder& pictures)
{
    BatterRecord b;
    readPlayerIdentity(rs, b);
    // The catcher ratings are read before the positions because both defence texts, the one from
    // his own slots and the one from the grid, take their (I) and (O) marks from them.
    b.CatcherIRating = rs["CatcherIRating"].toFlag();
    b.CatcherORating = rs["CatcherORating"].toFlag();
    readOwnPositions(rs, b, b.CatcherIRating, b.CatcherORating, rules.UseErrorRatings);
    // Real-life positions, where the batter has them, order the text by games played. A grid
    // that yields no position leaves the text and count of the batter's own positions.
    const GridDefense fromGrid = gridDefenseText(BuildDefenseGrid(b, actual, rules.UseErrorRatings));
    // Text and count are replaced together so that they keep describing the same positions. A
    // batter who holds SS, 2B and 3B but has real-life games at SS alone ends with a count of 1,
    // while his Position slots still hold all three.
    if (!fromGrid.text.isEmpty()) {
        b.DefText = fromGrid.text;
        b.PositionCount = fromGrid.count;
    }

    // The chart cells and colours go through the indexes found once per query; the chances beside
    // them are looked up by name on each row.
    charts.vsL.read(rs, b.vsLCell.edit(), b.vsLColor);
    b.vsLSinglesChance = rs["vsLSinglesChance"].toDouble();
    b.vsLDoublesChance = rs["vsLDoublesChance"].toDouble();
    b.vsLTriplesChance = rs["vsLTriplesChance"].toDouble();
    b.vsLHRChance = rs["vsLHRChance"].toDouble();
    b.vsLBBorHBPChance = rs["vsLBBorHBPChance"].toDouble();
    b.vsLSOChance = rs["vsLSOChance"].toDouble();
    charts.vsR.read(rs, b.vsRCell.edit(), b.vsRColor);
    b.vsRSinglesChance = rs["vsRSinglesChance"].toDouble();
    b.vsRDoublesChance = rs["vsRDoublesChance"].toDouble();
    b.vsRTriplesChance = rs["vsRTriplesChance"].toDouble();
    b.vsRHRChance = rs["vsRHRChance"].toDouble();
    b.vsRBBorHBPChance = rs["vsRBBorHBPChance"].toDouble();
    b.vsRSOChance = rs["vsRSOChance"].toDouble();

    b.Inactive = rs["Inactive"].toFlag();
    b.NoLongerWithTeam = rs["NoLongerWithTeam"].toFlag();
    // A Null power or stealing rating counts as 0, whereas the chances above are read without such
    // a default.
    b.vsLPowerRating = rs["vsLPowerRating"].orIfNull(0).toByte();
    b.vsRPowerRating = rs["vsRPowerRating"].orIfNull(0).toByte();
    b.SBRating = rs["SBRating"].orIfNull(0).toByte();

    readStatistics(rs, b);
    // GameCounted is not taken from the row; each load starts it at 0.
    b.GameCounted = 0;
    readInjury(rs, b, rules.UseYellowXInjuryChart);

    readPicture(rs, pictures, b.ImageFile, b.ImagePath);
    return b;
}

} // namespace

std::vector<BatterRecord> readTeamBatters(
    Database& db, const QString& teamId, const RosterLoadRules& rules, const std::vector<ActualFieldingEntry>& actual)
{
    // The lambda is run with the charts built for this query, so readBatter gets the row, its
    // column indexes and the picture folder and fills in the rules and real-life positions from
    // here.
    std::vector<BatterRecord> batters = readTeamPlayers<BatterCharts>(db, QStringLiteral("ZOLTBatters"), teamId, rules,
        [&](const Recordset& rs, const BatterCharts& charts, PlayerPictureFolder& pictures) {
            return readBatter(rs, charts, rules, actual, pictures);
        });
    // The overlay comes after the complete season rows because it replaces only the statistics and
    // the injury. Identity, positions, charts, ratings and picture stay as ZOLTBatters gave them.
    if (rules.overlaysTournament())
        overlayByPlayerID(
            db, QStringLiteral("TourneyBatters"), teamId, batters, [&](const Recordset& row, BatterRecord& b) {
                readStatistics(row, b);
                readInjury(row, b, rules.UseYellowXInjuryChart);
            });
    return batters;
}

bool rereadBatterStatistics(
    Database& db, const QString& teamId, const RosterLoadRules& rules, std::vector<BatterRecord>& batters)
{
    // The rows are compared with `batters` in sequence, so the order must be the one the batters
    // were loaded in; under other rules the same team could look like a changed one and yield
    // false.
    auto rs = db.openRecordset(QStringLiteral("SELECT %1 FROM ZOLTBatters WHERE teamID = ? ORDER BY %2")
                                   .arg(changingBatterFields(rules), rules.playerOrder()),
        {teamId});
    return rereadRows(rs, batters, [&](const Recordset& row, BatterRecord& b) {
        readStatistics(row, b);
        readInjury(row, b, rules.UseYellowXInjuryChart);
    });
}

void keepWrittenBatterFields(
    const BatterRecord& written, bool statistics, const RosterLoadRules& rules, BatterRecord& kept)
{
    if (statistics) {
        // The cast narrows the assignment to the BattingCounts part of the record, so the counts
        // shared with that base are copied and the rest of `kept` is left alone. G is copied
        // separately, just as readStatistics reads it separately.
        static_cast<BattingCounts&>(kept) = written;
        kept.G = written.G;
        // Takes any number of member pointers and assigns each named field from `written` to
        // `kept`. The two calls below must name the same 34 split fields that readStatistics
        // reads, or a kept batter would differ from a reread one.
        const auto hand = [&](auto... fields) { ((kept.*fields = written.*fields), ...); };
        hand(&BatterRecord::vsLeftAB, &BatterRecord::vsLeftH, &BatterRecord::vsLeft2B, &BatterRecord::vsLeft3B,
            &BatterRecord::vsLeftHR, &BatterRecord::vsLeftRBI, &BatterRecord::vsLeftBB, &BatterRecord::vsLeftSO,
            &BatterRecord::vsLeftHBP, &BatterRecord::vsLeftSH, &BatterRecord::vsLeftSF, &BatterRecord::vsLeftGIDP,
            &BatterRecord::vsLeftAvg, &BatterRecord::vsLeftOBP, &BatterRecord::vsLeftSLG, &BatterRecord::vsLeftOPS,
            &BatterRecord::vsLeftRC);
        hand(&BatterRecord::vsRightAB, &BatterRecord::vsRightH, &BatterRecord::vsRight2B, &BatterRecord::vsRight3B,
            &BatterRecord::vsRightHR, &BatterRecord::vsRightRBI, &BatterRecord::vsRightBB, &BatterRecord::vsRightSO,
            &BatterRecord::vsRightHBP, &BatterRecord::vsRightSH, &BatterRecord::vsRightSF, &BatterRecord::vsRightGIDP,
            &BatterRecord::vsRightAvg, &BatterRecord::vsRightOBP, &BatterRecord::vsRightSLG, &BatterRecord::vsRightOPS,
            &BatterRecord::vsRightRC);
    }
    // This stands outside the condition, so an injury is handled even when the posting wrote no
    // statistics.
    keepWrittenInjury(written, kept, rules.UseYellowXInjuryChart);
}
