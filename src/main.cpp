// The program's entry: one Program, its main window, the event loop.
#include "app/RealServices.h"
#include "app/TarquelApplication.h"
#include "app/frmMain.h"
#include "platform/forms/Fonts.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QScreen>

int main(int argc, char** argv)
{
    TarquelApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarquel PC Baseball"));
    installFontSubstitutions();
    // The main window ends the program when it closes; a window the menu opened may close while
    // the main window is hidden, which must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(realServices());
    application.setErrorReport(
        [&program](const QString& location, const std::exception& error) { WriteErrorLog(program, location, error); });
    frmMain window(program);
    const QScreen* screen = QApplication::primaryScreen();
    if (!window.startUp(screen ? screen->size() : QSize()))
        return 0;
    return QApplication::exec();
}
