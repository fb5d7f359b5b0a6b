// Processor time and disk syncs of finishing a game as the game-over window does, on a copy of a
// fixture season (quickplay_fixture) or an imported one:
//     ./build/screen_posting_benchmark FOLDER [GAMES] [--season NAME] [--files] [--journal]
//         [--nothing-kept] [--no-read-ahead] [--statements] [--instructions]
// plays GAMES games (20 by default) with the computer and finishes each as a person's Finished
// would (GameOverRunner::finish, Save Stats on): only that step is measured, in all and apart for
// a club's first game of the run and for games of clubs posted before (whose rows the postings
// kept). Before each game is finished, the rows its posting will take are read ahead, as the game
// screen reads them when the game starts; that read is measured on its own, and so is the writing of the
// rows the posting left in the journal, which the window does as it closes. The syncs are the xSync calls SQLite makes
// on its files (database, log or journal), counted by a VFS that wraps the system's. --files also writes the score
// sheet and box score in the settings' format; --journal keeps the season in a rollback journal instead of the
// write-ahead log the program uses; --nothing-kept drops the rows the last posting kept before each game, as if each
// were the first posted; --no-read-ahead leaves the reading to the posting. --statements lists the statements the step
// ran on the season, by SQL text, with how many a game and their share of SQLite's time. Built with the tests, not run
// by ctest. --instructions also prints the instructions a game of the step and of the read ahead, counted by callgrind
// on a copy of FOLDER as it was (valgrind must be installed), and "every sync" counts the syncs of every file the step
// wrote, result files included.
#include "support/FakeServices.h"

#include "CountedRun.h"
#include "SyncCount.h"

#include "app/Startup.h"
#include "data/SeasonActivation.h"
#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/posting/PostingDriver.h"
#include "game/pregame/ScheduleList.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The part of the processor time the system spent for the process (its file writes and syncs).
double systemCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_stime.tv_sec) * 1000.0 + double(usage.ru_stime.tv_usec) / 1000.0;
}

// A VFS that hands every call to the system's and counts the syncs.
namespace counting {

long syncs = 0;
sqlite3_vfs* real = nullptr;
sqlite3_vfs vfs{};
sqlite3_io_methods methods{};

struct File {
    sqlite3_file base;
    sqlite3_file* inner; // follows this struct in the same allocation
};

sqlite3_file* inner(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->inner;
}

int close(sqlite3_file* f)
{
    const int rc = inner(f)->pMethods ? inner(f)->pMethods->xClose(inner(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int sync(sqlite3_file* f, int flags)
{
    ++syncs;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int lock(sqlite3_file* f, int level)
{
    return inner(f)->pMethods->xLock(inner(f), level);
}
int unlock(sqlite3_file* f, int level)
{
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out)
{
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int sectorSize(sqlite3_file* f)
{
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int deviceCharacteristics(sqlite3_file* f)
{
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f)
{
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int shmUnmap(sqlite3_file* f, int deleteFlag)
{
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    const int rc = real->xOpen(real, name, wrapper->inner, flags, outFlags);
    file->pMethods = wrapper->inner->pMethods ? &methods : nullptr;
    return rc;
}
int remove(sqlite3_vfs*, const char* name, int syncDir)
{
    if (syncDir != 0)
        ++syncs;
    return real->xDelete(real, name, syncDir);
}
int access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return real->xAccess(real, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return real->xFullPathname(real, name, size, out);
}

void install()
{
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "counting";
    vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
    vfs.xOpen = open;
    vfs.xDelete = remove;
    vfs.xAccess = access;
    vfs.xFullPathname = fullPathname;
    vfs.pAppData = nullptr;
    vfs.pNext = nullptr;
    methods.iVersion = 3;
    methods.xClose = close;
    methods.xRead = read;
    methods.xWrite = write;
    methods.xTruncate = truncate;
    methods.xSync = sync;
    methods.xFileSize = fileSize;
    methods.xLock = lock;
    methods.xUnlock = unlock;
    methods.xCheckReservedLock = checkReservedLock;
    methods.xFileControl = fileControl;
    methods.xSectorSize = sectorSize;
    methods.xDeviceCharacteristics = deviceCharacteristics;
    methods.xShmMap = shmMap;
    methods.xShmLock = shmLock;
    methods.xShmBarrier = shmBarrier;
    methods.xShmUnmap = shmUnmap;
    methods.xFetch = fetch;
    methods.xUnfetch = unfetch;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace counting

// The statements SQLite ran while `on`, by their SQL text: how many and their time in nanoseconds.
namespace statements {

bool on = false;
struct Figures {
    long runs = 0;
    long long ns = 0;
};
std::map<std::string, Figures> bySql;

int profile(unsigned, void*, void* statement, void* nanoseconds)
{
    if (on) {
        Figures& figures = bySql[sqlite3_sql(static_cast<sqlite3_stmt*>(statement))];
        ++figures.runs;
        figures.ns += *static_cast<sqlite3_int64*>(nanoseconds);
    }
    return 0;
}

void report(size_t games)
{
    std::vector<std::pair<std::string, Figures>> rows(bySql.begin(), bySql.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.ns > b.second.ns; });
    long runs = 0;
    long long ns = 0;
    for (const auto& [sql, figures] : rows) {
        runs += figures.runs;
        ns += figures.ns;
    }
    const double perGame = 1.0 / double(games);
    std::printf(
        "statements a game: %.1f, SQLite's time %.3f ms a game\n", double(runs) * perGame, double(ns) * perGame / 1e6);
    for (const auto& [sql, figures] : rows)
        std::printf("%7.2f a game %6.3f ms %5.1f%%  %.110s\n", double(figures.runs) * perGame,
            double(figures.ns) * perGame / 1e6, ns > 0 ? 100.0 * double(figures.ns) / double(ns) : 0.0, sql.c_str());
}

} // namespace statements

struct Options {
    QString folder;
    QString season = QStringLiteral("Fixture");
    int games = 20;
    bool files = false;
    bool journal = false;
    bool statements = false;
    bool nothingKept = false;
    bool readAhead = true;
};

void report(const char* what, std::vector<double> values, const char* unit)
{
    std::sort(values.begin(), values.end());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    std::printf("%-8s a game: mean %.3f %s, median %.3f, 90th percentile %.3f, most %.3f\n", what, mean, unit,
        values[values.size() / 2], values[values.size() * 9 / 10], values.back());
}

} // namespace

int main(int argc, char* argv[])
{
    counting::install();
    QCoreApplication application(argc, argv);
    CountedRun counted(argc, argv);
    Options options;
    bool nextIsSeason = false;
    for (const QString& text : counted.arguments()) {
        if (text == QLatin1String("--files"))
            options.files = true;
        else if (text == QLatin1String("--journal"))
            options.journal = true;
        else if (text == QLatin1String("--nothing-kept"))
            options.nothingKept = true;
        else if (text == QLatin1String("--no-read-ahead"))
            options.readAhead = false;
        else if (text == QLatin1String("--statements"))
            options.statements = true;
        else if (text == QLatin1String("--season"))
            nextIsSeason = true;
        else if (nextIsSeason) {
            options.season = text;
            nextIsSeason = false;
        } else if (options.folder.isEmpty())
            options.folder = text;
        else
            options.games = text.toInt();
    }
    if (options.folder.isEmpty() || options.games <= 0) {
        std::fprintf(stderr,
            "usage: screen_posting_benchmark FOLDER [GAMES] [--season NAME] [--files] [--journal] "
            "[--nothing-kept] [--no-read-ahead] [--statements] [--instructions]\n");
        return 2;
    }
    try {
        counted.keepFolders({options.folder});
        FakeServices fakes;
        Program program(FakeServices::make(fakes));
        program.app.DataPath = options.folder;
        program.CommonDb = Database::open(commonDbPath(program));
        if (!loadSettings(program))
            throw std::runtime_error("the settings could not be loaded");
        if (!OpenSeasonByName(program, options.season))
            throw std::runtime_error("no such season there");
        Database& season = *program.season.SeasonDb;
        if (options.statements)
            sqlite3_trace_v2(season.handle(), SQLITE_TRACE_PROFILE, statements::profile, nullptr);
        if (options.journal)
            season.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        std::printf("journal mode %s, synchronous %lld\n",
            qPrintable(season.scalar(QStringLiteral("PRAGMA journal_mode")).toText()),
            static_cast<long long>(season.scalar(QStringLiteral("PRAGMA synchronous")).toInt64()));

        DiskGameFiles files;
        program.roster.TeamList = readAllTeams(season, 0);
        GetSchedData(program.pregame, season, false, SeasonFolder{program.app.DataPath, options.season}, files,
            QDate::currentDate());

        // The run itself posts nothing: each game is finished afterwards as the window finishes it.
        SeasonRunOptions run;
        run.runSeed = 1;
        run.gameLimit = options.games;
        run.rereadLists = false;
        run.endWhenNotPosted = false;
        run.finish = GameOverDefaults(program);
        run.finish.SaveStats = run.finish.SaveScoreSheet = run.finish.SaveBoxScore = false;
        GameOverOptions finish = GameOverDefaults(program);
        finish.SaveStats = true;
        finish.SaveScoreSheet = finish.SaveBoxScore = options.files;

        std::vector<double> cpu;
        std::vector<double> system;
        std::vector<double> syncs;
        std::vector<double> everySync;
        std::vector<double> readAhead;
        std::vector<double> closing;
        // A posting keeps the clubs' rows for the next one: a club's first game of the run reads them.
        std::vector<double> firstOfAClub;
        std::vector<double> clubsKept;
        std::set<std::int32_t> clubsPosted;
        int refused = 0;
        SeasonRunner runner(program, run);
        runner.run([&](const PlayedGame&) {
            if (options.nothingKept)
                program.season.KeptRows.reset();
            if (options.readAhead) {
                const double readStart = processCpuMs();
                ReadAheadPostingRows(program);
                readAhead.push_back(processCpuMs() - readStart);
            }
            const long syncsBefore = counting::syncs;
            const long everyBefore = diskSyncs();
            const double start = processCpuMs();
            const double systemStart = systemCpuMs();
            statements::on = true;
            GameOverRunner gameOver(program, files);
            const GameOverOutcome outcome = gameOver.finish(finish);
            statements::on = false;
            cpu.push_back(processCpuMs() - start);
            // The window writes the rows the posting left in the journal as it closes.
            const double closeStart = processCpuMs();
            WriteKeptPostingRows(program);
            closing.push_back(processCpuMs() - closeStart);
            const std::int32_t teams[] = {program.game.Visitor.TeamIdx, program.game.Home.TeamIdx};
            const bool kept = clubsPosted.count(teams[0]) != 0 && clubsPosted.count(teams[1]) != 0;
            (kept ? clubsKept : firstOfAClub).push_back(cpu.back());
            clubsPosted.insert(std::begin(teams), std::end(teams));
            system.push_back(systemCpuMs() - systemStart);
            syncs.push_back(double(counting::syncs - syncsBefore));
            everySync.push_back(double(diskSyncs() - everyBefore));
            if (!outcome.posted())
                ++refused;
        });
        if (cpu.empty())
            throw std::runtime_error("no game was played");
        std::printf("%zu games finished and posted%s (%d refused)\n", cpu.size(),
            options.files ? " with their result files" : "", refused);
        report("cpu", cpu, "ms");
        if (!firstOfAClub.empty() && !clubsKept.empty()) {
            std::printf("of which %zu were a club's first game of the run and %zu games of clubs posted before:\n",
                firstOfAClub.size(), clubsKept.size());
            report("  first", firstOfAClub, "ms");
            report("  kept", clubsKept, "ms");
        }
        if (!readAhead.empty())
            report("read ahead", readAhead, "ms");
        report("closing", closing, "ms");
        report("system", system, "ms");
        report("syncs", syncs, "");
        report("every sync", everySync, "");
        if (options.statements)
            statements::report(cpu.size());
        const double games = double(cpu.size());
        counted.report({{QStringLiteral("finishing a game"), {QStringLiteral("GameOverRunner::finish")}, games},
            {QStringLiteral("reading ahead"), {QStringLiteral("ReadAheadPostingRows")}, games},
            {QStringLiteral("writing the rows as the window closes"), {QStringLiteral("WriteKeptPostingRows")},
                games}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screen_posting_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
