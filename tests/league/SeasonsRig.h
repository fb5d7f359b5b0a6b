// A data folder with a Program over it and a recording main menu, for the seasons tests.
#pragma once

#include "support/RecordingMainMenu.h"
#include "support/TestDataFolder.h"

#include <QFile>

// Opens a program on a fresh data folder, gives it a menu that records, and offers tests short
// reads of the SeasonsDB row whose LeagueName matches. The folder is declared first because the
// program is made from it.
struct SeasonsRig {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;

    SeasonsRig() { program->mainMenu = &menu; }

    Database& common() { return *program->CommonDb; }
    Value seasonsField(const QString& season, const QString& field)
    {
        // The column name is spliced into the SQL since a column cannot be a bound parameter; the
        // season name is bound, so quotes in it need no escaping.
        return common().scalar("SELECT " + field + " FROM SeasonsDB WHERE LeagueName = ?", {season});
    }
    qint32 leagueId(const QString& season) { return seasonsField(season, "LeagueID").toLong(); }
    bool isActive(const QString& season) { return seasonsField(season, "Active").orIfNull(false).toBool(); }
    int seasonRows() { return common().scalar("SELECT COUNT(*) FROM SeasonsDB").toLong(); }
    std::unique_ptr<Database> seasonDb(const QString& season) { return Database::open(folder.seasonDbPath(season)); }
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // A missing file reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};
