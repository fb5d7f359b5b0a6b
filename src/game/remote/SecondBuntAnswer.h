// The other machine's answer to the two-strike bunt question, applied where this machine's play
// waited for it: another bunt (its bunt chart message) or none (its request for the pitcher's
// chart). Either closes the foul's play as the deciding machine closed it.
#pragma once

#include <QString>

class GameEngine;

// The play waits for the batting side's answer, made on the other machine, after a foul bunt
// with two strikes.
bool AwaitsSecondBuntAnswer(const GameEngine& engine);
// Another bunt on the row and type given: the bunt chart in force again.
void ApplySecondBuntAttempt(GameEngine& engine, int column, const QString& buntType);
// No further bunt: the bunt is given up and the next sheet put in force.
void ApplySecondBuntDeclined(GameEngine& engine);
