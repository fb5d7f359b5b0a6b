// The league rules window driven through its controls: what it shows of the stored rules, the
// rule boxes that depend on each other, the rest block, Save with its checks, Cancel's question,
// and the refusal of tables it cannot show.
#include "settings/rules/windows/frmSettingsLeague.h"
#include "RulesRig.h"

#include "data/DataErrors.h"
#include "platform/forms/CommandButton.h"
#include "support/DatabaseDump.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Opens the rules window on a real test season, clicks its controls and compares three things:
// what the window shows, what the database holds and what the program's loaded rules say. Tests
// that change stored rules directly call CheckActiveSeason before opening, so that the loaded
// rules follow. Leaving the window ends in one of two places, the main menu or the leagues' era
// choice, counted by menu.returns and setYearOpened. The era choice is replaced by an empty
// widget, so its own effects, such as clearing the flag, do not happen here.
struct SettingsLeagueTest : ::testing::Test, RulesRig {
    QPointer<frmSettingsLeague> window;
    int setYearOpened = 0;

    ~SettingsLeagueTest() override { delete window.data(); }

    void open()
    {
        window = new frmSettingsLeague(*program, [this](Program&) {
            ++setYearOpened;
            auto* shown = new QWidget;
            shown->setAttribute(Qt::WA_DeleteOnClose);
            return shown;
        });
        window->show();
    }
    QCheckBox* box(const char* name) { return window->ruleBox(QString::fromLatin1(name)); }
    QComboBox* list(const char* name)
    {
        auto* found = window->findChild<QComboBox*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // A user's pick in a list.
    void pick(QComboBox* target, int position)
    {
        // Changing the index alone does not emit activated, so the signal that a user's choice
        // would cause follows by hand.
        target->setCurrentIndex(position);
        emit target->activated(position);
    }
    // The item must be spelled as in the list: findText gives -1 for an unknown text, and the pick
    // would then clear the selection.
    void pick(const char* name, const QString& item) { pick(list(name), list(name)->findText(item)); }
    void press(CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The window may already be deleted or merely hidden after closing, so the pointer is tested
    // before the visibility.
    bool stillOpen() { return !window.isNull() && window->isVisible(); }
};

} // namespace

TEST_F(SettingsLeagueTest, OpensOnTheStoredRulesUnchanged)
{
    // Covers a letter, a blank letter and the lowest rating in one row. The reload below brings
    // them into the program's rules before the window opens.
    db().execute("UPDATE LeagueRules SET COutOfPosErrorRating = 'N', CFOutOfPosErrorRating = ' ', OFOutOfPos = -25");
    CheckActiveSeason(*program);
    open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - League Rules and Settings:  Rules 1985 Season");
    EXPECT_TRUE(closeMenuRemoved(window));
    EXPECT_FALSE(window->cmdSave->isEnabled()) << "nothing changed yet";
    EXPECT_FALSE(box("chkLeagueDH")->isChecked());
    EXPECT_TRUE(box("chkDHHomeTeam")->isChecked());
    EXPECT_TRUE(box("chkPitcherStamina")->isChecked());
    EXPECT_FALSE(box("chkDefEra")->isChecked());
    EXPECT_EQ(window->ruleLabel("chkBatterBBSORating")->text(), "Use Batter BB/SO Rating");
    EXPECT_TRUE(box("chkFactorActualUsage")->isHidden()) << "a season without actual statistics";
    EXPECT_TRUE(window->ruleLabel("chkFactorActualUsage")->isHidden());
    EXPECT_EQ(window->cmbRelieverMaxIP->currentText(), "5.0");
    EXPECT_EQ(window->cmbRelieverMaxIP->count(), 44);
    // The maximum of 15 outs gives items "0" to "5.0", 16 in all; starters keep the full 47
    // whatever the maximum.
    EXPECT_EQ(list("cmbIPToR3")->count(), 16) << "relievers' lists up to the reliever maximum";
    EXPECT_EQ(list("cmbIPToS3")->count(), 47);
    EXPECT_EQ(list("cmbIPToR3")->currentText(), "5.0");
    EXPECT_EQ(list("cmbIPFromS4")->currentText(), "12.0");
    EXPECT_EQ(list("cmbIPToS4")->currentText(), "15+");
    EXPECT_EQ(list("cmbDaysS4")->currentText(), "4");
    EXPECT_EQ(list("cmbIPFromR4")->currentIndex(), -1) << "a blank rest line";
    EXPECT_EQ(list("cmbCOutOfPos")->currentText(), "-10");
    EXPECT_EQ(list("cmbOFOutOfPos")->currentText(), "-25");
    EXPECT_EQ(list("cmbCOutOfPosER")->currentText(), "N");
    EXPECT_EQ(list("cmbCFOutOfPosER")->currentIndex(), -1) << "a blank letter selects nothing";
    EXPECT_EQ(list("cmbIFOutOfPosER")->count(), 23);

    // The dump is compared as a whole, so a write to any table by Cancel would show, not just one
    // to the rules.
    const QString before = dumpDatabase(db());
    press(window->cmdCancel);
    EXPECT_TRUE(boxes().shown.empty()) << "Cancel without changes asks nothing";
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(menu.returns, 1);
    EXPECT_EQ(dumpDatabase(db()), before);
}

TEST_F(SettingsLeagueTest, ASeasonWithActualStatisticsOffersActualUsage)
{
    // The statistics must be there before the window opens, since the box is shown or hidden by
    // then.
    insertRow(
        db(), "INSERT INTO LahmanBatting (playerID, AB, H, vsLeftAB, vsRightAB) VALUES ('a', 100, 30, 40, 60)", {});
    insertRow(db(), "INSERT INTO LahmanPitching (playerID, IPOuts) VALUES ('b', 300)", {});
    open();
    EXPECT_FALSE(box("chkFactorActualUsage")->isHidden());
    EXPECT_TRUE(box("chkFactorActualUsage")->isChecked()) << "the template's rule";
}

TEST_F(SettingsLeagueTest, BoxesThatDependOnEachOther)
{
    open();
    // The stamina rule starts ticked, so this click takes it off; otherwise the next click could
    // not show that the moderate level ticks it again.
    box("chkPitcherStamina")->click();
    box("chkPitcherStaminaSecondary")->click();
    EXPECT_TRUE(box("chkPitcherStamina")->isChecked()) << "the moderate level ticks the stamina rule";
    box("chkPitcherStamina")->click();
    EXPECT_FALSE(box("chkPitcherStaminaSecondary")->isChecked()) << "and goes with it";
    EXPECT_TRUE(window->cmdSave->isEnabled());

    // Neither era kind is in use at this point, so no league can hold an era of the other kind and
    // nothing has to be chosen again.
    box("chkDefEra")->click();
    EXPECT_TRUE(box("chkDefEra")->isChecked());
    EXPECT_FALSE(program->flags.SetYearFromLeagueRules) << "no era kind was in use: no switch";
    // Defensive eras are ticked by now, so this click replaces one kind with the other and sets
    // the flag.
    box("chkYearEffects")->click();
    EXPECT_FALSE(box("chkDefEra")->isChecked());
    EXPECT_TRUE(program->flags.SetYearFromLeagueRules) << "a switch of era kind";
    box("chkYearEffects")->click();
    EXPECT_FALSE(box("chkYearEffects")->isChecked());
    EXPECT_FALSE(box("chkDefEra")->isChecked()) << "unticking one leaves both unticked";
    EXPECT_TRUE(program->flags.SetYearFromLeagueRules) << "the switch stays until the window is left";

    // Both era boxes are unticked, yet the flag from the earlier switch still sends Save to the
    // era choice instead of the main menu.
    press(window->cmdSave);
    EXPECT_EQ(setYearOpened, 1) << "the leagues choose their eras again";
    EXPECT_EQ(menu.returns, 0);
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(storedRule("PitcherStamina").toInt64(), 0);
    EXPECT_EQ(storedRule("PitcherStaminaSecondary").toInt64(), 0);
    // Defensive eras are switched off with -1, whereas year effects use 0.
    EXPECT_EQ(storedRule("DefChartEraID").toInt64(), -1);
}

TEST_F(SettingsLeagueTest, StoredRulesWithBothEraKindsOpenAsASwitch)
{
    // The boxes exclude each other, so the window has to settle on one kind: defensive eras win,
    // and the flag is set on opening, before any click.
    db().execute("UPDATE LeagueRules SET UseYearEffects = 1, DefChartEraID = 1");
    CheckActiveSeason(*program);
    // The test folder has no eras file, which the activation tells: not this test's concern.
    boxes().shown.clear();
    open();
    EXPECT_TRUE(box("chkDefEra")->isChecked());
    EXPECT_FALSE(box("chkYearEffects")->isChecked());
    EXPECT_TRUE(program->flags.SetYearFromLeagueRules);
    press(window->cmdCancel);
    // Settling on one kind does not count as a change by the user, so Cancel leaves without asking
    // and also takes the flag back.
    EXPECT_TRUE(boxes().shown.empty()) << "nothing changed: no question";
    EXPECT_FALSE(program->flags.SetYearFromLeagueRules);
    EXPECT_EQ(menu.returns, 1);
}

// A person who goes from one kind of era to the other by unticking the first box and then ticking
// the other never clicks a box while the other is ticked; the leagues' eras, chosen for the first
// kind, must still be chosen again (a year effect's number read as a defensive era's played the
// 1998 AL under the 19th century's fielding and stopped the NL's games on a missing era).
TEST_F(SettingsLeagueTest, UntickingOneEraKindThenTickingTheOtherSendsTheLeaguesToChooseAgain)
{
    // The first two rows go from one kind to the other in both directions and must open the era
    // choice once. The third only unticks year effects: no second kind follows, so the choice
    // stays closed and both rules are stored as off.
    const struct {
        const char* stored;
        const char* unticked;
        const char* ticked; // nothing: only the first kind is left
        int chooserOpened;
        qint64 defChartEraID;
        qint64 useYearEffects;
    } cases[] = {
        {"UseYearEffects = 1, DefChartEraID = -1", "chkYearEffects", "chkDefEra", 1, 1, 0},
        {"UseYearEffects = 0, DefChartEraID = 1", "chkDefEra", "chkYearEffects", 1, -1, 1},
        {"UseYearEffects = 1, DefChartEraID = -1", "chkYearEffects", nullptr, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unticked) + " then " + (c.ticked ? c.ticked : "nothing"));
        db().execute(QStringLiteral("UPDATE LeagueRules SET %1").arg(QLatin1String(c.stored)));
        CheckActiveSeason(*program);
        boxes().shown.clear();
        // The counter runs on through the whole test, so each case starts it at zero to compare
        // its own openings only.
        setYearOpened = 0;
        // The window of the previous case is closed but may not be deleted yet. It has to go
        // before open() overwrites the only pointer to it.
        delete window.data();
        open();
        box(c.unticked)->click();
        if (c.ticked)
            box(c.ticked)->click();
        press(window->cmdSave);
        EXPECT_FALSE(stillOpen());
        EXPECT_EQ(setYearOpened, c.chooserOpened);
        EXPECT_EQ(storedRule("DefChartEraID").toInt64(), c.defChartEraID);
        EXPECT_EQ(storedRule("UseYearEffects").toInt64(), c.useYearEffects);
        // The empty widget does not clear the flag on leaving as the era window does, and a flag
        // left set would make the next case look like a switch.
        program->flags.SetYearFromLeagueRules = false;
    }
}

TEST_F(SettingsLeagueTest, SaveStoresTheRulesAndTheProgramPlaysByThem)
{
    open();
    box("chkLeagueDH")->click();
    pick("cmbCOutOfPos", "-3");
    pick("cmbCFOutOfPosER", "J");
    pick("cmbDaysS1", "5");
    press(window->cmdSave);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(menu.returns, 1);
    EXPECT_EQ(setYearOpened, 0);
    // A ticked rule is 1 in the database but -1 in the program's rules, as checked below.
    EXPECT_EQ(storedRule("LeagueDH").toInt64(), 1);
    EXPECT_EQ(storedRule("COutOfPos").toInt64(), -3);
    EXPECT_EQ(storedRule("CFOutOfPosErrorRating").toText(), "J");
    // The rows are sorted by type, five relievers first, so element 5 is starter 1. Only its days
    // changed, from 1 to 5.
    EXPECT_EQ(storedRestRows()[5], "S 0-5:5");
    EXPECT_EQ(program->rules.LeagueDH, -1) << "the program's rules are the stored ones";
    EXPECT_EQ(program->rules.PitcherRestRows[5].RestDays, 5);
}

// The games play a stored reliever maximum of none as 15 outs; the window shows and keeps that.
TEST_F(SettingsLeagueTest, AStoredRelieverMaximumOfNoneOpensAsTheFifteenOutsTheGamesPlayBy)
{
    // Zero and a negative number both count as none. The reload already turns them into 15 in the
    // program's rules, while the stored row keeps its value until a save.
    for (const int stored : {0, -5}) {
        db().execute(QStringLiteral("UPDATE LeagueRules SET RelieverMaxIPOuts = %1").arg(stored));
        CheckActiveSeason(*program);
        EXPECT_EQ(program->rules.RelieverMaxIPOuts, 15) << stored;
        open();
        EXPECT_EQ(window->cmbRelieverMaxIP->currentText(), "5.0") << stored;
        EXPECT_EQ(list("cmbIPToR3")->currentText(), "5.0") << stored;
        // Save is disabled until something changes, so any click will do. In the second round it
        // unticks what the first round stored, which is a change as well.
        box("chkLeagueDH")->click();
        press(window->cmdSave);
        EXPECT_TRUE(boxes().shown.empty()) << stored << ": the save is not refused";
        EXPECT_FALSE(stillOpen()) << stored;
        // The save writes every out of the shown maximum back, so the stored 0 or -5 is replaced
        // although nobody touched that list.
        EXPECT_EQ(storedRule("RelieverMaxIPOuts").toInt64(), 15) << stored;
        boxes().shown.clear();
        delete window.data();
    }
}

TEST_F(SettingsLeagueTest, TheRestBlockRefillsAndChecksBeforeASave)
{
    open();
    // "4.2" is 14 outs, which leaves 15 items. Reliever 3 ran from 12 to 15, so its To drops to 14
    // and its From stays at "4.0".
    pick("cmbRelieverMaxIP", "4.2");
    EXPECT_EQ(list("cmbIPToR3")->count(), 15);
    EXPECT_EQ(list("cmbIPToR3")->currentText(), "4.2") << "pulled down to the new maximum";
    EXPECT_EQ(list("cmbIPFromR3")->currentText(), "4.0");
    // "1.0" is 3 outs, so every larger reliever position drops to 3. Reliever 1 becomes 0 to 3 and
    // reliever 2 becomes 3 to 3, but it would have to start at 4, and the save below is refused at
    // its From list.
    pick("cmbRelieverMaxIP", "1.0");
    EXPECT_EQ(list("cmbIPFromR1")->count(), 4);

    const QString before = dumpDatabase(db());
    press(window->cmdSave);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text, "Invalid IP Range - Must be 1/3 Inning greater than previous To Setting.");
    EXPECT_EQ(boxes().last().title, "League Rules/Settings");
    EXPECT_EQ(boxes().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(window->focusWidget(), list("cmbIPFromR2")) << "relievers 2 must now start after 1.0";
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(dumpDatabase(db()), before) << "a refused save stores nothing";

    // The defaults have to bring back the maximum too: reliever 3 ends at 15 outs, an item that
    // lists of four entries do not have.
    press(window->cmdRestDefaults);
    EXPECT_EQ(window->cmbRelieverMaxIP->currentText(), "5.0");
    EXPECT_EQ(list("cmbIPToR3")->currentText(), "5.0");
    // 11 outs are three innings and two outs.
    EXPECT_EQ(list("cmbIPToS2")->currentText(), "3.2");
    EXPECT_EQ(list("cmbIPFromR4")->currentIndex(), -1);
    EXPECT_EQ(list("cmbDaysS5")->currentIndex(), -1);
    EXPECT_TRUE(window->cmdSave->isEnabled());

    // The answer must be queued before the click, because the question is asked and answered while
    // the click is handled.
    boxes().answerNext(MsgAnswer::No);
    press(window->cmdCancel);
    EXPECT_EQ(boxes().last().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dumpDatabase(db()), before) << "No leaves the stored rules";
    // The edits lived in the window only; the program's rules never took the lower maximum.
    EXPECT_EQ(program->rules.RelieverMaxIPOuts, 15);
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(SettingsLeagueTest, CancelAsksAndItsYesChecksTheRestLinesToo)
{
    open();
    // Two clicks bring the box back to its stored value, so a comparison of values would find
    // nothing to save.
    box("chkInjuries")->click();
    box("chkInjuries")->click();
    boxes().answerNext(MsgAnswer::Cancel);
    press(window->cmdCancel);
    ASSERT_EQ(boxes().shown.size(), 1u) << "ticking and unticking again still counts as a change";
    EXPECT_EQ(boxes().last().text,
        "League Rules/Settings have changed. Do you want to save your changes?\nClick Yes to save changes. Click "
        "Cancel to remain on this screen.\nClick No to leave this screen and discard changes.");
    EXPECT_EQ(boxes().last().icon, MsgIcon::Question);
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::SaveChanges));
    EXPECT_TRUE(stillOpen());

    // To becomes 1 out and From 3 outs, so the line ends before it starts.
    pick("cmbIPToS1", "0.1");
    pick("cmbIPFromS1", "1.0");
    boxes().answerNext(MsgAnswer::Yes);
    press(window->cmdCancel);
    EXPECT_EQ(boxes().last().text, "Invalid IP Range - Must be equal or greater than From Setting.");
    EXPECT_EQ(window->focusWidget(), list("cmbIPToS1"));
    EXPECT_TRUE(stillOpen()) << "Yes stores nothing the checks refuse";
    EXPECT_EQ(storedRestRows()[5], "S 0-5:1");

    // Restores the 0 to 5 outs of starter 1 ("1.2" is 5 outs), so starter 2, which starts at 6,
    // follows on again.
    pick("cmbIPFromS1", "0");
    pick("cmbIPToS1", "1.2");
    // The third click in all, so the box now differs from the stored rule and the save has
    // something to show.
    box("chkInjuries")->click();
    boxes().answerNext(MsgAnswer::Yes);
    press(window->cmdCancel);
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(storedRule("UseYellowXInjuryChart").toInt64(), 0);
    EXPECT_EQ(program->rules.UseYellowXInjuryChart, 0);
    EXPECT_EQ(menu.returns, 1);
}

TEST_F(SettingsLeagueTest, ADatabaseFailureIsReportedAndTheWindowKeepsItsChanges)
{
    // The trigger makes SQLite abort the update of the rules row, which stands for any failure
    // while saving.
    db().execute("CREATE TRIGGER fail_rules BEFORE UPDATE ON LeagueRules BEGIN SELECT RAISE(ABORT, 'refused'); END");
    open();
    box("chkLeagueDH")->click();
    press(window->cmdSave);
    ASSERT_EQ(boxes().shown.size(), 1u) << "the error report";
    EXPECT_TRUE(stillOpen());
    EXPECT_TRUE(box("chkLeagueDH")->isChecked());
    EXPECT_TRUE(window->cmdSave->isEnabled());
    // Neither the database nor the program's rules may take over a save that failed; the tick
    // remains in the window only, ready for another try.
    EXPECT_EQ(storedRule("LeagueDH").toInt64(), 0);
    EXPECT_EQ(program->rules.LeagueDH, 0);
    EXPECT_EQ(menu.returns, 0);
}

TEST_F(SettingsLeagueTest, TablesItCannotShowAreADataError)
{
    // One row fewer than the ten the rest block needs. The rules are not reloaded, so opening the
    // window must itself read the table to find this.
    db().execute("DELETE FROM PitcherRestSettings WHERE RestID = 10");
    // The empty function is enough here, because the refusal comes before any window exists that
    // could call it.
    EXPECT_EQ(openLeagueRulesWindow(*program, {}), nullptr);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text, LeagueRulesDataErrorText);
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::Warning));
}
