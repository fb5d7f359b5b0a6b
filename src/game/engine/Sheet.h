// One chart sheet of the game ("P" the pitcher's chart, "B" the batter's, ...): how it is put in
// force and how a throw on it is settled. The engine holds one per sheet code.
#pragma once

class GameEngine;

class Sheet {
public:
    virtual ~Sheet() = default;
    // Fills the active chart for the sheet (SheetCode is already set) and whatever the sheet
    // shows. Its last step may be engine.requestAutoThrow(): the throw is made once the current
    // step has returned, never from inside this call.
    virtual void putInForce(GameEngine& engine) = 0;
    // Settles the throw of play.ChartRoll on this sheet: either puts the next sheet in force
    // (engine.putSheet) or settles the play and puts the next batter's sheet in force. Never
    // throws the dice itself.
    virtual void settle(GameEngine& engine) = 0;
    // Whether a throw on this sheet goes on with the play in progress, whose result it extends:
    // its ResultCode is kept for the throw.
    virtual bool extendsPlay() const { return false; }
};
