// Checks the narrative of a game narrated although nobody watches: every event told is a key of
// the narrative table, and the text after every settled play (and at the end) reads as whole
// sentences, line by line. Keeps the keys told over all games.
#pragma once

#include "support/PlayChecker.h"

#include <set>

class NarrativeChecker : public PlayChecker {
public:
    std::set<QString> keysTold;

    bool hearsNarrative() const override { return true; }
    QStringList told(const GameState& game) override;
    QStringList afterPlay(const GameState& game) override;
    // The text of the play that ended the game, which settles no further play.
    QStringList gameEnded(const GameState& game) override;
};
