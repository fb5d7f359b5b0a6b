// The game screen's internet controls: the control light, the request and return button, the
// pause's countdown, the wait labels, the last message shown in the maker's mode and the
// "Synchronize Internet Play" menu, each following the game's internet link.
#pragma once

#include "net/ingame/PauseCountdown.h"

#include <QObject>

#include <functional>

class InternetPlay;
class NetSession;
class QAction;
class frmGame;
struct ControlDecision;
struct GameScreenLinks;

class GameScreenInternet : public QObject {
public:
    // Attaches the link to the screen's engine and takes over the screen's internet controls. It
    // lives with the screen, whose engine (and with it the link) goes first.
    GameScreenInternet(frmGame& screen, InternetPlay& play, Timers& timers);

    // The one of a screen in an internet game; none otherwise.
    static GameScreenInternet* of(frmGame& screen);

    // Sets the light, the control button and the play controls from the link's last decision,
    // while no countdown, play result or replay holds them.
    void applyControl();
    QAction* synchronizeEntry() const { return mnuSynch_; }

private:
    void decisionMade(const ControlDecision& decision);
    void startCountdown(int seconds);
    void countdownDone();
    void resultSending(bool sending);
    void replayChanged(bool replaying);
    void showMessage(const QString& line);
    void bringForward();
    void focusPlay();

    frmGame& screen_;
    InternetPlay& play_;
    PauseCountdown countdown_;
    QAction* mnuSynch_ = nullptr;
    bool counting_ = false;
    bool sending_ = false;
    bool replaying_ = false;
};

// The internet controls of the game screens made with these links: once a screen has made its
// engine with a live internet link, the link is attached and the screen's controls follow it.
// `beep` sounds before a question of the other copy's request (the system beep by default).
void plugGameScreenInternet(
    GameScreenLinks& links, NetSession& session, Timers& timers, std::function<void()> beep = {});
