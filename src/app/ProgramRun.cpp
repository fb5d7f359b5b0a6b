#include "app/ProgramRun.h"

#include "app/DisplayCheck.h"
#include "app/RealServices.h"
#include "app/ScreenScaleRounding.h"
#include "app/TarquelApplication.h"
#include "app/frmMain.h"
#include "platform/forms/BackgroundWindowTexts.h"
#include "platform/forms/Fonts.h"
#include "platform/sys/FileSizeLimitSignal.h"
#include "platform/sys/StandardStreams.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QScreen>

#include <clocale>
#include <cstdio>

int runProgram(int argc, char** argv, const std::function<void(Program&, frmMain&)>& started)
{
    outliveLostReaders();
    if (const QString noDisplay = noDisplayText(processDisplaySettings(argc, argv)); !noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return 1;
    }
    keepScreenScalesUnrounded();
    TarquelApplication application(argc, argv);
    new BackgroundWindowTexts(application);
    // Qt takes the C library's locale from the environment; numbers that libraries write with
    // printf and read with strtod must keep a decimal point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    failWritesPastFileSizeLimit();
    QApplication::setApplicationName(QStringLiteral("Tarquel PC Baseball"));
    registerProgramFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/Fonts"));
    installFontSubstitutions();
    // The main window ends the program when it closes; a window the menu opened may close while
    // the main window is hidden, which must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(realServices());
    application.setErrorReport(
        [&program](const QString& location, const std::exception& error) { WriteErrorLog(program, location, error); });
    frmMain window(program);
    const QScreen* screen = QApplication::primaryScreen();
    if (!window.startUp(
            screen ? screen->size() : QSize(), screen ? qRound(screen->logicalDotsPerInchY()) : LayoutTextDpi))
        return 0;
    if (started)
        started(program, window);
    return QApplication::exec();
}
