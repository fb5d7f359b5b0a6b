// Adding a team to a season: the checks of its entries and the rows a new team starts with.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class Database;

struct NewTeamEntry {
    QString teamID;
    QString shortName;
    QString fullName;
};

enum class NewTeamField { TeamID, ShortName, FullName };

struct [[nodiscard]] NewTeamRefusal {
    QString message;
    NewTeamField field; // the entry the message is about
};

// The checks in the order team ID, short name, full name; the first that fails gives its
// message. Nothing is trimmed: blanks are characters. The team ID must not be empty, "998",
// "999" or "f/a" (exactly, letter case counting) or a code of the season's teams (compared
// without regard to case); the names must not be empty or hold a comma.
[[nodiscard]] std::optional<NewTeamRefusal> validateNewTeam(Database& db, const NewTeamEntry& entry);

// Adds the team in division 1 of league 1 with white road text and home background, its
// ComputerManager row, its saved lineups, and the head-to-head rows of every pair of teams.
// One transaction: a database error leaves the season as it was and passes on. Returns the
// new team's TeamIdx. The entries are taken as validateNewTeam accepted them.
qint32 AddTeam(Database& db, const NewTeamEntry& entry);
