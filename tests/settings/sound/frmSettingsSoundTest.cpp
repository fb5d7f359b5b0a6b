// The sound preferences window, offscreen: file names dragged from the list onto grid rows, Del,
// the preview through the sound seam, and the ways out.
#include "support/RecordingMainMenu.h"
#include "support/ScrolledControls.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include "app/GameSettingsLoader.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"
#include "program/Program.h"
#include "settings/sound/windows/frmSettingsSound.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the sound preferences window over a program in a test data folder and works it with mouse
// and keys, while recorders stand in for message boxes, sound and the main menu. The fixture
// writes the sound files and loads the settings first; a test may still change the held settings
// or the folder before open(), when the window takes them in. Results are then read from the
// grids, the recorders, the held settings and the database. An answer to a question must be queued
// before the action that asks it.
struct SoundWindowTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    // Turns null by itself when the window is deleted, so closed() and the destructor can still
    // ask it after the window has gone.
    QPointer<frmSettingsSound> window;

    SoundWindowTest()
    {
        const QString sounds = folder.path() + QStringLiteral("/Sound Files");
        QDir().mkpath(sounds);
        // Empty files are enough, as the recorder notes the path it is given. notes.txt is there
        // to be left out of the list.
        for (const char* name : {"crack.wav", "organ.mid", "drop.wav", "gone.wav", "notes.txt"}) {
            QFile file(sounds + QLatin1Char('/') + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
        }
        program = folder.makeProgram();
        program->mainMenu = &menu;
        LoadGameSettings(*program);
    }
    // A test may end with its window still open. It is deleted here, before the members go,
    // because it was built on a reference to the program; deleting a null pointer does nothing.
    ~SoundWindowTest() override { delete window.data(); }

    // Waits for the window to be on screen, because drag() and clickRow() aim at laid-out
    // positions. It can be called again in one test once the earlier window has closed.
    void open()
    {
        window = new frmSettingsSound(*program);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // A window that closed is deleted once the events run.
    bool closed() const { return !window || !window->isVisible(); }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    RecordingSound& sound() { return *folder.fakes.sound; }
    QString soundPath(const char* name) const
    {
        return program->app.DataPath + QStringLiteral("/Sound Files/") + QLatin1String(name);
    }

    // Presses the file's entry in the list and lets it go over the row of a grid.
    void drag(const char* file, GridView* grid, int row)
    {
        QListWidget* list = window->FileList;
        const auto found = list->findItems(QLatin1String(file), Qt::MatchExactly);
        // Stops when the name is missing or listed twice, since the code below takes the first
        // match.
        ASSERT_EQ(found.size(), 1) << file;
        const QPoint from = list->visualItemRect(found.first()).center();
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        // The release goes to the list as well, because Qt keeps sending mouse events to the
        // widget where the button went down. The target cell is therefore turned into the list's
        // own coordinates, where it lies outside the list, and the window has to work out which
        // grid is under it.
        const QPoint to = list->viewport()->mapFromGlobal(grid->viewport()->mapToGlobal(cell.center()));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    }
    // Clicks the caption column, which picks the row that Del and the Play button then act on. It
    // does not scroll, so the row must already be in view.
    void clickRow(GridView* grid, int row)
    {
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }
};

} // namespace

TEST_F(SoundWindowTest, OpeningAndCancellingAtOnceAsksNothing)
{
    open();
    EXPECT_FALSE(window->soundsChanged());
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_EQ(window->FileList->count(), 4) << "the sound files, nothing else";
    // One entry for each second from 0:00 to 1:00, so the index is the number of seconds: entry 7
    // reads 0:07 and entry 60 reads 1:00.
    EXPECT_EQ(window->cmbAnthemDuration->count(), 61);
    EXPECT_EQ(window->cmbAnthemDuration->itemText(60), "1:00");
    EXPECT_EQ(window->cmbSoundDuration->itemText(7), "0:07");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_TRUE(closed());
    // The main menu is told once that the window has closed, even though nothing was changed.
    EXPECT_EQ(menu.returns, 1);
}

// Without its sound folder the window still opens, and says where it looked for the files.
TEST_F(SoundWindowTest, ASoundFolderGoneIsToldAndTheWindowOpensWithAnEmptyList)
{
    // Removed before open(), because the folder is listed while the window opens.
    ASSERT_TRUE(QDir(folder.path() + QStringLiteral("/Sound Files")).removeRecursively());
    open();
    EXPECT_EQ(window->FileList->count(), 0);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text,
        "The folder \"" + QDir::toNativeSeparators(program->app.DataPath + "/Sound Files")
            + "\" is not there, so there is no sound file to choose.");
    EXPECT_EQ(boxes().last().title, "Sound Preferences");
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::Warning));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    // Still the one warning: an empty list is not a change, so leaving asks nothing.
    EXPECT_EQ(boxes().shown.size(), 1u);
}

// ctest's "settings_windows_on_a_small_screen", under each font set.
using SmallScreenSoundWindow = SoundWindowTest;

// The alias shares the fixture but gives the test a suite name of its own, so a run can pick it
// out by filter.
TEST_F(SmallScreenSoundWindow, EveryCaptionReadsWhole)
{
    open();
    // Gathers all the texts that do not read whole, so one failure names each of them and not just
    // the first.
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

// Also ctest's "settings_windows_above_a_panel", on a screen of 1024 by 720: what a 1024 by 768
// screen leaves above a panel of 48 pixels.
using AbovePanelSoundWindow = SoundWindowTest;

TEST_F(AbovePanelSoundWindow, TheWindowWithItsFrameFitsTheWorkArea)
{
    // The main menu stands framed behind it, as in the program: its frame tells the window's.
    QWidget mainMenu;
    mainMenu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainMenu));
    open();
    const QRect area = workArea(*window);
    // frameGeometry() counts the title bar and borders; geometry() would pass a window whose frame
    // hangs over the edge.
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().height() << " pixels high in " << area.height();
    const QString problem = screenFitProblem(*window);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

// ctest's "settings_windows_above_a_tall_panel", on a screen of 1024 by 690, under each font set:
// what a 1024 by 768 screen leaves below a title bar and above a panel of 51 pixels.
using AboveATallPanelSoundWindow = SoundWindowTest;

TEST_F(AboveATallPanelSoundWindow, TheWindowScrollsToItsListsAndButtonsAndTakesADroppedFile)
{
    if (!screenShorterThan(714))
        GTEST_SKIP() << "for a screen shorter than the window's file list reaches";
    QWidget mainMenu;
    mainMenu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainMenu));
    open();
    const QStringList problems = unreachableControls(*window,
        {window->grdSounds, window->grdVisitorSounds, window->FileList, window->cmbAnthemDuration,
            window->cmbSoundDuration, window->cmdSave, window->cmdCancel, window->grdBetweenInnings});
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
    // The scroll bar stands over the home grid's border, beside its column of files.
    GridView* home = window->grdHomeSounds;
    const QRect file = home->visualRect(home->model()->index(0, SoundNameCol));
    const QRect shown(home->viewport()->mapTo(window, file.topLeft()), file.size());
    // The header cell is enough to check, since a column's right edge is the same in each row. An
    // edge further right than the viewport's would put the scroll bar over the file names.
    EXPECT_LE(shown.right(), window->findChild<ScrollingPage*>()->viewport()->geometry().right());

    // Scrolled to its foot, the list's names still drop onto the grids' rows.
    drag("crack.wav", window->grdBetweenInnings, 5);
    EXPECT_EQ(window->grdBetweenInnings->grid().text(5, SoundNameCol), "crack.wav");
    // Tab from the top of the page reaches Cancel, and the page scrolls to it.
    auto* page = window->findChild<ScrollingPage*>();
    // Back to the top, so that a scroll position above 0 later can come only from the focus moving
    // down.
    page->verticalScrollBar()->setValue(0);
    // Key focus belongs to the active window, and QApplication::focusWidget() would otherwise not
    // follow the Tab presses in this one.
    window->activateWindow();
    window->grdSounds->setFocus();
    // Stops after 40 presses, so a Tab order that never meets Cancel ends in the failed check
    // below and not in an endless loop.
    for (int press = 0; press < 40 && QApplication::focusWidget() != window->cmdCancel; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->cmdCancel);
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(page->viewport()->geometry().contains(
        QRect(window->cmdCancel->mapTo(window, QPoint(0, 0)), window->cmdCancel->size())));
    // The file dropped above is the unsaved change that makes Cancel ask; No then closes without
    // saving.
    boxes().answerNext(MsgAnswer::No);
    QTest::keyClick(window->cmdCancel, Qt::Key_Space);
    EXPECT_EQ(boxes().shown.size(), 1u) << "asks whether to save the change";
    EXPECT_TRUE(closed());
}

// A drop plays the held LineupDropSound and a Del the held LineupRemoveSound, not the file that
// was moved. Both depend on MiscSounds being on in the held settings, and a save is what carries
// the check box over to them.
TEST_F(SoundWindowTest, DroppedAndDeletedFilesAreSavedAndTheirSoundsPlayWhenProgramSoundsAreOn)
{
    program->settings.MiscSounds = -1;
    program->settings.LineupDropSound = soundPath("drop.wav");
    program->settings.LineupRemoveSound = soundPath("gone.wav");
    open();
    drag("crack.wav", window->grdVisitorSounds, 2);
    EXPECT_EQ(window->grdVisitorSounds->grid().text(2, SoundNameCol), "crack.wav");
    ASSERT_EQ(sound().played.size(), 1u);
    EXPECT_EQ(sound().played[0].path, soundPath("drop.wav"));
    EXPECT_TRUE(window->soundsChanged());
    EXPECT_TRUE(window->cmdSave->isEnabled());

    drag("organ.mid", window->grdBetweenInnings, 3);
    EXPECT_EQ(window->grdBetweenInnings->grid().text(3, SoundNameCol), "organ.mid");
    // The drop fills the path column too in this grid, because a settings sound is held by its
    // full path.
    EXPECT_EQ(window->grdBetweenInnings->grid().text(3, SoundPathCol), soundPath("organ.mid"));

    drag("crack.wav", window->grdHomeSounds, 5);
    clickRow(window->grdHomeSounds, 5);
    QTest::keyClick(window->grdHomeSounds, Qt::Key_Delete);
    EXPECT_TRUE(window->grdHomeSounds->grid().text(5, SoundNameCol).isEmpty());
    EXPECT_EQ(sound().played.back().path, soundPath("gone.wav"));

    // Unticking the switch on screen does not silence the window before a save.
    window->chkMiscSounds->setChecked(false);
    // Counted after the box is unticked, so the one extra sound can come only from the next drop.
    const size_t played = sound().played.size();
    drag("crack.wav", window->grdHomeSounds, 7);
    EXPECT_EQ(sound().played.size(), played + 1);

    window->cmdSave->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(menu.returns, 1);
    // The row decides the column that is written: visitor row 2 is VisitorDouble, home row 7 is
    // HomeMDOut and play list row 3 is Sound3.
    EXPECT_EQ(
        program->CommonDb->scalar(QStringLiteral("SELECT VisitorDouble FROM GamePlaySounds")).toText(), "crack.wav");
    EXPECT_EQ(program->CommonDb->scalar(QStringLiteral("SELECT HomeMDOut FROM GamePlaySounds")).toText(), "crack.wav");
    EXPECT_EQ(program->CommonDb->scalar(QStringLiteral("SELECT Sound3 FROM GameSettings")).toText(), "organ.mid");
    EXPECT_EQ(program->settings.MiscSounds, 0);
    EXPECT_EQ(program->gameData.SoundVisitorDouble, "crack.wav");
}

// The three play lists stand for a file that exists, a name with nothing behind it and a folder
// with a sound's name. Only the first may play; the other two must each bring up a warning.
TEST_F(SoundWindowTest, PlayPreviewsTheClickedRowAndTellsOfAFileThatIsGone)
{
    program->settings.Sound[1] = soundPath("organ.mid");
    program->settings.Sound[2] = soundPath("missing.wav");
    program->settings.Sound[3] = soundPath("folder.wav");
    // A folder passes a plain test for existence, so the window must check that the path is a file
    // before playing it.
    ASSERT_TRUE(QDir().mkpath(soundPath("folder.wav")));
    open();
    window->imgPlay->click();
    EXPECT_TRUE(sound().played.empty()) << "no row clicked yet";

    clickRow(window->grdBetweenInnings, 1);
    window->imgPlay->click();
    ASSERT_EQ(sound().played.size(), 1u);
    EXPECT_EQ(sound().played[0].path, soundPath("organ.mid"));
    EXPECT_EQ(sound().played[0].limitMs, 0);
    window->imgStop->click();
    // Stop reaches the sound device itself, and one click closes it once.
    EXPECT_EQ(sound().deviceCloses, 1);

    drag("crack.wav", window->grdVisitorSounds, 1);
    clickRow(window->grdVisitorSounds, 1);
    window->imgPlay->click();
    // An event row holds only crack.wav, so the preview has to add the sound folder before it can
    // play it.
    EXPECT_EQ(sound().played.back().path, soundPath("crack.wav")) << "an event's name in the sound folder";

    clickRow(window->grdBetweenInnings, 2);
    window->imgPlay->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text, "Sound File missing.wav no longer exists. Please check your Sound Files folder.");
    EXPECT_EQ(boxes().last().title, "Sound Preferences: Play Sound File");
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::Warning));
    clickRow(window->grdBetweenInnings, 3);
    window->imgPlay->click();
    ASSERT_EQ(boxes().shown.size(), 2u) << "a folder in the sound file's place plays nothing either";
    EXPECT_EQ(boxes().last().text, "Sound File folder.wav no longer exists. Please check your Sound Files folder.");

    clickRow(window->grdBetweenInnings, 1);
    QTest::keyClick(window->grdBetweenInnings, Qt::Key_Delete);
    // Counted after Del, which can play a sound of its own, so the comparison covers the Play
    // click alone.
    const size_t played = sound().played.size();
    window->imgPlay->click();
    EXPECT_EQ(sound().played.size(), played) << "the emptied row plays nothing";
}

// Goes through all three answers. Cancel keeps the window and its edits, so the second click asks
// again; No closes it and leaves the held settings alone; Yes saves and then closes.
TEST_F(SoundWindowTest, CancelAfterAChangeAsksAndSavesOnYesOrForgetsOnNo)
{
    open();
    window->chkUserGameSounds->setChecked(true);
    // The two game sound switches shut each other out: ticking the user's own unticks the
    // program's at once, before any save.
    EXPECT_FALSE(window->chkGamePlaySounds->isChecked());
    window->cmbAnthemDuration->setCurrentIndex(60);
    boxes().answerNext(MsgAnswer::Cancel);
    window->cmdCancel->click();
    ASSERT_FALSE(closed());
    EXPECT_EQ(boxes().last().text,
        "Sound Preferences have changed. Do you want to save your changes?\nClick Yes to save changes. Click Cancel "
        "to remain on this screen.\nClick No to leave this screen and discard changes.");
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::SaveChanges));
    boxes().answerNext(MsgAnswer::No);
    window->cmdCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(program->settings.UserGamePlaySounds, 0);

    // A new window starts from the held settings, which No left unchanged, so both edits have to
    // be made again.
    open();
    window->chkUserGameSounds->setChecked(true);
    window->cmbAnthemDuration->setCurrentIndex(60);
    boxes().answerNext(MsgAnswer::Yes);
    window->cmdCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(program->settings.UserGamePlaySounds, -1);
    EXPECT_EQ(program->settings.GameSounds, 0);
    // The chosen entry's index goes to the table as seconds, so 1:00 at index 60 is stored as 60.
    EXPECT_EQ(program->CommonDb->scalar(QStringLiteral("SELECT AnthemDuration FROM GameSettings")).toLong(), 60);
}
