// Building the common chart tables from their grouped rows.
#include "data/schema/ChartSeed.h"

#include <map>
#include <stdexcept>

namespace {

// chartTable lays out the columns first, then turns each grouped row into name and value pairs
// through seedRow. Both take their Roll names from the two helpers here, so a value always meets
// its column. A row that does not fit the layout raises std::logic_error, so no partly filled
// table is returned.
QString cellField(int number)
{
    return QStringLiteral("Roll%1").arg(number);
}

QString colourField(int number)
{
    return QStringLiteral("Roll%1Color").arg(number);
}

SeedRow seedRow(const ChartLayout& layout, const ChartSeedRow& row)
{
    if (row.keys.size() != layout.keyFields.size())
        throw std::logic_error("chart seed row with the wrong number of keys");
    SeedRow seed;
    for (size_t k = 0; k < row.keys.size(); ++k)
        seed.values.emplace_back(layout.keyFields[k], row.keys[k]);
    // Keyed by number, the map puts the groups' scattered cells into column order, and its emplace
    // fails on a number already taken.
    std::map<int, const ChartCellGroup*> cells;
    for (const auto& group : row.cells)
        for (int number : group.cellNumbers)
            if (number < layout.firstCell || number > layout.lastCell || !cells.emplace(number, &group).second)
                throw std::logic_error("chart seed cell outside the row or given twice");
    // Strays and duplicates are already ruled out, so the count alone proves completeness: cells
    // 10 to 39 need 30 entries.
    if (int(cells.size()) != layout.lastCell - layout.firstCell + 1)
        throw std::logic_error("chart seed row with a cell missing");
    for (const auto& [number, group] : cells) {
        seed.values.emplace_back(cellField(number), group->text);
        if (layout.colours)
            seed.values.emplace_back(colourField(number), group->colour);
    }
    // The divisor 216.0 keeps this out of integer division: 162 gives 0.75, not 0.
    if (layout.successChance)
        seed.values.emplace_back(QStringLiteral("SuccessChance"), row.successOf216 / 216.0);
    return seed;
}

} // namespace

TableSchema chartTable(const ChartLayout& layout, const std::vector<ChartSeedRow>& rows)
{
    TableSchema table;
    table.def.name = layout.table;
    table.def.fields.push_back(counterField(ChartRowOrderField));
    for (const auto& key : layout.keyFields)
        table.def.fields.push_back(textField(key, 50));
    for (int number = layout.firstCell; number <= layout.lastCell; ++number) {
        table.def.fields.push_back(textField(cellField(number), 10));
        if (layout.colours)
            table.def.fields.push_back(longField(colourField(number), Green));
    }
    if (layout.successChance)
        table.def.fields.push_back(doubleField(QStringLiteral("SuccessChance"), 0));
    for (const auto& row : rows)
        table.rows.push_back(seedRow(layout, row));
    return table;
}
