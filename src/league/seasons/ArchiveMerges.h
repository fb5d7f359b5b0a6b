// Bringing the ballparks and year effects that arrive with a season archive into the common
// database, and pointing the arriving season's teams and leagues at them.
#pragma once

#include <QString>

#include <array>

class Database;

inline constexpr int ParkRemapEntries = 500;
inline constexpr int EraRemapEntries = 3;

// Entry k - 1 belongs to the k-th record of the ballpark file (the k-th team in teamID order) or
// of the year-effect file (the k-th league in lgIdx order): the parkID or EraId that record's
// park or era has in this common database after the merge; 0 leaves the stored ID as it is.
struct IdRemaps {
    std::array<qint32, ParkRemapEntries> ParkIDRemap{};
    std::array<qint32, EraRemapEntries> EraIDRemap{};
};

// Merges the ballpark file: a park found by year and stadium name (without regard to case) is
// updated with the record's values but its averages; a park not found is added when the
// record's park ID is not 0; with several found, the one whose parkID is the record's is
// updated, and none when there is no such park. Each record's entry is set once its row is
// stored. A missing file, a record that cannot be read or a 501st record ends the merge quietly;
// what was stored before stays. Raises DbError when the common database refuses a read or a row.
void mergeBallparks(Database& common, const QString& filePath, IdRemaps& remaps);

// Merges the year-effect file, read wholly in the tagged layout when its first item is the tag,
// else in the untagged one: an era found by year and name is given the record's name, year, hit
// and strike-out rates, defensive adjustment and chart; an era not found is added with every
// value of the record (0 for the fields the untagged layout lacks) when its EraId is not 0; with
// several found, the one whose EraId is the record's is updated. Ends quietly as the ballpark
// merge does, and at a fourth record; raises DbError as it does.
void mergeYearEffects(Database& common, const QString& filePath, IdRemaps& remaps);

// Both merges from the two export files in the folder, in one transaction; the year effects are
// merged whatever record ended the ballparks. Raises DbError when the common database refuses
// either: nothing of the merge is kept then, and the remaps are all 0 again.
void ImportBallparksAndYearEffects(Database& common, const QString& folder, IdRemaps& remaps);

// Sets the ParkID of the k-th team (teamID order) to entry k - 1 where that is not 0, and the
// EraID of the k-th league (lgIdx order) likewise. Raises DbError on failure.
void ApplyParkIDRemap(Database& season, const IdRemaps& remaps);
void ApplyEraIDRemap(Database& season, const IdRemaps& remaps);
