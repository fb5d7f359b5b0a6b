// The program's entry: one Program, its main window, the event loop.
#include "app/RealServices.h"
#include "app/frmMain.h"
#include "platform/forms/Fonts.h"
#include "program/Program.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarquel PC Baseball"));
    installFontSubstitutions();
    // The main window ends the program when it closes; a window the menu opened may close while
    // the main window is hidden, which must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(realServices());
    frmMain window(program);
    const QScreen* screen = QApplication::primaryScreen();
    if (!window.startUp(screen ? screen->size() : QSize()))
        return 0;
    return QApplication::exec();
}
