// What the fourteen labels on the field picture say: the fielders of the side in the field, the
// batter in his box and the runners, and where the ballpark places each label.
#pragma once

#include "state/game/LabelName.h"

#include <QString>

#include <array>
#include <optional>

struct BallparkData;
struct GameState;
struct LeagueRules;

// The labels in the game's order: the fielders by position number 1 (pitcher) to 9 (right
// field), then the left- and right-handed batter's boxes and the runners on first to third.
enum class FieldLabel {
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
    Runner3
};
inline constexpr int FieldLabelCount = 14;
inline constexpr int FielderLabelCount = 9;
// The labels' names, which are also their object names.
extern const std::array<const char*, FieldLabelCount> FieldLabelNames;

struct FieldLabelText {
    QString text;
    QString imageFile; // the player's picture, for the hover photo
};

// The fielder labels of the side in the field; a position nobody holds is left as it was.
// Each shows the label name, the position rating (the catcher's " I" and, under the league's
// arm rule, " O"), and with error ratings in use the error letter; the pitcher "**" when tired
// or "*" when tiring. Under the DH rule the pitcher's label names the current pitcher.
std::array<std::optional<FieldLabelText>, FielderLabelCount> fielderLabels(
    const GameState& game, const LeagueRules& rules, bool useDH);

struct PlayerLabels {
    std::optional<FieldLabel> batterBox; // LeftBox or RightBox; none for a batter of no known hand
    FieldLabelText batter; // label name and bunt rating
    std::array<std::optional<FieldLabelText>, 3> runners; // first to third; empty bases none
    int batterRunRating = 0;
    std::array<int, 3> runnerRunRatings{-1, -1, -1}; // first to third; -1 for an empty base
};

// The batter up of the side at bat in the box of his hand (a switch hitter bats left against a
// right-handed pitcher), and its runners, each ending with his run rating.
PlayerLabels playerLabels(const GameState& game);

// The marker places of the park (top, left in twips from the picture's corner); a place is used
// only when both are above 0.
struct MarkerPlace {
    int top = 0;
    int left = 0;
};
std::array<MarkerPlace, FieldLabelCount> parkMarkerPlaces(const BallparkData& park);
// Puts the built-in places into the park's marker fields.
void setDefaultMarkerPlaces(BallparkData& park);
