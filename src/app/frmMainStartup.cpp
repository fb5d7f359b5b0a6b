// The main window's start-up, from the data folder to the menu shown, and its exit.
#include "app/frmMain.h"

#include "app/DataFolderSetup.h"
#include "app/GameSettingsLoader.h"
#include "app/ScreenSettingsStore.h"
#include "app/SplashAsideBoxes.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "data/SeasonActivation.h"
#include "league/seasons/SeasonPaths.h"
#include "league/seasons/SetAsideLeftovers.h"
#include "platform/db/Compaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Placement.h"
#include "platform/sys/EndSignals.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstanceLock.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/games/TransferRecovery.h"
#include "ui/controls/UrlLabel.h"
#include "ui/services/DetermineExcel.h"
#include "ui/services/SoundPlayback.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>

namespace {

// Long enough for the exit's compaction, short of the few seconds a desktop waits before it kills.
constexpr unsigned SignalledEndSeconds = 3;

// Whether the database's file was moved or deleted while it was open. Its log is then settled into
// it first: closed, the log would stay behind under the old name, and the file, wherever it went,
// would lack the latest changes.
bool keepChangesOfMovedFile(Database& db)
{
    if (!db.hasMoved())
        return false;
    // Busy only while another program still reads it, whose closing then writes the log in.
    (void)settleOpenWriteAheadLog(db);
    return true;
}

} // namespace

bool frmMain::startUp(QSize screenPixels, int textDpi)
{
    hide();
    program_.app.StartupFailed = false;
    CompactOnExit = true;
    DetermineExcel(program_);
    if (!DetermineDataPath(program_))
        return false;
    endSignals_ = std::make_unique<EndSignals>([this](int signal) { endOnSignal(signal); }, SignalledEndSeconds);
    // Taken before anything in the data folder is touched: a second copy, even of a first start
    // still building the folder, is refused here.
    instanceLock_ = std::make_unique<SingleInstanceLock>(program_.app.DataPath);
    if (!instanceLock_->tryLock() && instanceLock_->heldByAnotherCopy()) {
        reportSecondCopy(program_);
        CompactOnExit = false;
        unloadMain();
        return false;
    }
    // A first start keeps one splash up from the data folder's build to the menu: on a slow disk
    // the folder alone takes a while.
    std::unique_ptr<frmSplash> splash;
    if (isDataFolderToBeMade(program_.app.DataPath) && screenHoldsTheWindows(screenPixels, textDpi)) {
        splash = std::make_unique<frmSplash>(screenPixels.width(), screenPixels.height());
        splash->show();
        splash->repaint();
    }
    // A box told while the splash is up would open under it: the splash steps aside first.
    std::unique_ptr<MessageBoxes> boxes = std::move(program_.services.messages);
    program_.services.messages = std::make_unique<SplashAsideBoxes>(*boxes, splash);
    const auto boxesBack = qScopeGuard([this, &boxes] { program_.services.messages = std::move(boxes); });
    bool folderCreated = false;
    if (!CreateDataFolder(program_, &folderCreated, splash.get()))
        return false;
    program_.app.InternetHost = false;
    program_.app.InternetGuest = false;
    CommonDbPath = commonDbPath(program_);
    CommonDbTempPath = commonDbTempPath(program_);
    if (!OpenCommonFile(program_)) {
        unloadMain();
        return false;
    }
    if (!CheckDataFolderWritable(program_)) {
        CompactOnExit = false;
        unloadMain();
        return false;
    }
    if (!checkScreenSize(program_, screenPixels, textDpi)) {
        CompactOnExit = false;
        unloadMain();
        return false;
    }
    program_.app.HelpFile = programFolder() + QStringLiteral("/TARQUELPCBASEBALL.html");
    UrlLabel1->setUrl(QUrl::fromLocalFile(program_.app.HelpFile).toString());
    if (!loadSettings(program_)) {
        unloadMain();
        return false;
    }
    loadPictures();
    if (folderCreated || isFirstSeasonPending(program_.app.DataPath)) {
        if (!splash)
            splash = std::make_unique<frmSplash>(program_.app.ScreenWidth, program_.app.ScreenHeight);
        splash->show();
        buildSeasonOnFirstStart(program_, firstStartBuilder_, *splash);
        clearFirstSeasonPending(program_.app.DataPath);
    }
    if (CheckActiveSeason(program_) == ActivationOutcome::Fatal)
        program_.app.StartupFailed = true;
    recoverGameTransfers();
    tellFilesLeftAside();
    BuildCommandGrids();
    if (program_.app.StartupFailed) {
        unloadMain();
        return false;
    }
    showSplash(std::move(splash));
    showMainWindow();
    return true;
}

void frmMain::recoverGameTransfers()
{
    if (!program_.season.SeasonDb)
        return;
    const QStringList told = RecoverGameTransfers(
        *program_.season.SeasonDb, seasonFolderPath(program_.app.DataPath, program_.season.ActiveSeasonName));
    if (told.isEmpty())
        return;
    program_.messages().setDialogColors(DialogScheme::Success);
    program_.messages().msgBox(
        told.join(QLatin1Char('\n')), MsgButtons::OKOnly, MsgIcon::Information, QStringLiteral("Export Games"));
}

void frmMain::tellFilesLeftAside()
{
    const std::vector<SetAsideLeftover> leftovers = leftoversSetAside(program_.app.DataPath);
    if (leftovers.empty())
        return;
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(leftoversSetAsideText(leftovers), MsgButtons::OKOnly, MsgIcon::Exclamation,
        QStringLiteral("Tarquel PC Baseball"));
}

void frmMain::showMenuPicture()
{
    const QPixmap menuPicture = pictureFromFile(mainMenuPicturePath(program_));
    imgMain->setPixmap(menuPicture);
    imgMain->setVisible(!menuPicture.isNull());
}

void frmMain::loadPictures()
{
    // Missing pictures leave the window's own colours.
    showMenuPicture();
    if (const auto background = findFileIgnoringCase(programFolder(), QStringLiteral("background_12.jpg")))
        background_ = QPixmap(*background);
    if (!background_.isNull()) {
        QPalette colours = client->palette();
        colours.setBrush(QPalette::Window, QBrush(background_));
        client->setPalette(colours);
        client->setAutoFillBackground(true);
    }
}

void frmMain::showSplash(std::unique_ptr<frmSplash> shown)
{
    std::unique_ptr<frmSplash> splash
        = shown ? std::move(shown) : std::make_unique<frmSplash>(program_.app.ScreenWidth, program_.app.ScreenHeight);
    splash->show();
    splash->repaint();
    if (!program_.settings.IntroSound.isEmpty() && program_.settings.MiscSounds != 0)
        PlaySoundFile(program_, program_.settings.IntroSound, 0);
    program_.waits().wait(2.0, false);
    splash->close();
}

void frmMain::showMainWindow()
{
    menuShown_ = true;
    // Unless maximised the window is centred, so that a minimised one comes back in the middle.
    if (program_.screens.MainS != 2) {
        // Made first, the window learns its frame where the window system tells it before it is shown.
        winId();
        resize(normalSize());
        centreOnScreen(*this);
    }
    switch (program_.screens.MainS) {
    case 2:
        showMaximized();
        break;
    case 1:
        showMinimized();
        break;
    default:
        showNormal();
        // Framed now, it takes the room its frame leaves and is centred with it.
        resize(normalSize());
        centreOnScreen(*this);
        break;
    }
}

// Exit

void frmMain::cmdExitClick()
{
    // A common database moved while open takes no window states; the unload tells of it.
    if (!(program_.CommonDb && program_.CommonDb->hasMoved())) {
        try {
            SaveScreenSettings(program_);
        } catch (const DbError& error) {
            WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmMain"), QStringLiteral("cmdExit_Click")),
                error.number());
        }
    }
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // While a window it opened keeps the menu disabled, its close box waits for that window as
    // the exit button does: ending the program under it would drop what it holds unsaved. With
    // no such window left the box still ends the program. A command still opening its window (the
    // Lahman file read, which serves the window events) is waited for too.
    if (event->spontaneous() && (runningCommand_ || (!isEnabled() && otherWindowShown()))) {
        event->ignore();
        return;
    }
    unloadMain();
    event->accept();
    // The program ends with its main window, also while other windows are still open.
    QCoreApplication::quit();
}

// A desktop logging out, a closed terminal or Ctrl+C. Closing the windows of work under way
// would drop it as surely as the end at once, and could ask questions nobody is there to answer;
// the lock goes either way, so that a folder shared with another machine is not refused there.
void frmMain::endOnSignal(int signal)
{
    if (atRestOnMenu()) {
        close();
        return;
    }
    instanceLock_.reset();
    endAsSignalled(signal);
}

bool frmMain::atRestOnMenu() const
{
    return menuShown_ && !unloaded_ && isVisible() && isEnabled() && !runningCommand_ && !otherWindowShown()
        && !QApplication::activeModalWidget() && QThread::currentThread()->loopLevel() <= 1;
}

bool frmMain::otherWindowShown() const
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && !qobject_cast<frmMain*>(window))
            return true;
    return false;
}

void frmMain::unloadMain()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (menuShown_) {
        // The windows the menu opened close first, while the databases they may save to on
        // closing are still open.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->isVisible() && !qobject_cast<frmMain*>(window))
                windows << window;
        for (const auto& window : windows)
            if (window)
                window->close();
    }
    if (CompactOnExit && !program_.app.StartupFailed && program_.CommonDb) {
        const bool moved = keepChangesOfMovedFile(*program_.CommonDb);
        program_.CommonDb.reset();
        if (moved)
            tellMovedAtExit(CommonDbPath);
        else
            compact(CommonDbPath, CommonDbTempPath);
    }
    if (program_.season.SeasonDbOpen && CompactOnExit) {
        // A season opened read-only was told so when it opened; its compacted copy could not
        // take its place.
        const bool readOnly = program_.season.SeasonDb && program_.season.SeasonDb->isReadOnly();
        const bool moved = program_.season.SeasonDb && keepChangesOfMovedFile(*program_.season.SeasonDb);
        program_.season.SeasonDb.reset();
        if (moved)
            tellMovedAtExit(program_.season.SeasonDbPath);
        else if (!readOnly)
            compact(program_.season.SeasonDbPath, program_.season.SeasonDbTempPath);
    }
    program_.season.SeasonDbOpen = false;
    instanceLock_.reset();
}

// A file moved or deleted while it was open is no fault of the program: wherever it went, it is
// left there, and the exit says so.
void frmMain::tellMovedAtExit(const QString& path)
{
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(movedAtExitText(QDir::toNativeSeparators(path)), MsgButtons::OKOnly,
        MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
}

void frmMain::compact(const QString& path, const QString& tempPath)
{
    const CompactResult result = compactDatabase(path, tempPath);
    if (result.ok)
        return;
    // A folder made read-only by a person is no fault of the program, and nothing is lost.
    if (!result.folderUnwritable.isEmpty()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            QStringLiteral("The folder \"%1\" cannot be written (%2), so the database file \"%3\" was not compacted as "
                           "the program ended: it was left as it was, with every change made to it.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), result.folderUnwritable,
                    QDir::toNativeSeparators(path)),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
        return;
    }
    program_.app.ErrorLocation
        = windowErrorLocation(QStringLiteral("frmMain"), QStringLiteral("Form_Unload")) + result.error;
    WriteErrorLog(program_);
}
