// The saved window states in memory: one member for each field of the ScreenSettings row, under
// the field's name. Of each screen only the state (S: 0 normal, 1 minimised, 2 maximised) is
// used; heights and widths are carried through unchanged.
#pragma once

#include <cstdint>

struct ScreenSettings {
    qint16 MainH = 0, MainW = 0;
    quint8 MainS = 0;
    qint16 TeamH = 0, TeamW = 0;
    quint8 TeamS = 0;
    qint16 TeamStatsH = 0, TeamStatsW = 0;
    quint8 TeamStatsS = 0;
    qint16 LineupH = 0, LineupW = 0;
    quint8 LineupS = 0;
    qint16 LeagueH = 0, LeagueW = 0;
    quint8 LeagueS = 0;
    qint16 LeagueStatsH = 0, LeagueStatsW = 0;
    quint8 LeagueStatsS = 0;
    qint16 GameH = 0, GameW = 0;
    quint8 GameS = 0;
    qint16 GameResultsH = 0, GameResultsW = 0;
    quint8 GameResultsS = 0;
    qint16 GameLogH = 0, GameLogW = 0;
    quint8 GameLogS = 0;
    qint16 StandingsH = 0, StandingsW = 0;
    quint8 StandingsS = 0;
    qint16 TeamvsTeamH = 0, TeamvsTeamW = 0;
    quint8 TeamvsTeamS = 0;
    qint16 BattingLeadersH = 0, BattingLeadersW = 0;
    quint8 BattingLeadersS = 0;
    qint16 PitchingLeadersH = 0, PitchingLeadersW = 0;
    quint8 PitchingLeadersS = 0;
    qint16 InjuryH = 0, InjuryW = 0;
    quint8 InjuryS = 0;
    qint16 ChartEditorH = 0, ChartEditorW = 0;
    quint8 ChartEditorS = 0;
    // The score sheet's height and width fields hold the two include-team-logo switches.
    qint16 IncludeLogosResults = 0; // ScoreSheetH: 1 when the game-over window includes logos
    qint16 IncludeLogosTeamStats = 0; // ScoreSheetW: 1 when the team statistics exports include them
    quint8 ScoreSheetS = 0;
    qint16 BoxScoreH = 0, BoxScoreW = 0;
    quint8 BoxScoreS = 0;
    qint16 CondensedBoxScore = 0; // flag
};
