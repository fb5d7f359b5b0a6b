/*
 * Builds white captions for the team windows and, when one of them closes, hands control to the
 * main menu or the opener's callback.
 */
#include "league/team/windows/TeamWindowParts.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/ui/Palette.h"
#include "program/MainMenu.h"
#include "program/Program.h"

#include <QLabel>

QLabel* whiteLabel(const QString& text, QRect place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Verdana"), 8.25, true));
    setForeColor(*label, Palette::White);
    return label;
}

void returnToOpener(Program& program, const std::function<void()>& returnToOpener)
{
    // The flag decides alone: with it set, a missing main menu means nothing is called, even if a
    // callback was given.
    if (program.flags.OpenedFromMainMenu) {
        if (program.mainMenu)
            program.mainMenu->returnToMainMenu();
    } else if (returnToOpener) {
        returnToOpener();
    }
}
