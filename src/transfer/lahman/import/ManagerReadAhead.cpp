// Reading clubs' rosters for their computer managers ahead.
#include "transfer/lahman/import/ManagerReadAhead.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"

#include <algorithm>
#include <system_error>

namespace {

bool isWriteAheadLog(const QString& mode)
{
    return mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

} // namespace

ClubReading readClubForManager(Database& season, const QString& teamId, bool withActual)
{
    ClubReading reading;
    reading.roster.teamID = teamId;
    reading.roster.TeamBatters = readTeamBatters(season, teamId, {}, {});
    reading.roster.TeamPitchers = readTeamPitchers(season, teamId, {});
    // Left unset otherwise, so the caller can tell statistics not asked for from empty ones.
    if (withActual)
        reading.actual = LoadActualStats(season, teamId);
    return reading;
}

int defaultManagerReaders()
{
    // hardware_concurrency may return 0 when the count is unknown; as an int that gives -1,
    // clamped to 0 readers. Two processors give 1 reader, eight give 2.
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 2);
}

std::unique_ptr<ManagerReadAhead> ManagerReadAhead::start(
    Database& season, const QStringList& teams, bool withActual, int readers)
{
    // SQLite cannot change to or from a write-ahead log inside a transaction, and a database
    // without a file has nothing a second connection could open.
    if (readers < 1 || teams.isEmpty() || season.path().isEmpty() || season.transactionDepth() > 0)
        return nullptr;
    const QString mode = season.scalar(QStringLiteral("PRAGMA journal_mode")).toText();
    const bool known = !mode.isEmpty() && std::all_of(mode.begin(), mode.end(), [](QChar c) { return c.isLetter(); });
    if (!known || (!isWriteAheadLog(mode) && !switchToWriteAheadLog(season)))
        return nullptr;
    // Owned before the first thread starts, so each return from here on runs the destructor, which
    // joins the readers and restores the journal. The constructor is private, which rules out
    // make_unique.
    std::unique_ptr<ManagerReadAhead> ahead(new ManagerReadAhead(season, mode, teams, withActual));
    try {
        for (int i = 0; i < std::min(readers, int(teams.size())); ++i)
            ahead->readers_.emplace_back([reader = ahead.get()] { reader->read(); });
    } catch (const std::system_error&) {
        // No more threads: those started read every club all the same.
    }
    if (ahead->readers_.empty())
        return nullptr;
    return ahead;
}

ManagerReadAhead::ManagerReadAhead(Database& season, QString journalMode, const QStringList& teams, bool withActual)
    : season_(season)
    , journalMode_(std::move(journalMode))
    , teams_(teams)
    , withActual_(withActual)
    , readings_(size_t(teams.size()))
{
    // Every future is taken before any reader runs; the vectors then keep their size while threads
    // use them.
    for (auto& reading : readings_)
        results_.push_back(reading.get_future());
}

ManagerReadAhead::~ManagerReadAhead()
{
    // An exception leaving a destructor would end the program. Callers who need to know of a
    // failure call finish() themselves.
    try {
        finish();
    } catch (...) {
        // The season's connection gives the file its journal back when it closes.
    }
}

void ManagerReadAhead::read()
{
    std::unique_ptr<Database> db;
    try {
        db = Database::open(season_.path());
        db->execute(QStringLiteral("PRAGMA query_only = 1"));
    } catch (...) {
        // A reader without a connection still goes through the loop and fails its clubs, so that
        // take() gets an answer instead of waiting forever.
        db.reset();
    }
    // The atomic increment gives each club to one reader only. A club claimed just as stopping_ is
    // set stays without a result, which is why take() checks finished_ before it waits.
    for (int i = next_++; i < int(teams_.size()) && !stopping_; i = next_++) {
        try {
            if (!db)
                throw DbError(DbErrorCode::CannotOpen, QStringLiteral("The season cannot be read ahead."));
            readings_[size_t(i)].set_value(readClubForManager(*db, teams_[i], withActual_));
        } catch (...) {
            readings_[size_t(i)].set_exception(std::current_exception());
        }
    }
}

std::optional<ClubReading> ManagerReadAhead::take(const QString& teamId)
{
    const qsizetype i = teams_.indexOf(teamId);
    // get() leaves a future invalid, so a second take of the same club ends here.
    if (i < 0 || finished_ || !results_[size_t(i)].valid())
        return std::nullopt;
    try {
        return results_[size_t(i)].get();
    } catch (...) {
        return std::nullopt;
    }
}

void ManagerReadAhead::stop()
{
    stopping_ = true;
    for (std::thread& reader : readers_)
        if (reader.joinable())
            reader.join();
}

void ManagerReadAhead::finish()
{
    if (finished_)
        return;
    // Set before the work that may throw, so the destructor does not try again after a failed
    // finish().
    finished_ = true;
    // The readers' connections close as their threads end; SQLite leaves the write-ahead log only
    // when no other connection has the file open.
    stop();
    if (isWriteAheadLog(journalMode_))
        return;
    // Back from the write-ahead log: SQLite copies it into the file and deletes it.
    const QString mode = season_.scalar(QStringLiteral("PRAGMA journal_mode = %1").arg(journalMode_)).toText();
    if (mode.compare(journalMode_, Qt::CaseInsensitive) != 0)
        throw DbError(DbErrorCode::General,
            QStringLiteral("The season's journal could not be set back to %1 after its clubs were read.")
                .arg(journalMode_));
}
