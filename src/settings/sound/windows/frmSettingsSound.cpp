// The sound preferences window.
#include "settings/sound/windows/frmSettingsSound.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/sound/SoundFileList.h"
#include "ui/services/FolderProblemWarning.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace {

// Builds the sound preferences window and brings it to its first, unchanged state. The constructor
// makes the controls as children of the window, lays them out in twips, lists the sound files, and
// only then connects the signals and fills the durations, grids and switches. Filling fires the
// same signals as a user's edit, so the change flag and the Save button are reset afterwards. The
// four grid views draw from the models in grids_, which ties their lifetimes together and is why
// the destructor removes the views itself.
constexpr std::uint32_t WindowBack = 0x008000; // green
// Blue is the high byte and red the low one, so 0x800000 is navy and not maroon.
constexpr std::uint32_t ButtonBack = 0x800000; // navy
constexpr std::uint32_t GridBack = 0x404040;
constexpr std::uint32_t SelectedBack = 0x80FF80;
constexpr std::uint32_t SelectedText = 0x800000;

// All sizes from here on are twips, 1440 to the inch: 15180 is 1012 pixels at 96 dpi.
constexpr int WindowWidth = 15180;
constexpr int WindowHeight = 10920;
constexpr int FileListTop = 8040;
constexpr int FileListHeight = 2610;
constexpr int FileListBottom = FileListTop + FileListHeight;
constexpr int GridWidth = 4860;
// Three columns of GridWidth with 120 twips between them: 180 + 4860 = 5040, and the next starts
// at 5160. The last ends at 15000, which leaves the same 180 at the right edge as at the left. A
// change to GridWidth has to be carried into these figures by hand.
constexpr int GridLeft[3] = {180, 5160, 10140};
constexpr int RowHeight = 240;
constexpr int CaptionWidth = 2040;

// The parent owns the label, so a caller with no further use for it may drop the pointer, as
// buildLayout does with the headings and hints.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    setForeColor(*shown, Palette::White);
    return shown;
}

QCheckBox* switchBox(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    setForeColor(*box, Palette::White);
    return box;
}

// The view is handed the model's address, so the model has to outlive it.
GridView* soundGrid(const char* name, GridModel& model, QWidget* parent)
{
    auto* view = new GridView(parent, &model);
    view->setObjectName(QLatin1String(name));
    return view;
}

// The list starts empty; FillDurationLists gives it its entries once the signals are connected.
QComboBox* durationList(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// Members are initialised in the order the class declares them, so program_ is set after all the
// controls. The helpers called in this list may therefore use the parent and grids_, but not
// program_.
frmSettingsSound::frmSettingsSound(Program& program, QWidget* parent)
    : QWidget(parent)
    , Label2(label("Label2",
          QStringLiteral("Drag and Drop Sound File Name to Sound File Row. To remove Sound File select row and press "
                         "Del key. Click Save Changes when complete. "),
          this))
    , grdSounds(soundGrid("grdSounds", grids_.sounds, this))
    , grdBetweenInnings(soundGrid("grdBetweenInnings", grids_.betweenInnings, this))
    , grdVisitorSounds(soundGrid("grdVisitorSounds", grids_.visitorSounds, this))
    , grdHomeSounds(soundGrid("grdHomeSounds", grids_.homeSounds, this))
    , FileList(new QListWidget(this))
    , imgPlay(new QPushButton(this))
    , imgStop(new QPushButton(this))
    , cmdSave(new CommandButton(QStringLiteral("cmdSave"), QStringLiteral("&Save Changes"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , chkMiscSounds(switchBox("chkMiscSounds", "Play Misc. Program Sounds", this))
    , chkGamePlaySounds(switchBox("chkGamePlaySounds", "Game Play Sounds", this))
    , chkUserGameSounds(switchBox("chkUserGameSounds", "User Defined Game Play Sounds", this))
    , chkBetweenInnSounds(switchBox("chkBetweenInnSounds", "Play Sounds Between Innings", this))
    , chkSoundsRandom(switchBox("chkSoundsRandom", "Between Inning Sounds Random", this))
    , cmbAnthemDuration(durationList("cmbAnthemDuration", this))
    , cmbSoundDuration(durationList("cmbSoundDuration", this))
    , program_(program)
{
    setObjectName(QStringLiteral("frmSettingsSound"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Sound Preferences"));
    // Closing the window also deletes it, so it has to be created with new and not be used by its
    // opener after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt::Window keeps it a window of its own even when a parent is given; without it, it would be
    // drawn inside that parent.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    FileList->setObjectName(QStringLiteral("FileList"));
    imgPlay->setObjectName(QStringLiteral("imgPlay"));
    imgStop->setObjectName(QStringLiteral("imgStop"));
    RemoveCloseMenu(this);

    FileList->clear();
    // Kept until the end of the constructor, because the folder warning there needs the outcome of
    // the listing as well as the names.
    const SoundFileList files = listSoundFiles(program_.app.DataPath);
    FileList->addItems(files.names);
    buildLayout();
    // A window shorter than its file list reaches scrolls down to the rest, rather than run under a
    // panel. Its scroll bar then covers the right margin and the home grid's border, not its rows.
    auto* page = new ScrollingPage(*this);
    // The list ends at 8040 + 2610 = 10650 twips, so the page asks for 10710. At its full height
    // of 10920 the window has room for that.
    page->setLeastSize(twipsSize(0, FileListBottom + 60));
    // With no known work area the position is left alone. Otherwise the window is centred across,
    // and sits a twenty-fourth of the spare height below the top: 240 spare pixels put it 10 down.
    // The max keeps a frame taller than the room from starting above it.
    if (const QRect room = workArea(*this); !room.isEmpty()) {
        const QMargins frame = frameMargins(*this);
        const int framedHeight = frame.top() + height() + frame.bottom();
        move(centredFramePosition(size(), frame, room).x(),
            room.top() + std::max(0, (room.height() - framedHeight) / 24));
    }

    // From here each entry filled in or switch set can reach soundsChanged_, which is why the flag
    // is cleared further down and not before.
    connectControls();
    FillDurationLists();
    // A failed read is logged and the window still opens, with the event sounds that
    // program_.gameData already held.
    if (const auto error = BuildSoundGrids(program_, grids_))
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmSettingsSound"), QStringLiteral("BuildSoundGrids")), error->number(),
            error->message());
    // The grids are a little narrower than their design, so that the window fits a small screen.
    for (GridView* view : {grdSounds, grdBetweenInnings, grdVisitorSounds, grdHomeSounds}) {
        for (int row = 0; row < view->grid().rows(); ++row)
            view->grid().setRowHeight(row, RowHeight);
        view->grid().setColWidth(0, CaptionWidth);
        // The name column gets what the caption leaves, less 60 twips: 4860 - 2040 - 60 = 2760.
        view->grid().setColWidth(SoundNameCol, GridWidth - CaptionWidth - 60);
        view->applySizes();
    }
    ShowSoundSwitches();
    ClickedSoundRow = 0;
    // Has to follow the filling of lists and switches. Adding the first entry to an empty combo
    // box already moves its index from -1 to 0 and would mark the window as changed.
    SoundsChanged = false;
    cmdSave->setEnabled(false);
    // An empty list alone would not say where the program looked.
    warnOfFolderProblem(program_, files, QStringLiteral("Sound Preferences"));
}

// Without this the base class would delete the views as its children, but only after grids_, a
// member, had been destroyed. A view deleted here leaves its parent's list of children, so it
// isn't deleted twice.
frmSettingsSound::~frmSettingsSound()
{
    // The views go before the grids they show.
    for (GridView* view : {grdSounds, grdBetweenInnings, grdVisitorSounds, grdHomeSounds})
        delete view;
}

GridView* frmSettingsSound::gridView(SoundGrid which) const
{
    // There is no default label, so a compiler that checks switches can point out a grid added to
    // the enum but not here.
    switch (which) {
    case SoundGrid::Sounds:
        return grdSounds;
    case SoundGrid::BetweenInnings:
        return grdBetweenInnings;
    case SoundGrid::VisitorSounds:
        return grdVisitorSounds;
    case SoundGrid::HomeSounds:
        break;
    }
    return grdHomeSounds;
}

void frmSettingsSound::buildLayout()
{
    // Where a desktop's panel leaves less room, the window is shorter, down to its file list's top.
    setFixedSize(twipsToPixels(WindowWidth),
        heightWithin(twipsToPixels(WindowHeight), twipsToPixels(FileListTop), workArea(*this), frameMargins(*this)));
    // The plain green stands in when the picture can't be set.
    if (!setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg")))
        setBackColor(*this, WindowBack);
    const QFont labelFont = windowsFont(QStringLiteral("Calibri"), 9.75);
    const QFont headingFont = windowsFont(QStringLiteral("Calibri"), 11.25, true);
    // Controls given no font of their own, such as the hint beside the file list and the duration
    // captions, take this one from the window.
    setFont(labelFont);

    Label2->setGeometry(twipsRect(0, 120, WindowWidth, 375));
    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);

    // Grids and headings are placed together: each heading starts 360 twips above its grid and is
    // 300 high. The play list at 3840 has its heading at 3480, clear of the grid above, which ends
    // at 960 + 2325 = 3285. Moving a grid moves its heading too.
    const struct {
        const char* name;
        const char* text;
        GridView* grid;
        QRect place;
    } grids[] = {
        {"Label4", "Miscelleneous Sounds", grdSounds, twipsRect(GridLeft[0], 960, GridWidth, 2325)},
        {"Label5", "Between Innings Play List", grdBetweenInnings, twipsRect(GridLeft[0], 3840, GridWidth, 6540)},
        {"Label6", "Visitor Game Play Sounds", grdVisitorSounds, twipsRect(GridLeft[1], 960, GridWidth, 6600)},
        {"Label7", "Home Game Play Sounds", grdHomeSounds, twipsRect(GridLeft[2], 960, GridWidth, 6600)},
    };
    for (const auto& each : grids) {
        QLabel* heading = label(each.name, QLatin1String(each.text), this);
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(
            each.place.left(), each.place.top() - twipsToPixels(360), each.place.width(), twipsToPixels(300));
        GridView* view = each.grid;
        view->setGeometry(each.place);
        view->setFont(windowsFont(QStringLiteral("Verdana"), 8.25));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionColors(SelectedBack, SelectedText);
        view->setGridColor(Palette::White);
        view->setBackColorBkg(GridBack);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(
            view == grdSounds || view == grdBetweenInnings ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        // Key presses go to the view itself, which holds the focus, so the filter for the Del key
        // belongs here and not on its viewport.
        view->installEventFilter(this);
    }

    label("Label3", QStringLiteral("Choose Sound File"), this)
        ->setGeometry(twipsRect(GridLeft[1] + 240, 7740, 3600, 255));
    FileList->setGeometry(twipsRect(GridLeft[1] + 240, FileListTop, 3600, FileListHeight));
    FileList->setFont(windowsFont(QStringLiteral("Verdana"), 9));
    // Mouse events of a scrolling list arrive at its viewport; a filter on FileList itself would
    // miss the press and release that make up a drag.
    FileList->viewport()->installEventFilter(this);
    QLabel* hint = label("Label1", QStringLiteral("Click sound file, then Play button"), this);
    hint->setWordWrap(true);
    hint->setGeometry(twipsRect(GridLeft[1] + 4020, 7620, 1560, 480));
    imgPlay->setGeometry(twipsRect(GridLeft[1] + 4080, 8160, 495, 495));
    imgPlay->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    imgPlay->setToolTip(QStringLiteral("Play"));
    imgStop->setGeometry(twipsRect(GridLeft[1] + 4800, 8160, 495, 495));
    imgStop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    imgStop->setToolTip(QStringLiteral("Stop"));
    const QFont buttonFont = windowsFont(QStringLiteral("Calibri"), 8.25, true);
    cmdSave->setGeometry(twipsRect(GridLeft[1] + 4080, 9000, 1500, 600));
    cmdCancel->setGeometry(twipsRect(GridLeft[1] + 4080, 9840, 1500, 600));
    for (CommandButton* command : {cmdSave, cmdCancel}) {
        command->setColors(ButtonBack, Palette::White);
        command->setFont(buttonFont);
    }
    // Comes after the loop, which gave both buttons the bold font.
    cmdCancel->setFont(windowsFont(QStringLiteral("Calibri"), 8.25));
    cmdCancel->setCancelRole();

    const int switchLeft = GridLeft[2] + 720;
    // Runs on through both loops: the five switches stand at 7740 to 9180, the durations at 9540
    // and 10080, and the last row ends at 10620, just above the end of the file list. One more
    // switch would push the durations below it.
    int top = 7740;
    for (QCheckBox* box : {chkMiscSounds, chkGamePlaySounds, chkUserGameSounds, chkBetweenInnSounds, chkSoundsRandom}) {
        box->setGeometry(twipsRect(switchLeft, top, 4140, 300));
        box->setFont(labelFont);
        top += 360;
    }
    const struct {
        const char* name;
        const char* text;
        QComboBox* list;
    } durations[] = {
        {"lblAnthemDuration", "Anthem Duration     (in seconds)", cmbAnthemDuration},
        {"lblSoundDuration", "Between Inn Duration  (in seconds)", cmbSoundDuration},
    };
    for (const auto& duration : durations) {
        QLabel* caption = label(duration.name, QLatin1String(duration.text), this);
        caption->setWordWrap(true);
        // Two lines high: the runs of blanks put "seconds)" on a line of its own.
        caption->setGeometry(twipsRect(switchLeft, top, 2460, 540));
        duration.list->setGeometry(twipsRect(switchLeft + 2520, top, 1100, 345));
        top += 540;
    }
}
