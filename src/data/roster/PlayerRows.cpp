// What the batter and pitcher loaders read alike from a player's row.
#include "data/roster/PlayerRows.h"

#include "platform/db/TableDef.h"
#include "state/roster/FieldReads.h"

namespace {

constexpr quint8 DefaultWalkStrikeoutRating = 40;

} // namespace

Recordset openTeamPlayers(Database& db, const QString& table, const QString& teamId, const RosterLoadRules& rules)
{
    return db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE teamID = ? ORDER BY %2").arg(table, rules.playerOrder()), {teamId});
}

QString changingFieldList(QStringList fields, bool injuries)
{
    if (injuries)
        fields << QStringLiteral("InjuryDate") << QStringLiteral("InjuryNbrDate") << QStringLiteral("InjuredDays")
               << QStringLiteral("InjuredDaysRemaining");
    // Quoting comes last so that it covers the injury fields appended above as well as the
    // caller's.
    for (QString& field : fields)
        field = quoteIdentifier(field);
    return fields.join(u',');
}

QString actualStatisticsTeam(const Recordset& rs)
{
    const Value& actual = rs[QStringLiteral("ActualTeamID")];
    // teamID is only read as required text when ActualTeamID is Null or empty.
    return !actual.isNullOrEmpty() ? actual.toText() : rs[QStringLiteral("teamID")].toRequiredText();
}

quint8 walkStrikeoutRating(const Value& value)
{
    // Null is turned into 0 first, so one test serves both: Null and 0 give 40, while a stored 55
    // stays 55.
    const quint8 rating = value.orIfNull(0).toByte();
    return rating == 0 ? DefaultWalkStrikeoutRating : rating;
}

void readPicture(const Recordset& rs, PlayerPictureFolder& pictures, QString& imageFile, QString& imagePath)
{
    const Value& stored = rs[QStringLiteral("ImageFile")];
    // Both outputs are left untouched here, so they must come in empty for a player without a
    // picture to end up with none.
    if (stored.isNullOrEmpty())
        return;
    imageFile = stored.toText();
    // A stored name whose file is not in the folder stays in imageFile; only the path becomes
    // empty.
    imagePath = pictures.find(imageFile).value_or(QString());
}
