// The texts of the team statistics' lines, cell by cell after the name, as the grid and the text
// and HTML writers show them: counts in digits, rates through their masks, innings from outs.
#pragma once

#include "reports/kit/ReportFormat.h"
#include "reports/teamstats/TeamStatsModel.h"

#include <QStringList>

// G AB R H 2B 3B HR RBI BB SO AVG OBP SLG OPS RC SB CS HBP SH SF GIDP.
QStringList battingTexts(const BattingLine& line);
// The same from the team row: W + L games, RF runs.
QStringList battingTotalsTexts(const TeamTotals& totals);
// AB H 2B 3B HR BB SO AVG OBP SLG OPS RC HBP SH SF GIDP, the OPS through its own mask.
QStringList splitTexts(const SplitLine& line, Mask opsMask = Mask::Rate);
// W L Pct ERA WHIP G GS CG SV SHO IP H BB SO R ER HR HBP BF AO.
QStringList pitchingTexts(const PitchingLine& line);
// The same from the team row: the pitchers' appearances (the team's `Games`) under G, and the
// batters-faced text the place shows.
QStringList pitchingTotalsTexts(const TeamTotals& totals, const QString& battersFaced);
// G PO A DP E [PB OppSB OppCS] FPct GDP.
QStringList fieldingTexts(const FieldingLine& line, bool catcherLayout);
// The team row in the catchers' layout, W + L games.
QStringList fieldingTotalsTexts(const TeamTotals& totals);

// A player's name with the "*" of a player no longer with the team.
QString markedName(const QString& name, bool noLongerWithTeam);
