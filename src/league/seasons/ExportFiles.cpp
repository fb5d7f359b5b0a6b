// Writing the ballpark and year-effect export files.
#include "league/seasons/ExportFiles.h"

#include "league/seasons/ExportLayouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace {

// The value of the field in the row, or Null when there is no row.
Value fieldOf(Recordset* row, const QString& name)
{
    return row ? row->field(name) : Value();
}

QString pictureName(const QString& dataPath, const QString& imageLoc)
{
    // Either kind of slash ends the folder part. Without one both searches give -1, so mid(0)
    // keeps the whole name; "Pics\park.jpg" gives "park.jpg".
    const qsizetype slash = std::max(imageLoc.lastIndexOf(QLatin1Char('\\')), imageLoc.lastIndexOf(QLatin1Char('/')));
    const QString name = imageLoc.mid(slash + 1);
    return findFileIgnoringCase(joinPath(dataPath, QStringLiteral("\\Ballpark Images")), name) ? name : QString();
}

void writeFields(ExportRecordWriter& record, Recordset* row, const std::vector<SeasonExportField>& fields)
{
    for (const auto& field : fields)
        record.item(fieldOf(row, field.name), field.kind);
}

} // namespace

// Writes one record for each team, even one without a park, because the merge matches records to
// teams by position: the third record belongs to the third team in teamID order.
QString WriteBallparkExport(Database& season, Database& common, const QString& dataPath)
{
    QString text;
    auto teams = season.openRecordset(QStringLiteral("SELECT ParkID FROM ZOLTTeams ORDER BY teamID, rowid"));
    for (; !teams.eof(); teams.moveNext()) {
        const qint64 parkId = teams.field(0).orIfNull(0).toInt64();
        std::optional<Recordset> park;
        if (parkId != 0) {
            park = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTBallparks WHERE parkID = ?"), {parkId});
            // An ID that does not find exactly one park is treated like no park at all.
            if (park->recordCount() != 1)
                park.reset();
        }
        // Points into the optional, so it is good only while park lives, that is, for this pass of
        // the loop.
        Recordset* row = park ? &*park : nullptr;
        ExportRecordWriter record;
        // An ID of 0 keeps the merge from adding a new park for this record.
        record.whole(row ? parkId : 0);
        for (const auto& field : ballparkRecordFields()) {
            if (field.name == QLatin1String("Stadium") && !row)
                record.text(QStringLiteral(" "));
            else if (field.name == QLatin1String("ParkImageLoc"))
                record.text(row ? pictureName(dataPath, row->field(field.name).toText()) : QString());
            else
                record.item(fieldOf(row, field.name), field.kind);
        }
        text += record.line();
    }
    return text;
}

QString WriteYearEffectExport(Database& season, Database& common)
{
    const Value defChartEra = season.scalar(QStringLiteral("SELECT DefChartEraID FROM LeagueRules"));
    // A season whose default chart era is 1 exports no year effects and gives an empty text; a
    // null value goes on to the export.
    if (!defChartEra.isNull() && defChartEra.toInt64() == 1)
        return {};
    QString text;
    auto leagues = season.openRecordset(QStringLiteral("SELECT EraID FROM Leagues ORDER BY lgIdx, rowid"));
    for (; !leagues.eof(); leagues.moveNext()) {
        const qint64 eraId = leagues.field(0).orIfNull(0).toInt64();
        std::optional<Recordset> era;
        if (eraId != 0) {
            era = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {eraId});
            if (era->recordCount() != 1)
                era.reset();
        }
        Recordset* row = era ? &*era : nullptr;
        ExportRecordWriter record;
        // Goes first in each record, since the merge tells the tagged layout from the untagged one
        // by the file's first item.
        record.whole(YearEffectExportTag);
        record.whole(row ? eraId : 0);
        record.text(row ? row->field(QStringLiteral("EraName")).toText() : QStringLiteral(" "));
        const auto& core = yearEffectCoreFields();
        // The first two core fields are skipped, as the ID and name written above take their
        // place. With no era found, the remaining fields are still written, from null values, so
        // the record keeps its number of items.
        writeFields(record, row, std::vector<SeasonExportField>(core.begin() + 2, core.end()));
        writeFields(record, row, yearEffectTailFields());
        text += record.line();
    }
    return text;
}
