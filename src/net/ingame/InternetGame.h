// The parts of one internet game on this copy: the engine's link to the other copy, the lineup
// exchange and lineup control. Made when the start-up has ended, dropped when the session ends.
#pragma once

#include "net/ingame/InternetPlay.h"
#include "net/ingame/LineupControl.h"
#include "net/ingame/LineupExchange.h"
#include "net/session/NetSession.h"

#include <QObject>

#include <functional>

class InternetGame : public QObject {
public:
    InternetGame(Program& program, NetSession& session);
    ~InternetGame() override;

    InternetPlay play;
    LineupExchange lineups;
    LineupControl control;
    // Told how the session ended, just before these parts are let go.
    std::function<void(SessionEnd)> sessionEnded;
};
