// The steal decision: before a plate appearance the batting side may send a runner, and the
// stolen-base chart "S" is then put in force (StealSheet.h).
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class GameEngine;
struct GameState;

// Which steal the runners allow: of home by the runner on third (with a runner on second or first
// base empty), of third by the runner on second (third empty), of second by the lone runner on
// first, or the choice of second or home (first and third).
enum class StealSituation { None, Home, Third, Second, SecondOrHome };
StealSituation stealSituationOf(std::uint8_t first, std::uint8_t second, std::uint8_t third);

// A runner's run rating against the fielding catcher: one lower against an I-rated catcher (never
// below 0), else one higher against an O-rated catcher when the league uses O ratings (never
// above 5). A steal of home takes the rating unchanged.
int adjustedStealRating(int runRating, bool catcherI, bool catcherO, bool leagueUsesO);

// The computer's roll for a steal of second or third after the situation's factors, each product
// rounded half to even: x1.25 from the 7th on within two runs, x0.75 with the cleanup hitter up,
// x0.5 (visitors) or x0.4 (home) trailing by three or more from the 6th, and for a steal of third
// x0.33 tied or one behind from the 9th.
int modifiedStealRoll(int roll, const GameState& game, Side batting, bool stealOfThird);

// The roll the computer must beat to steal `target` ("2", "3", "H") with the rating for the
// BaseStealing tendency 1..3; nothing when no roll suffices.
std::optional<int> stealThreshold(const QString& target, int tendency, int rating);

// With actual usage in force a club's computer manager follows, in each steal decision, the
// tendency this answers for the club's real attempts per time on first (`realRate`), the attempts
// per time on first its runners make in each class (`classRates`, tendency 1 first: the replayed
// rates of each run rating weighted by the runners' real times on first) and a roll of 1..100:
// of the two neighbouring classes whose rates bracket the real one, the faster with the share
// that makes the expected attempts the real ones; 1 above the fastest class, and below the
// slowest a share of its decisions and no steal (0) in the others.
int StealTendencyForRate(double realRate, const std::array<double, 3>& classRates, int roll);

// The batting side's steal decision before a plate appearance: a person's (asked; the choice
// window for first and third) after the Steal button or when the computer does not make the
// side's decisions, else the computer manager's by its roll and tendency, confirmed by a person
// when strategies are to be confirmed. A steal chosen puts the stolen-base chart in force.
// Returns whether it did.
bool StealDecision(GameEngine& engine, bool buttonPressed);

// The steal decision before a pitch, for a batting side the computer manages with a runner on and
// no steal of its own chosen in this plate appearance; true when it put the stolen-base chart in
// force. Play resolution registers it as a pre-pitch decision.
bool StealBeforePitch(GameEngine& engine);
