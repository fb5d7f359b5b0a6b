// The batting side's bunt decision before a plate appearance and after a foul bunt with two
// strikes: a person's question, or the computer manager's roll against its Bunting tendency.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <optional>

class GameEngine;
struct GameState;

// What the runners allow: a sacrifice (third empty, someone on first or second), a squeeze (a
// runner on third with a runner on second or first empty), or first and third, where the
// computer only sacrifices and a person picks in the choice window.
enum class BuntSituation { None, Sacrifice, Squeeze, FirstAndThird };
BuntSituation buntSituationOf(std::uint8_t first, std::uint8_t second, std::uint8_t third);

// The computer's roll 1..100 after the situation's factors, applied in order and each product
// rounded half to even: late and close, the pitcher batting, the heart of the order, trailing
// late, the tying or go-ahead run on second from the 9th (not for a squeeze), trailing by two or
// more from the 9th, a computer bunt already thrown in this half-inning, and one out for a
// sacrifice.
int modifiedBuntRoll(int roll, const GameState& game, Side batting, BuntSituation situation);

// The roll the computer must beat: by the situation ("S" sacrifice and first and third, "Z"
// squeeze, "2K" another attempt after a two-strike foul), the Bunting tendency 1..3 and the
// batter's rating "A" or "B". Nothing when no roll suffices.
std::optional<int> buntThreshold(const QString& kind, int tendency, const QString& rating);

// The bunt chart row 1..4 for a bunt type "S"/"Z" and a rating "A"/"B"; 0 for anything else.
int buntChartRow(const QString& buntType, const QString& rating);

// The batting side's bunt decision. A person decides (asked; the choice window at first and
// third) after the Bunt button or when the computer does not make the side's decisions; else the
// computer manager by its roll and tendency, confirmed by a person when strategies are to be
// confirmed. With BuntPlayCode "2K" it is the two-strike form: `foulShown` says the foul was just
// narrated and shown by the bunt sheet. Returns whether a bunt sheet was put in force.
bool BuntDecision(GameEngine& engine, bool buttonPressed, bool foulShown = false);

// The bunt decision before a pitch, for a batting side the computer manages with a runner on,
// after no steal or substitution of its own and not after a two-strike foul; true when it put the
// bunt chart in force. Play resolution registers it as a pre-pitch decision.
bool BuntBeforePitch(GameEngine& engine);
