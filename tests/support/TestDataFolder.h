// A temporary data folder with a fresh common database, and seasons made from the template.
#pragma once

#include "support/FakeServices.h"

#include "program/Program.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TestDataFolder {
public:
    // A data folder with DATA08, a new "ZOLT Common.mdb" and "ZOLT Base.mdb", and the picture
    // and sound folders; no season.
    TestDataFolder();

    const QString& path() const { return path_; }
    QString data08() const { return path_ + QStringLiteral("/DATA08"); }
    QString commonDbPath() const { return data08() + QStringLiteral("/ZOLT Common.mdb"); }
    QString seasonDbPath(const QString& season) const;

    // Adds a season: its folder, a database made from the template and its SeasonsDB row.
    // Returns the database's path.
    QString addSeason(const QString& name, bool active);

    // A Program over this folder with recording services and the common database open.
    std::unique_ptr<Program> makeProgram();
    FakeServices fakes;

private:
    QTemporaryDir dir_;
    QString path_;
};
