// The main menu's windows. Each subsystem's window is added here as it is built, for instance:
//     main.setWindowFactory("frmStandings", [](Program& program) { return new frmStandings(program); });
#include "app/MainMenuWindows.h"

#include "app/controls/aboutdialog.h"
#include "app/frmMain.h"
#include "league/organiser/windows/frmLeagues.h"
#include "league/seasons/windows/frmSeasons.h"
#include "program/Program.h"

void registerMainMenuWindows(frmMain& main)
{
    main.setWindowFactory(
        QStringLiteral("frmAbout"), [&main](Program& program) { return new aboutdialog(program, &main); });
    main.setWindowFactory(QStringLiteral("frmSeasons"), [](Program& program) { return new frmSeasons(program); });
    main.setWindowFactory(QStringLiteral("frmLeagues"), [](Program& program) { return new frmLeagues(program); });
}
