// A Lahman database as a folder of CSV files, one table per file ("Teams.csv" is Teams).
#pragma once

#include "transfer/lahman/LahmanCatalogue.h"

#include <QHash>

class CsvFolderCatalogue : public LahmanCatalogue {
public:
    // The folder's files ending in ".csv" (any case) are its tables; the first line of a file
    // names its columns.
    explicit CsvFolderCatalogue(const QString& folder);

    QStringList tableNames() override;
    QStringList columnNames(const QString& table) override;
    // The file's name, "Batting.csv"; rows are named by their lines.
    QString placeOf(const QString& table) override;
    void readRows(
        const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow) override;

private:
    // The table's file; raises LahmanReadError for a file saved as UTF-16 or UTF-32, which the
    // reader would take for other columns.
    QString pathOf(const QString& table) const;
    QByteArray readFile(const QString& table) const;

    QString folder_;
    QHash<QString, QString> files_; // table name -> file name
    QStringList tables_;
};
