// Helpers of the Lahman reader's tests: fixture files and staging rows.
#pragma once

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// The shipped 1985 Lahman files of tests/data.
inline QString lahman1985Folder()
{
    return QStringLiteral(TARQUEL_TEST_DATA "/lahman-1985");
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

using StagingRow = std::vector<Value>;

// The rows of a staging table in source order, with the named columns.
inline std::vector<StagingRow> stagingRows(Database& db, const QString& table, const QString& columns = "*")
{
    std::vector<StagingRow> rows;
    auto rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY ord").arg(columns, table));
    for (; !rs.eof(); rs.moveNext()) {
        StagingRow row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.push_back(rs.field(i));
        rows.push_back(row);
    }
    return rows;
}

inline std::string describe(const StagingRow& row)
{
    QStringList texts;
    for (const auto& value : row)
        texts << (value.isNull() ? QStringLiteral("Null") : value.toText());
    return texts.join(QLatin1String(", ")).toStdString();
}
