// The field lists of the moves and of the team import.
#include "league/moves/PlayerFieldLists.h"

#include "vocabulary/ChartNumbers.h"

#include <initializer_list>

namespace {

// Appends without looking for duplicates, so the order of the calls is the order of the list and a
// name given twice would be in it twice.
void add(FieldList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.push_back(QString::fromLatin1(name));
}

// Joins prefix and name with nothing between them: "vsLeft" and "2B" give vsLeft2B. The prefix
// must therefore be spelled just as the column name begins.
void addPrefixed(FieldList& list, const char* prefix, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.push_back(QLatin1String(prefix) + QLatin1String(name));
}

// Each chart cell 10 to 39 followed by its colour: vsL10, vsL10Color, vsL11, ...
void addChart(FieldList& list, const char* prefix)
{
    // Both ends are included: cells 10 to 39 are 30 cells, and with their colours 60 names for
    // each prefix.
    for (int chart = FirstChartNumber; chart <= LastChartNumber; ++chart) {
        const QString cell = QLatin1String(prefix) + QString::number(chart);
        list.push_back(cell);
        list.push_back(cell + QStringLiteral("Color"));
    }
}

// Pos1, Pos1Rating, Pos1ErrorRating, then the same for each further position.
void addPositions(FieldList& list, int count)
{
    // Slots count from 1 and give three names each: 24 for a batter's 8 positions, 12 for a
    // pitcher's 4.
    for (int slot = 1; slot <= count; ++slot) {
        const QString position = QStringLiteral("Pos%1").arg(slot);
        list.push_back(position);
        list.push_back(position + QStringLiteral("Rating"));
        list.push_back(position + QStringLiteral("ErrorRating"));
    }
}

// Adds 17 names for one side, 12 counts and 5 derived figures. Games, runs, steals and intentional
// walks have no split here and stand in the season totals alone.
void addBatterSplits(FieldList& list, const char* side)
{
    addPrefixed(list, side, {"AB", "BB", "H", "2B", "3B", "HR", "RBI", "SO", "HBP", "SH", "SF", "GIDP"});
    addPrefixed(list, side, {"Avg", "OBP", "SLG", "OPS", "RC"});
}

// Six names for one chart. The batter's two sides and the pitcher's own batting chart share them,
// so a name added here reaches the moved and import rows of both kinds.
void addBatterChances(FieldList& list, const char* side)
{
    addPrefixed(
        list, side, {"SinglesChance", "DoublesChance", "TriplesChance", "HRChance", "BBorHBPChance", "SOChance"});
}

// Gives 67 names, 60 for the chart and 7 chances. The chances have no prefix, which keeps SOChance
// here apart from BatSOChance in the same pitcher's row.
void addPitchingChart(FieldList& list)
{
    addChart(list, "pitch");
    add(list,
        {"SOChance", "OutChance", "RunnerAdvanceChance", "BBorHBPChance", "HRReduceChance", "HRIncreaseChance",
            "AllowHitChance"});
}

// Gives 66 names, 60 for the chart and 6 chances, all beginning with "Bat".
void addBattingChartOfPitcher(FieldList& list)
{
    addChart(list, "Bat");
    addBatterChances(list, "Bat");
}

// Adds 21 names. Doubles and triples are 2B and 3B here, while the batter's combined row calls
// them Doubles and Triples, so the two lists can't share one helper as they stand.
void addPitcherBattingStatistics(FieldList& list)
{
    add(list, {"AB", "BB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "SO", "HBP", "SH", "SF", "GIDP", "IBB"});
    add(list, {"Avg", "OBP", "SLG", "OPS", "RC"});
}

// Used in the combined and moved rows of a pitcher and among his import zeros, so a change here
// alters three kinds of row.
const char* const RestState[] = {"PitcherRestDays", "PitchedOnDay", "IPOutsToday"};
// Reaches the import rows by way of the zero lists; the combined and moved rows carry no injury
// fields.
const char* const Injury[] = {"InjuryDate", "InjuryNbrDate", "InjuredDays", "InjuredDaysRemaining"};

// 6 identity fields, 17 totals, 5 derived figures and 17 for each side make the 62 the header
// states. ActualTeamID belongs to this row and is not in the moved row, which has CombinedPlayerID
// instead.
FieldList batterCombinedRow()
{
    FieldList list;
    add(list, {"teamID", "playerName", "bats", "LahmanPlayerID", "ActualTeamID", "lgIdx"});
    add(list,
        {"AB", "BB", "G", "R", "H", "Doubles", "Triples", "HR", "RBI", "SB", "CS", "SO", "HBP", "SH", "SF", "GIDP",
            "IBB"});
    add(list, {"Avg", "OBP", "SLG", "OPS", "RC"});
    addBatterSplits(list, "vsLeft");
    addBatterSplits(list, "vsRight");
    return list;
}

// 6 identity fields, 66 for each side's chart and chances, 24 for positions and 7 ratings and
// picture make 169.
FieldList batterMovedRow()
{
    FieldList list;
    add(list, {"teamID", "CombinedPlayerID", "playerName", "bats", "LahmanPlayerID", "lgIdx"});
    addChart(list, "vsL");
    addBatterChances(list, "vsL");
    addChart(list, "vsR");
    addBatterChances(list, "vsR");
    addPositions(list, 8);
    add(list, {"BuntRating", "runRating", "CatcherIRating", "CatcherORating", "BBRating", "SORating", "ImageFile"});
    return list;
}

// 8 identity fields, 19 pitching totals, 3 derived figures, 3 rest fields and 21 batting fields
// make 54.
FieldList pitcherCombinedRow()
{
    FieldList list;
    add(list, {"teamID", "playerName", "bats", "LahmanPlayerID", "ActualTeamID", "lgIdx", "Throws", "pitcherType"});
    add(list,
        {"Games", "GS", "CG", "SHO", "SV", "IPOuts", "OppHits", "OppHR", "ER", "OppBB", "OppSO", "OppIBB", "OppHBP",
            "WP", "OppRuns", "OppAB", "BF", "W", "L"});
    add(list, {"Pct", "ERA", "WHIP"});
    for (const char* field : RestState)
        list.push_back(QString::fromLatin1(field));
    addPitcherBattingStatistics(list);
    return list;
}

// 8 identity fields, 67 for the pitching chart, 66 for the batting chart, 12 for positions, 7
// ratings and picture and 3 rest fields make 163.
FieldList pitcherMovedRow()
{
    FieldList list;
    add(list, {"teamID", "CombinedPlayerID", "playerName", "bats", "LahmanPlayerID", "lgIdx", "Throws", "pitcherType"});
    addPitchingChart(list);
    addBattingChartOfPitcher(list);
    addPositions(list, 4);
    add(list, {"BuntRating", "runRating", "tiredRating", "secondWindRating", "BBRating", "SORating", "ImageFile"});
    for (const char* field : RestState)
        list.push_back(QString::fromLatin1(field));
    return list;
}

// Four injury fields and no rest fields, which belong to pitchers.
FieldList batterImportZeros()
{
    FieldList list;
    for (const char* field : Injury)
        list.push_back(QString::fromLatin1(field));
    return list;
}

// Three rest fields and four injury fields, 7 in all.
FieldList pitcherImportZeros()
{
    FieldList list;
    for (const char* field : RestState)
        list.push_back(QString::fromLatin1(field));
    for (const char* field : Injury)
        list.push_back(QString::fromLatin1(field));
    return list;
}

// The batter's status flags travel with him as a pitcher's do, so that a row kept only for a
// departed player's statistics does not come back as a player of the new team.
FieldList batterImportRow()
{
    FieldList list;
    add(list, {"teamID", "playerName", "lgIdx", "LahmanPlayerID", "bats"});
    add(list, {"BuntRating", "runRating", "BBRating", "SORating", "CatcherIRating", "CatcherORating"});
    addPositions(list, 8);
    addChart(list, "vsL");
    addBatterChances(list, "vsL");
    addChart(list, "vsR");
    addBatterChances(list, "vsR");
    add(list, {"Inactive", "NoLongerWithTeam"});
    // Taking the names from the zero list itself keeps the two in step: a field added to the zeros
    // is also in the row that is written.
    const FieldList zeros = batterImportZeros();
    list.insert(list.end(), zeros.begin(), zeros.end());
    add(list, {"ImageFile"});
    return list;
}

// Besides what a moved pitcher carries, this list has PitchLessRest, PitchLessRest2, GreenKChance
// and the two status flags. It has no CombinedPlayerID, so the list brings over no link to a
// combined row.
FieldList pitcherImportRow()
{
    FieldList list;
    add(list, {"teamID", "playerName", "lgIdx", "LahmanPlayerID", "Throws", "bats"});
    add(list, {"BuntRating", "runRating", "BBRating", "SORating", "PitchLessRest", "PitchLessRest2"});
    addPositions(list, 4);
    add(list, {"pitcherType", "tiredRating", "secondWindRating"});
    addPitchingChart(list);
    add(list, {"GreenKChance"});
    addBattingChartOfPitcher(list);
    add(list, {"Inactive", "NoLongerWithTeam", "ImageFile"});
    const FieldList zeros = pitcherImportZeros();
    list.insert(list.end(), zeros.begin(), zeros.end());
    return list;
}

// The season's pitching and fielding tables hold no lgIdx: only a batting line carries one.
FieldList actualCopy(std::initializer_list<const char*> keys, std::initializer_list<const char*> statistics)
{
    // ZOLTTeamID and teamID are two separate columns, and both are written. With these six shared
    // names a batting copy has 49 fields, a pitching copy 29 and a fielding copy 12.
    FieldList list;
    add(list, {"ZOLTTeamID", "playerID", "yearID", "stint", "teamID", "lgID"});
    add(list, keys);
    add(list, statistics);
    return list;
}

} // namespace

const FieldList& batterCombinedRowFields()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The other accessors below work the same way.
    static const FieldList list = batterCombinedRow();
    return list;
}

const FieldList& pitcherCombinedRowFields()
{
    static const FieldList list = pitcherCombinedRow();
    return list;
}

const FieldList& batterMovedRowFields()
{
    static const FieldList list = batterMovedRow();
    return list;
}

const FieldList& pitcherMovedRowFields()
{
    static const FieldList list = pitcherMovedRow();
    return list;
}

const FieldList& batterImportRowFields()
{
    static const FieldList list = batterImportRow();
    return list;
}

const FieldList& pitcherImportRowFields()
{
    static const FieldList list = pitcherImportRow();
    return list;
}

const FieldList& batterImportZeroFields()
{
    static const FieldList list = batterImportZeros();
    return list;
}

const FieldList& pitcherImportZeroFields()
{
    static const FieldList list = pitcherImportZeros();
    return list;
}

const FieldList& actualBattingCopyFields()
{
    // The split names are written out because addBatterSplits would also add Avg, OBP, SLG, OPS
    // and RC for each side, which this list does not have.
    static const FieldList list = actualCopy({"lgIdx"},
        {"G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP",
            "vsLeftAB", "vsLeftH", "vsLeft2B", "vsLeft3B", "vsLeftHR", "vsLeftRBI", "vsLeftBB", "vsLeftSO", "vsLeftHBP",
            "vsLeftSH", "vsLeftSF", "vsLeftGIDP", "vsRightAB", "vsRightH", "vsRight2B", "vsRight3B", "vsRightHR",
            "vsRightRBI", "vsRightBB", "vsRightSO", "vsRightHBP", "vsRightSH", "vsRightSF", "vsRightGIDP",
            "HitRunRating"});
    return list;
}

const FieldList& actualPitchingCopyFields()
{
    // No extra key is passed, so the statistics follow straight after the six shared names.
    static const FieldList list = actualCopy({},
        {"W", "L", "G", "GS", "CG", "SHO", "SV", "IPOuts", "H", "HR", "ER", "BB", "SO", "ERA", "IBB", "WP", "HBP", "BK",
            "BFP", "GF", "R", "OppAB", "EPC"});
    return list;
}

const FieldList& actualFieldingCopyFields()
{
    static const FieldList list = actualCopy({}, {"POS", "G", "PO", "A", "E", "DP"});
    return list;
}
