// The session's internet game: its parts are made when the start-up reaches "Done," and dropped
// when the session ends, on the next turn of the event loop, since the end can come from inside
// one of them.
#pragma once

#include "net/ingame/InternetGame.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class SessionGame {
public:
    SessionGame(Program& program, NetSession& session);
    ~SessionGame();
    SessionGame(const SessionGame&) = delete;
    SessionGame& operator=(const SessionGame&) = delete;

    // The parts of the game the start-up has just settled; those of an earlier game go first.
    InternetGame& begin();
    // The parts of the game in hand; null before "Done," and once the session has ended.
    InternetGame* current() const { return current_; }
    // Drops the parts in hand (the session has ended).
    void end();

    // Plays a sound file for lineup control's grant.
    std::function<void(const QString& file)> playSound;

private:
    void dropRetired();

    Program& program_;
    NetSession& session_;
    QPointer<InternetGame> current_;
    std::vector<QPointer<InternetGame>> retired_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
