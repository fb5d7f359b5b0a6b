// What a run stopped in the middle of a create, a copy or a restore of a season left behind.
#include "league/seasons/SetAsideLeftovers.h"

#include "data/StatsReset.h"
#include "league/seasons/DatabaseSetAside.h"
#include "league/seasons/ExportFiles.h"
#include "league/seasons/RestoreMark.h"
#include "league/seasons/ResultsSetAside.h"
#include "league/seasons/SeasonPaths.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

// Searches the season folders of DATA08 for what interrupted work left there, and words what it
// finds for the user. A table pairs each kind of work with the place it was replacing and the
// suffix that marks the leftover. leftoversSetAside tries each row of the table on each folder and
// only looks, changing nothing on the disk. leftoversSetAsideText then groups the finds by work
// and gives each group its own paragraph of advice.
enum class Place { Database, Sources, Results };

// One name to look for: the path of the place with the suffix behind it.
struct LeftoverKind {
    SetAsideWork work;
    Place place;
    const char* suffix;
    // Whether a folder must lie under that name; otherwise it must be a file.
    bool folder;
};

// The order of the rows is the order of the finds within a season's folder, so a create's row
// stays before a copy's and a copy's before a restore's. A work that sets aside several things has
// a row for each.
constexpr std::array<LeftoverKind, 5> LeftoverKinds{{
    {SetAsideWork::Create, Place::Database, BeforeCreateSuffix, false},
    {SetAsideWork::Copy, Place::Database, BeforeCopySuffix, false},
    {SetAsideWork::Copy, Place::Sources, BeforeCopySuffix, false},
    {SetAsideWork::Copy, Place::Results, BeforeCopySuffix, true},
    {SetAsideWork::Restore, Place::Database, RestoreUnfinishedSuffix, false},
}};

// The path the work was replacing, without any suffix. It is empty when the folder's name cannot
// be a season's name.
QString placePath(const QString& dataPath, const QString& seasonName, Place place)
{
    switch (place) {
    case Place::Database:
        return seasonDbFilePath(dataPath, seasonName);
    case Place::Sources: {
        const QString folder = seasonFolderPath(dataPath, seasonName);
        // QDir of an empty path would mean the current directory, so the empty folder is caught
        // before the file name is joined to it.
        return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(DataSourcesFileName));
    }
    case Place::Results:
        return gameResultsPath(dataPath, seasonName);
    }
    return {};
}

// Keeps the order in which the leftovers were found, so the paths of one season stay together in
// the message.
QStringList pathsOf(const std::vector<SetAsideLeftover>& leftovers, SetAsideWork work)
{
    QStringList paths;
    for (const SetAsideLeftover& leftover : leftovers)
        if (leftover.work == work)
            paths << leftover.path;
    return paths;
}

// The suffix is spelled out in the advice, so a change of BeforeCreateSuffix must be made in this
// text as well.
QString createText(const QStringList& files)
{
    return QStringLiteral("A Create New Season over an existing season was stopped before it was finished. The "
                          "season's database it was replacing is still kept aside, with the files it had beside "
                          "it:\n%1\nThe season may now hold a new, empty database. To have the season as it was, "
                          "close the program, remove the new database with any \"-wal\", \"-shm\" or "
                          "\"-journal\" file beside it, and rename each of these files back without \".before "
                          "create\"; to keep the new season, remove them. Until then, the season cannot be "
                          "created again.")
        .arg(fileLines(files));
}

// Names the suffix and the "Game Results" folder in words; both must keep matching the Copy rows
// of LeftoverKinds.
QString copyText(const QStringList& files)
{
    return QStringLiteral("A Copy Season into a season's folder was stopped before it was finished. The files it "
                          "was replacing there are still kept aside:\n%1\nThe folder may now hold the copy's files "
                          "in their place, or part of them. To have them as they were, close the program and "
                          "rename each back without \".before copy\", in place of the copy's (the files in a "
                          "\"Game Results.before copy\" folder go back into \"Game Results\"); to keep the copy's, "
                          "remove them. Each start tells of them until then.")
        .arg(fileLines(files));
}

QString restoreText(const QStringList& marks)
{
    QStringList lines;
    for (const QString& mark : marks) {
        // When no archive can be told from the mark, the line shows the mark's path alone.
        const QString archive = restoreMarkArchive(mark);
        lines << (archive.isEmpty() ? mark : QStringLiteral("%1 (from the backup %2)").arg(mark, archive));
    }
    return QStringLiteral("A Restore Season was stopped before it was finished. Its mark beside the season's "
                          "database is still there:\n%1\nThe season may hold the backup's database with the "
                          "result files it had before: box scores and workbooks of games the backup never "
                          "played, without the backup's own. To have the season as it was backed up, restore it "
                          "again from its backup, which takes the mark away; to keep it as it is, remove the "
                          "mark. Each start tells of it until then.")
        .arg(fileLines(lines));
}

} // namespace

std::vector<SetAsideLeftover> leftoversSetAside(const QString& dataPath)
{
    std::vector<SetAsideLeftover> leftovers;
    const QDir data08(data08Path(dataPath));
    // Each folder's name is taken as a season's name, whether or not SeasonsDB lists it: a stopped
    // run may have left a season that was never listed.
    for (const QString& seasonName : data08.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const LeftoverKind& kind : LeftoverKinds) {
            const QString place = placePath(dataPath, seasonName, kind.place);
            // A folder whose name no season can have is passed over; with an empty place the
            // suffix alone would be looked up in the current directory.
            if (place.isEmpty())
                continue;
            // A create sets aside the database together with the files beside it, so several
            // endings are tried. A copy and a restore have one name each, which the single empty
            // ending gives.
            const QStringList endings
                = kind.work == SetAsideWork::Create ? setAsideWithDatabase() : QStringList{QString()};
            for (const QString& ending : endings) {
                // The ending comes before the suffix: "ZOLT Test.mdb" with the ending "-wal" is
                // looked for as "ZOLT Test.mdb-wal.before create".
                const QFileInfo aside(place + ending + QLatin1String(kind.suffix));
                // A file where a folder is expected, or a folder where a file is, does not count
                // as a leftover.
                if (kind.folder ? aside.isDir() : aside.isFile())
                    leftovers.push_back({kind.work, QDir::toNativeSeparators(aside.filePath())});
            }
        }
    }
    return leftovers;
}

QString leftoversSetAsideText(const std::vector<SetAsideLeftover>& leftovers)
{
    // A work without leftovers adds no paragraph, so an empty list gives an empty text and a
    // caller can tell that there is nothing to show.
    QStringList told;
    if (const QStringList created = pathsOf(leftovers, SetAsideWork::Create); !created.isEmpty())
        told << createText(created);
    if (const QStringList copied = pathsOf(leftovers, SetAsideWork::Copy); !copied.isEmpty())
        told << copyText(copied);
    if (const QStringList restored = pathsOf(leftovers, SetAsideWork::Restore); !restored.isEmpty())
        told << restoreText(restored);
    return told.join(QStringLiteral("\n\n"));
}
