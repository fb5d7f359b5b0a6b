// The team screen's lineup editor offscreen: the lineup-type options, drops from the roster
// views and within the grid, Del, positions, naming and copying with their messages, the lineup
// details, and the save and its questions.
#include "league/organiser/OrganiserWindowRig.h"

#include "data/roster/Lineups.h"
#include "game/windows/frmViewLineup.h"
#include "league/team/SaveTeamLineups.h"
#include "league/team/windows/TeamLineupPanel.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/GridView.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The lineup grid has the row's number, by which a row is dragged, in column 1, the name in 2 and
// the position in 3. The roster views have the name in column 2 as well.
constexpr int NameCol = 2;
constexpr int LabelCol = 1;

class TeamLineupEditorTest : public OrganiserWindowTest {
protected:
    // Players and lineup rows go into the database first, then the season and the team are set in
    // program, and the window is built last so that it finds them.
    TeamLineupEditorTest()
    {
        season.update("ZOLTBatters", "playerName", "Rod Carew", {{"Pos1", "1B"}, {"DefText", "1B3"}});
        boone = season.addBatter("CAL", "Bob Boone", {{"lgIdx", 1}, {"Pos1", "C "}, {"DefText", "C 1"}});
        grich = season.addBatter("CAL", "Bobby Grich", {{"lgIdx", 1}, {"Pos1", "2B"}, {"DefText", "2B2"}});
        // The team's lineup rows must exist, because a save updates them and is refused when the
        // row of a record is missing.
        CreateTeamLineups(*db, "CAL");
        CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = true;
        program->roster.CurrentTeamIdx = cal;
        program->settings.DefaultChartType = QStringLiteral(" ");
        team = new frmTeam(*program);
        team->show();
        carew = idOf("Rod Carew");
        witt = db->scalar("SELECT playerID FROM ZOLTPitchers WHERE playerName = 'Mike Witt'").toLong();
    }

    TeamLineupPanel& editor() { return team->lineupEditor(); }
    // The roster tabs switch between three grids, and a drag must start in the one visible. With
    // none visible grdPlayers is returned, so the callers need no null check.
    GridView* shownRoster()
    {
        for (GridView* grid : {team->grdPlayers, team->grdProb, team->grdResults})
            if (grid->isVisible())
                return grid;
        return team->grdPlayers;
    }
    qint32 idOf(const QString& name)
    {
        return db->scalar("SELECT playerID FROM ZOLTBatters WHERE playerName = ?", {name}).toLong();
    }
    // Scrolls first, because visualRect gives a place outside the viewport for a cell that is
    // scrolled away, and a press there would miss it.
    static QPoint cellCentre(GridView* grid, int row, int col)
    {
        grid->scrollTo(grid->model()->index(row, col));
        return grid->visualRect(grid->model()->index(row, col)).center();
    }
    // Presses the player's name in the roster view shown and lets go over a row of the lineup
    // grid; the release goes to the roster view, which holds the mouse.
    void dragFromRoster(const QString& name, int lineupRow)
    {
        GridView* roster = shownRoster();
        // Row 0 is the heading, so the search starts at 1. It ends at rows() if the name is
        // missing, which the ASSERT reports before the mouse is pressed.
        int row = 1;
        while (row < roster->grid().rows() && roster->grid().text(row, NameCol) != name)
            ++row;
        ASSERT_LT(row, roster->grid().rows()) << name.toStdString();
        QWidget* source = roster->viewport();
        GridView* target = editor().grdLineups;
        QTest::mousePress(source, Qt::LeftButton, {}, cellCentre(roster, row, NameCol));
        // The lineup cell is turned into screen coordinates and back into those of the roster's
        // viewport, which gives a point outside that viewport, as in a real drag.
        QTest::mouseRelease(source, Qt::LeftButton, {},
            source->mapFromGlobal(target->viewport()->mapToGlobal(cellCentre(target, lineupRow, NameCol))));
    }
    // Drags a row of the lineup by its number onto another row.
    void dragRow(int from, int to)
    {
        GridView* grid = editor().grdLineups;
        // The press lands on the number column, which picks up the whole row. Both cells lie in
        // one viewport, so no coordinates need converting.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, from, LabelCol));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, to, NameCol));
    }
    QString cell(int row, int col) { return editor().grdLineups->grid().text(row, col); }
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand.
    void chooseLineup(int index)
    {
        QComboBox* list = editor().cmbTeamLineups;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The list works on the grid's current row, so the row is set before the position is chosen.
    void choosePosition(int row, const QString& position)
    {
        editor().grdLineups->setRow(row);
        QComboBox* list = editor().cmbPos;
        const int index = list->findText(position);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Reads the team's rows again and returns the nth record of a type, counted from 0, and of one
    // depth chart if depth is given. The reference points into saved, so the next call makes it
    // invalid.
    const LineupRecord& stored(const QString& type, int nth = 0, const QString& depth = {})
    {
        saved = readTeamLineups(*db, "CAL");
        int seen = 0;
        // The && reaches seen++ only for a record that matches type and depth. With nth 2 two
        // matches are passed over and the third is returned.
        for (const LineupRecord& lineup : saved)
            if (lineup.LineupType == type && (depth.isEmpty() || lineup.DepthType == depth) && seen++ == nth)
                return lineup;
        ADD_FAILURE() << "no " << type.toStdString() << " record";
        return saved.front();
    }

    QPointer<frmTeam> team;
    qint32 carew = 0, boone = 0, grich = 0, witt = 0;
    std::vector<LineupRecord> saved;
};

} // namespace

TEST_F(TeamLineupEditorTest, ALineupIsEditedByDragDropDelAndThePositionListAndSaved)
{
    EXPECT_TRUE(editor().fraLineupType->isVisible());
    EXPECT_FALSE(editor().grdLineups->isVisible()) << "idle until an option is chosen";
    EXPECT_FALSE(editor().Image2->isVisible());
    EXPECT_FALSE(team->chkSave->isEnabled());

    editor().optLineups->click();
    EXPECT_TRUE(editor().grdLineups->isVisible());
    // The drop label's picture beside it, inside the label's row.
    EXPECT_TRUE(editor().Image2->isVisible());
    EXPECT_FALSE(editor().Image2->pixmap().isNull());
    EXPECT_TRUE(editor().lblDrop->geometry().contains(editor().Image2->geometry()));
    EXPECT_TRUE(editor().cmbTeamLineups->isVisible());
    EXPECT_TRUE(team->cmbShowByPos->isVisible()) << "the roster filter on a batter tab";
    EXPECT_EQ(editor().cmbTeamLineups->count(), 50);
    EXPECT_EQ(editor().cmbTeamLineups->itemText(0), "1) ");
    EXPECT_EQ(editor().cmbPos->itemText(0), "P");

    // A drop before a lineup is chosen only warns.
    dragFromRoster("Rod Carew", 1);
    // This warning stays the one message of the whole test: the check at its end shows that the
    // later drops, Del and the save say nothing.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
        "Please use Choose Lineup function before dropping player into a lineup\n(it can be an existing or blank "
        "lineup)");
    EXPECT_EQ(messages()[0].title, "Team Management");
    EXPECT_FALSE(team->lineupsChanged());

    chooseLineup(0);
    EXPECT_EQ(editor().chosenLineupNumber(), 1);
    dragFromRoster("Rod Carew", 1);
    dragFromRoster("Bob Boone", 2);
    EXPECT_EQ(cell(1, NameCol), "Rod Carew");
    EXPECT_EQ(cell(1, 3), "1B") << "his first position";
    // The grid shows the position without its blank; the record saved below holds "C ".
    EXPECT_EQ(cell(2, 3), "C");
    EXPECT_TRUE(team->chkSave->isEnabled());

    // From the pitchers' view a pitcher bats ninth at P and is the lineup's pitcher.
    team->tabRoster->setCurrentIndex(3);
    dragFromRoster("Mike Witt", 9);
    // One drop on row 9 fills two rows: the slot at P and row 10, the lineup's pitcher.
    EXPECT_EQ(cell(9, 3), "P");
    EXPECT_EQ(cell(10, NameCol), "Mike Witt");

    // Row 2 dragged by its number onto row 1: each keeps his position.
    dragRow(2, 1);
    EXPECT_EQ(cell(1, NameCol), "Bob Boone");
    EXPECT_EQ(cell(1, 3), "C");
    EXPECT_EQ(cell(2, NameCol), "Rod Carew");
    EXPECT_EQ(cell(2, 3), "1B");
    choosePosition(2, "DH");
    EXPECT_EQ(cell(2, 3), "DH");

    // Del on the pitcher's name clears his slot and the pitcher row.
    editor().grdLineups->setRow(9);
    // Del acts on the grid's current cell, so the row and the name column are set before the key
    // is sent.
    editor().grdLineups->setCol(NameCol);
    QTest::keyClick(editor().grdLineups, Qt::Key_Delete);
    EXPECT_EQ(cell(9, NameCol), "");
    EXPECT_EQ(cell(10, NameCol), "");

    team->chkSave->click();
    EXPECT_FALSE(team->chkSave->isEnabled());
    EXPECT_FALSE(team->lineupsChanged());
    const LineupRecord& lineup = stored("L");
    EXPECT_EQ(lineup.playerID[0], boone);
    EXPECT_EQ(lineup.Position[0], "C ");
    EXPECT_EQ(lineup.playerID[1], carew);
    EXPECT_EQ(lineup.Position[1], "DH");
    EXPECT_EQ(lineup.PlayerType[1], "B");
    EXPECT_EQ(lineup.playerID[8], 0);
    EXPECT_EQ(lineup.playerIDP, 0);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(TeamLineupEditorTest, DepthChartsAndPitcherListsAreShownAtOnceAndSaved)
{
    editor().optDepth->click();
    EXPECT_EQ(team->cmbShowByPos->currentText(), "C ") << "the roster shows the catchers";
    EXPECT_EQ(editor().cmbPos->itemText(editor().cmbPos->count() - 1), "PH");
    EXPECT_FALSE(editor().cmbTeamLineups->isVisible());
    EXPECT_EQ(editor().grdLineups->grid().rows(), 6);
    dragFromRoster("Bob Boone", 1);

    // In the depth charts the position list changes the chart and not a row, so row 0 will do
    // here.
    choosePosition(0, "2B");
    EXPECT_EQ(team->cmbShowByPos->currentText(), "2B");
    EXPECT_EQ(cell(1, NameCol), "") << "the second basemen's chart is shown";
    dragFromRoster("Bobby Grich", 3);
    EXPECT_EQ(cell(3, NameCol), "Bobby Grich");
    choosePosition(0, "DH");
    EXPECT_EQ(team->cmbShowByPos->currentIndex(), 0) << "all positions for the DH";

    editor().optStarters->click();
    EXPECT_FALSE(editor().cmbPos->isVisible());
    team->tabRoster->setCurrentIndex(3);
    dragFromRoster("Mike Witt", 2);
    EXPECT_EQ(cell(2, NameCol), "Mike Witt");

    // Yes to the question on leaving saves through the editor's own save.
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    // The return to the menu comes after the save has gone through; a save that fails keeps the
    // screen open.
    team->cmdCancel->click();
    EXPECT_EQ(menu.returns, 1);
    // Edits survive a change of chart or kind, as they wait in memory: the one Yes stores Boone
    // first at C, Grich third at 2B and Witt second among the starters.
    EXPECT_EQ(stored("D", 0, "C ").playerID[0], boone);
    EXPECT_EQ(stored("D", 0, "2B").playerID[2], grich);
    EXPECT_EQ(stored("D", 0, "2B").PlayerType[2], "B");
    EXPECT_EQ(stored("S").playerID[1], witt);
    EXPECT_EQ(stored("S").PlayerType[1], "P");
}

// A pitcher list has no position column, so a long name has the width of the whole list.
TEST_F(TeamLineupEditorTest, ALongPitcherNameReadsWholeInThePitcherLists)
{
    delete team.data();
    season.update("ZOLTPitchers", "playerID", witt, {{"playerName", "Shigetoshi Hasegawa"}});
    team = new frmTeam(*program);
    team->show();
    team->tabRoster->setCurrentIndex(3);
    for (QRadioButton* option : {editor().optStarters, editor().optRelievers, editor().optCloser}) {
        option->click();
        dragFromRoster("Shigetoshi Hasegawa", 1);
        ASSERT_EQ(cell(1, NameCol), "Shigetoshi Hasegawa") << option->text().toStdString();
        // Lets pending layout and paint events run, so that the texts are measured at the widths
        // the grid really has.
        QCoreApplication::processEvents();
        const QStringList cut = unreadableTexts(*team).filter("grdLineups");
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}

// 1998's "Jermaine Allensworth" was cut in a batting order: the grid is wide enough for him, and
// the roster views beside it start past its right edge.
TEST_F(TeamLineupEditorTest, ALongBatterNameReadsWholeInABattingOrder)
{
    // The window is replaced so that it reads the new name. Carew is renamed through the ID that
    // was read while he still had his own.
    delete team.data();
    season.update("ZOLTBatters", "playerID", carew, {{"playerName", "Jermaine Allensworth"}});
    team = new frmTeam(*program);
    team->show();
    editor().optLineups->click();
    chooseLineup(0);
    dragFromRoster("Jermaine Allensworth", 1);
    ASSERT_EQ(cell(1, NameCol), "Jermaine Allensworth");
    QCoreApplication::processEvents();
    const QStringList cut = unreadableTexts(*team).filter("grdLineups");
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    // A tab may bring up another of the three roster grids, so the gap beside the lineup grid is
    // checked on every tab.
    for (int tab = 0; tab < team->tabRoster->count(); ++tab) {
        team->tabRoster->setCurrentIndex(tab);
        EXPECT_LT(editor().grdLineups->geometry().right(), shownRoster()->geometry().left())
            << team->tabRoster->tabText(tab).toStdString();
    }
}

TEST_F(TeamLineupEditorTest, NamingAndCopyingALineupSayWhatIsMissing)
{
    editor().optLineups->click();
    // Nothing chosen yet: the copy and the details refuse.
    editor().chkCopyLineup->click();
    editor().chkViewDetails->click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, "Please select a lineup to copy.");
    EXPECT_EQ(messages()[0].title, "Team Management - Copy Lineup");
    EXPECT_EQ(messages()[1].text, "There are no lineups selected to display details.");
    EXPECT_EQ(messages()[1].title, "Team Management - View Lineup Details");

    chooseLineup(2);
    editor().txtLineupName->setText("Against lefties");
    editor().chkSaveLineupName->click();
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[2].text, "Please specify versus left or versus right to save lineup name.");
    EXPECT_EQ(messages()[2].title, "Save Lineup Name");
    EXPECT_FALSE(team->lineupsChanged());

    // With a hand chosen the same click succeeds: the list entry takes the name at once, while the
    // database waits for the save.
    editor().optvsLeft->click();
    editor().chkSaveLineupName->click();
    EXPECT_EQ(editor().cmbTeamLineups->itemText(2), "3) Against lefties");
    EXPECT_TRUE(team->lineupsChanged());

    // The copy is confirmed first; No copies nothing, Yes fills the first unnamed lineup.
    chooseLineup(2);
    // Choosing the lineup again fills the name box from the record. The copy needs that, as it
    // looks at the box.
    EXPECT_EQ(editor().txtLineupName->text(), "Against lefties");
    folder.fakes.messages->answers = {MsgAnswer::No};
    editor().chkCopyLineup->click();
    EXPECT_EQ(messages().back().title, "Team Management - Copy Lineup");
    EXPECT_EQ(messages().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(editor().cmbTeamLineups->itemText(0), "1) ");
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    editor().chkCopyLineup->click();
    // Lineup 1 is the first without a name, so it receives the copy of lineup 3, with " (copy)"
    // added to the name.
    EXPECT_EQ(editor().cmbTeamLineups->itemText(0), "1) Against lefties (copy)");

    // Emptying the box is enough for a refusal, although the record still has its name: the check
    // goes by the text shown.
    editor().txtLineupName->clear();
    editor().chkCopyLineup->click();
    EXPECT_EQ(messages().back().text, "Please select a lineup that has a saved name.");

    team->chkSave->click();
    EXPECT_EQ(stored("L", 0).LineupName, "Against lefties (copy)");
    EXPECT_EQ(stored("L", 2).LineupName, "Against lefties");
    EXPECT_EQ(stored("L", 2).BattingvsL, -1);
}

TEST_F(TeamLineupEditorTest, TheDetailsWindowShowsTheLineupOverTheDisabledScreen)
{
    editor().optLineups->click();
    chooseLineup(0);
    dragFromRoster("Bob Boone", 1);
    editor().chkViewDetails->click();
    auto* details = qobject_cast<frmViewLineup*>(shownWindow("frmViewLineup"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->windowTitle(), "Tarquel PC Baseball - View Lineup Details:  California Angels");
    EXPECT_FALSE(team->isEnabled());
    const GridModel& grid = details->grdLineups->grid();
    EXPECT_TRUE(grid.text(1, 1).startsWith("Bob Boone")) << grid.text(1, 1).toStdString();
    EXPECT_EQ(grid.text(1, 2), "C ");
    // The details tests see rolls from 10 to 13, so the leading 1 fits each of them and the check
    // does not depend on Boone's rating.
    EXPECT_TRUE(details->lblAutoOuts->text().startsWith("Automatic Outs: 1"))
        << details->lblAutoOuts->text().toStdString();
    details->cmdClose->click();
    // Closing leaves the deletion to a posted DeferredDelete event, which is delivered here by
    // hand before the team screen is expected to be enabled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(team->isEnabled());
}

TEST_F(TeamLineupEditorTest, ASaveThatCannotBeDoneKeepsTheChangesAndTheScreen)
{
    editor().optLineups->click();
    chooseLineup(0);
    dragFromRoster("Bob Boone", 1);
    // Removes the row of the sixth record after the window has read it, so the save meets a record
    // without a row and has to refuse the whole team.
    db->execute("DELETE FROM Lineups WHERE LineupID = ?", {program->roster.TeamLineups[5].lineupID});
    folder.fakes.messages->answers = {MsgAnswer::Yes};
    // Yes asks for the save on leaving. As it fails, the window must stay open with the changes
    // still waiting, and the menu must not come back.
    team->cmdCancel->click();
    EXPECT_EQ(messages().back().text, savedLineupDataError());
    EXPECT_EQ(menu.returns, 0);
    EXPECT_TRUE(team->isVisible());
    EXPECT_TRUE(team->chkSave->isEnabled());
    // Boone was dropped into the first record, ahead of the missing one. The 0 in the database
    // shows that no part of the save remains.
    EXPECT_EQ(readTeamLineups(*db, "CAL")[0].playerID[0], 0);

    // Choosing another team reads its lineups: the editor is idle again.
    folder.fakes.messages->answers = {MsgAnswer::No};
    team->cmbTeams->setCurrentIndex(1);
    emit team->cmbTeams->activated(1);
    EXPECT_EQ(program->roster.CurrentTeamID, "BOS");
    EXPECT_FALSE(editor().grdLineups->isVisible());
    EXPECT_FALSE(editor().optLineups->isChecked());
    EXPECT_EQ(editor().chosenLineupNumber(), 0);
}
