// The season a management window works on, which need not be the active one: its database, its
// stored name, its own league rules, and its folder.
#pragma once

#include "platform/db/Database.h"
#include "state/season/LeagueRules.h"

#include <QString>

#include <cstdint>
#include <memory>

struct Program;
struct SeasonContextOpening;

class SeasonContext {
public:
    SeasonContext(const SeasonContext&) = delete;
    SeasonContext& operator=(const SeasonContext&) = delete;

    Database& db() const { return *db_; }
    // The name as SeasonsDB spells it (as given when the season is not listed there).
    const QString& name() const { return name_; }
    // The season's own rules, loaded from its LeagueRules and PitcherRestSettings rows.
    const LeagueRules& rules() const { return rules_; }
    bool tourneyMode() const { return rules_.TourneyMode != 0; }
    // -1 when the season holds the Baseball Reference tables, else 0.
    bool BBRefTablesExist = false;
    // The season's folder in DATA08.
    const QString& folder() const { return folder_; }
    // Whether this is the program's active season, whose open database the context borrows.
    bool isActiveSeason() const { return owned_ == nullptr; }

private:
    friend SeasonContextOpening openSeasonContext(Program& program, const QString& seasonName);
    SeasonContext() = default;

    std::unique_ptr<Database> owned_;
    Database* db_ = nullptr;
    QString name_;
    QString folder_;
    LeagueRules rules_;
};

struct SeasonContextOpening {
    std::unique_ptr<SeasonContext> context; // nothing when the season cannot be opened
    QString error; // why, in words for the user
};

// Opens the named season for a window. The active season (the names compared without regard to
// case) is the program's open database with the program's rules, so that no file is written
// through two connections; a context of it must not outlive that database. Any other season is
// opened here, brought up to date and its rules loaded, as activation does, without touching the
// program's season or the seasons list. Fails with "Please choose a Season." for an empty name,
// "Season database file not found." when the name cannot be a season's or its file is missing,
// and "There was an error opening the season database." when the file cannot be opened,
// upgraded or its rules read; a database the context opened is closed again.
SeasonContextOpening openSeasonContext(Program& program, const QString& seasonName);
