// The finish page: its year-effect lists, the suggested plate-appearance factor, and its seven
// checks with what they store.
#include "ImportFixture.h"

#include "support/TestDataFolder.h"
#include "transfer/lahman/import/FinishOptions.h"
#include "transfer/lahman/import/YearEffectLists.h"

#include <functional>

namespace {

// Options that pass every check: two year effects chosen, DH lineups.
FinishOptions passingOptions()
{
    FinishOptions options;
    // The third list has no choice, which passes because it is hidden. The numbers need not exist
    // in a database: the checks get only the options.
    options.LeagueEraID = {11, 12, 0};
    options.eraListVisible = {true, true, false};
    // The two split texts are left at the page's defaults, -0.125 and 0.065, which pass as well.
    options.txtPAFactor = "0.892";
    options.chkIncludeDH = true;
    return options;
}

qint32 eraId(Database& common, const char* name)
{
    // Looked up by name, so the tests do not depend on the numbers the eras have in the test data.
    return common.scalar("SELECT EraId FROM ZOLTYears WHERE EraName = ?", {name}).toLong();
}

} // namespace

TEST(FinishOptions, ChecksRunInOrderAndNameTheControlAtFault)
{
    // Each case changes one thing in options that pass. The bounds are open: the LH split lies
    // between -1 and 0, the RH split and the PA factor between 0 and 1, so -0.999 and 0.999 pass
    // while the bounds fail. The pitcher out factor must be above 0 but may exceed 1, as 5 shows.
    const struct {
        const char* what;
        std::function<void(FinishOptions&)> change;
        const char* message; // empty: passes
        // The control the page is to point at, empty together with the message when all checks
        // pass.
        const char* field;
    } cases[] = {
        {"passing", [](FinishOptions&) {}, "", ""},
        {"page defaults", [](FinishOptions& o) { o = FinishOptions(); },
            "Please select Year Effect to Generate Player Ratings", "cmbEra1"},
        {"second list empty", [](FinishOptions& o) { o.LeagueEraID[1] = 0; },
            "Please select Year Effect to Generate Player Ratings", "cmbEra2"},
        {"hidden list empty",
            [](FinishOptions& o) {
                // The same empty second list fails in the case above; here it is hidden and so not
                // asked for.
                o.eraListVisible = {true, false, false};
                o.LeagueEraID[1] = 0;
            },
            "", ""},
        {"no lineup type", [](FinishOptions& o) { o.chkIncludeDH = false; },
            "Please specify a Lineup Type box to Generate Computer Managers", "chkGenComputerMgr"},
        {"LH -1", [](FinishOptions& o) { o.txtLHBvsLHP = "-1"; }, "Invalid LH Batter vs Lefty Pitcher Adjustment.",
            "txtLHBvsLHP"},
        {"LH 0", [](FinishOptions& o) { o.txtLHBvsLHP = "0"; }, "Invalid LH Batter vs Lefty Pitcher Adjustment.",
            "txtLHBvsLHP"},
        {"LH word", [](FinishOptions& o) { o.txtLHBvsLHP = "minus"; }, "Invalid LH Batter vs Lefty Pitcher Adjustment.",
            "txtLHBvsLHP"},
        {"LH -0.999", [](FinishOptions& o) { o.txtLHBvsLHP = "-0.999"; }, "", ""},
        {"RH 0", [](FinishOptions& o) { o.txtRHBvsLHP = "0"; }, "Invalid RH Batter vs Lefty Pitcher Adjustment.",
            "txtRHBvsLHP"},
        {"RH 1", [](FinishOptions& o) { o.txtRHBvsLHP = "1"; }, "Invalid RH Batter vs Lefty Pitcher Adjustment.",
            "txtRHBvsLHP"},
        {"bad LH without splits",
            [](FinishOptions& o) {
                // The bad text is not what gets reported: with the splits box cleared it is not
                // read, and the first complaint is that the cells need the splits.
                o.txtLHBvsLHP = "x";
                o.chkGenLRSplits = false;
            },
            "Must Generate L/R Splits to Generate Batter/Pitcher Cells", "chkGenLRSplits"},
        {"PA 0", [](FinishOptions& o) { o.txtPAFactor = "0"; }, "Invalid PA Percentage to Generate Batter Cells.",
            "txtPAFactor"},
        {"PA 1", [](FinishOptions& o) { o.txtPAFactor = "1"; }, "Invalid PA Percentage to Generate Batter Cells.",
            "txtPAFactor"},
        {"PA empty", [](FinishOptions& o) { o.txtPAFactor = ""; }, "Invalid PA Percentage to Generate Batter Cells.",
            "txtPAFactor"},
        {"PA 0.999", [](FinishOptions& o) { o.txtPAFactor = "0.999"; }, "", ""},
        {"pitcher out 0", [](FinishOptions& o) { o.txtPitcherOut = "0"; },
            "Invalid Pitcher Out Normalization Percentage.", "txtPitcherOut"},
        {"pitcher out 5", [](FinishOptions& o) { o.txtPitcherOut = "5"; }, "", ""},
        {"images without cells", [](FinishOptions& o) { o.chkGenBatterPitcherCells = false; },
            "Must Generate Batter and Pitcher Cells to Assign Player Images", "chkAssignImages"},
        {"managers without ratings", [](FinishOptions& o) { o.chkGenRatings = false; },
            "Must Generate Player Ratings to Generate Computer Manager", "chkGenRatings"},
        {"managers without cells",
            [](FinishOptions& o) {
                o.chkGenBatterPitcherCells = false;
                // Cleared too, because the check on images comes before the one on managers and
                // would answer first.
                o.chkAssignImages = false;
            },
            "Must Generate Batter and Pitcher Cells to Generate Computer Manager", "chkGenComputerMgr"},
        {"usage without managers", [](FinishOptions& o) { o.chkGenComputerMgr = false; },
            "Must Generate Computer Managers if Generate Based on Actual Usage box is specified", "chkGenComputerMgr"},
        {"lineup type without managers",
            [](FinishOptions& o) {
                o.chkGenComputerMgr = false;
                // Actual usage also needs the managers and is checked before the lineup types, so
                // it has to be off for this message to be reached.
                o.chkGenBasedOnUsage = false;
            },
            "Must Generate Computer Managers if Lineup Types box is specified", "chkGenComputerMgr"},
        {"only leagues",
            [](FinishOptions& o) {
                // Back to the page's defaults, without any year effect chosen. That fails in the
                // second case but passes here, since the lists matter only while ratings are to be
                // generated.
                o = FinishOptions();
                o.chkAssignImages = o.chkGenRatings = o.chkGenLRSplits = o.chkGenBatterPitcherCells = false;
                o.chkGenComputerMgr = o.chkGenBasedOnUsage = false;
            },
            "", ""},
    };
    for (const auto& c : cases) {
        FinishOptions options = passingOptions();
        c.change(options);
        // New for each case, so no value stored by an earlier one is carried along.
        GenerationInputs inputs;
        const auto problem = validateFinishOptions(options, inputs);
        // No problem is compared as an empty text, which lets passing and failing cases share one
        // table.
        EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.what;
        EXPECT_EQ(problem ? problem->field : QString(), c.field) << c.what;
    }
}

TEST(FinishOptions, ChecksStoreWhatTheyAcceptEvenWhenALaterOneFails)
{
    FinishOptions options = passingOptions();
    options.txtPitcherOut = "1.5";
    options.chkIncludeDH = false; // the last check fails
    GenerationInputs inputs;
    // A result that is set means a problem was found, so this asserts that the checks fail.
    ASSERT_TRUE(validateFinishOptions(options, inputs));
    // These come from the page's default texts, read before the failing lineup check was reached.
    EXPECT_DOUBLE_EQ(inputs.SplitLHBvsLHP, -0.125);
    EXPECT_DOUBLE_EQ(inputs.SplitRHBvsLHP, 0.065);
    EXPECT_DOUBLE_EQ(inputs.GenPAFactor, 0.892);
    EXPECT_DOUBLE_EQ(inputs.GenPitcherOutFactor, 1.5);

    // A check whose box is cleared stores nothing.
    options = passingOptions();
    // Everything that depends on the cells is cleared with them, otherwise one of the later checks
    // would fail first.
    options.chkGenBatterPitcherCells = options.chkAssignImages = options.chkGenComputerMgr = false;
    options.chkGenBasedOnUsage = options.chkIncludeDH = false;
    // A value that would be accepted if it were read, so only the cleared box can keep it from
    // being stored.
    options.txtPAFactor = "0.5";
    // Without this the 0.892 of the first run would still be there and the comparison with the
    // default would mean nothing.
    inputs = {};
    EXPECT_FALSE(validateFinishOptions(options, inputs));
    EXPECT_DOUBLE_EQ(inputs.GenPAFactor, GenerationInputs().GenPAFactor);
}

TEST(FinishOptions, YearEffectListsAndTheSuggestedFactor)
{
    // Declared before the program, so the folder is removed only after the program has been
    // destroyed.
    TestDataFolder folder;
    auto program = folder.makeProgram();
    Database& common = *program->CommonDb;

    LahmanImportResults both;
    both.ImportHasAL = both.ImportHasNL = true;
    YearEffectLists lists = LoadYearEffectLists(common, both);
    EXPECT_EQ(lists.filledLists, 2);
    EXPECT_EQ(lists.visible, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(
        lists.captions, (std::array<QString, 3>{"Set AL Year Effect", "Set NL Year Effect", "Select Year Effect"}));
    // There is one set of items for all lists: the AL and the NL eras are both in it, whatever the
    // caption of a list says.
    QStringList names;
    for (const auto& item : lists.items)
        names << item.EraName;
    EXPECT_TRUE(names.contains("1985 AL") && names.contains("1985 NL")) << names.join(", ").toStdString();

    LahmanImportResults mixed = both;
    // With teams from different years no single AL or NL year fits, so one list with the general
    // caption is left.
    mixed.ImportSameYear = false;
    lists = LoadYearEffectLists(common, mixed);
    EXPECT_EQ(lists.visible, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(lists.captions[0], "Select Year Effect");

    // Carries the factor of each list from call to call, so the order of the calls below matters.
    std::array<double, 3> factors{};
    // The list number counts from 1 and the array from 0: list 2 is factors[1]. Nothing else is
    // filled yet.
    EXPECT_EQ(LoadPAFactor(common, factors, 2, eraId(common, "1985 NL")), "0.95");
    // Asked while list 2 still has its factor, so the suggestion takes both into account; the same
    // call gives 0.894 further down, once that factor is gone.
    EXPECT_EQ(LoadPAFactor(common, factors, 1, eraId(common, "1985 AL")), "0.892");
    // An unknown era gives no suggestion and also sets the list's factor back to 0, so an earlier
    // choice does not linger in later suggestions.
    EXPECT_EQ(LoadPAFactor(common, factors, 2, 9999), std::nullopt);
    EXPECT_EQ(factors[1], 0);
    EXPECT_EQ(LoadPAFactor(common, factors, 1, eraId(common, "1985 AL")), "0.894");

    // Eras whose averages are all 0 are not offered. With none left to offer, all three lists are
    // shown with the general caption, although both leagues were imported.
    common.execute("UPDATE ZOLTYears SET HitAvg = 0, SinglesAvg = 0, DoublesAvg = 0, TriplesAvg = 0, HRAvg = 0");
    lists = LoadYearEffectLists(common, both);
    EXPECT_TRUE(lists.items.empty());
    EXPECT_EQ(lists.visible, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(lists.captions[0], "Select Year Effect");
}
