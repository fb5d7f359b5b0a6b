// The merges of an arriving archive's export files, and the remaps they give the season.
#include "league/seasons/ArchiveMerges.h"

#include "league/seasons/ExportFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

// Merges an archive's two export files into the common database, then carries the resulting IDs
// into the season by position. The import fills the remaps, and the two Apply functions read them
// afterwards.
void ImportBallparksAndYearEffects(Database& common, const QString& folder, IdRemaps& remaps)
{
    try {
        Transaction transaction(common);
        mergeBallparks(common, folder + QLatin1Char('/') + QLatin1String(BallparkExportFileName), remaps);
        mergeYearEffects(common, folder + QLatin1Char('/') + QLatin1String(YearEffectExportFileName), remaps);
        transaction.commit();
    } catch (const DbError&) {
        // Entries filled before the failure would name rows that were not kept, so they are zeroed
        // before the error goes on.
        remaps = IdRemaps{};
        throw;
    }
}

namespace {

template <size_t N>
void applyRemap(Database& season, const QString& table, const QString& field, const QString& order,
    const std::array<qint32, N>& remap)
{
    auto rows = season.openRecordset(
        QStringLiteral("SELECT rowid AS RowNumber FROM %1 ORDER BY %2, rowid").arg(table, order));
    // A zero entry still uses up its row: with {0, 7, 0} the second league gets EraID 7 and the
    // others keep theirs.
    for (size_t k = 0; k < N && !rows.eof(); ++k, rows.moveNext())
        if (remap[k] != 0)
            season.execute(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, field), {remap[k], rows.field(0)});
}

} // namespace

void ApplyParkIDRemap(Database& season, const IdRemaps& remaps)
{
    applyRemap(
        season, QStringLiteral("ZOLTTeams"), QStringLiteral("ParkID"), QStringLiteral("teamID"), remaps.ParkIDRemap);
}

void ApplyEraIDRemap(Database& season, const IdRemaps& remaps)
{
    applyRemap(season, QStringLiteral("Leagues"), QStringLiteral("EraID"), QStringLiteral("lgIdx"), remaps.EraIDRemap);
}
