// The active season's league rules and pitcher-rest rules, as season activation loads them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One rest rule: a pitcher of the type who pitched IPOutsFrom to IPOutsTo outs (both included)
// earns RestDays days of rest.
struct PitcherRestRow {
    QString pitcherType; // "R" relievers, "S" starters
    qint16 IPOutsFrom = 0;
    qint16 IPOutsTo = 0;
    qint16 RestDays = 0;
};

// The league rules window keeps five rows of each type, so ten rows make a full table.
inline constexpr int MaxPitcherRestRows = 10;

// The rule variables, named after the fields of LeagueRules. Flags are -1 true and 0 false;
// letters hold one character.
struct LeagueRules {
    qint16 LeagueDH = 0;
    qint16 HometeamDH = 0;
    qint16 UseParkEffects = 0;
    qint16 UseYearEffects = 0;
    qint16 UseYellowXInjuryChart = 0;
    qint16 EnhancedInjury = 0;
    qint16 HitAndRun = 0;
    qint16 CatcherORating = 0;
    qint16 PitcherStamina = 0;
    qint16 RelieverMaxIPOuts = 0;
    qint16 OFOutOfPos = 0;
    qint16 CFOutOfPos = 0;
    qint16 IFOutOfPos = 0;
    qint16 FirstBaseOutOfPos = 0;
    qint16 COutOfPos = 0;
    qint16 BatterBBSORating = 0;
    qint16 EnhancedPitcherRestRule = 0;
    qint32 NextResultsFile = 0;
    qint16 IgnoreSchedLineups = 0;
    QString TourneyType = QStringLiteral(" "); // "P" post season, "T" or "D" tournament
    qint16 TourneyMode = 0;
    qint16 FactorActualUsage = 0;
    qint16 SpecialErrorRule = 0;
    qint16 UseErrorRatings = 0;
    qint16 DoNotCauseErrorsFromOuts = 0;
    qint16 PitcherStaminaSecondary = 0;
    qint16 AutoOutsForOF = 0;
    QString OFOutOfPosErrorRating = QStringLiteral("Z");
    QString CFOutOfPosErrorRating = QStringLiteral("Z");
    QString IFOutOfPosErrorRating = QStringLiteral("Z");
    QString FirstBaseOutOfPosErrorRating = QStringLiteral("Z");
    QString COutOfPosErrorRating = QStringLiteral("Z");
    qint16 UseSBRatings = 0;
    qint16 UsePowerRatings = 0;
    qint32 PowerRatingEraID = 0;
    qint32 DefChartEraID = -1; // 1 when defensive eras are in use, -1 when not

    // Rows 1 to PitcherRestSettingCount of the rest table are PitcherRestRows[0] onwards, the
    // "R" rows first, each type in RestID order.
    std::array<PitcherRestRow, MaxPitcherRestRows> PitcherRestRows;
    quint8 PitcherRestSettingCount = 0;
};
