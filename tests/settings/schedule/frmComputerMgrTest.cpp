// The computer manager's window: the stored tendencies shown, a change saved or asked about on
// leaving, another team, the generation's box rules and a generation, and the team screen that
// opens it and takes it back.
#include "ManagerWindowRig.h"

#include "league/team/windows/TeamLineupPanel.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/CommandButton.h"
#include "settings/schedule/ComputerManagerSettings.h"
#include "settings/schedule/windows/frmComputerMgr.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

namespace {

class ComputerMgrWindowTest : public ManagerWindowTest {
protected:
    frmComputerMgr& open()
    {
        window = new frmComputerMgr(*program, [this](bool generated) {
            ++returns;
            generatedOnReturn = generated;
        });
        window->show();
        return *window;
    }
    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    ~ComputerMgrWindowTest() override { delete window.data(); }

    // The home batters of these keys released, then the manager generated with DH lineups.
    frmComputerMgr& generateWithout(const QStringList& keys)
    {
        for (const QString& key : keys)
            db().execute("UPDATE ZOLTBatters SET NoLongerWithTeam = -1 WHERE playerID = ?", {home.batters.at(key)});
        LoadTeamBatters(*program);
        frmComputerMgr& w = open();
        w.chkIncludeDH->click();
        messages().answerNext(MsgAnswer::Yes);
        w.chkGenerateMgr->click();
        return w;
    }

    QPointer<frmComputerMgr> window;
    int returns = 0;
    bool generatedOnReturn = false;
};

using SmallScreenComputerMgrWindow = ComputerMgrWindowTest;

} // namespace

TEST_F(SmallScreenComputerMgrWindow, EveryCaptionReadsWhole)
{
    frmComputerMgr& w = open();
    const QStringList unreadable = unreadableTexts(w);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

TEST_F(ComputerMgrWindowTest, TheStoredTendenciesShowAndCancelAsksNothing)
{
    db().execute("UPDATE ComputerManager SET Bunting = 2, BaseStealing = 2, BaseRunning = 2, PinchHitting = 2, "
                 "PinchRunning = 2, RelieverUsage = 2, DefensiveSubs = 2");
    frmComputerMgr& w = open();
    EXPECT_EQ(w.windowTitle(), "Tarquel Baseball - Computer Manager: Home Club");
    for (QComboBox* list :
        {w.cmbBunting, w.cmbStealing, w.cmbRunning, w.cmbPinchHit, w.cmbPinchRun, w.cmbRelief, w.cmbDefSubs})
        EXPECT_EQ(list->currentText(), "Average") << list->objectName().toStdString();
    EXPECT_EQ(w.cmbBunting->itemText(0), "Aggressive");
    EXPECT_EQ(w.cmbRelief->itemText(2), "Less Often");
    EXPECT_EQ(w.cmbTeams->currentText(), "Home Club (HOM)");
    EXPECT_FALSE(w.chkSave->isEnabled());
    EXPECT_TRUE(w.chkGenerateMgr->isEnabled());
    EXPECT_FALSE(w.chkGenBasedOnUsage->isVisibleTo(&w)) << "the team has no actual statistics";
    EXPECT_TRUE(w.chkGenLineups->isChecked());
    EXPECT_FALSE(w.chkIncludeDH->isChecked());

    const auto before = messages().shown.size();
    w.chkCancel->click();
    EXPECT_EQ(messages().shown.size(), before);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(generatedOnReturn);
}

TEST_F(ComputerMgrWindowTest, AChangeIsSavedOrAskedAboutOnLeaving)
{
    frmComputerMgr& w = open();
    choose(w.cmbPinchHit, 2);
    EXPECT_TRUE(w.chkSave->isEnabled());
    w.chkSave->click();
    EXPECT_EQ(db().scalar("SELECT PinchHitting FROM ComputerManager WHERE teamID = 'HOM'").toLong(), 3);
    EXPECT_FALSE(w.chkSave->isEnabled());

    // Another team: the question titled "Computer Manager"; Cancel stays on the team.
    choose(w.cmbBunting, 0);
    messages().answerNext(MsgAnswer::Cancel);
    choose(w.cmbTeams, w.cmbTeams->findData(visitors.teamIdx));
    EXPECT_EQ(messages().last().title, "Computer Manager");
    EXPECT_EQ(messages().last().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(w.cmbTeams->currentText(), "Home Club (HOM)");
    EXPECT_EQ(program->roster.CurrentTeamID, "HOM");
    // Yes saves, then shows the other team.
    messages().answerNext(MsgAnswer::Yes);
    choose(w.cmbTeams, w.cmbTeams->findData(visitors.teamIdx));
    EXPECT_EQ(db().scalar("SELECT Bunting FROM ComputerManager WHERE teamID = 'HOM'").toLong(), 1);
    EXPECT_EQ(program->roster.CurrentTeamID, "VIS");
    EXPECT_EQ(w.windowTitle(), "Tarquel Baseball Computer Manager:  Visiting Club");

    // Cancel asks under its own title; No leaves without writing, back on the team of the opening.
    choose(w.cmbDefSubs, 0);
    messages().answerNext(MsgAnswer::No);
    w.chkCancel->click();
    EXPECT_EQ(messages().last().title, "Computer Manager Information");
    EXPECT_NE(db().scalar("SELECT DefensiveSubs FROM ComputerManager WHERE teamID = 'VIS'").toLong(), 1);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(program->roster.CurrentTeamID, "HOM");
    EXPECT_EQ(program->roster.CurrentTeamIdx, home.teamIdx);
}

TEST_F(ComputerMgrWindowTest, GenerateChecksItsBoxesAndThenWritesTheGeneratedManager)
{
    frmComputerMgr& w = open();
    w.chkGenerateMgr->click();
    EXPECT_EQ(messages().last().text, "Please specify a Lineup Type box to Generate Lineups");
    EXPECT_EQ(messages().last().title, "Generate Computer Manager");

    w.chkIncludeDH->click();
    w.chkDHAndNoDH->click();
    EXPECT_FALSE(w.chkIncludeDH->isChecked()) << "the lineup kinds exclude each other";
    messages().answerNext(MsgAnswer::No);
    w.chkGenerateMgr->click();
    EXPECT_TRUE(messages().last().text.endsWith("Click No to retain existing Computer Manager."));
    EXPECT_EQ(returns, 0);

    messages().answerNext(MsgAnswer::Yes);
    w.chkGenerateMgr->click();
    EXPECT_EQ(messages().last().text, "Computer Manager has been Generated.");
    const auto stored = LoadComputerManager(db(), "HOM");
    ASSERT_TRUE(stored);
    EXPECT_EQ(w.tendencies(), *stored);
    EXPECT_EQ(w.cmbRelief->currentIndex(), stored->CompMgrRelieverUsage - 1);
    EXPECT_FALSE(w.chkSave->isEnabled());
    w.chkCancel->click();
    EXPECT_TRUE(generatedOnReturn);
}

TEST_F(ComputerMgrWindowTest, TheTeamScreenOpensBothWindowsAndTakesThemBack)
{
    program->flags.OpenedFromMainMenu = true;
    QPointer<frmTeam> team = new frmTeam(*program);
    team->show();
    ASSERT_TRUE(team->chkCompMgr->isEnabled());
    team->chkCompMgr->click();
    auto* manager = qobject_cast<frmComputerMgr*>(shown("frmComputerMgr"));
    ASSERT_TRUE(manager);
    EXPECT_FALSE(team->isEnabled());
    manager->chkDHAndNoDH->click();
    messages().answerNext(MsgAnswer::Yes);
    manager->chkGenerateMgr->click();
    manager->chkCancel->click();
    EXPECT_TRUE(team->isEnabled());
    EXPECT_TRUE(team->lineupEditor().optLineups->isChecked()) << "the generated lineups are shown";

    // Unsaved lineup edits are asked about first: Cancel stays on the screen.
    ASSERT_TRUE(team->lineupEditor().chkScheduleLineup->isEnabled());
    team->setLineupsChanged(true);
    messages().answerNext(MsgAnswer::Cancel);
    team->lineupEditor().chkScheduleLineup->click();
    EXPECT_EQ(messages().last().title, "Team Lineups and Depth");
    EXPECT_FALSE(shown("frmScheduleLineup"));
    messages().answerNext(MsgAnswer::No);
    team->lineupEditor().chkScheduleLineup->click();
    EXPECT_FALSE(team->lineupsChanged());
    QWidget* scheduled = shown("frmScheduleLineup");
    ASSERT_TRUE(scheduled);
    EXPECT_FALSE(team->isEnabled());
    scheduled->findChild<CommandButton*>("chkCancel")->click();
    EXPECT_TRUE(team->isEnabled());
    EXPECT_EQ(program->roster.CurrentTeamID, "HOM");
    delete team.data();
}

TEST_F(ComputerMgrWindowTest, AGenerationThatLeavesALineupShortSaysWhatItCouldNotDo)
{
    // Eight batters left: no lineup with the DH can be filled, and with every batter a starter
    // nobody is left to pinch-hit.
    QStringList released;
    for (const auto& [key, id] : home.batters)
        if (!QStringList{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}.contains(key))
            released << key;
    generateWithout(released);
    const QString text = messages().last().text;
    EXPECT_TRUE(text.startsWith("Computer Manager has been Generated.")) << text.toStdString();
    EXPECT_TRUE(text.contains("has only 8 of its 9 positions filled")) << text.toStdString();
    EXPECT_TRUE(text.contains("HOM: the PH depth chart has nobody in it.")) << text.toStdString();
}

TEST_F(ComputerMgrWindowTest, AGenerationThatLeavesADepthChartEmptyNamesIt)
{
    // No catcher left: the lineups are filled from the others, the catcher's chart stays empty.
    frmComputerMgr& w = generateWithout({"C", "C2"});
    const QString text = messages().last().text;
    EXPECT_TRUE(text.startsWith("Computer Manager has been Generated.")) << text.toStdString();
    EXPECT_TRUE(text.contains("HOM: the C depth chart has nobody in it.")) << text.toStdString();
    EXPECT_FALSE(text.contains("the 1B depth chart")) << text.toStdString();

    // Without the depth charts in the run their state is not the generation's to tell.
    w.chkGenDepth->click();
    messages().answerNext(MsgAnswer::Yes);
    w.chkGenerateMgr->click();
    EXPECT_FALSE(messages().last().text.contains("depth chart")) << messages().last().text.toStdString();
}

// A generation that writes nothing (the club's manager row gone meanwhile) says so and leaves the
// window as it was: a tendency changed and not yet saved stays shown, with Save offered for it.
TEST_F(ComputerMgrWindowTest, AGenerationThatWritesNothingKeepsTheUnsavedTendencies)
{
    frmComputerMgr& w = open();
    choose(w.cmbPinchHit, 2);
    const ManagerTendencies shown = w.tendencies();
    db().execute("DELETE FROM ComputerManager WHERE teamID = 'HOM'");
    w.chkIncludeDH->click();
    messages().answerNext(MsgAnswer::Yes);
    w.chkGenerateMgr->click();
    EXPECT_EQ(messages().last().text, "Computer Manager data error - contact Tarquel");
    EXPECT_EQ(w.cmbPinchHit->currentIndex(), 2);
    EXPECT_EQ(w.tendencies(), shown);
    EXPECT_TRUE(w.chkSave->isEnabled());
    messages().answerNext(MsgAnswer::No);
    w.chkCancel->click();
    EXPECT_EQ(messages().last().title, "Computer Manager Information") << "leaving asks about the change";
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(generatedOnReturn);
}
