// The add/import player window.
#include "league/addplayer/windows/frmAddPlayer.h"

#include "charts/generation/EraRates.h"
#include "league/addplayer/LahmanPlayerSearch.h"
#include "league/addplayer/LahmanPlayerSeasons.h"
#include "league/addplayer/NewPlayerRows.h"
#include "league/addplayer/PlayerImport.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/KeypadPoint.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/lahman/LahmanSource.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Runs the window that adds a player by hand or imports a real one from a Lahman or Baseball
// Reference source. Hand entry goes in one step from the option buttons to addPlayerByHand. An
// import goes in stages: a list fills the grid, a click on a row loads that player's seasons into
// seasons_, clicks on season lines pick the era, and the import button packs it all into a
// request. The stages share seasons_, the Import fields and SelectedEraID, so a player's seasons
// must be shown before he can be imported. Database errors caught here go to the error log and
// leave the window open.
constexpr std::uint32_t FrameBack = 0xF0DFD0;
// Sizes are in twips, 1440 to the inch. The window opens at DesignedWidth by AddHeight, grows to
// ListHeight when a player list is shown and to SeasonsWidth when a player's seasons are.
constexpr int DesignedWidth = 8955;
constexpr int AddHeight = 4200;
constexpr int ListHeight = 9900;
constexpr int SeasonsWidth = 11400;
const QString AddTitle = QStringLiteral("Add Player to Team");
const QString EditorTitle = QStringLiteral("Team Chart Designer/Editor");
const QString ChooseText = QStringLiteral("Click on Player Name to display stats for Import");
const QString SeasonsText = QStringLiteral("To import stats click player row(s) to be imported (double-click to select "
                                           "all rows). Then choose options and click the Import Player/Stats button.");

// Hands the widget back with its own type, so that creating and naming it fit into one member
// initialiser.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* shown = named(new QLabel(text, parent), name);
    shown->setFont(windowsFont(QStringLiteral("Arial"), 8.25, bold));
    setForeColor(*shown, Palette::White);
    shown->setWordWrap(true);
    return shown;
}

QGroupBox* frame(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = named(new QGroupBox(caption, parent), name);
    setBackColor(*box, FrameBack);
    setForeColor(*box, Palette::DarkBlue);
    return box;
}

// The position is relative to the frame. Having the frame as parent also makes its buttons exclude
// one another, so Bats and Pitcher Throws can each hold a choice.
QRadioButton* option(const char* name, const QString& caption, QGroupBox* parent, int top)
{
    auto* button = named(new QRadioButton(caption, parent), name);
    button->setGeometry(twipsRect(120, top, 1200, 240));
    return button;
}

CommandButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* shown = new CommandButton(QLatin1String(name), caption, parent);
    shown->setColors(Palette::White, Palette::DarkBlue);
    shown->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    return shown;
}

// A maxLength of 0 leaves Qt's own limit in place, as for the two factor boxes.
QLineEdit* box(const char* name, int maxLength, QWidget* parent)
{
    auto* edit = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    keepOneLine(*edit);
    return edit;
}

// Nothing checked gives nullopt, not a default hand. Pass no third button where "both" cannot be
// chosen, as for a pitcher's throwing hand.
std::optional<qint32> chosenHand(QRadioButton* left, QRadioButton* right, QRadioButton* both = nullptr)
{
    if (left->isChecked())
        return HandLeft;
    if (right->isChecked())
        return HandRight;
    if (both && both->isChecked())
        return HandBoth;
    return std::nullopt;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// four frames must therefore be declared ahead of their option buttons, which take them as
// parents.
frmAddPlayer::frmAddPlayer(Program& program, AddPlayerTarget target, BaseballReferenceList bbref, QWidget* parent)
    : QWidget(parent)
    , Label1(
          label("Label1", QStringLiteral("To add player enter player information, then click Add Player"), this, true))
    , Label2(label("Label2",
          QStringLiteral("To import player click Display Player List and follow screen instructions"), this, true))
    , lblPlayerName(label("lblPlayerName", QStringLiteral("Player Name"), this))
    , txtPlayerName(box("txtPlayerName", 25, this))
    , chkAddPlayer(button("chkAddPlayer", QStringLiteral("&Add Player"), this))
    , cmdCancel(button("cmdCancel", QStringLiteral("Cancel"), this))
    , chkCancel(button("chkCancel", QStringLiteral("Close Window"), this))
    , framPlayerType(frame("framPlayerType", QStringLiteral("Player Type"), this))
    , optBatter(option("optBatter", QStringLiteral("Batter"), framPlayerType, 300))
    , optPitcher(option("optPitcher", QStringLiteral("Pitcher"), framPlayerType, 600))
    , framBats(frame("framBats", QStringLiteral("Bats"), this))
    , optBatsLeft(option("optBatsLeft", QStringLiteral("Left"), framBats, 240))
    , optBatsRight(option("optBatsRight", QStringLiteral("Right"), framBats, 480))
    , optBatsBoth(option("optBatsBoth", QStringLiteral("Both"), framBats, 720))
    , framThrows(frame("framThrows", QStringLiteral("Pitcher Throws"), this))
    , optThrowsLeft(option("optThrowsLeft", QStringLiteral("Left"), framThrows, 300))
    , optThrowsRight(option("optThrowsRight", QStringLiteral("Right"), framThrows, 600))
    , framPitcherType(frame("framPitcherType", QStringLiteral("Pitcher Type"), this))
    , optStarter(option("optStarter", QStringLiteral("Starter"), framPitcherType, 240))
    , optReliever(option("optReliever", QStringLiteral("Reliever"), framPitcherType, 480))
    , optBoth(option("optBoth", QStringLiteral("Both"), framPitcherType, 720))
    , lblNameFilter(label("lblNameFilter", QStringLiteral("Name Filter"), this, true))
    , txtNameFilter(box("txtNameFilter", 25, this))
    , chkDisplayList(button("chkDisplayList", QStringLiteral("&Display Player List from Lahman database"), this))
    , lblChoosePlayer(label("lblChoosePlayer", ChooseText, this, true))
    , lblPleaseWait(label("lblPleaseWait", QStringLiteral("Retrieving Data ...   please wait ....."), this, true))
    , grdPlayers(named(new GridView(this), "grdPlayers"))
    , lstPlayer(named(new QListWidget(this), "lstPlayer"))
    , lblImportPlayerName(label("lblImportPlayerName", QStringLiteral("Import Player Name"), this, true))
    , chkImportPlayer(button("chkImportPlayer", QStringLiteral("&Import Player/Stats"), this))
    , chkGenerate(named(new QCheckBox(this), "chkGenerate"))
    , lblGenerate(label("lblGenerate", QStringLiteral("Generate Chart"), this))
    , chkRandomDoNotSplit(named(new QCheckBox(this), "chkRandomDoNotSplit"))
    , lblRandomDoNotSplit(label("lblRandomDoNotSplit", QStringLiteral("Randomly Don't Use Converntional Splits"), this))
    , lblEra1(label("lblEra1", QStringLiteral("ZOLT Year Effects"), this))
    , cmbEra1(named(new QComboBox(this), "cmbEra1"))
    , lblPAFactor(label("lblPAFactor", QStringLiteral("Pct of PA to use as AB"), this))
    , txtPAFactor(box("txtPAFactor", 0, this))
    , lblPitcherOutPercentage(label("lblPitcherOutPercentage", QStringLiteral("Pitcher Out Normalization"), this))
    , txtPitcherOut(box("txtPitcherOut", 0, this))
    , program_(program)
    , target_(std::move(target))
    , bbref_(std::move(bbref))
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("Tarquel Baseball - Add/Import Player to ") + target_.ChosenTeamName);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // close() deletes the window, so it has to be created with new, and nobody may use the pointer
    // after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(*this, Palette::DarkBlue);

    Label1->setGeometry(twipsRect(300, 0, 8295, 375));
    Label2->setGeometry(twipsRect(300, 240, 8400, 375));
    lblPlayerName->setGeometry(twipsRect(300, 720, 1200, 210));
    txtPlayerName->setGeometry(twipsRect(1500, 720, 3375, 285));
    chkAddPlayer->setGeometry(twipsRect(5250, 690, 1500, 405));
    cmdCancel->setGeometry(twipsRect(7200, 690, 1500, 405));
    chkCancel->setGeometry(twipsRect(7200, 690, 1500, 405));
    // Both cancel buttons occupy the same rectangle. chkCancel lies on top and takes the mouse,
    // while cmdCancel beneath it holds the cancel role; either one ends in cmdCancel_Click.
    chkCancel->raise();
    cmdCancel->setCancelRole();
    framPlayerType->setGeometry(twipsRect(300, 1200, 1455, 1095));
    framBats->setGeometry(twipsRect(2100, 1200, 1455, 1095));
    framThrows->setGeometry(twipsRect(3900, 1200, 1455, 1095));
    framPitcherType->setGeometry(twipsRect(5700, 1200, 1455, 1095));
    lblNameFilter->setGeometry(twipsRect(300, 2650, 1095, 270));
    txtNameFilter->setGeometry(twipsRect(1500, 2650, 2055, 285));
    chkDisplayList->setGeometry(twipsRect(3750, 2610, 2100, 540));
    lblPleaseWait->setGeometry(twipsRect(2760, 3900, 3975, 375));
    setForeColor(*lblPleaseWait, Palette::Red);
    lblImportPlayerName->setAutoFillBackground(true);
    setForeColor(*lblImportPlayerName, 0);
    lstPlayer->setSelectionMode(QAbstractItemView::MultiSelection);
    lstPlayer->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
    chkGenerate->setChecked(true);
    txtPAFactor->setText(QStringLiteral("0.915"));
    txtPitcherOut->setText(QStringLiteral("1"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             framThrows, framPitcherType, lblChoosePlayer, lblPleaseWait, grdPlayers, lstPlayer})
        hidden->hide();
    hideImportControls();

    connect(chkAddPlayer, &QPushButton::clicked, this, &frmAddPlayer::chkAddPlayer_Click);
    connect(chkCancel, &QPushButton::clicked, this, &frmAddPlayer::cmdCancel_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddPlayer::cmdCancel_Click);
    // The frames are hidden, not cleared: a throwing hand or pitcher type chosen earlier is still
    // checked when Pitcher is clicked again.
    connect(optBatter, &QRadioButton::clicked, this, [this] {
        framThrows->hide();
        framPitcherType->hide();
    });
    connect(optPitcher, &QRadioButton::clicked, this, [this] {
        framThrows->show();
        framPitcherType->show();
    });
    connect(chkDisplayList, &QPushButton::clicked, this, &frmAddPlayer::chkDisplayList_Click);
    connect(grdPlayers, &GridView::cellClicked, this, [this](int row, int) { grdPlayers_Click(row); });
    connect(lstPlayer, &QListWidget::itemClicked, this, &frmAddPlayer::lstPlayer_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmAddPlayer::lstPlayer_DblClick);
    // This signal also fires when code changes the index. selectEra relies on that, and
    // LoadYearEffectList has to hold it off with selectingEra_.
    connect(cmbEra1, &QComboBox::currentIndexChanged, this, &frmAddPlayer::cmbEra1_Click);
    connect(chkImportPlayer, &QPushButton::clicked, this, &frmAddPlayer::chkImportPlayer_Click);
    for (QLineEdit* edit : {txtPlayerName, txtNameFilter, txtPAFactor, txtPitcherOut})
        edit->installEventFilter(this);
    for (QLineEdit* edit : {txtPAFactor, txtPitcherOut})
        typeKeypadDecimalAsPoint(*edit);

    setFixedSize(twipsSize(DesignedWidth, AddHeight));
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("Charts_Blue.jpg"));
    // For Baseball Reference the list is filled at once and the Lahman button is disabled, so
    // lahman_ stays empty for the life of the window. This comes last because the list resizes and
    // recentres the window set up above.
    if (target_.AddPlayerFromBBRef) {
        chkDisplayList->setEnabled(false);
        LoadBBRefPlayerList();
    }
}

frmAddPlayer::~frmAddPlayer() = default;

// Selects the whole text of a box when it gains the focus. The selection waits for the next turn
// of the event loop, since a mouse press that brought the focus would otherwise place the cursor
// and undo it. With edit as the timer's context, the call is dropped if the box is gone by then.
bool frmAddPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

// The focus moves after the message box has been answered; a null focus leaves it where it was.
// The dialog colours are set before each message because they belong to the shared messages
// object, and the last dialog may have used others.
void frmAddPlayer::warn(const QString& message, const QString& title, QWidget* focus)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    if (focus)
        focus->setFocus();
}

void frmAddPlayer::inform(const QString& message)
{
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(message, MsgButtons::OKOnly, MsgIcon::None, EditorTitle);
}

// Collects the choices as they stand and leaves judging them to addPlayerByHand. A group with
// nothing checked leaves its choice unset. Throwing hand and pitcher type are passed on even while
// their frames are hidden.
void frmAddPlayer::chkAddPlayer_Click()
{
    NewPlayerChoices choices;
    choices.name = txtPlayerName->text();
    if (optBatter->isChecked())
        choices.kind = PlayerKind::Batter;
    else if (optPitcher->isChecked())
        choices.kind = PlayerKind::Pitcher;
    choices.bats = chosenHand(optBatsLeft, optBatsRight, optBatsBoth);
    choices.throws = chosenHand(optThrowsLeft, optThrowsRight);
    if (optStarter->isChecked())
        choices.pitcherType = NewPitcherType::Starter;
    else if (optReliever->isChecked())
        choices.pitcherType = NewPitcherType::Reliever;
    else if (optBoth->isChecked())
        choices.pitcherType = NewPitcherType::Both;
    try {
        const AddPlayerResult result
            = addPlayerByHand(*target_.season, target_.CurrentTeamID, target_.ChosenTeamLgIdx, choices);
        // The problem names a control, but just one can take the focus here: a name that is not
        // empty leads to txtPlayerName.
        if (result.problem) {
            warn(result.problem->message, AddTitle, result.problem->focus.isEmpty() ? nullptr : txtPlayerName);
            return;
        }
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("AddNewPlayerRows")), error);
        return;
    }
    // Reached after a successful add alone, as both failures return above. The signal goes out
    // before the message box opens, so listeners need not wait for the user to answer it.
    emit playerAdded();
    QApplication::beep();
    inform(QStringLiteral("Player Name has been added.\n\nTo add statistics for this player please click on \n")
        + choices.name + QStringLiteral(" from the Choose Player list on the Chart Editor screen."));
    // The window stays open for another player. Gaining the focus selects the old name through
    // eventFilter, so typing replaces it.
    txtPlayerName->setFocus();
}

// Prepares the window for a list before the search runs: it shows the wait label, makes room and
// empties the grid. showFilledPlayerList is the second half and must follow once the rows are in;
// the grid stays hidden until then the first time.
void frmAddPlayer::showPlayerList(int columns)
{
    lblPleaseWait->show();
    lblChoosePlayer->hide();
    // The height alone is set. A window that showSeasons has already widened keeps its width.
    setFixedSize(QSize(width(), twipsSize(DesignedWidth, ListHeight).height()));
    grdPlayers->setGeometry(twipsRect(120, 3600, 2040, 4500));
    GridModel& grid = grdPlayers->grid();
    grid.clear();
    grid.setCols(columns);
    for (int column = 0; column < columns; ++column) {
        // Column 3, the name, is the one wide enough to read. The others shrink to a width of 1
        // but still hold the ID and hands, which grdPlayers_Click reads back from the clicked row.
        grid.setKeyCol(column, column != 3);
        grid.setColWidth(column, column == 3 ? 1800 : 1);
    }
    centreOnScreen(*this);
}

// The list filled: sized, the year effects loaded, the import controls hidden and the list shown
// under its caption.
void frmAddPlayer::showFilledPlayerList()
{
    grdPlayers->applySizes();
    LoadYearEffectList();
    lblPleaseWait->hide();
    hideImportControls();
    lblChoosePlayer->setText(ChooseText);
    lblChoosePlayer->setGeometry(twipsRect(120, 3300, 5400, 375));
    lblChoosePlayer->show();
    grdPlayers->show();
}

// Takes away everything showSeasons brings up, the import button included. After a new list no
// import can be started until a player has been clicked and his seasons are shown.
void frmAddPlayer::hideImportControls()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblImportPlayerName, lstPlayer, chkImportPlayer, chkGenerate,
             lblGenerate, lblEra1, cmbEra1, txtPAFactor, lblPAFactor, lblPitcherOutPercentage, txtPitcherOut,
             chkRandomDoNotSplit, lblRandomDoNotSplit})
        hidden->hide();
}

void frmAddPlayer::LoadYearEffectList()
{
    // Rebuilt on every list, so that a second search does not list the eras twice.
    selectingEra_ = true;
    // Clearing the box, adding the first era and setting the index all change the current index.
    // With selectingEra_ set, cmbEra1_Click ignores these changes instead of taking an era nobody
    // chose.
    cmbEra1->clear();
    try {
        // The leading :: calls the free function; without it the name would mean this method. The
        // eras are all fetched before the first is added, so a database error leaves the box
        // empty, not half filled.
        for (const ImportEra& era : ::LoadYearEffectList(*program_.CommonDb))
            cmbEra1->addItem(era.EraName, era.EraId);
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("LoadYearEffectList")), error);
    }
    // Qt makes the first item added to an empty box the current one. Index -1 takes that back, and
    // with SelectedEraID reset the era has to come from a season click or from the user.
    cmbEra1->setCurrentIndex(-1);
    SelectedEraID.reset();
    selectingEra_ = false;
}

// Asks for a Lahman database the first time, then searches it with the name filter and fills the
// grid. The opened source is kept in lahman_, so later searches with another filter go straight to
// the query.
void frmAddPlayer::chkDisplayList_Click()
{
    if (!lahman_) {
        const auto chosen = program_.files().openFile(QStringLiteral("Specify Lahman Database File"),
            joinPath(program_.app.DataPath, QStringLiteral("\\DATA08")),
            QStringLiteral("Tarquel Baseball Import Player (lahman*.mdb lahman*.accdb *.sqlite *.sqlite3 *.db "
                           "Teams.csv)|lahman*.mdb;lahman*.accdb;*.sqlite;*.sqlite3;*.db;Teams.csv"
                           "|Lahman CSV folder (Teams.csv)|Teams.csv|All files (*)|*"));
        if (!chosen)
            return;
        WaitCursor waiting;
        LahmanOpenOptions options;
        // Opening may take long, so events are pumped to keep the window painted. User input is
        // held back, or a second click on the button could enter this method again while the first
        // is still opening.
        options.whileWaiting = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        LahmanOpenResult opened = openLahmanSource(*chosen, options);
        if (opened.status != LahmanOpenStatus::Loaded) {
            warn(opened.message, QString::fromLatin1(ImportTitle));
            return;
        }
        // Stored after a successful load alone: a cancelled dialog or a failed opening leaves
        // lahman_ empty, and the next click asks for a file again.
        lahman_ = std::move(opened.source);
    }
    std::vector<LahmanPlayerEntry> players;
    try {
        // A source without any row in Master is dropped, so the next click offers the file dialog
        // again instead of searching an empty database.
        if (lahman_->db().scalar(QStringLiteral("SELECT count(*) FROM Master")).toInt64() == 0) {
            lahman_.reset();
            return;
        }
        WaitCursor waiting;
        showPlayerList(4);
        // The search below blocks the event loop, so the wait label is painted now; an ordinary
        // update would appear after the search had ended.
        repaint();
        players = searchLahmanPlayers(lahman_->db(), txtNameFilter->text());
    } catch (const DbError& error) {
        lblPleaseWait->hide();
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("chkDisplayList_Click")), error);
        return;
    }
    GridModel& grid = grdPlayers->grid();
    // One row more than there are players, because row 0 stays blank: 250 players take 251 rows,
    // and players[0] stands in row 1.
    grid.setRows(int(players.size()) + 1);
    for (size_t at = 0; at < players.size(); ++at) {
        const int row = int(at) + 1;
        grid.setText(row, 0, players[at].playerID);
        grid.setText(row, 1, players[at].bats);
        grid.setText(row, 2, players[at].throws);
        grid.setText(row, 3, players[at].name);
    }
    showFilledPlayerList();
}

// Fills the grid from the bbref_ callback and keeps the same players in bbrefPlayers_. Grid row n
// belongs to bbrefPlayers_[n - 1], so neither may be sorted or filtered without the other. With no
// callback, or after a database error, the list shows its blank row alone.
void frmAddPlayer::LoadBBRefPlayerList()
{
    showPlayerList(5);
    lahman_.reset();
    bbrefPlayers_.clear();
    if (bbref_.players)
        try {
            bbrefPlayers_ = bbref_.players(*target_.season, target_.CurrentTeamID);
        } catch (const DbError& error) {
            WriteErrorLog(program_,
                windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("LoadBBRefPlayerList")), error);
        }
    GridModel& grid = grdPlayers->grid();
    grid.setRows(int(bbrefPlayers_.size()) + 1);
    for (size_t at = 0; at < bbrefPlayers_.size(); ++at) {
        const auto& player = bbrefPlayers_[at];
        const int row = int(at) + 1;
        // The first pair spells out its type, from which the element type of the whole list is
        // deduced; the other braces convert to it.
        for (const auto& [column, text] :
            {std::pair{0, player.id}, {1, player.bats}, {2, player.throws}, {3, player.name}, {4, player.position}})
            grid.setText(row, column, text);
    }
    showFilledPlayerList();
}

// Makes the clicked row the import player: ID, hands and name come from the grid, then his seasons
// are loaded from whichever source the window works with. Both ways end in showSeasons, which
// draws on seasons_ and the Import fields, so these must be set before it is called.
void frmAddPlayer::grdPlayers_Click(int row)
{
    // The empty top row holds no player: the player whose seasons are shown stays chosen, so that
    // an import goes on under his ID, never under none.
    const GridModel& grid = grdPlayers->grid();
    if (row < 1 || row >= grid.rows())
        return;
    ImportPlayerID.clear();
    const QString id = grid.text(row, 0);
    if (!id.isEmpty()) {
        ImportPlayerID = id;
        if (const auto bats = batsColourOf(grid.text(row, 1)))
            ImportBatsColor = bats;
        if (const auto throws = throwsColourOf(grid.text(row, 2)))
            ImportThrowsColor = throws;
        ImportPlayerName = grid.text(row, 3);
    }
    WaitCursor waiting;
    try {
        if (target_.AddPlayerFromBBRef) {
            // With 3 players, row 3 is the last one allowed and reads element 2. Without a seasons
            // callback the click ends here, and the seasons shown before remain.
            if (!bbref_.seasons || size_t(row) > bbrefPlayers_.size())
                return;
            BaseballReferenceList::Seasons found = bbref_.seasons(*target_.season, bbrefPlayers_[size_t(row - 1)]);
            seasons_ = std::move(found.seasons);
            // The name and throwing hand found with the seasons take precedence over those from
            // the list; where none was found, the values set above stand.
            if (found.importName)
                ImportPlayerName = *found.importName;
            if (found.throwsColor)
                ImportThrowsColor = found.throwsColor;
            showSeasons(found.items);
        } else if (!ImportPlayerID.isEmpty() && lahman_) {
            // Hidden again at the end of showSeasons, or in the catch below if the load fails.
            lblPleaseWait->show();
            seasons_ = LoadLahmanPlayerSeasons(lahman_->db(), ImportPlayerID);
            showSeasons(lahmanSeasonListItems(lahman_->db(), seasons_));
        }
    } catch (const DbError& error) {
        lblPleaseWait->hide();
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("grdPlayers_Click")), error);
    }
}

// Turns the window to its widest layout and lists the seasons. The items must be in the same order
// as the lines of seasons_, one for one: lstPlayer_Click and the import request use an item's row
// as the index of its line.
void frmAddPlayer::showSeasons(const QStringList& items)
{
    const bool pitcher = seasons_.kind == ImportKind::Pitcher;
    setFixedSize(twipsSize(SeasonsWidth, ListHeight));
    lstPlayer->setGeometry(twipsRect(2490, 3600, 8400, 4500));
    lstPlayer->clear();
    for (int item = 0; item < items.size(); ++item) {
        lstPlayer->addItem(items.at(item));
        lstPlayer->item(item)->setData(Qt::UserRole, item + 1);
    }
    // Runs after the items are in and the window and list have their base sizes, since it measures
    // all three.
    fitSeasonsList();
    lblImportPlayerName->setText(ImportPlayerName);
    lblImportPlayerName->setGeometry(twipsRect(120, 3135, 1800, 375));
    // The name is shown on the colour of the hand that matters for the kind, throwing for a
    // pitcher and batting for a batter. An unknown hand gives white.
    setBackColor(
        *lblImportPlayerName, std::uint32_t((pitcher ? ImportThrowsColor : ImportBatsColor).value_or(Palette::White)));
    lblChoosePlayer->setText(SeasonsText);
    lblChoosePlayer->setGeometry(twipsRect(2490, 3150, 8400, 375));
    chkImportPlayer->setGeometry(twipsRect(2490, 8160, 1500, 405));
    chkGenerate->setGeometry(twipsRect(4500, 8160, 180, 240));
    lblGenerate->setGeometry(twipsRect(4770, 8190, 1800, 240));
    lblEra1->setGeometry(twipsRect(6600, 8160, 1950, 240));
    cmbEra1->setGeometry(twipsRect(6600, 8400, 2250, 315));
    lblPitcherOutPercentage->setGeometry(twipsRect(9000, 8160, 2280, 240));
    txtPitcherOut->setGeometry(twipsRect(9000, 8400, 735, 285));
    // The batter's factor occupies the same place as the pitcher's, so exactly one of the two
    // pairs may be visible; the setVisible calls below see to that.
    lblPAFactor->setGeometry(twipsRect(9000, 8160, 2280, 240));
    txtPAFactor->setGeometry(twipsRect(9000, 8400, 735, 285));
    chkRandomDoNotSplit->setGeometry(twipsRect(4500, 8490, 180, 240));
    lblRandomDoNotSplit->setGeometry(twipsRect(4770, 8460, 1800, 240));
    // Its caption wraps onto a second line in most fonts, which the room below it takes.
    lblRandomDoNotSplit->resize(lblRandomDoNotSplit->width(),
        std::max(lblRandomDoNotSplit->height(), lblRandomDoNotSplit->heightForWidth(lblRandomDoNotSplit->width())));
    for (QWidget* shown : std::initializer_list<QWidget*>{
             lblImportPlayerName, lblChoosePlayer, chkImportPlayer, chkGenerate, lblGenerate, lblEra1, cmbEra1})
        shown->show();
    lblPitcherOutPercentage->setVisible(pitcher);
    txtPitcherOut->setVisible(pitcher);
    lblPAFactor->setVisible(!pitcher);
    txtPAFactor->setVisible(!pitcher);
    chkRandomDoNotSplit->setVisible(!pitcher);
    lblRandomDoNotSplit->setVisible(!pitcher);
    // A new player starts from the default factor, not from the last one's. For a batter, 0.915
    // holds until a season or an era is clicked or he types another.
    if (pitcher)
        txtPitcherOut->setText(QStringLiteral("1"));
    else
        txtPAFactor->setText(QStringLiteral("0.915"));
    lstPlayer->show();
    lblPleaseWait->hide();
}

// A season's line reads whole: the list, and the window with it, widen to the longest line, as far
// as the screen leaves room.
void frmAddPlayer::fitSeasonsList()
{
    // Multiplies the first row's height by the number of rows, so all rows are taken to be equally
    // high. An empty list gives 0 and needs no scroll bar.
    const bool scrollsDown = lstPlayer->count() * lstPlayer->sizeHintForRow(0) > lstPlayer->viewport()->height();
    const int bar = scrollsDown ? lstPlayer->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstPlayer) : 0;
    // Longest text, frame on both sides and scroll bar: 700 + 2 * 1 + 17 gives 719 pixels.
    const int needed = lstPlayer->sizeHintForColumn(0) + 2 * lstPlayer->frameWidth() + bar;
    // Width of the strip to the right of the list, measured before the list grows so that it can
    // be restored afterwards. right() is the last pixel inside: a list at x 166 and 560 wide ends
    // at 725, and a window 760 wide leaves 34.
    const int margin = width() - lstPlayer->geometry().right() - 1;
    const QScreen* screen = this->screen();
    // The widest the list can be with the window still fitting the screen: 1920 - 166 - 34 gives
    // 1720. Without a screen there is no limit.
    const int room = screen ? screen->availableGeometry().width() - lstPlayer->x() - margin : needed;
    // The list grows but does not shrink. The upper bound is never below the present width,
    // because std::clamp requires ordered bounds: with room for 500 and a list of 560, it stays at
    // 560.
    const int listWidth = std::clamp(needed, lstPlayer->width(), std::max(lstPlayer->width(), room));
    lstPlayer->resize(listWidth, lstPlayer->height());
    // Puts the strip back beside the new list: 166 + 719 + 34 makes the window 919 wide.
    setFixedSize(lstPlayer->geometry().right() + 1 + margin, height());
    // A window that now runs off the right edge is moved left until it fits, but not beyond the
    // screen's left edge, so a window too wide for the screen still shows its beginning.
    if (screen && frameGeometry().right() > screen->availableGeometry().right())
        move(std::max(
                 screen->availableGeometry().left(), screen->availableGeometry().right() + 1 - frameGeometry().width()),
            y());
}

// Setting the index fires cmbEra1_Click, which records the era in SelectedEraID. An era missing
// from the box gives -1 and keeps the present choice, as LoadYearEffectList leaves some eras out.
void frmAddPlayer::selectEra(qint32 eraId)
{
    const int at = cmbEra1->findData(eraId);
    if (at >= 0 && at != cmbEra1->currentIndex())
        cmbEra1->setCurrentIndex(at);
}

// Suggests an era from the year and league of the line clicked last, whether the click selected or
// deselected it. With several seasons selected, that one line decides. When no era answers, the
// era and factor stay as they are.
void frmAddPlayer::lstPlayer_Click()
{
    const int item = lstPlayer->currentRow();
    if (item < 0 || item >= seasons_.listedCount())
        return;
    try {
        const auto era
            = LoadImportYearEffect(*program_.CommonDb, seasons_.listedYear(item), seasons_.listedLeague(item));
        if (!era)
            return;
        selectEra(era->EraId);
        // Written after selectEra, which sets the factor itself only if the index changes. A
        // second season of the same era thus still replaces a factor typed in between.
        if (seasons_.kind == ImportKind::Batter)
            txtPAFactor->setText(paFactorText(era->PAFactor));
    } catch (const DbError& error) {
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("LoadImportYearEffect")), error);
    }
}

// The first click of the pair has already toggled its row and suggested an era through
// lstPlayer_Click. Selecting all rows overrides the toggle and leaves the era alone.
void frmAddPlayer::lstPlayer_DblClick()
{
    lstPlayer->selectAll();
}

// Answers the user's choice and selectEra alike. The guard drops changes made while the box is
// being refilled, and index -1, which has no era.
void frmAddPlayer::cmbEra1_Click(int index)
{
    if (selectingEra_ || index < 0)
        return;
    // Recorded before the lookup, so the chosen era counts for the import even if its factor
    // cannot be read.
    SelectedEraID = cmbEra1->itemData(index).toInt();
    try {
        const auto era = LoadImportYearEffect(*program_.CommonDb, *SelectedEraID);
        // For a batter the era's factor replaces whatever the box holds, a typed value included.
        if (era && seasons_.kind == ImportKind::Batter && txtPAFactor->isVisible())
            txtPAFactor->setText(paFactorText(era->PAFactor));
    } catch (const DbError& error) {
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("LoadImportYearEffect")), error);
    }
}

// Gathers the request, checks it, asks about a duplicate and then runs the import. The order
// matters: runPlayerImport expects a request that has passed checkPlayerImport, and nothing is
// written before the user has agreed to a duplicate.
void frmAddPlayer::chkImportPlayer_Click()
{
    PlayerImportRequest request;
    request.teamID = target_.CurrentTeamID;
    request.lgIdx = target_.ChosenTeamLgIdx;
    request.ImportPlayerID = ImportPlayerID;
    request.ImportPlayerName = ImportPlayerName;
    request.ImportBatsColor = ImportBatsColor;
    request.ImportThrowsColor = ImportThrowsColor;
    // Collects row numbers from top to bottom, not in the order they were clicked; rows 0 and 2
    // selected give {0, 2}, the indices of their lines in seasons_.
    for (int item = 0; item < lstPlayer->count(); ++item)
        if (lstPlayer->item(item)->isSelected())
            request.selected.push_back(item);
    request.fromBaseballReference = target_.AddPlayerFromBBRef;
    request.generate = chkGenerate->isChecked();
    request.randomExceptions = chkRandomDoNotSplit->isChecked();
    request.paFactorText = txtPAFactor->text();
    // isHidden tells whether the box itself was hidden, as showSeasons does for the other kind of
    // player. isVisible would also depend on the window being shown.
    request.paFactorShown = !txtPAFactor->isHidden();
    request.pitcherOutText = txtPitcherOut->text();
    request.pitcherOutShown = !txtPitcherOut->isHidden();
    request.SelectedEraID = SelectedEraID;

    const QString title = QString::fromLatin1(ImportTitle);
    if (const auto problem = checkPlayerImport(request, seasons_.kind)) {
        if (request.selected.empty())
            QApplication::beep();
        // Turns the control's name into the widget. A name not listed here, the empty one
        // included, gives null, and warn then leaves the focus alone.
        QWidget* focus = problem->focus == QLatin1String("txtPitcherOut") ? static_cast<QWidget*>(txtPitcherOut)
            : problem->focus == QLatin1String("txtPAFactor")              ? static_cast<QWidget*>(txtPAFactor)
            : problem->focus == QLatin1String("cmbEra1")                  ? static_cast<QWidget*>(cmbEra1)
                                                                          : nullptr;
        warn(problem->message, title, focus);
        return;
    }
    try {
        if (importDuplicateExists(*target_.season, request, seasons_.kind)) {
            QApplication::beep();
            program_.messages().setDialogColors(DialogScheme::ChartQuestion);
            // Any answer but Yes ends the import with nothing written. A check that fails in the
            // catch below ends it too, so an import does not go ahead with the question
            // unanswered.
            if (program_.messages().msgBox(
                    importDuplicateQuestion(ImportPlayerName), MsgButtons::YesNo, MsgIcon::Question, title)
                != MsgAnswer::Yes)
                return;
        }
    } catch (const DbError& error) {
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmAddPlayer"), QStringLiteral("CheckImportDuplicate")), error);
        return;
    }
    PlayerImportResult result;
    {
        // The inner block ends the wait cursor before a message box opens. No try is needed for
        // database failures, which runPlayerImport reports in the result's message.
        WaitCursor waiting;
        result = runPlayerImport(*target_.season, *program_.CommonDb, seasons_, request, program_.dice());
    }
    if (!result.imported) {
        warn(result.message, title);
        return;
    }
    // As after a manual add, listeners hear first and the window stays open with its seasons,
    // ready for another import.
    emit playerAdded();
    inform(result.message);
}

// Lets go of the Lahman source and emits closed while the window still exists; close() comes last
// because it sets off the deletion.
void frmAddPlayer::cmdCancel_Click()
{
    lahman_.reset();
    emit closed();
    close();
}
