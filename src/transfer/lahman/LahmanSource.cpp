// Recognising, reading and checking a Lahman database.
#include "transfer/lahman/LahmanSource.h"

#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "transfer/lahman/AccessConversion.h"
#include "transfer/lahman/CsvFolderCatalogue.h"
#include "transfer/lahman/SqliteCatalogue.h"
#include "transfer/lahman/StagingCopy.h"
#include "transfer/lahman/StagingPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

LahmanSourceKind recogniseLahmanFile(const QString& chosenFile)
{
    const QFileInfo info(chosenFile);
    if (info.fileName().compare(QLatin1String("Teams.csv"), Qt::CaseInsensitive) == 0)
        return info.isFile() ? LahmanSourceKind::CsvFolder : LahmanSourceKind::Unknown;
    QFile file(chosenFile);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return LahmanSourceKind::Unknown;
    const QByteArray head = file.read(32);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return LahmanSourceKind::Sqlite;
    const QByteArray signature = head.mid(4, 15);
    if (signature == "Standard Jet DB" || signature == "Standard ACE DB")
        return LahmanSourceKind::Access;
    return LahmanSourceKind::Unknown;
}

LahmanSource::LahmanSource(LahmanSourceKind kind, QString chosenFile, std::unique_ptr<Database> staging, int teamCount,
    QStringList warnings, bool hasTeamIdRetro)
    : kind_(kind)
    , chosenFile_(std::move(chosenFile))
    , staging_(std::move(staging))
    , teamCount_(teamCount)
    , warnings_(std::move(warnings))
    , hasTeamIdRetro_(hasTeamIdRetro)
{
}

namespace {

bool isTeamsCsv(const QString& fileName)
{
    return fileName.compare(QLatin1String("Teams.csv"), Qt::CaseInsensitive) == 0;
}

// Another CSV file of a Lahman folder (People.csv, Batting.csv) is no database by itself: the
// message names the folder's Teams.csv, which stands for it.
LahmanOpenResult noTeams(const QString& chosenFile)
{
    QString message = QString::fromLatin1(lahmanNoTeamsMessage);
    const QFileInfo info(chosenFile);
    if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0 && !isTeamsCsv(info.fileName()))
        if (const auto teams = findFileIgnoringCase(info.absolutePath(), QStringLiteral("Teams.csv")))
            message += QLatin1Char('\n')
                + QStringLiteral("%1 is one of the files of the Lahman folder \"%2\": choose its %3.")
                      .arg(
                          info.fileName(), QDir::toNativeSeparators(info.absolutePath()), QFileInfo(*teams).fileName());
    return {LahmanOpenStatus::NoTeams, nullptr, message};
}

// The chosen source as messages name it: a CSV folder by its folder, a file by its name.
QString sourceName(const QString& chosenFile)
{
    const QFileInfo info(chosenFile);
    if (info.fileName().compare(QLatin1String("Teams.csv"), Qt::CaseInsensitive) == 0)
        return QDir::toNativeSeparators(info.absolutePath());
    return info.fileName();
}

LahmanOpenResult cannotRead(const QString& chosenFile, const QString& reason)
{
    return {LahmanOpenStatus::CannotRead, nullptr,
        QStringLiteral("The Lahman database \"%1\" cannot be read.").arg(sourceName(chosenFile)) + QLatin1Char('\n')
            + reason};
}

LahmanOpenResult refused(const QString& message)
{
    return {LahmanOpenStatus::Refused, nullptr, message};
}

// The folders under this one, two levels down at most, that hold a Teams.csv: a download unpacks
// its files into a folder of their own ("core").
QStringList foldersWithTeams(const QString& folder, int levels)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (findFileIgnoringCase(path, QStringLiteral("Teams.csv")))
            found << QDir::toNativeSeparators(path);
        else if (levels > 1)
            found << foldersWithTeams(path, levels - 1);
    }
    return found;
}

// A chosen file that is not there, or a folder without Teams.csv.
std::optional<QString> whyNotFound(const QString& chosenFile)
{
    const QFileInfo info(chosenFile);
    if (info.exists())
        return std::nullopt;
    if (isTeamsCsv(info.fileName()) && info.absoluteDir().exists()) {
        QString message = QStringLiteral("The folder \"%1\" has no Teams.csv: it holds no Lahman database.")
                              .arg(QDir::toNativeSeparators(info.absolutePath()));
        const QStringList below = foldersWithTeams(info.absolutePath(), 2);
        if (below.size() == 1)
            message += QStringLiteral(" Its folder \"%1\" has one: choose that Teams.csv.").arg(below.front());
        else if (below.size() > 1)
            message += QStringLiteral(" Its folders \"%1\" have one each: choose one of those.")
                           .arg(below.mid(0, 3).join(QLatin1String("\", \"")));
        return message;
    }
    return QStringLiteral("The Lahman database \"%1\" was not found.").arg(QDir::toNativeSeparators(chosenFile));
}

// The tables the import needs whose rows are the season: without them no game can be played.
constexpr const char* tablesNeedingRows[] = {"Batting", "Pitching", "Fielding", "Master"};

QStringList missingData(const StagingCopyReport& report, Database& staging)
{
    // A table by the name the source gives it, and a missing one by every name it may have
    // (People, as Master is called since the 2017 releases).
    const auto named = [&report](const QString& table) {
        for (const auto& [canonical, found] : report.otherNames)
            if (canonical == table)
                return found;
        return table;
    };
    const auto anyName = [](const QString& table) {
        const StagingTable* staged = lahmanStagingTable(table);
        QStringList names = staged ? staged->aliases : QStringList();
        names << table;
        return names.join(QLatin1String(" or "));
    };
    QStringList lines;
    for (const auto& table : report.missingTables)
        lines << QStringLiteral("It has no table %1.").arg(anyName(table));
    for (const auto& [table, place] : report.emptyTables)
        lines << QStringLiteral("Its table %1 (%2) is empty: it names no column.").arg(table, place);
    for (const auto& [table, place] : report.otherSeparators)
        lines << QStringLiteral("Its table %1 (%2) separates its values with semicolons or tabs, not with "
                                "commas: save it as comma-separated values.")
                     .arg(table, place);
    // A table's missing columns on one line, so that a file of other columns makes no long list.
    for (size_t i = 0; i < report.missingColumns.size();) {
        const QString& table = report.missingColumns[i].first;
        QStringList columns;
        for (; i < report.missingColumns.size() && report.missingColumns[i].first == table; ++i)
            columns << report.missingColumns[i].second;
        lines << (columns.size() == 1
                ? QStringLiteral("Its table %1 has no column %2.").arg(named(table), columns.front())
                : QStringLiteral("Its table %1 has no columns %2.")
                      .arg(named(table), columns.join(QLatin1String(", "))));
    }
    const auto toldWhole = [&report](const QString& name) {
        const auto named = [&name](const auto& entry) { return entry.first == name; };
        return std::any_of(report.emptyTables.begin(), report.emptyTables.end(), named)
            || std::any_of(report.otherSeparators.begin(), report.otherSeparators.end(), named);
    };
    for (const char* table : tablesNeedingRows) {
        const QString name = QString::fromLatin1(table);
        if (std::find(report.missingTables.begin(), report.missingTables.end(), name) != report.missingTables.end())
            continue;
        if (toldWhole(name))
            continue;
        if (staging.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(name))).toInt64() == 0)
            lines << QStringLiteral("Its table %1 has no rows.").arg(named(name));
    }
    return lines;
}

// Values of Teams that cannot be read: the club is listed without them, or not at all when its
// year is unreadable. Rows of Master whose fields are not those its first line names (a quote
// left open runs to the file's end), the first twenty: their players may be named by their
// Lahman ID. A row with fields past the named ones is listed as it was read.
QStringList sourceValueProblems(Database& staging)
{
    constexpr qint64 ShownMasterRows = 20;
    QStringList lines;
    for (const QString& table : {QStringLiteral("Teams"), QStringLiteral("Master")}) {
        const bool master = table == QLatin1String("Master");
        auto rows = staging.openRecordset(
            QStringLiteral("SELECT t.line, p.col, p.value, p.why FROM StagingValueProblems p JOIN %1 t "
                           "ON t.ord = p.ord WHERE p.tbl = ? ORDER BY p.ord, p.rowid")
                .arg(table),
            {table});
        qint64 listed = 0;
        for (; !rows.eof() && !(master && listed == ShownMasterRows); rows.moveNext(), ++listed) {
            const QString why = rows.field(3).toText();
            lines << stagingProblemText(stagingRowPlace(staging, table, rows.field(0).toInt64()),
                         rows.field(1).toText(), rows.field(2).toText(), why)
                    + (isLongRowProblem(why) ? QStringLiteral(": read as it stands.")
                                             : QStringLiteral(": read as empty."));
        }
        const qint64 all
            = staging.scalar(QStringLiteral("SELECT count(*) FROM StagingValueProblems WHERE tbl = ?"), {table})
                  .toInt64();
        if (all > listed)
            lines << QStringLiteral("%1 more rows of %2 like these.")
                         .arg(all - listed)
                         .arg(staging.scalar(QStringLiteral("SELECT place FROM StagingPlaces WHERE tbl = ?"), {table})
                                  .orIfNull(table)
                                  .toText());
    }
    return lines;
}

StagingCopyReport copySource(
    LahmanSourceKind kind, const QString& chosenFile, const LahmanOpenOptions& options, Database& staging)
{
    switch (kind) {
    case LahmanSourceKind::CsvFolder: {
        CsvFolderCatalogue source(QFileInfo(chosenFile).absolutePath());
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Sqlite: {
        SqliteCatalogue source(chosenFile);
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Access: {
        const std::unique_ptr<QTemporaryDir> work = newConversionFolder();
        if (!work->isValid())
            throw LahmanReadError(QStringLiteral("No temporary folder could be made for the conversion."));
        const QString converted = work->filePath(QStringLiteral("lahman.sqlite"));
        AccessConversionRun run;
        run.program
            = options.converterProgram.isEmpty() ? QCoreApplication::applicationFilePath() : options.converterProgram;
        run.whileWaiting = options.whileWaiting;
        convertAccessFile(run, chosenFile, converted);
        SqliteCatalogue source(converted);
        return copyIntoStaging(source, staging);
    }
    case LahmanSourceKind::Unknown:
        break;
    }
    return {};
}

} // namespace

LahmanOpenResult openLahmanSource(const QString& chosenFile, const LahmanOpenOptions& options)
{
    if (const auto missing = whyNotFound(chosenFile))
        return refused(*missing);
    const LahmanSourceKind kind = recogniseLahmanFile(chosenFile);
    if (kind == LahmanSourceKind::Unknown)
        return noTeams(chosenFile);
    try {
        auto staging = Database::create(QStringLiteral(":memory:"));
        // The indexes of a full set sort about 300,000 rows: keep the sorts in memory.
        staging->execute("PRAGMA temp_store = MEMORY");
        staging->execute("PRAGMA cache_size = -131072");
        createStagingTables(*staging);
        const StagingCopyReport report = copySource(kind, chosenFile, options, *staging);
        createStagingIndexes(*staging);
        const int teamCount = int(staging->scalar(QStringLiteral("SELECT count(*) FROM Teams")).toInt64());
        // Files of another separator hold teams the import cannot read: that is told, not "no teams".
        if (teamCount == 0 && report.otherSeparators.empty())
            return noTeams(chosenFile);
        if (const QStringList missing = missingData(report, *staging); !missing.isEmpty())
            return refused(QStringLiteral("The Lahman database \"%1\" cannot be imported: a season needs what it "
                                          "lacks.")
                               .arg(sourceName(chosenFile))
                + QLatin1Char('\n') + missing.join(QLatin1Char('\n')));
        const bool hasTeamIdRetro = std::find(report.presentOptionalColumns.begin(),
                                        report.presentOptionalColumns.end(), QStringLiteral("Teams.teamIDretro"))
            != report.presentOptionalColumns.end();
        QStringList warnings = sourceValueProblems(*staging);
        return {LahmanOpenStatus::Loaded,
            std::make_unique<LahmanSource>(
                kind, chosenFile, std::move(staging), teamCount, std::move(warnings), hasTeamIdRetro),
            QString()};
    } catch (const LahmanReadError& error) {
        return cannotRead(chosenFile, error.message());
    } catch (const DbError& error) {
        return cannotRead(chosenFile, error.message());
    }
}
