// A season's database a create replaces, kept aside until the new season is listed.
#include "league/seasons/DatabaseSetAside.h"

#include "data/StatsReset.h"
#include "league/seasons/RestoreMark.h"
#include "league/seasons/ResultsSetAside.h"
#include "platform/db/DatabaseCompanions.h"
#include "platform/db/FlushToDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Renames a season's database and the files beside it out of the way, so that a create can be
// undone. The constructor checks for earlier leftovers, moves the files and notes each moved
// ending in moved_. The caller reads refusal() first, then finishes with putBack() or discard(),
// which both work from moved_ and empty it. With neither call the set-aside files stay where they
// are.
QString asidePath(const QString& path)
{
    return path + QLatin1String(BeforeCreateSuffix);
}

QString withFilesKeptAside(const QString& why, const QStringList& left)
{
    if (left.isEmpty())
        return why;
    return why
        + QStringLiteral("\nThese files of the replaced season could not be put back, and are kept there:\n%1")
              .arg(fileLines(left));
}

} // namespace

QStringList setAsideWithDatabase()
{
    QStringList endings{QString()};
    for (const char* suffix : DatabaseCompanionSuffixes)
        endings << QLatin1String(suffix);
    endings << QLatin1String(RestoreUnfinishedSuffix);
    return endings;
}

DatabaseSetAside::DatabaseSetAside(const QString& databasePath)
    : database_(databasePath)
{
    if (!QFileInfo::exists(database_))
        return;
    const QStringList endings = setAsideWithDatabase();
    QStringList suffixes;
    for (const QString& suffix : endings)
        if (suffix.isEmpty() || QFileInfo::exists(database_ + suffix))
            suffixes << suffix;
    // Never beside an earlier one, even of a file this season has not now: it may be the only copy
    // of a season a killed run was replacing, or its log.
    for (const QString& suffix : endings) {
        // exists() follows links and is false for one whose target is gone, so isSymLink() catches
        // that case. The whole check runs before the first rename, so a refusal here leaves every
        // file in place.
        const QFileInfo aside(asidePath(database_ + suffix));
        if (aside.exists() || aside.isSymLink()) {
            refusal_ = QStringLiteral("%1 is there already, left by an earlier create: put it back or remove it, "
                                      "then create again.")
                           .arg(QDir::toNativeSeparators(aside.filePath()));
            return;
        }
    }
    for (const QString& suffix : std::as_const(suffixes)) {
        const QString there = database_ + suffix;
        QString why;
        // If the third rename fails, moveBack returns the first two files, and the refusal lists
        // those that would not go back.
        if (!renameFile(there, asidePath(there), why)) {
            refusal_ = withFilesKeptAside(QStringLiteral("%1 cannot be moved aside while the new season is made (%2).")
                                              .arg(QDir::toNativeSeparators(there), why),
                moveBack());
            return;
        }
        // Noted only after its rename worked, so moveBack and discard touch just the files this
        // object moved.
        moved_ << suffix;
    }
}

QString DatabaseSetAside::putBack(const QString& why)
{
    // The replacement and its companions go first, to free the names for moveBack and leave none
    // of its companions beside the old database. Not to be called after a refusal: the original
    // may still be under this name.
    QFile::remove(database_);
    removeDatabaseCompanions(database_);
    return withFilesKeptAside(why, moveBack());
}

QStringList DatabaseSetAside::moveBack()
{
    QStringList left;
    for (const QString& suffix : std::as_const(moved_)) {
        const QString there = database_ + suffix;
        QString why;
        if (!renameFile(asidePath(there), there, why))
            left << QDir::toNativeSeparators(asidePath(there));
    }
    moved_.clear();
    return left;
}

void DatabaseSetAside::discard()
{
    // The replacement's name reaches the disk before the files it replaces go.
    if (!moved_.isEmpty())
        (void)flushToDisk(QFileInfo(database_).absolutePath());
    for (const QString& suffix : std::as_const(moved_))
        QFile::remove(asidePath(database_ + suffix));
    moved_.clear();
}
