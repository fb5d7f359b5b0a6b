// Importing a worksheet as a team.
#include "transfer/excel/ImportSeasonFlow.h"

#include "data/SeasonActivation.h"
#include "data/SeasonDatabaseUpgrade.h"
#include "league/organiser/NewTeam.h"
#include "league/seasons/SeasonCreation.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "league/seasons/UnlistedSeasons.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/DbError.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/excel/FindRowBlocks.h"
#include "transfer/excel/ImportSheetBatters.h"
#include "transfer/excel/ImportSheetPitchers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Imports a worksheet as a team in an order that keeps refusals without effect: the entries are
// checked, the season is found, the sheet is read, and only then are players and team written in
// one transaction. An existing season is written through season_. A new one is built by AsideBuild
// in a file of its own, which after the commit is moved to the season's folder, listed in the
// common database and opened as season_. A return before the move leaves the file to AsideBuild's
// destructor, which removes it.
const QString AsideName = QStringLiteral("~Excel import.mdb");

ImportRefusal failure(const QString& message)
{
    return {message, ExcelImportTitle, std::nullopt};
}

ImportRefusal teamRefusal(const NewTeamRefusal& refused)
{
    // Stays the answer for a refusal about any field other than the two names.
    ImportBox box = ImportBox::TeamID;
    if (refused.field == NewTeamField::ShortName)
        box = ImportBox::TeamShortName;
    else if (refused.field == NewTeamField::FullName)
        box = ImportBox::TeamFullName;
    // The title hangs on the exact wording of the message, so changing that text in
    // validateNewTeam changes the title too.
    const QString title = refused.message == QLatin1String("Invalid Team ID.") ? QStringLiteral("Add Team to Season")
                                                                               : ExcelImportTitle;
    return {refused.message, title, box};
}

// A new season's database while its first team is written: a copy of the template beside the
// seasons, removed unless it is put in place.
class AsideBuild {
public:
    explicit AsideBuild(const QString& dataPath)
        : path_(QDir(data08Path(dataPath)).filePath(AsideName))
    {
    }
    ~AsideBuild()
    {
        // The database is closed first, since Windows does not normally delete a file that is
        // open.
        db_.reset();
        if (!placed_)
            QFile::remove(path_);
    }

    QString make(const QString& dataPath)
    {
        // Clears the name first, so that nothing of an earlier build can be taken for this one.
        QFile::remove(path_);
        if (const QString problem = readyTemplateDatabase(dataPath); !problem.isEmpty())
            return problem;
        const SeasonResult copied = copyFileWhole(templateDatabasePath(dataPath), path_);
        if (!copied.ok())
            return copied.error;
        try {
            // The upgrade runs on the copy, so it does not change the template.
            db_ = Database::open(path_);
            UpgradeSeasonDatabase(*db_);
        } catch (const DbError& error) {
            return error.message();
        }
        return {};
    }
    // Valid only after make() has returned an empty text and until place() closes the database;
    // outside that span db_ is null.
    Database& db() { return *db_; }

    // Closes the build and moves it to the season's file in its folder, marked as not yet listed
    // (UnlistedSeasons.h) until listed() says it is: a start after a kill in between takes it away.
    QString place(const QString& dataPath, const QString& seasonName)
    {
        // Closed before the rename below, which an open file would block on Windows.
        db_.reset();
        folder_ = seasonFolderPath(dataPath, seasonName);
        // The folder of a season deleted before may hold its archives and nothing of a season.
        folderIsNew_ = !QFileInfo(folder_).isDir() || holdsOnlyArchives(folder_);
        // folderIsNew_ has to be settled before this call, because afterwards the folder exists in
        // either case, and the flag decides what unplace() may remove.
        if (!QDir().mkpath(folder_))
            return seasonFolderNotMadeText(folder_);
        QString reason;
        // The mark goes in before the database. In the other order, a kill between the two would
        // leave a season file that nothing shows as unlisted.
        if (!markSeasonUnlisted(folder_, seasonName, folderIsNew_, &reason)) {
            unplace();
            return QStringLiteral("The folder %1 cannot be written: %2").arg(folder_, reason);
        }
        // QFile::rename does not overwrite, so a database already at that path makes this step
        // fail and is not replaced.
        if (!QFile::rename(path_, seasonDbFilePath(dataPath, seasonName))) {
            unplace();
            return QStringLiteral("The season's database cannot be put in %1.").arg(folder_);
        }
        placed_ = true;
        // SQLite would take journal files left by an earlier database of this name as belonging to
        // the new one.
        removeDatabaseCompanions(seasonDbFilePath(dataPath, seasonName));
        return {};
    }
    void listed() { markSeasonListed(folder_); }
    // Takes away what place() put in the season's folder, the folder too when it made it.
    void unplace()
    {
        // In a folder that held more than archives before, only the mark is taken away. A database
        // already moved there stays, and the caller has to remove it.
        if (folderIsNew_)
            (void)removeFolderKeepingArchives(folder_);
        else
            markSeasonListed(folder_);
    }

private:
    QString path_;
    std::unique_ptr<Database> db_;
    bool placed_ = false;
    QString folder_;
    bool folderIsNew_ = false;
};

void writeRows(Database& db, const QString& table, const std::vector<ImportedRow>& rows)
{
    // The condition 0 matches no row, so the recordset serves for adding without fetching the
    // players already in the table.
    Recordset recordset = db.openTable(table, {.where = QStringLiteral("0")});
    for (const ImportedRow& row : rows)
        row.addTo(recordset);
}

} // namespace

void removeAbandonedWorkbookImport(const QString& dataPath)
{
    const QString path = QDir(data08Path(dataPath)).filePath(AsideName);
    // These are the endings SQLite gives its rollback journal, write-ahead log and shared-memory
    // files. Removing a file that does not exist only returns false, so a start with nothing left
    // over passes quietly.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

ExcelSeasonImport::ExcelSeasonImport(Program& program)
    : program_(program)
{
}

ExcelSeasonImport::~ExcelSeasonImport() = default;

QString ExcelSeasonImport::chooseSeason(const QString& name)
{
    // The old season is let go before the new one is opened. If opening fails, season_ stays empty
    // while SelectedSeasonName keeps the new name, and an import under that name tries to open it
    // again.
    season_.reset();
    SelectedSeasonName = name;
    SeasonContextOpening opening = openSeasonContext(program_, name);
    season_ = std::move(opening.context);
    return opening.error;
}

SheetImportOutcome ExcelSeasonImport::ImportTeamSheet(
    const XlsxSheet& sheet, const ImportEntries& entries, const std::function<int()>& roll216)
{
    // The batters' chart colours are read from the sheet too, so with damaged styles even
    // correctly typed rows would import wrong colours.
    if (const QString problem = sheetColoursProblem(sheet); !problem.isEmpty())
        return {failure(problem), {}};
    RowBlocks rows;
    if (auto refused = checkImportRows(entries, rows))
        return {refused, {}};
    if (auto refused = checkImportSeasonName(entries.SeasonName))
        return {refused, {}};
    if (const QString tooLong = seasonPathTooLongText(program_.app.DataPath, entries.SeasonName); !tooLong.isEmpty())
        return {ImportRefusal{tooLong, ExcelImportTitle, ImportBox::SeasonName}, {}};

    const QString& dataPath = program_.app.DataPath;
    // A name listed but for case, blanks or dots at its end is that season: its folder is the one
    // this name would take on a disk formatted FAT, and the list reads the two alike.
    QString listed;
    try {
        listed = listedSeasonName(*program_.CommonDb, entries.SeasonName);
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmImportExcel,ImportTeamSheet,"), error);
        return {failure(QStringLiteral("The team could not be imported: %1").arg(error.message())), {}};
    }
    // The listed spelling wins over the typed one: with "League A" listed, "league a" imports into
    // that season and does not make a second one.
    const QString seasonName = listed.isEmpty() ? entries.SeasonName : listed;
    if (!season_ || SelectedSeasonName != seasonName) {
        season_.reset();
        SelectedSeasonName = seasonName;
        // Without a database file season_ stays empty, and the steps below take that as the sign
        // of a new season.
        if (QFileInfo(seasonDatabasePath(dataPath, SelectedSeasonName)).isFile()) {
            SeasonContextOpening opening = openSeasonContext(program_, SelectedSeasonName);
            if (!opening.context)
                return {failure(opening.error), {}};
            season_ = std::move(opening.context);
        }
    }

    // Declared outside the branch so that it lives through the writing and placing. For an
    // existing season make() is not called and nothing is built.
    AsideBuild aside(dataPath);
    if (!season_) {
        const QString made = aside.make(dataPath);
        if (!made.isEmpty())
            return {failure(QStringLiteral("The season %1 cannot be made: %2").arg(SelectedSeasonName, made)), {}};
    }
    // For a new season this reference dies when place() closes the build, so db must not be used
    // after the commit.
    Database& db = season_ ? season_->db() : aside.db();
    const NewTeamEntry team{entries.TeamID, entries.TeamShortName, entries.TeamFullName};
    QString passedOver; // the rating cells not read, for the person to be told
    try {
        if (auto refused = validateNewTeam(db, team))
            return {teamRefusal(*refused), {}};
        const std::vector<ImportedRow> batters
            = ImportSheetBatters(sheet, rows.BatterStartRow, rows.BatterEndRow, team.teamID, roll216);
        const std::vector<ImportedRow> pitchers = ImportSheetPitchers(sheet, rows, team.teamID);
        // Rows that name nobody would make a team without players, which no game can field.
        if (batters.empty() && pitchers.empty())
            return {ImportRefusal{QStringLiteral("No batter or pitcher was found in the rows given: nothing was "
                                                 "imported. Enter the rows of the sheet's batters and pitchers in "
                                                 "the boxes and import again."),
                        ExcelImportTitle, ImportBox::BatterStartingRow},
                {}};
        // These point into batters and pitchers, which must not change while players is in use.
        std::vector<const ImportedRow*> players;
        for (const auto* group : {&batters, &pitchers})
            for (const ImportedRow& player : *group)
                players.push_back(&player);
        passedOver = passedOverRatingsNotice(sheet.name(), players);
        // Begun only after both readers have run, since they can throw SheetRefusal: a cell they
        // refuse is reported before a row is written.
        Transaction transaction(db);
        writeRows(db, QStringLiteral("ZOLTBatters"), batters);
        writeRows(db, QStringLiteral("ZOLTPitchers"), pitchers);
        AddTeam(db, team);
        transaction.commit();
    } catch (const SheetRefusal& refused) {
        return {failure(refused.message()), {}};
    } catch (const DbError& error) {
        WriteErrorLog(program_, QStringLiteral("frmImportExcel,ImportTeamSheet,"), error);
        return {failure(QStringLiteral("The team could not be imported: %1").arg(error.message())), {}};
    }

    // Coming after the commit, this puts the database in the season's folder only once it holds
    // its first team.
    if (!season_) {
        const QString placed = aside.place(dataPath, SelectedSeasonName);
        if (!placed.isEmpty())
            return {failure(placed), {}};
        try {
            AddOrReuseSeasonRecord(*program_.CommonDb, SelectedSeasonName);
            // The mark comes off only after the record is written. If writing it throws, the mark
            // is still there while the catch below undoes the placing.
            aside.listed();
        } catch (const DbError& error) {
            // Removed here separately because unplace() would leave the database in a folder that
            // was not new.
            QFile::remove(seasonDbFilePath(dataPath, SelectedSeasonName));
            aside.unplace();
            WriteErrorLog(program_, QStringLiteral("frmImportExcel,CreateImportSeason,"), error);
            return {
                failure(QStringLiteral("The season %1 cannot be listed: %2").arg(SelectedSeasonName, error.message())),
                {}};
        }
        SeasonContextOpening opening = openSeasonContext(program_, SelectedSeasonName);
        season_ = std::move(opening.context);
    }
    return {std::nullopt,
        entries.TeamShortName + QStringLiteral(" have been imported to ") + SelectedSeasonName
            + QStringLiteral(" season.") + (passedOver.isEmpty() ? QString() : QStringLiteral("\n\n") + passedOver)};
}
