// What the score sheet and box score windows share: the report grids' colours, the window state
// they open in, and the small-screen rule.
#pragma once

#include <cstdint>

class GridView;
class QWidget;
struct GameSettings;

// A screen narrower than 1152 pixels or no more than 800 high shows the report windows maximised:
// the screen the window opens on.
bool smallReportScreen(const QWidget& window);

// The game settings' report-grid colours over the grid, when either is set (both then apply, a 0
// being black); otherwise the grid keeps its own.
void applyReportGridColors(GridView& grid, const GameSettings& settings);

// Shows the window in the saved state (0 normal and centred, 1 minimised, 2 maximised), maximised
// on a small screen whatever was saved.
void showInSavedState(QWidget& window, std::uint8_t savedState);
// The window's state as it is saved: 0 normal, 1 minimised, 2 maximised.
std::uint8_t windowStateNumber(const QWidget& window);
