/*
 * Builds the play link, lineup exchange and lineup control over one session.
 */
#include "net/ingame/InternetGame.h"

InternetGame::InternetGame(Program& program, NetSession& session)
    : play(program, session)
    , lineups(program, session)
    , control(program, session)
{
}

InternetGame::~InternetGame() = default;
