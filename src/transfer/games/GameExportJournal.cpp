// The export's record while its games are marked and its archive is put in place.
#include "transfer/games/GameExportJournal.h"

#include "platform/db/Database.h"
#include "platform/db/FlushToDisk.h"
#include "platform/sys/SaveFileCommit.h"
#include "platform/sys/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// Keeps a small text record beside the season from which a stopped export can be finished or
// undone. FinishInterruptedGameExport compares the games' Exported marks with the files on disk:
// without marks the part is dropped, with marks and a part the rename is carried out, and with
// marks but neither part nor archive the marks are cleared. The record is removed last, so a stop
// during this work leaves it to be done again.
const QString JournalName = QStringLiteral(".Game export in progress");

// A table name cannot be bound as a parameter, so it is put into the SQL text; only these two
// fixed names get there.
QString scheduleTable(bool tourneyMode)
{
    return tourneyMode ? QStringLiteral("TourneySchedule") : QStringLiteral("Schedule");
}

// The text "season", "/a/b.zip", "12,15", each ended by LF, gives tourneyMode false, that path and
// the IDs 12 and 15. Whatever does not fit this layout yields nothing, never a partly filled
// record.
std::optional<PendingGameExport> readJournal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The kind's line, the archive's path, the games' line, each ended by LF. A path may hold LFs
    // of its own: it is every line between the first and the last.
    const QString text = QString::fromUtf8(file.readAll());
    // The closing LF is the last character written, so text without it is not a whole record.
    if (!text.endsWith(QLatin1Char('\n')))
        return std::nullopt;
    QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    if (lines.size() < 3 || (lines[0] != QLatin1String("season") && lines[0] != QLatin1String("tourney")))
        return std::nullopt;
    const QString games = lines.takeLast();
    PendingGameExport pending;
    pending.tourneyMode = lines.takeFirst() == QLatin1String("tourney");
    // With the kind and the games taken off, the remaining lines are the path; joining them
    // restores any LF inside it.
    pending.archivePath = lines.join(QLatin1Char('\n'));
    if (pending.archivePath.isEmpty())
        return std::nullopt;
    // Skipping empty parts makes an empty games line an empty list, while one ID that is not a
    // number rejects the whole record.
    for (const QString& id : games.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        pending.gameIds.push_back(id.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return pending;
}

// Each ID adds 0 or 1, since the count is compared with 0 before it is added. A NULL mark, or a
// game no longer in the table, counts as unmarked.
int markedCount(Database& db, const PendingGameExport& pending)
{
    int marked = 0;
    for (std::int32_t id : pending.gameIds)
        marked += db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GameID = ? AND IFNULL(Exported, 0) <> 0")
                                .arg(scheduleTable(pending.tourneyMode)),
                        {id})
                      .toInt64()
            > 0;
    return marked;
}

void unmark(Database& db, const PendingGameExport& pending)
{
    // One commit after the last game, so that the games lose their marks together.
    Transaction transaction(db);
    for (std::int32_t id : pending.gameIds)
        db.execute(
            QStringLiteral("UPDATE %1 SET Exported = 0 WHERE GameID = ?").arg(scheduleTable(pending.tourneyMode)),
            {id});
    transaction.commit();
}

} // namespace

QString gameExportJournalPath(const QString& seasonFolder)
{
    return QDir(seasonFolder).filePath(JournalName);
}

std::optional<PendingGameExport> readGameExportJournal(const QString& seasonFolder)
{
    return readJournal(gameExportJournalPath(seasonFolder));
}

bool writeGameExportJournal(const QString& seasonFolder, const PendingGameExport& pending, QString& error)
{
    QStringList ids;
    for (std::int32_t id : pending.gameIds)
        ids << QString::number(id);
    // The layout readJournal expects; the two must change together.
    const QByteArray text = (QStringList{pending.tourneyMode ? QStringLiteral("tourney") : QStringLiteral("season"),
                                 pending.archivePath, ids.join(QLatin1Char(','))}
                                 .join(QLatin1Char('\n'))
        + QLatin1Char('\n'))
                                .toUtf8();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a stop during the
    // writing leaves no half record.
    QSaveFile file(gameExportJournalPath(seasonFolder));
    // Cleared so that the reason given below does not come from an earlier, unrelated call.
    errno = 0;
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && commitWhole(file))
        return true;
    error = QStringLiteral("%1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(gameExportJournalPath(seasonFolder)), writeFailureReason(file, errno));
    return false;
}

void removeGameExportJournal(const QString& seasonFolder)
{
    QFile::remove(gameExportJournalPath(seasonFolder));
}

QString exportPartPath(const QString& archivePath)
{
    return archivePath + QStringLiteral(".part");
}

// For games.zip this removes games.zip.part and names such as games.zip.part.a1B2c3, but not
// games.zip itself.
void removeLeftExportPart(const QString& archivePath)
{
    const QString part = exportPartPath(archivePath);
    QFile::remove(part);
    // The archive's writer goes through "<part>.XXXXXX" beside it.
    const QFileInfo info(part);
    QDir folder = info.dir();
    for (const QString& name :
        folder.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

QString FinishInterruptedGameExport(Database& db, const QString& seasonFolder)
{
    const QString journal = gameExportJournalPath(seasonFolder);
    if (!QFileInfo::exists(journal))
        return {};
    const auto pending = readJournal(journal);
    if (!pending) {
        // Written whole before any game is marked: one that does not read marked nothing.
        QFile::remove(journal);
        return {};
    }
    const QString part = exportPartPath(pending->archivePath);
    const QString archive = QDir::toNativeSeparators(pending->archivePath);
    QString done;
    // No mark means the export stopped before marking, so whatever stands at the archive's path is
    // not its work and stays. The user is told only if a part shows that writing had begun.
    if (markedCount(db, *pending) == 0) {
        if (QFileInfo::exists(part))
            done = QStringLiteral("An export of games stopped before it was complete; %1 was left as it was, and its "
                                  "games can be exported again.")
                       .arg(archive);
        removeLeftExportPart(pending->archivePath);
    } else if (QFileInfo::exists(part)) {
        // std::filesystem::rename replaces an existing archive, which QFile::rename would refuse
        // to do.
        std::error_code error;
        std::filesystem::rename(
            QFile::encodeName(part).constData(), QFile::encodeName(pending->archivePath).constData(), error);
        if (error) {
            // Unmark before removing the part: a stop between the two then leaves unmarked games
            // with a part, which the next run clears up. The other way round, marked games beside
            // an older archive would pass for a finished export.
            unmark(db, *pending);
            removeLeftExportPart(pending->archivePath);
            done = QStringLiteral("An export of games stopped before %1 was in place, and it cannot be put there now "
                                  "(%2); its games can be exported again.")
                       .arg(archive, QString::fromLocal8Bit(error.message().c_str()));
        } else {
            (void)flushToDisk(QFileInfo(pending->archivePath).absolutePath()); // before the record goes
            const qsizetype games = qsizetype(pending->gameIds.size());
            done = QStringLiteral("An export of games that stopped before its end was completed: %1 holds %2.")
                       .arg(archive,
                           games == 1 ? QStringLiteral("its game") : QStringLiteral("its %1 games").arg(games));
        }
    } else if (!QFileInfo::exists(pending->archivePath)) {
        // Marked, but the archive is gone: the games are exported again next time.
        unmark(db, *pending);
        done = QStringLiteral("The archive %1 of an export that stopped is missing; its games can be exported again.")
                   .arg(archive);
    }
    // Marks with an archive and no part mean the rename had already been done, so only the record
    // is left to remove and the returned text stays empty.
    QFile::remove(journal);
    return done;
}
