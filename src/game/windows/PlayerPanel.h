// A player panel of the game screen: the side's batter up while it bats, its pitcher while it
// fields, with this replay's line ("Cmp"), this game's ("Gm") and the real-life one ("Act").
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <array>
#include <optional>

struct GameState;

inline constexpr int PlayerPanelCols = 10;

using PanelRow = std::array<QString, PlayerPanelCols - 1>; // columns 1..9

struct PlayerPanel {
    bool pitcherPicture = false; // the default picture is a pitcher's
    QString caption; // the player-name label
    PanelRow headings;
    bool actualRow = false; // a fourth row "Act": real-life figures are loaded
    // Rows left out are not written: the panel keeps what it showed.
    std::optional<PanelRow> replay; // "Cmp"
    std::optional<PanelRow> thisGame; // "Gm"
    std::optional<PanelRow> actual; // "Act"
    bool recordFound = false; // the picture is then the record's, or the default of its kind
    QString picturePath; // the record's picture, empty when it has none
};

// The panel of `side` from the game state. In an exhibition game the replay line leaves this
// game out.
PlayerPanel playerPanel(const GameState& game, Side side, bool exhibition);

// Earned runs per nine innings ("#0.00"), the innings counting 0.333 and 0.667 for one and two
// extra outs; 0.00 without outs.
QString eraText(int earnedRuns, int outs);
// Hits per at-bat ("#.000"); .000 when either is 0.
QString averageText(int hits, int atBats);
