// The chart editor's statistics panel: loading a player's statistics and their chart targets.
#include "charts/fromstats/StatsPanel.h"

#include "charts/fromstats/PanelNumbers.h"
#include "platform/db/Database.h"
#include "platform/sys/Rounding.h"

#include <algorithm>

namespace {

constexpr double DefaultWalkFactor = 0.94;
constexpr double DefaultUnintentionalShare = 0.92;
constexpr int ChartThrows = 216;
constexpr int PitchingThrows = 210;
constexpr int MostPitcherWalks = 42;
constexpr int MostPitcherStrikeouts = 48;
constexpr int MostPitcherOuts = 48;
constexpr int MostPitcherSingles = 28;
constexpr int FewSingles = 4;
constexpr double SinglesDamping = 0.775;
constexpr double RateCeiling = 0.9;

// Each list's order is the order of its boxes, which the loaders fill by index and statBoxCaption
// labels by index. Moving a name puts a statistic under the wrong caption.
const char* const BatterSplitColumns[] = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH"};
const char* const PitchingColumns[] = {"G", "IPOuts", "BFP", "BB", "SO", "H", "HR", "CG", "W", "L"};
const char* const OtherColumns[] = {"R", "SB", "CS"};

int r(double x)
{
    return int(roundHalfEven(x));
}

double number(const Value& value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// Keeps "not recorded" apart from 0, because the walk formulas choose another way of reckoning
// when the count is absent. Text that is no number counts as not recorded.
std::optional<double> optionalNumber(const Value& value)
{
    if (value.isNull() || (value.isText() && !isPanelNumber(value.toText())))
        return std::nullopt;
    return value.toDouble();
}

// A null leaves the box empty instead of showing a 0 that was not recorded.
QString shown(const Value& value)
{
    if (value.isNull())
        return {};
    if (value.isNumber())
        return panelText(value.toDouble());
    return value.toText().trimmed();
}

QString shownOrZero(const Value& value)
{
    return value.isNull() ? QStringLiteral("0") : shown(value);
}

// The number of seasons a line covers, shown only when above 0.
QString seasonsText(const Value& value)
{
    const QString text = shown(value);
    const std::optional<double> seasons = panelNumber(text);
    return seasons && *seasons > 0 ? text : QString();
}

// The prefix picks the set of columns: "vsLeft" reads vsLeftAB, vsLeftH and so on, and no prefix
// reads the plain columns.
PanelSideCounts sideCounts(const Recordset& row, const QString& prefix)
{
    const auto at = [&](const char* column) { return number(row.field(prefix + QLatin1String(column))); };
    return {at("AB"), at("H"), at("2B"), at("3B"), at("HR"), at("BB"), at("SO"), at("HBP")};
}

ChartLineTargets batterLines(const BatterSideTargets& side)
{
    // Walks can come out negative, being measured against the year's average, and are raised to 0
    // before the hit batsmen are added: walks of -5 and 2 hit by pitch give 2, not -3.
    return std::array<int, 6>{side.singles, side.doubles, side.triples, side.homeRuns, side.strikeouts,
        std::max(side.walks, 0) + side.hitByPitch};
}

// The table's name goes into the SQL text itself, so it must be a constant of the code; the IDs
// are bound. Ordering by _rowid_ makes the choice steady when a player has several rows for the
// team.
Recordset firstRow(Database& season, const char* table, const PanelPlayer& player)
{
    return season.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE playerID = ? AND ZOLTTeamID = ? "
                                               "ORDER BY _rowid_ LIMIT 1")
                                    .arg(QLatin1String(table)),
        {player.LahmanPlayerID, player.teamID});
}

// Without a row it returns with `load` untouched, so the boxes and chart lines stay empty.
void loadBatter(Database& season, const PanelPlayer& player, const YearAverages& year, StatsPanelLoad& load)
{
    const Recordset row = firstRow(season, "LahmanBatting", player);
    if (row.eof())
        return;
    load.StatsFound = true;
    load.yearAndStint = std::pair{row.field("yearID").toInteger(), row.field("stint").toInteger()};
    // The season count is read from HitRunRating here and from EPC for a pitcher.
    load.boxes.NbrSeasons = seasonsText(row.field("HitRunRating"));
    // The factor comes from the undivided BB and IBB and is applied to both hands alike.
    const double walkFactor = unintentionalWalkFactor(number(row.field("BB")), optionalNumber(row.field("IBB")));
    load.chart1 = batterLines(batterSideTargets(sideCounts(row, QStringLiteral("vsLeft")), walkFactor, year));
    load.chart2 = batterLines(batterSideTargets(sideCounts(row, QStringLiteral("vsRight")), walkFactor, year));
    for (int box = 0; box < 10; ++box) {
        load.boxes.stat[size_t(box)]
            = shown(row.field(QStringLiteral("vsLeft") + QLatin1String(BatterSplitColumns[box])));
        load.boxes.stat[size_t(box + 10)]
            = shown(row.field(QStringLiteral("vsRight") + QLatin1String(BatterSplitColumns[box])));
    }
    for (int box = 0; box < 3; ++box)
        load.boxes.stat[size_t(box + 20)] = shown(row.field(OtherColumns[box]));
}

// Reads two tables: pitching for the first row and chart line, then the player's own batting for
// the second. Without a pitching row nothing is loaded; without a batting row the pitching part
// stands alone.
void loadPitcher(Database& season, const PanelPlayer& player, const YearAverages& year, StatsPanelLoad& load)
{
    const Recordset pitching = firstRow(season, "LahmanPitching", player);
    if (pitching.eof())
        return;
    load.StatsFound = true;
    load.yearAndStint = std::pair{pitching.field("yearID").toInteger(), pitching.field("stint").toInteger()};
    PanelPitchingCounts counts{number(pitching.field("BFP")), number(pitching.field("BB")),
        number(pitching.field("SO")), number(pitching.field("H")), number(pitching.field("HR")),
        optionalNumber(pitching.field("IBB"))};
    const PitchingTargets targets = pitchingTargets(counts, year);
    // The order differs from a batter's line: singles, home runs minus and plus, strikeouts, outs,
    // walks.
    load.chart1 = std::array<int, 6>{
        targets.singles, targets.homeRunsMinus, targets.homeRunsPlus, targets.strikeouts, targets.outs, targets.walks};
    load.boxes.NbrSeasons = seasonsText(pitching.field("EPC"));
    for (int box = 0; box < 10; ++box) {
        const Value& value = pitching.field(PitchingColumns[box]);
        QString& text = load.boxes.stat[size_t(box)];
        // The table keeps outs while the box shows innings. Wins and losses show "0" for a null,
        // where the other boxes stay empty.
        if (box == 1)
            text = inningsText(number(value));
        else if (box == 8 || box == 9)
            text = shownOrZero(value);
        else
            text = shown(value);
    }
    load.boxes.ER = shownOrZero(pitching.field("ER"));

    const Recordset batting = firstRow(season, "LahmanBatting", player);
    if (batting.eof())
        return;
    // A pitcher's batting is not divided by hand, so the plain columns give one line.
    const BatterSideTargets own = pitcherBattingTargets(sideCounts(batting, QString()), year);
    load.chart2 = std::array<int, 6>{
        own.singles, own.doubles, own.triples, own.homeRuns, own.strikeouts, std::max(own.walks, 0)};
    for (int box = 0; box < 10; ++box)
        load.boxes.stat[size_t(box + 10)] = shown(batting.field(BatterSplitColumns[box]));
    for (int box = 0; box < 3; ++box)
        load.boxes.stat[size_t(box + 20)] = shown(batting.field(OtherColumns[box]));
}

// Fills the slots in row order and stops when they are full; further rows are neither shown nor
// listed in shownFieldingRows.
void loadFielding(Database& season, const PanelPlayer& player, StatsPanelLoad& load)
{
    const QStringList entries = fieldingPositionEntries();
    Recordset row = season.openRecordset(QStringLiteral("SELECT _rowid_ AS id, POS, G, PO, A, DP, E "
                                                        "FROM LahmanFielding WHERE playerID = ? AND "
                                                        "ZOLTTeamID = ? ORDER BY _rowid_"),
        {player.LahmanPlayerID, player.teamID});
    int slot = 0;
    for (; !row.eof() && slot < FieldingSlotCount; row.moveNext()) {
        const int position = int(entries.indexOf(row.field("POS").toText().trimmed()));
        // An unknown position gives -1 and the heading "Pos" gives 0. Both are passed over without
        // using up a slot.
        if (position <= 0)
            continue;
        load.boxes.position[size_t(slot)] = position;
        int value = 0;
        for (const char* column : {"G", "PO", "A", "DP", "E"})
            load.boxes.stat[size_t(fieldingBox(slot, value++))] = shown(row.field(column));
        // Added once per filled slot, so the entry at index n is the row shown in slot n.
        load.shownFieldingRows.push_back(row.field("id").toInt64());
        ++slot;
    }
}

} // namespace

// The index in this list is the position number kept in the panel, from 1 for P to 9 for RF, with
// 0 for none chosen. loadFielding relies on that order.
QStringList fieldingPositionEntries()
{
    return {QStringLiteral("Pos"), QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("1B"), QStringLiteral("2B"),
        QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"), QStringLiteral("RF")};
}

std::vector<YearEffectEntry> yearEffectEntries(Database& common)
{
    std::vector<YearEffectEntry> entries;
    for (Recordset rows
         = common.openRecordset(QStringLiteral("SELECT EraName, EraId FROM ZOLTYears ORDER BY yearID, EraName"));
         !rows.eof(); rows.moveNext())
        entries.push_back({rows.field(0).toText(), rows.field(1).orIfNull(0).toLong()});
    return entries;
}

std::optional<qint32> leagueEraID(Database& season, int lgIdx)
{
    const Recordset rows = season.openRecordset(QStringLiteral("SELECT EraID FROM Leagues WHERE lgIdx = ?"), {lgIdx});
    // No row and several rows both give nothing; a single row with a null EraID gives 0.
    if (rows.recordCount() != 1)
        return std::nullopt;
    return rows.field(0).orIfNull(0).toLong();
}

std::optional<YearAverages> loadYearAverages(Database& common, qint32 eraID)
{
    const Recordset rows = common.openRecordset(QStringLiteral("SELECT EraId, PAFactor, BBAvg, HBPRate, AvgSOBFP, "
                                                               "AvgHBFP, AvgHRBFP FROM ZOLTYears WHERE EraId = ?"),
        {eraID});
    // Exactly one year must match. A null average in it is read as 0.
    if (rows.recordCount() != 1)
        return std::nullopt;
    return YearAverages{rows.field(0).orIfNull(0).toLong(), number(rows.field(1)), number(rows.field(2)),
        number(rows.field(3)), number(rows.field(4)), number(rows.field(5)), number(rows.field(6))};
}

// Gives the share of BB to count, as BB / (BB + IBB): 60 and 5 give about 0.923. A recorded IBB of
// 0 gets the default 0.94, just like a missing one.
double unintentionalWalkFactor(double BB, std::optional<double> IBB)
{
    if (IBB && BB > 0 && *IBB > 0)
        return BB / (BB + *IBB);
    return DefaultWalkFactor;
}

// Scales one side's counts to the chart. With a PAFactor of 0.9 and 486 at-bats, each event is
// worth 216 × 0.9 / 486 = 0.4, so 100 singles give 40.
BatterSideTargets batterSideTargets(const PanelSideCounts& counts, double walkFactor, const YearAverages& year)
{
    // Every target divides by AB, so a side without at-bats returns the default targets.
    if (!(counts.AB > 0))
        return {};
    const double P = year.PAFactor;
    const double perAtBat = ChartThrows * P / counts.AB;
    // Singles have no column of their own; they are the hits left after the extra-base hits.
    const double singles = counts.H - counts.doubles - counts.triples - counts.HR;
    const double walks = r(counts.BB * walkFactor);
    BatterSideTargets targets;
    targets.singles = r(perAtBat * singles);
    targets.doubles = r(perAtBat * counts.doubles);
    targets.triples = r(perAtBat * counts.triples);
    targets.homeRuns = r(perAtBat * counts.HR);
    targets.strikeouts = r(perAtBat * counts.SO);
    // Walks and hit by pitch are the surplus over the year's average and go negative below it; the
    // other targets are not compared with an average.
    targets.walks = r(ChartThrows * (P * walks / counts.AB - year.BBAvg));
    targets.hitByPitch = r(ChartThrows * (P * counts.HBP / counts.AB - year.HBPRate));
    return targets;
}

// Measures a pitcher's rates per batter faced against the year's averages. Walks come first,
// because strikeouts, singles and outs share the throws that walks leave.
PitchingTargets pitchingTargets(const PanelPitchingCounts& counts, const YearAverages& year)
{
    PitchingTargets targets;
    const double B = counts.BFP;
    if (!(B > 0))
        return targets;
    // With 50 walks, a known IBB of 5 leaves 45; an unknown one leaves 92 per cent, 46.
    const double unintentional = counts.IBB ? counts.BB - *counts.IBB : DefaultUnintentionalShare * counts.BB;
    targets.walks = std::min(r(ChartThrows * unintentional / B), MostPitcherWalks);
    // Uses the capped walks, so at least 168 throws remain.
    const double left = PitchingThrows - targets.walks;
    // A rate at or below the average sets no strikeouts. With an average of 0.15, a rate of 0.21
    // and 199 throws left: 0.06 / 0.75 × 199 = 15.92, so 16.
    if (const double d = counts.SO / B - year.AvgSOBFP; d > 0)
        targets.strikeouts = std::min(r(d / (RateCeiling - year.AvgSOBFP) * left), MostPitcherStrikeouts);
    const double hits = counts.H / B - year.AvgHBFP;
    // More hits than average give singles and fewer give outs, so one pitcher does not get both.
    if (hits > 0) {
        int singles = r(hits / (RateCeiling - year.AvgHBFP) * left);
        // Damping starts above 4: 4 stays 4, 5 becomes 3.875 and rounds back to 4, and 20 becomes
        // 15.5 and rounds to 16. The cap of 28 applies afterwards.
        if (singles > FewSingles)
            singles = r(singles * SinglesDamping);
        targets.singles = std::min(singles, MostPitcherSingles);
    } else if (hits < 0) {
        targets.outs = std::min(r(-hits / (RateCeiling - year.AvgHBFP) * left), MostPitcherOuts);
    }
    // Home runs are taken from all 210 throws, not from those left after walks, and have no cap:
    // 0.01 above the average gives 2.1, so 2 plus.
    const double homeRuns = counts.HR / B - year.AvgHRBFP;
    if (homeRuns > 0)
        targets.homeRunsPlus = r(PitchingThrows * homeRuns);
    else if (homeRuns < 0)
        targets.homeRunsMinus = r(PitchingThrows * -homeRuns);
    return targets;
}

BatterSideTargets pitcherBattingTargets(const PanelSideCounts& counts, const YearAverages& year)
{
    // A pitcher who never batted gets a fixed line instead of a division by zero.
    if (counts.AB == 0)
        return {.singles = 19, .doubles = 2, .strikeouts = 88};
    const double P = year.PAFactor;
    const double perAtBat = ChartThrows * P / counts.AB;
    BatterSideTargets targets;
    targets.singles = r(perAtBat * (counts.H - counts.doubles - counts.triples - counts.HR));
    targets.doubles = r(perAtBat * counts.doubles);
    targets.triples = r(perAtBat * counts.triples);
    targets.homeRuns = r(perAtBat * counts.HR);
    targets.strikeouts = r(perAtBat * counts.SO);
    // BB is used as it stands here, without the walk factor batters get, and no hit-by-pitch
    // target is set.
    targets.walks = r(ChartThrows * (P * counts.BB / counts.AB - year.BBAvg));
    return targets;
}

// The digit after the point counts outs, not tenths: 200 outs give "66.2" and 201 give "67".
QString inningsText(double IPOuts)
{
    if (!(IPOuts > 0))
        return QStringLiteral("0");
    const qint64 outs = qint64(roundHalfEven(IPOuts));
    QString text = QString::number(outs / 3);
    if (outs % 3 != 0)
        text += u'.' + QString::number(outs % 3);
    return text;
}

StatsPanelLoad loadStatsPanel(Database& season, const PanelPlayer& player, const YearAverages& year)
{
    StatsPanelLoad load;
    // Blank IDs cannot tell one player's lines from another's.
    if (player.LahmanPlayerID.trimmed().isEmpty())
        return load;
    if (player.kind == PlayerKind::Batter)
        loadBatter(season, player, year, load);
    else
        loadPitcher(season, player, year, load);
    // Fielding is loaded for both kinds, even when no batting or pitching row was found.
    loadFielding(season, player, load);
    return load;
}
