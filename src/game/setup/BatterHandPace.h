// With actual usage and a season that knows its clubs' real starts by the opposing starter's hand
// (one built with a game log), each batter's starts against a hand follow his real ones against
// it: his real starts against the hand are his share of the club's games against it in the game
// log (its scheduled games, `StartsByHand::scheduled`, by its starting places against each hand;
// without a schedule, its real games), and he is at his pace once his starts against it reach
// that share of the club's games against it so far, this one included.
#pragma once

#include "game/setup/StartsByHand.h"

#include <cstdint>
#include <optional>

struct BatterRecord;
struct GameSide;

class BatterHandPace {
public:
    // The pace against the hand of the opposing starter (`opposingThrows`); nothing when the club's
    // real-life lines hold no starts.
    static std::optional<BatterHandPace> of(
        const GameSide& side, const StartsByHand& played, std::int32_t opposingThrows);

    // Whether the batter has started against the hand as often as his real starts call for. A
    // batter without a real-life line with the club has no pace and never is.
    bool atPace(const BatterRecord& batter) const;
    // How many starts against the hand he is short of his pace (below 0 past it); 0 without a
    // real-life line.
    double startsShort(const BatterRecord& batter) const;
    // Whether his real-life line with the club lists no fielding position, and he started against
    // the hand.
    bool designatedHitterOnly(const BatterRecord& batter) const;

private:
    BatterHandPace(const GameSide& side, const StartsByHand& played, int hand, int clubReal);

    const GameSide& side_;
    const StartsByHand& played_;
    int hand_;
    int clubReal_; // the club's real games against the hand
};
