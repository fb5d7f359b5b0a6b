// The lineup editing operations.
#include "game/lineup/LineupEditing.h"

#include "game/codes/TextCode.h"
#include "game/lineup/LineupGrid.h"
#include "game/lineup/LineupWindowState.h"
#include "game/lineup/PlayerLookup.h"
#include "game/lineup/SavedLineupList.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameState.h"

#include <algorithm>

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
    const FormerSlot former{lineup.playerID[k], lineup.PlayerType[k], lineup.Position[k]};
    const QString originPosition = swap ? lineup.Position[std::size_t(player.originSlot - 1)] : QString();
    // A swap moves the pitcher with his slot, so the lineup keeps him.
    const bool takesPitchersSlot = !swap && lineup.Position[k].trimmed() == TextCode("P") && rosterShowsBatters;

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
        } else {
            lineup.Position[k] = stored(dropPosition);
        }
    }
    finishDrop(edit, lineup, slot, player, former, outcome);
    return outcome;
}

EditOutcome dropOnPitcherRow(LineupEdit& edit, const DraggedPlayer& player)
{
    EditOutcome outcome;
    if (player.playerType != TextCode("P")) {
        outcome.refusal = cannotPitch(ChoosePitchersTitle);
        return outcome;
    }
    GameSide& team = edit.team();
    if (edit.inGameChange())
        team.DefenseChanged = true;
    LineupRecord& lineup = ensureLineup(edit, outcome);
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
        changedSlot = 9;
        lineup.playerID[8] = player.playerID;
        lineup.Position[8] = QStringLiteral("P ");
        lineup.PlayerType[8] = QStringLiteral("P");
    }
    finishDrop(edit, lineup, changedSlot, player, former, outcome);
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
            lineup->playerIDP = lineup->playerID[k];
            team.DefenseChanged = true;
        }
        outcome.changed = true;
    }
    outcome.rebuildDetails = edit.inGameChange();
    return outcome;
}
