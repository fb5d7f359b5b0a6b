// The main window.
#include "app/frmMain.h"

#include "app/Startup.h"
#include "platform/forms/Twips.h"
#include "program/Program.h"

frmMain::frmMain(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball '13 - Main Menu"));
    setFixedSize(twipsSize(15495, 11400));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x20, 0x3C, 0x00));
    setPalette(colours);
}

bool frmMain::startUp()
{
    return runStartup(program_);
}
