// Who decides during play, and the internet notices around a decision.
#include "game/play/WhoDecides.h"

#include "game/engine/GameEngine.h"
#include "platform/sys/Rounding.h"
#include "program/Program.h"

#include <stdexcept>

namespace {

constexpr double NoticeLeadSeconds = 1.5;
constexpr double NoticeTrailSeconds = 2.5;
constexpr double LineupNoticeSeconds = 2.5;

} // namespace

bool ComputerDecides(GameEngine& engine, Side side)
{
    // The role is read first, so a human side in an internet game simply answers false; only a
    // computer role there throws.
    const bool computer = engine.game().Roles.side(side).Game;
    if (computer && engine.seams().net->live())
        throw std::logic_error("the computer manager decides in an internet game");
    return computer;
}

bool PlayUnattended(GameEngine& engine)
{
    const GameModes& modes = engine.game().Modes;
    return modes.QuickPlayActive || modes.SpectatorMode || engine.program().pregame.PlayToActive;
}

int ScaledRoll(int roll, double factor)
{
    // A roll of 5 at factor 0.5 is 2.5 and gives 2; a roll of 7 is 3.5 and gives 4.
    return int(roundHalfEven(roll * factor));
}

bool LeftToOpponent(GameEngine& engine, Side side, bool pitchShown)
{
    Play& play = engine.game().play;
    const NetLink& net = *engine.seams().net;
    // True only in a live game whose link does not manage the side. The flags below are written
    // either way, so a decision made here also clears a wait left from before.
    const bool elsewhere = net.live() && !net.manages(side);
    play.AwaitingRemoteDecision = elsewhere;
    // With pitchShown false the mark keeps its earlier value and is not cleared.
    if (pitchShown)
        play.PitchShown = elsewhere;
    engine.awaitRemoteDecision(elsewhere);
    return elsewhere;
}

// Holds the play for 4 seconds in all, 1.5 before the message and 2.5 after it.
void NoticeToOpponent(GameEngine& engine, const char* text)
{
    GameSeams& seams = engine.seams();
    if (!seams.net->live())
        return;
    seams.pacer->pause(NoticeLeadSeconds, PauseKind::Internet);
    seams.net->send(QStringLiteral("CG,") + QLatin1String(text));
    seams.pacer->pause(NoticeTrailSeconds, PauseKind::Internet);
}

void LineupNoticeToOpponent(GameEngine& engine, LineupChangeReason reason)
{
    GameSeams& seams = engine.seams();
    if (!seams.net->live())
        return;
    // Any reason other than the button or an injury gets the pending-change text.
    const bool viewing = reason == LineupChangeReason::LineupButton || reason == LineupChangeReason::Injury;
    seams.net->send(viewing ? QStringLiteral("CG,Opponent is viewing the Game Play Lineups screen.")
                            : QStringLiteral("CG,Opponent pending Lineup Change"));
    seams.pacer->pause(LineupNoticeSeconds, PauseKind::Internet);
}
