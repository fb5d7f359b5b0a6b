// First start: the data folder built from the program's own files.
#include "app/DataFolderSetup.h"

#include "data/schema/DatabaseFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DatabasePathLimit.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const dataFolders[] = {Data08Folder, "Sound Files", "Ballpark Images", "Player Images", "Team Images"};
// The program's own start-up sound, among the sounds it ships.
constexpr char ShippedIntroSound[] = "Intro.wav";
constexpr char FirstSeasonPendingMark[] = "~first season not yet built.txt";
// As long a name as the program gives a database in DATA08 (a season import's work file).
constexpr char LongestData08DatabaseName[] = "~Lahman import XXXXXX.mdb";
// A first start builds the folder under this name beside it.
constexpr char PartialSuffix[] = ".partial";

// Why the databases of a data folder at dataPath, built there under a name `suffix` longer, could
// not be opened for the length of their paths; empty when they fit.
QString tooDeepText(const QString& dataPath, QLatin1String suffix)
{
    if (!isDatabasePathTooLong(dataPath + suffix + QLatin1Char('/') + QLatin1String(Data08Folder) + QLatin1Char('/')
            + QLatin1String(LongestData08DatabaseName)))
        return {};
    return QStringLiteral("The data folder \"%1\" lies too deep in the disk's folders: its path is %2 bytes long, "
                          "and the databases in it would have paths longer than the %3 bytes the database engine "
                          "opens. Move the data folder to a folder with a shorter path, then start Tarquel PC "
                          "Baseball again.")
        .arg(QDir::toNativeSeparators(dataPath))
        .arg(QFileInfo(dataPath).absoluteFilePath().toUtf8().size())
        .arg(longestDatabasePath());
}

// "Cannot create the data folder "<dataPath>"" and why, for a failure to make `folder` (the
// folder the data folder is built in, or one in it): the file that stands in the way, or the
// system's reason.
QString folderRefusal(const QString& dataPath, const QString& folder)
{
    QFileInfo existing(folder);
    QString next = folder;
    while (!existing.exists() && !existing.isRoot()) {
        next = existing.absoluteFilePath();
        existing = QFileInfo(existing.absolutePath());
    }
    const QString start
        = QStringLiteral("Cannot create the data folder \"%1\"").arg(QDir::toNativeSeparators(dataPath));
    if (!existing.isDir())
        return start
            + QStringLiteral(": \"%1\" is not a folder.").arg(QDir::toNativeSeparators(existing.absoluteFilePath()));
    errno = 0;
    if (::mkdir(QFile::encodeName(next).constData(), 0777) == 0) {
        ::rmdir(QFile::encodeName(next).constData());
        return start + QLatin1Char('.');
    }
    return start + QStringLiteral(" (%1).").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

bool copyTree(const QString& from, const QString& to, const QString& dataPath, QString& error,
    const std::function<void()>& yieldToEvents)
{
    if (!QFileInfo(from).isDir())
        return true;
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            error = folderRefusal(dataPath, QFileInfo(target).absolutePath());
            return false;
        }
        QFile file(source);
        if (!file.copy(target)) {
            error = QStringLiteral("Cannot create the data folder \"%1\": the program's file \"%2\" could not be "
                                   "copied into it (%3).")
                        .arg(QDir::toNativeSeparators(dataPath), QDir::toNativeSeparators(source), file.errorString());
            return false;
        }
        yieldToEvents();
    }
    return true;
}

} // namespace

QString firstSeasonPendingPath(const QString& dataPath)
{
    return QDir(dataPath).filePath(
        QLatin1String(Data08Folder) + QLatin1Char('/') + QLatin1String(FirstSeasonPendingMark));
}

bool isFirstSeasonPending(const QString& dataPath)
{
    return QFileInfo::exists(firstSeasonPendingPath(dataPath));
}

void clearFirstSeasonPending(const QString& dataPath)
{
    QFile::remove(firstSeasonPendingPath(dataPath));
}

QString dataFolderTooDeepText(const QString& dataPath)
{
    return tooDeepText(dataPath, QLatin1String());
}

bool isDataFolderToBeMade(const QString& dataPath)
{
    // A folder the person made beforehand, with nothing in it, is made a data folder too.
    const QFileInfo existing(dataPath);
    if (!existing.exists())
        return true;
    // A folder whose listing cannot be read (the program may open no more files at once) would
    // read as empty, and be made a data folder over what it holds.
    return existing.isDir() && unlistableReason(dataPath).isEmpty()
        && QDir(dataPath).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

DataFolderSetupResult createDataFolderIfMissing(
    const QString& dataPath, const QString& programFolder, const std::function<void()>& yieldToEvents)
{
    if (!isDataFolderToBeMade(dataPath))
        return {};
    const bool emptyFolder = QFileInfo(dataPath).isDir();
    const QString partial = dataPath + QLatin1String(PartialSuffix);
    if (const QString tooDeep = tooDeepText(dataPath, QLatin1String(PartialSuffix)); !tooDeep.isEmpty())
        return {false, tooDeep};
    QDir(partial).removeRecursively();
    const auto fail = [&](const QString& error) {
        QDir(partial).removeRecursively();
        return DataFolderSetupResult{false, error};
    };
    for (const char* folder : dataFolders)
        if (const QString made = partial + QLatin1Char('/') + QLatin1String(folder); !QDir().mkpath(made))
            return fail(folderRefusal(dataPath, made));
    QString error;
    const auto yield = [&yieldToEvents] {
        if (yieldToEvents)
            yieldToEvents();
    };
    if (!copyTree(programFolder + QStringLiteral("/datafolder"), partial, dataPath, error, yield))
        return fail(error);
    const QString data08 = partial + QLatin1Char('/') + QLatin1String(Data08Folder) + QLatin1Char('/');
    try {
        createCommonDatabase(data08 + QLatin1String(CommonDbFileName));
        yield();
        if (QFileInfo::exists(partial + QStringLiteral("/Sound Files/") + QLatin1String(ShippedIntroSound)))
            Database::open(data08 + QLatin1String(CommonDbFileName))
                ->execute(
                    QStringLiteral("UPDATE GameSettings SET IntroSound = ?"), {QString::fromLatin1(ShippedIntroSound)});
        yield();
        createSeasonDatabase(data08 + QLatin1String(BaseDbFileName));
    } catch (const DbError& dbError) {
        return fail(dbError.message());
    }
    QFile mark(firstSeasonPendingPath(partial));
    if (!mark.open(QIODevice::WriteOnly))
        return fail(
            QStringLiteral("Cannot create the data folder \"%1\": %2 could not be written (%3).")
                .arg(QDir::toNativeSeparators(dataPath), QLatin1String(FirstSeasonPendingMark), mark.errorString()));
    mark.close();
    const auto systemReason = [](int error) {
        return error != 0 ? QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error))) : QString();
    };
    errno = 0;
    if (emptyFolder && !QDir().rmdir(dataPath))
        return fail(QStringLiteral("Cannot create the data folder \"%1\"%2.")
                        .arg(QDir::toNativeSeparators(dataPath), systemReason(errno)));
    if (!QDir().mkpath(QFileInfo(dataPath).absolutePath()))
        return fail(folderRefusal(dataPath, QFileInfo(dataPath).absolutePath()));
    errno = 0;
    if (!QDir().rename(partial, dataPath))
        return fail(QStringLiteral("Cannot create the data folder \"%1\"%2.")
                        .arg(QDir::toNativeSeparators(dataPath), systemReason(errno)));
    // A start that finds the ".partial" folder again builds it anew: the name the whole folder is
    // known by reaches the disk before anything is played into it.
    (void)flushToDisk(QFileInfo(dataPath).absolutePath());
    return {true, QString()};
}
