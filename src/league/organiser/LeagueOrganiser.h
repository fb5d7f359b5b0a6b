// What the windows that the league organiser opens ask of it when they return.
#pragma once

class LeagueOrganiser {
public:
    virtual ~LeagueOrganiser() = default;

    // Refills the twelve division lists from the season's team rows. Moves not saved yet are
    // dropped from the lists; the organiser still counts as changed.
    virtual void BuildTeamAlignments() = 0;
    // Counts the played games again and sets the buttons that follow them.
    virtual void CheckForPlayedSchedGames() = 0;
    // Enables and shows the organiser and gives it the focus: a window it opened calls this
    // when it closes.
    virtual void returnToOrganiser() = 0;
};
