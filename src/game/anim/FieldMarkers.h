// The markers on the field picture as an animation moves them: the fourteen player labels and
// the ball, in twips of the game window (Top grows downward), and the park picture's bounds.
#pragma once

#include <QString>

#include <array>

// In the order of the game screen's field labels, then the ball.
enum class Marker {
    Pitcher,
    Catcher,
    FirstBase,
    SecondBase,
    ThirdBase,
    ShortStop,
    LeftField,
    CentreField,
    RightField,
    LeftBox,
    RightBox,
    Runner1,
    Runner2,
    Runner3,
    Ball
};
inline constexpr int MarkerCount = 15;

struct MarkerState {
    int top = 0;
    int left = 0;
    bool visible = false;
    QString caption;
    // The run rating a batter or runner label shows; -1 for none.
    int runRating = -1;

    bool operator==(const MarkerState&) const = default;
};

struct ParkBounds {
    int top = 0;
    int left = 0;
    int width = 0;

    bool operator==(const ParkBounds&) const = default;
};

struct FieldMarkers {
    std::array<MarkerState, MarkerCount> markers;
    ParkBounds park;

    MarkerState& operator[](Marker m) { return markers[std::size_t(m)]; }
    const MarkerState& operator[](Marker m) const { return markers[std::size_t(m)]; }
    bool operator==(const FieldMarkers&) const = default;
};
