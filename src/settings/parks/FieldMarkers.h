// The fourteen field markers of a ballpark's picture: fielders, batters and runners, each placed
// by the twips of its label's top-left corner from the picture's.
#pragma once

#include "state/gamedata/BallparkData.h"

#include <QString>

#include <array>
#include <cstdint>

struct FieldMarker {
    const char* label; // the marker label's object name
    const char* caption;
    const char* field; // the table's fields are field + "Top" and field + "Left"
    std::int32_t BallparkData::*top;
    std::int32_t BallparkData::*left;
};

const std::array<FieldMarker, 14>& fieldMarkers();

// A marker stands on the picture only when both of its values are above 0.
bool markerInUse(const BallparkData& park, const FieldMarker& marker);

// Where a marker let go at (x, y) of the picture lands: 100 twips above and 500 left of the
// point; 0 or less leaves it unplaced.
struct DroppedMarkerPlace {
    std::int32_t top = 0;
    std::int32_t left = 0;
};
DroppedMarkerPlace droppedMarkerPlace(std::int32_t x, std::int32_t y);
