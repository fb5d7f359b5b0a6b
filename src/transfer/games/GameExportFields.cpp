// The export records' items in file order.
#include "transfer/games/GameExportFields.h"

#include <array>
#include <limits>
#include <utility>

namespace {

using K = ExportItemKind;

// The number of fields of an aggregate: the most values it can be brace-initialised from. The
// field tables below must name every field once, so a field added to a record and not to its
// table stops the build.
struct AnyValue {
    // Declared without a body because it is named only inside a requires expression, which is
    // compiled but never run. The template lets one value stand for a field of whatever type.
    template <class T> operator T() const;
};

// Tests whether T accepts as many values as there are indexes in I. Each index is discarded by the
// void cast and serves only to repeat AnyValue that many times.
template <class T, std::size_t... I> constexpr bool initialisableFrom(std::index_sequence<I...>)
{
    return requires
    {
        T{(void(I), AnyValue{})...};
    };
}

// Counts up from 0 and stops at the first number of values T refuses: for a struct of three plain
// fields 1, 2 and 3 are accepted, 4 is not, and the result is 3. T must stay an aggregate; a
// constructor added to a record would change what is counted.
template <class T, std::size_t N = 0> constexpr std::size_t aggregateFieldCount()
{
    if constexpr (initialisableFrom<T>(std::make_index_sequence<N + 1>{}))
        return aggregateFieldCount<T, N + 1>();
    else
        return N;
}

// clang-format off
#define ITEM(kind, field) ExportField<Rec>{#field, K::kind, &Rec::field}
// For items whose name in the file starts with a digit and so cannot be a C++ member name, such as
// 2B for Doubles. Visitor2B needs no such help, since its digit is not in front.
#define NAMED(name, kind, field) ExportField<Rec>{name, K::kind, &Rec::field}
// clang-format on

namespace schedule {
using Rec = ScheduleExportRecord;
// The order of the rows is the file format: formatLine writes by position and readFile reads by
// position, without names in the file. Swapping two Count rows would still compile and read back
// here, but a copy with the old order would put the values in the wrong fields. The home block
// does not mirror the visitor block: DivGame stands between HomeOppAB and HomePutOuts, and the
// opponent steals come before the great plays instead of after the automatic outs.
const std::array<ExportField<Rec>, ScheduleExportItems> fields = {
    ITEM(GameNumber, GameID),
    ITEM(Date, GameDate),
    ITEM(Index, VisitorTeamIndex),
    ITEM(Index, HomeTeamIndex),
    ITEM(Byte, VisitorScore),
    ITEM(Byte, HomeScore),
    ITEM(Byte, Innings),
    ITEM(ResultFile, ResultsFile1),
    ITEM(ResultFile, ResultsFile2),
    ITEM(Count, VisitorAB),
    ITEM(Count, VisitorH),
    ITEM(Count, Visitor2B),
    ITEM(Count, Visitor3B),
    ITEM(Count, VisitorHR),
    ITEM(Count, VisitorRBI),
    ITEM(Count, VisitorSB),
    ITEM(Count, VisitorCS),
    ITEM(Count, VisitorBB),
    ITEM(Count, VisitorSO),
    ITEM(Count, VisitorIBB),
    ITEM(Count, VisitorHBP),
    ITEM(Count, VisitorSH),
    ITEM(Count, VisitorSF),
    ITEM(Count, VisitorGIDP),
    ITEM(Count, VisitorGames),
    ITEM(Count, VisitorGS),
    ITEM(Count, VisitorCG),
    ITEM(Count, VisitorSHO),
    ITEM(Count, VisitorSV),
    ITEM(Count, VisitorBS),
    ITEM(Count, VisitorIPOuts),
    ITEM(Count, VisitorOppH),
    ITEM(Count, VisitorOppHR),
    ITEM(Count, VisitorER),
    ITEM(Count, VisitorOppBB),
    ITEM(Count, VisitorOppSO),
    ITEM(Count, VisitorOppIBB),
    ITEM(Count, VisitorWP),
    ITEM(Count, VisitorOppHBP),
    ITEM(Count, VisitorBK),
    ITEM(Count, VisitorGF),
    ITEM(Count, VisitorOppAB),
    ITEM(Count, VisitorPutOuts),
    ITEM(Count, VisitorAssists),
    ITEM(Count, VisitorDoublePlays),
    ITEM(Count, VisitorErrors),
    ITEM(Count, VisitorPassBalls),
    ITEM(Count, VisitorGreatDefensivePlays),
    ITEM(Count, VisitorPitcherAutoOuts),
    ITEM(Count, VisitorOpponentSB),
    ITEM(Count, VisitorOpponentCS),
    ITEM(Count, HomeAB),
    ITEM(Count, HomeH),
    ITEM(Count, Home2B),
    ITEM(Count, Home3B),
    ITEM(Count, HomeHR),
    ITEM(Count, HomeRBI),
    ITEM(Count, HomeSB),
    ITEM(Count, HomeCS),
    ITEM(Count, HomeBB),
    ITEM(Count, HomeSO),
    ITEM(Count, HomeIBB),
    ITEM(Count, HomeHBP),
    ITEM(Count, HomeSH),
    ITEM(Count, HomeSF),
    ITEM(Count, HomeGIDP),
    ITEM(Count, HomeGames),
    ITEM(Count, HomeGS),
    ITEM(Count, HomeCG),
    ITEM(Count, HomeSHO),
    ITEM(Count, HomeSV),
    ITEM(Count, HomeBS),
    ITEM(Count, HomeIPOuts),
    ITEM(Count, HomeOppH),
    ITEM(Count, HomeOppHR),
    ITEM(Count, HomeER),
    ITEM(Count, HomeOppBB),
    ITEM(Count, HomeOppSO),
    ITEM(Count, HomeOppIBB),
    ITEM(Count, HomeWP),
    ITEM(Count, HomeOppHBP),
    ITEM(Count, HomeBK),
    ITEM(Count, HomeGF),
    ITEM(Count, HomeOppAB),
    ITEM(OneOrZero, DivGame),
    ITEM(Count, HomePutOuts),
    ITEM(Count, HomeAssists),
    ITEM(Count, HomeDoublePlays),
    ITEM(Count, HomeErrors),
    ITEM(Count, HomePassBalls),
    ITEM(Count, HomeOpponentSB),
    ITEM(Count, HomeOpponentCS),
    ITEM(Count, HomeGreatDefensivePlays),
    ITEM(Count, HomePitcherAutoOuts),
    ITEM(Byte, TourneyRound),
    ITEM(Byte, AdvanceToSeriesNbr),
    ITEM(Byte, SeriesNbr),
    ITEM(Byte, GamesNeededToWin),
    ITEM(Byte, AdvanceToSeriesNbrL),
    ITEM(Boolean, LosersBracket),
};
// Ties the record to the item count that also sizes the table, so a field added to the record
// alone fails here, and a row too many fails at the array.
static_assert(aggregateFieldCount<Rec>() == ScheduleExportItems);
} // namespace schedule

namespace batter {
using Rec = BatterExportRecord;
// In ITEM the first word is the kind and the second the member, which is why InjuryDate and
// Position appear twice in a row. The injury day items use DayNumber here and so accept negative
// values, unlike InjuredDays in the player state table. TourneyGame is a number 0 or 1, not a
// #TRUE# flag.
const std::array<ExportField<Rec>, BatterExportItems> fields = {
    ITEM(GameNumber, GameID),
    ITEM(Date, GameDate),
    ITEM(Index, PlayerID),
    ITEM(TeamCode, TeamID),
    ITEM(Count, R),
    ITEM(Count, SB),
    ITEM(Count, CS),
    ITEM(Count, AB),
    ITEM(Count, BB),
    ITEM(Count, H),
    NAMED("2B", Count, Doubles),
    NAMED("3B", Count, Triples),
    ITEM(Count, HR),
    ITEM(Count, RBI),
    ITEM(Count, SO),
    ITEM(Count, HBP),
    ITEM(Count, SH),
    ITEM(Count, SF),
    ITEM(Count, GIDP),
    ITEM(Count, vsLeftAB),
    ITEM(Count, vsLeftBB),
    ITEM(Count, vsLeftH),
    ITEM(Count, vsLeft2B),
    ITEM(Count, vsLeft3B),
    ITEM(Count, vsLeftHR),
    ITEM(Count, vsLeftRBI),
    ITEM(Count, vsLeftSO),
    ITEM(Count, vsLeftHBP),
    ITEM(Count, vsLeftSH),
    ITEM(Count, vsLeftSF),
    ITEM(Count, vsLeftGIDP),
    ITEM(Count, vsRightAB),
    ITEM(Count, vsRightBB),
    ITEM(Count, vsRightH),
    ITEM(Count, vsRight2B),
    ITEM(Count, vsRight3B),
    ITEM(Count, vsRightHR),
    ITEM(Count, vsRightRBI),
    ITEM(Count, vsRightSO),
    ITEM(Count, vsRightHBP),
    ITEM(Count, vsRightSH),
    ITEM(Count, vsRightSF),
    ITEM(Count, vsRightGIDP),
    ITEM(InjuryDate, InjuryDate),
    ITEM(DayNumber, InjuryNbrDate),
    ITEM(DayNumber, InjuredDays),
    ITEM(DayNumber, InjuredDaysRemaining),
    ITEM(Position, Position),
    ITEM(Count, PutOuts),
    ITEM(Count, Assists),
    ITEM(Count, DoublePlays),
    ITEM(Count, Errors),
    ITEM(Count, PassBalls),
    ITEM(Count, OpponentSB),
    ITEM(Count, OpponentCS),
    ITEM(Count, GreatDefensivePlays),
    ITEM(OneOrZero, TourneyGame),
};
static_assert(aggregateFieldCount<Rec>() == BatterExportItems);
} // namespace batter

namespace pitcher {
using Rec = PitcherExportRecord;
// Shares many names with the batter table but not their places: R follows BB here and comes before
// SB there, so a row cannot be copied by position from one to the other. Doubles and Triples keep
// the file names 2B and 3B in both.
const std::array<ExportField<Rec>, PitcherExportItems> fields = {
    ITEM(GameNumber, GameID),
    ITEM(Date, GameDate),
    ITEM(Index, PlayerID),
    ITEM(TeamCode, TeamID),
    ITEM(Count, Games),
    ITEM(Count, GS),
    ITEM(Count, CG),
    ITEM(Count, SHO),
    ITEM(Count, SV),
    ITEM(Count, IPOuts),
    ITEM(Count, OppHits),
    ITEM(Count, OppHR),
    ITEM(Count, ER),
    ITEM(Count, OppBB),
    ITEM(Count, OppSO),
    ITEM(Count, OppIBB),
    ITEM(Count, OppHBP),
    ITEM(Count, WP),
    ITEM(Count, OppRuns),
    ITEM(Count, OppAB),
    ITEM(Count, BF),
    ITEM(Count, W),
    ITEM(Count, L),
    ITEM(Byte, PitcherRestDays),
    ITEM(DayNumber, PitchedOnDay),
    ITEM(InjuryDate, InjuryDate),
    ITEM(DayNumber, InjuryNbrDate),
    ITEM(DayNumber, InjuredDays),
    ITEM(DayNumber, InjuredDaysRemaining),
    ITEM(Count, AB),
    ITEM(Count, BB),
    ITEM(Count, R),
    ITEM(Count, H),
    NAMED("2B", Count, Doubles),
    NAMED("3B", Count, Triples),
    ITEM(Count, HR),
    ITEM(Count, RBI),
    ITEM(Count, SB),
    ITEM(Count, CS),
    ITEM(Count, SO),
    ITEM(Count, HBP),
    ITEM(Count, SH),
    ITEM(Count, SF),
    ITEM(Count, GIDP),
    ITEM(Count, IBB),
    ITEM(Position, Position),
    ITEM(Count, PutOuts),
    ITEM(Count, Assists),
    ITEM(Count, DoublePlays),
    ITEM(Count, Errors),
    ITEM(Count, PassBalls),
    ITEM(Count, OpponentSB),
    ITEM(Count, OpponentCS),
    ITEM(Count, PitcherAutoOuts),
    ITEM(Count, GreatDefensivePlays),
    ITEM(OneOrZero, TourneyGame),
};
static_assert(aggregateFieldCount<Rec>() == PitcherExportItems);
} // namespace pitcher

namespace playerState {
using Rec = PlayerStateExportRecord;
// PlayerType borrows the Position kind, so it may be empty or hold up to two characters. The two
// injury day counts have kinds of their own, bounded by LongestInjuryDays rather than by the
// 16-bit range the log lines allow.
const std::array<ExportField<Rec>, PlayerStateExportItems> fields = {
    ITEM(GameNumber, GameID),
    ITEM(Date, GameDate),
    ITEM(TeamCode, TeamID),
    ITEM(Position, PlayerType),
    ITEM(Index, PlayerID),
    ITEM(InjuryDate, InjuryDate),
    ITEM(DayNumber, InjuryNbrDate),
    ITEM(InjuryDays, InjuredDays),
    ITEM(InjuryDaysLeft, InjuredDaysRemaining),
    ITEM(Byte, PitcherRestDays),
    ITEM(DayNumber, PitchedOnDay),
    ITEM(Byte, IPOutsToday),
};
static_assert(aggregateFieldCount<Rec>() == PlayerStateExportItems);
} // namespace playerState

#undef ITEM
#undef NAMED

} // namespace

// Both ends of the range belong to it. readItem asks only for fields that are neither text nor
// bool, after isDecimal has accepted the item.
ExportItemRange exportItemRange(ExportItemKind kind)
{
    // Held in 64 bits like the value readItem compares, so 2147483648 is seen as too large instead
    // of wrapping round.
    constexpr std::int64_t longMax = std::numeric_limits<std::int32_t>::max();
    switch (kind) {
    case K::GameNumber:
        // A game number of 0 is refused, whereas an Index may be 0.
        return {1, longMax};
    case K::Index:
        return {0, longMax};
    case K::Count:
        // The largest 16-bit number: 32767 passes and 32768 is a fault. Counts are never negative.
        return {0, std::numeric_limits<std::int16_t>::max()};
    case K::DayNumber:
        // The whole signed 16-bit range, so a day number below zero passes.
        return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    case K::InjuryDays:
        return {0, LongestInjuryDays};
    case K::InjuryDaysLeft:
        // The days left may run below zero by as much as they may run above it, while InjuryDays
        // starts at 0.
        return {-LongestInjuryDays, LongestInjuryDays};
    case K::Byte:
        return {0, 255};
    case K::OneOrZero:
        return {0, 1};
    default:
        // Text kinds and Boolean end here. A number field given one of them by mistake in a table
        // would refuse every value but 0.
        return {0, 0};
    }
}

// Lists the same five kinds that textFault has a case for; a new text kind belongs in both, or
// textFault answers that no text is expected. Boolean is not a text, since its item stands without
// quotes.
bool isTextKind(ExportItemKind kind)
{
    switch (kind) {
    case K::Date:
    case K::TeamCode:
    case K::Position:
    case K::InjuryDate:
    case K::ResultFile:
        return true;
    default:
        return false;
    }
}

// The pointer is never read: its type alone picks the overload, so a null pointer will do. The
// span views a table that lasts as long as the program, so it can be kept without copying the
// rows.
std::span<const ExportField<ScheduleExportRecord>> exportFields(const ScheduleExportRecord*)
{
    return schedule::fields;
}

std::span<const ExportField<BatterExportRecord>> exportFields(const BatterExportRecord*)
{
    return batter::fields;
}

std::span<const ExportField<PitcherExportRecord>> exportFields(const PitcherExportRecord*)
{
    return pitcher::fields;
}

// A further record type needs its own table, its own static_assert and an overload like this one,
// through which templates such as readFile reach the rows by type.
std::span<const ExportField<PlayerStateExportRecord>> exportFields(const PlayerStateExportRecord*)
{
    return playerState::fields;
}
