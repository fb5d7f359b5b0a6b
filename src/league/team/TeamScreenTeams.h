// The team screen's teams: the list to choose from and the team row of the chosen one.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Database;
struct LeagueRules;

// An entry of the team list: "Baltimore Orioles (BAL)" and the team's TeamIdx.
struct TeamChoice {
    QString text;
    qint32 TeamIdx = 0;
};

// The season's teams (the tournament's in tournament mode) in teamID order.
std::vector<TeamChoice> teamScreenChoices(Database& season, bool tourneyMode);

// The entry of the list to select for the current team: its own, or the first when it is not in
// the list; nothing for an empty list.
std::optional<size_t> choiceOfTeam(const std::vector<TeamChoice>& choices, qint32 CurrentTeamIdx);

// What the screen keeps of the team row (always the season's ZOLTTeams row).
struct ScreenTeam {
    QString TeamFullName; // trailing blanks removed
    QString TeamShortName; // as stored
    QString teamID;
    bool UseDH = false; // the team's home DH where the league lets home teams choose, or the league's
};

// The team row of TeamIdx, or the message to show when it is not there exactly once: with no row
// at all and the screen opened from the main menu, the season has no teams.
struct ScreenTeamLookup {
    std::optional<ScreenTeam> team;
    QString message;
    QString title;
};
ScreenTeamLookup readScreenTeam(Database& season, qint32 TeamIdx, const LeagueRules& rules, bool openedFromMainMenu);
