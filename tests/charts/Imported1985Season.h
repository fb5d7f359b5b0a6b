// The 1985 season as the program builds it from the Lahman files of tests/data: imported with
// the default filters, finished with the 1985 AL and NL year effects, aligned, with the
// program's generators: splits (the default hand adjustments), ratings, chart runs and computer
// managers with and without the designated hitter.
#pragma once

#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"

#include <QStringList>

#include <memory>

class Imported1985Season {
public:
    // Raises std::runtime_error when the import or its finish fails. `skippedDraws` draws of the
    // scripted dice are made first, to place the cells differently.
    explicit Imported1985Season(const QString& lahmanFolder, int skippedDraws = 0);

    Database& season() { return *season_; }
    Database& common() { return *program_->CommonDb; }
    // The program that imported the season, and the season's database file.
    Program& program() { return *program_; }
    QString seasonPath() { return folder_.seasonDbPath(QStringLiteral("1985 Season")); }
    // What the finish's steps reported.
    const QStringList& problems() const { return problems_; }

private:
    TestDataFolder folder_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Database> season_;
    QStringList problems_;
};
