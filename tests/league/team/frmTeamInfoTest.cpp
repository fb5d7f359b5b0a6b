// The team settings window, opened from the league organiser and the main menu: what it shows,
// its edits, its save with the refusals that write nothing, the save question, the team list and
// the next game set up from the saved settings.
#include "league/organiser/OrganiserWindowRig.h"

#include "game/setup/TeamData.h"
#include "league/team/windows/frmTeamInfo.h"
#include "platform/forms/ColorPickButton.h"
#include "support/DatabaseDump.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>

namespace {

// Puts the team settings window over a season in which the Angels' row has known settings. Two
// routes open it, openFromOrganiser through the organiser's button and openFromMainMenu by setting
// the current team, and both hand back the window through shown(). The tests then work the real
// widgets, queue answers in the fakes before the click that needs them, and read the result from
// ZOLTTeams with teamField or from a dump of the database.
class TeamInfoTest : public OrganiserWindowTest {
protected:
    TeamInfoTest()
    {
        // Both park ids are read before the update, because the lone park's id goes into the
        // Angels' row. CheckActiveSeason comes last, when the row already holds its test values.
        neutral = parkNamed("Neutral Park");
        lone = parkNamed("Lone Star Ballpark");
        // The four colours differ so that two fields swapped on load or on save would show. The
        // other teams get no park, anthem or colours here.
        season.update("ZOLTTeams", "TeamIdx", cal,
            {{"ParkID", lone}, {"RdBackClr", 0x111111}, {"RdForeClr", 0x222222}, {"HmBackClr", 0x333333},
                {"HmForeClr", 0x444444}, {"AnthemType", "U"}, {"ComputerManaged", true}});
        CheckActiveSeason(*program);
    }

    // Ids are found by stadium name in the common database, so the tests don't depend on how the
    // parks are numbered.
    qint32 parkNamed(const QString& stadium)
    {
        return qint32(
            program->CommonDb->scalar("SELECT parkID FROM ZOLTBallparks WHERE Stadium = ?", {stadium}).toInt64());
    }
    // Opened as the organiser's Team Settings button opens it, on the team clicked there.
    frmTeamInfo& openFromOrganiser(int divIdx, int row, TeamInfoLinks extra = {})
    {
        OrganiserLinks links;
        links.windows["frmTeamInfo"] = [extra](Program& p, LeagueOrganiser& organiser) {
            // The lambda isn't mutable, so its captured links are const and a copy takes the
            // return callback. A returnToOpener passed in extra is therefore replaced by this one.
            // The organiser is captured by reference and has to outlive the window.
            TeamInfoLinks infoLinks = extra;
            infoLinks.returnToOpener = [&organiser] {
                // The alignments are rebuilt before the organiser comes back, which is how a
                // renamed team gets its new name in the division list.
                organiser.BuildTeamAlignments();
                organiser.returnToOrganiser();
            };
            return new frmTeamInfo(p, infoLinks);
        };
        open(std::move(links));
        click(divIdx, row);
        window->chkTeamInfo->click();
        return shown();
    }
    frmTeamInfo& openFromMainMenu(qint32 teamIdx)
    {
        // Flag and team are set before the window is constructed, since the constructor gets no
        // team of its own. An index that no team has, such as 999, makes the window fall back to
        // the first team.
        program->flags.OpenedFromMainMenu = true;
        program->roster.CurrentTeamIdx = teamIdx;
        (new frmTeamInfo(*program))->show();
        return shown();
    }
    frmTeamInfo& shown()
    {
        auto* info = qobject_cast<frmTeamInfo*>(shownWindow("frmTeamInfo"));
        EXPECT_TRUE(info);
        return *info;
    }
    void type(QLineEdit* box, const QString& text)
    {
        // Selecting and deleting first makes an empty text work too: keyClicks with no characters
        // sends nothing, so the Backspace alone clears the box. Real key events also pass through
        // the box's length limit, and they emit textEdited, which setText does not.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Chooses an entry as the user does: the list's own activation.
    void choose(QComboBox* list, int index)
    {
        // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal
        // is sent by hand. By then the list already shows the new entry, and a window that refuses
        // the change has to set it back.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    Value teamField(qint32 teamIdx, const char* field)
    {
        // A column name can't be bound as an SQL parameter, so it is put into the text, while the
        // team index is bound.
        return db->scalar(QString("SELECT %1 FROM ZOLTTeams WHERE TeamIdx = ?").arg(field), {teamIdx});
    }
    QStringList entries(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    // Colours queued here are the answers of the next colour dialogs. With nothing queued the
    // dialog counts as cancelled, which the first test uses.
    std::deque<std::optional<std::uint32_t>>& colourChoices() { return folder.fakes.colors->choices; }

    qint32 neutral = 0, lone = 0;
};

} // namespace

TEST_F(TeamInfoTest, TheOrganisersTeamIsShownEditedSavedAndTheOrganiserShowsTheNewName)
{
    // Zero hides the home DH box; the test of the home designated hitter sets -1 to show it.
    program->rules.HometeamDH = 0;
    frmTeamInfo& info = openFromOrganiser(2, 0);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(info.windowTitle(), "Tarquel PC Baseball - Team Settings:  California Angels");
    EXPECT_EQ(entries(info.cmbTeams),
        QStringList({"Atlanta Braves (ATL)", "Boston Red Sox (BOS)", "California Angels (CAL)"}));
    EXPECT_EQ(info.cmbTeams->currentIndex(), 2);
    EXPECT_EQ(info.txtName->text(), "California Angels");
    // Parks are compared by the id kept as the entry's data, not by position or text.
    EXPECT_EQ(info.cmbParks->currentData().toInt(), lone);
    EXPECT_FALSE(info.chkBallparkEditor->isEnabled()) << "no ballpark editor to open";
    EXPECT_EQ(info.cmbAnthem->currentText(), "USA");
    EXPECT_TRUE(info.chkCompMgr->isChecked());
    EXPECT_EQ(info.chkRdBackColor->color(), 0x111111u);
    EXPECT_EQ(info.lblHomeColors->text(), "California Angels");
    EXPECT_TRUE(info.chkHomeDH->isHidden()) << "the league rules have no DH at home";
    EXPECT_FALSE(info.chkSave->isEnabled());

    // A cancelled colour dialog changes nothing.
    info.chkHmBackColor->click();
    // The dialog opens on the button's present colour, here the home background 0x333333 from the
    // fixture.
    EXPECT_EQ(folder.fakes.colors->openedOn, std::vector<std::uint32_t>{0x333333});
    EXPECT_FALSE(info.chkSave->isEnabled());

    type(info.txtName, "Anaheim Angels");
    // The low byte of a stored colour is red: 0x0000FF is saved as it stands, but the style sheet
    // of the sample label has to say #ff0000. White, chosen next for the road text, reads the same
    // in either order.
    colourChoices().push_back(0x0000FF);
    info.chkHmBackColor->click();
    colourChoices().push_back(0xFFFFFF);
    info.chkRdForeColor->click();
    EXPECT_TRUE(info.lblHomeColors->styleSheet().contains("#ff0000"));
    choose(info.cmbParks, info.cmbParks->findData(neutral));
    // The third anthem entry is the one stored as "O", which is checked after the save.
    choose(info.cmbAnthem, 2);
    info.chkHumanMgr->click();
    EXPECT_FALSE(info.chkCompMgr->isChecked()) << "one manager box at a time";
    ASSERT_TRUE(info.chkSave->isEnabled());
    info.chkSave->click();

    EXPECT_EQ(teamField(cal, "fullName").toText(), "Anaheim Angels");
    EXPECT_EQ(teamField(cal, "HmBackClr").toInt64(), 0x0000FF);
    EXPECT_EQ(teamField(cal, "RdForeClr").toInt64(), 0xFFFFFF);
    // The road background was not touched, so it must keep its fixture value although its
    // neighbours in the row were rewritten.
    EXPECT_EQ(teamField(cal, "RdBackClr").toInt64(), 0x111111);
    EXPECT_EQ(teamField(cal, "ParkID").toInt64(), neutral);
    EXPECT_EQ(teamField(cal, "AnthemType").toText(), "O");
    EXPECT_EQ(teamField(cal, "ComputerManaged").toInt64(), 0);
    // The flag counts as set with whatever nonzero value it is stored, so the test doesn't fix the
    // number.
    EXPECT_NE(teamField(cal, "AlwaysHumanManaged").toInt64(), 0);
    EXPECT_FALSE(info.chkSave->isEnabled());
    EXPECT_EQ(info.windowTitle(), "Tarquel PC Baseball - Team Settings:  Anaheim Angels");

    // The save left nothing changed, so Cancel closes without the question; the empty message list
    // at the end proves that.
    info.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmTeamInfo"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(items(2), QStringList({"Anaheim Angels (CAL)"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(TeamInfoTest, RefusedNamesWriteNothingAndKeepTheWindowOnTheTeam)
{
    frmTeamInfo& info = openFromMainMenu(cal);
    // The dump covers the database, so a refused save that wrote to some other table would show as
    // well as one that touched the team's row.
    const QString before = dumpDatabase(*db);

    type(info.txtShortName, "");
    info.chkSave->click();
    EXPECT_EQ(messages().back().text, "Please specify a short name for the team.");
    EXPECT_EQ(messages().back().title, "Team Information");
    EXPECT_EQ(info.focusWidget(), info.txtShortName);
    // The short name is made valid again before the full name is emptied, so the next refusal can
    // come from the full name alone.
    type(info.txtShortName, "Angels");
    type(info.txtName, "");

    // Yes to the question with an empty name: warned, nothing saved, the window stays.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    info.chkCancel->click();
    // Two messages are expected in this order, the question and then the refusal. The size is
    // asserted first because the question is read at size minus two.
    ASSERT_GE(messages().size(), 2u);
    EXPECT_EQ(messages()[messages().size() - 2].text,
        "Team data has changed. Do you want to save your changes?\n"
        "Click Yes to save changes. Click Cancel to remain on this screen.\n"
        "Click No to leave this screen and discard changes.");
    EXPECT_EQ(messages().back().text, "Please specify a name for the team.");
    ASSERT_TRUE(shownWindow("frmTeamInfo"));

    // The same on a team switch: the window and its list stay on the team.
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    // choose has already moved the list to Atlanta when the save is refused, so the check of the
    // list's data shows that the window moved it back to the Angels.
    choose(info.cmbTeams, 0);
    EXPECT_EQ(program->roster.CurrentTeamIdx, cal);
    EXPECT_EQ(info.cmbTeams->currentData().toInt(), cal);
    EXPECT_TRUE(info.teamDataChanged());
    EXPECT_EQ(dumpDatabase(*db), before);

    // No leaves without saving and returns to the main menu.
    folder.fakes.messages->answerNext(MsgAnswer::No);
    info.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmTeamInfo"));
    EXPECT_EQ(menu.returns, 1);
    EXPECT_EQ(dumpDatabase(*db), before);
}

TEST_F(TeamInfoTest, AFailedTournamentWriteLeavesTheTeamRowAsItWas)
{
    // In this mode the save writes the names to TourneyTeams as well, which gives it a second
    // statement that can fail after the first has worked.
    program->rules.TourneyMode = -1;
    db->execute(
        "INSERT INTO TourneyTeams (teamID, TeamIdx, fullName, shortName) VALUES ('CAL', ?, 'Old', 'Old')", {cal});
    // SQLite's ABORT undoes the failing statement but leaves earlier ones and the open transaction
    // alone. The team's row is therefore unchanged afterwards only if the save itself rolls back.
    // The trigger exists before the dump is taken, so it is part of both dumps.
    db->execute("CREATE TRIGGER TourneyNamesFail BEFORE UPDATE ON TourneyTeams "
                "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    frmTeamInfo& info = openFromMainMenu(cal);
    const QString before = dumpDatabase(*db);
    type(info.txtName, "Anaheim Angels");
    info.chkSave->click();
    EXPECT_EQ(dumpDatabase(*db), before);
    ASSERT_FALSE(messages().empty());
    // The message has to name the routine that failed.
    EXPECT_TRUE(messages().back().text.contains("SaveTeamSettings")) << messages().back().text.toStdString();
    EXPECT_TRUE(info.chkSave->isEnabled()) << "the edit is still there to save";
}

TEST_F(TeamInfoTest, SwitchingTeamsAsksFirstAndLoadsTheChosenTeam)
{
    frmTeamInfo& info = openFromMainMenu(cal);
    type(info.txtShortName, "Halos");
    folder.fakes.messages->answerNext(MsgAnswer::Cancel);
    choose(info.cmbTeams, 1);
    EXPECT_EQ(info.txtName->text(), "California Angels");
    EXPECT_EQ(info.cmbTeams->currentData().toInt(), cal);

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    choose(info.cmbTeams, 1);
    // The edit must land in the Angels' row, although the list showed Boston when the question was
    // answered.
    EXPECT_EQ(teamField(cal, "shortName").toText(), "Halos");
    EXPECT_EQ(program->roster.CurrentTeamIdx, bos);
    EXPECT_EQ(program->roster.CurrentTeamID, "BOS");
    EXPECT_EQ(info.txtName->text(), "Boston Red Sox");
    // This title has no dash before "Team Settings", unlike the one in the first test; the texts
    // are compared whole.
    EXPECT_EQ(info.windowTitle(), "Tarquel PC Baseball Team Settings:  Boston Red Sox");
    EXPECT_EQ(info.cmbParks->currentIndex(), -1) << "a team without a park shows none";
    EXPECT_EQ(info.cmbAnthem->currentIndex(), -1);
    EXPECT_FALSE(info.chkSave->isEnabled());
}

TEST_F(TeamInfoTest, TheTeamListFallsBackToTheFirstTeamAndLoadFailuresAreNamed)
{
    frmTeamInfo& first = openFromMainMenu(999);
    EXPECT_EQ(program->roster.CurrentTeamIdx, atl) << "the lowest teamID";
    EXPECT_EQ(first.txtName->text(), "Atlanta Braves");
    EXPECT_TRUE(messages().empty());
    // The first window is closed before the second opens, since shown() looks the window up by its
    // name.
    first.close();

    db->execute("DELETE FROM ZOLTTeams");
    frmTeamInfo& empty = openFromMainMenu(cal);
    EXPECT_EQ(
        messages().back().text, "There are no teams for this Active Season - click Cancel to Return to Main Menu");
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Team Settings");
    EXPECT_EQ(empty.cmbTeams->count(), 0);
    EXPECT_TRUE(empty.txtName->text().isEmpty());
    empty.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmTeamInfo"));
}

// With no team to show the window holds nothing a save could write: only Cancel is left, and it
// leaves at once.
TEST_F(TeamInfoTest, WithNoTeamShownOnlyCancelIsLeft)
{
    db->execute("DELETE FROM ZOLTTeams");
    frmTeamInfo& empty = openFromMainMenu(cal);
    // Opening without teams has already produced a message, so the count is taken here and
    // compared after Cancel, which must add none.
    const size_t told = messages().size();
    for (QWidget* edit :
        std::initializer_list<QWidget*>{empty.txtName, empty.txtShortName, empty.cmbParks, empty.cmbAnthem,
            empty.chkCompMgr, empty.chkHumanMgr, empty.chkHomeDH, empty.FileList, empty.chkRdForeColor,
            empty.chkRdBackColor, empty.chkHmForeColor, empty.chkHmBackColor, empty.chkBallparkEditor, empty.chkSave})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    // Keys and clicks sent to disabled widgets have to be without effect, so Save stays disabled.
    QTest::keyClicks(empty.txtName, "Expos");
    empty.chkCompMgr->click();
    EXPECT_FALSE(empty.chkSave->isEnabled());
    EXPECT_TRUE(empty.chkCancel->isEnabled());
    empty.chkCancel->click();
    ASSERT_EQ(messages().size(), told) << messages().back().text.toStdString();
    EXPECT_FALSE(shownWindow("frmTeamInfo"));
}

TEST_F(TeamInfoTest, HomeDesignatedHitterAndAnUnknownAnthemAreKeptUnlessChanged)
{
    program->rules.HometeamDH = -1;
    // "X" matches no entry of the anthem list, so the list shows none. The stored letter must
    // survive a save of another field and not be overwritten by the empty choice.
    season.update("ZOLTTeams", "TeamIdx", cal, {{"AnthemType", "X"}, {"HomeDH", true}});
    frmTeamInfo& info = openFromMainMenu(cal);
    EXPECT_FALSE(info.chkHomeDH->isHidden());
    EXPECT_TRUE(info.chkHomeDH->isChecked());
    EXPECT_EQ(info.cmbAnthem->currentIndex(), -1);
    type(info.txtShortName, "Halos");
    info.chkSave->click();
    EXPECT_EQ(teamField(cal, "AnthemType").toText(), "X");
    info.chkHomeDH->click();
    info.chkSave->click();
    EXPECT_EQ(teamField(cal, "HomeDH").toInt64(), 0);
}

// The name box takes 25 characters by typing, the field holds 50: a longer stored name (an
// imported club's name with its year) is shown whole, and a save of another change writes it back.
TEST_F(TeamInfoTest, ANameLongerThanItsBoxIsShownAndSavedWhole)
{
    // This name has 33 characters, more than the 25 the box takes by typing and fewer than the 50
    // of the field.
    const QString fullName = "1985 California Angels of Anaheim";
    season.update("ZOLTTeams", "TeamIdx", cal, {{"fullName", fullName}});
    frmTeamInfo& info = openFromMainMenu(cal);
    EXPECT_EQ(info.txtName->text().toStdString(), fullName.toStdString());
    EXPECT_EQ(info.txtName->cursorPosition(), 0) << "read from its first character";
    // Changing the anthem from "U" to "O" proves that a save took place; otherwise an untouched
    // name would prove nothing.
    choose(info.cmbAnthem, 2);
    info.chkSave->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(teamField(cal, "AnthemType").toText(), "O");
    EXPECT_EQ(teamField(cal, "fullName").toText().toStdString(), fullName.toStdString());

    // Typing stops at the limit: "Los Angeles Angels of " has 22 characters, so three more fit and
    // the name ends in "Ana".
    type(info.txtName, "Los Angeles Angels of Anaheim");
    EXPECT_EQ(info.txtName->text().toStdString(), "Los Angeles Angels of Ana") << "typed anew, 25 characters";
}

TEST_F(TeamInfoTest, APastedLineBreakOrTabBecomesABlankAndOtherNamesAreSavedAsTyped)
{
    frmTeamInfo& info = openFromMainMenu(cal);
    const auto paste = [](QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
    };
    // One blank replaces one character, and runs are not merged: \r, \n and \t become three
    // blanks. That makes 7 + 1 + 6 + 3 + 1 = 18 characters, so the cursor stands at 18, the end of
    // the text.
    paste(info.txtName, "Anaheim\nAngels\r\n\t1");
    EXPECT_EQ(info.txtName->text().toStdString(), "Anaheim Angels   1");
    EXPECT_EQ(info.txtName->cursorPosition(), 18);
    // U+2028 is Unicode's line separator and is treated as a line break too.
    paste(info.txtShortName, "An\u2028gels");
    info.chkSave->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(teamField(cal, "fullName").toText().toStdString(), "Anaheim Angels   1");
    EXPECT_EQ(teamField(cal, "shortName").toText().toStdString(), "An gels");

    // Quotes, markup, wildcards, a backslash and characters outside the basic plane must come back
    // unaltered. The names also have to fit the box: the script text has exactly 25 characters.
    for (const QString& name :
        {QString("O'Brien \"Rob\"); DROP"), QString("<script>alert(1)</script>"), QString("=1+1,%_\\;&amp; &"),
            QString::fromUtf8("\u4e2d\u6587\U0001F389 \u05e9\u05dc\u05d5\u05dd \u00e9\u00df")}) {
        SCOPED_TRACE(name.toStdString());
        paste(info.txtName, name);
        info.chkSave->click();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(teamField(cal, "fullName").toText().toStdString(), name.toStdString());
    }
}

TEST_F(TeamInfoTest, TheLogoComesFromTheTeamImageFolder)
{
    const QDir images(QDir(program->app.DataPath).filePath("Team Images"));
    // mkpath also succeeds when the folder is there already. The pictures are written before the
    // window opens, because the list is checked straight after opening.
    ASSERT_TRUE(images.mkpath("."));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(images.filePath("Angels.png")));
    ASSERT_TRUE(picture.save(images.filePath("Halo.png")));
    QFile(images.filePath("notes.txt")).open(QIODevice::WriteOnly);

    season.update("ZOLTTeams", "TeamIdx", cal, {{"ImageFile", "Missing.png"}});
    frmTeamInfo& info = openFromMainMenu(cal);
    EXPECT_EQ(info.FileList->count(), 2) << "pictures only";
    EXPECT_TRUE(info.lblFileName->text().isEmpty()) << "a logo that cannot be shown";
    // Saving another change must not clear the stored file name just because its picture could not
    // be shown.
    type(info.txtShortName, "Halos");
    info.chkSave->click();
    EXPECT_EQ(teamField(cal, "ImageFile").toText(), "Missing.png");

    // value(0) gives a null pointer for an empty result, which the assertion below catches before
    // the item is used.
    QListWidgetItem* halo = info.FileList->findItems("Halo.png", Qt::MatchExactly).value(0);
    ASSERT_TRUE(halo);
    info.FileList->setCurrentItem(halo);
    emit info.FileList->itemDoubleClicked(halo);
    EXPECT_EQ(info.lblFileName->text(), "Halo.png");
    EXPECT_FALSE(info.aicTeam->pixmap().isNull());
    info.chkSave->click();
    EXPECT_EQ(teamField(cal, "ImageFile").toText(), "Halo.png");
}

// Without its picture folder the window still opens on the team, and says where it looked.
TEST_F(TeamInfoTest, ATeamPictureFolderGoneIsToldOnceAndTheWindowOpensWithAnEmptyList)
{
    const QString images = QDir(program->app.DataPath).filePath("Team Images");
    ASSERT_TRUE(QDir(images).removeRecursively());
    frmTeamInfo& info = openFromMainMenu(cal);
    EXPECT_EQ(info.FileList->count(), 0);
    // One message after opening, and still one after Cancel: the missing folder is told once and
    // leaves nothing to save.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().text,
        "The folder \"" + QDir::toNativeSeparators(images) + "\" is not there, so there is no picture to choose.");
    EXPECT_EQ(messages().back().title, "Tarquel PC Baseball Team Settings");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::Warning));
    EXPECT_FALSE(info.txtName->text().isEmpty());
    info.chkCancel->click();
    EXPECT_FALSE(shownWindow("frmTeamInfo"));
    EXPECT_EQ(messages().size(), 1u);
}

// A camera's photograph holds more pixels than the picture reader takes whole (here under a lower
// limit, so that a small photograph stands for it); it is shown all the same, read at the size
// that covers the screen.
TEST_F(TeamInfoTest, APhotographLargerThanTheReaderTakesWholeIsShown)
{
    const QDir images(QDir(program->app.DataPath).filePath("Team Images"));
    ASSERT_TRUE(images.mkpath("."));
    // Twice the screen in both directions gives four times its pixels and the same proportions, so
    // the picture read at covering size is exactly as large as the screen.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QImage photo(screen * 2, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(images.filePath("Stadium photo.jpg"), "JPEG"));
    // The limit is a static setting for the whole process, so its old value is kept and put back
    // once the picture has been read.
    const int limit = QImageReader::allocationLimit();
    // The limit is in megabytes and is set to about half of what the photograph needs. On an 800 x
    // 800 screen the photograph is 1600 x 1600 x 4 = 10,240,000 bytes, which gives 9 MB and a
    // limit of 4. Read whole it is refused; at screen size it needs a quarter, about 2.4 MB, and
    // fits.
    QImageReader::setAllocationLimit(int(photo.sizeInBytes() / (1024 * 1024)) / 2);

    frmTeamInfo& info = openFromMainMenu(cal);
    QListWidgetItem* item = info.FileList->findItems("Stadium photo.jpg", Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    info.FileList->setCurrentItem(item);
    emit info.FileList->itemDoubleClicked(item);
    QImageReader::setAllocationLimit(limit);
    EXPECT_EQ(info.aicTeam->pixmap().size(), screen);
}

TEST_F(TeamInfoTest, TheBallparkEditorOpensOnTheChosenParkWhenThereIsOne)
{
    QStringList opened;
    TeamInfoLinks links;
    // This stands in for the editor and records the park id that the window had set at the moment
    // of opening. The plain widget deletes itself when closed.
    links.parkEditor = [&opened](Program& p, frmTeamInfo&) {
        opened << QString::number(p.pregame.GameParkID);
        auto* editor = new QWidget;
        editor->setObjectName("frmSettingsPark");
        editor->setAttribute(Qt::WA_DeleteOnClose);
        return editor;
    };
    frmTeamInfo& info = openFromOrganiser(2, 0, links);
    ASSERT_TRUE(info.chkBallparkEditor->isEnabled());
    // The new park is chosen but not saved, so the editor must get the list's park and not the one
    // in the team's row.
    choose(info.cmbParks, info.cmbParks->findData(neutral));
    info.chkBallparkEditor->click();
    EXPECT_EQ(opened, QStringList({QString::number(neutral)}));
    EXPECT_TRUE(program->flags.ParkEditorFromTeamInfo);
    EXPECT_FALSE(info.isEnabled());
    info.returnFromParkEditor();
    EXPECT_TRUE(info.isEnabled());

    // The park choice is still unsaved, so the switch asks, and No drops it.
    folder.fakes.messages->answerNext(MsgAnswer::No);
    choose(info.cmbTeams, 1);
    EXPECT_FALSE(info.chkBallparkEditor->isEnabled()) << "Boston has no park";
}

TEST_F(TeamInfoTest, TheNextGameShowsTheSavedColoursAndPark)
{
    frmTeamInfo& info = openFromMainMenu(cal);
    colourChoices().push_back(0x00FF00);
    info.chkHmBackColor->click();
    choose(info.cmbParks, info.cmbParks->findData(neutral));
    info.chkSave->click();
    folder.fakes.messages->answerNext(MsgAnswer::No);
    choose(info.cmbTeams, 1);
    colourChoices().push_back(0x0000FF);
    info.chkRdBackColor->click();
    info.chkSave->click();

    program->game.Visitor.TeamIdx = bos;
    program->game.Home.TeamIdx = cal;
    // With no park set beforehand, the id checked at the end must come from the home team's saved
    // row. Boston, the visitor, has no park to give.
    program->pregame.GameParkID = 0;
    program->pregame.ExhibitionGame = true;
    // A result that tests true counts as a failure here, so the assertions expect false.
    ASSERT_FALSE(BuildTeamData(*program, Side::Visitor));
    ASSERT_FALSE(BuildTeamData(*program, Side::Home));
    EXPECT_EQ(program->game.Visitor.Team.RdBackClr, 0x0000FF);
    EXPECT_EQ(program->game.Home.Team.HmBackClr, 0x00FF00);
    EXPECT_EQ(program->game.Home.Team.HmForeClr, 0x444444);
    EXPECT_EQ(program->pregame.GameParkID, neutral);
}
