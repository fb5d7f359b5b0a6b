// Importing a Baseball Reference CSV file of one team's batting, pitching or fielding lines into
// the season's table of its kind, every row tagged with the chosen team.
#pragma once

#include "charts/fromstats/BBRefTables.h"
#include "league/seasons/ActionResult.h"

#include <QString>

#include <functional>
#include <optional>

class Database;

// The chart editor's chosen team, which every imported row carries.
struct BBRefTeam {
    QString teamID;
    qint32 lgIdx = 0;
    qint16 yearID = 0; // 0 when the team has no year
    QString name; // as the editor shows it, for the messages
};

// The kind of file by the fifth item of its header line, compared exactly ("G", "W", "CG").
// Nothing when the file cannot be read, its header holds fewer than five items, or the item is
// none of the three.
std::optional<BBRefKind> recogniseBBRefFile(const QString& path);

struct [[nodiscard]] BBRefImportOutcome {
    ActionResult result; // a refusal when nothing was written
    int rowsWritten = 0;
    int recordsSkipped = 0; // repeated header lines; fielding lines whose numbers do not convert
};

// Called after each row written with the rows done and the rows to write.
using BBRefProgress = std::function<void(int done, int total)>;

// Reads the whole file, checks every record, and only then, in one transaction, creates the
// kind's table when the season lacks it and appends one row per record that is not passed over.
// A file that cannot be read, a record of the wrong length, an item that cannot be stored, or
// (batting and pitching) a team whose league has no Leagues row refuses the whole file with the
// reason and, for a record, its line; the database is then unchanged. A database failure raises
// DbError and rolls the file back.
BBRefImportOutcome importBBRefFile(
    Database& db, BBRefKind kind, const QString& path, const BBRefTeam& team, const BBRefProgress& progress = {});

// The texts of the import.
inline const QString BBRefCsvImportTitle = QStringLiteral("Baseball Reference CSV Import");
inline const QString BBRefImportTitle = QStringLiteral("Import from Baseball Reference");
QString bbRefNotRecognisedMessage();
QString bbRefConfirmation(BBRefKind kind, const QString& teamName);
QString bbRefImportedMessage(BBRefKind kind, const QString& teamName);
