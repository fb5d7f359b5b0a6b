// Writing the rows of a player's move and of the team import.
#include "league/moves/PlayerRowWriter.h"

#include "data/ExactlyOne.h"
#include "data/roster/PlayerPictureFolder.h"

namespace {

// The marker goes into teamID, so a combined-statistics row is told from a team row by that field
// alone; the team it counts for stands in ActualTeamID.
const QString CombinedStatsTeam = QStringLiteral("998");

// Gives three answers: a null pointer when no override names the field, a pointer to an empty
// optional when one asks for the table's default, and a pointer to a value otherwise. The first
// match wins, and the pointer lives only as long as the vector.
const std::optional<Value>* overrideOf(const std::vector<FieldOverride>& overrides, const QString& field)
{
    for (const auto& entry : overrides)
        if (entry.field.compare(field, Qt::CaseInsensitive) == 0)
            return &entry.value;
    return nullptr;
}

// Compares without regard to case, just as overrideOf does; if the two differed, addCopiedRow
// could write an override twice or drop it.
bool listed(const FieldList& fields, const QString& field)
{
    for (const auto& name : fields)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::vector<FieldOverride> zeros(const FieldList& fields)
{
    std::vector<FieldOverride> overrides;
    for (const auto& field : fields)
        overrides.push_back({field, Value(0)});
    return overrides;
}

} // namespace

qint64 addCopiedRow(Database& db, const QString& table, const Recordset& source, const FieldList& fields,
    const std::vector<FieldOverride>& overrides)
{
    // The condition is false for every row, so no stored row is loaded and the recordset serves
    // only to add one.
    auto target = db.openTable(table, {.where = QStringLiteral("0")});
    target.addNew();
    for (const auto& field : fields) {
        if (const auto* given = overrideOf(overrides, field)) {
            // An override without a value still keeps the source's value out: the field is not set
            // at all.
            if (*given)
                target.setField(field, **given);
        } else {
            target.setField(field, source.field(field));
        }
    }
    // The loop above visits only the listed fields, so an override outside the list would be lost
    // without this second pass.
    for (const auto& entry : overrides)
        if (entry.value && !listed(fields, entry.field))
            target.setField(entry.field, *entry.value);
    target.update();
    // Read directly after the update, because another insert on the same connection would replace
    // the value.
    return db.lastInsertRowId();
}

MoveTarget freeAgentTarget()
{
    return {QStringLiteral("999"), QStringLiteral("f/a"), 1};
}

MoveTarget tradeTarget(const QString& teamID, qint16 lgIdx)
{
    return {teamID, teamID, lgIdx};
}

std::optional<Recordset> storedPlayerRow(Database& db, const PlayerRef& player, const QString& teamID)
{
    return exactlyOneRow(db, playerTable(player.kind),
        {.where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {player.playerID, teamID}});
}

qint32 addCombinedStatsRow(Database& db, PlayerKind kind, const Recordset& stored, const MoveTarget& target)
{
    // Only the real team and league of the target are used here. A release gives teamID "998",
    // ActualTeamID "f/a" and lgIdx 1; the target's own "999" goes to the row addMovedPlayerRow
    // writes.
    const FieldList& fields = kind == PlayerKind::Batter ? batterCombinedRowFields() : pitcherCombinedRowFields();
    return qint32(addCopiedRow(db, playerTable(kind), stored, fields,
        {{QStringLiteral("teamID"), Value(CombinedStatsTeam)},
            {QStringLiteral("ActualTeamID"), Value(target.actualTeamID)},
            {QStringLiteral("lgIdx"), Value(target.lgIdx)}}));
}

// The combined row's playerID is a parameter, so that row has to exist before this one is added.
qint32 addMovedPlayerRow(Database& db, PlayerKind kind, const Recordset& stored, const MoveTarget& target,
    qint32 combinedPlayerID, const QString& pictureName)
{
    const FieldList& fields = kind == PlayerKind::Batter ? batterMovedRowFields() : pitcherMovedRowFields();
    // Stays empty when there is no picture, yet is still passed as an override below; leaving the
    // override out would let a listed ImageFile be copied from the old row.
    std::optional<Value> picture;
    if (!pictureName.isEmpty())
        picture = Value(pictureName);
    return qint32(addCopiedRow(db, playerTable(kind), stored, fields,
        {{QStringLiteral("teamID"), Value(target.teamID)},
            {QStringLiteral("CombinedPlayerID"), Value(combinedPlayerID)},
            {QStringLiteral("lgIdx"), Value(target.lgIdx)}, {QStringLiteral("ImageFile"), picture}}));
}

QString movedPictureName(const Recordset& stored, PlayerPictureFolder& pictures)
{
    QString name = stored.field(QStringLiteral("ImageFile")).toText();
    // lastIndexOf gives -1 when a separator is absent, so a plain name starts at 0 and is kept
    // whole. In "C:\pics\smith.jpg" the last backslash is at 7, and the text from 8 on is
    // "smith.jpg".
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1);
    if (name.isEmpty() || !pictures.find(name))
        return {};
    return name;
}

qint32 addImportedPlayerRow(Database& db, PlayerKind kind, const Recordset& source, const QString& newTeamID)
{
    const bool batter = kind == PlayerKind::Batter;
    std::vector<FieldOverride> overrides = zeros(batter ? batterImportZeroFields() : pitcherImportZeroFields());
    // Added after the zeros, and overrideOf takes the first match, so teamID must stay out of the
    // zero lists or the new row would get 0 as its team.
    overrides.push_back({QStringLiteral("teamID"), Value(newTeamID)});
    return qint32(addCopiedRow(
        db, playerTable(kind), source, batter ? batterImportRowFields() : pitcherImportRowFields(), overrides));
}

void addImportedActualRow(Database& db, ActualStatsTable table, const Recordset& source, const QString& newTeamID)
{
    // Unlike a player row, a real-life row keeps its statistics: no zeros are given, and
    // ZOLTTeamID is the one value replaced.
    switch (table) {
    case ActualStatsTable::Batting:
        addCopiedRow(db, QStringLiteral("LahmanBatting"), source, actualBattingCopyFields(),
            {{QStringLiteral("ZOLTTeamID"), Value(newTeamID)}});
        return;
    case ActualStatsTable::Pitching:
        addCopiedRow(db, QStringLiteral("LahmanPitching"), source, actualPitchingCopyFields(),
            {{QStringLiteral("ZOLTTeamID"), Value(newTeamID)}});
        return;
    case ActualStatsTable::Fielding:
        addCopiedRow(db, QStringLiteral("LahmanFielding"), source, actualFieldingCopyFields(),
            {{QStringLiteral("ZOLTTeamID"), Value(newTeamID)}});
        return;
    }
}
