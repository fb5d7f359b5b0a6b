// A season with two clubs and played games whose logs, result files and logos are in place, for
// the export run's and the export window's tests.
#pragma once

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "platform/zip/CGUnzipFiles.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace export_fixture {

// Gives each test its own season: a temporary data folder, a database opened in it, the clubs BOS
// and CAL, and an empty results folder. Tests then add played games and log rows through the
// helpers, put result files and logos in the results folder, run an export, and check it through
// the unpacked archive and the Exported marks. The helpers write straight to the tables, so a log
// row belongs to a game only through the GameID, date and tournament flag the test passes.
class ExportFixture : public ::testing::Test {
protected:
    ExportFixture()
    {
        program->season.ActiveSeasonName = Season;
        program->season.SeasonDb = Database::open(folder.addSeason(Season, true));
        SeasonBuilder season(db());
        bos = season.addTeam("BOS", "Boston Red Sox");
        cal = season.addTeam("CAL", "California Angels");
        QDir().mkpath(resultsFolder());
    }

    Database& db() { return *program->season.SeasonDb; }
    QString seasonFolder() const { return folder.data08() + "/" + Season; }
    QString resultsFolder() const { return seasonFolder() + "/Game Results"; }

    // A played game: BOS at CAL unless the fields say otherwise.
    qint32 playedGame(const QString& date, const Fields& fields = {})
    {
        Fields row{{"Played", true}, {"VisitorScore", 5}, {"HomeScore", 3}, {"Innings", 9}};
        // The caller's fields follow the defaults, and tests count on the later value winning:
        // {"VisitorScore", 12} gives a game of 12 to 3, not 5 to 3.
        row.insert(row.end(), fields.begin(), fields.end());
        return SeasonBuilder(db()).addScheduledGame(date, bos, cal, row);
    }
    void batterLine(
        qint32 gameId, const QString& date, const QString& teamId, qint32 playerId, int ab, bool tourney = false)
    {
        db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, GameDate, PlayerID, TeamID, AB, H, Position, "
                     "TourneyGame) VALUES (?, ?, ?, ?, ?, 1, 'SS', ?)",
            {gameId, date, playerId, teamId, ab, tourney});
    }
    void pitcherLine(
        qint32 gameId, const QString& date, const QString& teamId, qint32 playerId, int outs, bool tourney = false)
    {
        db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, GameDate, PlayerID, TeamID, IPOuts, Position, "
                     "TourneyGame) VALUES (?, ?, ?, ?, ?, 'P ', ?)",
            {gameId, date, playerId, teamId, outs, tourney});
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A failed ASSERT leaves only this helper; the test that called it goes on, already marked
        // as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A file that can't be opened and an empty file both give an empty array, so compare with
        // known contents to prove that a file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The archive unpacked into a folder of its own; its entries' names.
    QStringList unpack(const QString& archive)
    {
        // Repeated calls in one test unpack into the same folder, so names from an earlier archive
        // stay in the list.
        CGUnzipFiles unzip;
        EXPECT_EQ(unzip.Unzip(archive, unpacked.path()), UnzipResult::Ok) << unzip.GetLastMessage().toStdString();
        return QDir(unpacked.path()).entryList(QDir::Files, QDir::Name);
    }
    QStringList exportedGames(const QString& table = QStringLiteral("Schedule"))
    {
        QStringList ids;
        for (auto rs = db().openRecordset("SELECT GameID FROM " + table + " WHERE Exported <> 0 ORDER BY GameID");
             !rs.eof(); rs.moveNext())
            ids << rs.field(0).toText();
        return ids;
    }

    inline static const QString Season = QStringLiteral("Replay 1985");
    TestDataFolder folder;
    // Must stay declared after folder: its initializer uses folder, and members are destroyed in
    // reverse order, so the program goes before the folder its database lies in.
    std::unique_ptr<Program> program = folder.makeProgram();
    QTemporaryDir unpacked;
    qint32 bos = 0, cal = 0;
};

} // namespace export_fixture
