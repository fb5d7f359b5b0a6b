// Storing the league rules: what a save writes and leaves, the checks on the two tables, the
// rules the window shows and gives back, and the program's rules after a save of the active
// season, which the next game is set up with.
#include "settings/rules/LeagueRulesStore.h"
#include "RulesRig.h"
#include "settings/rules/LeagueRulesForm.h"

#include "data/DataErrors.h"
#include "game/setup/GameSetup.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/GameReadyTeam.h"

namespace {

// Fixture on top of RulesRig, which supplies the program, its database and readers for the stored
// rows. Tests alter a copy of the program's rules and pass that to a save, so any change in
// program->rules comes from the code under test.
struct LeagueRulesStoreTest : ::testing::Test, RulesRig {
    // Rules that differ from the template's in every field the window edits.
    LeagueRules editedRules()
    {
        // Starting from a copy keeps the fields that the window does not edit, such as
        // NextResultsFile, at the program's values.
        LeagueRules rules = program->rules;
        // Yes/no rules are -1 for yes and 0 for no.
        rules.LeagueDH = -1;
        rules.HometeamDH = 0;
        rules.UseParkEffects = 0;
        rules.UseYearEffects = -1;
        rules.UseYellowXInjuryChart = 0;
        rules.CatcherORating = 0;
        rules.PitcherStamina = 0;
        rules.RelieverMaxIPOuts = 46;
        rules.OFOutOfPos = -25;
        rules.CFOutOfPos = 0;
        rules.IFOutOfPos = -1;
        rules.FirstBaseOutOfPos = -9;
        rules.COutOfPos = -12;
        rules.BatterBBSORating = 0;
        rules.UseErrorRatings = 0;
        rules.DoNotCauseErrorsFromOuts = -1;
        rules.PitcherStaminaSecondary = -1;
        rules.AutoOutsForOF = -1;
        rules.OFOutOfPosErrorRating = "A";
        rules.CFOutOfPosErrorRating = "N";
        rules.IFOutOfPosErrorRating = " ";
        rules.FirstBaseOutOfPosErrorRating = "Z";
        rules.COutOfPosErrorRating = "J";
        rules.FactorActualUsage = 0;
        rules.SpecialErrorRule = -1;
        rules.IgnoreSchedLineups = -1;
        rules.DefChartEraID = 1;
        // There are ten rest rows, five of type R and five of type S, with R at the front and S at
        // the end. Ranges follow on without a gap, here 0 to 2 and then 3 to 46, and a row may
        // also hold -1 in all its numbers.
        rules.PitcherRestRows[0] = {"R", 0, 2, 0};
        rules.PitcherRestRows[1] = {"R", 3, 46, 1};
        rules.PitcherRestRows[8] = {"S", 36, 999, 5};
        rules.PitcherRestRows[9] = {"S", -1, -1, -1};
        return rules;
    }
};

} // namespace

TEST_F(LeagueRulesStoreTest, ASaveReadsBackAsSavedAndLeavesWhatTheWindowDoesNotEdit)
{
    // Six fields outside the window's reach get stored values that differ from those the saved
    // object will carry, so an overwrite would show.
    db().execute("UPDATE LeagueRules SET NextResultsFile = 17, TourneyMode = 1, TourneyType = 'P', "
                 "EnhancedInjury = 1, HitAndRun = 1, PowerRatingEraID = 4");
    // The object to be saved is out of date in those six fields, as when something else has
    // written to the row since it was read.
    LeagueRules stale = editedRules();
    stale.NextResultsFile = 2;
    stale.TourneyMode = 0;
    stale.TourneyType = " ";
    stale.EnhancedInjury = 0;
    stale.HitAndRun = 0;
    stale.PowerRatingEraID = 0;
    // Written as given, this would leave four R rows and six S rows, a split the table check
    // refuses.
    stale.PitcherRestRows[0].pitcherType = "S";

    ASSERT_TRUE(SaveLeagueRules(db(), stale).ok());

    LeagueRules expected = editedRules();
    expected.NextResultsFile = 17;
    // The flags were stored as 1 and are read back as -1; plain numbers such as 17 and 4 come back
    // unchanged.
    expected.TourneyMode = -1;
    expected.TourneyType = "P";
    expected.EnhancedInjury = -1;
    expected.HitAndRun = -1;
    expected.PowerRatingEraID = 4;
    const LeagueRules stored = storedLeagueRules(db());
    // Turns a set of rules into one line of text, so a single comparison covers them all and a
    // failure shows the field by name. A field added to LeagueRules has to be added here too, or a
    // difference in it goes unnoticed.
    const auto text = [](const LeagueRules& r) {
        QStringList fields;
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, qint32>>{{"LeagueDH", r.LeagueDH},
                 {"HometeamDH", r.HometeamDH}, {"UseParkEffects", r.UseParkEffects},
                 {"UseYearEffects", r.UseYearEffects}, {"UseYellowXInjuryChart", r.UseYellowXInjuryChart},
                 {"CatcherORating", r.CatcherORating}, {"PitcherStamina", r.PitcherStamina},
                 {"RelieverMaxIPOuts", r.RelieverMaxIPOuts}, {"OFOutOfPos", r.OFOutOfPos}, {"CFOutOfPos", r.CFOutOfPos},
                 {"IFOutOfPos", r.IFOutOfPos}, {"FirstBaseOutOfPos", r.FirstBaseOutOfPos}, {"COutOfPos", r.COutOfPos},
                 {"BatterBBSORating", r.BatterBBSORating}, {"UseErrorRatings", r.UseErrorRatings},
                 {"DoNotCauseErrorsFromOuts", r.DoNotCauseErrorsFromOuts},
                 {"PitcherStaminaSecondary", r.PitcherStaminaSecondary}, {"AutoOutsForOF", r.AutoOutsForOF},
                 {"FactorActualUsage", r.FactorActualUsage}, {"SpecialErrorRule", r.SpecialErrorRule},
                 {"IgnoreSchedLineups", r.IgnoreSchedLineups}, {"DefChartEraID", r.DefChartEraID},
                 {"NextResultsFile", r.NextResultsFile}, {"TourneyMode", r.TourneyMode},
                 {"EnhancedInjury", r.EnhancedInjury}, {"HitAndRun", r.HitAndRun},
                 {"PowerRatingEraID", r.PowerRatingEraID}})
            fields << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
        // The five letters are joined without names, in a fixed order: for the edited rules this
        // gives "AN ZJ", the gap being the infield's blank.
        fields << r.TourneyType
               << r.OFOutOfPosErrorRating + r.CFOutOfPosErrorRating + r.IFOutOfPosErrorRating
                + r.FirstBaseOutOfPosErrorRating + r.COutOfPosErrorRating;
        // Each rest row becomes text such as "R 0-2:0", that is type, range and days.
        for (const PitcherRestRow& row : r.PitcherRestRows)
            fields << QStringLiteral("%1 %2-%3:%4")
                          .arg(row.pitcherType)
                          .arg(row.IPOutsFrom)
                          .arg(row.IPOutsTo)
                          .arg(row.RestDays);
        return fields.join(' ');
    };
    EXPECT_EQ(text(stored), text(expected));
    // These checks read the tables directly, since the comparison above sees the values only after
    // storedLeagueRules has converted them.
    EXPECT_EQ(storedRule("IFOutOfPosErrorRating").toText(), " ") << "a blank letter is stored as a blank";
    EXPECT_EQ(storedRule("RelieverMaxIPOuts").toInt64(), 46) << "the reliever maximum \"15+\" is 46, not 999";
    EXPECT_EQ(storedRestRows().first(), "R 0-2:0") << "the element's row keeps its type";
}

TEST_F(LeagueRulesStoreTest, TablesNotAsTheRulesNeedThemAreRefusedWithNothingWritten)
{
    // Each statement spoils one of the two tables. The last case still has ten rest rows, so
    // counting the rows is not enough to catch it; the split by type has to be checked as well.
    const struct {
        const char* what;
        const char* sql;
        bool rulesRow; // the rules row is what is wrong
    } cases[] = {
        {"no rules row", "DELETE FROM LeagueRules", true},
        {"two rules rows", "INSERT INTO LeagueRules (NextResultsFile) VALUES (1)", true},
        {"an eleventh rest row", "INSERT INTO PitcherRestSettings (pitcherType) VALUES ('S')", false},
        {"nine rest rows",
            "DELETE FROM PitcherRestSettings WHERE RestID = (SELECT MAX(RestID) FROM PitcherRestSettings)", false},
        {"six relievers and four starters",
            "UPDATE PitcherRestSettings SET pitcherType = 'R' WHERE RestID = (SELECT MAX(RestID) FROM "
            "PitcherRestSettings)",
            false},
    };
    for (const auto& c : cases) {
        // Never committed, so the damage is undone at the end of each round and the next case
        // starts from good tables.
        Transaction scenario(db());
        db().execute(c.sql);
        EXPECT_EQ(checkLeagueRulesTables(db()).message, LeagueRulesDataErrorText) << c.what;
        // Taken after the damage, so the comparison shows what the save wrote and not what the
        // case did.
        const QString before = dumpDatabase(db());
        const ActionResult saved = SaveLeagueRules(db(), editedRules());
        EXPECT_EQ(saved.message, LeagueRulesDataErrorText) << c.what;
        EXPECT_EQ(saved.title, "League Rules/Settings") << c.what;
        EXPECT_EQ(dumpDatabase(db()), before) << c.what;
        // The designated hitter save is tried only where the rules row itself is wrong.
        if (c.rulesRow)
            EXPECT_EQ(saveDesignatedHitterRules(db(), true, false).message, LeagueRulesDataErrorText) << c.what;
    }
    EXPECT_TRUE(checkLeagueRulesTables(db()).ok()) << "each case was rolled back";
}

TEST_F(LeagueRulesStoreTest, AFailingRestRowLeavesTheRulesRowAndTheProgramsRulesAsTheyWere)
{
    // The edited rules put 5 rest days in the row at index 8, so the trigger aborts the save while
    // the rest rows are being written.
    db().execute("CREATE TRIGGER fail_rest BEFORE UPDATE ON PitcherRestSettings "
                 "WHEN NEW.RestDays = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Dumped once the trigger exists, so that creating it cannot count as a difference.
    const QString before = dumpDatabase(db());
    const LeagueRules kept = program->rules;
    // An error from the database comes out as an exception, while tables in the wrong shape come
    // back as an ActionResult with a message.
    EXPECT_THROW((void)saveActiveSeasonRules(*program, editedRules()), DbError);
    EXPECT_EQ(dumpDatabase(db()), before) << "the rules row written first is rolled back";
    // Both fields differ in the edited rules, so they would show it if the program's rules had
    // been replaced before the save succeeded.
    EXPECT_EQ(program->rules.LeagueDH, kept.LeagueDH);
    EXPECT_EQ(program->rules.DefChartEraID, kept.DefChartEraID);
}

TEST_F(LeagueRulesStoreTest, TheWindowShowsTheStoredRulesAndGivesThemBack)
{
    LeagueRules rules = program->rules;
    // The rules contradict themselves on purpose: moderate stamina without the stamina rule, and
    // year effects together with a defensive era. Showing them has to settle both.
    rules.PitcherStamina = 0;
    rules.PitcherStaminaSecondary = -1;
    rules.UseYearEffects = -1;
    rules.DefChartEraID = 1;
    rules.FactorActualUsage = -1;
    rules.COutOfPosErrorRating = "N";
    rules.CFOutOfPosErrorRating = "O";
    rules.OFOutOfPos = -7;

    const ShownRules shown = showLeagueRules(rules, /*seasonHasActualStats=*/false);
    const LeagueRulesForm& form = shown.form;
    EXPECT_TRUE(form.ticked.at(StaminaBox)) << "the moderate level brings the stamina rule";
    EXPECT_TRUE(form.ticked.at(ModerateStaminaBox));
    EXPECT_TRUE(form.ticked.at(DefensiveErasBox));
    EXPECT_FALSE(form.ticked.at(YearEffectsBox)) << "defensive eras untick year effects";
    EXPECT_TRUE(shown.switchedEraKind);
    EXPECT_FALSE(form.actualUsageShown);
    EXPECT_FALSE(form.ticked.at(ActualUsageBox)) << "without actual statistics the box is hidden and unticked";
    // Index 0 is the catcher and index 4 the center fielder, whose letter O is not in the list.
    EXPECT_EQ(form.letterPositions[0], 12) << "catcher letter N";
    EXPECT_EQ(form.letterPositions[4], -1) << "a letter the list lacks selects nothing";
    // Index 3 is the outfield rating; -7 stands at position 7 and comes back below as -7.
    EXPECT_EQ(form.ratingPositions[3], 7);

    // The form is turned back into rules on top of the original ones. What it settled is kept:
    // stamina goes from 0 to -1, year effects and actual usage from -1 to 0, and the unlisted O
    // becomes a blank.
    const LeagueRules back = rulesFromForm(form, rules);
    EXPECT_EQ(back.PitcherStamina, -1);
    EXPECT_EQ(back.UseYearEffects, 0);
    EXPECT_EQ(back.DefChartEraID, 1);
    EXPECT_EQ(back.FactorActualUsage, 0);
    EXPECT_EQ(back.CFOutOfPosErrorRating, " ");
    EXPECT_EQ(back.COutOfPosErrorRating, "N");
    EXPECT_EQ(back.OFOutOfPos, -7);
    EXPECT_EQ(back.PitcherRestRows[8].IPOutsTo, 999) << "a stored 999 shows \"15+\" and is stored back as 999";
    // The conflict is gone from the returned rules, so showing them again switches nothing, even
    // with actual statistics present.
    EXPECT_FALSE(showLeagueRules(back, true).switchedEraKind);
}

TEST_F(LeagueRulesStoreTest, AGameSetUpAfterASaveOfTheActiveSeasonPlaysByTheNewRules)
{
    const GameReadyTeam visitors = addGameReadyTeam(db(), "VIS", "Visiting Club");
    // The home park plays without the designated hitter, so only the league rule can turn it on.
    const GameReadyTeam home = addGameReadyTeam(db(), "HOM", "Home Club", {{"HomeDH", false}});
    program->game.Visitor.TeamIdx = visitors.teamIdx;
    program->game.Home.TeamIdx = home.teamIdx;
    program->pregame.GameDate = QDate(1985, 5, 10);
    program->pregame.GameDayNbr = 130;
    ASSERT_EQ(program->rules.LeagueDH, 0);
    // LoadGameTeams returns false when the game can go on. This first load fixes the starting
    // point, so that the change seen later comes from the save.
    ASSERT_FALSE(LoadGameTeams(*program));
    ASSERT_FALSE(program->pregame.UseDH) << "the template's rules: no designated hitter in this park";

    // A copy again: the program's rules may change only through saveActiveSeasonRules.
    LeagueRules rules = program->rules;
    rules.LeagueDH = -1;
    rules.RelieverMaxIPOuts = 9;
    ASSERT_TRUE(saveActiveSeasonRules(*program, rules).ok());
    EXPECT_EQ(program->rules.LeagueDH, -1);
    EXPECT_EQ(program->rules.RelieverMaxIPOuts, 9);
    // The teams are loaded again because UseDH is settled during loading, not by the save.
    ASSERT_FALSE(LoadGameTeams(*program));
    EXPECT_TRUE(program->pregame.UseDH) << "the saved rule is the game's";

    rules.DefChartEraID = 1;
    // Taking away an R row breaks the five and five split, so the save is refused with a result.
    // DefChartEraID was set to 1 in the copy alone, and the program must still have -1.
    db().execute("DELETE FROM PitcherRestSettings WHERE pitcherType = 'R' AND IPOutsFrom = -1");
    EXPECT_FALSE(saveActiveSeasonRules(*program, rules).ok());
    EXPECT_EQ(program->rules.DefChartEraID, -1) << "a refused save leaves the program's rules";
}
