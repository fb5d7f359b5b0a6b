// The era rates the ratings run measures players against: one slot per league of the season,
// from the league's ZOLTYears row, or the one era a single-player run was given.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

// The fields of an era slot that the ratings run loads and reads, under the stored names.
struct RatingEraRates {
    qint16 EraID = 0;
    quint8 lgIdx = 0;
    double PAFactor = 0;
    double PErrorsRate = 0, PPORate = 0, PARate = 0, PDPRate = 0;
    double CErrorsRate = 0, CPORate = 0, CPctPOSO = 0, CARate = 0, CDPRate = 0;
    double FirstBErrorsRate = 0, FirstBPORate = 0, FirstBARate = 0, FirstBDPRate = 0; // 1B...
    double SecondBErrorsRate = 0, SecondBPORate = 0, SecondBARate = 0, SecondBDPRate = 0; // 2B...
    double ThirdBErrorsRate = 0, ThirdBPORate = 0, ThirdBARate = 0, ThirdBDPRate = 0; // 3B...
    double SSErrorsRate = 0, SSPORate = 0, SSARate = 0, SSDPRate = 0;
    double OFErrorsRate = 0, OFPORate = 0, OFARate = 0, OFDPRate = 0;
    // The sacrifices per plate appearance a bunter must beat to be rated "A": the era's SHRate.
    double BuntThreshold = 0;
    qint16 AvgSPIPOutsGame = 0, AvgRPIPOutsGame = 0, AvgSPBFGame = 0, AvgRPBFGame = 0;
    // The calibration's scales of the error indexes at each position (PErrorScale ..
    // OFErrorScale): the game charges its errors to the positions in other shares than the
    // league's fielders made them.
    double PErrorScale = 1, CErrorScale = 1, FirstBErrorScale = 1, SecondBErrorScale = 1, ThirdBErrorScale = 1,
           SSErrorScale = 1, OFErrorScale = 1;
};

// The slots of a season-wide run, in the stored order of Leagues (at most three).
struct RatingEraSlots {
    int leagueRows = 0; // rows of Leagues, era found or not
    std::vector<RatingEraRates> eras;
    QStringList notes; // one line per league that got no slot

    // The first slot of that lgIdx; nullptr when no slot has it.
    const RatingEraRates* slotFor(int lgIdx) const;
};

// Every league of the season and its era's rates from the common database. A league whose era
// has no ZOLTYears row, and any league after the third, get no slot and a note.
RatingEraSlots loadRatingEraSlots(Database& season, Database& common);

// The rates of one era, or nothing when ZOLTYears has no row of that EraID.
std::optional<RatingEraRates> loadRatingEraRates(Database& common, qint16 eraId);
