// The canonical Lahman tables of the staging database, with the spellings of the releases.
#include "transfer/lahman/StagingTables.h"

#include "platform/db/Database.h"

namespace {

// Holds the one list of table definitions that the staging code works from: buildTables writes it,
// createStagingTables and createStagingIndexes turn it into SQL, and the source lookups match a
// source's spellings against it. The small builders ahead of buildTables only shorten the list.
// Tables must be created before their indexes, and a table's columns are created in list order,
// after ord and line.
StagingColumn text(const char* name, QStringList aliases = {})
{
    return {QString::fromLatin1(name), StagingKind::Text, std::move(aliases), false};
}

StagingColumn whole(const char* name, QStringList aliases = {})
{
    return {QString::fromLatin1(name), StagingKind::Whole, std::move(aliases), false};
}

StagingColumn real(const char* name)
{
    return {QString::fromLatin1(name), StagingKind::Real, {}, false};
}

std::vector<StagingColumn> wholes(std::initializer_list<const char*> names)
{
    std::vector<StagingColumn> columns;
    for (const char* name : names)
        columns.push_back(whole(name));
    return columns;
}

// Lets a table's columns be written as a chain whose order is the column order. A braced list
// cannot be an operand, hence the explicit vector types in buildTables.
std::vector<StagingColumn> operator+(std::vector<StagingColumn> first, const std::vector<StagingColumn>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<StagingTable> buildTables()
{
    // The builders set optional to false, so the columns a source may lack without a warning are
    // made here first and changed before they go into the list.
    StagingColumn teamIdRetro = text("teamIDretro");
    teamIdRetro.optional = true;
    // The Retrosheet ID finds a player of a game log's lineups.
    StagingColumn retroId = text("retroID");
    retroId.optional = true;
    // The R package spells 2B and 3B as X2B and X3B; the Databank's Fielding spells Pos as POS.
    return {
        {"Teams", {},
            {whole("yearID"), text("lgID"), text("teamID"), text("franchID"), text("divID"), text("name"), whole("W"),
                whole("L"), teamIdRetro},
            false, {}},
        {"Batting", {},
            std::vector<StagingColumn>{text("playerID"), whole("yearID"), text("lgID"), whole("stint"), text("teamID"),
                whole("G"), whole("AB"), whole("R"), whole("H"), whole("2B", {"X2B"}), whole("3B", {"X3B"})}
                + wholes({"HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"}),
            false, {{"yearID", "teamID"}}},
        {"Pitching", {},
            std::vector<StagingColumn>{text("playerID"), whole("yearID"), whole("stint"), text("teamID"), text("lgID")}
                + wholes({"W", "L", "G", "GS", "CG", "SHO", "SV", "IPouts", "H", "ER", "HR", "BB", "SO", "BFP", "R"})
                + std::vector<StagingColumn>{real("ERA")} + wholes({"IBB", "WP", "HBP", "BK", "GF"})
                + std::vector<StagingColumn>{real("BAOpp")},
            false, {{"yearID", "teamID", "stint", "playerID"}}},
        {"Fielding", {},
            std::vector<StagingColumn>{
                text("playerID"), whole("yearID"), text("lgID"), whole("stint"), text("teamID"), text("Pos", {"POS"})}
                + wholes({"G", "PO", "A", "E", "DP", "PB"}),
            false, {{"yearID", "teamID", "stint", "playerID"}}},
        {"FieldingOF", {},
            std::vector<StagingColumn>{text("playerID"), whole("yearID"), whole("stint")}
                + wholes({"Glf", "Gcf", "Grf"}),
            true, {{"yearID", "stint", "playerID"}}},
        {"FieldingOFSplit", {}, {text("playerID"), whole("yearID"), whole("stint"), text("POS", {"Pos"}), whole("G")},
            true, {{"yearID", "stint", "playerID"}}},
        // Named People since the 2017 releases.
        {"Master", {"People"},
            {text("playerID"), text("nameFirst"), text("nameLast"), text("bats"), text("throws"), retroId}, false,
            {{"playerID"}}},
    };
}

// The first match wins, so of two source names that differ only in case the earlier one is taken.
qsizetype indexIgnoringCase(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString declaredType(StagingKind kind)
{
    switch (kind) {
    case StagingKind::Text:
        // SQLite's NOCASE folds only the ASCII letters: nya equals NYA in comparisons, in DISTINCT
        // and in the indexes, which take over the column's collation.
        return QStringLiteral("TEXT COLLATE NOCASE");
    case StagingKind::Whole:
        return QStringLiteral("INTEGER");
    case StagingKind::Real:
        return QStringLiteral("REAL");
    }
    return QString();
}

} // namespace

const std::vector<StagingTable>& lahmanStagingTables()
{
    // Built on the first call and kept until the program ends. The list is const and does not
    // grow, so the pointers lahmanStagingTable hands out stay valid.
    static const std::vector<StagingTable> tables = buildTables();
    return tables;
}

// Compares canonical names only: "master" finds Master, while its alias People gives nullptr.
const StagingTable* lahmanStagingTable(const QString& name)
{
    for (const auto& table : lahmanStagingTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

void createStagingTables(Database& staging)
{
    for (const auto& table : lahmanStagingTables()) {
        // In SQLite an INTEGER PRIMARY KEY is the rowid itself, so reading by ord needs no further
        // index, and storing the same ord twice in a table fails.
        QStringList columns{QStringLiteral("ord INTEGER PRIMARY KEY"), QStringLiteral("line INTEGER")};
        for (const auto& column : table.columns)
            columns << quoteIdentifier(column.name) + QLatin1Char(' ') + declaredType(column.kind);
        staging.execute(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), columns.join(QLatin1String(", "))));
    }
    staging.execute(QStringLiteral("CREATE TABLE StagingPlaces (tbl TEXT COLLATE NOCASE PRIMARY KEY, place TEXT, "
                                   "byLine INTEGER)"));
    staging.execute(QStringLiteral("CREATE TABLE StagingValueProblems (tbl TEXT COLLATE NOCASE, ord INTEGER, "
                                   "col TEXT, value TEXT, why TEXT)"));
    // Not unique, because one row can have problems in several columns.
    staging.execute(QStringLiteral("CREATE INDEX StagingValueProblems_by_row ON StagingValueProblems (tbl, ord)"));
}

void createStagingIndexes(Database& staging)
{
    for (const auto& table : lahmanStagingTables()) {
        int number = 0;
        // The number restarts for each table, and the table's name in front keeps index names
        // apart, as SQLite wants them unique in the whole database. Pitching gets Pitching_by_1 on
        // yearID, teamID, stint, playerID and ord; Teams lists none and gets none. The closing ord
        // keeps rows with equal keys in source order.
        for (const auto& index : table.indexes) {
            QStringList columns;
            for (const auto& column : index)
                columns << quoteIdentifier(column);
            staging.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3, ord)")
                                .arg(quoteIdentifier(table.name + QStringLiteral("_by_%1").arg(++number)),
                                    quoteIdentifier(table.name), columns.join(QLatin1String(", "))));
        }
    }
}

int sourceColumnIndex(const QStringList& sourceColumns, const StagingColumn& column)
{
    // The order of the names decides, not that of the source's columns: a source with X2B at 3 and
    // 2B at 9 gives 9.
    for (const QString& name : QStringList{column.name} + column.aliases) {
        const auto found = indexIgnoringCase(sourceColumns, name);
        if (found >= 0)
            return int(found);
    }
    return -1;
}

QString sourceTableName(const QStringList& sourceTables, const StagingTable& table)
{
    for (const QString& name : QStringList{table.name} + table.aliases) {
        const auto found = indexIgnoringCase(sourceTables, name);
        // Returns the source's own spelling rather than the name searched for: Master against a
        // source table "people" gives "people".
        if (found >= 0)
            return sourceTables.at(found);
    }
    return QString();
}
