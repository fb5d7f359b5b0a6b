// The seasons window: layout, the season list, activation, creation, copy and deletion.
#include "league/seasons/windows/frmSeasons.h"

#include "league/seasons/SeasonActivate.h"
#include "league/seasons/SeasonCopy.h"
#include "league/seasons/SeasonCreation.h"
#include "league/seasons/SeasonList.h"
#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SeasonRemoval.h"
#include "league/seasons/windows/SeasonMessages.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WaitCursor.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The title without a season. The constructor appends the active season's name, and
// showPlainTitleWithoutSeason() comes back to this text once no season is active.
const QString WindowTitle = QStringLiteral("Tarquel PC Baseball - Work with Seasons");
const QString NoSeasonSelected = QStringLiteral("No Season was selected");
const QString ApostropheRefused
    = QStringLiteral("Cannot use  '  character with Season Name. Please enter a new Season Name");

// Sizes in twips. Three buttons and two gaps of 105 make 3 * 2250 + 2 * 105 = 6960, the width of
// the list above them, so a change to one needs a change to the others.
constexpr int ButtonWidth = 2250;
constexpr int ButtonHeight = 495;

CommandButton* seasonButton(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

QLabel* windowLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// Button presses other than Cancel, and double clicks on the list, go through runAction(), which
// keeps a second action from starting inside a running one. The selected season lives in
// SelectedLeagueID and SelectedSeason, which follow the list's highlight; an id of 0 means that
// none is selected. The controls are children of the window and are deleted with it.
frmSeasons::frmSeasons(Program& program, QWidget* parent)
    : QDialog(parent)
    , lblActive(windowLabel("lblActive", QStringLiteral("Double Click on a Season to make it Active. "), this))
    , lstOrgs(new QListWidget(this))
    , lblOrgName(
          windowLabel("lblOrgName", QStringLiteral("Enter Name of New Season (for Copy or Import Season)"), this))
    , txtOrgName(new QLineEdit(this))
    , lblProgress(windowLabel("lblProgress", QString(), this))
    , chkActivate(seasonButton("chkActivate", "Set as &Active Season", this))
    , chkImport(seasonButton("chkImport", "&Import Season", this))
    , chkExport(seasonButton("chkExport", "&Export Season", this))
    , chkCopy(seasonButton("chkCopy", "&Copy Season", this))
    , chkDelete(seasonButton("chkDelete", "&Delete Season", this))
    , chkCreate(seasonButton("chkCreate", "Create &Season", this))
    , chkBackup(seasonButton("chkBackup", "&Backup Season", this))
    , chkRestore(seasonButton("chkRestore", "&Restore Season", this))
    , chkCancel(seasonButton("chkCancel", "Cancel", this))
    , program_(program)
    , intake_(program)
{
    setObjectName(QStringLiteral("frmSeasons"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    RemoveCloseMenu(this);
    QString title = WindowTitle;
    if (!program.season.ActiveSeasonName.isEmpty())
        title += QStringLiteral("  Active Season: ") + program.season.ActiveSeasonName;
    setWindowTitle(title);
    // Archive work calls this to let the window repaint while it runs. Clicks and close requests
    // can arrive through it as well, which is why busy_ and the held controls are needed.
    intake_.yieldToEvents = [] { QCoreApplication::processEvents(); };
    layOut();
    connectButtons();
    centreOnScreen(*this);
    // The first load runs last, when the controls are laid out and connected. Going through
    // runAction() means that a database error is logged and the window still opens, with an empty
    // list.
    runAction("Form_Load", &frmSeasons::LoadSeasonList);
}

// All positions are twips converted to pixels. The action buttons form a grid of three rows and
// three columns under the progress line.
void frmSeasons::layOut()
{
    setFixedSize(twipsSize(7440, 6300));
    setFont(windowsFont(QStringLiteral("Arial"), 9.75, true));
    if (!setWindowPicture(*this, QStringLiteral("formal-green-background.jpg"))) {
        setBackColor(*this, Palette::DarkGreen);
    }

    lblActive->setGeometry(twipsRect(240, 120, 6960, 375));
    lblActive->setFont(windowsFont(QStringLiteral("Arial"), 12, true));
    lblActive->setAlignment(Qt::AlignCenter);
    setForeColor(*lblActive, Palette::White);

    lstOrgs->setObjectName(QStringLiteral("lstOrgs"));
    lstOrgs->setGeometry(twipsRect(240, 600, 6960, 2520));
    lstOrgs->setSelectionMode(QAbstractItemView::SingleSelection);
    lstOrgs->setFont(windowsFont(QStringLiteral("Arial"), 9.75));

    lblOrgName->setGeometry(twipsRect(240, 3240, 3720, 495));
    lblOrgName->setWordWrap(true);
    setForeColor(*lblOrgName, Palette::White);
    txtOrgName->setObjectName(QStringLiteral("txtOrgName"));
    txtOrgName->setGeometry(twipsRect(4080, 3300, 3120, 375));
    // The limit stops typing at the length a season name may have, so the checks in
    // newNameAccepted() have no separate test for it.
    txtOrgName->setMaxLength(SeasonNameLength);

    lblProgress->setGeometry(twipsRect(240, 3840, 6960, 300));
    QFont progressFont = windowsFont(QStringLiteral("Arial"), 9.75, true);
    progressFont.setItalic(true);
    lblProgress->setFont(progressFont);
    lblProgress->setAlignment(Qt::AlignCenter);
    setForeColor(*lblProgress, Palette::Red);
    lblProgress->hide();

    CommandButton* const rows[3][3] = {
        {chkActivate, chkImport, chkExport},
        {chkCopy, chkDelete, chkCreate},
        {chkBackup, chkRestore, chkCancel},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            CommandButton* button = rows[row][column];
            // For chkRestore, row 2 and column 1, the left edge is 240 + 2355 = 2595 and the top
            // is 4320 + 1200 = 5520. The last row ends at 6015, inside the window's height of
            // 6300.
            button->setGeometry(
                twipsRect(240 + column * (ButtonWidth + 105), 4320 + row * 600, ButtonWidth, ButtonHeight));
            button->setFont(windowsFont(QStringLiteral("Arial"), 9.75, button != chkCancel));
            button->setColors(Palette::DarkBlue, Palette::White);
        }
    chkCancel->setCancelRole();
}

void frmSeasons::connectButtons()
{
    connect(lstOrgs, &QListWidget::itemClicked, this, &frmSeasons::listClicked);
    // Arrow keys change the selection without a click, so this signal is needed beside
    // itemClicked; a mouse click can raise both, and both store the same entry.
    connect(lstOrgs, &QListWidget::itemSelectionChanged, this, &frmSeasons::highlightMoved);
    connect(lstOrgs, &QListWidget::itemDoubleClicked, this,
        [this] { runAction("lstOrgs_DblClick", &frmSeasons::listDoubleClicked); });
    connect(chkActivate, &QPushButton::clicked, this,
        [this] { runAction("chkActivate_Click", &frmSeasons::activateClicked); });
    connect(
        chkCreate, &QPushButton::clicked, this, [this] { runAction("chkCreate_Click", &frmSeasons::createClicked); });
    connect(chkCopy, &QPushButton::clicked, this, [this] { runAction("chkCopy_Click", &frmSeasons::copyClicked); });
    connect(
        chkDelete, &QPushButton::clicked, this, [this] { runAction("chkDelete_Click", &frmSeasons::deleteClicked); });
    connect(
        chkBackup, &QPushButton::clicked, this, [this] { runAction("chkBackup_Click", &frmSeasons::backupClicked); });
    connect(
        chkExport, &QPushButton::clicked, this, [this] { runAction("chkExport_Click", &frmSeasons::exportClicked); });
    connect(
        chkImport, &QPushButton::clicked, this, [this] { runAction("chkImport_Click", &frmSeasons::importClicked); });
    connect(chkRestore, &QPushButton::clicked, this,
        [this] { runAction("chkRestore_Click", &frmSeasons::restoreClicked); });
    // Cancel does not go through runAction(): busy_ would then be set during close(), and
    // closeEvent() would refuse it.
    connect(chkCancel, &QPushButton::clicked, this, [this] {
        if (!busy_)
            close();
    });
}

// The procedure name serves the error log alone; the member pointer is what runs. A DbError ends
// here after being logged, while other exceptions are passed on once the window is usable again.
void frmSeasons::runAction(const char* procedure, void (frmSeasons::*action)())
{
    // A press that arrives during another action is dropped, not queued.
    if (busy_)
        return;
    busy_ = true;
    // Cleared for each run, so a close can be asked for only by the action that is about to start.
    closeWhenFree_ = false;
    // The nested blocks matter: the outer one also catches what the DbError handler itself may
    // throw while writing the log, so busy_ cannot stay set and lock the window.
    try {
        try {
            (this->*action)();
        } catch (const DbError& error) {
            // The exception has skipped the action's own hideProgress(), so the progress line is
            // taken down here.
            hideProgress();
            WriteErrorLog(
                program_, windowErrorLocation(QStringLiteral("frmSeasons"), QLatin1String(procedure)), error.number());
        }
    } catch (...) {
        // Anything else goes on to the application's report; the window must be free under it.
        hideProgress();
        busy_ = false;
        throw;
    }
    // busy_ must be false before close(), because closeEvent() ignores a close while it is set.
    busy_ = false;
    if (closeWhenFree_)
        close();
}

void frmSeasons::closeEvent(QCloseEvent* event)
{
    // An action lets events run while it asks a question, chooses a file or works on an archive
    // (holding every control, Cancel among them): a close sent from outside then (a session's
    // logout) is refused, as a click on Cancel is, rather than deleting the window under the action.
    if (busy_) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead, so a refused close does not bring back the main menu
    // while the window is still open.
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    event->accept();
}

// Going through close() brings Esc to closeEvent() and so back to the main menu.
void frmSeasons::reject()
{
    // Esc is the Cancel button's.
    if (!busy_)
        close();
}

void frmSeasons::LoadSeasonList()
{
    // The seasons are read before anything is cleared: if the database throws, the old list and
    // the typed name are still there. The leading :: picks the free function, as the member of the
    // same name would otherwise hide it.
    const auto seasons = ::LoadSeasonList(*program_.CommonDb);
    // The reload empties the name box, so an action that needs the typed name afterwards must have
    // copied it first.
    txtOrgName->clear();
    lstOrgs->clear();
    for (const auto& season : seasons) {
        // Giving the list as the parent both adds the entry and hands over its ownership. The
        // season's id travels with the entry as user data, so the row number is never used to find
        // it.
        auto* item = new QListWidgetItem(season.LeagueName, lstOrgs);
        item->setData(Qt::UserRole, season.LeagueID);
    }
    lstOrgs->setCurrentRow(-1);
    lstOrgs->clearSelection();
    // Reset last, after the selection changes that could set it through highlightMoved().
    // SelectedSeason is left alone on purpose for callers: deleteClicked() still names the season
    // in its messages after the reload.
    SelectedLeagueID = 0;
}

// On a taken name it warns, selects the text for retyping and returns false, so callers just stop.
// They run newNameAccepted() first, which means the database is asked about well-formed names
// only.
bool frmSeasons::CheckSeasonNameUnique()
{
    if (!isSeasonNameTaken(*program_.CommonDb, txtOrgName->text()))
        return true;
    QApplication::beep();
    seasonWarning(program_, QStringLiteral("Season name already exists. Please choose another name."),
        QStringLiteral("Create/Copy/Import a Season"));
    txtOrgName->selectAll();
    txtOrgName->setFocus();
    return false;
}

// Covers the form of the name and the length of its path, without asking the database. A false
// result means that the user has been warned and the focus is back in the name box.
bool frmSeasons::newNameAccepted(const QString& title, const QString& emptyText)
{
    switch (checkSeasonName(txtOrgName->text())) {
    case SeasonNameProblem::None:
        // The path length is tested only for a name that can be a folder name, since the path is
        // built from it.
        if (const QString tooLong = seasonPathTooLongText(program_.app.DataPath, txtOrgName->text());
            !tooLong.isEmpty()) {
            seasonWarning(program_, tooLong, title);
            txtOrgName->setFocus();
            return false;
        }
        return true;
    case SeasonNameProblem::Apostrophe:
        seasonWarning(program_, ApostropheRefused, title);
        txtOrgName->selectAll();
        txtOrgName->setFocus();
        return false;
    case SeasonNameProblem::NotFolderName:
        seasonWarning(program_, notFolderNameText(txtOrgName->text()), title);
        txtOrgName->setFocus();
        return false;
    // Leaves the switch for the shared ending below, where the caller's own wording for an empty
    // name is shown.
    case SeasonNameProblem::Empty:
        break;
    }
    seasonWarning(program_, emptyText, title);
    txtOrgName->setFocus();
    return false;
}

QString frmSeasons::highlightedSeason() const
{
    const auto selected = lstOrgs->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Without a highlight the result is an empty path and not one built from an empty name, so the
// isFile() tests of the callers fail.
QString frmSeasons::highlightedDbPath() const
{
    const QString season = highlightedSeason();
    return season.isEmpty() ? QString() : seasonDbFilePath(program_.app.DataPath, season);
}

void frmSeasons::showProgress(const QString& text)
{
    lblProgress->setText(text);
    lblProgress->show();
    // repaint() draws at once. The work that follows may hold the event loop, and a normal update
    // would then wait until it was over.
    lblProgress->repaint();
}

void frmSeasons::hideProgress()
{
    lblProgress->hide();
}

// The labels are left out because they take no input. A new button or input field belongs in this
// list, or it stays usable during archive work.
std::vector<QWidget*> frmSeasons::controls() const
{
    return {lstOrgs, txtOrgName, chkActivate, chkImport, chkExport, chkCopy, chkDelete, chkCreate, chkBackup,
        chkRestore, chkCancel};
}

// Called after work that may have left no season active. If one still is, the title keeps the name
// it was given when the window opened.
void frmSeasons::showPlainTitleWithoutSeason()
{
    if (program_.season.ActiveSeasonName.isEmpty())
        setWindowTitle(WindowTitle);
}

void frmSeasons::listClicked(QListWidgetItem* item)
{
    // A click on the entry that is already highlighted changes no selection, so the season is
    // stored here as well as in highlightMoved().
    if (!item)
        return;
    selectSeason(*item);
    txtOrgName->setFocus();
}

void frmSeasons::highlightMoved()
{
    // The arrow keys move the highlight without a click; the actions read both the highlighted
    // entry and the selected season, so they must name the same one.
    const auto selected = lstOrgs->selectedItems();
    // An emptied selection keeps the last season stored; it is LoadSeasonList() that sets the id
    // back to 0.
    if (!selected.isEmpty())
        selectSeason(*selected.first());
}

// The id and the name are set together, because actions use the id for the record and the name for
// files and messages.
void frmSeasons::selectSeason(const QListWidgetItem& item)
{
    SelectedLeagueID = item.data(Qt::UserRole).toInt();
    SelectedSeason = item.text();
}

// Activation

void frmSeasons::activateClicked()
{
    // The file test comes first, so pressing the button with nothing highlighted gives the message
    // about the missing file. The id test below then covers a highlight without a stored season.
    if (!QFileInfo(highlightedDbPath()).isFile()) {
        seasonWarning(program_, QStringLiteral("Season database file not found. Choose another Active Season."),
            QStringLiteral("Choose an Active Season"));
        return;
    }
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, QStringLiteral("Choose an Active Season"));
        return;
    }
    activate();
}

void frmSeasons::listDoubleClicked()
{
    if (!QFileInfo(highlightedDbPath()).isFile()) {
        seasonWarning(program_, QStringLiteral("Season database file not found. Choose another Active Season."),
            QStringLiteral("Choose an Active Season"));
        return;
    }
    // first() needs a selection that is not empty, and the file test above ensures it: with no
    // highlight the path is empty and the method has already returned.
    SelectedLeagueID = lstOrgs->selectedItems().first()->data(Qt::UserRole).toInt();
    activate();
}

void frmSeasons::activate()
{
    ActivateSeason(program_, SelectedLeagueID);
    // Closing here would be refused, as busy_ is still set, so runAction() is asked to do it
    // afterwards. If ActivateSeason() throws, this line is not reached and the window stays open
    // for another choice.
    closeWhenFree_ = true;
}

// Create, copy, delete

void frmSeasons::createClicked()
{
    const QString title = QStringLiteral("Create New Season");
    // Both checks give their own warnings, and the second is skipped when the first fails, so the
    // user sees one message at a time.
    if (!newNameAccepted(title, QStringLiteral("Please enter a new Season Name")) || !CheckSeasonNameUnique())
        return;
    SeasonResult created;
    {
        // The inner block ends the wait cursor before a message box opens. The copy and delete
        // actions use the same shape.
        WaitCursor wait;
        created = createSeason(program_, txtOrgName->text());
    }
    if (!created.ok()) {
        seasonFailure(program_, QStringLiteral("Unable to build league database - please close open data files."),
            created.error, title);
        return;
    }
    // Reloading only after success keeps the typed name in the box when the creation fails.
    LoadSeasonList();
    seasonSuccess(program_, QStringLiteral("Create of Season Successful."), title);
}

void frmSeasons::copyClicked()
{
    const QString title = QStringLiteral("Copy a Season");
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, title);
        return;
    }
    if (!newNameAccepted(title, QStringLiteral("Please enter a new Season Name")))
        return;
    // The source's file is looked for before the new name is compared with the list, so a season
    // that cannot be copied is reported first.
    if (!QFileInfo(highlightedDbPath()).isFile()) {
        seasonWarning(program_, missingDatabaseText(highlightedDbPath(), QStringLiteral("Copy")), title);
        return;
    }
    if (!CheckSeasonNameUnique())
        return;
    SeasonResult copied;
    {
        WaitCursor wait;
        showProgress(QStringLiteral("Copying Season - Please Wait ..."));
        copied = copySeason(program_, highlightedSeason(), txtOrgName->text());
        hideProgress();
    }
    // A failed copy returns before the reload, so the selection and the new name stay ready for
    // another attempt.
    if (!copied.ok()) {
        seasonFailure(program_, QStringLiteral("Unable to copy season %1.").arg(SelectedSeason), copied.error, title);
        return;
    }
    LoadSeasonList();
    seasonSuccess(program_, QStringLiteral("Copying Season Successful."), title);
}

void frmSeasons::deleteClicked()
{
    const QString title = QStringLiteral("Delete a Season");
    if (SelectedLeagueID == 0) {
        seasonWarning(program_, NoSeasonSelected, title);
        return;
    }
    const QString question = QStringLiteral("Please confirm that you want to delete Season %1.\n"
                                            "Any existing data for this season will be lost!\n"
                                            "Click Yes to delete the Season.\n"
                                            "Click No to cancel the delete function.")
                                 .arg(SelectedSeason);
    if (!seasonQuestion(program_, question, title))
        return;
    SeasonResult removed;
    {
        WaitCursor wait;
        showProgress(QStringLiteral("Deleting Season - Please Wait ..."));
        // Read before LoadSeasonList() clears the highlight. If nothing is highlighted, the name
        // stored with the selected id is used instead.
        const QString season = highlightedSeason();
        removed = RemoveSeason(program_, SelectedLeagueID, season.isEmpty() ? SelectedSeason : season);
        showPlainTitleWithoutSeason();
        // The list is read again whether or not the removal succeeded, so it shows the seasons the
        // database now holds. The selection is gone afterwards in both cases.
        LoadSeasonList();
        hideProgress();
    }
    if (!removed.ok()) {
        seasonFailure(
            program_, QStringLiteral("Unable to delete season %1.").arg(SelectedSeason), removed.error, title);
        return;
    }
    seasonSuccess(program_, QStringLiteral("Deleting Season Successful."), title);
    // A removal can succeed and still carry a warning, which follows the success message in a box
    // of its own.
    if (!removed.warning.isEmpty())
        seasonWarning(program_, removed.warning, title);
}
