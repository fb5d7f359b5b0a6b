/*
 * Builds a small season in a temporary folder, with two teams and one linked batter and pitcher,
 * both on SLN. Tests add Lahman rows to it, pass an edited request to the store and read the rows
 * back.
 */
#include "StatsPanelFixture.h"

// The members are initialised in the order the class declares them: the folder before the database
// inside it, and the database before the builder that uses it.
StatsPanelFixture::StatsPanelFixture()
    : db(Database::open(folder.addSeason("1985 Season", true)))
    , season(*db)
{
    season.addTeam("SLN", "St. Louis Cardinals");
    season.addTeam("BOS", "Boston Red Sox");
    batter = season.addBatter("SLN", "Ozzie Smith", {{"LahmanPlayerID", "smithoz01"}});
    pitcher = season.addPitcher("SLN", "John Tudor", {{"LahmanPlayerID", "tudorjo01"}});
}

void StatsPanelFixture::addRow(const QString& table, const Fields& fields)
{
    // The condition matches no row, so the recordset serves only for adding.
    Recordset rows = db->openTable(table, {.where = QStringLiteral("0 = 1")});
    rows.addNew();
    for (const auto& [name, value] : fields)
        rows.setField(name, value);
    rows.update();
}

Recordset StatsPanelFixture::lahmanRow(const char* table, const QString& lahmanID)
{
    return db->openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE playerID = ? ORDER BY _rowid_").arg(QLatin1String(table)), {lahmanID});
}

int StatsPanelFixture::rowCount(const char* table, const QString& lahmanID)
{
    return lahmanRow(table, lahmanID).recordCount();
}

StatsStoreRequest StatsPanelFixture::request(PlayerKind kind, const QString& lahmanID)
{
    StatsStoreRequest request;
    request.kind = kind;
    request.playerID = kind == PlayerKind::Batter ? batter : pitcher;
    request.teamID = QStringLiteral("SLN");
    request.LahmanPlayerID = lahmanID;
    request.yearID = 1985;
    request.stint = 1;
    // Boxes start as "0" and not empty, because the store can treat an empty box as "keep the
    // stored value".
    for (int box = 0; box < 23; ++box)
        request.boxes.stat[size_t(box)] = QStringLiteral("0");
    request.boxes.NbrSeasons = QStringLiteral("0");
    return request;
}
