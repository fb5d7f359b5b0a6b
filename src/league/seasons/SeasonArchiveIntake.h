// Taking a season archive in: unpacked into DATA08's "Import" folder and checked, then either
// imported as a new season or restored over a season that exists.
#pragma once

#include "league/seasons/ArchiveMerges.h"
#include "league/seasons/SeasonResult.h"

#include <QString>

#include <functional>

struct Program;

struct [[nodiscard]] UnpackOutcome {
    bool valid = false;
    QString unzipMessage; // the ZIP reader's message when the archive could not be unpacked
    QString database; // the file name of the database unpacked and checked; empty when there was none
    QString failedTable; // the table the check found missing; empty when there was no database
    QString error; // the import folder could not be emptied
};

// Removes DATA08's "Import" folder that a run stopped between an unpack and its import or restore
// left, with the archive's files in it: every unpack empties it first and nothing else is kept
// there. Run at start-up, before any archive can be taken in.
void removeAbandonedArchiveUnpack(const QString& dataPath);

class SeasonArchiveIntake {
public:
    explicit SeasonArchiveIntake(Program& program);

    // Runs between the steps so that the window can repaint; nothing by default.
    std::function<void()> yieldToEvents = [] {};

    // Clears the remaps, empties the import folder, unpacks the archive into it (every entry
    // flat; an archive with an entry that is no bare file name is refused whole) and checks the
    // first ".mdb" file in alphabetical order as an outside database. Nothing else is touched. An
    // archive that is refused leaves no import folder.
    UnpackOutcome unpack(const QString& archivePath);

    // After a valid unpack: copies the database into the new season's folder (made when missing),
    // merges the ballparks and year effects, points the copy's teams and leagues at them, puts
    // the copy in place whole, puts the archive's "Data sources.txt" beside it, adds the season's
    // SeasonsDB row and empties the import folder, with the two pauses of 1.333 seconds. The game
    // results of the archive are not taken. A failed step stops the rest and is described; no row
    // is added then, and the import folder goes all the same. A note that cannot be copied is the
    // success's warning.
    SeasonResult importAs(const QString& seasonName);

    // After a valid unpack: replaces the season's database with the archive's (kept until the new
    // one, with its remaps applied, is in place), merges the ballparks and year effects, copies
    // the archive's ".htm", ".txt", ".xls" and ".xlsx" files but the two export files and "Data
    // sources.txt" into "Game Results" (the note goes beside the database), removes the games'
    // result files of those endings that the archive does not hold (other files, such as the
    // logos and a person's own, stay; one that cannot be removed is named in the warning), and
    // removes the import folder and the season's "Temp" folder. A merge the common database
    // refuses stops it before the season is touched. Result files that cannot be copied fail it,
    // saying the database was restored; a note that cannot be copied is the success's warning.
    // The active season, when it is this one, is closed meanwhile and opened again at the end,
    // also after a failure; the import folder goes after a failure too. From just before the
    // database is replaced until the result files are all in, "<database>.restore unfinished"
    // beside it names the archive: a run stopped in between leaves it for the next start to tell,
    // and so does a failure to copy the result files.
    SeasonResult restoreOnto(const QString& seasonName);

    const IdRemaps& remaps() const { return remaps_; }
    const QString& unpackedDatabase() const { return unpackedDb_; }

private:
    // The archive's ballparks and year effects into the common database, all or none; a refusal
    // says why, and the import or restore stops before the season is touched.
    SeasonResult mergeParksAndEras();
    // Copies the unpacked database beside the target, applies the remaps to the copy and renames
    // it over the target.
    // A copy a stopped run left there goes first. With `markRestore`, the restore's mark is written
    // before the rename (the rename refused takes it away again).
    SeasonResult placeDatabase(const QString& targetDb, bool markRestore = false);
    // The archive's result files into "Game Results", then the games' files it does not hold
    // taken away; those that would not go are the success's warning.
    SeasonResult copyGameResults(const QString& seasonName);
    // The archive's "Data sources.txt", when it holds one, into the season's folder; a failure is
    // the end of a sentence: "its ... could not be copied from the archive: why".
    SeasonResult placeDataSources(const QString& seasonFolder);

    Program& program_;
    QString importFolder_;
    QString unpackedDb_;
    QString archivePath_;
    IdRemaps remaps_;
};
