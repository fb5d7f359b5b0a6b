// The state of the throw being settled and of the plate appearance, which the sheets share.
#pragma once

#include "state/game/ChartSheet.h"

#include <QString>

#include <cstdint>

// The auxiliary dice thrown together before each throw is settled.
struct PlayDice {
    std::uint8_t PlayPercent1 = 0, PlayPercent2 = 0, PlayPercent3 = 0; // 1..100
    std::uint8_t FieldingRoll = 0; // 10..39
    std::uint8_t OutErrorRoll = 0; // 10..39
    std::uint8_t ErrorColumn = 0; // 1..5
    std::uint8_t PlayPercent4 = 0, PlayPercent5 = 0, PlayPercent6 = 0; // 1..100
    std::uint8_t FielderChoicePercent = 0; // 1..100
    std::uint8_t ErrorTypeRoll = 0; // 10..39
};

// What a result label of the game screen shows: its caption and colours (0x00BBGGRR).
struct ResultLabel {
    QString Caption;
    std::uint32_t BackColor = 16777215;
    std::uint32_t ForeColor = 0;
};

struct Play {
    ChartSheet SheetCode = ChartSheet::None; // the sheet in force
    ChartSheet PreviousSheetCode = ChartSheet::None;
    QString ResultCode; // the settled result of the throw
    QString PitcherModifier; // carried from the pitcher's chart; "BB" or "SO" on the batter's columns
    QString ParkModifier; // the park row's word for the rolled chart number ("HRIncreased", "F", ...)
    QString YearModifier; // the year-effect row's word
    std::uint8_t BBSOThreshold = 0; // the walk or strikeout value on the sub-chart; 40 for none
    bool IntentionalWalkPending = false;
    std::int16_t DiceThrow = 0; // 1..216
    std::int16_t ChartRoll = 0; // chart number 10..39 of the throw being settled; 0 for none
    bool AutoThrown = false; // the throw was made by the sheet, not by a person
    bool PreviousPlayAvailable = false; // a throw has been settled in this game
    PlayDice Dice;

    // The fielders of the play: two-character positions, or the fielding chart's one-letter "C"
    // and "P" (widen them before comparing with a lineup position).
    QString PlayFielderPos; // who handles the play
    QString ErrorFielderPos; // who is charged with an error; empty for none
    QString ThrowToFielderPos;
    QString ForceThrowFielder;
    QString ErrorCode; // "E", "E+", "E++", "ED"
    QString FieldingPlayCode; // the result whose fielder SetFieldingPlay chooses
    bool ErrorFielderLookup = false; // the fielder is looked up only to be charged
    bool ThirdOutGroundBall = false; // the third out's ground ball was given its fielder
    bool DefenceAutoOut = false; // the out came from the defence's automatic outs
    bool PitcherChartOut = false; // the pitcher's own chart made the out or strikeout
    bool DeepDrive = false;
    bool DownTheLineHit = false;
    QString ErrorThrowPlay; // the play that goes with an "E+": "PlayAtHome", "PlayAtSecond" or empty

    // What is shown and narrated of the play.
    QString AnimationName;
    QString FollowUpAnimation;
    bool PitchShown = false; // the pitch and the fielding play were shown by a decision already
    bool ResultSoundPlayed = false; // the result's sound was played during this throw
    // The hit animation handed an infield single to the ground-ball animation (the batter beat
    // the throw to first).
    bool InfieldHitThrow = false;
    std::uint8_t OutsAtThrow = 0; // the outs when the throw began: the play recorded an out above it
    ResultLabel Result; // the rolled cell, or the result it became
    ResultLabel ErrorResult; // the error charged, or the out that stood
    ResultLabel ParkResult;
    ResultLabel YearResult;

    // Base running and decisions: set by the runner, bunt, steal and manager-decision rules.
    // The runners an extra-base decision is about: "B" first and second, "2" second, "1" first;
    // "Done" when a manager-decision play is closed.
    QString RunnerChoice;
    std::uint8_t MgrDecColumn = 0; // the manager-decision chart row in force, 1..6 (run rating + 1)
    // "Safe", "Safe*", "SafeErr", "Err", "Out", "Out*", or empty: the manager-decision throw's outcome
    QString MgrDecisionOutcome;
    std::uint8_t MDRunnerTargetBase = 0; // the base the lead runner runs to: 2, 3 or 4 (home)
    QString BuntPlayCode; // "K", "2K", "SHF", "SHE" or empty
    bool BuntFoulOutFlag = false;
    bool SqueezeFlyDoubleUp = false;
    bool CompStealChosen = false;
    bool AwaitingRemoteDecision = false;
    bool BatterInjured = false;
    // What the animation, the sounds and the narrative read of the bunt and steal rules: the bunt type of the
    // play ("S" sacrifice, "Z" squeeze or empty), and "E" when a steal attempt carries an error.
    QString BuntTypeAtThrow;
    QString StealError;
    QString InjuredRole; // who may be hurt: "Batter", a fielding position, or empty while unknown

    // The bunt pending or being thrown: "S" sacrifice, "Z" suicide squeeze; empty for none.
    QString BuntType;
    std::uint8_t BuntChartColumn = 1; // the bunt chart's row 1..4: sacrifice A, B; squeeze A, B
    bool SecondBuntAttempt = false; // another bunt was chosen after a foul with two strikes
    bool BuntButtonPressed = false; // this plate appearance's bunt decision is a person's
    bool StealButtonPressed = false; // likewise the steal decision
    bool HumanChoice = false; // the bunt or steal was picked in the choice window
    // The steal: the stolen-base chart's row 1..18 (second, third, home by run rating 0..5), the
    // runner's rating after the catcher's (StealError above says whether an error goes with it).
    std::uint8_t StealChartColumn = 1;
    QString StealRunRating;

    // A Yellow X injury being settled on the injury chart (InjuredRole above names who may be
    // hurt), the hit batter's slot, and the number of the injury's length cell.
    bool InjuryCheckPending = false;
    std::uint8_t InjuredBatterSlot = 0;
    std::uint8_t InjuryNumber = 0;

    // The runs of the play: counted by the base running as the runners score (their slots in the
    // batting side's ScoredOnPlay), recorded and cleared by the box score.
    std::int16_t RunsOnPlay = 0;
    std::int16_t EarnedRunsOnPlay = 0;
    // Which of the play's runs are earned: bit k - 1 for the k-th run scored (its slot at
    // ScoredOnPlay[k]); bits past RunsOnPlay mean nothing.
    std::uint8_t EarnedRunsMask = 0;
    // Runners thrown out on the bases as the play's runners moved: the pitchers answer for them
    // once the box score has counted the batter.
    std::uint8_t RunnersThrownOutOnPlay = 0;
    std::int16_t RBIOnPlay = 0;
    std::int16_t RbiForScoreSheet = 0; // the play's RBI, kept by the box score for the score sheet's marks
    // A steal, caught stealing or pickoff: the base tried ("2", "3" or "H") and the slot of the
    // runner who ran from each base.
    QString StealTarget;
    std::uint8_t StealRunnerFrom1B = 0, StealRunnerFrom2B = 0, StealRunnerFrom3B = 0;
};
