// Closing the active season's database while a seasons action works on its files.
#pragma once

#include <QString>

struct Program;

// When the season worked on is the active one, closes its database (SeasonDbOpen cleared) so that its
// file can be copied, archived or replaced; reopen() has CheckActiveSeason open the active
// season again, and the destructor does it when reopen() was not called. For another season it
// does nothing.
class ActiveSeasonHold {
public:
    ActiveSeasonHold(Program& program, const QString& seasonName);
    ~ActiveSeasonHold();
    ActiveSeasonHold(const ActiveSeasonHold&) = delete;
    ActiveSeasonHold& operator=(const ActiveSeasonHold&) = delete;

    bool holding() const { return holding_; }
    void reopen();

private:
    Program& program_;
    bool holding_ = false;
};
