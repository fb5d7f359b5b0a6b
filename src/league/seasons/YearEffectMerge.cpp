// Merging the year effects of an arriving season archive into ZOLTYears.
#include "league/seasons/ArchiveMerges.h"
#include "league/seasons/ExportLayouts.h"
#include "league/seasons/MergeRows.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/TextFiles.h"

#include <algorithm>
#include <optional>

namespace {

// Reads the year-effect records of an export file one by one and writes each into ZOLTYears, as a
// new row or over the one it matches. The EraId each record ends up with goes into
// remaps.EraIDRemap at the record's position in the file. The file's first item is read ahead as a
// probe that tells which of two layouts the records have. A malformed record ends the merge
// without an error to the caller: rows and remap entries written before it are not undone here.
// Other exceptions pass through.
struct YearEffectRecord {
    qint64 eraId = 0;
    NamedValues values; // every field but EraId; a field read twice keeps its later value

    void set(const QString& name, const Value& value)
    {
        for (auto& [fieldName, stored] : values)
            if (fieldName == name) {
                stored = value;
                return;
            }
        values.emplace_back(name, value);
    }
    const Value& field(const QString& name) const
    {
        for (const auto& [fieldName, value] : values)
            if (fieldName == name)
                return value;
        // Caught in mergeYearEffects, so a missing field ends the merge of the whole file, not
        // just of this record.
        throw ExportFormatError("a year-effect record lacks a field");
    }
};

// Reads a record in the tagged layout (updating the probe with its tag) or the untagged one.
YearEffectRecord readYearEffect(const std::vector<ExportItem>& items, qint64& probe)
{
    // The probe comes from the step before: the file's first item for the first record, then the
    // tag of the record last read. In the untagged layout it never changes.
    const bool tagged = probe == YearEffectExportTag;
    const auto& core = yearEffectCoreFields();
    const auto& tail = yearEffectTailFields();
    const size_t expected = tagged ? 1 + core.size() + tail.size() : core.size();
    // Checked before any item is read, so index cannot run past the end of items below.
    if (items.size() != expected)
        throw ExportFormatError("a year-effect record has the wrong number of items");
    size_t index = 0;
    if (tagged)
        probe = readExportItem(items[index++], ItemKind::Long).toInt64();
    YearEffectRecord record;
    for (const auto& field : core) {
        const Value value = readExportItem(items[index++], field.kind);
        if (field.name == QLatin1String("EraId"))
            record.eraId = value.toInt64();
        else
            record.set(field.name, value);
    }
    // The untagged layout lacks the tail; an era added from it gets 0 there.
    for (const auto& field : tail) {
        // SHRate is the exception in the untagged layout: it gets no value, so the record does not
        // hold the field at all.
        if (tagged)
            record.set(field.name, readExportItem(items[index++], field.kind));
        else if (field.name != QLatin1String("SHRate"))
            record.set(field.name, field.kind == ItemKind::Double ? Value(0.0) : Value(0));
    }
    return record;
}

// What to do with a record: update the row of `era`, insert a row when `addNew` is set, or skip
// the record when neither is.
struct EraMatch {
    std::optional<Value> era;
    bool addNew = false;
};

// Matches by year and name first; the record's own EraId counts only when that does not settle it.
EraMatch matchEra(Database& common, const YearEffectRecord& record)
{
    auto matches = common.openRecordset(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE yearID = ? AND EraName = ?"),
        {record.field(QStringLiteral("yearID")), record.field(QStringLiteral("EraName"))});
    if (matches.recordCount() == 1)
        return {matches.field(0)};
    // An unknown era is added, but a record with EraId 0 is skipped.
    if (matches.recordCount() == 0)
        return {std::nullopt, record.eraId != 0};
    // Several rows share the year and name, so the record's EraId picks the row; if ZOLTYears
    // lacks it, the record is skipped.
    const Value byId = common.scalar(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE EraId = ?"), {record.eraId});
    return {byId.isNull() ? std::nullopt : std::optional<Value>(byId)};
}

// An existing era takes only the fields of yearEffectUpdatedFields; its other columns stay.
NamedValues updatedValues(const YearEffectRecord& record)
{
    NamedValues values;
    for (const QString& name : yearEffectUpdatedFields())
        values.emplace_back(name, record.field(name));
    return values;
}

} // namespace

void mergeYearEffects(Database& common, const QString& filePath, IdRemaps& remaps)
{
    // A park's or an era's name may hold a line end of its own, inside its quotes.
    const auto text = readTextFileKeepingLineEnds(filePath);
    if (!text)
        return;
    try {
        ExportRecordReader probeReader(*text);
        const auto first = probeReader.next();
        if (!first)
            return;
        qint64 probe = readExportItem(first->front(), ItemKind::Long).toInt64();
        // A second reader starts over, as the probe reader has already consumed the first record.
        ExportRecordReader reader(*text);
        // k also counts skipped records: if record 1 is skipped, record 2 still fills slot 2, and
        // slot 1 keeps what it held.
        for (int k = 0; auto items = reader.next(); ++k) {
            // The remap has no slot for further records, so they are not merged either.
            if (k == EraRemapEntries)
                return;
            const YearEffectRecord record = readYearEffect(*items, probe);
            const EraMatch match = matchEra(common, record);
            if (!match.era && !match.addNew)
                continue;
            qint64 eraId = 0;
            if (match.addNew) {
                // The record's values leave out EraId, so the archive's number is not carried into
                // the new row.
                eraId = insertMergedRow(common, QStringLiteral("ZOLTYears"), record.values);
            } else {
                updateMergedRow(
                    common, QStringLiteral("ZOLTYears"), updatedValues(record), QStringLiteral("EraId"), *match.era);
                eraId = match.era->toInt64();
            }
            remaps.EraIDRemap[size_t(k)] = qint32(eraId);
        }
    } catch (const ExportFormatError&) {
    }
}
