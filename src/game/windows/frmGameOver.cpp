// The game-over window.
#include "game/windows/frmGameOver.h"

#include "data/TourneyMenus.h"
#include "game/gameover/GameOverRunner.h"
#include "game/gameover/GameOverScoreBoard.h"
#include "game/posting/PostingDriver.h"
#include "game/seams/GameFiles.h"
#include "game/seams/Prompter.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WrappingCheckBox.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace {

// Colours are stored as 0xBBGGRR, with red in the lowest byte: here 0x44 is blue 68, 0x49 is green
// 73 and 0x00 is red 0.
constexpr std::uint32_t WindowGreen = 0x444900; // RGB(0, 73, 68)
constexpr std::uint32_t BurntOrange = 0x0040C0; // RGB(192, 64, 0)
constexpr std::uint32_t Navy = 0x800000; // RGB(0, 0, 128)
// Sizes here are in twips, 1440 to the inch: at 96 dots per inch 15 make a pixel, so the window is
// 666 by 298 pixels.
constexpr int WindowWidth = 9990;
constexpr int WindowHeight = 4470;
constexpr int ScoreBoardLeft = 600;
constexpr int ScoreBoardHeight = 900;
constexpr int ScoreBoardRowHeight = 285;

const QString BuildingResults = QStringLiteral("Building Results - Please Wait ...");

// Hands the widget back under its own type, so that a const member can be created and named in one
// expression of the initializer list.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent)
{
    return named(new WrappingCheckBox(caption, parent), name);
}

QRadioButton* option(const char* name, const QString& caption, QWidget* parent)
{
    return named(new QRadioButton(caption, parent), name);
}

} // namespace

// The widgets are const pointers and must be made in the initializer list, which runs in the order
// the header declares them. fraOutput has to stay declared before the three format buttons, as it
// is their parent; sharing that parent also makes Qt keep them mutually exclusive.
frmGameOver::frmGameOver(
    Program& program, std::unique_ptr<GameFiles> files, GameOverLinks links, QDate today, QWidget* parent)
    : QWidget(parent)
    , lblChooseResults(named(
          new QLabel(QStringLiteral("Choose game results to save, then click Finished. "), this), "lblChooseResults"))
    , grdScoreBoard(named(new GridView(this), "grdScoreBoard"))
    , chkScoreSheet(checkBox("chkScoreSheet", QStringLiteral("Save Score Sheet"), this))
    , chkBoxScore(checkBox("chkBoxScore", QStringLiteral("Save Box Score"), this))
    , chkStats(checkBox("chkStats", QStringLiteral("Save Stats"), this))
    , chkCondensedBoxScore(checkBox("chkCondensedBoxScore", QStringLiteral("Condensed Box Score"), this))
    , chkUseGameSettingsReportColors(checkBox(
          "chkUseGameSettingsReportColors", QStringLiteral("Use Report Grid Colors in Score Sheet/Box Score"), this))
    , chkIncludeTeamLogo(
          checkBox("chkIncludeTeamLogo", QStringLiteral("Include Team Logos in Score Sheet/Box Score "), this))
    , fraOutput(named(new QGroupBox(QStringLiteral("Output Format"), this), "fraOutput"))
    , optExcel(option("optExcel", QStringLiteral("Excel (XLS)"), fraOutput))
    , optHTML(option("optHTML", QStringLiteral("HTML"), fraOutput))
    , optText(option("optText", QStringLiteral("Text"), fraOutput))
    , lblProgress(named(new QLabel(this), "lblProgress"))
    , chkFinished(new CommandButton(QStringLiteral("chkFinished"), QStringLiteral("Finished"), this))
    , chkScoreSheet2(
          new CommandButton(QStringLiteral("chkScoreSheet2"), QStringLiteral("View S&core Sheet/Box Score"), this))
    , program_(program)
    , files_(std::move(files))
    , links_(std::move(links))
    , today_(today)
{
    setObjectName(QStringLiteral("frmGameOver"));
    setWindowTitle(QStringLiteral("Tarquel Baseball - Game Over"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window deletes itself once closed, so it must be created with new, and a pointer to it
    // is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    layOut();
    RemoveCloseMenu(this);
    centreOnScreen(*this);

    connect(chkFinished, &QPushButton::clicked, this, &frmGameOver::chkFinished_Click);
    connect(chkScoreSheet2, &QPushButton::clicked, this, &frmGameOver::chkScoreSheet2_Click);
    // Connected to clicked and not toggled: setChecked in loadChoices does not emit clicked, so
    // filling in the defaults writes nothing back to the settings. The two handlers store "on"
    // differently, -1 here and 1 for the logos.
    connect(chkCondensedBoxScore, &QCheckBox::clicked, this,
        [this](bool ticked) { program_.screens.CondensedBoxScore = ticked ? -1 : 0; });
    connect(chkIncludeTeamLogo, &QCheckBox::clicked, this,
        [this](bool ticked) { program_.screens.IncludeLogosResults = ticked ? 1 : 0; });
    connect(optExcel, &QRadioButton::clicked, this, [this] { chkCondensedBoxScore->setEnabled(false); });
    for (QRadioButton* format : {optHTML, optText})
        connect(format, &QRadioButton::clicked, this, [this] { chkCondensedBoxScore->setEnabled(true); });
    // Without a link there is nothing to open, so the button is disabled.
    chkScoreSheet2->setEnabled(bool(links_.viewScoreSheet));

    loadChoices();
}

// Defined here because the header only forward-declares GameFiles, and the unique_ptr needs the
// complete type to delete it.
frmGameOver::~frmGameOver() = default;

// Gives every control its fixed place, font and colours; the score board's geometry is left to
// loadChoices, since its width depends on the innings played.
void frmGameOver::layOut()
{
    setFixedSize(twipsSize(WindowWidth, WindowHeight));
    setBackColor(*this, WindowGreen);
    const QFont calibri = windowsFont(QStringLiteral("Calibri"), 9.75);

    lblChooseResults->setGeometry(twipsRect(600, 240, 6495, 255));
    lblChooseResults->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblChooseResults->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    setForeColor(*lblChooseResults, BurntOrange);

    const struct {
        QCheckBox* box;
        QRect place;
    } boxes[] = {
        {chkScoreSheet, twipsRect(600, 1800, 2175, 210)},
        {chkBoxScore, twipsRect(600, 2160, 2175, 210)},
        {chkStats, twipsRect(600, 2520, 1575, 210)},
        {chkCondensedBoxScore, twipsRect(600, 2880, 2400, 210)},
        // Two lines high for their wrapped captions.
        {chkUseGameSettingsReportColors, twipsRect(600, 3090, 3300, 540)},
        {chkIncludeTeamLogo, twipsRect(600, 3660, 3300, 540)},
    };
    for (const auto& b : boxes) {
        b.box->setGeometry(b.place);
        b.box->setFont(calibri);
        setForeColor(*b.box, BurntOrange);
    }

    fraOutput->setGeometry(twipsRect(4200, 1800, 1575, 1095));
    fraOutput->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, true));
    // A child widget does not paint its own background colour unless this is set; the window's
    // green would show through.
    fraOutput->setAutoFillBackground(true);
    setBackColor(*fraOutput, BurntOrange);
    setForeColor(*fraOutput, WindowGreen);
    // These places are relative to fraOutput, the buttons' parent, and not to the window.
    const struct {
        QRadioButton* option;
        QRect place;
    } options[] = {
        {optExcel, twipsRect(120, 240, 1215, 255)},
        {optHTML, twipsRect(120, 480, 975, 255)},
        {optText, twipsRect(120, 720, 1095, 195)},
    };
    for (const auto& o : options) {
        o.option->setGeometry(o.place);
        o.option->setFont(windowsFont(QStringLiteral("Calibri"), 9));
        setForeColor(*o.option, WindowGreen);
    }

    // The narrow figure columns ("LOB" among them) show their texts whole, without inner margins.
    grdScoreBoard->setTextElideMode(Qt::ElideNone);
    grdScoreBoard->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px; }"));

    lblProgress->setGeometry(twipsRect(4200, 3090, 3735, 240));
    QFont verdana = windowsFont(QStringLiteral("Verdana"), 9.75, true);
    verdana.setItalic(true);
    lblProgress->setFont(verdana);
    setForeColor(*lblProgress, Palette::Red);

    const QFont buttonFont = windowsFont(QStringLiteral("Calibri"), 8.25);
    chkFinished->setGeometry(twipsRect(4200, 3600, 1500, 600));
    chkScoreSheet2->setGeometry(twipsRect(6600, 3600, 1500, 600));
    for (CommandButton* button : {chkFinished, chkScoreSheet2}) {
        button->setFont(buttonFont);
        button->setColors(Navy, Palette::White);
    }
}

// Fills the controls from the finished game and the defaults. It runs at the end of the
// constructor, when the controls exist and are laid out.
void frmGameOver::loadChoices()
{
    const GameState& game = program_.game;
    lblProgress->clear();
    optExcel->setEnabled(program_.app.ExcelAvailable);

    GridModel& board = grdScoreBoard->grid();
    // Must come before the loop, which takes its row count from the board built here.
    BuildGameOverScoreBoard(board, game);
    for (int row = 0; row < board.rows(); ++row)
        board.setRowHeight(row, ScoreBoardRowHeight);
    grdScoreBoard->applySizes();
    // A long extra-inning game is wider than the window: the grid then scrolls.
    const int width = std::min(gameOverScoreBoardWidth(game.Inning), WindowWidth - 2 * ScoreBoardLeft);
    // The width is at most 9990 - 2 * 600 = 8790 twips, which keeps a margin of 600 on both sides.
    grdScoreBoard->setGeometry(twipsRect(ScoreBoardLeft, 750, width, ScoreBoardHeight));

    const GameOverOptions defaults = GameOverDefaults(program_);
    chkScoreSheet->setChecked(defaults.SaveScoreSheet);
    chkBoxScore->setChecked(defaults.SaveBoxScore);
    // An exhibition game or an internet guest gets no statistics choice. The box is unticked as
    // well as hidden, because chosenOptions reads its tick without looking at its visibility.
    const bool statsHidden = program_.pregame.ExhibitionGame || program_.app.InternetGuest;
    chkStats->setChecked(!statsHidden && defaults.SaveStats);
    chkStats->setVisible(!statsHidden);
    selectFormat(defaults.Format);
    chkCondensedBoxScore->setChecked(defaults.CondensedBoxScore);
    chkUseGameSettingsReportColors->setChecked(defaults.UseReportColors);
    chkIncludeTeamLogo->setChecked(defaults.IncludeLogosResults);
}

// Turns a format letter into its button, the reverse of chosenOptions. An unknown or empty letter
// leaves the buttons as they are.
void frmGameOver::selectFormat(const QString& letter)
{
    QRadioButton* chosen = letter == QLatin1String("X") ? optExcel
        : letter == QLatin1String("H")                  ? optHTML
        : letter == QLatin1String("T")                  ? optText
                                                        : nullptr;
    if (!chosen)
        return;
    chosen->setChecked(true);
    // Set by hand because setChecked does not emit clicked, so the handlers connected in the
    // constructor do not run for a default format.
    chkCondensedBoxScore->setEnabled(chosen != optExcel);
}

GameOverOptions frmGameOver::chosenOptions() const
{
    GameOverOptions options;
    options.SaveScoreSheet = chkScoreSheet->isChecked();
    options.SaveBoxScore = chkBoxScore->isChecked();
    options.SaveStats = chkStats->isChecked();
    options.CondensedBoxScore = chkCondensedBoxScore->isChecked();
    options.UseReportColors = chkUseGameSettingsReportColors->isChecked();
    options.IncludeLogosResults = chkIncludeTeamLogo->isChecked();
    // Yields X, H or T, the same letters that selectFormat accepts, or an empty string when no
    // button is chosen.
    options.Format = optExcel->isChecked() ? QStringLiteral("X")
        : optHTML->isChecked()             ? QStringLiteral("H")
        : optText->isChecked()             ? QStringLiteral("T")
                                           : QString();
    return options;
}

// Runs the finishing steps and then leaves the game. An outcome that is not completed keeps the
// window open for another try, while problems in a completed one are shown and the game is left
// all the same.
void frmGameOver::chkFinished_Click()
{
    // The steps run once per game: a press that arrives while they run is dropped.
    if (finishing_)
        return;
    finishing_ = true;
    chkFinished->setEnabled(false);
    lblProgress->setText(BuildingResults);
    // Paints the message at once: the work below holds this thread, so an ordinary update would
    // wait until it was over.
    lblProgress->repaint();

    GameOverRunner runner(program_, *files_, today_);
    MessageBoxPrompter prompter(program_.messages());
    // The runner is given a pointer to a local, which is alive for the whole of finish().
    runner.setPrompter(&prompter);
    const GameOverOutcome outcome = runner.finish(chosenOptions());
    lblProgress->clear();
    if (!outcome.completed) {
        MessageBoxPrompter(program_.messages()).inform(outcome.reason);
        // Cleared only on this path, so that Finished can be pressed again. After a completed run
        // the flag stays set and a second press does nothing.
        finishing_ = false;
        chkFinished->setEnabled(true);
        return;
    }
    if (const QString problems = gameOverProblemsText(outcome); !problems.isEmpty()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(problems, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Game Results"));
    }

    // Whatever a killed run left in the season's journal reaches its tables before anything that
    // follows reads them.
    try {
        WriteKeptPostingRows(program_);
    } catch (const DbError& error) {
        // A database error here is logged and not passed on, so the window still closes and the
        // game is still left.
        WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmGameOver"), QStringLiteral("Finished")), error);
    }
    // Copied before close(), because closing sets off the window's deletion. From there on the
    // method works with the locals and no longer touches the members.
    const GameOverLinks links = links_;
    Program& program = program_;
    close();
    if (links.leaveGame)
        links.leaveGame();
    else if (program.mainMenu)
        program.mainMenu->returnToMainMenu();
    // The tournament menus are set after the main menu is back; an exception is logged, as the
    // game has been left by then.
    if (program.rules.TourneyMode != 0) {
        try {
            SetTourneyMenus(program);
        } catch (const std::exception& error) {
            WriteErrorLog(
                program, windowErrorLocation(QStringLiteral("frmGameOver"), QStringLiteral("Finished")), error);
        }
    }
}

void frmGameOver::chkScoreSheet2_Click()
{
    if (!links_.viewScoreSheet)
        return;
    program_.flags.ReportFromGame = false;
    // Disabled before the call, so that the opened window can enable it again through the
    // reference it is given.
    setEnabled(false);
    links_.viewScoreSheet(*this);
}

frmGameOver* openGameOverWindow(Program& program, frmGame& screen, GameOverLinks links)
{
    // A QPointer turns null when the screen is destroyed, so the links below can outlive the
    // screen and test for it before use.
    QPointer<frmGame> shown(&screen);
    // A link from the caller takes precedence. With neither a link nor a score sheet window,
    // viewScoreSheet stays empty and the constructor disables the button.
    if (!links.viewScoreSheet && screen.scoreSheetWindow())
        links.viewScoreSheet = [shown](QWidget&) {
            if (shown && shown->scoreSheetWindow())
                shown->scoreSheetWindow()->open();
        };
    // Once this has run, leaveGame is set for every window opened here; the main menu fallback in
    // chkFinished_Click serves a window constructed directly without the link. Program is captured
    // by reference and must outlive the window.
    if (!links.leaveGame)
        links.leaveGame = [shown, &program] {
            if (shown)
                shown->leaveGame();
            else if (program.mainMenu)
                program.mainMenu->returnToMainMenu();
        };
    // Created without a parent and freed by its own close, so callers must not delete it or keep
    // the returned pointer past that.
    auto* window = new frmGameOver(program, std::make_unique<DiskGameFiles>(), std::move(links));
    window->show();
    window->setEnabled(true);
    screen.hide();
    return window;
}
