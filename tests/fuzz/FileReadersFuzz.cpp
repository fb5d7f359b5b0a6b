// The readers of the files a person, or a damaged disk, hands the program: the first byte of the
// input chooses the reader, the rest is the file. A reader may refuse the file with a message; it
// may not crash, hang or raise anything else, and what it refuses leaves nothing behind.
#include "fuzz/FuzzEntries.h"

#include "data/DefensiveErasFile.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "game/save/SavedGame.h"
#include "game/save/SavedGameSeal.h"
#include "platform/db/DbError.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/TextFiles.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/zip/ZipWriter.h"
#include "settings/schedule/RetroScheduleImport.h"
#include "settings/schedule/ScheduledLineupImport.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportSheetBatters.h"
#include "transfer/excel/ImportSheetPitchers.h"
#include "transfer/excel/ImportedRow.h"
#include "transfer/excel/SheetPreview.h"
#include "transfer/lahman/CsvFolderCatalogue.h"
#include "transfer/lahman/StagingCopy.h"
#include "transfer/lahman/StagingTables.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// Tables the Lahman files of one input stand for, in the order of its form-feed-split parts.
const char* const LahmanFiles[]
    = {"Batting", "Pitching", "Fielding", "People", "Teams", "TeamsFranchises", "FieldingOF", "FieldingOFsplit"};

// A data folder with a season of two clubs that play each other in April 1985, the staging tables
// of a Lahman import, and the scratch files an input is written to. Made once.
struct Scratch {
    // The steps build on each other: the clubs come first, then the games that name their indexes,
    // and last the rosters and game list read back from the season for the lineup import.
    Scratch()
        : program(folder.makeProgram())
    {
        season = Database::open(folder.addSeason(QStringLiteral("Fuzz"), true));
        const GameReadyTeam home = addGameReadyTeam(*season, QStringLiteral("NYA"), QStringLiteral("New York"));
        const GameReadyTeam visitors = addGameReadyTeam(*season, QStringLiteral("BOS"), QStringLiteral("Boston"));
        // Makes 23 games, one a day. The day is padded to two digits, so 8 gives 04/08/1985.
        for (int day = 8; day <= 30; ++day)
            SeasonBuilder(*season).addScheduledGame(
                QStringLiteral("04/%1/1985").arg(day, 2, 10, QLatin1Char('0')), visitors.teamIdx, home.teamIdx);
        teams.push_back({1, home.teamIdx, home.teamId, 1985, QStringLiteral("New York"), QStringLiteral("NYA")});
        teams.push_back({1, visitors.teamIdx, visitors.teamId, 1985, QStringLiteral("Boston"), QStringLiteral("BOS")});
        lineups.teamID = home.teamId;
        lineups.teamIdx = home.teamIdx;
        RosterLoadRules rules;
        lineups.batters = readTeamBatters(*season, home.teamId, rules, {});
        lineups.pitchers = readTeamPitchers(*season, home.teamId, rules);
        lineups.games = LoadTeamGames(*season, home.teamIdx, false);
        // Points at this object's own member, so a copied request still shares the one string, and
        // the Scratch must stay where it is.
        lineups.LastMatchedDate = &lastMatched;
        staging = Database::create(folder.path() + QStringLiteral("/staging.db"));
        createStagingTables(*staging);
        lahmanFolder = folder.path() + QStringLiteral("/lahman");
    }

    // Replaces what an earlier input left under that name and returns the full path. It aborts
    // when the write fails, because the reader would otherwise be tested on something other than
    // the input.
    QString file(const QByteArray& bytes, const QString& name)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            std::abort();
        return path;
    }

    // Declared first because makeProgram() and the paths below need it. It is also destroyed last,
    // after the databases have closed.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<Database> season;
    std::vector<TeamListEntry> teams;
    LineupImportRequest lineups;
    QString lastMatched;
    std::unique_ptr<Database> staging;
    QString lahmanFolder;
};

// The object lives on between inputs, so the functions below roll back or overwrite what they
// change; otherwise a result would depend on the inputs before it.
Scratch& scratch()
{
    static Scratch made;
    return made;
}

// Changes the season's rows took, uncommitted ones included.
qint64 changes(Database& season)
{
    // SQLite counts from the opening of the connection and does not go back on a rollback, so a
    // single reading says nothing; callers compare two from the same connection.
    return season.scalar(QStringLiteral("SELECT total_changes()")).toInt64();
}

// Runs the import inside a transaction that is rolled back whether it was accepted, refused or
// raised a DbError, so the next input finds the season as it was. A DbError counts as a fault,
// since a bad file should end in a refusal.
void retroSchedule(FuzzOutcome& outcome, const QByteArray& bytes, RetroFileKind kind)
{
    Scratch& s = scratch();
    const QString path = s.file(bytes, QStringLiteral("schedule.txt"));
    s.season->beginTrans();
    const qint64 before = changes(*s.season);
    try {
        const ScheduleImportResult result = importRetroFile(*s.season, s.teams, path, kind);
        // The conditional picks which of the two counters the increment applies to; the other
        // functions here use the same form.
        ++(result.succeeded ? outcome.accepted : outcome.refused);
        // A refusal needs a message and an unchanged count. The count is read before the rollback,
        // which would undo the rows and hide the evidence.
        if (!result.succeeded && (result.message.isEmpty() || changes(*s.season) != before))
            outcome.faults << QStringLiteral("schedule refused, yet the season changed or no reason given");
    } catch (const DbError& error) {
        outcome.faults << QStringLiteral("the schedule raised a database error: ") + error.message();
    }
    s.season->rollback();
}

void lineupImport(FuzzOutcome& outcome, const QByteArray& bytes)
{
    Scratch& s = scratch();
    // A file that yields no text ends the run here, counted neither as accepted nor as refused.
    const std::optional<QString> text = readTextFile(s.file(bytes, QStringLiteral("log.txt")));
    if (!text)
        return;
    // Copied so that this input's log text does not stay in the shared request. The date string is
    // shared through the pointer all the same, which is why it is cleared for each input.
    LineupImportRequest request = s.lineups;
    request.logText = *text;
    s.lastMatched.clear();
    s.season->beginTrans();
    const qint64 before = changes(*s.season);
    try {
        const LineupImportResult result = ImportScheduledLineups(*s.season, request);
        ++(result.refusal.isEmpty() ? outcome.accepted : outcome.refused);
        if (!result.refusal.isEmpty() && changes(*s.season) != before)
            outcome.faults << QStringLiteral("lineups refused, yet the season changed");
    } catch (const DbError& error) {
        outcome.faults << QStringLiteral("the lineups raised a database error: ") + error.message();
    }
    s.season->rollback();
}

void lahmanFiles(FuzzOutcome& outcome, const QByteArray& bytes)
{
    Scratch& s = scratch();
    // Emptied first, because an input with fewer parts would otherwise be read together with files
    // left by the previous one.
    QDir(s.lahmanFolder).removeRecursively();
    QDir().mkpath(s.lahmanFolder);
    const QList<QByteArray> parts = bytes.split('\f');
    // Parts beyond the eighth are ignored, and missing ones leave their tables without a file:
    // "a\fb" writes Batting.csv and Pitching.csv.
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(LahmanFiles)); ++i)
        s.file(parts[i], QStringLiteral("lahman/%1.csv").arg(QLatin1String(LahmanFiles[i])));
    s.staging->beginTrans();
    try {
        CsvFolderCatalogue source(s.lahmanFolder);
        (void)copyIntoStaging(source, *s.staging);
        ++outcome.accepted;
    } catch (const LahmanReadError&) {
        ++outcome.refused;
    } catch (const DbError& error) {
        outcome.faults << QStringLiteral("the Lahman files raised a database error: ") + error.message();
    }
    // Undoes the copied rows, so that the staging tables are as before for the next input.
    s.staging->rollback();
}

// The parts of a workbook, split at form feeds, each its name's line and then its bytes, packed
// as the archive a spreadsheet writes: the damage then reaches the XML past the archive's checks.
QString packedWorkbook(const QByteArray& bytes, const QString& path)
{
    ZipWriter package;
    for (const QByteArray& part : bytes.split('\f')) {
        // A part without a newline becomes an entry with no content.
        const qsizetype lineEnd = part.indexOf('\n');
        (void)package.addData(
            QString::fromUtf8(part.left(lineEnd)), lineEnd < 0 ? QByteArray() : part.mid(lineEnd + 1));
    }
    // The old package goes first, so that a failed write cannot leave the previous input's
    // workbook to be read.
    QFile::remove(path);
    // write() gives a result that tests true on failure, hence the order of the two choices. The
    // empty path tells the caller to drop this input.
    return package.write(path) ? QString() : path;
}

void chartWorkbook(FuzzOutcome& outcome, const QByteArray& bytes, bool packParts)
{
    Scratch& s = scratch();
    QString error;
    const QString path = packParts ? packedWorkbook(bytes, s.folder.path() + QStringLiteral("/charts.xlsx"))
                                   : s.file(bytes, QStringLiteral("charts.xlsx"));
    if (path.isEmpty())
        return;
    const std::unique_ptr<XlsxWorkbook> workbook = XlsxWorkbook::open(path, error);
    if (!workbook) {
        ++outcome.refused;
        if (error.isEmpty())
            outcome.faults << QStringLiteral("workbook refused without a reason");
        return;
    }
    // Counts by sheet, not by workbook: one file with three sheets can add two to accepted and one
    // to refused.
    for (const QString& name : workbook->sheetNames()) {
        const XlsxSheet* sheet = workbook->sheet(name, error);
        if (!sheet) {
            ++outcome.refused;
            continue;
        }
        (void)sheetPreview(*sheet, 60, PreviewLastColumn);
        const RowBlocks rows = FindRowBlocks(*sheet);
        (void)rowBlocksProblem(*sheet, rows);
        try {
            // Imports run just for a block that was found, with its start at row 1 or later and
            // its end not before it; a block from row 5 to row 5 is one row. A refusal by either
            // import makes the whole sheet count as refused, even if the batters went through.
            if (rows.BatterStartRow > 0 && rows.BatterEndRow >= rows.BatterStartRow)
                (void)ImportSheetBatters(
                    *sheet, rows.BatterStartRow, rows.BatterEndRow, QStringLiteral("NYA"), [] { return 108; });
            if (rows.StarterStartRow > 0 && rows.StarterEndRow >= rows.StarterStartRow)
                (void)ImportSheetPitchers(*sheet, rows, QStringLiteral("NYA"));
            ++outcome.accepted;
        } catch (const SheetRefusal&) {
            ++outcome.refused;
        }
    }
}

void savedGame(FuzzOutcome& outcome, const QByteArray& bytes, bool seal)
{
    // Sealed here, the lines get past the end record to the reader.
    const SavedGameParse parse = ParseSavedGame(seal ? sealSavedGame(bytes) : bytes);
    // Whether a game was produced decides the count; without one, the parser must say why.
    ++(parse.saved ? outcome.accepted : outcome.refused);
    if (!parse.saved && parse.fault.isEmpty())
        outcome.faults << QStringLiteral("saved game refused without a reason");
}

void defensiveEras(FuzzOutcome& outcome, const QByteArray& bytes)
{
    const DefensiveErasFile read = readDefensiveErasFile(scratch().file(bytes, QStringLiteral("DefensiveEras.txt")));
    ++(read.error.isEmpty() ? outcome.accepted : outcome.refused);
    if (!read.error.isEmpty() && !read.records.empty())
        outcome.faults << QStringLiteral("eras file refused, yet records kept");
    // A record needs one value for each of the 254 fields of the defensive eras table, so a
    // shorter or longer one is a fault even in an accepted file.
    for (const std::vector<Value>& record : read.records)
        if (record.size() != 254)
            outcome.faults << QStringLiteral("an eras record of %1 values").arg(record.size());
}

// This reader reports no refusal, so each input counts as accepted; the test is that loading and
// one lookup come to an end.
void iniFile(FuzzOutcome& outcome, const QByteArray& bytes)
{
    const IniFile ini = IniFile::load(scratch().file(bytes, QStringLiteral("settings.ini")));
    (void)ini.value(QStringLiteral("Section1"), QStringLiteral("VQMFunctions"), QString());
    ++outcome.accepted;
}

} // namespace

FuzzOutcome fuzzFileReaders(const QByteArray& input)
{
    FuzzOutcome outcome;
    // Without a first byte there is no reader to choose, so the outcome is returned with nothing
    // run.
    if (input.isEmpty())
        return outcome;
    const QByteArray bytes = input.mid(1);
    // Made unsigned because char may be signed: 0xFC would then be -4, whose remainder matches no
    // case, while 252 % 8 is 4 and chooses the workbook.
    const std::uint8_t reader = std::uint8_t(input[0]);
    switch (reader % 8) {
    case 0:
        retroSchedule(outcome, bytes, RetroFileKind::Schedule);
        break;
    case 1:
        retroSchedule(outcome, bytes, RetroFileKind::GameLog);
        break;
    case 2:
        lineupImport(outcome, bytes);
        break;
    case 3:
        lahmanFiles(outcome, bytes);
        break;
    case 4:
        // The remainder is used up by the choice of reader, so the next bit picks the variant: 4
        // passes the bytes as they are, and 12, with 12 / 8 % 2 = 1, packs them. For saved games,
        // 5 and 13 differ in the same way.
        chartWorkbook(outcome, bytes, reader / 8 % 2 == 1);
        break;
    case 5:
        savedGame(outcome, bytes, reader / 8 % 2 == 1);
        break;
    case 6:
        defensiveEras(outcome, bytes);
        break;
    default:
        iniFile(outcome, bytes);
        break;
    }
    return outcome;
}
