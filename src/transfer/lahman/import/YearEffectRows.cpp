// A season's year effects added to the common database.
#include "transfer/lahman/import/YearEffectRows.h"

#include "platform/db/Database.h"
#include "transfer/lahman/YearEffects.h"

// Adds a year's computed effects to ZOLTYears and can take them out again. The names returned by
// the first function are the undo list for the second.
QStringList addMissingYearEffects(Database& common, Database& staging, int year)
{
    const std::vector<ComputedYearEffect> effects = computeYearEffects(staging, year);
    QStringList added;
    Transaction transaction(common);
    for (const ComputedYearEffect& effect : effects) {
        // Asked anew for each effect, so a name that occurs twice in the computed list is added
        // once.
        if (!common.scalar(QStringLiteral("SELECT EraID FROM ZOLTYears WHERE EraName = ?"), {effect.EraName}).isNull())
            continue;
        // The condition "0" matches no row: the recordset opens empty, just to take the new one.
        auto rows = common.openTable(QStringLiteral("ZOLTYears"), {.where = QStringLiteral("0")});
        rows.addNew();
        for (const auto& [name, value] : effect.fields)
            rows.setField(name, value);
        rows.update();
        added << effect.EraName;
    }
    transaction.commit();
    return added;
}

// Deletes by name alone, so a name that was not added by the import would lose its earlier row.
void removeYearEffects(Database& common, const QStringList& eraNames)
{
    Transaction transaction(common);
    for (const QString& name : eraNames)
        common.execute(QStringLiteral("DELETE FROM ZOLTYears WHERE EraName = ?"), {name});
    transaction.commit();
}
