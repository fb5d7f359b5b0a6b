// Who holds game control after a sheet is put in force, and what each copy's game screen then
// offers: a pure function of the game's state and this copy's flags.
#pragma once

#include "state/game/ChartSheet.h"
#include "state/game/Side.h"

#include <QString>

// Which side's manager holds control while a sheet is in force: the fielding side on the
// pitcher's charts, the batting side on the batter's and the decision charts.
enum class SheetClass { None, Pitcher, Batter };
// The pitcher's chart, the stamina sheet and the Yellow X charts (unless the result on the
// injury chart is a hit by pitch) are the pitcher's; the batter's charts, the manager-decision,
// bunt and stolen-base charts and a hit by pitch the batter's; no sheet has no class.
SheetClass sheetClass(ChartSheet sheet, const QString& resultCode);

// A change of a side's lineup that the game demands (a pitcher who must come out, a player hurt,
// a position left open), from the play that demanded it until the change is made.
enum class DemandedChange { None, ThisCopy, OtherCopy };

struct ControlInput {
    ChartSheet sheet = ChartSheet::None;
    QString resultCode;
    Side halfInning = Side::Visitor; // the side at bat
    QString guestTeamSide; // "V" or "H"
    bool host = true; // this copy hosts (else it joined)
    QString currentControl; // "H" or "G": who holds it now
    bool controlHandedOver = false;
    bool lineupScreenOpen = false;
    bool lineupChangesSent = false;
    bool replayingOpponentPlay = false;
    bool waitingForOpponent = false;
    bool requestWaiting = false; // this copy asked for control and has had no answer yet
    bool gridShowsVisitor = true;
    bool playCaptionIsPitcher = false; // the roll button reads "Play Result Pitcher"
    bool resumingSavedGame = false;
    int pauseSeconds = 0; // InternetPauseTime
    DemandedChange demandedChange = DemandedChange::None; // who makes it: this copy or the other
};

struct ControlDecision {
    bool decided = false; // the sheet has a class
    bool thisCopyHoldsByRule = false;
    QString control; // "H" or "G" after the decision (unchanged when not decided or stopped)
    bool green = false; // the control light
    int pauseSeconds = 0; // the countdown before this copy may play; 0 for none
    bool requestShown = false; // "Request Game Con&trol"
    bool requestEnabled = false;
    bool playEnabled = false; // the roll and play buttons and the previous-play view
    bool lineupEnabled = false;
    bool intentionalWalkEnabled = false;
    // Set only by a grant of control to the batting side; the rule leaves bunt and steal to the
    // game screen.
    bool buntEnabled = false;
    bool stealEnabled = false;
    bool windowEnabled = true; // false: a pause ended in a hand-over and the window stays disabled
    bool focusPlay = false;
    bool waitsForOpponentChange = false; // the other copy makes a change the game demands
};

// This copy's letter: "H" on the host, "G" on the guest.
QString ownLetter(bool host);
QString opponentLetter(bool host);

// A demanded change comes before the sheet's rule: the copy that makes it holds control, with
// nothing to play while its lineup window is open; the other waits for the change, offered
// nothing, not even a request for control.
ControlDecision decideControl(const ControlInput& input);
