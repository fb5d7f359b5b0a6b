// Rating one position a player fielded against his era's rates per game at that position: the
// defensive rating, the error index and letter, and a catcher's arm flags.
#pragma once

#include "charts/ratings/RatingEraRates.h"
#include "charts/ratings/RunningRatings.h"

#include <QChar>
#include <QString>

// One LahmanFielding row: a position and what the player did there.
struct FieldingRatingLine {
    QString POS;
    int G = 0;
    double PO = 0, A = 0, DP = 0, E = 0;
};

// How a position is rated: the rating's weight K, its floor and cap, and whether a short
// season shrinks it. Batters and pitchers rate some positions with other constants.
struct PositionRule {
    const char* pos;
    double K;
    int floor;
    int cap;
    bool scaledByGames; // fewer than 100 games shrink the rating (not at "P")
    double errorsDivisorFactor; // a centre fielder batting is measured against 1.15 x OFErrorsRate
};

// The rule for a row's POS as a batter or a pitcher rates it (the POS matched exactly, letter
// case included); nullptr for a position that side does not rate ("OF", "DH", "C" for a
// pitcher, "P" for a batter).
const PositionRule* positionRule(PlayerKind kind, const QString& pos);

// The era's rates per game for a position.
struct PositionRates {
    double putouts = 0, assists = 0, doublePlays = 0, errors = 0, errorsDivisor = 0;
    double errorIndexScale = 1; // the era's scale of the error indexes at the position
    double putoutsStrikeoutShare = 0; // catchers: the share of putouts that are strikeouts
    bool catcher = false;
};
PositionRates positionRates(const PositionRule& rule, const RatingEraRates& era);

// The error index of a fielder at the league's rate, with the era's scale of the position.
int leagueRateErrorIndex(double errorIndexScale);

// The error index of a line at a position: 27 x his errors per game over the errors divisor, times
// the era's scale of the position; a short season (fewer than 20 games) without an error is at
// the league's rate.
int errorRatingIndex(const FieldingRatingLine& line, const PositionRates& rates);

struct FieldingPositionEntry {
    QString Pos;
    int Rating = 0;
    int ErrorRatingIndex = 0;
    QChar ErrorRating;
};

// The last steps of a rating: a short season shrinks it (to G / 100 of itself, and a positive
// rating after ten games or fewer to a third), a rating below -3 shrinks to a third, and the
// result is held between the rule's floor and cap.
int finishRating(int rating, int games, const PositionRule& rule);

// Rates one row. The row must have games (G > 0) and the rates an errors divisor above 0.
FieldingPositionEntry rateFieldingPosition(
    const FieldingRatingLine& line, const PositionRule& rule, const PositionRates& rates);

// A catcher's arm flags from his assists per game against the era's CARate: the strong arm
// above 1.25 times it, the weak arm below 0.75 times it, neither in between.
struct CatcherArm {
    bool CatcherIRating = false;
    bool CatcherORating = false;
};
CatcherArm catcherArm(const FieldingRatingLine& line, double eraAssistRate);
