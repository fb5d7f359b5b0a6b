// ZOLTBatters: one row per batter and team: identity, ratings, positions, both charts,
// statistics with left/right splits, injury and picture.
#include "data/schema/SeasonSchema.h"
#include "platform/ui/Palette.h"

namespace {

// Builds the definition of the ZOLTBatters table as one long list of fields, each given its name,
// type and, for most, a default. The table function starts with a fixed block, then adds the
// numbered position slots, two charts, season totals, two sets of splits and the injury fields.
// addChart and addSplits add to the list they are handed, so the order of calls sets the order of
// the fields. The last three fields come from a function of their own, which other code can also
// call.
constexpr int WhiteCell = Palette::White;

// The prefix alone keeps the two charts apart: "vsL" gives vsLSinglesChance, "vsR" gives
// vsRSinglesChance. Calling this twice with one prefix would put duplicate names in the list.
void addChart(std::vector<FieldDef>& f, const QString& prefix)
{
    appendChartCellFields(f, prefix, WhiteCell);
    for (const char* share : {"Singles", "Doubles", "Triples", "HR", "BBorHBP", "SO"})
        f.push_back(doubleField(prefix + QLatin1String(share) + QStringLiteral("Chance"), 0));
}

void addSplits(std::vector<FieldDef>& f, const QString& prefix)
{
    for (const char* count : {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(prefix + QLatin1String(count), 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(prefix + QLatin1String(rate), 0));
}

} // namespace

std::vector<FieldDef> zoltBattersAppendedFields()
{
    return {byteField("vsLPowerRating", 0), byteField("vsRPowerRating", 0), byteField("SBRating", 0)};
}

TableSchema zoltBattersTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTBatters");
    auto& f = table.def.fields;
    // This assignment replaces the whole list, so it has to come before the appending below.
    f = {
        counterField("playerID"),
        textField("LahmanPlayerID", 10, ""),
        byteField("lgIdx", 1),
        longField("CombinedPlayerID", 0),
        textField("teamID", 3, ""),
        textField("ActualTeamID", 3, ""),
        textField("playerName", 25, ""),
        longField("bats", Palette::Green),
        textField("BuntRating", 1, " "),
        byteField("runRating", 0),
        byteField("BBRating", 0),
        byteField("SORating", 0),
        textField("DefText", 100, ""),
        yesNoField("CatcherIRating", false),
        yesNoField("CatcherORating", false),
    };
    // Slots are grouped by kind, not by slot: Pos1 to Pos8, then Pos1Rating to Pos8Rating, then
    // the error ratings.
    for (int slot = 1; slot <= 8; ++slot)
        f.push_back(textField(QStringLiteral("Pos%1").arg(slot), 2, ""));
    for (int slot = 1; slot <= 8; ++slot)
        f.push_back(integerField(QStringLiteral("Pos%1Rating").arg(slot), 0));
    // No default: a position without a letter reads as "V".
    for (int slot = 1; slot <= 8; ++slot)
        f.push_back(plainField(QStringLiteral("Pos%1ErrorRating").arg(slot), FieldType::Text, 1));
    addChart(f, QStringLiteral("vsL"));
    addChart(f, QStringLiteral("vsR"));
    f.push_back(yesNoField("Inactive", false));
    f.push_back(yesNoField("NoLongerWithTeam", false));
    for (const char* count : {"G", "AB", "R", "H", "Doubles", "Triples", "HR", "RBI", "SB", "CS"})
        f.push_back(integerField(count, 0));
    // A double between whole-number counts, which is why the counts are split over two loops.
    f.push_back(doubleField("SBPct", 0));
    for (const char* count : {"BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"})
        f.push_back(integerField(count, 0));
    for (const char* rate : {"Avg", "OBP", "SLG", "OPS", "RC"})
        f.push_back(doubleField(rate, 0));
    // The splits use the longer prefixes "vsLeft" and "vsRight", so vsLeftHR belongs to the
    // statistics and vsLHRChance to the chart.
    addSplits(f, QStringLiteral("vsLeft"));
    addSplits(f, QStringLiteral("vsRight"));
    f.push_back(textField("InjuryDate", 10, ""));
    f.push_back(integerField("InjuryNbrDate", 0));
    f.push_back(integerField("InjuredDays", 0));
    f.push_back(integerField("InjuredDaysRemaining", 0));
    f.push_back(textField("ImageFile", 255, ""));
    // Taken from the function rather than listed again, so the table and the separate list cannot
    // drift apart.
    const auto appended = zoltBattersAppendedFields();
    f.insert(f.end(), appended.begin(), appended.end());
    table.indexes = {{QStringLiteral("ZOLTBattersTeam"), {QStringLiteral("teamID")}}};
    return table;
}
