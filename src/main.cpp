// The program's entry: one Program, its main window, the event loop.
#include "app/frmMain.h"
#include "platform/forms/Fonts.h"
#include "program/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarquel PC Baseball"));
    installFontSubstitutions();
    Program program;
    frmMain window(program);
    if (!window.startUp())
        return 1;
    window.show();
    return QApplication::exec();
}
