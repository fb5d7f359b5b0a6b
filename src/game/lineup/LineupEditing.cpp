// The lineup editing operations.
#include "game/lineup/LineupEditing.h"

#include "game/codes/TextCode.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowState.h"
#include "game/lineup/PlayerLookup.h"
#include "game/lineup/SavedLineupList.h"
#include "game/setup/LineupValidation.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameState.h"

#include <algorithm>
#include <optional>

namespace {

const QString ChoosePositionTitle = QStringLiteral("Choose Player Position");

Prompt cannotPitch(const QString& title)
{
    return refusalPrompt(QStringLiteral("CannotPitch"), QStringLiteral("Selected player cannot pitch."), title);
}

// A position as the record stores it: two characters, "P" as "P ".
QString stored(const QString& position)
{
    return position.leftJustified(2, QLatin1Char(' '), true);
}

bool blankPosition(const QString& position)
{
    return position.trimmed().isEmpty();
}

LineupRecord* lineupInUse(GameSide& team)
{
    if (team.LineupIdx < 1 || team.LineupIdx > std::int16_t(team.Lineups.size()))
        return nullptr;
    return &team.Lineups.edit(std::size_t(team.LineupIdx - 1));
}

// The lineup in use, made first (and chosen, as a choice from the list would) when there is none.
LineupRecord& ensureLineup(LineupEdit& edit, EditOutcome& outcome)
{
    GameSide& team = edit.team();
    if (LineupRecord* lineup = lineupInUse(team))
        return *lineup;
    const int entry = CreateSavedLineup(team);
    ChooseSavedLineup(team, edit.side(), edit.state, SavedLineupEntries(team), entry, edit.inGameChange(), edit.useDH);
    outcome.newLineup = true;
    return *lineupInUse(team);
}

// What a slot held before a drop, handed to the slot a swap came from.
struct FormerSlot {
    std::int32_t playerID = 0;
    QString playerType = QStringLiteral(" ");
    QString position = QStringLiteral("  ");
};

// Forgets what a drop on the slot made the pitcher took over; slot 0 forgets it for every slot
// of the side.
void forgetPitcherByDrop(LineupEdit& edit, int slot)
{
    auto& kept = edit.state.PitchersByDrop;
    const Side side = edit.side();
    kept.erase(
        std::remove_if(kept.begin(), kept.end(),
            [&](const LineupWindowState::PitcherByDrop& p) { return p.side == side && (slot == 0 || p.slot == slot); }),
        kept.end());
}

// Whether the pitcher a dropped one took over still holds the mound: under the DH he stands in
// the pitcher row alone; without it he must still bat as the pitcher.
bool stillOnTheMound(const LineupRecord& lineup, std::int32_t pitcher, bool useDH)
{
    if (pitcher == 0 || useDH)
        return pitcher != 0;
    for (std::size_t k = 0; k < 9; ++k)
        if (lineup.playerID[k] == pitcher && lineup.Position[k] == TextCode("P "))
            return true;
    return false;
}

// The details built while the dropped pitcher held the mound took his stamina; the man given the
// mound back keeps how tired he was when the change began.
void giveTirednessBack(LineupEdit& edit, const LineupWindowState::PitcherByDrop& dropped)
{
    GameSide& team = edit.team();
    team.DefenseChanged = dropped.formerDefenseChanged;
    edit.game.StaminaCheckDue = dropped.formerStaminaCheckDue;
    const LineupDetails& before = team.LineupDetailsBackup;
    if (before.PitcherID != dropped.formerPitcher)
        return;
    LineupDetails& details = team.LineupDetails;
    details.PitcherTiredRating = before.PitcherTiredRating;
    details.PitcherSecondWindRating = before.PitcherSecondWindRating;
    details.PitcherTired = before.PitcherTired;
    details.PitcherIntermediateTired = before.PitcherIntermediateTired;
}

// Whether the slot holds the lineup's pitcher. Batters and pitchers are numbered apart: a batter
// may carry the pitcher's number.
bool holdsLineupPitcher(const LineupRecord& lineup, int slot)
{
    const std::size_t k = std::size_t(slot - 1);
    return lineup.playerID[k] != 0 && lineup.playerIDP == lineup.playerID[k] && lineup.PlayerType[k] == TextCode("P");
}

// The lineup's pitcher is given another position: he plays there. When a drop in this change
// made him the pitcher, the mound goes back to the man he took it from (none when that man has
// left the order); during a game, a pitcher who held it before is taken off it, and the change
// cannot end until someone else is the pitcher.
void leaveTheMound(LineupEdit& edit, LineupRecord& lineup, int slot)
{
    const std::size_t k = std::size_t(slot - 1);
    if (!holdsLineupPitcher(lineup, slot))
        return forgetPitcherByDrop(edit, slot);
    auto& kept = edit.state.PitchersByDrop;
    const Side side = edit.side();
    const auto found = std::find_if(kept.begin(), kept.end(),
        [&](const LineupWindowState::PitcherByDrop& p) { return p.side == side && p.slot == slot; });
    if (found == kept.end() || found->pitcher != lineup.playerID[k]) {
        forgetPitcherByDrop(edit, slot);
        if (edit.inGameChange())
            lineup.playerIDP = 0;
        return;
    }
    const LineupWindowState::PitcherByDrop dropped = *found;
    kept.erase(found);
    if (stillOnTheMound(lineup, dropped.formerPitcher, edit.useDH)) {
        lineup.playerIDP = dropped.formerPitcher;
        if (edit.inGameChange())
            giveTirednessBack(edit, dropped);
    } else {
        lineup.playerIDP = 0;
    }
}

// Whether the slot holds the lineup's pitcher, whom a drop on it in this change put on the mound.
bool holdsPitcherByDrop(const LineupEdit& edit, const LineupRecord& lineup, int slot)
{
    if (!holdsLineupPitcher(lineup, slot))
        return false;
    const std::int32_t pitcher = lineup.playerIDP;
    const auto& kept = edit.state.PitchersByDrop;
    return std::any_of(kept.begin(), kept.end(), [&](const LineupWindowState::PitcherByDrop& p) {
        return p.side == edit.side() && p.slot == slot && p.pitcher == pitcher;
    });
}

void finishDrop(LineupEdit& edit, LineupRecord& lineup, int changedSlot, const DraggedPlayer& player,
    const FormerSlot& former, EditOutcome& outcome)
{
    if (player.originSlot != 0) {
        const std::size_t origin = std::size_t(player.originSlot - 1);
        lineup.playerID[origin] = former.playerID;
        lineup.PlayerType[origin] = former.playerType;
        lineup.Position[origin] = former.position;
    }
    if (edit.inGameChange()) {
        edit.state.LineupChanges.push_back(changedSlot);
        if (player.playerType == TextCode("B")) {
            edit.game.Visitor.DefenseChanged = false;
            edit.game.Home.DefenseChanged = false;
        }
    }
    outcome.changed = true;
    outcome.rebuildDetails = true;
}

EditOutcome dropOnSlot(LineupEdit& edit, int slot, const DraggedPlayer& player, bool rosterShowsBatters)
{
    EditOutcome outcome;
    GameSide& team = edit.team();
    LineupRecord& lineup = ensureLineup(edit, outcome);
    const std::size_t k = std::size_t(slot - 1);
    const bool swap = player.originSlot != 0;
    // During a game a player dropped on a pitcher put there earlier in the change gives the mound
    // back to the man that pitcher took it from, as sending him to field would.
    const bool replacesPitcherByDrop = !swap && edit.inGameChange() && holdsPitcherByDrop(edit, lineup, slot);
    if (replacesPitcherByDrop)
        leaveTheMound(edit, lineup, slot);
    const FormerSlot former{lineup.playerID[k], lineup.PlayerType[k], lineup.Position[k]};
    const std::int32_t formerPitcher = lineup.playerIDP;
    const bool formerDefenseChanged = team.DefenseChanged;
    const bool formerStaminaCheckDue = edit.game.StaminaCheckDue;
    forgetPitcherByDrop(edit, slot);
    const QString originPosition = swap ? lineup.Position[std::size_t(player.originSlot - 1)] : QString();
    // A swap moves the pitcher with his slot, so the lineup keeps him; a slot whose man has given
    // the mound to a pitcher dropped elsewhere in this change takes it from nobody.
    const bool takesPitchersSlot = !swap && !replacesPitcherByDrop && lineup.Position[k].trimmed() == TextCode("P")
        && rosterShowsBatters && holdsLineupPitcher(lineup, slot);

    lineup.playerID[k] = player.playerID;
    if (!swap)
        lineup.PlayerType[k] = player.playerType;
    if (edit.inGameChange())
        lineup.Position[k] = QStringLiteral("  ");
    if (takesPitchersSlot)
        lineup.playerIDP = 0;
    if (swap) {
        lineup.Position[k] = originPosition;
        lineup.PlayerType[k] = lineup.PlayerType[std::size_t(player.originSlot - 1)];
    }

    QString dropPosition;
    if (!swap && blankPosition(lineup.Position[k]) && player.playerType == TextCode("B") && !edit.inGameChange())
        dropPosition = CatcherPositionText(team, player.playerID);
    else if (!swap && player.playerType == TextCode("P"))
        dropPosition = QStringLiteral("P");
    if (!dropPosition.isEmpty() && !swap) {
        if (lineup.PlayerType[k] != TextCode("B")) {
            lineup.Position[k] = QStringLiteral("P ");
            lineup.playerIDP = lineup.playerID[k];
            if (edit.inGameChange())
                team.DefenseChanged = true;
            if (formerPitcher != lineup.playerIDP)
                edit.state.PitchersByDrop.push_back(
                    {edit.side(), slot, lineup.playerIDP, formerPitcher, formerDefenseChanged, formerStaminaCheckDue});
        } else {
            lineup.Position[k] = stored(dropPosition);
        }
    }
    finishDrop(edit, lineup, slot, player, former, outcome);
    return outcome;
}

// The batting slot the pitcher holds; 0 for none.
int pitchersSlot(const LineupRecord& lineup, std::int32_t pitcher)
{
    for (std::size_t k = 0; k < 9; ++k)
        if (lineup.playerID[k] == pitcher && lineup.PlayerType[k] == TextCode("P"))
            return int(k) + 1;
    return 0;
}

// During a game a reliever bats in the slot of the man he relieves, who need not bat ninth once a
// pitcher has come back from the field to the mound in his own slot: the lineup's pitcher's, or,
// when Del has taken him off the pitcher row or an injury has emptied his slot, the slot where a
// pitcher still stands at "P" or was hurt; the ninth when that man batted ninth or no longer bats.
int relievedSlot(const LineupRecord& lineup)
{
    const auto at = [&](int slot, const char* position) {
        return slot != 0 && lineup.Position[std::size_t(slot - 1)] == TextCode(position);
    };
    if (lineup.playerIDP != 0)
        if (const int own = pitchersSlot(lineup, lineup.playerIDP); own != 0)
            return at(own, "P ") ? own : 9;
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.PlayerType[std::size_t(slot - 1)] == TextCode("P") && (at(slot, "P ") || at(slot, "In")))
            return slot;
    return 9;
}

EditOutcome dropOnPitcherRow(LineupEdit& edit, const DraggedPlayer& player)
{
    EditOutcome outcome;
    if (player.playerType != TextCode("P")) {
        outcome.refusal = cannotPitch(ChoosePitchersTitle);
        return outcome;
    }
    GameSide& team = edit.team();
    if (!edit.inGameChange())
        if (const RestingPitcherEntry* resting = RestingEntryOf(team, player.playerID, player.playerName)) {
            outcome.refusal = RestingStarterRefusal(edit.side(), resting->playerName);
            return outcome;
        }
    if (edit.inGameChange())
        team.DefenseChanged = true;
    LineupRecord& lineup = ensureLineup(edit, outcome);
    // During a game a man in the game keeps his place in the order: without the DH a pitcher
    // already batting takes the mound in his own slot, as the position list would put him there.
    if (edit.inGameChange() && !edit.useDH)
        if (const int own = pitchersSlot(lineup, player.playerID); own != 0)
            return ChoosePosition(edit, own, QStringLiteral("P"));
    // Without the DH the pitcher row also fills the ninth slot. The man on the mound dragged from
    // his own slot stays where he bats. Dragged from the ninth slot he keeps it, and the row's
    // former man leaves the lineup as any ninth batter the drop replaces: handed the slot, he
    // would hold it without a position (or, with the row empty, leave it empty).
    DraggedPlayer dropped = player;
    if (!edit.useDH && player.originSlot != 0) {
        if (player.originSlot != 9 && holdsLineupPitcher(lineup, player.originSlot)) {
            team.StarterID = player.playerID;
            outcome.changed = true;
            outcome.rebuildDetails = true;
            return outcome;
        }
        if (player.originSlot == 9)
            dropped.originSlot = 0;
    }
    const int battingSlot = edit.inGameChange() ? relievedSlot(lineup) : 9;
    // Without the DH a pitcher dropped on a fielder's slot earlier in this change and relieved
    // now: the new man takes over what that one took the mound from, so that sending him to the
    // field gives it back to the man who never left it, as tired as he was.
    std::optional<LineupWindowState::PitcherByDrop> tookOver;
    if (edit.inGameChange() && !edit.useDH && holdsPitcherByDrop(edit, lineup, battingSlot)) {
        const auto& kept = edit.state.PitchersByDrop;
        tookOver = *std::find_if(kept.begin(), kept.end(),
            [&](const LineupWindowState::PitcherByDrop& p) { return p.side == edit.side() && p.slot == battingSlot; });
        tookOver->pitcher = player.playerID;
    }
    forgetPitcherByDrop(edit, 0);
    if (tookOver)
        edit.state.PitchersByDrop.push_back(*tookOver);
    // The pitcher row's occupant goes to the slot a swap came from, as a pitcher.
    FormerSlot former;
    if (lineup.playerIDP != 0) {
        former.playerID = lineup.playerIDP;
        former.playerType = QStringLiteral("P");
        if (edit.useDH)
            former.position = QStringLiteral("P ");
    }
    lineup.playerIDP = player.playerID;
    if (!edit.inGameChange())
        team.StarterID = player.playerID;
    int changedSlot = LineupPitcherRow;
    if (!edit.useDH) {
        changedSlot = battingSlot;
        const std::size_t k = std::size_t(battingSlot - 1);
        lineup.playerID[k] = player.playerID;
        lineup.Position[k] = QStringLiteral("P ");
        lineup.PlayerType[k] = QStringLiteral("P");
    }
    finishDrop(edit, lineup, changedSlot, dropped, former, outcome);
    return outcome;
}

} // namespace

Side LineupEdit::side() const
{
    return state.LookupSide.value_or(state.shown);
}

GameSide& LineupEdit::team() const
{
    return game.side(side());
}

bool LineupEdit::inGameChange() const
{
    return state.inGameChange();
}

std::optional<DraggedPlayer> LineupDragStart(const LineupEdit& edit, int row)
{
    if (row < 1 || row > 9 || edit.inGameChange())
        return std::nullopt;
    GameSide& team = edit.team();
    const LineupRecord* lineup = lineupInUse(team);
    if (!lineup || lineup->playerID[std::size_t(row - 1)] == 0)
        return std::nullopt;
    const std::size_t k = std::size_t(row - 1);
    DraggedPlayer player{lineup->playerID[k], lineup->PlayerType[k],
        LookupPlayerName(team, lineup->playerID[k], lineup->PlayerType[k]).name, row};
    if (player.playerName.isEmpty())
        return std::nullopt;
    return player;
}

EditOutcome DropOnLineup(LineupEdit& edit, int row, const DraggedPlayer& player, bool rosterShowsBatters)
{
    if (row == LineupPitcherRow)
        return dropOnPitcherRow(edit, player);
    if (row < 1 || row > 9)
        return {};
    return dropOnSlot(edit, row, player, rosterShowsBatters);
}

EditOutcome DeleteFromLineup(LineupEdit& edit, int row)
{
    EditOutcome outcome;
    GameSide& team = edit.team();
    LineupRecord* lineup = lineupInUse(team);
    if (!lineup || row < 1 || row > LineupPitcherRow)
        return outcome;
    if (row == LineupPitcherRow) {
        lineup->playerIDP = 0;
        team.StarterID = 0;
        if (!edit.useDH && lineup->Position[8] == TextCode("P "))
            row = 9;
        else
            row = 0;
    }
    if (row != 0) {
        const std::size_t k = std::size_t(row - 1);
        lineup->playerID[k] = 0;
        lineup->PlayerType[k] = QStringLiteral(" ");
        lineup->Position[k] = QStringLiteral("  ");
    }
    outcome.changed = true;
    outcome.rebuildDetails = true;
    return outcome;
}

QStringList PositionListEntries(bool useDH, bool inGameChange, const LineupDetails& changeSide, bool batterInjured)
{
    QStringList entries{QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("1B"), QStringLiteral("2B"),
        QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"), QStringLiteral("RF")};
    if (useDH)
        entries << QStringLiteral("DH");
    if (inGameChange) {
        entries << QStringLiteral("PH");
        if (changeSide.RunnerOnFirst != 0 || changeSide.RunnerOnSecond != 0 || batterInjured)
            entries << QStringLiteral("PR");
    }
    return entries;
}

bool PinchHitterOutOfTurn(const LineupEdit& edit, int row, const QString& position)
{
    return position == TextCode("PH") && edit.inGameChange() && row >= 1 && row <= 9
        && edit.team().LineupDetails.BatterUp != row;
}

Prompt PinchHitterQuestion()
{
    return questionPrompt(QStringLiteral("PinchHitterOutOfTurn"),
        QStringLiteral("The pinch hitter specified is for lineup slot not currently up in the batting order. Please "
                       "confirm that you want to set the pinch hitter in this slot.\nClick Yes to set the pinch "
                       "hitter anyway.\nOtherwise Click No to keep current position."),
        ChoosePositionTitle);
}

EditOutcome ChoosePosition(LineupEdit& edit, int row, const QString& position)
{
    EditOutcome outcome;
    if (row < 1 || row > 9)
        return outcome;
    std::vector<int>& changes = edit.state.LineupChanges;
    if (edit.inGameChange() && std::find(changes.begin(), changes.end(), row) == changes.end())
        changes.push_back(row);
    GameSide& team = edit.team();
    if (LineupRecord* lineup = lineupInUse(team)) {
        const std::size_t k = std::size_t(row - 1);
        const bool pitcher = position == TextCode("P");
        if (pitcher && lineup->PlayerType[k] != TextCode("P")) {
            outcome.refusal = cannotPitch(ChoosePositionTitle);
            return outcome;
        }
        lineup->Position[k] = stored(position);
        if (pitcher) {
            forgetPitcherByDrop(edit, row);
            lineup->playerIDP = lineup->playerID[k];
            team.DefenseChanged = true;
        } else {
            leaveTheMound(edit, *lineup, row);
        }
        outcome.changed = true;
    }
    outcome.rebuildDetails = edit.inGameChange();
    return outcome;
}
