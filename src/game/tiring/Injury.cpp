// Injuries during the game.
#include "game/tiring/Injury.h"

#include "data/ScheduleDates.h"
#include "game/cm/PlayerAvailability.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "game/lineup/PlayerLookup.h"
#include "game/narrative/Narrative.h"
#include "game/play/WhoDecides.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/tiring/LastResortReplacement.h"
#include "game/tiring/Stamina.h"
#include "program/Program.h"
#include "state/roster/BatterPositions.h"
#include "state/roster/OnePlayer.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// Brings an injury to one of three ends: the hurt man plays on, the computer replaces him, or a
// person is asked to. HandleInjury settles the side and position and asks whether anyone is left
// before any lineup is changed. Play::InjuredRole carries the position to InjuryReplacement, and
// whichever end is reached clears it together with InjuryCheckPending. The injury goes on the
// man's batter or pitcher records, chosen by his player type because the two kinds may share a
// number. Lineup slots count from 1 to 9, with 10 for a pitcher outside the batting order.
constexpr int DHPitcherSlot = 10;
const QString InjuredMark = QStringLiteral("In"); // "Inj" cut to the two characters of a position

// Works for batter and pitcher records alike, as both name these fields the same. The full length
// and the days remaining start out equal.
template <class Record> void recordInjury(Record& record, const PreGame& pregame, int days)
{
    record.InjuryDate = scheduleDateText(pregame.GameDate);
    record.InjuryNbrDate = pregame.GameDayNbr;
    record.InjuredDays = std::int16_t(days);
    record.InjuredDaysRemaining = std::int16_t(days);
}

// The hurt man's record and, where a trade left the club another record of his, that one too.
void recordBatterInjury(GameEngine& engine, GameSide& team, std::int32_t playerID)
{
    // The chart's number counts from 0, so an InjuryNumber of 0 still costs 1 day and 4 costs 5.
    const int days = engine.game().play.InjuryNumber + 1;
    const auto hurt = std::find_if(team.Batters.begin(), team.Batters.end(),
        [&](const BatterRecord& batter) { return batter.playerID == playerID; });
    // An ID that is on no batter record, such as the 0 of an emptied slot, records nothing.
    if (hurt == team.Batters.end())
        return;
    recordInjury(*hurt, engine.program().pregame, days);
    if (!team.mayHoldManInTwoBatterRecords())
        return;
    // The record found above is skipped by address, since it is already written, and so are
    // records of men no longer with the team.
    for (BatterRecord& batter : team.Batters)
        if (&batter != &*hurt && batter.NoLongerWithTeam == 0 && OneBatter(batter, *hurt, team.PitchersTold))
            recordInjury(batter, engine.program().pregame, days);
}

// The hurt man's records, the one in the game and any other of his.
void recordPitcherInjury(GameEngine& engine, GameSide& team, std::int32_t id, const QString& name)
{
    // Both the ID and the name go into the match, so callers must have the name in hand before
    // they clear the slot it stands in.
    const int days = engine.game().play.InjuryNumber + 1;
    for (PitcherRecord& pitcher : team.Pitchers)
        if (OnePitcher(team.Pitchers, id, name, pitcher, team.PitchersTold))
            recordInjury(pitcher, engine.program().pregame, days);
}

// The lineup the side is using, as a pointer into its list, so writes through it change the lineup
// itself. LineupIdx counts from 1; 0 or a number past the end gives null, which callers must test.
LineupRecord* lineupInUse(GameSide& team)
{
    if (team.LineupIdx < 1 || team.LineupIdx > std::int16_t(team.Lineups.size()))
        return nullptr;
    return &team.Lineups.edit(std::size_t(team.LineupIdx - 1));
}

// The slot, 1 to 9, of the first man at this position. The lineup's arrays count from 0, so
// callers subtract 1 again before indexing. The comparison is exact: the pitcher is found as "P ",
// not as "P".
std::optional<int> slotAt(const LineupRecord& lineup, const QString& position)
{
    for (int k = 0; k < 9; ++k)
        if (lineup.Position[std::size_t(k)] == position)
            return k + 1;
    return std::nullopt;
}

// The same search in the lineup details, whose arrays are indexed by the slot number itself,
// without the shift by one.
std::optional<int> detailsSlotAt(const LineupDetails& details, const QString& position)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (details.Position[slot] == position)
            return slot;
    return std::nullopt;
}

// Empties the slot and leaves `position` as its mark. Name and ID are gone afterwards, so callers
// copy them first.
void clearDetailsSlot(LineupDetails& details, int slot, const QString& position)
{
    details.Position[slot] = position;
    details.PlayerName[slot].clear();
    details.PositionRating[slot] = 0;
    details.BuntRating[slot] = QStringLiteral("0");
    details.RunRating[slot] = 0;
    details.PlayerID[slot] = 0;
}

// In an internet game the machine that manages the hurt player's side tells its person and makes
// the change; the other waits for it.
bool mayAct(GameEngine& engine, Side side)
{
    const NetLink& net = *engine.seams().net;
    // Without a live connection this machine acts for both sides.
    return !net.live() || net.manages(side);
}

QString teamWord(Side side)
{
    return side == Side::Visitor ? QStringLiteral("Visitor") : QStringLiteral("Home");
}

// The first candidate the test passes: the listed IDs in order up to the first 0, then the roster.
template <class Test>
std::int32_t firstPassed(const std::vector<std::int32_t>& listed, const std::vector<std::int32_t>& roster, Test test)
{
    for (std::int32_t id : listed) {
        // A 0 marks the end of the filled places, so it is never tested as a player.
        if (id == 0)
            break;
        if (test(id))
            return id;
    }
    // A listed man who failed comes up again here and fails the same test, which costs nothing but
    // the repeat. The result 0 stands for nobody, and callers use it as false.
    for (std::int32_t id : roster)
        if (test(id))
            return id;
    return 0;
}

// The first five IDs of the first row of this type, or an empty list when there is none, which
// sends the search straight to the roster. An empty `depthType` accepts a row of any depth, as the
// pitchers' search does.
std::vector<std::int32_t> listedIDs(const GameSide& team, const char* lineupType, const QString& depthType)
{
    for (const LineupRecord& row : team.Lineups) {
        if (row.LineupType != QLatin1String(lineupType))
            continue;
        if (!depthType.isEmpty() && row.DepthType != depthType)
            continue;
        return std::vector<std::int32_t>(row.playerID.begin(), row.playerID.begin() + 5);
    }
    return {};
}

bool fieldsPosition(const QString& position)
{
    static const QStringList Fielders{QStringLiteral("C"), QStringLiteral("1B"), QStringLiteral("2B"),
        QStringLiteral("3B"), QStringLiteral("SS"), QStringLiteral("LF"), QStringLiteral("CF"), QStringLiteral("RF")};
    // Positions arrive padded to two characters, so "C " is trimmed before the look-up. "P ",
    // "DH", "PH" and "PR" are not in the list.
    return Fielders.contains(position.trimmed());
}

// Runs up to four searches, each stricter in one respect than a later one, and stops at the first
// man found. The answer is 0 when all fail, which sends the caller to its last resort.
std::int32_t chooseReplacement(GameEngine& engine, Side side, bool pitcher, const QString& position)
{
    const GameSide& team = engine.game().side(side);
    std::vector<std::int32_t> roster;
    if (pitcher)
        for (const PitcherRecord& record : team.Pitchers)
            roster.push_back(record.playerID);
    else
        for (const BatterRecord& record : team.Batters)
            roster.push_back(record.playerID);
    const std::vector<std::int32_t> listed = pitcher ? listedIDs(team, "R", QString()) : listedIDs(team, "D", position);
    const auto passes = [&](AvailabilityTest strictness) {
        // The returned test outlives this call, so it must hold its own copy of `strictness`; a
        // reference would dangle.
        return [&engine, side, pitcher, strictness](std::int32_t id) {
            return (pitcher ? CheckPitcherAvailable(engine, side, id, strictness)
                            : CheckBenchPlayer(engine, side, id, strictness))
                == Unavailable::None;
        };
    };
    // A fielder's place goes to a man of his position while one is free, even one the usage rules
    // would rest, before a catcher is sent to the outfield. Anyone may bat in the designated
    // hitter's or a pinch hitter's place, so there the usage rules hold as for anyone.
    if (!pitcher && fieldsPosition(position)) {
        std::vector<std::int32_t> ofThePosition;
        for (const BatterRecord& record : team.Batters)
            if (listsPosition(record, position))
                ofThePosition.push_back(record.playerID);
        // For "SS" a shortstop who passes only the relaxed test is taken here, ahead of an
        // outfielder who would pass the strict one below. The depth chart's men still come first
        // in each round.
        for (AvailabilityTest strictness : {AvailabilityTest::Strict, AvailabilityTest::Relaxed})
            if (const std::int32_t chosen = firstPassed(listed, ofThePosition, passes(strictness)))
                return chosen;
    }
    // Now the whole roster may fill the place: strict for everyone first, then relaxed.
    for (AvailabilityTest strictness : {AvailabilityTest::Strict, AvailabilityTest::Relaxed})
        if (const std::int32_t chosen = firstPassed(listed, roster, passes(strictness)))
            return chosen;
    return 0;
}

// The spaces around the letter separate the name from the words that follow it in the confirmation
// text.
QString handText(std::int32_t hand, bool pitcher)
{
    if (hand == 255)
        return QStringLiteral(" (L) ");
    // Only a batter can be shown as (S); a pitcher with this value reads (R), like any value not
    // handled here.
    if (hand == 65535 && !pitcher)
        return QStringLiteral(" (S) ");
    return QStringLiteral(" (R) ");
}

// Asks the person to approve the computer's choice. Callers ask before they write to the lineup,
// so that a refusal leaves it as it was.
bool confirmed(GameEngine& engine, Side side, const FoundPlayer& player, bool pitcher)
{
    const GameState& game = engine.game();
    // With the setting at 0, in quick play or in a spectator's game the move counts as approved
    // without a prompt.
    if (engine.program().settings.DisplayCompMgrChanges == 0 || game.Modes.QuickPlayActive || game.Modes.SpectatorMode)
        return true;
    const QString text = QStringLiteral("The computer managed %1 are bringing in %2%3as an injury replacement.\n"
                                        "Click Yes to confirm Computer Manager move, otherwise Click No.")
                             .arg(game.side(side).Team.shortName, player.name, handText(player.hand, pitcher));
    const Prompt prompt{QStringLiteral("InjuryReplacement"), text, QStringLiteral("Computer Manager Substitution"),
        PromptButtons::YesNo, PromptTone::Question};
    return engine.seams().prompter->ask(prompt) == PromptAnswer::Yes;
}

// The common end of both replacements, called once the lineup holds the new man. The details are
// renewed before the change is recorded and the view told. It clears InjuredRole, so nothing after
// it may read the position from there.
void finishReplacement(GameEngine& engine, Side side, int slot)
{
    GameState& game = engine.game();
    GetLineupDetails(engine.program(), side);
    RecordLineupChange(engine, side, slot);
    engine.seams().view->panelsChanged();
    engine.seams().view->labelsChanged();
    game.play.InjuryCheckPending = false;
    game.play.InjuredRole.clear();
    game.activeChart.currentRow = 1;
}

bool replaceFielder(GameEngine& engine, Side side, const QString& position)
{
    GameSide& team = engine.game().side(side);
    LineupRecord* lineup = lineupInUse(team);
    // Without a lineup in use, or with nobody at the position in it, there is no place to fill and
    // the change is left to a person.
    const std::optional<int> slot = lineup ? slotAt(*lineup, position) : std::nullopt;
    if (!slot)
        return false;
    std::int32_t chosen = chooseReplacement(engine, side, false, position);
    // The ordinary search looks only at batters; just the last resort can turn this into a
    // pitcher, whose ID then belongs to the other roster.
    QString type = QStringLiteral("B");
    const bool lastResort = chosen == 0;
    if (lastResort) {
        // A game nobody watches may bring in a hurt or inactive man. Otherwise the choice keeps to
        // what the lineup window would offer.
        const LastResort resort = PlayUnattended(engine)
            ? LastResortFielder(team, position)
            : OfferedFielder(team, position, OfferRulesOf(engine.program()));
        chosen = resort.playerID;
        if (resort.pitcher)
            type = QStringLiteral("P");
    }
    // Both ways out stand before the first write, so the caller can still hand over an unchanged
    // lineup.
    if (chosen == 0 || !confirmed(engine, side, LookupPlayerName(team, chosen, type), type == TextCode("P")))
        return false;
    const std::size_t k = std::size_t(*slot - 1);
    // The hurt man's ID and type are saved before the slot is overwritten, because his injury is
    // recorded afterwards. The slot's position stays, so the new man takes it over.
    const std::int32_t injured = lineup->playerID[k];
    const QString injuredType = lineup->PlayerType[k];
    lineup->playerID[k] = chosen;
    lineup->PlayerType[k] = type;
    // The type chooses the record list: a pitcher sent into the field earlier is recorded as a
    // pitcher, not as a batter with the same number.
    if (injuredType == TextCode("P"))
        recordPitcherInjury(engine, team, injured, LookupPlayerName(team, injured, injuredType).name);
    else
        recordBatterInjury(engine, team, injured);
    finishReplacement(engine, side, *slot);
    if (lastResort)
        Narrate(engine, "InjuryLastResort");
    engine.putSheet(ChartSheet::Pitcher);
    return true;
}

bool replacePitcher(GameEngine& engine, Side side)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    LineupRecord* lineup = lineupInUse(team);
    if (!lineup)
        return false;
    // ID and name are taken now, while the lineup still names the hurt pitcher.
    const std::int32_t injuredID = lineup->playerIDP;
    const QString injuredName = LookupPlayerName(team, injuredID, QStringLiteral("P")).name;
    // The position is left empty, as the pitchers' search does not use it.
    std::int32_t chosen = chooseReplacement(engine, side, true, QString());
    const bool lastResort = chosen == 0;
    if (lastResort)
        chosen
            = PlayUnattended(engine) ? LastResortPitcher(team) : OfferedPitcher(team, OfferRulesOf(engine.program()));
    if (chosen == 0 || !confirmed(engine, side, LookupPlayerName(team, chosen, QStringLiteral("P")), true))
        return false;
    lineup->playerIDP = chosen;
    int slot = DHPitcherSlot;
    // Without a designated hitter the pitcher also bats, so his batting slot must name the new man
    // as well as playerIDP. With one, slot 10 stands for him and the batting order is left alone.
    if (!engine.program().pregame.UseDH) {
        const std::optional<int> pitcherSlot = slotAt(*lineup, QStringLiteral("P "));
        if (!pitcherSlot)
            return false;
        slot = *pitcherSlot;
        lineup->playerID[std::size_t(slot - 1)] = chosen;
        lineup->PlayerType[std::size_t(slot - 1)] = QStringLiteral("P");
    }
    recordPitcherInjury(engine, team, injuredID, injuredName);
    team.DefenseChanged = true;
    finishReplacement(engine, side, slot);
    if (lastResort)
        Narrate(engine, "InjuryLastResort");
    // The due mark is read before it is cleared. It is cleared even with the stamina rule off, so
    // that the check does not linger into a later play.
    const bool staminaDue = engine.program().rules.PitcherStamina != 0 && game.StaminaCheckDue;
    game.StaminaCheckDue = false;
    // A stamina check that was due goes ahead now, with the new pitcher in the lineup, and takes
    // the place of showing the pitcher's sheet here.
    if (staminaDue) {
        team.DefenseChanged = false;
        CheckPitcherStamina(engine);
    } else {
        engine.putSheet(ChartSheet::Pitcher);
    }
    return true;
}

// A person makes the change: the player's slot is emptied and the lineup window opens.
void handToPerson(GameEngine& engine, Side side, const QString& position, bool batter)
{
    GameState& game = engine.game();
    Play& play = game.play;
    GameSide& team = game.side(side);
    LineupDetails& details = team.LineupDetails;
    LineupRecord* lineup = lineupInUse(team);
    QString name;
    QString shownPosition = position;
    if (batter) {
        // A slot outside 1 to 9 empties and records nothing; the change is still demanded, with no
        // name in the text.
        const int slot = play.InjuredBatterSlot;
        if (slot >= 1 && slot <= 9) {
            // ID, type and name are copied before the clearing below wipes the slot.
            const std::int32_t id = details.PlayerID[slot];
            const bool pitcher = details.PlayerType[slot] == TextCode("P");
            name = details.PlayerName[slot];
            clearDetailsSlot(details, slot, QStringLiteral("0"));
            if (lineup) {
                lineup->Position[std::size_t(slot - 1)] = InjuredMark;
                lineup->playerID[std::size_t(slot - 1)] = 0;
            }
            if (pitcher)
                recordPitcherInjury(engine, team, id, name);
            else
                recordBatterInjury(engine, team, id);
        }
    } else {
        std::int32_t id = 0;
        bool pitcherFielding = false;
        // The lineup gives the ID and type, the details give the name. Each is searched by itself,
        // and the lineup's slot loses its position only after it was found.
        if (lineup)
            if (const std::optional<int> slot = slotAt(*lineup, position)) {
                id = lineup->playerID[std::size_t(*slot - 1)];
                pitcherFielding = lineup->PlayerType[std::size_t(*slot - 1)] == TextCode("P");
                lineup->Position[std::size_t(*slot - 1)] = InjuredMark;
                lineup->playerID[std::size_t(*slot - 1)] = 0;
            }
        if (const std::optional<int> slot = detailsSlotAt(details, position)) {
            name = details.PlayerName[*slot];
            clearDetailsSlot(details, *slot, QStringLiteral("Inj"));
        }
        // The pitcher takes the other branch because he is also held outside the batting slots, in
        // the Pitcher fields and playerIDP.
        if (position != TextCode("P ")) {
            // A pitcher's number is his staff record's, which a batter of the club may share.
            if (pitcherFielding)
                recordPitcherInjury(engine, team, id, name);
            else if (id != 0)
                recordBatterInjury(engine, team, id);
        } else {
            // A pitcher who does not bat has no slot to give a name, so it comes from the
            // pitcher's own field. This and the ID below must be read before those fields are
            // cleared.
            if (!detailsSlotAt(details, QStringLiteral("P ")) && name.isEmpty())
                name = details.PitcherName;
            if (id == 0)
                id = details.PitcherID;
            details.PitcherName.clear();
            details.PitcherType.clear();
            details.PitcherID = 0;
            details.PitcherPositionRating = 0;
            details.PitcherThrows = 0;
            // The lineup in use gives the lineup window its pitcher: he leaves it too, so that the
            // window asks for a new one instead of sending the hurt man back.
            if (lineup)
                lineup->playerIDP = 0;
            recordPitcherInjury(engine, team, id, name);
        }
    }

    // The records and slots above are changed on both machines of an internet game; the prompt and
    // the lineup window belong only to the one that manages the side.
    const bool acts = mayAct(engine, side);
    if (acts) {
        game.ReplacementRequired = true;
        Prompt prompt{QStringLiteral("Injury"), QString(), QString(), PromptButtons::OK, PromptTone::GameWarning};
        if (batter) {
            play.BatterInjured = true;
            prompt.text
                = QStringLiteral("%1 Team batter %2, is injured.\nPinch Runner or Lineup replacement is required.")
                      .arg(teamWord(side), name);
            prompt.title = QStringLiteral("%1 Team Batter Injured").arg(teamWord(side));
        } else {
            prompt.text = QStringLiteral("%1 Team fielder %2, %3, is injured. Lineup change required")
                              .arg(teamWord(side), name, shownPosition);
            prompt.title = QStringLiteral("%1 Team Fielder Injured").arg(teamWord(side));
        }
        engine.seams().prompter->inform(prompt);
    }
    // The narrative is written on both machines, whichever of them acts.
    game.pbp.InjuredPlayerName = name;
    Narrate(engine, "InjuryResult");
    play.InjuryCheckPending = false;
    play.InjuredRole.clear();
    engine.seams().net->lineupChangeDemanded(side);
    // The machine that waits drops its own demand, so that it does not ask for a replacement the
    // other one is making.
    if (!acts) {
        play.BatterInjured = false;
        game.ReplacementRequired = false;
        return;
    }
    BeginLineupChange(game, side);
    engine.requestLineupChange(side, LineupChangeReason::Injury);
}

// Nobody who could take the hurt man's place: for the computer of a game nobody watches, nobody
// still out of the game at all (it brings in a hurt or inactive man if need be); for anybody else,
// nobody the lineup window would offer.
bool nobodyLeftFor(GameEngine& engine, Side side, const QString& fieldPosition)
{
    const GameSide& team = engine.game().side(side);
    // The conditions match those of the replacement itself: the wide last resort only for the
    // computer's side in an unattended game, the window's offer otherwise. If they drifted apart,
    // a man counted here might not be found there.
    if (!engine.game().Roles.side(side).Subs || !PlayUnattended(engine))
        return !AnyoneToOffer(team, fieldPosition, OfferRulesOf(engine.program()));
    if (fieldPosition == TextCode("P "))
        return LastResortPitcher(team) == 0;
    return LastResortFielder(team, fieldPosition).playerID == 0;
}

// With nobody left to replace him the hurt man plays on: his injury is recorded for the games
// after this one and the game goes on as it was.
void playOnHurt(GameEngine& engine, Side side, const QString& position, bool batter)
{
    GameState& game = engine.game();
    Play& play = game.play;
    GameSide& team = game.side(side);
    const LineupDetails& details = team.LineupDetails;
    // Held as const because this path writes only injury records and leaves the lineup and its
    // details alone.
    const LineupRecord* lineup = lineupInUse(team);
    QString name;
    if (batter) {
        const int slot = play.InjuredBatterSlot;
        if (slot >= 1 && slot <= 9) {
            name = details.PlayerName[slot];
            if (details.PlayerType[slot] == TextCode("P"))
                recordPitcherInjury(engine, team, details.PlayerID[slot], name);
            else
                recordBatterInjury(engine, team, details.PlayerID[slot]);
        }
    } else if (position == TextCode("P ")) {
        // The lineup in use is asked first for the pitcher's ID; the details serve when there is
        // none.
        const std::int32_t id = lineup ? lineup->playerIDP : details.PitcherID;
        name = details.PitcherName;
        recordPitcherInjury(engine, team, id, name);
    } else if (const std::optional<int> slot = detailsSlotAt(details, position)) {
        name = details.PlayerName[*slot];
        if (details.PlayerType[*slot] == TextCode("P"))
            recordPitcherInjury(engine, team, details.PlayerID[*slot], name);
        else
            recordBatterInjury(engine, team, details.PlayerID[*slot]);
    }
    game.pbp.InjuredPlayerName = name;
    Narrate(engine, "InjuryNobodyLeft");
    // The injury counts as settled although nobody was replaced, so the pending mark, role and
    // batter flag are all cleared.
    play.InjuryCheckPending = false;
    play.InjuredRole.clear();
    play.BatterInjured = false;
    game.activeChart.currentRow = 1;
    engine.seams().view->labelsChanged();
    engine.putSheet(ChartSheet::Pitcher);
}

} // namespace

void HandleInjury(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    QString position = play.InjuredRole;
    // Lineups hold positions in two characters and are compared exactly, so "P" and "C" become "P
    // " and "C ". Unpadded, the slot searches would miss the man.
    if (position == TextCode("P") || position == TextCode("C"))
        position += QLatin1Char(' ');
    const bool batter = position == TextCode("Batter");
    // A hurt batter belongs to the side at bat, anyone else to the side in the field.
    const Side side = batter ? game.battingSide() : game.fieldingSide();
    GameSide& team = game.side(side);
    game.pbp.InjuredTeamName = team.Team.shortName;
    play.InjuredRole = position;
    QString fieldPosition = position;
    // The batter's own fielding position decides who can replace him: "Batter" in slot 4 who plays
    // short becomes "SS". With a slot out of range it stays "Batter", which InjuryReplacement
    // turns down.
    if (batter && play.InjuredBatterSlot >= 1 && play.InjuredBatterSlot <= 9)
        fieldPosition = team.LineupDetails.Position[play.InjuredBatterSlot];
    // This comes before any slot is emptied, because a man who plays on must keep his place.
    if (nobodyLeftFor(engine, side, fieldPosition)) {
        playOnHurt(engine, side, position, batter);
        return;
    }

    if (game.Roles.side(side).Subs) {
        // InjuryReplacement reads its position from here, so the role holds the fielding position
        // for the length of the call and gets its former value back if the call fails.
        play.InjuredRole = fieldPosition;
        if (InjuryReplacement(engine, side))
            return;
        // Nobody the computer may bring in (or its move declined): a person must make the change.
        if (game.Modes.QuickPlayActive)
            game.UnattendedStopText
                = QStringLiteral("The %1 have nobody left to replace an injured player.").arg(team.Team.shortName);
        play.InjuredRole = position;
    }
    handToPerson(engine, side, position, batter);
}

bool InjuryReplacement(GameEngine& engine, Side side)
{
    // A copy, as finishReplacement clears the role while the position may still be in use.
    const QString position = engine.game().play.InjuredRole;
    // "Batter" names no place in the field to fill, so it goes to a person.
    if (position == TextCode("Batter") || position.isEmpty())
        return false;
    if (position == TextCode("P "))
        return replacePitcher(engine, side);
    return replaceFielder(engine, side, position);
}
