// A Lahman database in an Access file, read through the libmdb binding. Used only inside the
// conversion process (see AccessConversion.h).
#pragma once

#include "transfer/lahman/LahmanCatalogue.h"

#include <memory>

class AccessDatabase;

class AccessCatalogue : public LahmanCatalogue {
public:
    // Raises LahmanReadError when libmdb cannot open the file.
    explicit AccessCatalogue(const QString& path);
    ~AccessCatalogue() override;

    QStringList tableNames() override;
    QStringList columnNames(const QString& table) override;
    void readRows(
        const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow) override;

private:
    std::unique_ptr<AccessDatabase> db_;
};
