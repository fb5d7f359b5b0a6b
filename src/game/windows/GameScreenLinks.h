// How the windows around the game screen plug into it. Each link is optional: a button whose
// window is not plugged in stays disabled, and a window that is not plugged in is not shown.
#pragma once

#include "game/seams/GameView.h"

#include <QString>

#include <functional>

class frmGame;

struct GameScreenLinks {
    // The lineup window for a change during play, for the side and reason given. The engine waits
    // until the window's Play calls screen.engine().lineupChangeDone(side, changedSlots) (then
    // screen.refreshAll()).
    std::function<void(frmGame& screen, Side side, LineupChangeReason reason)> openLineupScreen;
    // The buttons that open a window over the game screen: Quit Game (its questions and the saved
    // game), Quick Play, ScoreSheet BoxScore and Game Settings. Each disables the screen while
    // its window is open.
    std::function<void(frmGame& screen)> quitGame;
    std::function<void(frmGame& screen)> quickPlay;
    std::function<void(frmGame& screen)> scoreSheet;
    std::function<void(frmGame& screen)> gameSettings;
    // The reminder window ("Pitcher Batting Reminder", the walk-off's "Game Over"). Without it
    // the reminder is an information box.
    std::function<void(frmGame& screen, const QString& title, const QString& text)> reminder;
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
};
