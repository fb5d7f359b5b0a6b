// The entries of the team and ballpark combo boxes that several windows fill the same way.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Database;

// One entry of a combo box: its text and its item data.
struct ComboEntry {
    QString text;
    std::int32_t itemData = 0;
    bool operator==(const ComboEntry&) const = default;
};

// How a window lists its teams.
struct TeamListOptions {
    bool tourneyTeams = false; // TourneyTeams instead of ZOLTTeams
    bool orderByTeamId = false; // else in stored order
    bool trimTeamId = true; // the exhibition window keeps the code's blanks
};

// "fullName (teamID)" for each team, the full name without trailing blanks; item data TeamIdx.
std::vector<ComboEntry> LoadTeamList(Database& season, const TeamListOptions& options);

// " 1985 Stadium" for a park of a year (the year signed, a blank for plus), "Avg for Stadium" for
// an average over years (yearID 9999); by year, then name; item data parkID.
std::vector<ComboEntry> LoadBallparkList(Database& common);

// The index of the first entry whose item data is itemData, wherever it stands; nothing when
// none has it.
std::optional<int> findComboEntry(const std::vector<ComboEntry>& entries, std::int32_t itemData);

// A team entry's name: its text before the blank and the first "(".
QString teamNameOfEntry(const QString& text);
