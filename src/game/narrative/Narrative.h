// The play-by-play narrative of the game in progress.
#pragma once

class GameEngine;

// Tells the event game.pbp.PlayByPlayEvent: its sentence joins game.pbp.PlayByPlayText as the
// event's table says, worded by the play's first percentile throw, and the view is told. Nothing
// happens (not even the view is told) after quick play stopped at its inning, with the
// narrative settings off in chart mode, in quick play (unless pbp.NarrateUnattended is set), for
// "Done", and for "BuntMiss" on the pitcher's chart. An event no table lists adds nothing.
void PlayByPlayResults(GameEngine& engine);

// Sets the event's key and narrates it.
void Narrate(GameEngine& engine, const char* key);
