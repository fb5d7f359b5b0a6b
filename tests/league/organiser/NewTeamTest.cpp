// Adding a team: the checks of the entries and the rows a new team starts with.
#include "OrganiserFixture.h"

#include "data/roster/Lineups.h"
#include "league/organiser/NewTeam.h"
#include "platform/db/DbError.h"

namespace {

// Covers the two halves of adding a team: validateNewTeam, which answers with the first refusal
// and the field it concerns, and AddTeam, which writes the team and its dependent rows. The tests
// call them separately, so AddTeam runs here without a check before it. The fixture's Boston team
// serves as the code already taken and as an existing opponent for the head-to-head rows.
class NewTeam : public OrganiserFixture {
protected:
    NewTeam() { season.addTeam("BOS", "Boston Red Sox"); }
};

TEST_F(NewTeam, TheFirstFailedCheckGivesItsMessage)
{
    using F = NewTeamField;
    // Several entries break more than one rule, which fixes the order of the checks: three blanks
    // report just the team ID, and "Yanks, NY" is refused for its comma before the blank full
    // name. Case counts differently in two checks: "bos" collides with BOS, but "F/A" is not the
    // reserved "f/a".
    const struct {
        NewTeamEntry entry;
        const char* message; // none: accepted
        NewTeamField field;
    } cases[] = {
        {{"", "", ""}, "Please specify Team ID.", F::TeamID},
        {{"999", "Pool", "Pool"}, "Invalid Team ID.", F::TeamID},
        {{"998", "Sum", "Sum"}, "Invalid Team ID.", F::TeamID},
        {{"f/a", "Free", "Free"}, "Invalid Team ID.", F::TeamID},
        {{"bos", "Sox", "Red Sox"}, "Team ID already used - please specify another.", F::TeamID},
        {{"NYA", "", ""}, "Please specify Team Short Name.", F::ShortName},
        {{"NYA", "Yanks, NY", ""}, "Comma character cannot be used for team short name.", F::ShortName},
        {{"NYA", "Yankees", ""}, "Please specify Team Full Name.", F::FullName},
        {{"NYA", "Yankees", "New York, NY"}, "Comma character cannot be used for team name.", F::FullName},
        // Capitals, an apostrophe, a short code and blanks are entries like any other.
        {{"F/A", "Free", "Free"}, nullptr, F::TeamID},
        {{"O'", "Irish", "Fighting Irish"}, nullptr, F::TeamID},
        {{"NYA", " ", " "}, nullptr, F::TeamID},
    };
    for (const auto& c : cases) {
        const auto refusal = validateNewTeam(*db, c.entry);
        const std::string entry = c.entry.teamID.toStdString() + "|" + c.entry.shortName.toStdString();
        if (!c.message) {
            // The text after << is evaluated just when the expectation fails, that is when there
            // is a refusal to read the message from.
            EXPECT_FALSE(refusal) << entry << ": " << refusal->message.toStdString();
            continue;
        }
        ASSERT_TRUE(refusal) << entry;
        EXPECT_EQ(refusal->message, c.message) << entry;
        EXPECT_EQ(refusal->field, c.field) << entry;
    }
}

TEST_F(NewTeam, ANewTeamStartsInTheFirstDivisionWithItsManagerLineupsAndHeadToHeadRows)
{
    season.addTeam("NYA", "New York Yankees");

    const qint32 teamIdx = AddTeam(*db, {"TOR", "Blue Jays", "Toronto Blue Jays"});

    auto team = db->openRecordset("SELECT * FROM ZOLTTeams WHERE TeamIdx = ?", {teamIdx});
    ASSERT_FALSE(team.eof());
    EXPECT_EQ(team["teamID"].toText(), "TOR");
    EXPECT_EQ(team["fullName"].toText(), "Toronto Blue Jays");
    EXPECT_EQ(team["shortName"].toText(), "Blue Jays");
    EXPECT_EQ(team["divIdx"].toLong(), 1);
    EXPECT_EQ(team["lgIdx"].toLong(), 1);
    EXPECT_EQ(team["RdForeClr"].toLong(), 16777215);
    EXPECT_EQ(team["HmBackClr"].toLong(), 16777215);
    EXPECT_EQ(count("ComputerManager", "teamID = 'TOR'"), 1);
    EXPECT_EQ(count("Lineups", "teamID = 'TOR'"), TeamLineupRowCount);
    EXPECT_EQ(count("TeamVsTeam"), 9); // every ordered pair of three teams, each with itself
    // With one parameter for both columns this finds the new team's row against itself.
    EXPECT_EQ(count("TeamVsTeam", "TeamIndex = ?1 AND vsTeamIndex = ?1", {teamIdx}), 1);
}

TEST_F(NewTeam, AFailedAddLeavesNoPartOfTheTeam)
{
    // The refusal hits the head-to-head rows, so the team, manager and lineup rows must all be
    // gone afterwards.
    failWritesTo("TeamVsTeam");

    EXPECT_THROW(AddTeam(*db, {"TOR", "Blue Jays", "Toronto Blue Jays"}), DbError);

    EXPECT_EQ(count("ZOLTTeams", "teamID = 'TOR'"), 0);
    // Counted without a team filter, since the fixture's Boston team has no manager or lineup rows
    // either.
    EXPECT_EQ(count("ComputerManager"), 0);
    EXPECT_EQ(count("Lineups"), 0);
}

} // namespace
