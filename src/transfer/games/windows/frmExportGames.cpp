// The export games window.
#include "transfer/games/windows/frmExportGames.h"

#include "transfer/games/ExportRun.h"
#include "transfer/games/MailTo.h"
#include "transfer/games/TransferRecovery.h"
#include "transfer/games/windows/ExportMessages.h"
#include "transfer/games/windows/GameTransferLook.h"
#include "transfer/games/windows/GamesProgress.h"
#include "transfer/games/windows/frmEmailDirectory.h"

#include "data/SeasonCaption.h"
#include "league/organiser/LeagueOrganiser.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/ColorContrast.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <memory>

// Lists the active season's games that can be exported, writes the selected ones into an archive
// the user names, and can mail that archive. The constructor settles interrupted transfers before
// it fills the game list and the recipients. exportClicked() checks the choices and hands them to
// runExport(), which on success sets the archive path that mailing uses. The list rows and combo
// entries refer back to games_ and recipients_, so each control is refilled together with its
// vector. running_ holds off a second export and leaving while a run lets events through.
frmExportGames::frmExportGames(Program& program, LeagueOrganiser& organiser, QWidget* parent)
    : QWidget(parent)
    , Label2(transferLabel(QStringLiteral("Label2"), QStringLiteral("Choose Games to Export, then click Export Games"),
          twipsRect(240, 180, 6855, 300), GameTransferLook::Green, this))
    , lstGames(new QListWidget(this))
    , chkSelectAll(transferButton(
          QStringLiteral("chkSelectAll"), QStringLiteral("Select &All Games"), twipsRect(240, 4080, 2175, 435), this))
    , chkUnSelectAll(transferButton(QStringLiteral("chkUnSelectAll"), QStringLiteral("&Unselect All Games"),
          twipsRect(2580, 4080, 2175, 435), this))
    , chkExportGames(transferButton(
          QStringLiteral("chkExportGames"), QStringLiteral("&Export Games"), twipsRect(4920, 4080, 2175, 435), this))
    , chkSendEmail(new QCheckBox(this))
    , lblSendEmail(transferLabel(QStringLiteral("lblSendEmail"), QStringLiteral("Email Results to recipients"),
          twipsRect(600, 4680, 3000, 285), GameTransferLook::Navy, this))
    , lblChooseEmail(transferLabel(QStringLiteral("lblChooseEmail"), QStringLiteral("Choose email recipients"),
          twipsRect(240, 5100, 3300, 285), GameTransferLook::Navy, this))
    , cmbEmail(new QComboBox(this))
    , lblEmailRecipeint(transferLabel(QStringLiteral("lblEmailRecipeint"), QStringLiteral("Enter email recipients"),
          twipsRect(240, 5820, 6855, 285), GameTransferLook::Navy, this))
    , txtEmail(new QLineEdit(this))
    , chkEmailDirectory(transferButton(QStringLiteral("chkEmailDirectory"), QStringLiteral("Email Directory"),
          twipsRect(3780, 5340, 1800, 375), this))
    , chkEmail(transferButton(QStringLiteral("chkEmail"), QStringLiteral("Send email to recipients"),
          twipsRect(2580, 6600, 2760, 435), this))
    , lblProgress(transferLabel(QStringLiteral("lblProgress"), QStringLiteral("progress "),
          twipsRect(240, 6660, 2200, 285), GameTransferLook::Navy, this))
    , cmdCancel(
          transferButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(5520, 6600, 1575, 435), this))
    , program_(program)
    , organiser_(organiser)
{
    setObjectName(QStringLiteral("frmExportGames"));
    setWindowTitle(
        QStringLiteral("Tarquel PC Baseball - Export Games from ") + withSeasonWord(program.season.ActiveSeasonName));
    // These hints ask for a title bar without a close button, because leave() is the way out that
    // also tells the organiser.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(7335, 7260));
    // close() also deletes the window, so it must be created with new, and a pointer kept
    // elsewhere has to allow for its disappearance.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackColor(*this, GameTransferLook::Background);

    lstGames->setObjectName(QStringLiteral("lstGames"));
    lstGames->setGeometry(twipsRect(240, 540, 6855, 3420));
    lstGames->setSelectionMode(QAbstractItemView::MultiSelection);
    lstGames->setFont(windowsFont(QStringLiteral("Arial"), 9));
    setBackColor(*lstGames, GameTransferLook::Green);
    // The text colour is worked out against the list's own background, so a change of that
    // background has to be made in both calls.
    setForeColor(*lstGames,
        readableTextColor(GameTransferLook::Green, GameTransferLook::Text, GameTransferLook::MinimumContrast));

    chkSendEmail->setObjectName(QStringLiteral("chkSendEmail"));
    chkSendEmail->setGeometry(twipsRect(240, 4680, 300, 285));
    cmbEmail->setObjectName(QStringLiteral("cmbEmail"));
    cmbEmail->setGeometry(twipsRect(240, 5385, 3300, 315));
    cmbEmail->setFont(windowsFont(QStringLiteral("Arial"), 9));
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setGeometry(twipsRect(240, 6105, 6855, 315));
    txtEmail->setFont(windowsFont(QStringLiteral("Arial"), 9));
    // Disabled in its own right, the box stays disabled when emailDirectoryClicked() disables and
    // re-enables the whole window. Addresses reach it through recipientChosen().
    txtEmail->setEnabled(false);
    chkEmail->hide();
    lblProgress->hide();
    cmdCancel->setCancelRole();

    connect(chkSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(true); });
    connect(chkUnSelectAll, &QPushButton::clicked, this, [this] { setAllSelected(false); });
    connect(chkExportGames, &QPushButton::clicked, this, &frmExportGames::exportClicked);
    connect(chkEmailDirectory, &QPushButton::clicked, this, &frmExportGames::emailDirectoryClicked);
    connect(chkEmail, &QPushButton::clicked, this, &frmExportGames::emailClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportGames::leave);
    // activated comes only from a choice by the user, so the setCurrentIndex() call in
    // LoadExportRecipients() adds no address. It also comes when the entry already showing is
    // chosen again.
    connect(cmbEmail, &QComboBox::activated, this, &frmExportGames::recipientChosen);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // An export of this season that a kill stopped is finished or undone before its games are listed.
    const QStringList recovered = RecoverGameTransfers(seasonDatabase(program_), seasonFolder());
    if (!recovered.isEmpty())
        exportNotice(program_, recovered.join(QLatin1Char('\n')), QLatin1String(ExportTitle));
    BuildExportGameList();
    LoadExportRecipients();
    setWindowPicture(*this, QStringLiteral("greenish_yellow.jpg"));
}

// For a season named Spring this is the data path followed by \DATA08\Spring. Recovery and the
// game results folder of an export both start from it.
QString frmExportGames::seasonFolder() const
{
    return joinPath(program_.app.DataPath, QStringLiteral("\\DATA08\\") + program_.season.ActiveSeasonName);
}

// Writes to the error log only. The user sees no message, just the list or combo box left empty by
// the method that failed.
void frmExportGames::reportError(const char* event, const std::exception& error)
{
    WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmExportGames"), QLatin1String(event)), error);
}

// Refills the list and games_ as a pair. games_ is assigned only when the read succeeds, so a
// database error is logged and leaves both empty.
void frmExportGames::BuildExportGameList()
{
    lstGames->clear();
    games_.clear();
    try {
        // The leading :: picks the free function. Without it the name would mean this method,
        // which takes no arguments.
        games_ = ::BuildExportGameList(seasonDatabase(program_), program_.rules.TourneyMode != 0);
    } catch (const DbError& error) {
        reportError("BuildExportGameList", error);
    }
    for (const ExportGameEntry& game : games_) {
        auto* item = new QListWidgetItem(game.text, lstGames);
        item->setData(Qt::UserRole, game.GameID);
    }
}

// Refills the combo box and recipients_ as a pair. Without a common database, or after a database
// error, both stay empty and the window remains usable for exporting.
void frmExportGames::LoadExportRecipients()
{
    cmbEmail->clear();
    recipients_.clear();
    try {
        if (program_.CommonDb) {
            // Comes before the read, so that a database without the recipients table does not fail
            // there.
            ensureEmailRecipientsTable(*program_.CommonDb);
            recipients_ = readEmailRecipients(*program_.CommonDb);
        }
    } catch (const DbError& error) {
        reportError("LoadExportRecipients", error);
    }
    for (std::size_t i = 0; i < recipients_.size(); ++i)
        cmbEmail->addItem(recipients_[i].RecipientName, int(i));
    // Adding the first item to an empty combo box makes it current. Setting -1 undoes that, so no
    // recipient looks chosen before the user picks one.
    cmbEmail->setCurrentIndex(-1);
}

// Appends the chosen recipient's address to the mail box: choosing a and then b gives "a, b".
// Nothing filters repeats, so choosing a again gives "a, b, a".
void frmExportGames::recipientChosen(int index)
{
    const int recipient = cmbEmail->itemData(index).toInt();
    // Missing item data converts to 0, so with no recipients loaded the test 0 >= 0 returns here
    // instead of reading past the end of the vector.
    if (recipient < 0 || recipient >= int(recipients_.size()))
        return;
    const QString& address = recipients_[std::size_t(recipient)].RecipientAddress;
    txtEmail->setText(txtEmail->text().isEmpty() ? address : txtEmail->text() + QStringLiteral(", ") + address);
}

void frmExportGames::setAllSelected(bool selected)
{
    selectAllGames(*lstGames, selected);
}

// Asks and checks everything that needs the user before the run begins. Each early return leaves
// the previous archive's name and path untouched.
void frmExportGames::exportClicked()
{
    // The run processes events while it writes the archive, so a second click can arrive before
    // the first has finished.
    if (running_)
        return;
    const std::vector<ExportGameEntry> chosen = selectedGames(*lstGames, games_);
    if (chosen.empty()) {
        exportWarning(program_, QStringLiteral("There are no games selected for Export"), QLatin1String(ExportTitle));
        return;
    }
    // Checked before the export because runExport() mails straight afterwards without looking at
    // the box again.
    if (chkSendEmail->isChecked() && txtEmail->text().isEmpty()) {
        exportWarning(program_, QStringLiteral("Please specify email recipients"), QLatin1String(MailTitle));
        return;
    }
    const QString season = program_.season.ActiveSeasonName;
    // For season Spring the proposed file is ZOLT_Spring_Export_Games.zip in the season's folder.
    // arg() applies to the last literal alone, so a percent sign in the data path is left as it
    // is.
    const QString proposed = joinPath(program_.app.DataPath, QStringLiteral("\\DATA08\\") + season)
        + QStringLiteral("/ZOLT_%1_Export_Games.zip").arg(season);
    const auto path = program_.files().saveFile(
        QStringLiteral("Specify Export File"), proposed, QStringLiteral("Tarquel Baseball Export Games (*.zip)|*.zip"));
    if (!path)
        return;
    // A Yes replaces the file only once the new archive is complete.
    if (QFileInfo::exists(*path)
        && !exportQuestion(program_,
            QStringLiteral("Do you wish to override the existing file?\n"
                           "Click Yes to Export Games to an existing file, otherwise Click No."),
            QLatin1String(ExportTitle)))
        return;
    // Only the name is set here, for the progress text. exportZipPath_ waits until the run
    // succeeds, so a failed export cannot become the archive that is mailed.
    exportZipName_ = QFileInfo(*path).fileName();
    runExport(chosen, *path);
}

// Carries out the export within this call, then reports the outcome, rebuilds the list, mails if
// asked and leaves when nothing remains. The progress callbacks hold references to locals, which
// is sound only while the run ends before this method does.
void frmExportGames::runExport(const std::vector<ExportGameEntry>& games, const QString& archivePath)
{
    // Set before the run can process events, so exportClicked() and leave() already refuse to act
    // when the first one arrives.
    running_ = true;
    GamesProgress shown(*this, *lstGames, QStringLiteral("Tarquel Baseball - Export Games"), gameIdsOf(games));
    GameExportProgress progress;
    progress.game = [&shown](int done, const QString& text) { shown.showGame(done, text); };
    bool writingShown = false;
    // Called repeatedly while the archive is written, with a value that is not used. The text is
    // set on the first call only, but events are processed on each one so that the window keeps
    // repainting.
    progress.archive = [this, &writingShown, &shown](double) {
        if (!writingShown) {
            shown.showText(QStringLiteral("Writing %1 please wait ...").arg(exportZipName_));
            writingShown = true;
        }
        QCoreApplication::processEvents();
    };

    ExportRequest request;
    request.tourneyMode = program_.rules.TourneyMode != 0;
    request.games = games;
    request.gameResultsFolder = gameResultsFolderOf(seasonFolder());
    request.includeLogos = program_.screens.IncludeLogosResults == 1;
    request.archivePath = archivePath;
    ExportOutcome outcome;
    try {
        outcome = OpenGameExportFiles(seasonDatabase(program_), request, progress);
    } catch (const DbError& error) {
        // A database error becomes the failure text, so it is told the same way as a failure the
        // run reports itself.
        outcome.failure = error.message();
    }
    shown.finish();
    // Must be cleared before the calls to leave() below, which does nothing while it is set.
    running_ = false;
    lblProgress->hide();

    if (!outcome.exported) {
        // The mail goes on naming the last archive written; what the run finished before failing
        // (an earlier stopped export) is told and its games leave the list.
        QString warning = QStringLiteral("Export failed: ") + outcome.failure;
        if (!outcome.notes.isEmpty())
            warning += QStringLiteral("\n\n") + outcome.notes.join(QLatin1Char('\n'));
        exportWarning(program_, warning, QLatin1String(ExportTitle));
        BuildExportGameList();
        if (lstGames->count() == 0)
            leave();
        return;
    }
    // The games may be in an earlier stopped export's archive, which finishing put in place.
    exportZipPath_ = outcome.archivePath;
    exportZipName_ = QFileInfo(exportZipPath_).fileName();
    QString notice = QStringLiteral("Selected Games Have Been Exported.");
    if (!outcome.notes.isEmpty())
        notice += QStringLiteral("\n\n") + outcome.notes.join(QLatin1Char('\n'));
    // Missing result files do not make the export fail. They are named in the notice of success,
    // so the user knows what the archive lacks.
    if (!outcome.missingFiles.isEmpty())
        notice += QStringLiteral("\n\nThese result files were not found and are not in the archive:\n")
            + outcome.missingFiles.join(QLatin1Char('\n'));
    exportNotice(program_, notice, QLatin1String(ExportTitle));
    BuildExportGameList();
    // Mailing comes before leave(), because it needs the address box and archive path of a window
    // that closing deletes.
    if (chkSendEmail->isChecked())
        MailExportArchive(program_, txtEmail->text(), exportZipPath_);
    if (lstGames->count() == 0)
        leave();
}

// Opens the directory window and disables this one until the directory calls back.
void frmExportGames::emailDirectoryClicked()
{
    setEnabled(false);
    program_.flags.EmailDirFromExport = true;
    // The pointer turns null if this window is destroyed first, so the callback then does nothing
    // instead of reaching a deleted object.
    QPointer<frmExportGames> self(this);
    auto* directory = new frmEmailDirectory(program_, [self] {
        if (self) {
            // Recipients changed, deleted or added there are offered as they now stand.
            self->LoadExportRecipients();
            // Enabled only after the recipients are reloaded, and before activation, since a
            // disabled window cannot take the user's input.
            self->setEnabled(true);
            self->activateWindow();
        }
    });
    directory->show();
}

// Mails the last archive this window exported successfully. The path is empty until then, whatever
// is selected in the list.
void frmExportGames::emailClicked()
{
    if (exportZipPath_.isEmpty()) {
        exportWarning(program_, QStringLiteral("Please choose games for export"), QLatin1String(MailTitle));
        return;
    }
    if (txtEmail->text().isEmpty()) {
        exportWarning(program_, QStringLiteral("Please specify email recipients"), QLatin1String(MailTitle));
        return;
    }
    MailExportArchive(program_, txtEmail->text(), exportZipPath_);
}

// Ignored during a run, which still uses this window and its list. The organiser is told first,
// because close() leaves the window due for deletion.
void frmExportGames::leave()
{
    if (running_)
        return;
    organiser_.returnToOrganiser();
    close();
}
