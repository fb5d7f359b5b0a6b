// GamePlaySounds: the user's own sound file for each game event, one field for the visitors and
// one for the home team; the one row starts with no sound chosen (empty texts).
#include "data/schema/CommonSchema.h"

const std::vector<QString>& gamePlaySoundEvents()
{
    static const std::vector<QString> events = {
        "MDSafe",
        "MDOut",
        "RunsScored",
        "Single",
        "Double",
        "Triple",
        "HR",
        "Error",
        "FOSF",
        "FOSFGlove",
        "GOFC",
        "GOFCGlove1",
        "GOFCGlove2",
        "DP",
        "DPGlove1",
        "DPGlove2",
        "DPGlove3",
        "SO",
        "BB",
        "Bunt",
        "SB",
        "CS",
        "PK",
        "WPOrPB",
        "HBP",
        "GoodPlay",
        "BadPlay",
    };
    return events;
}

TableSchema gamePlaySoundsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("GamePlaySounds");
    SeedRow row;
    for (const char* side : {"Visitor", "Home"})
        for (const auto& event : gamePlaySoundEvents()) {
            const QString name = QLatin1String(side) + event;
            table.def.fields.push_back(textField(name, 255, QString()));
            row.values.emplace_back(name, QString(""));
        }
    table.rows.push_back(std::move(row));
    return table;
}
