// The temporary season file of an import and its swap into place.
#include "transfer/lahman/import/SeasonBuild.h"

#include "league/seasons/ExportFiles.h"
#include "league/seasons/SeasonCreation.h"
#include "league/seasons/SeasonFiles.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonSavedGames.h"
#include "league/seasons/UnlistedSeasons.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/FlushToDisk.h"
#include "platform/sys/TextFiles.h"
#include "platform/sys/WriteFailure.h"
#include "transfer/lahman/import/YearEffectRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

// Temporary builds are named so that a later start can find what a crash left.
constexpr char BuildPrefix[] = "~Lahman import ";
constexpr char BuildSuffix[] = ".mdb";
// Beside a build, the names of the year effects it added to the common database, so that a start
// after a kill can take them out again: until the build takes a season's place no season uses them.
constexpr char AddedYearEffectsSuffix[] = ".years";

// The files SQLite may keep beside a database.
void removeWithCompanions(const QString& path)
{
    QFile::remove(path);
    removeDatabaseCompanions(path);
}

} // namespace

QStringList LahmanImportSummary::lines() const
{
    QStringList lines = valueNotes;
    if (playersWithoutMaster > 0)
        lines << QStringLiteral("%1 players were not found in the Master table; they are named by their Lahman "
                                "ID and bat and throw right-handed.")
                     .arg(playersWithoutMaster);
    if (playersWithUnknownHands > 0)
        lines << QStringLiteral("%1 players had no batting or throwing hand in the Master table; they were "
                                "made right-handed.")
                     .arg(playersWithUnknownHands);
    if (unsplitOutfieldLines > 0)
        lines << QStringLiteral("%1 outfield lines could not be split into LF/CF/RF; their games were shared "
                                "equally among the three")
                     .arg(unsplitOutfieldLines);
    return lines;
}

std::unique_ptr<SeasonBuild> SeasonBuild::begin(const QString& dataPath, const QString& seasonName)
{
    const QString folder = data08Path(dataPath);
    if (const QString problem = readyTemplateDatabase(dataPath); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    QFile base(templateDatabasePath(dataPath));
    if (!base.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("The template %1 cannot be read.").arg(base.fileName()).toStdString());
    QTemporaryFile copy(
        folder + QLatin1Char('/') + QLatin1String(BuildPrefix) + QStringLiteral("XXXXXX") + QLatin1String(BuildSuffix));
    copy.setAutoRemove(false);
    if (!copy.open())
        throw std::runtime_error(QStringLiteral("A new file cannot be made in %1.").arg(folder).toStdString());
    const QString path = copy.fileName();
    const QByteArray bytes = base.readAll();
    errno = 0;
    const bool written = copy.write(bytes) == bytes.size() && copy.flush();
    const QString why = written ? QString() : writeFailureReason(copy, errno);
    copy.close();
    if (!written || base.error() != QFile::NoError) {
        QFile::remove(path);
        const QString reason = written ? base.errorString() : why;
        throw std::runtime_error(QStringLiteral("The template cannot be copied to %1: %2.")
                                     .arg(QDir::toNativeSeparators(path), reason)
                                     .toStdString());
    }
    try {
        return std::unique_ptr<SeasonBuild>(new SeasonBuild(dataPath, seasonName, path, Database::open(path)));
    } catch (...) {
        removeWithCompanions(path);
        throw;
    }
}

SeasonBuild::SeasonBuild(QString dataPath, QString seasonName, QString temporaryPath, std::unique_ptr<Database> db)
    : dataPath_(std::move(dataPath))
    , seasonName_(std::move(seasonName))
    , temporaryPath_(std::move(temporaryPath))
    , db_(std::move(db))
{
}

SeasonBuild::~SeasonBuild()
{
    if (!swappedIn_)
        discard();
}

void SeasonBuild::discard()
{
    if (db_)
        db_->close();
    removeWithCompanions(temporaryPath_);
    if (common_ && !yearEffectsAdded_.isEmpty()) {
        try {
            removeYearEffects(*common_, yearEffectsAdded_);
            yearEffectsAdded_.clear();
            QFile::remove(addedYearEffectsPath());
        } catch (const std::exception&) {
            // They stay: year effects of a real season that later imports offer again.
        }
    }
}

void SeasonBuild::noteAddedYearEffects(Database& common, const QStringList& eraNames)
{
    common_ = &common;
    yearEffectsAdded_ << eraNames;
    // Only for a run killed before it ends: its year effects then stay, as a real season's do.
    if (!yearEffectsAdded_.isEmpty())
        (void)writeTextFile(addedYearEffectsPath(), yearEffectsAdded_.join(QLatin1Char('\n')), false);
}

QString SeasonBuild::addedYearEffectsPath() const
{
    return temporaryPath_ + QLatin1String(AddedYearEffectsSuffix);
}

QString SeasonBuild::swapIn()
{
    if (swappedIn_)
        return {};
    const QString target = seasonDbFilePath(dataPath_, seasonName_);
    auto fail = [&](const QString& why) {
        discard();
        return why;
    };
    if (target.isEmpty())
        return fail(QStringLiteral("%1 cannot be a season's folder name.").arg(seasonName_));
    db_->close();
    if (!flushToDisk(temporaryPath_))
        return fail(QStringLiteral("The new season cannot be written to the disk."));
    const QString folder = QFileInfo(target).absolutePath();
    // The folder of a season deleted before may hold its archives and nothing of a season.
    const bool folderIsNew = !QFileInfo(folder).isDir() || holdsOnlyArchives(folder);
    if (!QDir().mkpath(folder))
        return fail(seasonFolderNotMadeText(folder));
    // A failure after the folder was made takes it away again, with what was written into it.
    const QString markPath = unlistedSeasonMarkPath(folder);
    auto failInFolder = [&](const QString& why) {
        if (folderIsNew)
            (void)removeFolderKeepingArchives(folder);
        else
            QFile::remove(markPath);
        return fail(why);
    };
    // The mark is the program's own file: the person is told of the folder it could not go into.
    QString reason;
    if (!markSeasonUnlisted(folder, seasonName_, folderIsNew, &reason))
        return failInFolder(QStringLiteral("The folder %1 cannot be written: %2").arg(folder, reason));
    const QString sourcesPath = QDir(folder).filePath(QString::fromLatin1(DataSourcesFileName));
    const std::optional<QString> oldSources = readTextFile(sourcesPath);
    const QString sourcesText = dataSourcesText.isEmpty() ? seasonDataSources(sources) : dataSourcesText;
    if (!writeTextFile(sourcesPath, sourcesText, false, &reason))
        return failInFolder(QStringLiteral("%1 cannot be written: %2").arg(sourcesPath, reason));
    // From here on the season may use them.
    QFile::remove(addedYearEffectsPath());
    std::error_code code;
    std::filesystem::rename(
        QFile::encodeName(temporaryPath_).toStdString(), QFile::encodeName(target).toStdString(), code);
    if (code) {
        if (oldSources)
            (void)writeTextFile(sourcesPath, *oldSources, false); // the refusal below is what is told
        else
            QFile::remove(sourcesPath);
        return failInFolder(
            QStringLiteral("%1 cannot be replaced: %2").arg(target, QString::fromStdString(code.message())));
    }
    swappedIn_ = true;
    // A journal the replaced database left behind must not be played into the new one, nor its
    // games saved part-way resumed there.
    removeDatabaseCompanions(target);
    if (!folderIsNew)
        removeSeasonSavedGames(dataPath_, seasonName_);
    // The database is in place and whole; a folder that cannot be flushed loses nothing now.
    (void)flushToDisk(folder);
    return {};
}

void SeasonBuild::confirmListed()
{
    const QString target = seasonDbFilePath(dataPath_, seasonName_);
    if (swappedIn_ && !target.isEmpty())
        markSeasonListed(QFileInfo(target).absolutePath());
}

void removeAbandonedSeasonBuilds(const QString& dataPath)
{
    const QDir folder(data08Path(dataPath));
    const QStringList leftovers = folder.entryList({QLatin1String(BuildPrefix) + QStringLiteral("*")}, QDir::Files);
    for (const QString& name : leftovers)
        if (!name.endsWith(QLatin1String(AddedYearEffectsSuffix)))
            QFile::remove(folder.filePath(name));
}

void removeAbandonedYearEffects(const QString& dataPath, Database& common)
{
    const QDir folder(data08Path(dataPath));
    const QStringList lists = folder.entryList(
        {QLatin1String(BuildPrefix) + QStringLiteral("*") + QLatin1String(AddedYearEffectsSuffix)}, QDir::Files);
    for (const QString& name : lists) {
        const QString path = folder.filePath(name);
        const std::optional<QString> text = readTextFile(path);
        try {
            if (text)
                removeYearEffects(common, text->split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        } catch (const std::exception&) {
            // They stay, as a build given up leaves them when it cannot take them out.
        }
        // Never kept for a later start: an import of this run may find the year effects still
        // there and finish a season that uses them.
        QFile::remove(path);
    }
}
