// The fielding play of a settled result: who handles the ball, from the fielding chart and the
// game's state; what the play is called for the narrative and the animation.
#pragma once

#include <QString>

class GameEngine;
struct GameState;

// How much of the fielding play a call does.
enum class FieldingMode {
    Play, // chooses the fielder when none is set, names, narrates and animates the play
    ErrorFielderOnly, // chooses the fielder and charges him (ErrorFielderPos), nothing else
    FielderOnly, // chooses the fielder of the play (PlayFielderPos), nothing else
};

// Plays the fielding play of game.play.FieldingPlayCode. With no fielder set yet (PlayFielderPos
// and ErrorFielderPos both empty) the fielding chart's row for the code and the sheet, at
// FieldingRoll, names him; the chart's "IC", "IM" and "OF" fall to the side the batter pulls to;
// a ball to the outfield ("(1)", "(1+)", "(2)", "(SF)", "(F)") goes to an outfielder. A code the
// chart has no row for does nothing at all. Then, in FieldingMode::Play, AnimationName and the
// narrative key are set, narrated, animated, and the follow-up is narrated.
void SetFieldingPlay(GameEngine& engine, FieldingMode mode = FieldingMode::Play);

// Plays game.play.AnimationName on the field, where the game is shown with its animation.
void AnimatePlay(GameEngine& engine);
