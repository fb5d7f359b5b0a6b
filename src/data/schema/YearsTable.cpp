// ZOLTYears: year effects, one row per season or span of seasons, with the era's league averages
// per plate appearance, fielding rates per game, pitcher usage, factors against the baseline and
// the year-effect chart, and the scales the calibration by replay found for the era's charts. The
// shipped rows are the baselines: the averages of all seasons (the built-in defaults) and the
// real averages of 1985, computed at build time from the shipped Lahman files
// (ShippedYearEffects.h). The 1985 leagues' charts and scales are those the calibration by replay
// found for the 1985 season built from the shipped data (ShippedCalibration.h), which a first
// start keeps; the import of another season fills its leagues' (transfer/lahman/calibration).
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"
#include "data/schema/ShippedCalibration.h"
#include "data/schema/ShippedYearEffects.h"

#include <utility>

namespace {

QStringList fieldingRateFields()
{
    QStringList fields;
    for (const char* position : {"P", "C", "1B", "2B", "3B", "SS", "OF"}) {
        for (const char* rate : {"ErrorsRate", "PORate", "ARate", "DPRate"})
            fields << QLatin1String(position) + QLatin1String(rate);
        if (QLatin1String(position) == QLatin1String("C"))
            fields << QStringLiteral("CPctPOSO");
    }
    return fields;
}

using Fields = std::vector<std::pair<const char*, Value>>;

void setValue(SeedRow& row, const QString& name, const Value& value)
{
    for (auto& [field, stored] : row.values)
        if (field == name) {
            stored = value;
            return;
        }
    row.values.emplace_back(name, value);
}

// A shipped era's cells and scales as its calibration by replay found them.
void applyShippedCalibration(SeedRow& row)
{
    QString name;
    for (const auto& [field, value] : row.values)
        if (field == QLatin1String("EraName"))
            name = value.toText();
    for (const ShippedCalibration& calibration : shippedCalibrations()) {
        if (name != QLatin1String(calibration.EraName))
            continue;
        for (int k = 0; k < int(calibration.cells.size()); ++k) {
            const QString field = QStringLiteral("Roll%1").arg(FirstChartNumber + k);
            setValue(row, field, QString::fromLatin1(calibration.cells[size_t(k)].text));
            setValue(row, field + QStringLiteral("Color"), qint64(calibration.cells[size_t(k)].colour));
        }
        for (const auto& [field, scale] : calibration.scales)
            setValue(row, QLatin1String(field), scale);
    }
}

} // namespace

std::vector<FieldDef> yearEffectCalibrationFields()
{
    std::vector<FieldDef> fields;
    for (const char* name : YearEffectScaleFields)
        fields.push_back(doubleField(QLatin1String(name), 1));
    return fields;
}

TableSchema yearsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTYears");
    auto& fields = table.def.fields;
    fields.push_back(counterField("EraId"));
    fields.push_back(textField("EraName", 255, QString()));
    fields.push_back(integerField("yearID", 0));
    fields.push_back(integerField("EraRangeStart", 0));
    fields.push_back(integerField("EraRangeEnd", 0));
    fields.push_back(doubleField("PAFactor", 0));
    for (const auto& name : fieldingRateFields())
        fields.push_back(doubleField(name, 0));
    for (const char* name : {"BBRate", "SORate", "HBPRate", "HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg",
             "SOAvg", "BBAvg", "HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate", "SBRate", "RunsRate",
             "SBAvg", "SHRate", "AvgBBBFP", "AvgHBFP", "AvgHRBFP"})
        fields.push_back(doubleField(name, 0));
    fields.push_back(integerField("AvgRPBFGame", 0));
    fields.push_back(integerField("AvgRPIPOutsGame", 0));
    fields.push_back(doubleField("AvgSOBFP", 0));
    fields.push_back(integerField("AvgSPBFGame", 0));
    fields.push_back(integerField("AvgSPIPOutsGame", 0));
    fields.push_back(doubleField("RBIAvg", 0));
    fields.push_back(integerField("DefAdjustment", 0));
    // A new year effect's cells are blank and green.
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        fields.push_back(textField(QStringLiteral("Roll%1").arg(number), 10, QStringLiteral(" ")));
        fields.push_back(longField(QStringLiteral("Roll%1Color").arg(number), Green));
    }
    for (const FieldDef& field : yearEffectCalibrationFields())
        fields.push_back(field);

    const std::vector<Fields> rows = {
        // the baseline of every season: the built-in averages, factors 1
        {{"EraName", "All Seasons Average"}, {"yearID", 1871}, {"EraRangeStart", 1871}, {"EraRangeEnd", 2099},
            {"PAFactor", 0.892517389}, {"PErrorsRate", 0.0339012517}, {"PPORate", 0.219662726}, {"PARate", 0.466794159},
            {"PDPRate", 0.033988178}, {"CErrorsRate", 0.0701965503}, {"CPORate", 4.80465303}, {"CARate", 0.417970317},
            {"CDPRate", 0.0627757722}, {"CPctPOSO", 0.93717649}, {"1BErrorsRate", 0.0696176226},
            {"1BPORate", 7.96425603}, {"1BARate", 0.642560266}, {"1BDPRate", 0.749792186},
            {"2BErrorsRate", 0.0832303255}, {"2BPORate", 1.9499382}, {"2BARate", 2.68397198}, {"2BDPRate", 0.600535641},
            {"3BErrorsRate", 0.125756964}, {"3BPORate", 0.667541381}, {"3BARate", 1.75050464},
            {"3BDPRate", 0.158457812}, {"SSErrorsRate", 0.153088447}, {"SSPORate", 1.43443464}, {"SSARate", 2.64477734},
            {"SSDPRate", 0.542786784}, {"OFErrorsRate", 0.0393200901}, {"OFPORate", 1.93917674},
            {"OFARate", 0.0589118711}, {"OFDPRate", 0.012014472}, {"BBRate", 1}, {"SORate", 1},
            {"HBPRate", 0.00436043792}, {"HitAvg", 0.233315368}, {"SinglesAvg", 0.170826929},
            {"DoublesAvg", 0.038935589}, {"TriplesAvg", 0.00853307}, {"HRAvg", 0.016487172}, {"SOAvg", 0.118718465},
            {"BBAvg", 0.084097025}, {"HitRate", 1}, {"SinglesRate", 1}, {"DoublesRate", 1}, {"TriplesRate", 1},
            {"HRRate", 1}, {"SBRate", 0.683966431}, {"RunsRate", 0.113633386}, {"SBAvg", 0.0193194224},
            {"SHRate", 0.00966283023}, {"AvgBBBFP", 0.0863148703}, {"AvgHBFP", 0.229403693}, {"AvgHRBFP", 0.0224675649},
            {"AvgRPBFGame", 6}, {"AvgRPIPOutsGame", 4}, {"AvgSPBFGame", 28}, {"AvgSPIPOutsGame", 20},
            {"AvgSOBFP", 0.140038673}, {"RBIAvg", 0.106852562}},
    };
    for (const auto& row : rows) {
        SeedRow seed;
        for (const auto& [name, value] : row)
            seed.values.emplace_back(QString::fromLatin1(name), value);
        table.rows.push_back(std::move(seed));
    }
    for (auto& row : shippedYearEffectRows()) {
        applyShippedCalibration(row);
        table.rows.push_back(std::move(row));
    }
    return table;
}
