// The records of a game export archive: one game's schedule row, one batter's and one pitcher's
// game line, and a player's injury and rest once a game is posted. Fields carry the stored names (a leading digit spelt
// out: 2B is Doubles) and are declared in the records' own order, which is not the order of the lines in the files.
#pragma once

#include <QString>

#include <cstdint>

inline constexpr char ScheduleExportFileName[] = "ZOLT Schedule Export.txt";
inline constexpr char BatterExportFileName[] = "ZOLT Batter Export.txt";
inline constexpr char PitcherExportFileName[] = "ZOLT Pitcher Export.txt";
// Added to what older copies write and read: an archive without it imports without it.
inline constexpr char PlayerStateExportFileName[] = "ZOLT Player State Export.txt";

struct ScheduleExportRecord {
    std::int32_t GameID = 0;
    QString GameDate;
    std::int32_t VisitorTeamIndex = 0;
    std::int32_t HomeTeamIndex = 0;
    std::uint8_t VisitorScore = 0;
    std::uint8_t HomeScore = 0;
    std::uint8_t Innings = 0;
    QString ResultsFile1;
    QString ResultsFile2;

    std::int16_t VisitorAB = 0;
    std::int16_t VisitorH = 0;
    std::int16_t Visitor2B = 0;
    std::int16_t Visitor3B = 0;
    std::int16_t VisitorHR = 0;
    std::int16_t VisitorRBI = 0;
    std::int16_t VisitorSB = 0;
    std::int16_t VisitorCS = 0;
    std::int16_t VisitorBB = 0;
    std::int16_t VisitorSO = 0;
    std::int16_t VisitorIBB = 0;
    std::int16_t VisitorHBP = 0;
    std::int16_t VisitorSH = 0;
    std::int16_t VisitorSF = 0;
    std::int16_t VisitorGIDP = 0;
    std::int16_t VisitorGames = 0;
    std::int16_t VisitorGS = 0;
    std::int16_t VisitorCG = 0;
    std::int16_t VisitorSHO = 0;
    std::int16_t VisitorSV = 0;
    std::int16_t VisitorBS = 0;
    std::int16_t VisitorIPOuts = 0;
    std::int16_t VisitorOppH = 0;
    std::int16_t VisitorOppHR = 0;
    std::int16_t VisitorER = 0;
    std::int16_t VisitorOppBB = 0;
    std::int16_t VisitorOppSO = 0;
    std::int16_t VisitorOppIBB = 0;
    std::int16_t VisitorWP = 0;
    std::int16_t VisitorOppHBP = 0;
    std::int16_t VisitorBK = 0;
    std::int16_t VisitorGF = 0;
    std::int16_t VisitorOppAB = 0;
    std::int16_t VisitorPutOuts = 0;
    std::int16_t VisitorAssists = 0;
    std::int16_t VisitorDoublePlays = 0;
    std::int16_t VisitorErrors = 0;
    std::int16_t VisitorPassBalls = 0;
    std::int16_t VisitorOpponentSB = 0;
    std::int16_t VisitorOpponentCS = 0;
    std::int16_t VisitorGreatDefensivePlays = 0;
    std::int16_t VisitorPitcherAutoOuts = 0;

    std::int16_t HomeAB = 0;
    std::int16_t HomeH = 0;
    std::int16_t Home2B = 0;
    std::int16_t Home3B = 0;
    std::int16_t HomeHR = 0;
    std::int16_t HomeRBI = 0;
    std::int16_t HomeSB = 0;
    std::int16_t HomeCS = 0;
    std::int16_t HomeBB = 0;
    std::int16_t HomeSO = 0;
    std::int16_t HomeIBB = 0;
    std::int16_t HomeHBP = 0;
    std::int16_t HomeSH = 0;
    std::int16_t HomeSF = 0;
    std::int16_t HomeGIDP = 0;
    std::int16_t HomeGames = 0;
    std::int16_t HomeGS = 0;
    std::int16_t HomeCG = 0;
    std::int16_t HomeSHO = 0;
    std::int16_t HomeSV = 0;
    std::int16_t HomeBS = 0;
    std::int16_t HomeIPOuts = 0;
    std::int16_t HomeOppH = 0;
    std::int16_t HomeOppHR = 0;
    std::int16_t HomeER = 0;
    std::int16_t HomeOppBB = 0;
    std::int16_t HomeOppSO = 0;
    std::int16_t HomeOppIBB = 0;
    std::int16_t HomeWP = 0;
    std::int16_t HomeOppHBP = 0;
    std::int16_t HomeBK = 0;
    std::int16_t HomeGF = 0;
    std::int16_t HomeOppAB = 0;
    std::int16_t HomePutOuts = 0;
    std::int16_t HomeAssists = 0;
    std::int16_t HomeDoublePlays = 0;
    std::int16_t HomeErrors = 0;
    std::int16_t HomePassBalls = 0;
    std::int16_t HomeOpponentSB = 0;
    std::int16_t HomeOpponentCS = 0;
    std::int16_t HomeGreatDefensivePlays = 0;
    std::int16_t HomePitcherAutoOuts = 0;

    std::uint8_t DivGame = 0; // 1 for a game within a division; always 0 in tournament mode
    std::uint8_t SeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbrL = 0;
    bool LosersBracket = false;
    std::uint8_t TourneyRound = 0;
    std::uint8_t GamesNeededToWin = 0;
};

struct BatterExportRecord {
    std::int32_t GameID = 0;
    QString GameDate;
    QString TeamID;
    std::int32_t PlayerID = 0;
    std::int16_t AB = 0;
    std::int16_t H = 0;
    std::int16_t Doubles = 0;
    std::int16_t Triples = 0;
    std::int16_t HR = 0;
    std::int16_t RBI = 0;
    std::int16_t BB = 0;
    std::int16_t SO = 0;
    std::int16_t HBP = 0;
    std::int16_t SH = 0;
    std::int16_t SF = 0;
    std::int16_t GIDP = 0;
    std::int16_t R = 0;
    std::int16_t SB = 0;
    std::int16_t CS = 0;

    std::int16_t vsLeftAB = 0;
    std::int16_t vsLeftH = 0;
    std::int16_t vsLeft2B = 0;
    std::int16_t vsLeft3B = 0;
    std::int16_t vsLeftHR = 0;
    std::int16_t vsLeftRBI = 0;
    std::int16_t vsLeftBB = 0;
    std::int16_t vsLeftSO = 0;
    std::int16_t vsLeftHBP = 0;
    std::int16_t vsLeftSH = 0;
    std::int16_t vsLeftSF = 0;
    std::int16_t vsLeftGIDP = 0;
    std::int16_t vsRightAB = 0;
    std::int16_t vsRightH = 0;
    std::int16_t vsRight2B = 0;
    std::int16_t vsRight3B = 0;
    std::int16_t vsRightHR = 0;
    std::int16_t vsRightRBI = 0;
    std::int16_t vsRightBB = 0;
    std::int16_t vsRightSO = 0;
    std::int16_t vsRightHBP = 0;
    std::int16_t vsRightSH = 0;
    std::int16_t vsRightSF = 0;
    std::int16_t vsRightGIDP = 0;

    QString InjuryDate;
    std::int16_t InjuryNbrDate = 0;
    std::int16_t InjuredDays = 0;
    std::int16_t InjuredDaysRemaining = 0;
    QString Position;
    std::int16_t PutOuts = 0;
    std::int16_t Assists = 0;
    std::int16_t Errors = 0;
    std::int16_t DoublePlays = 0;
    std::int16_t PassBalls = 0;
    std::int16_t OpponentSB = 0;
    std::int16_t OpponentCS = 0;
    std::int16_t GreatDefensivePlays = 0;
    std::int16_t TourneyGame = 0; // 1 for a line of a tournament game, else 0
};

struct PitcherExportRecord {
    std::int32_t GameID = 0;
    QString GameDate;
    QString TeamID;
    std::int32_t PlayerID = 0;
    std::int16_t W = 0;
    std::int16_t L = 0;
    std::int16_t Games = 0;
    std::int16_t GS = 0;
    std::int16_t CG = 0;
    std::int16_t SHO = 0;
    std::int16_t SV = 0;
    std::int16_t IPOuts = 0;
    std::int16_t OppHits = 0;
    std::int16_t OppHR = 0;
    std::int16_t ER = 0;
    std::int16_t OppBB = 0;
    std::int16_t OppSO = 0;
    std::int16_t OppIBB = 0;
    std::int16_t WP = 0;
    std::int16_t OppHBP = 0;
    std::int16_t OppRuns = 0;
    std::int16_t OppAB = 0;
    std::int16_t BF = 0;

    // His own batting.
    std::int16_t AB = 0;
    std::int16_t R = 0;
    std::int16_t H = 0;
    std::int16_t Doubles = 0;
    std::int16_t Triples = 0;
    std::int16_t HR = 0;
    std::int16_t RBI = 0;
    std::int16_t SB = 0;
    std::int16_t CS = 0;
    std::int16_t BB = 0;
    std::int16_t SO = 0;
    std::int16_t IBB = 0;
    std::int16_t HBP = 0;
    std::int16_t SH = 0;
    std::int16_t SF = 0;
    std::int16_t GIDP = 0;

    std::uint8_t PitcherRestDays = 0;
    std::int16_t PitchedOnDay = 0;
    QString InjuryDate;
    std::int16_t InjuryNbrDate = 0;
    std::int16_t InjuredDays = 0;
    std::int16_t InjuredDaysRemaining = 0;
    QString Position; // "B" for the line of his own batting
    std::int16_t PutOuts = 0;
    std::int16_t Assists = 0;
    std::int16_t Errors = 0;
    std::int16_t DoublePlays = 0;
    std::int16_t PassBalls = 0;
    std::int16_t OpponentSB = 0;
    std::int16_t OpponentCS = 0;
    std::int16_t GreatDefensivePlays = 0;
    std::int16_t PitcherAutoOuts = 0;
    std::int16_t TourneyGame = 0;
};

// A player's injury, rest and the outs he pitched on the day, as his row holds them once the game
// is posted: written for every player of a team whose last posted game it is, so that the copy
// that imports the game has its players as the one that posted it. PlayerType is "B" for a row of
// the batter table, "P" for one of the pitcher table; a batter's rest is 0.
struct PlayerStateExportRecord {
    std::int32_t GameID = 0;
    QString GameDate;
    QString TeamID;
    QString PlayerType;
    std::int32_t PlayerID = 0;
    QString InjuryDate;
    std::int16_t InjuryNbrDate = 0;
    std::int16_t InjuredDays = 0;
    std::int16_t InjuredDaysRemaining = 0;
    std::uint8_t PitcherRestDays = 0;
    std::int16_t PitchedOnDay = 0;
    std::uint8_t IPOutsToday = 0;
};
