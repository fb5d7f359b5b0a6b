// A team's settings and a player's name and picture: saved, read back, refused with nothing
// written, and seen by the next game set up.
#include "league/team/TeamSettings.h"
#include "league/team/PlayerSettings.h"

#include "game/setup/SetupFixture.h"
#include "game/setup/TeamData.h"
#include "support/DatabaseDump.h"

namespace {

// Saves team and player settings through the functions the windows use, then checks the result by
// loading it again, by building the next game's team data or by querying the tables. A test of a
// refusal compares a dump of the whole database from before and after, so a stray write to any
// table shows. Most tests start from load, turn the result into an edit with editOf and change
// only the fields they are about.
class TeamSettingsTest : public SetupFixture {
protected:
    // Copies names, colours and manager flags only. Park, picture, home DH and anthem stay unset
    // in the edit, which ValuesLeftEmptyKeepWhatIsStored relies on.
    TeamSettingsEdit editOf(const TeamSettings& team)
    {
        TeamSettingsEdit edit;
        edit.fullName = team.fullName;
        edit.shortName = team.shortName;
        edit.RdBackClr = team.RdBackClr;
        edit.RdForeClr = team.RdForeClr;
        edit.HmBackClr = team.HmBackClr;
        edit.HmForeClr = team.HmForeClr;
        edit.computerManaged = team.ComputerManaged;
        edit.alwaysHumanManaged = team.AlwaysHumanManaged;
        return edit;
    }
    // A failed load is reported but does not stop the test, since a gtest ASSERT cannot be used in
    // a function that returns a value; the caller then goes on with default settings.
    TeamSettings load(qint32 teamIdx)
    {
        TeamSettingsLoad loaded = loadTeamSettings(db(), teamIdx, true);
        EXPECT_TRUE(loaded.settings) << loaded.error.toStdString();
        return loaded.settings.value_or(TeamSettings{});
    }
};

} // namespace

TEST_F(TeamSettingsTest, SavedSettingsReadBackAndTheNextGameShowsThem)
{
    // Switches on the rule that lets a home team's own DH setting count, to go with the homeDH
    // saved below and the UseDH check at the end.
    program->rules.HometeamDH = -1;
    TeamSettingsEdit edit = editOf(load(home.teamIdx));
    edit.fullName = "New Home Club";
    edit.shortName = "Newcomers";
    edit.parkID = 7;
    edit.imageFile = "newlogo.png";
    edit.HmBackClr = 0x0000FF;
    edit.HmForeClr = 0xFFFFFF;
    edit.homeDH = true;
    edit.anthemType = anthemCode(1);
    edit.computerManaged = true;
    ASSERT_TRUE(saveTeamSettings(db(), false, home.teamIdx, edit).ok());

    const TeamSettings read = load(home.teamIdx);
    EXPECT_EQ(read.fullName, "New Home Club");
    EXPECT_EQ(read.shortName, "Newcomers");
    EXPECT_EQ(read.teamID, "HOM");
    EXPECT_EQ(read.ParkID, 7);
    EXPECT_EQ(read.ImageFile, "newlogo.png");
    EXPECT_EQ(read.HmBackClr, 0x0000FF);
    EXPECT_TRUE(read.HomeDH);
    EXPECT_EQ(read.AnthemType, "C");
    EXPECT_TRUE(read.ComputerManaged);

    // A result that tests false means the team was built. From here on the values come from the
    // game's own data, so they show that the save reached the game and not just the settings
    // loader.
    ASSERT_FALSE(BuildTeamData(*program, Side::Home));
    EXPECT_EQ(game().Home.Team.HmBackClr, 0x0000FF);
    EXPECT_EQ(game().Home.Team.HmForeClr, 0xFFFFFF);
    EXPECT_EQ(game().Home.Team.fullName.trimmed(), "New Home Club");
    EXPECT_EQ(pregame().GameParkID, 7);
    EXPECT_TRUE(pregame().UseDH);
}

TEST_F(TeamSettingsTest, ValuesLeftEmptyKeepWhatIsStored)
{
    // "X" is a code that anthemIndex does not know, so it gives -1. The save must leave even such
    // a code as it is instead of replacing it with a known one.
    SeasonBuilder(db()).update(
        "ZOLTTeams", "TeamIdx", home.teamIdx, {{"AnthemType", "X"}, {"ImageFile", "kept.jpg"}, {"HomeDH", true}});
    const TeamSettings before = load(home.teamIdx);
    EXPECT_EQ(anthemIndex(before.AnthemType), -1);
    ASSERT_TRUE(saveTeamSettings(db(), false, home.teamIdx, editOf(before)).ok());
    const TeamSettings after = load(home.teamIdx);
    EXPECT_EQ(after.AnthemType, "X");
    EXPECT_EQ(after.ImageFile, "kept.jpg");
    EXPECT_EQ(after.ParkID, 3);
    EXPECT_TRUE(after.HomeDH) << "a hidden DH box writes nothing";
}

TEST_F(TeamSettingsTest, RefusalsWriteNothing)
{
    const TeamSettings team = load(visitors.teamIdx);
    // Taken before the refused saves and compared once after all of them.
    const QString dump = dumpDatabase(db());
    struct Case {
        QString fullName, shortName;
        qint32 teamIdx;
        QString message, focus;
    };
    // Each case breaks one thing: an empty name sends the focus to its own text box, while an
    // unknown team, with both names filled in, has no box to go to.
    const Case cases[] = {
        {"", "Short", visitors.teamIdx, "Please specify a name for the team.", "txtName"},
        {"Name", "", visitors.teamIdx, "Please specify a short name for the team.", "txtShortName"},
        {"Name", "Short", 999, "Team data error - contact Tarquel", ""},
    };
    for (const Case& c : cases) {
        TeamSettingsEdit edit = editOf(team);
        edit.fullName = c.fullName;
        edit.shortName = c.shortName;
        const ActionResult result = saveTeamSettings(db(), false, c.teamIdx, edit);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.focus, c.focus);
    }
    EXPECT_EQ(dumpDatabase(db()), dump);

    // Only a truly empty name is refused; three blanks pass. This save succeeds, so it has to come
    // after the dump comparison.
    TeamSettingsEdit blanks = editOf(team);
    blanks.fullName = "   ";
    EXPECT_TRUE(saveTeamSettings(db(), false, visitors.teamIdx, blanks).ok()) << "blanks are a name";
}

TEST_F(TeamSettingsTest, LoadingNamesWhyATeamCannotBeShown)
{
    EXPECT_EQ(loadTeamSettings(db(), 999, true).error,
        "There are no teams for this Active Season - click Cancel to Return to Main Menu");
    EXPECT_EQ(loadTeamSettings(db(), 999, false).error, "Team data error - contact Tarquel");
}

TEST_F(TeamSettingsTest, ATournamentTakesTheNamesOnly)
{
    // The tournament tables get their own rows with old names, so the new names read below can
    // only come from the saves.
    db().execute("INSERT INTO TourneyTeams (teamID, TeamIdx, fullName, shortName) VALUES ('VIS', ?, 'Old', 'Old')",
        {visitors.teamIdx});
    db().execute("INSERT INTO TourneyBatters (playerID, teamID, playerName) VALUES (?, 'VIS', 'Old Name')",
        {visitors.batters.at("C")});
    TeamSettingsEdit edit = editOf(load(visitors.teamIdx));
    edit.fullName = "Tourney Visitors";
    edit.shortName = "Tourneys";
    ASSERT_TRUE(saveTeamSettings(db(), true, visitors.teamIdx, edit).ok());
    EXPECT_EQ(
        db().scalar("SELECT fullName || '/' || shortName FROM TourneyTeams").toText(), "Tourney Visitors/Tourneys");

    const PlayerRef catcher{PlayerKind::Batter, visitors.batters.at("C")};
    ASSERT_TRUE(savePlayerSettings(db(), true, "VIS", catcher, "Renamed Catcher", "Renamed_Catcher.jpg").ok());
    EXPECT_EQ(db().scalar("SELECT playerName FROM TourneyBatters").toText(), "Renamed Catcher");
    // The picture is written to the season's batter table even in a tournament; only the name goes
    // to the tournament's row.
    EXPECT_EQ(db().scalar("SELECT ImageFile FROM ZOLTBatters WHERE playerID = ?", {catcher.playerID}).toText(),
        "Renamed_Catcher.jpg");
}

TEST_F(TeamSettingsTest, PlayerSettingsGoToTheTableOfTheKind)
{
    // Batter and pitcher of one number are two players.
    const qint32 id = visitors.starters[0];
    // Gives the catcher the first starter's number, so that one playerID stands in both tables and
    // only the kind tells the two players apart.
    db().execute("UPDATE ZOLTBatters SET playerID = ? WHERE playerID = ?", {id, visitors.batters.at("C")});
    db().execute("UPDATE ZOLTPitchers SET ImageFile = 'kept.jpg' WHERE playerID = ?", {id});
    ASSERT_TRUE(savePlayerSettings(db(), false, "VIS", {PlayerKind::Pitcher, id}, "Pitching Name", "").ok());
    EXPECT_EQ(db().scalar("SELECT playerName FROM ZOLTPitchers WHERE playerID = ?", {id}).toText(), "Pitching Name");
    // The empty picture name passed to the save leaves the stored file name alone.
    EXPECT_EQ(db().scalar("SELECT ImageFile FROM ZOLTPitchers WHERE playerID = ?", {id}).toText(), "kept.jpg");
    EXPECT_NE(db().scalar("SELECT playerName FROM ZOLTBatters WHERE playerID = ?", {id}).toText(), "Pitching Name");

    // Dumped after the successful save above, so the comparison at the end covers just the three
    // refusals.
    const QString dump = dumpDatabase(db());
    EXPECT_EQ(savePlayerSettings(db(), false, "VIS", {PlayerKind::Pitcher, id}, "", "").message,
        "Please specify a name for the player.");
    EXPECT_EQ(savePlayerSettings(db(), false, "VIS", {PlayerKind::Pitcher, id}, "Smith, Jr", "").message,
        "Comma character cannot be used for player name.");
    // The pitcher exists but plays for VIS. Asked for under HOM he is not found, so the team must
    // match as well as the number.
    EXPECT_EQ(savePlayerSettings(db(), false, "HOM", {PlayerKind::Pitcher, id}, "Elsewhere", "").message,
        "Pitcher database error - contact Tarquel");
    EXPECT_EQ(dumpDatabase(db()), dump);
}

TEST(PlayerImagePattern, TakesTheFirstTwoWords)
{
    // The words are joined by an underscore and end in "*": "John Smith Jr" drops "Jr" and gives
    // "John_Smith*", the same as "John Smith". An empty name leaves the bare "*".
    const std::pair<QString, QString> cases[]
        = {{"John Smith", "John_Smith*"}, {"John Smith Jr", "John_Smith*"}, {"Smith", "Smith*"}, {"", "*"}};
    for (const auto& [name, pattern] : cases)
        EXPECT_EQ(playerImagePattern(name), pattern) << name.toStdString();
}
