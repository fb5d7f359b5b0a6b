// Export record layouts.
#include "league/seasons/ExportLayouts.h"

#include "vocabulary/ChartNumbers.h"

namespace {

// Builds the ordered field lists that say what each item of an export record is. The items carry
// no names in the file, so the order here is the format: moving, adding or dropping a name shifts
// the meaning of every item after it. Each list is built once, at the first call, and every later
// call returns a reference to the same one. The chart cells come from one shared helper, so a
// change there alters the ballpark record, the year-effect core and the updated fields together.
void add(std::vector<SeasonExportField>& fields, std::initializer_list<const char*> names, ItemKind kind)
{
    for (const char* name : names)
        fields.push_back({QLatin1String(name), kind});
}

// Chart cells 10 to 39: each cell's text, then its colour.
void addChart(std::vector<SeasonExportField>& fields)
{
    // Both ends are included: 10 to 39 is 30 cells, and so 60 items.
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        fields.push_back({QStringLiteral("Roll%1").arg(number), ItemKind::Text});
        fields.push_back({QStringLiteral("Roll%1Color").arg(number), ItemKind::Long});
    }
}

} // namespace

// The groups add up to the record's 111 items: 2 texts, 1 capacity, 6 integers, 10 rates and
// averages, 3 adjustments, 60 chart items, 1 picture name, 18 for the nine positions and 10 for
// the five markers.
const std::vector<SeasonExportField>& ballparkRecordFields()
{
    static const std::vector<SeasonExportField> fields = [] {
        std::vector<SeasonExportField> f;
        add(f, {"Stadium", "LOCATION"}, ItemKind::Text);
        add(f, {"Capacity"}, ItemKind::Long);
        add(f, {"yearID", "LFFence", "CFFence", "RFFence", "AlleyLF", "AlleyRF"}, ItemKind::Integer);
        add(f,
            {"HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate", "HitAvg", "SinglesAvg", "DoublesAvg",
                "TriplesAvg", "HRAvg"},
            ItemKind::Double);
        add(f, {"DefAdjustment", "PitcherTiredAdjustment", "SecondWindAdjustment"}, ItemKind::Integer);
        addChart(f);
        add(f, {"ParkImageLoc"}, ItemKind::Text);
        for (int position = 1; position <= 9; ++position) {
            f.push_back({QStringLiteral("Pos%1Top").arg(position), ItemKind::Long});
            f.push_back({QStringLiteral("Pos%1Left").arg(position), ItemKind::Long});
        }
        // The marker takes the place of the position's number, giving names such as PosBatterLTop
        // and PosRunner1BLeft.
        for (const char* marker : {"BatterL", "BatterR", "Runner1B", "Runner2B", "Runner3B"}) {
            f.push_back({QStringLiteral("Pos%1Top").arg(QLatin1String(marker)), ItemKind::Long});
            f.push_back({QStringLiteral("Pos%1Left").arg(QLatin1String(marker)), ItemKind::Long});
        }
        return f;
    }();
    return fields;
}

// Goes by the ending alone, case included: HitAvg is left out, HitRate is kept. A field added
// later under a name ending in Avg would be left out as well.
bool isMergedBallparkField(const QString& name)
{
    return !name.endsWith(QLatin1String("Avg"));
}

// Three leading items, 42 rates and averages, the adjustment and 60 chart items make 106, which is
// EraId and the 105 after it.
const std::vector<SeasonExportField>& yearEffectCoreFields()
{
    static const std::vector<SeasonExportField> fields = [] {
        std::vector<SeasonExportField> f;
        add(f, {"EraId"}, ItemKind::Integer);
        add(f, {"EraName"}, ItemKind::Text);
        add(f, {"yearID"}, ItemKind::Integer);
        add(f,
            {"PAFactor", "PErrorsRate", "PPORate", "PARate", "CErrorsRate", "CPORate", "CARate", "1BErrorsRate",
                "1BPORate", "1BARate", "2BErrorsRate", "2BPORate", "2BARate", "2BDPRate", "3BErrorsRate", "3BPORate",
                "3BARate", "SSErrorsRate", "SSPORate", "SSARate", "SSDPRate", "OFErrorsRate", "OFPORate", "OFARate",
                "BBRate", "SORate", "HBPRate", "HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg", "SOAvg",
                "BBAvg", "HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate", "SBRate", "RunsRate",
                "SHRate"},
            ItemKind::Double);
        add(f, {"DefAdjustment"}, ItemKind::Integer);
        addChart(f);
        return f;
    }();
    return fields;
}

// These 19 items follow the core, so a record in the current layout has 1 + 106 + 19 = 126 items,
// the tag included.
const std::vector<SeasonExportField>& yearEffectTailFields()
{
    static const std::vector<SeasonExportField> fields = [] {
        std::vector<SeasonExportField> f;
        add(f, {"PDPRate", "CDPRate", "CPctPOSO", "1BDPRate", "3BDPRate", "OFDPRate", "SBAvg", "SHRate", "RBIAvg"},
            ItemKind::Double);
        add(f, {"AvgRPBFGame", "AvgRPIPOutsGame", "AvgSPBFGame", "AvgSPIPOutsGame"}, ItemKind::Integer);
        add(f, {"AvgBBBFP", "AvgHBFP", "AvgHRBFP", "AvgSOBFP"}, ItemKind::Double);
        add(f, {"EraRangeStart", "EraRangeEnd"}, ItemKind::Integer);
        return f;
    }();
    return fields;
}

const std::vector<QString>& yearEffectUpdatedFields()
{
    static const std::vector<QString> fields = [] {
        std::vector<QString> f;
        for (const char* name : {"EraName", "yearID", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate", "HitRate",
                 "SORate", "DefAdjustment"})
            f.push_back(QLatin1String(name));
        // The chart is built as fields only to borrow its names; the kinds are dropped. With the
        // nine above, the list has 69 names.
        std::vector<SeasonExportField> chart;
        addChart(chart);
        for (const auto& cell : chart)
            f.push_back(cell.name);
        return f;
    }();
    return fields;
}
