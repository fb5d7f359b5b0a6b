// Lineup changes during play.
#include "game/lineup/InGameChange.h"

#include "game/cm/PositionCheck.h"
#include "game/codes/ResultCodes.h"
#include "game/data/GameRosters.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/narrative/Narrative.h"
#include "game/record/BoxScoreChanges.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/SetupMessages.h"
#include "game/tiring/LastResortReplacement.h"
#include "program/Program.h"
#include "state/game/ScoreSheet.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The positions a lineup must fill, each a bit of the positions held: the eight fielders, then
// the designated hitter and the pitcher.
constexpr TextCode Positions[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "P "};
static_assert(
    std::all_of(std::begin(Positions), std::end(Positions), [](TextCode code) { return code.text.size() == 2; }));
constexpr unsigned AllFielders = (1u << 8) - 1;
constexpr unsigned DesignatedHitter = 1u << 8;
constexpr unsigned Pitcher = 1u << 9;

// Every position is two letters: they are compared as they stand.
unsigned positionBit(const QString& position)
{
    if (position.size() != 2)
        return 0;
    const char16_t first = position[0].unicode();
    const char16_t second = position[1].unicode();
    for (unsigned k = 0; k < std::size(Positions); ++k)
        if (Positions[k].text[0].unicode() == first && Positions[k].text[1].unicode() == second)
            return 1u << k;
    return 0;
}

unsigned positionsHeld(const LineupDetails& lineup)
{
    unsigned held = 0;
    for (int slot = 1; slot <= 9; ++slot)
        held |= positionBit(lineup.Position[slot]);
    return held;
}

// Where the computer would put a pitcher it brings in: the slot of a pinch hitter or runner (or
// the pitcher's own) in the batting order, or the pitcher's row under the DH. A slot that holds a
// second man at a fielder's position leaves him none.
bool slotForPitcher(const LineupDetails& lineup, bool useDH)
{
    if (useDH)
        return true;
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.Position[slot] == TextCode("P ") || lineup.Position[slot] == TextCode("PH")
            || lineup.Position[slot] == TextCode("PR"))
            return true;
    return false;
}

// Under the DH a pitcher row left empty is filled with the side's last pitcher when his sheet is
// put. Holding a place in the field, he would pitch and field at once; as the designated hitter
// he bats for himself, which is the one way left for a side whose other pitchers have all pitched.
bool lastPitcherFields(const GameSide& team)
{
    if (team.UsedPitchers.empty())
        return false;
    const int slot = PitcherBattingSlot(team.LineupDetails, team.UsedPitchers.back().PitcherID);
    return slot != 0 && (positionBit(team.LineupDetails.Position[slot]) & AllFielders) != 0;
}

bool fieldingSideReady(GameEngine& engine)
{
    GameState& game = engine.game();
    Prompter& prompter = *engine.seams().prompter;
    const Program& program = engine.program();
    const Side fielding = game.fieldingSide();
    game.ReplacementRequired = false;
    const LineupDetails& lineup = game.side(fielding).LineupDetails;
    const bool useDH = program.pregame.UseDH;
    // The computer brings in a missing pitcher; a fielder or the designated hitter left out (a
    // position held twice in his place) is the person's to put back, whoever makes the side's
    // changes (quick play hands them all to the computer).
    const unsigned othersThanPitcher = AllFielders | (useDH ? DesignatedHitter : 0u);
    const bool otherMissing = (positionsHeld(lineup) & othersThanPitcher) != othersThanPitcher;
    const bool pitcherFieldsIfLeftOut = useDH && lastPitcherFields(game.side(fielding));
    if (!PositionsComplete(lineup, useDH)
        && (!game.Roles.side(fielding).Subs || otherMissing || pitcherFieldsIfLeftOut
            || !slotForPitcher(lineup, useDH))) {
        game.ReplacementRequired = true;
        prompter.inform(PositionsIncompletePrompt(fielding));
        return false;
    }
    for (const QString& warning : CheckPitcherFatigue(game, program.rules.RelieverMaxIPOuts))
        prompter.inform(Prompt{QStringLiteral("PitcherFatigue"), warning, FatigueWarningTitle, PromptButtons::OK,
            PromptTone::GameWarning});
    return !game.ReplacementRequired;
}

// The side at bat has taken its pitcher out of the batting order (a pinch hitter or runner for
// him) with no pitcher left whom the lineup window could offer to take the mound after him and
// no pitcher of its own still in the order: once it took the field its lineup could never be
// completed. The pitcher's name when so, for the refusal.
std::optional<QString> pitcherLeftWithNobodyAfterHim(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    if (side != game.battingSide())
        return std::nullopt;
    const GameSide& team = game.side(side);
    const LineupDetails& before = team.LineupDetailsBackup;
    const LineupDetails& now = team.LineupDetails;
    std::optional<int> pitcherSlot;
    for (int slot = 1; slot <= 9; ++slot) {
        if (now.Position[slot] == TextCode("P ") || now.PlayerType[slot] == TextCode("P"))
            return std::nullopt;
        if (before.Position[slot] == TextCode("P "))
            pitcherSlot = slot;
    }
    if (!pitcherSlot || AnyoneToOffer(team, QStringLiteral("P "), OfferRulesOf(engine.program())))
        return std::nullopt;
    return before.PlayerName[*pitcherSlot].trimmed();
}

// Only the pitcher plays P, under the DH too once he bats. A side at bat may leave its places in
// the field open until it takes the field, but with two men at P the game takes the last of them
// for its pitcher, whoever the window put on the mound, and a change made to the other is entered
// as his.
// The two men's names when so, for the refusal.
std::optional<std::pair<QString, QString>> twoAtPitcher(GameEngine& engine, Side side)
{
    const LineupDetails& now = engine.game().side(side).LineupDetails;
    int first = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        if (now.Position[slot] != TextCode("P "))
            continue;
        if (first != 0)
            return std::pair{now.PlayerName[first].trimmed(), now.PlayerName[slot].trimmed()};
        first = slot;
    }
    // Under the DH the pitcher's row names the pitcher: a man at P in the order is he or nobody.
    const bool pitches = first != 0 && now.PlayerType[first] == TextCode("P") && now.PlayerID[first] == now.PitcherID;
    if (engine.program().pregame.UseDH && first != 0 && now.PitcherID != 0 && !pitches)
        return std::pair{now.PlayerName[first].trimmed(), now.PitcherName.trimmed()};
    return std::nullopt;
}

// Under the DH the pitcher's row is entered as slot 10.
constexpr int DHPitcherSlot = 10;

// A computer's side in the field under the DH whose change left its pitcher's row empty. The
// pitcher's sheet would take its last pitcher back for the empty row, so the computer would never
// bring one in; he is brought in as the change is applied instead.
bool pitcherLeftToTheComputer(GameEngine& engine, Side side)
{
    const GameState& game = engine.game();
    return engine.program().pregame.UseDH && side == game.fieldingSide() && !game.play.BatterInjured
        && game.Roles.side(side).Subs && PitcherMissing(engine, side);
}

// Nobody fit could come in for the empty pitcher's row: the side's last pitcher goes back to it
// and pitches on, named by the lineup and its details, his stamina as it stood.
void putLastPitcherBack(Program& program, Side side)
{
    GameState& game = program.game;
    GameSide& team = game.side(side);
    if (team.UsedPitchers.empty() || team.LineupIdx < 1 || team.LineupIdx > std::int16_t(team.Lineups.size()))
        return;
    team.Lineups.edit(std::size_t(team.LineupIdx - 1)).playerIDP = team.UsedPitchers.back().PitcherID;
    const LineupDetails before = team.LineupDetails;
    const bool staminaCheckDue = game.StaminaCheckDue;
    RebuildChangingSide(program, side);
    LineupDetails& details = team.LineupDetails;
    details.PitcherTiredRating = before.PitcherTiredRating;
    details.PitcherSecondWindRating = before.PitcherSecondWindRating;
    details.PitcherTired = before.PitcherTired;
    details.PitcherIntermediateTired = before.PitcherIntermediateTired;
    game.StaminaCheckDue = staminaCheckDue;
}

// The side's last pitcher batted at the start of this visit to the lineup window and has been
// taken out of the order: he has left the game, and nobody may pitch after him. His name when so.
std::optional<QString> lastPitcherTakenOutOfTheOrder(const GameSide& team)
{
    if (team.UsedPitchers.empty())
        return std::nullopt;
    const std::int32_t last = team.UsedPitchers.back().PitcherID;
    const int slot = PitcherBattingSlot(team.LineupDetailsBackup, last);
    if (slot == 0 || PitcherBattingSlot(team.LineupDetails, last) != 0)
        return std::nullopt;
    return team.LineupDetailsBackup.PlayerName[slot].trimmed();
}

Prompt noPitcherAfterHimPrompt(const GameSide& team, const QString& pitcher)
{
    return refusalPrompt(QStringLiteral("NoPitcherAfterHim"),
        QStringLiteral("The %1 have no pitcher left to take the mound after %2, so he cannot leave the batting order.")
            .arg(team.Team.shortName, pitcher),
        ChoosePitchersTitle);
}

std::vector<int> withoutPitcherRow(const std::vector<int>& changedSlots)
{
    std::vector<int> others;
    std::copy_if(changedSlots.begin(), changedSlots.end(), std::back_inserter(others),
        [](int slot) { return slot != DHPitcherSlot; });
    return others;
}

} // namespace

void PutSheetAfterLineupChange(GameEngine& engine)
{
    GameState& game = engine.game();
    const bool defenceChanged = game.fielding().DefenseChanged;
    const bool staminaWaits = game.Visitor.StaminaCheckPending || game.Home.StaminaCheckPending;
    const bool stamina
        = engine.program().rules.PitcherStamina != 0 && game.StaminaCheckDue && (defenceChanged || staminaWaits);
    game.StaminaCheckDue = false;
    for (Side side : BothSides) {
        game.side(side).DefenseChanged = false;
        game.side(side).StaminaCheckPending = false;
    }
    game.activeChart.currentRow = 1;
    engine.putSheet(
        stamina && engine.hasSheet(ChartSheet::PitcherStamina) ? ChartSheet::PitcherStamina : ChartSheet::Pitcher);
}

void BeginLineupChange(GameState& game, Side side)
{
    GameSide& team = game.side(side);
    game.LineupScreenOpen = true;
    team.UnrestedPitchersUsed = false;
    team.LineupDetailsBackup = team.LineupDetails;
    team.DefenseChangedBackup = team.DefenseChanged;
    team.StaminaCheckDueBackup = game.StaminaCheckDue;
    team.DRTotalBackup = team.DRTotal;
    team.AutoOutsTextBackup = team.AutoOutsText;
    if (team.LineupIdx >= 1 && team.LineupIdx <= std::int16_t(team.Lineups.size()))
        team.LineupBackup = team.Lineups[std::size_t(team.LineupIdx - 1)];
}

void RestoreLineupBackup(GameState& game, Side side)
{
    GameSide& team = game.side(side);
    team.LineupDetails = team.LineupDetailsBackup;
    team.DefenseChanged = team.DefenseChangedBackup;
    // A new pitcher's details took his stamina afresh and made a stamina throw due.
    game.StaminaCheckDue = team.StaminaCheckDueBackup;
    // Each edit rebuilt the details and with them the automatic outs the score sheet shows.
    team.DRTotal = team.DRTotalBackup;
    team.AutoOutsText = team.AutoOutsTextBackup;
    AppendScoreSheetAutoOuts(game.scoreSheet, game.Visitor.AutoOutsText, game.Home.AutoOutsText);
    if (team.LineupIdx >= 1 && team.LineupIdx <= std::int16_t(team.Lineups.size()))
        team.Lineups.edit(std::size_t(team.LineupIdx - 1)) = team.LineupBackup;
}

void RebuildChangingSide(Program& program, Side side)
{
    GameSide& team = program.game.side(side);
    const auto build = [&] {
        team.LineupDetails.PositionRating = team.LineupDetailsBackup.PositionRating;
        team.LineupDetails.ErrorRating = team.LineupDetailsBackup.ErrorRating;
        GetLineupDetails(program, side);
    };
    build();
    // A man new to the mound in this change pitches on his own stamina, though a batter placed
    // after him cleared the defence mark the build takes it by (the other copy takes it afresh).
    if (team.LineupDetails.PitcherID != team.LineupDetailsBackup.PitcherID && !team.DefenseChanged) {
        team.DefenseChanged = true;
        build();
        team.DefenseChanged = false;
    }
}

void CancelLineupChange(GameEngine& engine, Side side, bool closes)
{
    GameState& game = engine.game();
    PostSeasonReload(engine.program(), PostSeasonMoment::DuringPlay);
    RestoreLineupBackup(game, side);
    if (!closes)
        return;
    game.LineupScreenOpen = false;
    engine.lineupChangeCancelled();
    engine.putSheet(ChartSheet::Pitcher);
    engine.runPending();
}

bool PositionsComplete(const LineupDetails& lineup, bool useDH)
{
    const unsigned held = positionsHeld(lineup);
    const bool fielders = (held & AllFielders) == AllFielders;
    if (useDH)
        return fielders && (held & DesignatedHitter) != 0 && lineup.PitcherID != 0;
    return fielders && (held & Pitcher) != 0;
}

int PitcherBattingSlot(const LineupDetails& lineup, std::int32_t pitcherID)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.PlayerType[slot] == TextCode("P") && lineup.PlayerID[slot] == pitcherID)
            return slot;
    return 0;
}

Prompt PositionsIncompletePrompt(Side side)
{
    return Prompt{QStringLiteral("PositionsIncomplete"),
        side == Side::Visitor ? QStringLiteral("Visitor Team Lineup positions are Incomplete")
                              : QStringLiteral("Home Team Lineup positions are Incomplete"),
        ChoosePitchersTitle, PromptButtons::OK, PromptTone::GameWarning};
}

void RecordLineupChange(GameEngine& engine, Side side, int slot)
{
    const Program& program = engine.program();
    if (AppendScoreSheet(engine.game(), side, slot, program.pregame.UseDH, program.rules.CatcherORating != 0))
        Narrate(engine, "LineupChange");
}

bool LineupChangeReady(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    if (!game.play.BatterInjured && !fieldingSideReady(engine))
        return false;
    if (const std::optional<std::pair<QString, QString>> two = twoAtPitcher(engine, side)) {
        engine.seams().prompter->inform(refusalPrompt(QStringLiteral("TwoAtPitcher"),
            QStringLiteral("The %1 have two players at P, %2 and %3: only the pitcher may play P. Give one of them "
                           "another position.")
                .arg(game.side(side).Team.shortName, two->first, two->second),
            ChoosePitchersTitle));
        return false;
    }
    if (const std::optional<QString> pitcher = pitcherLeftWithNobodyAfterHim(engine, side)) {
        engine.seams().prompter->inform(noPitcherAfterHimPrompt(game.side(side), *pitcher));
        return false;
    }
    return !game.GameIsOver;
}

bool ApplyLineupChange(GameEngine& engine, Side side, const std::vector<int>& changedSlots)
{
    if (!LineupChangeReady(engine, side))
        return false;
    PostSeasonReload(engine.program(), PostSeasonMoment::DuringPlay);
    if (!pitcherLeftToTheComputer(engine, side)) {
        RecordLineupChanges(engine, side, changedSlots);
        return true;
    }
    GameState& game = engine.game();
    const bool replacementRequired = game.ReplacementRequired;
    game.ReplacementRequired = false;
    if (!BringInMissingPitcher(engine, side, NextChart::LeftToCaller)) {
        // Declined, and told so: the person chooses the pitcher.
        if (game.ReplacementRequired)
            return false;
        game.ReplacementRequired = replacementRequired;
        if (const std::optional<QString> pitcher = lastPitcherTakenOutOfTheOrder(game.side(side))) {
            engine.seams().prompter->inform(noPitcherAfterHimPrompt(game.side(side), *pitcher));
            return false;
        }
        // Nobody fit to come in: the last pitcher stays on, the one way left; he makes no
        // pitching change.
        putLastPitcherBack(engine.program(), side);
        RecordLineupChanges(engine, side, withoutPitcherRow(changedSlots));
        return true;
    }
    // The computer's pitcher is entered at the pitcher's row; a man the window put there and
    // took away again never pitched.
    RecordLineupChanges(engine, side, withoutPitcherRow(changedSlots));
    return true;
}

std::vector<int> SlotsToEnter(const GameSide& team, const std::vector<int>& changedSlots)
{
    const LineupDetails& before = team.LineupDetailsBackup;
    const LineupDetails& now = team.LineupDetails;
    const auto unchanged = [&](int slot) {
        return slot >= 1 && slot <= 9 && now.PlayerID[slot] == before.PlayerID[slot]
            && now.PlayerType[slot] == before.PlayerType[slot] && now.Position[slot] == before.Position[slot]
            && (now.Position[slot] != TextCode("P ") || now.PitcherID == before.PitcherID);
    };
    std::vector<int> kept;
    std::copy_if(
        changedSlots.begin(), changedSlots.end(), std::back_inserter(kept), [&](int slot) { return !unchanged(slot); });
    return kept;
}

void RecordLineupChanges(GameEngine& engine, Side side, const std::vector<int>& changedSlots)
{
    const GameSide& team = engine.game().side(side);
    const LineupDetails& details = team.LineupDetails;
    const bool useDH = engine.program().pregame.UseDH;
    // Under the DH a pitcher who went into the batting order at P enters at his batting slot; the
    // pitcher's row names the same man and is no second entry.
    const int batsAtP = useDH ? PitcherBattingSlot(details, details.PitcherID) : 0;
    const bool entersAtBat = batsAtP != 0 && details.Position[batsAtP] == TextCode("P ")
        && std::find(changedSlots.begin(), changedSlots.end(), batsAtP) != changedSlots.end();
    // A slot changed twice in one visit holds only its last player: he enters once.
    std::vector<int> recorded;
    for (int slot : changedSlots)
        if (!(entersAtBat && slot == DHPitcherSlot)
            && std::find(recorded.begin(), recorded.end(), slot) == recorded.end())
            recorded.push_back(slot);
    // A man put on the mound from a batting slot he then left stays on the pitcher's row, which no
    // edit of the row itself marked: he enters there all the same.
    const UsedPitcherSlot* credited = team.currentPitcher();
    if (useDH && details.PitcherID != 0 && credited && credited->PitcherID != details.PitcherID
        && std::none_of(recorded.begin(), recorded.end(), [&](int slot) { return IsPitchingChange(team, slot, true); }))
        recorded.push_back(DHPitcherSlot);
    for (int slot : recorded)
        RecordLineupChange(engine, side, slot);
    GameView& view = *engine.seams().view;
    view.panelsChanged();
    view.labelsChanged();
    view.scoreboardChanged();
    engine.game().LineupScreenOpen = false;
    PutSheetAfterLineupChange(engine);
}
