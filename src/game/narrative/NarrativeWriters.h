// The routines that word the narrative's sentences, one per event or per group of events that
// share their wording. Each reads the play through its context; see NarrativeTable.h.
#pragma once

#include <QString>

#include <optional>

struct NarrativeContext;

using Sentence = std::optional<QString>;

// The pitch, the pitcher's condition and the pitch's own results.
Sentence pitcherThrow(NarrativeContext& c);
Sentence pitcherTired(NarrativeContext& c);
Sentence pitcherIntermediateTired(NarrativeContext& c);
Sentence pitcherSecondWind(NarrativeContext& c);
Sentence pitcherResult(NarrativeContext& c);

// Balls in play: the first sentence before the animation, the second after it.
Sentence single(NarrativeContext& c);
Sentence singleFollowUp(NarrativeContext& c);
Sentence extraBaseHit(NarrativeContext& c);
Sentence extraBaseHitFollowUp(NarrativeContext& c);
Sentence homeRun(NarrativeContext& c);
Sentence homeRunFollowUp(NarrativeContext& c);
Sentence groundOut(NarrativeContext& c);
Sentence groundOutFollowUp(NarrativeContext& c);
Sentence flyOut(NarrativeContext& c);
Sentence flyOutFollowUp(NarrativeContext& c);
Sentence doublePlay(NarrativeContext& c);
Sentence doublePlayFollowUp(NarrativeContext& c);

// Errors on a ball in play.
Sentence fieldingError(NarrativeContext& c); // "Error" and "Error2B"
Sentence fieldingErrorToThird(NarrativeContext& c);
Sentence fieldingErrorFollowUp(NarrativeContext& c);
Sentence fieldingErrorToSecondFollowUp(NarrativeContext& c);
Sentence fieldingErrorToThirdFollowUp(NarrativeContext& c);

// What changed the result: an error rating, the park, the year effect, the pitcher.
Sentence outIsError(NarrativeContext& c);
Sentence errorIsOut(NarrativeContext& c);
Sentence parkResultHit(NarrativeContext& c);
Sentence yearResultHit(NarrativeContext& c);
Sentence parkResultOut(NarrativeContext& c);
Sentence yearResultOut(NarrativeContext& c);
Sentence parkResultIncreased(NarrativeContext& c);
Sentence yearResultIncreased(NarrativeContext& c);
Sentence parkResultReduced(NarrativeContext& c);
Sentence yearResultReduced(NarrativeContext& c);
Sentence yearResultGreenK(NarrativeContext& c);
Sentence pitcherResultIncreased(NarrativeContext& c);
Sentence pitcherResultReduced(NarrativeContext& c);

// Bunts.
Sentence buntFoul(NarrativeContext& c);
Sentence buntFoulOut(NarrativeContext& c);
Sentence buntMiss(NarrativeContext& c);
Sentence buntMissFollowUp(NarrativeContext& c);
Sentence buntFielded(NarrativeContext& c); // "BuntSingle" and "BuntGroundOut"
Sentence buntSingleFollowUp(NarrativeContext& c);
Sentence buntGroundOutFollowUp(NarrativeContext& c);
Sentence buntFlyOut(NarrativeContext& c);
Sentence buntFlyOutFollowUp(NarrativeContext& c);
Sentence buntDoublePlay(NarrativeContext& c);
Sentence buntDoublePlayFollowUp(NarrativeContext& c);

// Steals and pickoffs.
Sentence stealAttempt(NarrativeContext& c); // "SBSafe", "SBSafeError", "SBrror", "SBOut"
Sentence stealSafe(NarrativeContext& c);
Sentence stealSafeOnError(NarrativeContext& c);
Sentence stealError(NarrativeContext& c);
Sentence stealOut(NarrativeContext& c);
Sentence pickOff(NarrativeContext& c);

// Manager decisions.
Sentence mgrDecisionPlay(NarrativeContext& c);
Sentence mgrDecisionSafe(NarrativeContext& c);
Sentence mgrDecisionSafeAllAdvance(NarrativeContext& c);
Sentence mgrDecisionOut(NarrativeContext& c);
Sentence mgrDecisionOutAllAdvance(NarrativeContext& c);
Sentence mgrDecisionSafeErrorAllAdvance(NarrativeContext& c);
Sentence mgrDecisionError(NarrativeContext& c);

// Injuries.
Sentence possibleInjury(NarrativeContext& c);
Sentence possibleInjuryFollowUp(NarrativeContext& c);
Sentence injuryResult(NarrativeContext& c);
// The computer's injury replacement had nobody fit left: who came in all the same.
Sentence injuryLastResort(NarrativeContext& c);
Sentence injuryNobodyLeft(NarrativeContext& c);

// Runs, the score, the end of a half-inning and of the game, lineup changes.
Sentence homeRunRBI(NarrativeContext& c);
Sentence runsScored(NarrativeContext& c);
Sentence walkOff(NarrativeContext& c);
Sentence endOfInningMiddle(NarrativeContext& c);
Sentence endOfInning(NarrativeContext& c);
Sentence lineupChange(NarrativeContext& c);
