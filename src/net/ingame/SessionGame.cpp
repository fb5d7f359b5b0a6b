/*
 * Keeps at most one InternetGame in hand and chains itself into the session's end hook. Ended
 * parts move to a retired list and are deleted later by the event loop, or at once by the next
 * begin() or the destructor.
 */
#include "net/ingame/SessionGame.h"

#include "net/session/NetSession.h"

SessionGame::SessionGame(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    // The handler set earlier is moved into the lambda and still runs last. The hook may outlive
    // this object, so `this` is used only while alive_ exists.
    session_.hooks.sessionEnded
        = [this, alive = std::weak_ptr<bool>(alive_), told = std::move(session_.hooks.sessionEnded)](SessionEnd how) {
              if (!alive.expired()) {
                  if (current_ && current_->sessionEnded)
                      current_->sessionEnded(how);
                  end();
              }
              if (told)
                  told(how);
          };
}

SessionGame::~SessionGame()
{
    // Reset first, so that a session end during the deletions below no longer reaches this object.
    alive_.reset();
    dropRetired();
    delete current_;
}

InternetGame& SessionGame::begin()
{
    end();
    // Parts still waiting to go would take the new parts' handlers with them.
    dropRetired();
    current_ = new InternetGame(program_, session_);
    current_->control.playSound = [this](const QString& file) {
        if (playSound)
            playSound(file);
    };
    return *current_;
}

void SessionGame::end()
{
    if (!current_)
        return;
    current_->deleteLater();
    retired_.push_back(current_);
    current_ = nullptr;
}

void SessionGame::dropRetired()
{
    // A QPointer turns null once the event loop has deleted its object, so nothing is deleted
    // twice.
    for (const QPointer<InternetGame>& parts : retired_)
        delete parts.data();
    retired_.clear();
}
