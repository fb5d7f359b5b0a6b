// A Lahman database the user chose, read into one in-memory staging database with canonical
// table and column names, whatever its form: a folder of CSV files, a SQLite file or an Access
// file. The import reads only the staging database.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

enum class LahmanSourceKind {
    Unknown, // none of the three: counts as a database without teams
    CsvFolder, // "Teams.csv" (any case) was chosen: its folder is the database
    Sqlite, // the file begins with SQLite's header
    Access, // the file carries the Jet or ACE signature at offset 4
};

// What the file is, told by its name (Teams.csv) or its first bytes, not by its extension.
LahmanSourceKind recogniseLahmanFile(const QString& chosenFile);

struct LahmanOpenOptions {
    // The executable re-run to convert an Access file (see AccessConversion.h); empty: this
    // program.
    QString converterProgram;
    // Called about every 50 ms while an Access file is converted, so that a window can stay
    // responsive.
    std::function<void()> whileWaiting;
};

class LahmanSource {
public:
    LahmanSource(LahmanSourceKind kind, QString chosenFile, std::unique_ptr<Database> staging, int teamCount,
        QStringList warnings, bool hasTeamIdRetro);

    LahmanSourceKind kind() const { return kind_; }
    const QString& chosenFile() const { return chosenFile_; }
    // The staging database: the tables Teams, Batting, Pitching, Fielding, FieldingOF,
    // FieldingOFSplit and Master (People in newer releases), each with "ord", the row's place in
    // its source, and the columns the import reads. Read it only.
    Database& db() { return *staging_; }
    // The rows of Teams.
    int teamCount() const { return teamCount_; }
    // What the source holds that the import passes over, one line each, for the user: values of
    // Teams that cannot be read (such a club is not listed or lacks that value), and rows of
    // Master that are not whole (their players may be named by their Lahman ID).
    const QStringList& warnings() const { return warnings_; }
    // Whether Teams has the column teamIDretro (Retrosheet's team codes).
    bool hasTeamIdRetro() const { return hasTeamIdRetro_; }

private:
    LahmanSourceKind kind_;
    QString chosenFile_;
    std::unique_ptr<Database> staging_;
    int teamCount_;
    QStringList warnings_;
    bool hasTeamIdRetro_;
};

enum class LahmanOpenStatus {
    Loaded,
    NoTeams, // not a Lahman database, or no Teams rows
    CannotRead, // a damaged file or folder
    Refused, // a file that does not exist, or a Lahman database without a table or column it needs
};

struct [[nodiscard]] LahmanOpenResult {
    LahmanOpenStatus status = LahmanOpenStatus::NoTeams;
    std::unique_ptr<LahmanSource> source; // when Loaded
    QString message; // what to tell the user when not Loaded
};

inline constexpr char lahmanNoTeamsMessage[] = "There are no teams to import from selected database";

// Recognises the chosen file, reads it into staging and checks what it holds: every table the
// import reads but FieldingOF and FieldingOFSplit, with each of its columns, and rows in
// Batting, Pitching, Fielding and Master. Never raises: every failure is a status with its
// message.
LahmanOpenResult openLahmanSource(const QString& chosenFile, const LahmanOpenOptions& options = {});
