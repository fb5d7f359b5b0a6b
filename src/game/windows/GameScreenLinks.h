// How the windows around the game screen plug into it. Each link is optional: a button whose
// window is not plugged in stays disabled, and a window that is not plugged in is not shown.
#pragma once

#include "game/seams/GameView.h"

#include <QString>

#include <functional>

class QWidget;
class frmGame;

// The report links of the game screen, in the order they stand under "Reports".
enum class ReportLink { Standings, BattingLeaders, PitchingLeaders, TeamStats, LeagueStats };

struct GameScreenLinks {
    // The lineup window for a change during play, for the side and reason given. The engine waits
    // until the window's Play calls screen.engine().lineupChangeDone(side, changedSlots) (then
    // screen.refreshAll()).
    std::function<void(frmGame& screen, Side side, LineupChangeReason reason)> openLineupScreen;
    // The Game Settings window. It disables the screen while it is open.
    std::function<QWidget*(frmGame& screen)> gameSettings; // returns the window opened
    // The report windows of the links under "Reports"; without it the links are disabled. The
    // screen has minimised itself and set ReportFromGame; the report window's close calls
    // screen.returnFromReport().
    std::function<void(frmGame& screen, ReportLink link)> openReport;
    // Whether a link's window is there; without it every link is, once openReport is plugged in.
    std::function<bool(ReportLink link)> reportAvailable;
    // The game-over window, enabled and given the focus when the score sheet opened from it closes.
    std::function<void()> backToGameOver;
    // The game-over window, once the game has ended (after a walk-off, at the press of Game Over).
    std::function<void(frmGame& screen)> gameOver;
    // Shows a play on the field picture and returns when it has played; the field labels are
    // the screen's (fieldLabel), PositionFieldMarkers puts them back.
    std::function<void(frmGame& screen, const AnimationRequest& request)> animate;
    // The quick-play progress window: its text while quick play runs with the screen hidden,
    // empty when quick play stops and the screen shows again.
    std::function<void(frmGame& screen, const QString& text)> quickPlayProgress;
    // Closes the windows that belong to the game in progress (the lineup window, the score
    // sheet) when the game is left.
    std::function<void()> closeGameWindows;
    // The screen has made its game's engine and not yet put the first sheet in force: what works
    // on the engine beside the screen (the internet game's controls) plugs in here.
    std::function<void(frmGame& screen)> engineMade;
    // The screen has set its play controls for the sheet in force or after a press; a game that
    // has its own say over them (who holds an internet game's control) sets them again here.
    std::function<void(frmGame& screen)> playControlsSet;
};
