// A season and a common database in a temporary folder for the chart runs' tests.
#include "charts/ChartSeason.h"

#include "data/schema/DatabaseFiles.h"

// The folder is declared before the two databases, so it exists before they are opened, and on
// destruction they are closed before it is removed.
ChartSeason::ChartSeason()
{
    // Both files are created with their schema first; opening comes after, as the connections need
    // the finished files.
    createSeasonDatabase(dir_.filePath(QStringLiteral("season.mdb")));
    createCommonDatabase(dir_.filePath(QStringLiteral("common.mdb")));
    season_ = Database::open(dir_.filePath(QStringLiteral("season.mdb")));
    common_ = Database::open(dir_.filePath(QStringLiteral("common.mdb")));
}

qint16 ChartSeason::eraId(const QString& eraName)
{
    // The year effects are in the common database, while the season's Leagues rows refer to them
    // by this id.
    return common_->scalar(QStringLiteral("SELECT EraID FROM ZOLTYears WHERE EraName = ?"), {eraName}).toInteger();
}

// Sets the fields in list order, so when a name occurs twice the later value wins. Callers rely on
// this to override a default by appending to the list.
void ChartSeason::insert(const QString& table, const Fields& fields)
{
    // The condition 0 matches no row: the recordset is opened just to add one, without reading the
    // table.
    auto rs = season_->openTable(table, {.where = QStringLiteral("0")});
    rs.addNew();
    for (const auto& [name, value] : fields)
        rs.setField(name, value);
    // The new row is written here, once all its fields are set.
    rs.update();
}

// The short name is stored as the full name too.
void ChartSeason::addLeague(int lgIdx, const QString& shortName, qint16 eraId)
{
    insert(QStringLiteral("Leagues"),
        {{"lgIdx", lgIdx}, {"lgName", shortName}, {"shortName", shortName}, {"EraID", eraId}});
}

// Returns the numeric playerID of the new row, which rowValues() and field() take. The text id
// goes into LahmanPlayerID and ties the player to his real-life line.
qint32 ChartSeason::addBatter(
    const QString& teamId, const QString& name, const QString& lahmanId, int lgIdx, const Fields& fields)
{
    Fields row{{"LahmanPlayerID", lahmanId}, {"lgIdx", lgIdx}};
    // The caller's fields come after the two defaults.
    row.insert(row.end(), fields.begin(), fields.end());
    return SeasonBuilder(*season_).addBatter(teamId, name, row);
}

qint32 ChartSeason::addPitcher(
    const QString& teamId, const QString& name, const QString& lahmanId, int lgIdx, const Fields& fields)
{
    Fields row{{"LahmanPlayerID", lahmanId}, {"lgIdx", lgIdx}};
    row.insert(row.end(), fields.begin(), fields.end());
    return SeasonBuilder(*season_).addPitcher(teamId, name, row);
}

// In this table playerID is the text id, not the number addBatter() returns. The team fills both
// team columns and the year is fixed at 1985.
void ChartSeason::addBatting(const QString& lahmanId, const QString& teamId, const Fields& fields)
{
    Fields row{{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}};
    row.insert(row.end(), fields.begin(), fields.end());
    insert(QStringLiteral("LahmanBatting"), row);
}

void ChartSeason::addPitching(const QString& lahmanId, const QString& teamId, const Fields& fields)
{
    Fields row{{"playerID", lahmanId}, {"yearID", 1985}, {"teamID", teamId}, {"ZOLTTeamID", teamId}};
    // As with the batting lines, the caller's counts follow the key fields.
    row.insert(row.end(), fields.begin(), fields.end());
    insert(QStringLiteral("LahmanPitching"), row);
}

// The values come in column order, so two snapshots of a row can be compared as whole vectors.
std::vector<Value> ChartSeason::rowValues(const QString& table, qint32 playerId)
{
    auto rs = season_->openTable(table, {.where = QStringLiteral("playerID = ?"), .params = {playerId}});
    std::vector<Value> values;
    for (int at = 0; at < rs.fieldCount(); ++at)
        values.push_back(rs.field(at));
    return values;
}

Value ChartSeason::field(const QString& table, qint32 playerId, const QString& field)
{
    // A new query on each call, so a test sees what the last run stored.
    auto rs = season_->openTable(table, {.where = QStringLiteral("playerID = ?"), .params = {playerId}});
    return rs.field(field);
}

ChartRunResult ChartSeason::generateBatters(const ChartRunInputs& inputs)
{
    // The run gets this object's dice and message recorder, so a test can script draws beforehand
    // and look at the boxes afterwards.
    return GenerateBatterCells(*season_, *common_, inputs, {dice, &messages});
}

ChartRunResult ChartSeason::generatePitchers(const ChartRunInputs& inputs)
{
    return GeneratePitcherCells(*season_, *common_, inputs, {dice, &messages});
}

// The counts are for one side. battingLine(300, 120, ...) gives 300 at-bats and 120 hits on each
// side, 600 and 240 in total. Runs batted in differ: the total equals the hits of one side, 120,
// and each side has half of that, 60, rounded down for an odd number.
Fields battingLine(int atBats, int hits, int doubles, int triples, int homeRuns, int walks, int strikeouts)
{
    Fields fields{{"AB", 2 * atBats}, {"H", 2 * hits}, {"2B", 2 * doubles}, {"3B", 2 * triples}, {"HR", 2 * homeRuns},
        {"BB", 2 * walks}, {"SO", 2 * strikeouts}, {"IBB", 0}, {"HBP", 0}, {"RBI", hits}};
    for (const char* side : {"vsLeft", "vsRight"}) {
        const QString prefix = QLatin1String(side);
        // Hit batters are 0 on both sides, so a test that needs some changes or appends the field.
        fields.insert(fields.end(),
            {{prefix + "AB", atBats}, {prefix + "H", hits}, {prefix + "2B", doubles}, {prefix + "3B", triples},
                {prefix + "HR", homeRuns}, {prefix + "BB", walks}, {prefix + "SO", strikeouts}, {prefix + "HBP", 0},
                {prefix + "RBI", hits / 2}});
    }
    return fields;
}
