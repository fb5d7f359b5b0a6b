// The play-by-play narrative of the game in progress.
#pragma once

class GameEngine;

// Appends the narrative of game.pbp.PlayByPlayEvent to the play-by-play text and shows it.
// For now it narrates nothing: the events are named and the view is not told.
void PlayByPlayResults(GameEngine& engine);

// Sets the event's key and narrates it.
void Narrate(GameEngine& engine, const char* key);
