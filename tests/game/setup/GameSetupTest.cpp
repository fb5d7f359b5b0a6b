// The unattended set-up of a game between two teams: ready to play with both lineups valid, and
// the ways it refuses or makes do when a team has no rested starter.
#include "game/setup/GameSetup.h"
#include "SetupFixture.h"
#include "support/GameFakes.h"

#include "data/DefensiveErasSeed.h"
#include "data/roster/Lineups.h"
#include "game/setup/ChartCellCheck.h"
#include "game/setup/LineupValidation.h"
#include "game/setup/RunMemory.h"
#include "platform/sys/Paths.h"
#include "vocabulary/ChartColours.h"

#include <QFile>

namespace {

// Runs the unattended set-up against the season that the fixture builds, then checks both what it
// returns and what it leaves in the game. Most tests change database rows or rules first, call
// setUp() and read the ready flag, the refusal and the status lines. A refusal that ends play is
// also seen in PlayToActive, which the tests raise beforehand so that its fall can be noticed. The
// callback handed to the set-up lowers rest in the database and counts its own calls, which shows
// how often the choice of a starter was repeated. Damaged chart cells and eras are tried case by
// case, each put back before the next.
class GameSetupTest : public SetupFixture {
protected:
    // Not the framework's SetUp(): a test calls this itself, after its changes to the season, and
    // may call it more than once.
    UnattendedSetup setUp()
    {
        // The callback stands for a day passing. Its WHERE clause keeps rest from going below 0,
        // and it touches both teams, so a visitors' shortage lowers the home pitchers' rest as
        // well.
        return SetupUnattendedLineups(*program, random, [this] {
            ++reductions;
            db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = PitcherRestDays - 1 WHERE PitcherRestDays > 0");
        });
    }
    // Every pitcher of the team has pitched on the game's day with this much rest.
    void restAllPitchers(const QString& teamId, int restDays)
    {
        // Overwrites the whole staff, starters and relievers alike, so a test that wants
        // exceptions must update those pitchers after this call.
        db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = ?, PitchedOnDay = ? WHERE teamID = ?",
            {restDays, pregame().GameDayNbr - 1, teamId});
    }

    // The fixed seed starts every test from the same sequence, so a failure can be repeated.
    SeededGameRandom random{17};
    // Starts at 0 for each test but adds up over several setUp() calls within one.
    int reductions = 0;
};

} // namespace

TEST_F(GameSetupTest, TwoReadyTeamsAreSetUpForTheFirstPitch)
{
    // Raised here so that the last check can show that a successful set-up leaves it alone; a
    // refusal lowers it.
    pregame().PlayToActive = true;
    const UnattendedSetup setup = setUp();
    // An ASSERT, because the checks below read lineups that a refused set-up would not have
    // filled. The message looks into the refusal only if there is one.
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    EXPECT_TRUE(setup.status.isEmpty()) << setup.status.join('\n').toStdString();
    EXPECT_EQ(reductions, 0);
    for (Side side : BothSides) {
        const GameSide& team = game().side(side);
        const GameReadyTeam& fixture = side == Side::Visitor ? visitors : home;
        // An empty result means that the check has no complaint, so the lineup that was handed
        // over must also pass the validator on its own.
        EXPECT_FALSE(ValidateLineup(game(), side, {false, false, false})) << sideLetter(side).toStdString();
        EXPECT_EQ(team.StarterID, fixture.starters[0]);
        EXPECT_EQ(team.LineupDetails.PitcherID, fixture.starters[0]);
        EXPECT_EQ(team.LineupIdx, 1) << "no DH, right-handed opponent";
        EXPECT_EQ(team.StartLineupIdx, team.LineupIdx);
        // Nine entries because the pitcher bats; with the DH he is added as a tenth.
        EXPECT_EQ(team.GameBatters.size(), 9u);
        ASSERT_EQ(team.UsedPitchers.size(), 1u);
        EXPECT_EQ(team.UsedPitchers[0].PitcherID, fixture.starters[0]);
        EXPECT_EQ(team.Tendencies.PinchHitting, 2) << "read for a computer-managed side";
        EXPECT_EQ(team.AvailableStarters, 5);
        EXPECT_FALSE(team.AutoOutsText.isEmpty());
    }
    EXPECT_TRUE(pregame().PlayToActive);
}

TEST_F(GameSetupTest, RegularsWhoLeftTheirClubsGiveTheirPlacesToSubstitutesOnBothSides)
{
    // A different position on each side, so that neither side's replacement can pass by being
    // taken for the other's.
    for (const auto& [club, regular] : {std::pair(&visitors, "SS"), std::pair(&home, "C")}) {
        const qint32 gone = club->batters.at(regular);
        // Leaving takes two steps: the player is taken out of the saved lineups, and his own row
        // is marked so that he cannot be picked again.
        RemovePlayerFromLineups(db(), club->teamId, gone, "B");
        updateBatter(gone, {{"NoLongerWithTeam", true}});
    }
    pregame().PlayToActive = true;
    const UnattendedSetup setup = setUp();
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    for (Side side : BothSides)
        EXPECT_FALSE(ValidateLineup(game(), side, {false, false, false})) << sideLetter(side).toStdString();
    // Slots count from 1. The shortstop's place is 2 and the catcher's is 8, and each goes to the
    // substitute who covers that position.
    EXPECT_EQ(game().Visitor.LineupDetails.PlayerID[2], visitors.batters.at("IF"));
    EXPECT_EQ(game().Home.LineupDetails.PlayerID[8], home.batters.at("C2"));
}

TEST_F(GameSetupTest, WithTheDHBothSidesPlayTheirDHLineupAgainstTheStartersHand)
{
    // Rules of this kind are switched on with -1, not 1.
    program->rules.LeagueDH = -1;
    // The home rotation's first two places are swapped. Both columns are written, so that no
    // starter is listed twice or lost. The visitors then face starters[1], a left-hander, while
    // the home side still faces a right-hander.
    db().execute("UPDATE Lineups SET playerID1 = ? WHERE LineupID = ?", {home.starters[1], home.listIds["S"]});
    db().execute("UPDATE Lineups SET playerID2 = ? WHERE LineupID = ?", {home.starters[0], home.listIds["S"]});
    const UnattendedSetup setup = setUp();
    ASSERT_TRUE(setup.ready);
    EXPECT_EQ(game().Home.StarterID, home.starters[1]);
    // Seen with the first test, the index depends on the DH and on the opposing starter's hand: 1
    // is no DH against a right-hander, 3 and 4 are the DH against a right-hander and a
    // left-hander.
    EXPECT_EQ(game().Visitor.LineupIdx, 4) << "DH lineup against a left-hander";
    EXPECT_EQ(game().Home.LineupIdx, 3) << "DH lineup against a right-hander";
    EXPECT_EQ(game().Visitor.GameBatters.size(), 10u) << "the pitcher's line 10";
}

TEST_F(GameSetupTest, AReliefPitcherInTheRotationEndsUnattendedPlay)
{
    pregame().PlayToActive = true;
    // Index 2 is the third reliever, hence "Reliever 3" in the expected text. He takes the first
    // place in the rotation, the one tried first.
    db().execute("UPDATE Lineups SET playerID1 = ? WHERE LineupID = ?", {home.relievers[2], home.listIds["S"]});
    const UnattendedSetup setup = setUp();
    EXPECT_FALSE(setup.ready);
    ASSERT_TRUE(setup.refusal);
    EXPECT_EQ(setup.refusal->text,
        "Home Lineups - Saved starting rotation pitcher HOM Reliever 3 is reliever and cannot be used as Starting "
        "Pitcher.\nGo to Team Management screen to update saved Starting Rotation.");
    EXPECT_EQ(setup.refusal->title, "Computer Manager Lineups");
    // The refusal must stop play that is already running by itself, or it would go on with a game
    // that was never set up.
    EXPECT_FALSE(pregame().PlayToActive);
    EXPECT_TRUE(game().Home.GameBatters.empty()) << "nothing handed to the game";
}

TEST_F(GameSetupTest, WithoutARestedStarterRestIsLoweredAndTheChoiceMadeAgain)
{
    // One day of rest left for every pitcher: lowering rest by a day frees them all.
    restAllPitchers("VIS", 1);
    // The first choice finds nobody, the callback takes the visitors from 1 to 0, and the second
    // choice finds the first starter of the rotation rested.
    const UnattendedSetup setup = setUp();
    ASSERT_TRUE(setup.ready);
    EXPECT_EQ(reductions, 1);
    EXPECT_EQ(game().Visitor.StarterID, visitors.starters[0]);
    // Making do is reported as a status line and not as a refusal, so the game is ready and still
    // carries a message.
    ASSERT_EQ(setup.status.size(), 1);
    EXPECT_TRUE(setup.status[0].startsWith("Visitor Lineups - No rested starting pitcher"));
}

TEST_F(GameSetupTest, StillWithoutARestedStarterTheLeastTiredOneStarts)
{
    program->rules.UseYellowXInjuryChart = -1;
    // The order matters: the whole staff gets 4 first, then three pitchers get their own values.
    // After one reduction starters[3] has 1 day left, relievers[0] and starters[0] have 0, and the
    // others have 3.
    restAllPitchers("HOM", 4);
    updatePitcher(home.starters[3], {{"PitcherRestDays", 2}});
    // This reliever is fully rested after the reduction and must still be passed over while a
    // starter can be used.
    updatePitcher(home.relievers[0], {{"PitcherRestDays", 1}});
    // Less rest left than starters[3], but injured, so the least rest alone must not decide.
    updatePitcher(home.starters[0], {{"PitcherRestDays", 1}, {"InjuredDaysRemaining", 3}});
    const UnattendedSetup setup = setUp();
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    // Rest is lowered once only. A second day would have freed starters[3], but the set-up falls
    // back on him as he is.
    EXPECT_EQ(reductions, 1);
    EXPECT_EQ(game().Home.StarterID, home.starters[3]) << "the healthy starter with the least rest left";
    EXPECT_EQ(game().Home.LineupDetails.PitcherID, home.starters[3]);
    ASSERT_EQ(setup.status.size(), 3);
    EXPECT_EQ(setup.status[1],
        "Home Lineups - No rested starting pitcher: HOM Starter 4 starts the game although he is not rested.");
    // The validator's complaint about a resting pitcher is passed on as a message here; it must
    // not turn the fallback into a refusal.
    EXPECT_TRUE(setup.status[2].contains("is resting")) << "the lineup check says so too";

    // With the whole home staff injured the fallback has nobody left either, and only then is the
    // game refused for want of a starter.
    db().execute("UPDATE ZOLTPitchers SET InjuredDaysRemaining = 5 WHERE teamID = 'HOM'");
    const UnattendedSetup none = setUp();
    ASSERT_TRUE(none.refusal);
    EXPECT_EQ(none.refusal->text, "Home Lineups - No pitcher is able to start the game.");
}

TEST_F(GameSetupTest, ATeamWithoutPitchersOrItsRowIsRefused)
{
    db().execute("DELETE FROM ZOLTPitchers WHERE teamID = 'HOM'");
    UnattendedSetup setup = setUp();
    ASSERT_TRUE(setup.refusal);
    EXPECT_EQ(setup.refusal->text, "Home Team does not have any pitchers");

    // The home team still has no pitchers at this point, so the expected text also shows that a
    // team index without a row is reported ahead of that.
    game().Visitor.TeamIdx = 99;
    setup = setUp();
    ASSERT_TRUE(setup.refusal);
    EXPECT_EQ(setup.refusal->text, "Team data error - contact Tarquel");
    EXPECT_EQ(setup.refusal->title, "Choose Pitchers and Lineups");
}

// A chart cell the rules cannot settle comes only from a damaged season: a text that is no chart
// code anywhere, a red cell whose text is no fielded out (on a pitching chart "F" or "G"), a green
// cell of a batting chart whose text is no hit. The game is refused before it starts, naming the
// club, the player, his chart and the cell; a player who cannot play does not hold it up.
TEST_F(GameSetupTest, AChartCellTheRulesCannotSettleRefusesTheGameNamingItsPlace)
{
    const qint32 batter = home.batters.at("SS");
    const qint32 pitcher = home.relievers[1];
    // The names are read from the season, so the expected texts follow whatever the fixture calls
    // its players.
    const QString batterName = db().scalar("SELECT playerName FROM ZOLTBatters WHERE playerID = ?", {batter}).toText();
    const QString pitcherName
        = db().scalar("SELECT playerName FROM ZOLTPitchers WHERE playerID = ?", {pitcher}).toText();
    // Each case breaks one rule. "ZZ" and "7Q" are no codes, so they fail on any colour, white and
    // yellow included. "HR" is a code but no out, so it fails on red; "G" is no hit, so it fails
    // on a batting chart's green; "DP" on red fails because a pitching chart allows only "F" and
    // "G" there. The told text is matched as a part of the refusal, so some cases name only the
    // cell.
    const struct {
        bool ofBatter;
        const char* cell;
        const char* text;
        qint32 colour;
        QString told;
    } cases[] = {
        {true, "vsR20", "ZZ", 65280,
            "the chart against right-handed pitchers of " + batterName + " holds \"ZZ\" on green at chart number 20"},
        {true, "vsL22", "7Q", 255,
            "the chart against left-handed pitchers of " + batterName + " holds \"7Q\" on red at chart number 22"},
        {true, "vsL39", "HR", 255, "holds \"HR\" on red at chart number 39"},
        {true, "vsR11", "G", 65280, "holds \"G\" on green at chart number 11"},
        {true, "vsR12", " ", 65280, "holds \" \" on green at chart number 12"},
        {true, "vsR13", "ZZ", 16777215, "holds \"ZZ\" on white at chart number 13"},
        {false, "pitch20", "DP", 255,
            "the pitching chart of " + pitcherName + " holds \"DP\" on red at chart number 20"},
        {false, "pitch25", "ZZ", 65280, "holds \"ZZ\" on green at chart number 25"},
        {false, "Bat31", "7Q", 65535,
            "the batting chart of " + pitcherName + " holds \"7Q\" on yellow at chart number 31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const char* table = c.ofBatter ? "ZOLTBatters" : "ZOLTPitchers";
        const qint32 id = c.ofBatter ? batter : pitcher;
        // The colour column is the cell's name with "Color" added, as in vsR20 and vsR20Color, so
        // one name serves both.
        const QString cell = QLatin1String(c.cell);
        // The stored text and colour are kept so that the cell can be put back; otherwise a later
        // case could be refused for an earlier case's damage.
        const Value text = db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE playerID = ?").arg(cell, table), {id});
        const Value colour
            = db().scalar(QStringLiteral("SELECT %1Color FROM %2 WHERE playerID = ?").arg(cell, table), {id});
        SeasonBuilder(db()).update(table, "playerID", id, {{cell, c.text}, {cell + "Color", c.colour}});
        // Raised again on every pass, because the refusal of the pass before has lowered it.
        pregame().PlayToActive = true;
        const UnattendedSetup setup = setUp();
        ASSERT_TRUE(setup.refusal);
        EXPECT_FALSE(setup.ready);
        EXPECT_TRUE(setup.refusal->text.startsWith("Home Club (HOM): ")) << setup.refusal->text.toStdString();
        EXPECT_TRUE(setup.refusal->text.contains(c.told)) << setup.refusal->text.toStdString();
        EXPECT_TRUE(setup.refusal->text.endsWith("Correct the cell in the Chart Editor before this game is played."))
            << setup.refusal->text.toStdString();
        EXPECT_FALSE(pregame().PlayToActive);

        // The cell is still damaged here. Only the player's state changes, so a ready game proves
        // that the check passes over him.
        SeasonBuilder(db()).update(table, "playerID", id, {{"Inactive", true}});
        EXPECT_TRUE(setUp().ready) << "an inactive player plays no cell";
        SeasonBuilder(db()).update(
            table, "playerID", id, {{cell, text}, {cell + "Color", colour}, {"Inactive", false}});
    }
    // With every cell restored the season must be playable again, which shows that no case left
    // anything behind.
    EXPECT_TRUE(setUp().ready);
}

// Under the defensive-era charts the loaded pitching charts hold "tbd" in 10 to 15 until the era
// fills them: those cells are the era's, not the player's.
TEST(ChartCellCheck, ThePitchingCellsOfTheDefensiveEraAreNotThePlayers)
{
    GameSide side;
    side.Team.teamID = QStringLiteral("HOM");
    side.Team.fullName = QStringLiteral("Home Club");
    PitcherRecord pitcher;
    pitcher.playerName = QStringLiteral("Era Pitcher");
    // Index 0 is chart number 10 and index 5 is chart number 15, the six cells that the era fills.
    for (int k = 0; k < 6; ++k) {
        pitcher.PitchCell[size_t(k)] = QStringLiteral("tbd");
        pitcher.PitchColor[size_t(k)] = qint32(ChartColour::Green);
    }
    side.Pitchers.push_back(pitcher);
    // The second argument says whether the defensive-era charts are in force. With true the six
    // cells are skipped; with false the same side is refused, at the first of them.
    EXPECT_FALSE(damagedChartRefusal(side, true));
    const auto refused = damagedChartRefusal(side, false);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.contains("the pitching chart of Era Pitcher holds \"tbd\" on green at chart number 10"))
        << refused->text.toStdString();
}

// A league whose era is no defensive era (the year effect it kept when the rules went over to
// defensive eras: 7 is the 1998 NL's, and no era has it) is sent to choose one, as a league
// without an era is, by Play Thru and by the run that keeps the eras alike.
TEST_F(GameSetupTest, AHomeLeagueWhoseEraIsNoDefensiveEraIsSentToChooseOne)
{
    // The era list has to be in the test's data folder before the table is created, and the ASSERT
    // stops the test if that did not work.
    QFile::copy(programFolder() + "/datafolder/DATA08/DefensiveEras.txt", folder.data08() + "/DefensiveEras.txt");
    ASSERT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Created);
    // Both teams are moved into the new league, so whichever is at home leads to the era set on
    // it.
    SeasonBuilder(db()).addLeague(1, "Era League", "EL");
    db().execute("UPDATE ZOLTTeams SET lgIdx = 1");
    db().execute("UPDATE Leagues SET EraID = 7");
    // Guards the test's own premise: if the table ever gained an era 7, the refusal below would no
    // longer be the right result.
    ASSERT_EQ(program->CommonDb->scalar("SELECT COUNT(*) FROM DefensiveEras WHERE EraID = 7").toInt64(), 0);
    program->rules.DefChartEraID = 1;
    RunMemory memory;
    // The cast gives both list entries the same type, without which the loop's list could not be
    // deduced. The null pointer is a single game, the other a run that remembers its eras.
    for (RunMemory* run : {static_cast<RunMemory*>(nullptr), &memory}) {
        pregame().PlayToActive = true;
        const UnattendedSetup setup = SetupUnattendedLineups(
            *program, random, [] {}, run);
        EXPECT_FALSE(setup.ready);
        ASSERT_TRUE(setup.refusal);
        EXPECT_TRUE(setup.refusal->text.startsWith("Must define Defensive Era for league. Go to Work with Leagues"))
            << setup.refusal->text.toStdString();
    }
}

// Under the defensive-era charts the era's cells for 10 to 15 are played as a pitching chart's: a
// text that is no chart code, or a red cell that is neither "F" nor "G", refuses the game before
// it starts, naming the era, the chart number and the band; so does the run that keeps the era.
TEST_F(GameSetupTest, ADefensiveEraCellTheRulesCannotSettleRefusesTheGameNamingTheEraAndTheBand)
{
    QFile::copy(programFolder() + "/datafolder/DATA08/DefensiveEras.txt", folder.data08() + "/DefensiveEras.txt");
    ASSERT_EQ(CreateDefensiveErasTable(*program).outcome, ErasTableOutcome::Created);
    SeasonBuilder(db()).addLeague(1, "Era League", "EL");
    db().execute("UPDATE Leagues SET EraID = 3");
    db().execute("UPDATE ZOLTTeams SET lgIdx = 1");
    program->rules.DefChartEraID = 1;
    Database& common = *program->CommonDb;
    const QString eraName = common.scalar("SELECT EraName FROM DefensiveEras WHERE EraID = 3").toText();
    // Like setUp(), but with a choice of run memory and a callback that does nothing, since no
    // pitcher's rest is touched in this test.
    const auto setUpIn = [this](RunMemory* run) {
        pregame().PlayToActive = true;
        return SetupUnattendedLineups(
            *program, random, [] {}, run);
    };
    // The untouched era must be accepted first, so that the refusals below can only come from the
    // damaged cell.
    const UnattendedSetup sound = setUpIn(nullptr);
    ASSERT_TRUE(sound.ready) << (sound.refusal ? sound.refusal->text.toStdString() : std::string());

    // The band is the number at the end of the column name. Bands 1 and 7 cover five totals each,
    // 0 to 4 and 30 to 34, but band 18 runs from 100 to 255, so a band's totals cannot be worked
    // out by dividing by five throughout.
    const struct {
        const char* chartNumber;
        int band;
        const char* text;
        qint32 colour;
        QString told;
    } cases[] = {
        {"Ten", 1, "ZZ", 65280, "holds \"ZZ\" on green at chart number 10 for the DR totals 0 to 4 (band 1)"},
        {"Twelve", 7, "1+", 255, "holds \"1+\" on red at chart number 12 for the DR totals 30 to 34 (band 7)"},
        {"Fifteen", 18, "", 255, "holds \"\" on red at chart number 15 for the DR totals 100 to 255 (band 18)"},
        {"Eleven", 3, "tbd", 16777215, "holds \"tbd\" on white at chart number 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        // The chart number is spelled out in the column names: "Ten" and band 1 give TenValue1 and
        // TenColor1.
        const QString value = QStringLiteral("%1Value%2").arg(QLatin1String(c.chartNumber)).arg(c.band);
        const QString colour = QStringLiteral("%1Color%2").arg(QLatin1String(c.chartNumber)).arg(c.band);
        const Value keptText = common.scalar(QStringLiteral("SELECT %1 FROM DefensiveEras WHERE EraID = 3").arg(value));
        const Value keptColour
            = common.scalar(QStringLiteral("SELECT %1 FROM DefensiveEras WHERE EraID = 3").arg(colour));
        // Column names cannot be bound as parameters, so they are put into the text, while the
        // values are bound.
        common.execute(QStringLiteral("UPDATE DefensiveEras SET %1 = ?, %2 = ? WHERE EraID = 3").arg(value, colour),
            {c.text, c.colour});

        // A new memory for each case. It holds on to what the era's check found, so a shared one
        // would answer a later case with an earlier refusal.
        RunMemory memory;
        for (RunMemory* run : {static_cast<RunMemory*>(nullptr), &memory}) {
            pregame().PlayToActive = true;
            const UnattendedSetup setup = SetupUnattendedLineups(
                *program, random, [] {}, run);
            ASSERT_TRUE(setup.refusal);
            EXPECT_FALSE(setup.ready);
            EXPECT_TRUE(setup.refusal->text.startsWith("The defensive era \"" + eraName + "\" " + c.told))
                << setup.refusal->text.toStdString();
            EXPECT_EQ(setup.refusal->title, "ZOLT Defensive Eras");
            EXPECT_FALSE(pregame().PlayToActive);
        }
        common.execute(QStringLiteral("UPDATE DefensiveEras SET %1 = ?, %2 = ? WHERE EraID = 3").arg(value, colour),
            {keptText, keptColour});
        // The table is sound again, yet the same memory still refuses, because the era is not read
        // anew within a run. The set-up without a memory, just below, sees the repaired cell at
        // once.
        EXPECT_FALSE(SetupUnattendedLineups(
            *program, random, [] {}, &memory)
                         .ready)
            << "the run keeps the era and what its check found";
        EXPECT_TRUE(setUp().ready);
    }
}
