// Reading clubs' rosters for their computer managers ahead, on threads of their own, while the
// season's connection generates and writes the managers one club after another.
#pragma once

#include "charts/manager/ComputerManagerTeam.h"
#include "data/actual/ActualStats.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class Database;

// What a club's first computer-manager pass reads before it writes: its batters and pitchers (no
// lineups) and, for a pass from usage, its actual statistics.
struct ClubReading {
    ComputerManagerTeam roster;
    std::optional<ActualStatsSet> actual;
};

ClubReading readClubForManager(Database& season, const QString& teamId, bool withActual);

// The readers a season build gives the read-ahead by default: up to two beside the thread that
// writes, none on a single processor.
int defaultManagerReaders();

// Readers, each with a connection of its own to the season's file, read the planned clubs in
// order. The clubs' managers write nothing a reader reads, and everything a reader reads was
// committed before the start, so a reading is what the season's own connection would read. For as
// long as this lives the file keeps a write-ahead log, so that readers never wait on the writer.
class ManagerReadAhead {
public:
    // Nothing when the file cannot be read beside its connection: a transaction open on it, no
    // file, or a journal that cannot become a write-ahead log.
    static std::unique_ptr<ManagerReadAhead> start(
        Database& season, const QStringList& teams, bool withActual, int readers);
    ~ManagerReadAhead();
    ManagerReadAhead(const ManagerReadAhead&) = delete;
    ManagerReadAhead& operator=(const ManagerReadAhead&) = delete;

    // The club's reading, waited for; nothing when it was not planned, was taken before, or its
    // reading failed: the caller then reads it on the season's connection.
    std::optional<ClubReading> take(const QString& teamId);
    // Stops the readers, waits for them and gives the file back its journal; raises DbError when
    // the journal cannot be given back.
    void finish();

private:
    ManagerReadAhead(Database& season, QString journalMode, const QStringList& teams, bool withActual);
    void read();
    void stop();

    Database& season_;
    const QString journalMode_; // the file's before the start
    const QStringList teams_;
    const bool withActual_;
    std::vector<std::promise<ClubReading>> readings_;
    std::vector<std::future<ClubReading>> results_;
    std::atomic<int> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> readers_;
    bool finished_ = false;
};
