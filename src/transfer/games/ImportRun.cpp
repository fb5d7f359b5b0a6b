// The import run.
#include "transfer/games/ImportRun.h"

#include "data/UnwrittenJournal.h"

#include "transfer/games/GameMerge.h"

#include "data/TeamStreaks.h"
#include "game/gameover/ResultFileRecord.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// A file copied beside its place in the results folder, waiting to replace the file of its name.
struct StagedFile {
    QString name; // as the results folder keeps it
    QString part;
};

QString partPath(const QString& folder, const QString& name)
{
    // The part lies in the same folder as the file it will replace, so the later rename stays on
    // one volume. For "box.htm" it is ".box.htm.part", a shape that clearLeftImportParts matches.
    return QDir(folder).filePath(QLatin1Char('.') + name + ImportPartSuffix);
}

// Copies the folder's file of that name (found without regard to case) to its part; false when
// there is no such file. Raises std::runtime_error when the copy fails.
bool stage(const QString& from, const QString& to, const QString& name, std::vector<StagedFile>& staged)
{
    // The archive may spell the name "BOX.HTM" where the record says "box.htm". The copy takes the
    // caller's spelling, so the file in the results folder agrees with the name the schedule row
    // will hold.
    const auto source = findFileIgnoringCase(from, name);
    if (!source)
        return false;
    const QString part = partPath(to, name);
    // QFile::copy does not overwrite, so a part still lying here would make the copy fail.
    QFile::remove(part);
    // Cleared so that a code left by some earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    if (!QFile::copy(*source, part)) {
        // Read before the removal below, which could change errno.
        const QString why = systemErrorText(errno);
        QFile::remove(part);
        throw std::runtime_error(QStringLiteral("%1 could not be copied into %2%3")
                                     .arg(name, QDir::toNativeSeparators(to), why.isEmpty() ? QString() : ": " + why)
                                     .toStdString());
    }
    // Listed only after a complete copy. A failed one has removed its own part, so discard needs
    // to handle just the entries in this list.
    staged.push_back({name, part});
    return true;
}

void discard(const std::vector<StagedFile>& staged)
{
    for (const StagedFile& file : staged)
        QFile::remove(file.part);
}

// Renames each part over its file; the names that could not be put in place.
QStringList putInPlace(const QString& folder, const std::vector<StagedFile>& staged)
{
    // One failed rename does not stop the others. This runs when the game is already committed, so
    // the caller turns the names returned here into notes and does not undo the game.
    QStringList failed;
    for (const StagedFile& file : staged) {
        std::error_code error;
        // This overload reports through the error code and does not throw, and it replaces an
        // existing file of that name.
        std::filesystem::rename(QFile::encodeName(file.part).constData(),
            QFile::encodeName(QDir(folder).filePath(file.name)).constData(), error);
        if (error) {
            QFile::remove(file.part);
            failed << file.name;
        }
    }
    return failed;
}

QString failureText(const ImportGameEntry& game, const QString& cause)
{
    // Both texts go in through one arg call, so a percent sign and digit inside the game's text is
    // not taken for a placeholder.
    return QStringLiteral("Game %1 could not be imported: %2. Nothing of that game was changed; the games before it "
                          "were imported.")
        .arg(game.text, cause);
}

// Staging is all or nothing: one failed copy removes every part made so far and no picture is
// replaced. Putting in place is file by file, each failure getting its own note. The games are
// committed by then, so trouble here never becomes the run's failure.
void copyLogos(const ImportRequest& request, ImportOutcome& outcome)
{
    std::vector<StagedFile> staged;
    const QStringList files = QDir(request.tempFolder).entryList(QDir::Files, QDir::Name);
    try {
        for (const QString& file : files)
            if (file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
                || file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
                stage(request.tempFolder, request.gameResultsFolder, file, staged);
    } catch (const std::exception& error) {
        discard(staged);
        outcome.notes << QStringLiteral("The team logos were not copied: %1.").arg(QString::fromUtf8(error.what()));
        return;
    }
    for (const QString& name : putInPlace(request.gameResultsFolder, staged))
        outcome.notes << QStringLiteral("The logo %1 could not be put into %2.").arg(name, request.gameResultsFolder);
}

} // namespace

void clearLeftImportParts(const QString& gameResultsFolder)
{
    QDir folder(gameResultsFolder);
    // On Unix a name that starts with a dot counts as hidden, so without the Hidden flag the parts
    // would not be listed. Symbolic links are passed over.
    for (const QString& name : folder.entryList(
             {QStringLiteral(".*") + ImportPartSuffix}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        folder.remove(name);
}

ImportOutcome ImportSelectedGames(Database& db, const LeagueRules& rules, const ImportedGameFiles& files,
    const ImportRequest& request, const GameImportProgress& progress)
{
    ImportOutcome outcome;
    clearLeftImportParts(request.gameResultsFolder);
    // A game merged onto player rows that lack what the journal holds could later be overwritten.
    if (const UnwrittenJournal left = WriteLeftJournalRows(db); left.blocksPlay()) {
        outcome.failure = left.text() + QStringLiteral("\nNo game was imported.");
        return outcome;
    }
    // Made in the season's folder only: one moved or deleted meanwhile is not made again empty.
    if (!QFileInfo(request.gameResultsFolder).isDir() && !QDir().mkdir(request.gameResultsFolder)) {
        outcome.failure
            = QStringLiteral("The folder %1 could not be made; no game was imported.").arg(request.gameResultsFolder);
        return outcome;
    }
    // Since the loop stops at the first failure, the index is also the number of games done, which
    // is what the progress callback is given.
    for (std::size_t i = 0; i < request.games.size(); ++i) {
        const ImportGameEntry& game = request.games[i];
        if (progress)
            progress(int(i), QStringLiteral("Importing Game %1 please wait ...").arg(game.text));
        const ScheduleExportRecord& record = files.ImportedGames.at(game.record);
        std::vector<StagedFile> staged;
        // Starts empty and receives a name only when its file was staged, so a file that was
        // skipped or missing is not named later.
        ResultFileNames names; // the record's names of the files found and put in place
        QStringList notInArchive;
        try {
            // Each pair joins a name in the record with its slot in names, so the first file's
            // name cannot end up in the second slot.
            for (auto [from, to] : {std::pair{&record.ResultsFile1, &names.resultsFile1},
                     std::pair{&record.ResultsFile2, &names.resultsFile2}}) {
                // A name of blanks counts as no name. Any other is used as it stands, untrimmed.
                const QString name = from->trimmed().isEmpty() ? QString() : *from;
                if (name.isEmpty() || !acceptableResultFileName(name))
                    continue;
                // Copying comes before the transaction opens, so a full disk or unreadable file
                // stops the game before the database is touched.
                if (stage(request.tempFolder, request.gameResultsFolder, name, staged))
                    *to = name;
                else
                    notInArchive << name;
            }
            Transaction transaction(db);
            MergeImportedGame(db, rules, request.tourneyMode, game, files);
            transaction.commit();
        } catch (const DbError& error) {
            // The transaction has already gone out of scope here without a commit, so the parts
            // are the last trace of the game to remove.
            discard(staged);
            outcome.failure = failureText(game, error.message());
            break;
        } catch (const std::exception& error) {
            discard(staged);
            outcome.failure = failureText(game, QString::fromUtf8(error.what()));
            break;
        }
        // From here on the game stands. What goes wrong with its files is noted, and the run goes
        // on to the next game.
        ++outcome.imported;
        for (const QString& name : notInArchive)
            outcome.notes << QStringLiteral("The result file %1 of game %2 is not in the archive; the game does not "
                                            "name it.")
                                 .arg(name, game.text);
        // The schedule row names a result file only once it is in its place.
        for (const QString& name : putInPlace(request.gameResultsFolder, staged)) {
            // Both slots are checked, since the failed name may stand in either. A cleared slot is
            // written as no file.
            for (QString* named : {&names.resultsFile1, &names.resultsFile2})
                if (*named == name)
                    named->clear();
            outcome.notes << QStringLiteral("The result file %1 of game %2 could not be put into %3; the game does "
                                            "not name it.")
                                 .arg(name, game.text, request.gameResultsFolder);
        }
        try {
            // Outside the merge's transaction, because the renames it depends on could only follow
            // the commit.
            RecordResultFileNames(db, request.tourneyMode, game.GameID, names);
        } catch (const DbError& error) {
            outcome.notes << QStringLiteral("The result files of game %1 are in %2, but the game does not name them: "
                                            "%3.")
                                 .arg(game.text, request.gameResultsFolder, error.message());
        }
    }
    // The closing call, with an empty text, comes after a stopped run too.
    if (progress)
        progress(outcome.imported, QString());
    // Reached when no game was chosen or the first one failed: the season is unchanged, so streaks
    // and logos are left alone.
    if (outcome.imported == 0)
        return outcome;
    try {
        // Runs after a failure as well. If the third of five games fails, imported is 2 and those
        // two still need their streaks counted.
        Transaction transaction(db);
        UpdateTeamStreaks(db, std::nullopt);
        transaction.commit();
    } catch (const DbError& error) {
        outcome.notes << QStringLiteral("The teams' streaks could not be recomputed: %1.").arg(error.message());
    }
    if (request.includeLogos)
        copyLogos(request, outcome);
    return outcome;
}
