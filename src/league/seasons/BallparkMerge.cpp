// Merging the ballparks of an arriving season archive into ZOLTBallparks.
#include "league/seasons/ArchiveMerges.h"
#include "league/seasons/ExportLayouts.h"
#include "league/seasons/MergeRows.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/TextFiles.h"

#include <optional>

namespace {

struct BallparkRecord {
    qint64 parkId = 0;
    NamedValues values; // every field of the record after the park ID, in file order
    const Value& field(const QString& name) const
    {
        for (const auto& [fieldName, value] : values)
            if (fieldName == name)
                return value;
        throw ExportFormatError("a ballpark record lacks a field");
    }
};

BallparkRecord readBallpark(const std::vector<ExportItem>& items)
{
    const auto& fields = ballparkRecordFields();
    if (items.size() != fields.size() + 1)
        throw ExportFormatError("a ballpark record has the wrong number of items");
    BallparkRecord record;
    record.parkId = readExportItem(items[0], ItemKind::Integer).toInt64();
    for (size_t i = 0; i < fields.size(); ++i)
        record.values.emplace_back(fields[i].name, readExportItem(items[i + 1], fields[i].kind));
    return record;
}

// What the record becomes here: the park found by year and stadium name (or, among several of
// that year and name, the one with the record's park ID), else a new park when the record names
// one, else nothing.
struct ParkMatch {
    std::optional<Value> park;
    bool addNew = false;
};

ParkMatch matchPark(Database& common, const BallparkRecord& record)
{
    auto matches
        = common.openRecordset(QStringLiteral("SELECT parkID FROM ZOLTBallparks WHERE yearID = ? AND Stadium = ?"),
            {record.field(QStringLiteral("yearID")), record.field(QStringLiteral("Stadium"))});
    if (matches.recordCount() == 1)
        return {matches.field(0)};
    if (matches.recordCount() == 0)
        return {std::nullopt, record.parkId != 0};
    const Value byId
        = common.scalar(QStringLiteral("SELECT parkID FROM ZOLTBallparks WHERE parkID = ?"), {record.parkId});
    return {byId.isNull() ? std::nullopt : std::optional<Value>(byId)};
}

} // namespace

void mergeBallparks(Database& common, const QString& filePath, IdRemaps& remaps)
{
    // A park's or an era's name may hold a line end of its own, inside its quotes.
    const auto text = readTextFileKeepingLineEnds(filePath);
    if (!text)
        return;
    ExportRecordReader reader(*text);
    try {
        for (int k = 0; auto items = reader.next(); ++k) {
            if (k == ParkRemapEntries)
                return;
            const BallparkRecord record = readBallpark(*items);
            const ParkMatch match = matchPark(common, record);
            if (!match.park && !match.addNew)
                continue;
            NamedValues merged;
            for (const auto& value : record.values)
                if (isMergedBallparkField(value.first))
                    merged.push_back(value);
            qint64 parkId = 0;
            if (match.addNew) {
                parkId = insertMergedRow(common, QStringLiteral("ZOLTBallparks"), merged);
            } else {
                updateMergedRow(common, QStringLiteral("ZOLTBallparks"), merged, QStringLiteral("parkID"), *match.park);
                parkId = match.park->toInt64();
            }
            remaps.ParkIDRemap[size_t(k)] = qint32(parkId);
        }
    } catch (const ExportFormatError&) {
    }
}
