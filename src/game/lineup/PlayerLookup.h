// Finding a player of a side's game roster, and the position a batter takes when he is dropped
// into an empty lineup slot.
#pragma once

#include <QString>

#include <cstdint>

struct GameSide;

struct FoundPlayer {
    QString name; // empty when not found
    std::int32_t hand = 0; // a batter's bats, a pitcher's Throws: 255 left, 65280 right, 65535 both
};

// The first of the side's batters (type "B") or pitchers ("P") with the playerID; an empty name
// for any other type or no match.
FoundPlayer LookupPlayerName(const GameSide& side, std::int32_t playerID, const QString& playerType);

// A dropped batter's primary position: the first two characters of his defence text, but "C"
// for a catcher ("CF" stays "CF"); empty when he is not among the side's batters.
QString CatcherPositionText(const GameSide& side, std::int32_t playerID);
