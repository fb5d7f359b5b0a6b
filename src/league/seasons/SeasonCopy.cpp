// Season copies.
#include "league/seasons/SeasonCopy.h"

#include "league/seasons/ActiveSeasonHold.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/ResultsSetAside.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRecords.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

// The places a copy writes under the new name, and which of them were there before it: a refused
// copy takes away what it put there and leaves what it found.
struct CopyTarget {
    CopyTarget(const QString& dataPath, const QString& target)
        : dataPath(dataPath)
        , name(target)
        , folderWasThere(QFileInfo::exists(seasonFolderPath(dataPath, target)))
        , databaseWasThere(QFileInfo::exists(seasonDbFilePath(dataPath, target)))
        , resultsWereThere(QFileInfo::exists(gameResultsPath(dataPath, target)))
        , sourcesWereThere(QFileInfo::exists(sourcesPath()))
    {
    }

    QString sourcesPath() const
    {
        return QDir(seasonFolderPath(dataPath, name)).filePath(QLatin1String(DataSourcesFileName));
    }

    void removeWhatTheCopyPut() const
    {
        if (!folderWasThere) {
            (void)removeSeasonFolder(dataPath, name);
            return;
        }
        if (!databaseWasThere)
            QFile::remove(seasonDbFilePath(dataPath, name));
        if (!resultsWereThere)
            (void)removeFolderTree(gameResultsPath(dataPath, name));
        if (!sourcesWereThere)
            QFile::remove(sourcesPath());
    }

    QString dataPath;
    QString name;
    bool folderWasThere;
    bool databaseWasThere;
    bool resultsWereThere;
    bool sourcesWereThere;
};

// A file the copy would replace under the new name (the database of a season no list shows, its
// sources note) is moved aside while the copy is made: a refused copy puts it back, where the
// copy's own would otherwise have replaced it.
class FileSetAside {
public:
    FileSetAside(const QString& file, FileRename rename)
        : file_(file)
        , aside_(file + QLatin1String(BeforeCopySuffix))
        , rename_(std::move(rename))
    {
        if (file_.isEmpty() || !QFileInfo(file_).isFile())
            return;
        // Never over an earlier one: that may be the only copy of the file that was there.
        QString why;
        set_ = rename_(file_, aside_, why);
        refused_ = !set_;
    }
    FileSetAside(const FileSetAside&) = delete;
    FileSetAside& operator=(const FileSetAside&) = delete;

    bool refused() const { return refused_; }
    const QString& file() const { return file_; }

    // The file set aside, as a native path, when it would not go back; empty when it did.
    QString putBack()
    {
        if (!set_)
            return {};
        set_ = false;
        QFile::remove(file_);
        QString why;
        return rename_(aside_, file_, why) ? QString() : QDir::toNativeSeparators(aside_);
    }

    void discard()
    {
        if (set_)
            QFile::remove(aside_);
        set_ = false;
    }

private:
    QString file_;
    QString aside_;
    FileRename rename_;
    bool set_ = false;
    bool refused_ = false;
};

} // namespace

SeasonResult CopySeasonFiles(Program& program, const QString& source, const QString& target)
{
    const QString& dataPath = program.app.DataPath;
    const QString sourceDb = seasonDbFilePath(dataPath, source);
    const QString targetFolder = seasonFolderPath(dataPath, target);
    if (sourceDb.isEmpty() || targetFolder.isEmpty())
        return SeasonResult::failure(
            QStringLiteral("%1 cannot be a season's folder name.").arg(targetFolder.isEmpty() ? target : source));
    const CopyTarget before(dataPath, target);
    if (!QDir().mkpath(targetFolder))
        return SeasonResult::failure(seasonFolderNotMadeText(targetFolder));
    ActiveSeasonHold hold(program, source);
    const QString unsettled = settleWriteAheadLog(sourceDb);
    const QString targetDb = seasonDbFilePath(dataPath, target);
    SeasonResult copied = unsettled.isEmpty() ? copyFileWhole(sourceDb, targetDb) : SeasonResult::failure(unsettled);
    // A log left beside a database the copy replaced belongs to that one, not to the copy.
    if (copied.ok())
        removeDatabaseCompanions(targetDb);
    // The result files and the sources are the season's too: a copy without them is no copy.
    if (copied.ok() && QFileInfo(gameResultsPath(dataPath, source)).isDir())
        copied = copyFolderTree(gameResultsPath(dataPath, source), gameResultsPath(dataPath, target));
    const QString sources = QDir(seasonFolderPath(dataPath, source)).filePath(QLatin1String(DataSourcesFileName));
    if (copied.ok() && QFileInfo(sources).isFile())
        copied = copyFileWhole(sources, QDir(targetFolder).filePath(QLatin1String(DataSourcesFileName)));
    // A copy refused leaves nothing of itself under the new name.
    if (!copied.ok())
        before.removeWhatTheCopyPut();
    hold.reopen();
    return copied;
}

SeasonResult copySeason(Program& program, const QString& source, const QString& target, const FileRename& rename)
{
    const QString& dataPath = program.app.DataPath;
    const auto refusedAside = [](const FileSetAside& held) {
        return SeasonResult::failure(QStringLiteral("%1 is there already and cannot be moved aside for the copy.")
                                         .arg(QDir::toNativeSeparators(held.file())));
    };
    FileSetAside held(seasonDbFilePath(dataPath, target), rename);
    if (held.refused())
        return refusedAside(held);
    const QString sourcesName = QLatin1String(DataSourcesFileName);
    // A sources note is replaced only by the source's own.
    FileSetAside heldSources(QFileInfo(QDir(seasonFolderPath(dataPath, source)).filePath(sourcesName)).isFile()
            ? QDir(seasonFolderPath(dataPath, target)).filePath(sourcesName)
            : QString(),
        rename);
    if (heldSources.refused()) {
        const QString left = held.putBack();
        return SeasonResult::failure(
            withFilesLeftAside(refusedAside(heldSources).error, left.isEmpty() ? QStringList() : QStringList{left}));
    }
    ResultsSetAside results(gameResultsPath(dataPath, source), gameResultsPath(dataPath, target), rename);
    // A refusal says which of the files set aside would not go back: they are kept aside.
    const auto refusedWith = [&](const QString& why) {
        QStringList left = results.putBack();
        for (FileSetAside* file : {&heldSources, &held})
            if (const QString stayed = file->putBack(); !stayed.isEmpty())
                left << stayed;
        return SeasonResult::failure(withFilesLeftAside(why, left));
    };
    if (!results.refusal().isEmpty())
        return refusedWith(results.refusal());
    const CopyTarget before(dataPath, target);
    const SeasonResult copied = CopySeasonFiles(program, source, target);
    if (!copied.ok())
        return refusedWith(copied.error);
    try {
        AddSeasonRecord(*program.CommonDb, target, seasonFlagsOf(*program.CommonDb, source));
    } catch (const DbError& error) {
        // A copy that cannot be listed would stay on the disk under a name no list shows.
        before.removeWhatTheCopyPut();
        return refusedWith(error.message());
    }
    results.discard();
    heldSources.discard();
    held.discard();
    return copied;
}
