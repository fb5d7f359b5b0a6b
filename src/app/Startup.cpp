// The start-up steps.
#include "app/Startup.h"

#include "app/DataFolderSetup.h"
#include "app/GameSettingsLoader.h"
#include "data/SettingsTablesUpgrade.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "transfer/lahman/import/SeasonBuild.h"

namespace {

void startupMessage(Program& program, const QString& text)
{
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
}

bool startupError(Program& program, const QString& procedure, const DbError& error)
{
    program.app.StartupFailed = -1;
    WriteErrorLog(program, windowErrorLocation(QStringLiteral("frmMain"), procedure), error.number());
    return false;
}

} // namespace

bool DetermineDataPath(Program& program)
{
    const auto dataFolder = resolveDataFolder();
    if (!dataFolder) {
        startupMessage(
            program, QStringLiteral("Unable to resolve Tarquel PC Baseball data folder - please contact Tarquel."));
        return false;
    }
    program.app.DataPath = *dataFolder;
    return true;
}

bool CreateDataFolder(Program& program, bool* created)
{
    const auto setup = createDataFolderIfMissing(program.app.DataPath, programFolder());
    if (created)
        *created = setup.created;
    if (!setup.error.isEmpty()) {
        program.app.StartupFailed = -1;
        startupMessage(program, setup.error);
        return false;
    }
    // A season import that a crash interrupted leaves its temporary file behind.
    removeAbandonedSeasonBuilds(program.app.DataPath);
    return true;
}

QString commonDbPath(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\")) + QLatin1String(CommonDbFileName);
}

QString commonDbTempPath(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\ZOLT Common Temp.mdb"));
}

bool OpenCommonFile(Program& program)
{
    try {
        program.CommonDb = Database::open(commonDbPath(program));
    } catch (const DbError& error) {
        return startupError(program, QStringLiteral("OpenZOLTCommon"), error);
    }
    return true;
}

bool checkScreenSize(Program& program, QSize screenPixels)
{
    program.app.ScreenWidth = screenPixels.width();
    program.app.ScreenHeight = screenPixels.height();
    if (program.app.ScreenHeight >= MinimumScreenHeight && program.app.ScreenWidth >= MinimumScreenWidth)
        return true;
    startupMessage(program,
        QStringLiteral("Tarquel PC Baseball requires minimum display properties to ensure that screens can be "
                       "displayed correctly.\nPlease ensure that your screen resolution is at least 1024 "
                       "(width) x 768 (height). \nThis error can also occur with the Windows option for Large "
                       "text and other items - please try a smaller setting."));
    return false;
}

void reportSecondCopy(Program& program)
{
    startupMessage(program, QStringLiteral("Tarquel PC Baseball is already running"));
}

bool loadSettings(Program& program)
{
    try {
        UpgradeGameSettings(*program.CommonDb);
    } catch (const DbError& error) {
        return startupError(program, QStringLiteral("UpgradeGameSettings"), error);
    }
    try {
        LoadGameSettings(program);
    } catch (const DbError& error) {
        return startupError(program, QStringLiteral("LoadGameSettings"), error);
    }
    return true;
}
