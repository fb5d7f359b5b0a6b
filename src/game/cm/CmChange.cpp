// What the computer manager's changes share.
#include "game/cm/CmChange.h"

#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/tiring/Stamina.h"
#include "program/Program.h"
#include "vocabulary/SameText.h"

namespace {

// Carries a computer manager's change from the question put to a person through to the next chart.
// The caller gets the lineup to alter from LineupInUse, has the move agreed by
// ConfirmComputerMove, writes the player into the slot and only then calls RecordComputerChange,
// which works from the altered lineup. The lineup searches hand back pointers into the side's
// saved lineups, not copies.
constexpr std::int32_t Left = 255;
constexpr std::int32_t Both = 65535;

} // namespace

bool ConfirmComputerMove(
    GameEngine& engine, Side side, const QString& name, const QString& handMark, const QString& role)
{
    const GameState& game = engine.game();
    if (engine.program().settings.DisplayCompMgrChanges == 0 || game.Modes.QuickPlayActive || game.Modes.SpectatorMode)
        return true;
    const QString text = QStringLiteral("The computer managed ") + game.side(side).Team.shortName
        + QStringLiteral(" are bringing in ") + name + handMark + role + QLatin1Char('\n')
        + QStringLiteral("Click Yes to confirm Computer Manager move, otherwise Click No.");
    const Prompt prompt{QStringLiteral("ComputerManagerSubstitution"), text,
        QStringLiteral("Computer Manager Substitution"), PromptButtons::YesNo, PromptTone::Question};
    // Only Yes lets the move go ahead; on false the caller has to leave the lineup untouched.
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

QString BatterHandMark(std::int32_t bats)
{
    return bats == Left ? QStringLiteral(" (L) ") : bats == Both ? QStringLiteral(" (S) ") : QStringLiteral(" (R) ");
}

QString PitcherHandMark(std::int32_t throws)
{
    return throws == Left ? QStringLiteral(" (L) ") : QStringLiteral(" (R) ");
}

void RecordComputerChange(GameEngine& engine, Side side, int slot, bool tellView)
{
    // Rebuilt first, since until then LineupDetails still describes the lineup before the change.
    GetLineupDetails(engine.program(), side);
    RecordLineupChange(engine, side, slot);
    if (!tellView)
        return;
    engine.seams().view->panelsChanged();
    engine.seams().view->labelsChanged();
}

void PutChartAfterChange(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    game.activeChart.currentRow = 1;
    // Both flags are read before either is cleared. StaminaCheckDue is cleared in either case, so
    // a check due without a change of defence is dropped, not postponed; DefenseChanged is cleared
    // only when the check runs.
    const bool staminaDue = engine.program().rules.PitcherStamina != 0 && game.StaminaCheckDue && team.DefenseChanged;
    game.StaminaCheckDue = false;
    if (staminaDue) {
        team.DefenseChanged = false;
        CheckPitcherStamina(engine);
        return;
    }
    engine.putSheet(ChartSheet::Pitcher);
}

LineupRecord* LineupInUse(GameSide& side)
{
    // LineupIdx counts from 1: 1 is element 0, while 0 or a number past the list gives nullptr.
    if (side.LineupIdx < 1 || side.LineupIdx > std::int16_t(side.Lineups.size()))
        return nullptr;
    return &side.Lineups.edit(std::size_t(side.LineupIdx - 1));
}

const LineupRecord* FirstLineupOfType(const GameSide& side, const QString& type, const QString& depthType)
{
    for (const LineupRecord& lineup : side.Lineups)
        if (sameText(lineup.LineupType, type) && (depthType.isEmpty() || sameText(lineup.DepthType, depthType)))
            return &lineup;
    return nullptr;
}

PitcherLists FirstPitcherLists(const GameSide& side)
{
    PitcherLists lists;
    for (const LineupRecord& lineup : side.Lineups) {
        // A second list of a type already found matches neither test and is passed over, so the
        // first one is kept.
        if (lists.closers == nullptr && sameText(lineup.LineupType, u"C"))
            lists.closers = &lineup;
        else if (lists.relievers == nullptr && sameText(lineup.LineupType, u"R"))
            lists.relievers = &lineup;
        else
            continue;
        if (lists.closers != nullptr && lists.relievers != nullptr)
            break;
    }
    return lists;
}
