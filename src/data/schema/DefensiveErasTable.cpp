// DefensiveEras: per era, 18 bands of the fielders' DR total, each with the six chart cells of
// the numbers 10 to 15. Created from "DefensiveEras.txt" when a season is first activated.
#include "data/schema/CommonSchema.h"

const std::array<QString, 6>& defensiveEraCellNames()
{
    static const std::array<QString, 6> names = {"Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen"};
    return names;
}

TableDef defensiveErasTable()
{
    TableDef def;
    def.name = QStringLiteral("DefensiveEras");
    def.fields.push_back(plainField("EraID", FieldType::Long));
    def.fields.push_back(plainField("EraName", FieldType::Text, 255));
    for (int band = 1; band <= DefensiveEraBands; ++band) {
        def.fields.push_back(plainField(QStringLiteral("StartRange%1").arg(band), FieldType::Byte));
        def.fields.push_back(plainField(QStringLiteral("EndRange%1").arg(band), FieldType::Byte));
        for (const auto& cell : defensiveEraCellNames()) {
            def.fields.push_back(plainField(QStringLiteral("%1Color%2").arg(cell).arg(band), FieldType::Long));
            def.fields.push_back(plainField(QStringLiteral("%1Value%2").arg(cell).arg(band), FieldType::Text, 4));
        }
    }
    return def;
}
