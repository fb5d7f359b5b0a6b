// The intentional walk: the question, and its notice to the other machine.
#include "game/running/IntentionalWalk.h"

#include "game/engine/GameEngine.h"
#include "program/Program.h"

namespace {

// Puts the question of an intentional walk to the person and, in a live internet game, announces
// the walk. Issuing and settling the walk is left to the caller.
constexpr double NoticeSeconds = 2.5;

} // namespace

Prompt intentionalWalkQuestion(const GameState& game, const GameSettings& settings)
{
    const Side fielding = game.fieldingSide();
    QString text = QStringLiteral("Issue Intentional Walk?");
    // The team is named only when confirmation is switched on and the fielding side's Game role is
    // set.
    if (settings.AuxChartsAutoClick != 0 && game.Roles.side(fielding).Game)
        text
            = QStringLiteral("Issue Intentional Walk for computer managed %1?").arg(game.side(fielding).Team.shortName);
    text += QStringLiteral("\nClick Yes to issue walk, otherwise Click No.");
    return Prompt{QStringLiteral("IntentionalWalk"), text, QStringLiteral("Issue Intentional Walk"),
        PromptButtons::YesNo, PromptTone::Question};
}

bool ConfirmIntentionalWalk(GameEngine& engine)
{
    GameState& game = engine.game();
    const Prompt question = intentionalWalkQuestion(game, engine.program().settings);
    if (engine.seams().prompter->ask(question) != PromptAnswer::Yes) {
        // Any answer but Yes withdraws the pending walk; a Yes leaves the mark as it was.
        game.play.IntentionalWalkPending = false;
        return false;
    }
    return true;
}

void SendIntentionalWalk(GameEngine& engine)
{
    GameSeams& seams = engine.seams();
    if (!seams.net->live() || !seams.net->holdsControl())
        return;
    seams.net->send(QStringLiteral("IBB,"));
    seams.net->send(QStringLiteral("CG,Opponent has issued intentional walk"));
    // The pause follows both messages, so the notice is already sent while this machine waits.
    seams.pacer->pause(NoticeSeconds, PauseKind::Internet);
}
