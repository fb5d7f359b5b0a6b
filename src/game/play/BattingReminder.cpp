// Preparing the pitcher-batting reminder.
#include "game/play/BattingReminder.h"

#include "game/codes/TextCode.h"
#include "program/GameSettings.h"
#include "state/game/GameState.h"

namespace {

constexpr int FirstReminderInning = 6;

} // namespace

// Returns early unless each condition holds, so the text and both marks are written together or
// not at all.
void PrepareBattingReminder(GameState& game, Side side, const GameSettings& settings, bool managedHere)
{
    if (!managedHere)
        return;
    GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    // BatterUp indexes the one-based lineup arrays, so a value outside 1..9 must stop here before
    // Position and PlayerName are read.
    if (!OneBased<int, 9>::contains(lineup.BatterUp))
        return;
    const QString& position = lineup.Position[lineup.BatterUp];
    const bool unattended = game.Modes.QuickPlayActive || game.Modes.SpectatorMode;
    // The padded "P " passes in each mode; the bare "P" passes only when neither quick play nor
    // spectator mode is active.
    if (position != TextCode("P ") && (position != TextCode("P") || unattended))
        return;
    UsedPitcherSlot* pitcher = team.currentPitcher();
    if (game.Inning < FirstReminderInning || settings.PitcherBatterWarning == 0 || !pitcher
        || pitcher->BattingReminderShown)
        return;
    const bool computerSubs = game.Roles.side(side).Subs;
    if (computerSubs
        && (settings.DisplayCompMgrChanges == 0 || team.DefenseChanged
            || (side == Side::Home && game.CompMgrSubstitutionMade)))
        return;
    game.ReminderText = (computerSubs ? QStringLiteral("Computer Manager - pitcher  ")
                                      : QStringLiteral("Reminder to manager: Your pitcher, "))
        + lineup.PlayerName[lineup.BatterUp] + QStringLiteral(", is due to bat next.");
    // The pending flag asks for one showing and is cleared when changeSides shows ReminderText;
    // the pitcher's own mark stays set, so a further call for him prepares nothing.
    game.PitcherBattingReminderPending = true;
    pitcher->BattingReminderShown = true;
}
