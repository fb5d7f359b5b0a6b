// The staging database's tables: the Lahman tables the import reads, under canonical names.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Database;

enum class StagingKind {
    Text, // TEXT COLLATE NOCASE
    Whole, // a count or an ID number; Null when the source holds no number
    Real, // ERA, BAOpp
};

struct StagingColumn {
    QString name; // canonical
    StagingKind kind = StagingKind::Whole;
    QStringList aliases; // other spellings of the releases, matched without regard to case
    bool optional = false; // no warning when a source lacks it
};

struct StagingTable {
    QString name; // canonical
    QStringList aliases;
    std::vector<StagingColumn> columns;
    bool optional = false; // read as empty, without a warning, when a source lacks it
    std::vector<QStringList> indexes;
};

// Teams, Batting, Pitching, Fielding, FieldingOF, FieldingOFSplit and Master, in that order.
const std::vector<StagingTable>& lahmanStagingTables();
// The table of that canonical name; nullptr for another name.
const StagingTable* lahmanStagingTable(const QString& name);

// Creates every staging table, each with the columns "ord" (the row's place in its source, from
// 1, its key) and "line" (the line of its source file, or its place again for a source without lines)
// before the canonical columns; and the two tables that name where rows came from and what
// could not be read (StagingPlaces.h).
void createStagingTables(Database& staging);
// Creates the indexes that the import's selections use; run once the rows are in.
void createStagingIndexes(Database& staging);

// The index into sourceColumns of the column that holds the staging column: its canonical
// name first, then its aliases, without regard to case; -1 when the source has none.
int sourceColumnIndex(const QStringList& sourceColumns, const StagingColumn& column);
// The source's name of the staging table, found the same way; empty when it has none.
QString sourceTableName(const QStringList& sourceTables, const StagingTable& table);
