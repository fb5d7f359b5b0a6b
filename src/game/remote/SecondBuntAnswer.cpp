// The other machine's answer to the two-strike bunt question.
#include "game/remote/SecondBuntAnswer.h"

#include "game/bunt/BuntSheet.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/remote/RemotePlay.h"
#include "program/Program.h"

namespace {

// Takes the other machine's answer to the bunt question and lets the waiting play go on. Both
// answers first test that the wait is still on and throw RemoteMismatch otherwise, then end it
// through endWait, record the choice in Play and hand over to CloseBuntPlay. The checks come
// before the first write, so a rejected message leaves the play as it was.
void endWait(GameEngine& engine)
{
    engine.game().play.AwaitingRemoteDecision = false;
    engine.awaitRemoteDecision(false);
}

} // namespace

bool AwaitsSecondBuntAnswer(const GameEngine& engine)
{
    const Play& play = engine.game().play;
    return engine.nextInput().kind == NextInput::Kind::RemoteDecision && play.AwaitingRemoteDecision
        && play.SheetCode == ChartSheet::Bunt && play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul;
}

void ApplySecondBuntAttempt(GameEngine& engine, int column, const QString& buntType)
{
    if (!AwaitsSecondBuntAnswer(engine))
        throw RemoteMismatch("a second bunt nobody waits for");
    // The column must be 1 to 4, so the narrowing to std::uint8_t below loses nothing: 0 or 5
    // throws.
    if (column < 1 || column > 4 || (buntType != QLatin1String("S") && buntType != QLatin1String("Z")))
        throw RemoteMismatch("a bunt chart row");
    Play& play = engine.game().play;
    endWait(engine);
    play.BuntChartColumn = std::uint8_t(column);
    play.BuntType = buntType;
    play.SecondBuntAttempt = true;
    PutBuntSheet(engine);
    CloseBuntPlay(engine);
}

void ApplySecondBuntDeclined(GameEngine& engine)
{
    if (!AwaitsSecondBuntAnswer(engine))
        throw RemoteMismatch("a declined bunt nobody waits for");
    Play& play = engine.game().play;
    endWait(engine);
    play.SecondBuntAttempt = false;
    play.BuntType.clear();
    CloseBuntPlay(engine);
}
