/*
 * Forwards the engine's link calls to the InternetPlay inside an InternetGame that it does not
 * own. The QPointer turns null when those parts are deleted, and each call checks it before use.
 * From then on sends are dropped, receive() gives nothing and the link is not live, so the engine
 * can keep its link pointer.
 */
#include "net/ingame/SessionPlayLink.h"

#include "net/ingame/InternetGame.h"

SessionPlayLink::SessionPlayLink(InternetGame& game)
    : game_(&game)
{
}

SessionPlayLink::~SessionPlayLink()
{
    // The play outlives this link here and must not keep calling an engine that is going away.
    if (game_)
        game_->play.detach();
}

InternetPlay* SessionPlayLink::play() const
{
    return game_ ? &game_->play : nullptr;
}

bool SessionPlayLink::live() const
{
    return game_ && game_->play.live();
}

bool SessionPlayLink::holdsControl() const
{
    return game_ && game_->play.holdsControl();
}

bool SessionPlayLink::manages(Side side) const
{
    // As the play says once the session has ended: this copy is left with both sides.
    return !game_ || game_->play.manages(side);
}

void SessionPlayLink::send(const QString& message)
{
    if (game_)
        game_->play.send(message);
}

void SessionPlayLink::close()
{
    if (game_)
        game_->play.close();
}

std::optional<QString> SessionPlayLink::receive()
{
    return game_ ? game_->play.receive() : std::nullopt;
}

void SessionPlayLink::sheetPut(ChartSheet sheet)
{
    if (game_)
        game_->play.sheetPut(sheet);
}

bool SessionPlayLink::aboutToSettle(const Play& play)
{
    return game_ ? game_->play.aboutToSettle(play) : true;
}

void SessionPlayLink::lineupChangeDemanded(Side side)
{
    if (game_)
        game_->play.lineupChangeDemanded(side);
}

// A null link gives null, as dynamic_cast does. A SessionPlayLink whose parts have gone gives null
// as well, so callers have to check even for an internet game.
InternetPlay* internetPlayOf(NetLink* link)
{
    if (auto* play = dynamic_cast<InternetPlay*>(link))
        return play;
    if (auto* forwarded = dynamic_cast<SessionPlayLink*>(link))
        return forwarded->play();
    return nullptr;
}
