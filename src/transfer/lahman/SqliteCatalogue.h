// A Lahman database in SQLite form, opened read-only and defensively: its base tables only.
#pragma once

#include "transfer/lahman/LahmanCatalogue.h"

#include <memory>

class Database;

class SqliteCatalogue : public LahmanCatalogue {
public:
    // Opens the file with Database::openUntrusted; raises DbError(CannotOpen) when it is no
    // database.
    explicit SqliteCatalogue(const QString& path);
    ~SqliteCatalogue() override;

    QStringList tableNames() override;
    QStringList columnNames(const QString& table) override;
    void readRows(
        const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow) override;

private:
    std::unique_ptr<Database> db_;
};
