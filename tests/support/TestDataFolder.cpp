// Temporary data folders for tests.
#include "support/TestDataFolder.h"

#include "app/DataFolderSetup.h"
#include "data/schema/DatabaseFiles.h"

#include <QDir>

#include <stdexcept>

// dir_ is declared before path_, so the temporary folder exists when the path is built from it.
TestDataFolder::TestDataFolder()
    : path_(dir_.path() + QStringLiteral("/Tarquel Baseball Files"))
{
    const auto result = createDataFolderIfMissing(path_, dir_.path() + QStringLiteral("/no-assets"));
    // Throwing here stops a test from running on a folder that was not made.
    if (!result.created)
        throw std::runtime_error(("test data folder: " + result.error).toStdString());
    // A folder some start made before: its first season was built, or told as not.
    clearFirstSeasonPending(path_);
}

QString TestDataFolder::seasonDbPath(const QString& season) const
{
    // Season "1985" gives DATA08/1985/ZOLT 1985.mdb.
    return data08() + QLatin1Char('/') + season + QStringLiteral("/ZOLT ") + season + QStringLiteral(".mdb");
}

QString TestDataFolder::addSeason(const QString& name, bool active)
{
    // The folder comes first, since the database file is created inside it.
    QDir().mkpath(data08() + QLatin1Char('/') + name);
    const QString path = seasonDbPath(name);
    createSeasonDatabase(path);
    auto common = Database::open(commonDbPath());
    common->execute(QStringLiteral("INSERT INTO SeasonsDB (LeagueName, Active) VALUES (?, ?)"), {name, active});
    return path;
}

std::unique_ptr<Program> TestDataFolder::makeProgram()
{
    // The program holds a database open in the temporary folder, which is deleted with this
    // object, so the program should be destroyed first.
    auto program = std::make_unique<Program>(FakeServices::make(fakes));
    program->app.DataPath = path_;
    program->CommonDb = Database::open(commonDbPath());
    return program;
}
