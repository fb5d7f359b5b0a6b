// The player settings opened from the team screen: the name saved to the row of the player's
// kind, a refused name keeping the window on him, the picture list, and the screen showing the
// new name on return.
#include "league/organiser/OrganiserWindowRig.h"

#include "league/team/windows/frmPlayerInfo.h"
#include "league/team/windows/frmTeam.h"
#include "platform/forms/GridView.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

class PlayerInfoTest : public OrganiserWindowTest {
protected:
    frmPlayerInfo& openFor(const QString& name)
    {
        program->settings.DefaultChartType = QStringLiteral(" ");
        CheckActiveSeason(*program);
        program->flags.OpenedFromMainMenu = true;
        program->roster.CurrentTeamIdx = cal;
        TeamScreenLinks links;
        links.playerInfo = [](Program& p, frmTeam& t) { return new frmPlayerInfo(p, t); };
        team = new frmTeam(*program, links);
        team->show();
        GridView* view = team->grdPlayers;
        for (int row = 1; row < view->grid().rows(); ++row)
            if (view->grid().text(row, 2) == name && !view->grid().text(row, 0).isEmpty())
                QTest::mouseClick(
                    view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 2)).center());
        team->chkPlayerInfo->click();
        auto* info = qobject_cast<frmPlayerInfo*>(shownWindow("frmPlayerInfo"));
        EXPECT_TRUE(info);
        return *info;
    }
    void type(frmPlayerInfo& info, const QString& text)
    {
        info.txtName->selectAll();
        QTest::keyClick(info.txtName, Qt::Key_Backspace);
        QTest::keyClicks(info.txtName, text);
    }

    QPointer<frmTeam> team;
};

} // namespace

TEST_F(PlayerInfoTest, ANameIsSavedAndTheScreenShowsItOnReturn)
{
    QDir(program->app.DataPath).mkpath("Player Images");
    for (const char* file : {"Rod_Carew.jpg", "Rod_Carew_CAL.png", "Other_Player.jpg"}) {
        QFile picture(QDir(program->app.DataPath).filePath(QString("Player Images/") + file));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    frmPlayerInfo& info = openFor("Rod Carew");
    EXPECT_EQ(info.windowTitle(), "Tarquel PC Baseball - Player Information:  Rod Carew");
    EXPECT_EQ(info.FileList->count(), 2);
    info.chkShowAllImages->click();
    EXPECT_EQ(info.FileList->count(), 3);
    EXPECT_FALSE(info.chkSave->isEnabled());
    EXPECT_FALSE(team->isEnabled());

    // A refused name writes nothing and keeps the window.
    type(info, "Carew, Rod");
    info.chkSave->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Comma character cannot be used for player name.");
    EXPECT_TRUE(info.playerDataChanged());

    type(info, "Rodney Carew");
    info.chkSave->click();
    EXPECT_FALSE(info.chkSave->isEnabled());
    EXPECT_EQ(db->scalar("SELECT playerName FROM ZOLTBatters WHERE teamID = 'CAL'").toText(), "Rodney Carew");
    EXPECT_NE(db->scalar("SELECT playerName FROM ZOLTPitchers WHERE teamID = 'CAL'").toText(), "Rodney Carew");

    // Cancel with a refused change: Yes keeps the window on the player.
    type(info, "");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    info.chkCancel->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Please specify a name for the player.");
    ASSERT_TRUE(shownWindow("frmPlayerInfo"));
    folder.fakes.messages->answerNext(MsgAnswer::No);
    info.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmPlayerInfo"));
    EXPECT_TRUE(team->isEnabled());
    bool shown = false;
    for (int row = 1; row < team->grdPlayers->grid().rows(); ++row)
        shown = shown || team->grdPlayers->grid().text(row, 2) == "Rodney Carew";
    EXPECT_TRUE(shown);
}

// Without its picture folder the window opens on the player and says where it looked, once: the
// list is filled again on every filter, refresh and player.
TEST_F(PlayerInfoTest, APlayerPictureFolderGoneIsToldOnceWhateverTheListIsFilledAgain)
{
    const QString images = QDir(program->app.DataPath).filePath("Player Images");
    ASSERT_TRUE(QDir(images).removeRecursively());
    frmPlayerInfo& info = openFor("Rod Carew");
    EXPECT_EQ(info.txtName->text(), "Rod Carew");
    EXPECT_EQ(info.FileList->count(), 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().text,
        "The folder \"" + QDir::toNativeSeparators(images) + "\" is not there, so there is no picture to choose.");
    EXPECT_EQ(messages().back().title, "Player Information");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::Warning));
    info.chkShowAllImages->click();
    info.chkRefresh->click();
    QTest::keyClick(info.cmbPlayers, Qt::Key_Down);
    EXPECT_EQ(info.txtName->text(), "Mike Witt");
    EXPECT_EQ(info.FileList->count(), 0);
    EXPECT_EQ(messages().size(), 1u);
    info.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmPlayerInfo"));
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(PlayerInfoTest, ThePlayerListKeepsBattersAndPitchersApart)
{
    frmPlayerInfo& info = openFor("Rod Carew");
    ASSERT_EQ(info.cmbPlayers->count(), 2);
    EXPECT_EQ(info.cmbPlayers->currentText(), "Rod Carew");
    QTest::keyClick(info.cmbPlayers, Qt::Key_Down);
    EXPECT_EQ(info.shownPlayer().kind, PlayerKind::Pitcher);
    EXPECT_EQ(info.txtName->text(), "Mike Witt");
    type(info, "Michael Witt");
    info.chkSave->click();
    EXPECT_EQ(db->scalar("SELECT playerName FROM ZOLTPitchers WHERE teamID = 'CAL'").toText(), "Michael Witt");
    EXPECT_EQ(db->scalar("SELECT playerName FROM ZOLTBatters WHERE teamID = 'CAL'").toText(), "Rod Carew");
}

// A player released or traded from the screen has left the team: the list of players to switch
// to leaves him out, as the screen's grids do, and offers no player whose row the save would not find.
TEST_F(PlayerInfoTest, ThePlayerListLeavesOutAPlayerWhoLeftTheTeam)
{
    frmPlayerInfo& first = openFor("Rod Carew");
    ASSERT_EQ(first.cmbPlayers->count(), 2);
    first.chkCancel->click();

    team->tabRoster->setCurrentIndex(3);
    GridView* view = team->grdPlayers;
    for (int row = 1; row < view->grid().rows(); ++row)
        if (view->grid().text(row, 2) == "Mike Witt")
            QTest::mouseClick(
                view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 2)).center());
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    team->chkRelease->click();
    ASSERT_EQ(folder.fakes.messages->last().text, "Mike Witt has been released.");
    EXPECT_EQ(
        db->scalar("SELECT count(*) FROM ZOLTPitchers WHERE playerName = 'Mike Witt' AND teamID = '999'").toInt64(), 1);

    team->tabRoster->setCurrentIndex(0);
    view = team->grdPlayers;
    for (int row = 1; row < view->grid().rows(); ++row)
        if (view->grid().text(row, 2) == "Rod Carew" && !view->grid().text(row, 0).isEmpty())
            QTest::mouseClick(
                view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 2)).center());
    team->chkPlayerInfo->click();
    auto* info = qobject_cast<frmPlayerInfo*>(shownWindow("frmPlayerInfo"));
    ASSERT_TRUE(info);
    ASSERT_EQ(info->cmbPlayers->count(), 1);
    EXPECT_EQ(info->cmbPlayers->currentText(), "Rod Carew");
    info->chkCancel->click();

    // Opened again, on the roster read from the season, he is still not offered.
    team->cmdCancel->click();
    frmPlayerInfo& again = openFor("Rod Carew");
    ASSERT_EQ(again.cmbPlayers->count(), 1);
    EXPECT_EQ(again.cmbPlayers->currentText(), "Rod Carew");
}

// ctest's "league_windows_on_a_small_screen", under each font set.
using SmallScreenPlayerInfo = PlayerInfoTest;

TEST_F(SmallScreenPlayerInfo, EveryCaptionReadsWhole)
{
    const QStringList unreadable = unreadableTexts(openFor("Rod Carew"));
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}
