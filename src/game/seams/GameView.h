// What the game tells whoever shows it. The engine only reports; it never reads a window, so a
// game plays the same with a window, without one, or in a test.
#pragma once

#include "game/seams/AnimationRequest.h"
#include "state/game/ChartSheet.h"
#include "state/game/Side.h"

#include <QString>

// Why the lineup window opens during play.
enum class LineupChangeReason { LineupButton, Injury, Positions, PitcherLimit };

class GameView {
public:
    virtual ~GameView() = default;
    // A sheet was put in force; the active chart holds it.
    virtual void sheetChanged(ChartSheet /*sheet*/) { }
    // The dice were thrown: the chart number, and the presentation's throw (1..216) that picks the
    // faces of the two unit dice.
    virtual void rolled(int /*chartRoll*/, int /*facesThrow*/) { }
    virtual void resultShown(const QString& /*resultCode*/) { }
    virtual void narrative(const QString& /*textAppended*/) { }
    virtual void labelsChanged() { }
    virtual void panelsChanged() { }
    virtual void scoreboardChanged() { }
    virtual void reminder(const QString& /*title*/, const QString& /*text*/) { }
    // The error label beside the fielder at `position` (its caption: errorLabelCaption); an empty
    // position hides it.
    virtual void errorFielder(const QString& /*position*/) { }
    // Shows a play on the field (runPlayAnimation over the field as shown) and returns when it
    // has played; at once without a window.
    virtual void animate(const AnimationRequest& /*request*/) { }
    virtual void quickPlayProgress(const QString& /*text*/) { }
    virtual void openLineupScreen(Side /*side*/, LineupChangeReason /*reason*/) { }
};

// Shows nothing.
class NullView : public GameView { };
