// A team's computer manager as a ZIP archive of four record files: its tendencies, its saved
// lineups, depth charts and rotations, and each of its players' active flags. The archive carries
// the season's own keys, so it goes back only into the same team of a season of the same rows.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include "state/roster/LineupRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

// The archive's entries, in the order they are written.
QStringList computerManagerArchiveEntries();
QString computerManagerExportTitle(); // "Tarquel PC Baseball Export Computer Mgr"
QString computerManagerImportTitle(); // "Tarquel PC Baseball Import Computer Mgr"
// "ZOLT_<season>_<short name as stored>_Export_Mgr.zip".
QString computerManagerArchiveName(const QString& seasonName, const QString& shortName);

struct PlayerStatus {
    qint32 playerID = 0;
    bool inactive = false;

    bool operator==(const PlayerStatus&) const = default;
};

// The players the team screen has loaded for the team.
struct TeamPlayerStatus {
    std::vector<PlayerStatus> batters;
    std::vector<PlayerStatus> pitchers;
};

struct ComputerManagerExport {
    ActionResult result;
    std::vector<LineupRecord> lineups; // the team's stored lineups, which the archive holds
};

// Writes the archive of the team (teamID as the screen holds it, right-trimmed) whole to the
// path, replacing a file there. Refused, with nothing written, by "Computer Manager data error -
// contact Tarquel" when the team has no single ComputerManager row, or with why the archive could
// not be written.
ComputerManagerExport exportComputerManager(
    Database& season, const QString& teamID, const TeamPlayerStatus& players, const QString& archivePath);

struct ComputerManagerImport {
    ActionResult result;
    TeamPlayerStatus players; // the flags as stored after the import
    int playersNotWithTeam = 0; // named by the lineups, left out of them
};

// Reads an archive from outside into the team, in one transaction. The archive is unpacked into
// a folder of its own, entries with a folder part or beyond the size limits refused; every file
// is read and every key checked before anything is written: all four files of records of their
// shape ("Import file is not valid."), every record of this team ("Import file Team ID does not
// match selected team. ..."), one ComputerManager row, every lineup a row of this team and no
// more records than the team has rows ("Saved Lineup data error - contact Tarquel"), every
// player of the team one row (the kind's database error). On any refusal nothing is changed.
// A schedule row takes the lineup as the visitors' when the team visits, as the home side's
// when it is at home, and is passed over otherwise. A player the lineups name who is not with the
// team is left out of its lineups, as a trade or a release leaves them.
ComputerManagerImport importComputerManager(Database& season, bool tourneyMode, const TeamRef& team,
    const TeamPlayerStatus& players, const QString& archivePath);
