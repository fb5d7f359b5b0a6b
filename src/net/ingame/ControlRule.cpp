// Deciding game control from the sheet in force.
#include "net/ingame/ControlRule.h"

SheetClass sheetClass(ChartSheet sheet, const QString& resultCode)
{
    switch (sheet) {
    case ChartSheet::YellowXInjury:
        return resultCode == QLatin1String("HBP") ? SheetClass::Batter : SheetClass::Pitcher;
    case ChartSheet::Pitcher:
    case ChartSheet::PitcherStamina:
    case ChartSheet::YellowX:
        return SheetClass::Pitcher;
    case ChartSheet::Batter:
    case ChartSheet::WalkStrikeout:
    case ChartSheet::MgrDecision:
    case ChartSheet::Bunt:
    case ChartSheet::Steal:
        return SheetClass::Batter;
    case ChartSheet::None:
        break;
    }
    return SheetClass::None;
}

QString ownLetter(bool host)
{
    return host ? QStringLiteral("H") : QStringLiteral("G");
}

QString opponentLetter(bool host)
{
    return ownLetter(!host);
}

ControlDecision decideControl(const ControlInput& input)
{
    ControlDecision decision;
    // The present letter is the starting value, so the paths that set no letter (no class, and the
    // stop after a hand-over) leave control where it was.
    decision.control = input.currentControl;
    if (input.demandedChange != DemandedChange::None) {
        const bool changes = input.demandedChange == DemandedChange::ThisCopy;
        decision.decided = true;
        decision.control = changes ? ownLetter(input.host) : opponentLetter(input.host);
        decision.green = changes;
        decision.waitsForOpponentChange = !changes;
        return decision;
    }
    const SheetClass kind = sheetClass(input.sheet, input.resultCode);
    if (kind == SheetClass::None)
        return decision;
    decision.decided = true;
    const bool visitorsBat = input.halfInning == Side::Visitor;
    // The holding side: the fielding side on a pitcher's sheet, the batting side otherwise.
    const QString holdingSide
        = (kind == SheetClass::Pitcher) == visitorsBat ? QStringLiteral("H") : QStringLiteral("V");
    const bool guestHolds = holdingSide == input.guestTeamSide;
    // Example: on the pitcher's sheet with the visitors at bat holdingSide is "H"; if the guest
    // manages "V", guestHolds is false, so holds is true on the host and false on the guest. Given
    // the same game state, exactly one copy holds.
    const bool holds = guestHolds != input.host;
    decision.thisCopyHoldsByRule = holds;

    if (!holds) {
        decision.control = opponentLetter(input.host);
        decision.requestShown
            = kind == SheetClass::Pitcher && input.sheet == ChartSheet::Pitcher && input.playCaptionIsPitcher;
        // The request can be pressed only while nothing else is outstanding: during a wait for the
        // opponent or an unanswered earlier request it is shown but disabled.
        decision.requestEnabled = decision.requestShown && !input.waitingForOpponent && !input.requestWaiting;
        return decision;
    }
    if (kind == SheetClass::Batter) {
        decision.control = ownLetter(input.host);
        decision.green = true;
        decision.playEnabled = true;
        return decision;
    }
    // Pitcher class, this copy holds: the countdown, then the hand-over checks.
    if (input.sheet == ChartSheet::Pitcher && !input.lineupChangesSent && !input.lineupScreenOpen
        && !input.replayingOpponentPlay)
        decision.pauseSeconds = input.pauseSeconds;
    // decided stays true here, yet the letter is unchanged and no play is offered. An open lineup
    // screen has kept the pause at 0, so the window is disabled only after a hand-over with a
    // pause to run.
    if (input.controlHandedOver || input.lineupScreenOpen) {
        decision.windowEnabled = decision.pauseSeconds == 0;
        return decision;
    }
    decision.control = ownLetter(input.host);
    decision.green = true;
    decision.playEnabled = true;
    decision.intentionalWalkEnabled = true;
    // The lineup button serves only the team this copy manages.
    const bool managesVisitors = input.guestTeamSide == QLatin1String("V") ? !input.host : input.host;
    // With the guest on "V" the host manages the home side, so its button works only while the
    // grid shows the home team.
    decision.lineupEnabled = input.gridShowsVisitor == managesVisitors;
    const bool keepFocus = visitorsBat && input.host && input.resumingSavedGame;
    decision.focusPlay = !keepFocus;
    return decision;
}
