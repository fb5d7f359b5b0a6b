// The start-up steps.
#include "app/Startup.h"

#include "app/DataFolderSetup.h"
#include "app/GameSettingsLoader.h"
#include "data/SettingsTablesUpgrade.h"
#include "league/seasons/SeasonArchiveIntake.h"
#include "league/seasons/UnlistedSeasons.h"
#include "platform/db/DbError.h"
#include "platform/db/OpenFileLimit.h"
#include "platform/db/WriteOpenRefusal.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/excel/ImportSeasonFlow.h"
#include "transfer/lahman/AccessConversion.h"
#include "transfer/lahman/import/SeasonBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The unreadable settings named one a line in the start-up box; the rest are counted.
constexpr qsizetype NamedUnreadableSettings = 10;

// Shows a warning with an OK button. The colours are set before the box is asked for, as they are
// no part of the msgBox call.
void startupMessage(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
}

// Marks the start as failed, then logs the error under frmMain and the given procedure with `why`
// as its text. It answers false in every case, so that a step can end with "return
// startupError(...)".
bool startupError(Program& program, const QString& procedure, const DbError& error, const QString& why)
{
    program.app.StartupFailed = true;
    WriteErrorLog(program, windowErrorLocation(QStringLiteral("frmMain"), procedure), error.number(), why);
    return false;
}

// What keeps the common database from opening, with the file or folder named.
QString commonDbProblem(const Program& program, const DbError& error)
{
    // The causes are tried from the most particular to the most general, and the first that fits
    // is told. The order counts: a missing DATA08 folder also means a missing file, and a missing
    // file would otherwise be called damaged.
    const QString path = QDir::toNativeSeparators(commonDbPath(program));
    const QString data08 = QFileInfo(commonDbPath(program)).absolutePath();
    if (const QString tooDeep = dataFolderTooDeepText(program.app.DataPath); !tooDeep.isEmpty())
        return tooDeep;
    // Looked at before the file itself, so that the user is told to restore the whole folder and
    // not just one database.
    if (!QFileInfo(data08).isDir())
        return QStringLiteral("The data folder has no %1 folder (\"%2\"), so the common database \"%3\" cannot be "
                              "found. Restore the folder from a backup, or move the data folder \"%4\" aside so "
                              "that the program makes a new one.")
            .arg(QLatin1String(Data08Folder), QDir::toNativeSeparators(data08), path,
                QDir::toNativeSeparators(program.app.DataPath));
    if (!QFileInfo::exists(commonDbPath(program)))
        return QStringLiteral("The common database \"%1\" is missing. Restore it from a backup.").arg(path);
    // The file is there but held by another program. The advice is to close that program;
    // restoring a backup would be the wrong cure.
    if (error.code() == DbErrorCode::InUse)
        return QStringLiteral("%1 (%2). Close that program, then start Tarquel PC Baseball again.")
            .arg(inUseText(QStringLiteral("The common database"), path), error.message());
    // An open refused for what is no fault of the file (no more files may be opened) says so itself.
    if (error.namesItsPlace())
        return error.message();
    // What is left when the folder and file exist, nobody holds the file and the error does not
    // speak for itself. The database's own message goes along in brackets.
    return QStringLiteral("The common database \"%1\" cannot be opened: it is damaged or is no database (%2). "
                          "Restore it from a backup.")
        .arg(path, error.message());
}

// An empty path means that nothing unwritable was found. The error number stays 0 for a database
// opened read-only, since no file was tried there.
struct UnwritablePlace {
    QString path;
    int systemError = 0; // why a file could not be made there
};

// The first place of the data folder the program cannot write: the DATA08 folder (a file cannot
// be made there) or the common database (opened read-only). Empty when both can be written.
UnwritablePlace unwritablePlace(const Program& program)
{
    const QString data08 = QFileInfo(commonDbPath(program)).absolutePath();
    // Making a file is the test, as it meets permissions, a full disk and a read-only volume
    // alike. Qt puts a unique name in place of the X's and removes the file when `probe` goes out
    // of scope.
    QTemporaryFile probe(data08 + QStringLiteral("/.write-test-XXXXXX"));
    // Cleared first, so that an open that fails without setting errno reports 0 and not the number
    // of some earlier failure.
    errno = 0;
    if (!probe.open())
        return {data08, errno};
    // Before the common database is open the folder alone is tested, so the check can be made at
    // either time.
    if (program.CommonDb && program.CommonDb->isReadOnly())
        return {commonDbPath(program)};
    return {};
}

} // namespace

// Must come before the other steps, which build their paths from DataPath. A failure here leaves
// DataPath and StartupFailed as they were.
bool DetermineDataPath(Program& program)
{
    const auto dataFolder = resolveDataFolder();
    if (!dataFolder) {
        startupMessage(
            program, QStringLiteral("Unable to resolve Tarquel PC Baseball data folder - please contact Tarquel."));
        return false;
    }
    program.app.DataPath = *dataFolder;
    return true;
}

bool CreateDataFolder(Program& program, bool* created, QWidget* splash)
{
    std::function<void()> drawSplash;
    // Lets the splash repaint during a long build while clicks and keys are held back, so that no
    // input handler runs halfway through the set-up. Without a splash the function stays empty.
    if (splash)
        drawSplash = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const auto setup = createDataFolderIfMissing(program.app.DataPath, programFolder(), drawSplash);
    // Told before the error is looked at, so the caller gets its answer on a failed set-up too.
    if (created)
        *created = setup.created;
    if (!setup.error.isEmpty()) {
        // The splash is hidden first, as the message would otherwise open under it.
        if (splash)
            splash->hide();
        program.app.StartupFailed = true;
        startupMessage(program, setup.error);
        return false;
    }
    // A season import that a crash interrupted leaves its temporary file behind.
    removeAbandonedSeasonBuilds(program.app.DataPath);
    // The clean-up runs on each start that gets this far, not just on the one that made the
    // folder. The caller must hold the single-copy lock, or another copy's running import could
    // lose its files.
    removeAbandonedWorkbookImport(program.app.DataPath);
    removeAbandonedArchiveUnpack(program.app.DataPath);
    removeAbandonedConversionFolders();
    return true;
}

QString commonDbPath(const Program& program)
{
    // The one place that builds this path; the open, the write check and the messages call it.
    // DataFolderUnwritableText compares paths made here, so they must be built alike.
    return joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\")) + QLatin1String(CommonDbFileName);
}

QString commonDbTempPath(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\ZOLT Common Temp.mdb"));
}

bool OpenCommonFile(Program& program)
{
    try {
        program.CommonDb = Database::open(commonDbPath(program));
    } catch (const DbError& error) {
        // The reason is worked out from the disk as it stands after the failed open, and CommonDb
        // has not been assigned.
        return startupError(program, QStringLiteral("OpenZOLTCommon"), error, commonDbProblem(program, error));
    }
    // A season import killed between putting the season in place and listing it leaves a season
    // no window can list or delete.
    try {
        // Needs the database just opened, as its seasons list decides which seasons on disk are
        // unlisted. An error from either call ends this clean-up but not the start, so true is
        // still answered.
        removeUnlistedSeasons(program.app.DataPath, *program.CommonDb);
        removeAbandonedYearEffects(program.app.DataPath, *program.CommonDb);
    } catch (const DbError&) {
        // A common database without its seasons list fails the activation, which says so.
    }
    return true;
}

QString DataFolderUnwritableText(const Program& program)
{
    // Tested once and kept, so that the text speaks of the same place and the same system error
    // throughout.
    const UnwritablePlace unwritable = unwritablePlace(program);
    const QString& place = unwritable.path;
    if (place.isEmpty())
        return {};
    // A folder the program may make no file in only because it holds as many open as it may.
    if (isOpenFileLimit(unwritable.systemError))
        return QStringLiteral("Tarquel PC Baseball cannot make a file in its data folder \"%1\": the program may open "
                              "no more files at once (%2).\nStart the program again with a higher limit on open files "
                              "(ulimit -n).")
            .arg(QDir::toNativeSeparators(place), QString::fromLocal8Bit(std::strerror(unwritable.systemError)));
    // Distinguishes the database from the folder by its path. A reason recorded when the file was
    // opened, if there is one, is told in place of the general read-only text; without one the
    // code falls through to that text below.
    if (program.CommonDb && place == commonDbPath(program))
        if (const std::optional<QString> refused = writeOpenRefusal(program.CommonDb->handle()))
            return QStringLiteral("Tarquel PC Baseball cannot write to its data folder: %1, so no game, setting or "
                                  "season could be saved.\nCheck the disk, then start the program again.")
                .arg(writeOpenRefusalText(place, *refused));
    return QStringLiteral("Tarquel PC Baseball cannot write to its data folder: \"%1\" is read-only, so no game, "
                          "setting or season could be saved.\nMake it writable and start the program again.")
        .arg(QDir::toNativeSeparators(place));
}

// Gives the answer a box: an empty text means writable. StartupFailed is not set here, so the
// caller has to act on the false.
bool CheckDataFolderWritable(Program& program)
{
    const QString unwritable = DataFolderUnwritableText(program);
    if (unwritable.isEmpty())
        return true;
    startupMessage(program, unwritable);
    return false;
}

bool screenHoldsTheWindows(QSize screenPixels, int textDpi)
{
    // The three conditions must hold together. 1024 x 768 at 96 fits exactly; 1280 x 720 fails by
    // its height, and 1920 x 1080 at 120 by its text.
    return screenPixels.width() >= MinimumScreenWidth && screenPixels.height() >= MinimumScreenHeight
        && textDpi <= LayoutTextDpi;
}

bool checkScreenSize(Program& program, QSize screenPixels, int textDpi)
{
    // Stored before the test, so the size is known even when the start is refused.
    program.app.ScreenWidth = screenPixels.width();
    program.app.ScreenHeight = screenPixels.height();
    if (screenHoldsTheWindows(screenPixels, textDpi))
        return true;
    startupMessage(program,
        QStringLiteral("Tarquel PC Baseball requires minimum display properties to ensure that screens can be "
                       "displayed correctly.\nPlease ensure that your screen resolution is at least 1024 "
                       "(width) x 768 (height). \nThis error can also occur with the Windows option for Large "
                       "text and other items - please try a smaller setting."));
    return false;
}

void reportSecondCopy(Program& program)
{
    startupMessage(program, QStringLiteral("Tarquel PC Baseball is already running"));
}

bool loadSettings(Program& program)
{
    // Words a failure of either step below alike, with the database's path and the error's own
    // message.
    const auto inCommonDb = [&](const DbError& error) {
        return QStringLiteral("The settings in the common database \"%1\" cannot be read: %2")
            .arg(QDir::toNativeSeparators(commonDbPath(program)), error.message());
    };
    try {
        // The upgrade must come before the load, which reads the tables in the form this leaves
        // them. A failure ends the step before any setting is loaded.
        UpgradeGameSettings(*program.CommonDb);
    } catch (const DbError& error) {
        return startupError(program, QStringLiteral("UpgradeGameSettings"), error, inCommonDb(error));
    }
    QStringList unreadable;
    try {
        unreadable = LoadGameSettings(program);
    } catch (const DbError& error) {
        return startupError(program, QStringLiteral("LoadGameSettings"), error, inCommonDb(error));
    }
    // Unreadable settings do not stop the start: they have taken their defaults, the user is told,
    // and true is answered.
    if (!unreadable.isEmpty()) {
        // A row edited in bulk may hold dozens: a line for each would run the box off the screen.
        QStringList named = unreadable.mid(0, NamedUnreadableSettings);
        // With 12 lines, 10 are named and the last reads "and 2 more fields"; with 11 it takes the
        // singular; with 10 or fewer mid() returns the whole list and no count is added.
        if (const qsizetype more = unreadable.size() - named.size(); more == 1)
            named << QStringLiteral("and 1 more field that holds no number takes its new-folder value");
        else if (more > 1)
            named << QStringLiteral("and %1 more fields that hold no number take their new-folder value").arg(more);
        QString message
            = QStringLiteral("The settings in the common database \"%1\" hold what cannot be read:\n%2.\nThe "
                             "program plays with these values until the Game Play Settings are saved.")
                  .arg(QDir::toNativeSeparators(commonDbPath(program)), named.join(QStringLiteral(";\n")));
        // The prefix is the one LoadScreenSettings puts before its field names. The whole list is
        // searched, not just the lines named, so the sentence also appears when the screen fields
        // are among those merely counted.
        if (std::any_of(unreadable.begin(), unreadable.end(),
                [](const QString& line) { return line.startsWith(QLatin1String("ScreenSettings.")); }))
            message += QStringLiteral(" The window states and switches are written back as used when the program "
                                      "is left.");
        startupMessage(program, message);
    }
    return true;
}
