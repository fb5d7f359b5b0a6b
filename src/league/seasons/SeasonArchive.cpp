// Writing season backups and exports.
#include "league/seasons/SeasonArchive.h"

#include "data/SeasonCaption.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/PlayedGames.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/sys/FolderListing.h"
#include "platform/sys/TextFiles.h"
#include "platform/zip/CGZipFiles.h"
#include "platform/zip/ZipError.h"
#include "program/Program.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

namespace {

struct WorkingFiles {
    QString ballparks;
    QString yearEffects;
    ~WorkingFiles()
    {
        QFile::remove(ballparks);
        QFile::remove(yearEffects);
    }
};

// Writes the two export files from the season's database.
QString writeExportFiles(Program& program, const QString& dbPath, const WorkingFiles& files)
{
    QString ballparks;
    QString yearEffects;
    try {
        auto season = Database::open(dbPath);
        ballparks = WriteBallparkExport(*season, *program.CommonDb, program.app.DataPath);
        yearEffects = WriteYearEffectExport(*season, *program.CommonDb);
    } catch (const DbError& error) {
        return QStringLiteral("The ballparks and year effects could not be read: %1").arg(error.message());
    }
    if (!writeTextFile(files.ballparks, ballparks, false) || !writeTextFile(files.yearEffects, yearEffects, false))
        return QStringLiteral("The export files cannot be written in %1.").arg(QFileInfo(files.ballparks).path());
    return {};
}

// A name beside the archive that no file has yet, for the archive being written; empty, with why,
// when the archive's folder takes no file.
QString partialArchivePath(const QString& archivePath, QString& why)
{
    QTemporaryFile reserve(archivePath + QStringLiteral(".XXXXXX"));
    if (!reserve.open()) {
        why = reserve.errorString();
        return {};
    }
    return reserve.fileName(); // removed again when reserve goes
}

// The writer's message without its "adding:" lines: a season of many result files would list
// each one added before the failure, in a box taller than the screen.
QString failureLines(const QString& message)
{
    QStringList kept;
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().startsWith(QLatin1String("adding:")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

} // namespace

QString defaultArchiveName(ArchiveKind kind, const QString& seasonName)
{
    return kind == ArchiveKind::Backup ? QStringLiteral("ZOLT_%1_Backup.zip").arg(withSeasonWord(seasonName, u'_'))
                                       : QStringLiteral("ZOLT_%1.zip").arg(seasonName);
}

ArchiveOutcome writeSeasonArchive(Program& program, const QString& seasonName, const QString& archivePath,
    ArchiveKind kind, const std::function<void()>& yieldToEvents)
{
    const auto yield = [&yieldToEvents] {
        if (yieldToEvents)
            yieldToEvents();
    };
    const QString& dataPath = program.app.DataPath;
    const QString dbPath = seasonDbFilePath(dataPath, seasonName);
    if (dbPath.isEmpty() || !QFileInfo(dbPath).isFile()) {
        if (const QString why = dbPath.isEmpty() ? QString() : unreachableReason(dbPath); !why.isEmpty())
            return {{},
                QStringLiteral("The database of season %1 cannot be reached (%2): check the disk, then try again.")
                    .arg(seasonName, why)};
        return {{}, QStringLiteral("The database of season %1 was not found.").arg(seasonName)};
    }
    const QString folder = seasonFolderPath(dataPath, seasonName);
    yield();

    // The archive only reads the season: the active one stays open, its log written into its file
    // through its own connection, so that an archive the disk cannot take leaves it open as it was.
    SeasonState& season = program.season;
    const bool active = season.SeasonDbOpen && season.SeasonDb && sameSeasonName(seasonName, season.ActiveSeasonName);
    if (const QString unsettled = active ? settleWriteAheadLog(*season.SeasonDb) : settleWriteAheadLog(dbPath);
        !unsettled.isEmpty())
        return {{}, unsettled};
    yield();
    WorkingFiles files{folder + QLatin1Char('/') + QLatin1String(BallparkExportFileName),
        folder + QLatin1Char('/') + QLatin1String(YearEffectExportFileName)};
    if (const QString error = writeExportFiles(program, dbPath, files); !error.isEmpty())
        return {{}, error};
    yield();

    QString unwritable;
    const QString partial = partialArchivePath(archivePath, unwritable);
    if (partial.isEmpty())
        return {{}, QStringLiteral("%1 cannot be written: %2").arg(archivePath, unwritable)};
    CGZipFiles zip;
    zip.ZipFileName = partial;
    zip.UpdatingZip = false;
    zip.RecurseFolders = false;
    zip.Progress = [&yield](double) { yield(); };
    try {
        zip.AddFile(dbPath);
        if (kind == ArchiveKind::Backup)
            zip.AddFile(gameResultsPath(dataPath, seasonName) + QStringLiteral("/*.*"));
        zip.AddFile(files.ballparks);
        zip.AddFile(files.yearEffects);
        if (const QString sources = folder + QLatin1Char('/') + QLatin1String(DataSourcesFileName);
            QFileInfo(sources).isFile())
            zip.AddFile(sources);
    } catch (const ZipError& error) {
        return {{}, error.description};
    }
    if (zip.MakeZipFile() != ZipResult::Ok) {
        QFile::remove(partial);
        // The archive is written under a passing name; the person knows it by the name chosen.
        return {failureLines(zip.GetLastMessage()).replace(partial, archivePath), {}};
    }
    yield();
    // The archive may take the place of an earlier one of its name: it reaches the disk first, so
    // that a power cut soon after leaves one of them whole.
    if (!flushToDisk(partial)) {
        QFile::remove(partial);
        return {{}, QStringLiteral("%1 cannot be written to the disk.").arg(archivePath)};
    }
    std::error_code renameError;
    std::filesystem::rename(
        QFile::encodeName(partial).constData(), QFile::encodeName(archivePath).constData(), renameError);
    if (renameError) {
        QFile::remove(partial);
        return {{},
            QStringLiteral("%1 cannot be written: %2")
                .arg(archivePath, QString::fromLocal8Bit(renameError.message().c_str()))};
    }
    // The rename lives in the folder; the archive is whole whether it is flushed or not.
    (void)flushToDisk(QFileInfo(archivePath).absolutePath());
    return {};
}

int playedGamesOf(Program& program, const QString& seasonName)
{
    auto season = Database::open(seasonDbFilePath(program.app.DataPath, seasonName));
    return CountAllPlayedGames(*season);
}
