// The lineup window's internet controls: the lineup-control light, its label and the request
// button, the lock while the other copy holds lineup control, and the window's commands over the
// lineup exchange (the guest's lineup sent, the host's lineup and the game start, a change in play
// sent before it is applied here, game control handed back, the session left).
#pragma once

#include "state/game/Side.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CommandButton;
class LineupControl;
class LineupExchange;
class NetLink;
class NetSession;
class QFrame;
class QLabel;
class frmGame;
class frmGameLineups;
struct Program;

class LineupScreenInternet : public QObject {
public:
    // Takes over the window's internet part; lives with the window.
    LineupScreenInternet(frmGameLineups& window, Program& program, NetSession& session, LineupExchange& exchange,
        LineupControl& control, std::function<std::unique_ptr<NetLink>()> gameLink = {});

    // The exchange and lineup control belong to `owner`: once it has gone (the session ended while
    // the window closes), nothing here reaches them again.
    void followParts(QObject& owner);

    // The one of a window in an internet game; none otherwise.
    static LineupScreenInternet* of(frmGameLineups& window);

    // The light, the request button, the editing controls and Play as lineup control stands.
    void applyControl();

    // The side this copy manages.
    Side ownSide() const;
    bool manages(Side side) const;

    QFrame* const shapInternetControl;
    QLabel* const lblInternetControl;
    CommandButton* const chkInternetControl;

private:
    bool partsGone() const;
    bool holdsControl() const;
    bool gameStarted() const;
    // Before the game, or in the resume face of a saved one: lineup control decides.
    bool beforePlay() const;
    bool editingLocked(Side side) const;
    void sendOwnLineup();
    void gameOpened(frmGame& screen);
    void controlChanged(bool holds);
    void lineupArrived(Side side);

    frmGameLineups& window_;
    Program& program_;
    NetSession& session_;
    LineupExchange& exchange_;
    LineupControl& control_;
    QPointer<QObject> parts_;
    bool partsFollowed_ = false;
    bool sending_ = false;
    bool playAllowed_ = true; // the window's load left Play possible
};

// The lineup window of an internet game, opened on this copy for the game of the session: its
// controls follow lineup control, Play and Cancel go through the lineup exchange, and the game it
// starts (on Play here, or when the other copy starts it) runs over an internet link of the
// session. The exchange and lineup control belong to the session's owner and must outlive the
// window. `gameLink` makes the game's link (the session's own InternetPlay, for instance); by
// default a new InternetPlay over the session. Answers the window's internet part.
LineupScreenInternet* plugLineupInternet(frmGameLineups& window, Program& program, NetSession& session,
    LineupExchange& exchange, LineupControl& control, std::function<std::unique_ptr<NetLink>()> gameLink = {});
