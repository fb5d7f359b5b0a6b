// The ballpark editor's rows of ZOLTBallparks: the park it loads, a new park's values, the save
// and the marker places of a picture that another park uses.
#pragma once

#include "game/data/Ballpark.h"

#include <cstdint>
#include <optional>

class Database;

// The park with its year's baseline, as the game loads it, and the picture name as stored: a
// picture whose file is missing keeps its name (ParkImagePath empty), so a save does not lose it.
std::optional<BallparkLoad> loadBallparkForEditor(Database& common, const QString& dataPath, std::int16_t parkID);

// A new park: blank texts, factors 1, everything else 0, the chart blank on green, no picture.
BallparkData newBallparkDefaults();

// Whether the five park averages are all other than 0 ("Set Original Factors" needs them).
bool hasParkAverages(const BallparkData& park);

// The factors from the park's averages over the baseline's; false, with the park unchanged, when
// a baseline average is 0.
bool setOriginalParkFactors(BallparkData& park, const BaselineAverages& baseline);

struct [[nodiscard]] ParkSaveResult {
    std::int16_t parkID = 0; // the row written; a new park's key
    QString message; // empty when saved
    bool saved() const { return message.isEmpty(); }
};

// Writes the park into the row `parkID` names, or a new row when there is none (nullopt); the
// averages and the key are not written. The picture's name is stored without its folder. A row
// not found once: "Error reading Ballpark data - contact Tarquel", nothing written. Raises
// DbError on a database failure, nothing written.
ParkSaveResult SaveBallpark(Database& common, const BallparkData& park, std::optional<std::int16_t> parkID);

// The marker places of the first park whose picture is `fileName`; nothing when none uses it.
std::optional<BallparkData> markerPlacesOfPicture(Database& common, const QString& fileName);
