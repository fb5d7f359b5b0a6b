// The six manager-role frames of the pre-game windows: for each side its lineups, substitutions
// and game play, each a "Computer Manager" or "Human Manager" choice.
#pragma once

#include "state/game/ManagerRoles.h"

#include <QObject>

#include <array>

class QGroupBox;
class QRadioButton;
class QWidget;

class ManagerRoleFrames {
public:
    // Builds the frames on `window` in two columns (visitors left, home right) from `top`, the
    // option buttons' font at `optionFontSize`.
    ManagerRoleFrames(QWidget* window, int topTwips, double optionFontSize);

    // ReadManagerRoles: the roles the option buttons show.
    ManagerRoles read() const;
    // ShowManagerRoles: enables the frames and selects the buttons of the roles.
    void show(const ManagerRoles& roles);
    void setEnabled(bool enabled);

    // framVisitorLineups, framVisitorSubs, framVisitorGame, framHomeLineups, framHomeSubs, framHomeGame.
    std::array<QGroupBox*, 6> frames{};
    // The "Computer Manager" and "Human Manager" buttons of each frame, in the frames' order.
    std::array<QRadioButton*, 6> computer{};
    std::array<QRadioButton*, 6> human{};
};

// The option buttons' font size: 8 when the window is on (or opens on) a screen of 1024 by 768
// pixels, else 9.
double roleOptionFontSize(const QWidget& window);

// The roles the game settings start a game with.
struct GameSettings;
ManagerRoles settingsRoles(const GameSettings& settings);
