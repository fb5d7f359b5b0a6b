// Finished games made by hand.
#include "support/FinishedGameBuilder.h"

#include "game/setup/TeamData.h"
#include "program/Program.h"

#include <map>
#include <stdexcept>

namespace finished_game {

namespace {

// Builds a finished game in program.game without playing it. The constructor sets the pregame
// fields, replaces both sides and reads their team data; bat, field and pitch then append lines to
// a side's box score. Counts come as pairs of name and number, and tables of member pointers turn
// each name into a field of the line. finish sums runs and hits from the batting lines present at
// that moment, so it belongs after the last call of bat.
template <class Line> using Members = std::map<QString, std::int16_t Line::*>;

const Members<GameBatterEntry>& battingMembers()
{
    using E = GameBatterEntry;
    // Filled on the first call and shared by later ones. The names are matched exactly, case
    // included.
    static const Members<E> members{{"AB", &E::AB}, {"BB", &E::BB}, {"R", &E::R}, {"H", &E::H}, {"2B", &E::Doubles},
        {"3B", &E::Triples}, {"HR", &E::HR}, {"RBI", &E::RBI}, {"SO", &E::SO}, {"HBP", &E::HBP}, {"SH", &E::SH},
        {"SF", &E::SF}, {"GIDP", &E::GIDP}, {"SB", &E::SB}, {"CS", &E::CS}, {"vsLeftAB", &E::vsLeftAB},
        {"vsLeftH", &E::vsLeftH}, {"vsLeft2B", &E::vsLeft2B}, {"vsLeftHR", &E::vsLeftHR}, {"vsLeftBB", &E::vsLeftBB},
        {"vsLeftSO", &E::vsLeftSO}, {"vsRightAB", &E::vsRightAB}, {"vsRightH", &E::vsRightH},
        {"vsRight2B", &E::vsRight2B}, {"vsRightHR", &E::vsRightHR}, {"vsRightBB", &E::vsRightBB},
        {"vsRightSO", &E::vsRightSO}};
    return members;
}

const Members<GameFielderEntry>& fieldingMembers()
{
    using F = GameFielderEntry;
    static const Members<F> members{{"PutOuts", &F::PutOuts}, {"Assists", &F::Assists}, {"Errors", &F::Errors},
        {"DoublePlays", &F::DoublePlays}, {"PassBalls", &F::PassBalls}, {"OpponentSB", &F::OpponentSB},
        {"OpponentCS", &F::OpponentCS}, {"GreatDefensivePlays", &F::GreatDefensivePlays}};
    return members;
}

const Members<UsedPitcherSlot>& pitchingMembers()
{
    using S = UsedPitcherSlot;
    static const Members<S> members{{"IPOuts", &S::IPOuts}, {"OppHits", &S::OppHits}, {"OppRuns", &S::OppRuns},
        {"OppHR", &S::OppHR}, {"ER", &S::ER}, {"OppBB", &S::OppBB}, {"OppSO", &S::OppSO}, {"BF", &S::BF},
        {"OppHBP", &S::OppHBP}, {"PitcherAutoOuts", &S::PitcherAutoOuts}};
    return members;
}

// The decisions among a pitcher's counts: any number but 0 marks one.
const std::map<QString, bool UsedPitcherSlot::*>& decisionMembers()
{
    using S = UsedPitcherSlot;
    static const std::map<QString, bool S::*> members{{"W", &S::WinFlag}, {"L", &S::LossFlag}, {"SV", &S::SaveFlag}};
    return members;
}

// Writes each count into the field its name maps to. An unknown name throws, so a misspelt counter
// fails the test instead of being dropped. Fields that are not named keep the line's defaults, and
// a name given twice keeps its last value.
template <class Line> void setCounts(Line& line, const Members<Line>& members, const Counts& counts)
{
    for (const auto& [name, value] : counts) {
        const auto member = members.find(name);
        if (member == members.end())
            throw std::invalid_argument("no counter " + name.toStdString());
        // The arrow binds tighter than .*, so this reads the member pointer from the table first
        // and then applies it to the line. The value is narrowed to 16 bits, so counts have to fit
        // that range.
        line.*member->second = std::int16_t(value);
    }
}

} // namespace

FinishedGameBuilder::FinishedGameBuilder(
    Program& program, qint32 visitorTeamIdx, qint32 homeTeamIdx, qint32 gameId, QDate date)
    : program_(program)
{
    program.pregame.CurrentGameID = gameId;
    program.pregame.GameDate = date;
    program.pregame.GameDayNbr = std::int16_t(date.dayOfYear());
    program.pregame.ExhibitionGame = false;
    // Fresh sides wipe whatever an earlier game left in this program, so the team indexes have to
    // be set after this step.
    program.game.Visitor = GameSide{};
    program.game.Home = GameSide{};
    program.game.Visitor.TeamIdx = visitorTeamIdx;
    program.game.Home.TeamIdx = homeTeamIdx;
    // A problem comes back as a value and is thrown here, so no builder ever exists on a team that
    // could not be read.
    for (Side s : BothSides)
        if (auto problem = BuildTeamData(program, s))
            throw std::runtime_error(problem->text.toStdString());
}

GameSide& FinishedGameBuilder::side(Side s)
{
    return program_.game.side(s);
}

FinishedGameBuilder& FinishedGameBuilder::bat(Side s, qint32 playerId, const QString& type, const QString& position,
    const Counts& batting, const Counts& fielding)
{
    GameBatterEntry line;
    line.PlayerID = playerId;
    line.PlayerType = type;
    line.Position = position;
    // The slot follows from the number of lines already there: the first line gets 1, the ninth 9,
    // and the tenth 9 % 9 + 1 = 1 again. It is taken before the new line is added, and lines have
    // to be added in batting order.
    line.BattingSlot = std::uint8_t(side(s).GameBatters.size() % 9 + 1);
    setCounts(line, battingMembers(), batting);
    side(s).GameBatters.push_back(line);
    return field(s, playerId, type, position, fielding);
}

FinishedGameBuilder& FinishedGameBuilder::field(
    Side s, qint32 playerId, const QString& type, const QString& position, const Counts& fielding)
{
    GameFielderEntry line;
    line.PlayerID = playerId;
    line.PlayerType = type;
    line.PlayerName = QStringLiteral("Player %1").arg(playerId);
    line.Position = position;
    setCounts(line, fieldingMembers(), fielding);
    side(s).GameFielders.push_back(line);
    return *this;
}

FinishedGameBuilder& FinishedGameBuilder::pitch(Side s, qint32 pitcherId, const Counts& pitching)
{
    UsedPitcherSlot slot;
    slot.PitcherID = pitcherId;
    // Takes the type from the side's own pitcher records. An id without a record leaves the slot's
    // default type.
    for (const PitcherRecord& record : side(s).Pitchers)
        if (record.playerID == pitcherId)
            slot.PitcherType = record.pitcherType;
    // Decisions are flags and do not fit the table of 16-bit counts, so they are split off first.
    // Given W 1 and IPOuts 27, WinFlag is set here and only IPOuts goes on to setCounts, which
    // still rejects unknown names.
    Counts counts;
    for (const auto& [name, value] : pitching) {
        const auto decision = decisionMembers().find(name);
        if (decision != decisionMembers().end())
            slot.*decision->second = value != 0;
        else
            counts.emplace_back(name, value);
    }
    setCounts(slot, pitchingMembers(), counts);
    side(s).UsedPitchers.push_back(slot);
    return *this;
}

FinishedGameBuilder& FinishedGameBuilder::finish(int innings)
{
    for (Side s : BothSides) {
        GameSide& team = side(s);
        // Starting from zero lets finish be called again after more lines without counting the
        // earlier ones twice.
        team.Runs = team.Hits = 0;
        for (const GameBatterEntry& line : team.GameBatters) {
            team.Runs = std::int16_t(team.Runs + line.R);
            team.Hits = std::int16_t(team.Hits + line.H);
        }
    }
    program_.game.Inning = std::uint8_t(innings);
    return *this;
}

} // namespace finished_game
