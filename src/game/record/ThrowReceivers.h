// The fielder who takes the throw at a base on a steal or a pickoff.
#pragma once

#include <QString>

struct GameState;

// The fielder who takes the catcher's throw on a steal of `target` ("2", "3", "H"), as the
// lineups write him: at second the shortstop while the batter up stands in the left-handed box,
// else the second baseman; the third baseman at third; the catcher ("C ") at home. Empty for any
// other target.
QString StealThrowReceiver(const GameState& game, const QString& target);

// The fielder who takes the pitcher's throw when the runner trying for `target` is picked off
// the base he left: the first baseman off first, the steal's receiver at second off second, the
// third baseman off third. Empty for any other target.
QString PickoffReceiver(const GameState& game, const QString& target);
