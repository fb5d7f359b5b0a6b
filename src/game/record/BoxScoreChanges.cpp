// Lineup changes during play: the slot's score-sheet row, the pitching grid, the box-score lines
// and the provisional win and save marks.
#include "game/record/BoxScoreChanges.h"

#include "game/codes/ResultCodes.h"
#include "state/game/GameState.h"
#include "state/game/OneMansLine.h"
#include "state/roster/OnePlayer.h"
#include "vocabulary/NumberText.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int DHSlot = 10;
constexpr int PitcherRowForDH = 11;
constexpr int StarterWinOuts = 15;
constexpr int PitchersBeforeScrolling = 4;

bool validSlot(int slot, bool useDH)
{
    return OneBased<int, 9>::contains(slot) || (useDH && slot == DHSlot);
}

// Adds a player who entered in `inning` to the slot's names ("Smith, Jones(7)"), on a row made
// twice as tall.
void addName(GridModel& batters, ScoreSheetGridLook& look, int row, const QString& name, int inning)
{
    batters.setAlignedText(row, 5,
        batters.text(row, 5) + QStringLiteral(", ") + name + QLatin1Char('(') + QString::number(inning)
            + QLatin1Char(')'),
        GridAlign::LeftTop);
    look.WordWrap = true;
    const int height = batters.rowHeight(row);
    batters.setRowHeight(row, height > std::numeric_limits<int>::max() / 2 ? height : 2 * height);
}

// Whether `name` is the last player written in the row's names: the only one, or "...,
// name(7)".
bool lastNameInRow(const QString& names, const QString& name)
{
    if (names == name)
        return true;
    const QString entered = QStringLiteral(", ") + name + QLatin1Char('(');
    const qsizetype at = names.lastIndexOf(entered);
    if (at < 0 || !names.endsWith(QLatin1Char(')')))
        return false;
    const qsizetype digits = at + entered.size();
    const QStringView inning = QStringView(names).mid(digits, names.size() - 1 - digits);
    return !inning.isEmpty() && std::all_of(inning.begin(), inning.end(), [](QChar c) { return c.isDigit(); });
}

void tellNarrative(GameState& game, const GameSide& team, const QString& player, const QString& position)
{
    game.pbp.LineupChangeTeam = team.Team.shortName;
    game.pbp.LineupChangePlayer = player;
    game.pbp.LineupChangePosition = position;
}

// Whether the man of batting line `line` still holds batting slot `slot` (1..9).
bool staysInSlot(const GameSide& team, std::size_t line, int slot)
{
    const LineupDetails& lineup = team.LineupDetails;
    return OneBased<int, 9>::contains(slot) && team.GameBatters[line].PlayerID == lineup.PlayerID[slot]
        && team.GameBatters[line].PlayerType == lineup.PlayerType[slot];
}

void sheetBatterChange(GameState& game, Side side, int slot, bool catcherORatingRule)
{
    const GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const QString& name = lineup.PlayerName[slot];
    if (!game.scoreSheet.kept) {
        tellNarrative(game, team, name, lineup.Position[slot]);
        return;
    }
    GridModel& batters = game.scoreSheet.batters(side);
    batters.setText(slot, 0, numberText(lineup.PlayerID[slot]));
    batters.setAlignedText(slot, 2, lineup.Position[slot], GridAlign::CenterCenter);
    tellNarrative(game, team, name, lineup.Position[slot]);
    batters.setAlignedText(slot, 3, scoreSheetRating(lineup, slot, catcherORatingRule), GridAlign::CenterCenter);
    // A player who only moves to another position stays one name in his row; a namesake who takes
    // the slot from him is another man, named as he enters.
    const std::optional<std::size_t> holder = FindGameBatter(team, slot);
    const bool stays = lastNameInRow(batters.text(slot, 5), name)
        && (!holder
            || LineIsPlayers(team.GameBatters[*holder], team.Batters, team.Pitchers,
                LahmanIDOfRecord(team.Batters, team.Pitchers, lineup.PlayerID[slot], lineup.PlayerType[slot]), name,
                team.PitchersTold));
    if (!stays) {
        batters.setAlignedText(slot, 4, numberText(lineup.RunRating[slot]), GridAlign::CenterCenter);
        addName(batters, game.scoreSheet.battersLook(side), slot, name, game.Inning);
    }
}

void sheetPitchingChange(GameState& game, Side side, int slot, bool useDH)
{
    const GameSide& team = game.side(side);
    const LineupDetails& lineup = team.LineupDetails;
    ScoreSheet& sheet = game.scoreSheet;
    if (!sheet.kept) {
        tellNarrative(game, team, lineup.PitcherName, QStringLiteral("P"));
        return;
    }
    const int used = int(team.UsedPitchers.size());
    GridModel& pitchers = sheet.pitchers(side);
    if (used >= PitchersBeforeScrolling) {
        pitchers.setRows(used + 2);
        sheet.pitchersLook(side).VerticalScrollBar = true;
    }
    pitchers.setAlignedText(used + 1, 0, lineup.PitcherName, GridAlign::LeftTop);

    GridModel& batters = sheet.batters(side);
    const int row = useDH ? PitcherRowForDH : slot;
    batters.setText(row, 0, numberText(lineup.PitcherID));
    batters.setAlignedText(row, 2, QStringLiteral("P"), GridAlign::CenterCenter);
    tellNarrative(game, team, lineup.PitcherName, QStringLiteral("P"));
    batters.setAlignedText(row, 3, numberText(lineup.PitcherPositionRating), GridAlign::CenterCenter);
    batters.setAlignedText(
        row, 4, useDH ? QStringLiteral("-") : numberText(lineup.RunRating[slot]), GridAlign::CenterCenter);
    const std::optional<std::size_t> holder = useDH ? std::nullopt : FindGameBatter(team, slot);
    if (!(holder && staysInSlot(team, *holder, slot) && lastNameInRow(batters.text(row, 5), lineup.PitcherName)))
        addName(batters, sheet.battersLook(side), row, lineup.PitcherName, game.Inning);
}

// Inning 5 to 8: a lead of 1 to 3, or one the tying run is on base or at bat for. From the 9th:
// a lead of 1 to 3 with nobody out, or one the tying run is on deck for.
bool saveSituation(const GameState& game, Side side)
{
    const int lead = game.side(side).Runs - game.side(opposite(side)).Runs;
    const LineupDetails& batting = game.side(opposite(side)).LineupDetails;
    const int onBase = (batting.RunnerOnFirst != 0) + (batting.RunnerOnSecond != 0) + (batting.RunnerOnThird != 0);
    const int inning = game.Inning;
    if (lead < 1)
        return false;
    if (inning >= 5 && inning <= 8)
        return lead <= 3 || lead <= onBase + 1;
    if (inning >= 9)
        return (lead <= 3 && game.Outs == 0) || lead <= onBase + 2;
    return false;
}

void newPitcher(GameState& game, Side side)
{
    GameSide& team = game.side(side);
    std::vector<UsedPitcherSlot>& pitchers = team.UsedPitchers;
    UsedPitcherSlot& starter = pitchers.front();
    if (pitchers.size() == 1 && team.Runs > game.side(opposite(side)).Runs && starter.IPOuts >= StarterWinOuts) {
        starter.WinFlag = true;
        starter.LossFlag = false;
    }
    for (UsedPitcherSlot& pitcher : pitchers)
        pitcher.SaveFlag = false;
    team.DefenseChanged = true;
    UsedPitcherSlot entering;
    entering.PitcherID = team.LineupDetails.PitcherID;
    entering.PitcherName = team.LineupDetails.PitcherName;
    entering.PitcherType = team.LineupDetails.PitcherType;
    // A man back on the mound who holds the game's win takes no save.
    const bool holdsWin = std::any_of(pitchers.begin(), pitchers.end(),
        [&](const UsedPitcherSlot& turn) { return turn.PitcherID == entering.PitcherID && turn.WinFlag; });
    entering.SaveFlag = !holdsWin && saveSituation(game, side);
    pitchers.push_back(entering);
    if (entering.PitcherType == TextCode("R"))
        FindStarterSlot(team);
}

// The new line of whoever now holds the slot.
template <typename Line> Line enteringLine(const LineupDetails& lineup, int slot, bool useDH)
{
    Line line;
    if (useDH && slot == DHSlot) {
        line.PlayerID = lineup.PitcherID;
        line.PlayerName = lineup.PitcherName;
        line.PlayerType = QStringLiteral("P");
        line.Position = QStringLiteral("P ");
    } else {
        line.PlayerID = lineup.PlayerID[slot];
        line.PlayerName = lineup.PlayerName[slot];
        line.PlayerType = lineup.PlayerType[slot];
        line.Position = lineup.Position[slot];
    }
    line.BattingSlot = std::uint8_t(slot);
    line.Active = true;
    return line;
}

template <typename Line>
void replaceLine(
    std::vector<Line>& lines, std::optional<std::size_t> leaving, const LineupDetails& lineup, int slot, bool useDH)
{
    if (leaving)
        lines[*leaving].Active = false;
    lines.push_back(enteringLine<Line>(lineup, slot, useDH));
}

} // namespace

bool IsPitchingChange(const GameSide& side, int slot, bool useDH)
{
    if (useDH && slot == DHSlot)
        return true;
    // A pitcher sent to another position for an injured player is no pitching change.
    return OneBased<int, 9>::contains(slot) && side.LineupDetails.PlayerType[slot] == TextCode("P")
        && side.LineupDetails.Position[slot] == TextCode("P ");
}

void FindStarterSlot(GameSide& side)
{
    UsedPitcherSlot* current = side.currentPitcher();
    if (!current)
        return;
    current->StarterRecordIdx = 0;
    for (std::size_t k = 0; k < side.Pitchers.size(); ++k) {
        const PitcherRecord& record = side.Pitchers[k];
        if (record.pitcherType == TextCode("S")
            && OnePitcher(side.Pitchers, current->PitcherID, current->PitcherName, record, side.PitchersTold)) {
            current->StarterRecordIdx = std::uint16_t(k + 1);
            return;
        }
    }
}

void ChangeBoxScore(GameState& game, Side side, int slot, bool useDH)
{
    if (!validSlot(slot, useDH))
        return;
    GameSide& team = game.side(side);
    const bool pitchingChange = IsPitchingChange(team, slot, useDH);
    if (pitchingChange && !team.UsedPitchers.empty())
        newPitcher(game, side);
    const std::optional<std::size_t> batting = FindGameBatter(team, slot);
    // A man who stays in his slot at another position keeps his one batting line, the mound
    // among them: a pitcher sent to field who pitches again, a pitcher who pinch-hit and pitches.
    const LineupDetails& lineup = team.LineupDetails;
    if (batting && staysInSlot(team, *batting, slot))
        team.GameBatters[*batting].Position = lineup.Position[slot];
    else
        replaceLine(team.GameBatters, batting, lineup, slot, useDH);
    replaceLine(team.GameFielders, FindGameFielderInSlot(team, slot), lineup, slot, useDH);
}

bool AppendScoreSheet(GameState& game, Side side, int slot, bool useDH, bool catcherORatingRule)
{
    if (!validSlot(slot, useDH))
        return false;
    const GameSide& team = game.side(side);
    if (IsPitchingChange(team, slot, useDH))
        sheetPitchingChange(game, side, slot, useDH);
    else if (isOneOf(team.LineupDetails.PlayerType[slot], {"B", "P"}))
        sheetBatterChange(game, side, slot, catcherORatingRule);
    ChangeBoxScore(game, side, slot, useDH);
    return true;
}
