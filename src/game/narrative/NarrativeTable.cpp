// The narrative's events: key, join and wording of every sentence the game tells.
#include "game/narrative/NarrativeTable.h"

#include "game/narrative/NarrativeWriters.h"

#include <algorithm>
#include <array>

namespace {

using J = NarrativeJoin;

// A row ties a key to its join and its writer, so a new sentence needs a row here as well as a
// routine. Keys must stay unique, because the lookup returns the first match. Two keys may share a
// writer and still end differently: "Error" and "Error2B" both use fieldingError, but their
// follow-ups "Error2" and "Error2B2" have their own routines. A key is matched by its exact
// spelling, so renaming one, "SBrror" included, means changing the code that asks for it too.
constexpr NarrativeEvent Events[] = {
    // The pitch and the pitcher's condition.
    {"PitcherThrow", J::New, pitcherThrow},
    {"PitcherTired", J::Separated, pitcherTired},
    {"PitcherIntermediateTired", J::Separated, pitcherIntermediateTired},
    {"Pitcher2ndWind", J::Separated, pitcherSecondWind},
    {"PitcherResult", J::Line, pitcherResult},
    // Balls in play, each told before and after its animation.
    {"Single", J::Line, single},
    {"Single2", J::Line, singleFollowUp},
    {"ExtraBaseHit", J::Line, extraBaseHit},
    {"ExtraBaseHit2", J::Line, extraBaseHitFollowUp},
    {"HomeRun", J::Line, homeRun},
    {"HomeRun2", J::Line, homeRunFollowUp},
    {"GroundOut", J::Line, groundOut},
    {"GroundOut2", J::Line, groundOutFollowUp},
    {"FlyOut", J::Line, flyOut},
    {"FlyOut2", J::Line, flyOutFollowUp},
    {"DoublePlay", J::Line, doublePlay},
    {"DoublePlay2", J::Line, doublePlayFollowUp},
    // Errors on a ball in play.
    {"Error", J::Line, fieldingError},
    {"Error2B", J::Line, fieldingError},
    {"Error3B", J::Line, fieldingErrorToThird},
    {"Error2", J::Line, fieldingErrorFollowUp},
    {"Error2B2", J::Line, fieldingErrorToSecondFollowUp},
    {"Error3B2", J::Line, fieldingErrorToThirdFollowUp},
    // What changed the result.
    {"OutIsError", J::Same, outIsError},
    {"ErrorIsOut", J::Same, errorIsOut},
    {"ParkResultHit", J::Same, parkResultHit},
    {"YearResultHit", J::Same, yearResultHit},
    {"ParkResultOut", J::Same, parkResultOut},
    {"YearResultOut", J::Same, yearResultOut},
    {"ParkResultIncreased", J::Same, parkResultIncreased},
    {"YearResultIncreased", J::Same, yearResultIncreased},
    {"ParkResultReduced", J::Same, parkResultReduced},
    {"YearResultReduced", J::Same, yearResultReduced},
    {"YearResultGreenK", J::Same, yearResultGreenK},
    {"PitcherResultIncreased", J::Same, pitcherResultIncreased},
    {"PitcherResultReduced", J::Same, pitcherResultReduced},
    // Bunts.
    {"BuntFoul", J::Line, buntFoul},
    {"BuntFoulOut", J::Line, buntFoulOut},
    {"BuntMiss", J::Line, buntMiss},
    {"BuntMiss2", J::Blank, buntMissFollowUp},
    {"BuntSingle", J::Line, buntFielded},
    {"BuntGroundOut", J::Line, buntFielded},
    {"BuntSingle2", J::Line, buntSingleFollowUp},
    {"BuntGroundOut2", J::Line, buntGroundOutFollowUp},
    {"BuntFlyOut", J::Line, buntFlyOut},
    {"BuntFlyOut2", J::Blank, buntFlyOutFollowUp},
    {"BuntDoublePlay", J::Line, buntDoublePlay},
    {"BuntDoublePlay2", J::Same, buntDoublePlayFollowUp},
    // Steals and pickoffs: the attempt, then how it ended.
    {"SBSafe", J::Line, stealAttempt},
    {"SBSafeError", J::Line, stealAttempt},
    {"SBrror", J::Line, stealAttempt},
    {"SBOut", J::Line, stealAttempt},
    {"SBSafe2", J::Line, stealSafe},
    {"SBSafeError2", J::Line, stealSafeOnError},
    {"SBrror2", J::Line, stealError},
    {"SBOut2", J::Line, stealOut},
    {"PickOff", J::New, pickOff},
    // Manager decisions: the runner sent, then the throw's outcome.
    {"MDPlay", J::Line, mgrDecisionPlay},
    {"MDSafe", J::Line, mgrDecisionSafe},
    {"MDSafe*", J::Line, mgrDecisionSafeAllAdvance},
    {"MDOut", J::Line, mgrDecisionOut},
    {"MDOut*", J::Line, mgrDecisionOutAllAdvance},
    {"MDSafeErr", J::Line, mgrDecisionSafeErrorAllAdvance},
    {"MDErr", J::Line, mgrDecisionError},
    // Injuries.
    {"PossibleInjury", J::Line, possibleInjury},
    {"PossibleInjury2", J::Line, possibleInjuryFollowUp},
    {"InjuryResult", J::Line, injuryResult},
    {"InjuryLastResort", J::Line, injuryLastResort},
    {"InjuryNobodyLeft", J::Line, injuryNobodyLeft},
    // Runs, the score, the end of a half-inning and of the game.
    {"HomeRunRBI", J::Line, homeRunRBI},
    {"RunsScored", J::Line, runsScored},
    {"WalkOff", J::Line, walkOff},
    {"EndOfInningMiddle", J::Line, endOfInningMiddle},
    {"EndOfInning", J::Line, endOfInning},
    // Substitutions.
    {"LineupChange", J::Separated, lineupChange},
};

} // namespace

// The span views the static table and owns nothing. It stays valid for the whole run of the
// program, so callers may hold on to it.
std::span<const NarrativeEvent> narrativeEvents()
{
    return Events;
}

// Walks the table from the top and returns a pointer to the row itself, not a copy. The row is
// constant and must not be deleted. Callers have to test for null before using the join or the
// writer.
const NarrativeEvent* findNarrativeEvent(QStringView key)
{
    // The whole key is compared, with case, as Latin-1 text. "Error2" therefore does not stop at
    // "Error" or "Error2B", and "MDSafe" and "MDSafe*" stay two events.
    const auto found = std::find_if(std::begin(Events), std::end(Events),
        [&](const NarrativeEvent& event) { return key == QLatin1String(event.key); });
    // The end position is no row and must not be read, so a failed search is turned into null
    // here.
    return found == std::end(Events) ? nullptr : found;
}
