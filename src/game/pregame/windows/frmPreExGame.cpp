// The exhibition-game window.
#include "game/pregame/windows/frmPreExGame.h"

#include "data/SeasonCaption.h"
#include "data/roster/RosterLoading.h"
#include "game/data/GameRosters.h"
#include "game/pregame/windows/PreGameButtons.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FailedLoad.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Lets the player choose two teams, a ballpark and the managers, then starts, hosts or resumes an
// exhibition game. load fills the lists and leaves the buttons disabled; teamChosen writes the
// choice into the shared game state and enables them; the click handlers pass that state to the
// start rules and leave only when these do not refuse. The flag leaving_ tells closeEvent whether
// the main menu comes back, and ParkListLoading separates the code's own changes of the park list
// from the player's.
constexpr int RoleFramesTop = 2280;

QLabel* windowLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* combo(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Adds the entries in their own order to an empty box, so a combo index is also the index into
// teams_ or parks_. teamChosen and cmbParks_Click rely on this, so neither the box nor the vector
// may be sorted or filtered alone.
void fill(QComboBox* box, const std::vector<ComboEntry>& entries)
{
    for (const ComboEntry& entry : entries)
        box->addItem(entry.text, entry.itemData);
}

} // namespace

frmPreExGame::frmPreExGame(Program& program, PreGameLinks links, QWidget* parent)
    : QWidget(parent)
    , lblLineupInfo(windowLabel("lblLineupInfo",
          QStringLiteral(
              "To play exhibition game, select teams, ballpark and manager options, then click Next or Host"),
          this))
    , lblVisitors(windowLabel("lblVisitors", QStringLiteral("Visitors"), this))
    , cmbVisitorTeam(combo("cmbVisitorTeam", this))
    , lblHome(windowLabel("lblHome", QStringLiteral("Home"), this))
    , cmbHomeTeam(combo("cmbHomeTeam", this))
    , lblParks(windowLabel("lblParks", QStringLiteral("Ballpark"), this))
    , cmbParks(combo("cmbParks", this))
    , roles(this, RoleFramesTop, roleOptionFontSize(*this))
    , cmdNext(preGameButton("cmdNext", QStringLiteral("&Next"), this))
    , cmdHostInternet(preGameButton("cmdHostInternet", QStringLiteral("&Host Internet Game"), this))
    , cmdCancel(preGameButton("cmdCancel", QStringLiteral("&Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmPreExGame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    layOut();
    connectControls();
    // load runs last because it uses the placed and connected controls. guarded turns its
    // exception into false, and the window is then closed instead of staying open half filled.
    if (!guarded("Form_Load", [this] { load(); }))
        leaveAfterFailedLoad(*this, [this] { close(); });
}

void frmPreExGame::layOut()
{
    setFixedSize(twipsSize(10350, 5400));
    setBackColor(*this, Palette::Orange);
    setAutoFillBackground(true);
    setWindowPicture(*this, QStringLiteral("bright_orange_background.jpg"));
    lblLineupInfo->setGeometry(twipsRect(360, 120, 9720, 255));
    lblLineupInfo->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    lblVisitors->setGeometry(twipsRect(480, 600, 4215, 255));
    cmbVisitorTeam->setGeometry(twipsRect(480, 870, 4215, 315));
    lblHome->setGeometry(twipsRect(5160, 600, 4215, 255));
    cmbHomeTeam->setGeometry(twipsRect(5160, 870, 4215, 315));
    lblParks->setGeometry(twipsRect(2820, 1380, 4215, 255));
    cmbParks->setGeometry(twipsRect(2820, 1650, 4215, 315));
    // Editable boxes can show a prompt that is not an entry. NoInsert keeps typed text from
    // becoming an item, which would have no counterpart in teams_.
    for (QComboBox* box : {cmbVisitorTeam, cmbHomeTeam}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    cmdNext->setGeometry(twipsRect(1800, 4680, 1500, 480));
    cmdHostInternet->setGeometry(twipsRect(4425, 4680, 1500, 480));
    cmdCancel->setGeometry(twipsRect(7050, 4680, 1500, 480));
    cmdHostInternet->setDefaultRole();
    cmdCancel->setCancelRole();
}

void frmPreExGame::connectControls()
{
    // activated comes only from the player's choice, so setting the index in load does not count
    // as choosing a team.
    connect(cmbVisitorTeam, &QComboBox::activated, this,
        [this](int index) { guarded("cmbVisitorTeam_Click", [this, index] { teamChosen(Side::Visitor, index); }); });
    connect(cmbHomeTeam, &QComboBox::activated, this,
        [this](int index) { guarded("cmbHomeTeam_Click", [this, index] { teamChosen(Side::Home, index); }); });
    // Unlike activated, currentIndexChanged also fires when code moves the index, which is why
    // cmbParks_Click checks ParkListLoading.
    connect(cmbParks, &QComboBox::currentIndexChanged, this, [this](int index) { cmbParks_Click(index); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { guarded("cmdNext_Click", [this] { cmdNext_Click(); }); });
    connect(cmdHostInternet, &QPushButton::clicked, this,
        [this] { guarded("cmdHostInternet_Click", [this] { cmdHostInternet_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

// Logs a std::exception under the procedure's name, so it does not escape into Qt's event loop.
// The constructor acts on the result; the signal handlers ignore it.
bool frmPreExGame::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmPreExGame"), QLatin1String(procedure)), error);
        return false;
    }
}

void frmPreExGame::load()
{
    centreOnScreen(*this);
    savedRoles_ = settingsRoles(program_.settings);
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    teams_ = LoadTeamList(seasonDatabase(program_), {.tourneyTeams = tourneyMode, .trimTeamId = false});
    fill(cmbVisitorTeam, teams_);
    fill(cmbHomeTeam, teams_);
    // Filling an empty box selects its first entry, so the selection is taken back. The prompts
    // must be set after this, since changing the index also replaces the edit text.
    cmbVisitorTeam->setCurrentIndex(-1);
    cmbHomeTeam->setCurrentIndex(-1);
    cmbVisitorTeam->lineEdit()->setText(QStringLiteral("Select Visitor Team"));
    cmbHomeTeam->lineEdit()->setText(QStringLiteral("Select Home Team"));
    // The first park added moves the index from -1 to 0 and fires currentIndexChanged. The flag
    // keeps that from counting as a choice of park.
    ParkListLoading = true;
    // Without the common database parks_ stays empty and the list shows no parks.
    if (program_.CommonDb)
        parks_ = LoadBallparkList(*program_.CommonDb);
    fill(cmbParks, parks_);
    cmbParks->setCurrentIndex(-1);
    ParkListLoading = false;

    GameState& game = program_.game;
    // Clears what an earlier game left behind; a TeamIdx of 0 stands for no team, as teamChosen's
    // test shows.
    game.Visitor.LineupNbr = game.Home.LineupNbr = 0;
    game.Visitor.TeamIdx = game.Home.TeamIdx = 0;
    program_.pregame.GameParkID = 0;
    LoadAllTeams(program_);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball - Play Exhibition Game:  ")
        + withSeasonWord(program_.season.ActiveSeasonName));
    roles.setEnabled(false);
    cmdNext->setEnabled(false);
    cmdHostInternet->setEnabled(false);
    // Looked up once, when the window loads; offerSavedGame uses the remembered answer.
    SavedExhibitionFound = QFileInfo::exists(joinPath(
        program_.app.DataPath, QStringLiteral("\\DATA08\\%1\\ExhGame.txt").arg(program_.season.ActiveSeasonName)));
}

bool frmPreExGame::event(QEvent* event)
{
    // Offered once the activation has been delivered: resuming opens the game screen, whose
    // pauses run the event loop and delete this window, while the activation still goes on to
    // its children.
    if (event->type() == QEvent::WindowActivate && !offering_)
        QTimer::singleShot(0, this, [this] {
            // Tested again because the timer runs later: another offer may have opened or the
            // window may have lost the focus since. With this as the timer's context, the call is
            // dropped if the window is gone.
            if (!offering_ && isActiveWindow())
                offerSavedGame();
        });
    return QWidget::event(event);
}

void frmPreExGame::offerSavedGame()
{
    if (!SavedExhibitionFound || !links_.resumeSavedGame || leaving_)
        return;
    // While the question is open, a new activation of this window must not queue a second one.
    offering_ = true;
    const bool resume = askGameQuestion(program_, ResumeExhibitionText, ResumeExhibitionTitle);
    offering_ = false;
    if (!resume) {
        program_.pregame.ResumingSavedGame = false;
        program_.pregame.InternetResume = false;
        return;
    }
    // Lineups and rosters are emptied and the flags set before the link is called, because the
    // link finds the game to resume through this set-up.
    ClearGameLineups(program_.game);
    ClearGameRosters(program_.game);
    program_.pregame.ExhibitionGame = true;
    program_.pregame.ResumingSavedGame = true;
    program_.pregame.PlayToActive = false;
    program_.game.InGameLineupChange = false;
    // Copied out of the window, because leaveForGame closes it and it can be deleted while the
    // game screen runs. The call must not depend on a function object the window owns.
    const auto resumeGame = links_.resumeSavedGame;
    Program& program = program_;
    leaveForGame();
    resumeGame(program);
}

PreGameContext frmPreExGame::context()
{
    return PreGameContext{program_.game, program_.pregame, seasonDatabase(program_), program_.rules, savedRoles_};
}

void frmPreExGame::teamChosen(Side side, int index)
{
    if (index < 0 || index >= int(teams_.size()))
        return;
    GameSide& team = program_.game.side(side);
    team.TeamIdx = teams_[size_t(index)].itemData;
    team.TeamName = teamNameOfEntry(teams_[size_t(index)].text);
    // An entry with the number 0 has no team to read, but the frames and buttons are still brought
    // up to date below.
    if (team.TeamIdx != 0) {
        PreGameContext start = context();
        if (auto failed = ReadTeam(start, side, PreGameWindow::Exhibition))
            showRefusal(program_, *failed);
    }
    // show also enables the frames, which load had disabled.
    roles.show(program_.game.Roles);
    // A home team without a listed park leaves no park shown: the one the list showed before is
    // not the game's, and choosing it again must count.
    if (side == Side::Home) {
        const auto park = findComboEntry(parks_, program_.pregame.GameParkID);
        // Showing the home team's park is not a choice by the player, so cmbParks_Click must not
        // answer it by writing GameParkID.
        ParkListLoading = true;
        cmbParks->setCurrentIndex(park ? *park : -1);
        ParkListLoading = false;
    }
    cmdNext->setEnabled(true);
    cmdHostInternet->setEnabled(links_.hostInternetGame != nullptr);
}

void frmPreExGame::cmbParks_Click(int index)
{
    // The index is -1 when no park is shown; GameParkID then keeps its value.
    if (ParkListLoading || index < 0 || index >= int(parks_.size()))
        return;
    program_.pregame.GameParkID = std::int16_t(parks_[size_t(index)].itemData);
}

void frmPreExGame::cmdNext_Click()
{
    PreGameContext start = context();
    const GameStart outcome = StartExhibitionGame(start, roles.read());
    // A refusal leaves the window open with its choices as they were, so the player can correct
    // them and try again.
    if (outcome.outcome == GameStartOutcome::Refused) {
        showRefusal(program_, *outcome.refusal);
        return;
    }
    leaveForGame();
    openPreGameLineups(program_, links_.lineups);
}

void frmPreExGame::cmdHostInternet_Click()
{
    if (!links_.hostInternetGame)
        return;
    PreGameContext start = context();
    // Hosting passes no roles from the frames, unlike Next.
    const GameStart outcome = HostExhibitionGame(start);
    if (outcome.outcome == GameStartOutcome::Refused) {
        showRefusal(program_, *outcome.refusal);
        return;
    }
    leaveForGame();
    links_.hostInternetGame(program_);
}

// leaving_ must be set before close, because close runs closeEvent at once and would otherwise
// bring back the main menu hidden here. Callers open the next window after this.
void frmPreExGame::leaveForGame()
{
    if (program_.mainMenu && program_.mainMenu->mainWindow()) {
        program_.mainMenu->mainWindow()->hide();
        program_.mainMenu->mainWindow()->setEnabled(false);
    }
    leaving_ = true;
    close();
}

void frmPreExGame::closeEvent(QCloseEvent* event)
{
    if (!leaving_ && program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    event->accept();
}
