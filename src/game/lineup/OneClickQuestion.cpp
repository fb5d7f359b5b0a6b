// The guest's 1-click results question.
#include "game/lineup/OneClickQuestion.h"

#include "game/setup/SetupMessages.h"
#include "program/Program.h"

namespace {

// Compares the guest's own 1-click setting with the opponent's and, when the two differ, puts a
// Yes or No question to the person and writes the answer into the settings. The two question
// builders differ in their key and wording; AskOneClickResults picks one by what the guest has set
// now. The answer overwrites the setting in place and no copy of the old value is kept here.
const QString OneClickTitle = QStringLiteral("Internet Play 1-Click Results Setting");

Prompt turnOnQuestion()
{
    return questionPrompt(QStringLiteral("OneClickTurnOn"),
        QStringLiteral("Your Internet opponent is using the Game Play Setting for 1-Click results but you are not. "
                       "Would you like to use 1-Click Results for this game?\n"
                       "Click Yes to use 1-Click Results for this game. The program will revert back to your usual "
                       "setting at the completion of the game.\n"
                       "Otherwise Click No but it is recommended that you ask your opponent to turn off 1-Click "
                       "Results for this game."),
        OneClickTitle);
}

Prompt turnOffQuestion()
{
    return questionPrompt(QStringLiteral("OneClickTurnOff"),
        QStringLiteral("You are using the Game Play Setting for 1-Click results but Your Internet opponent is not. "
                       "Would you like to turn off 1-Click Results for this game?\n"
                       "Click Yes to turn off 1-Click Results for this game. The program will revert back to your "
                       "usual setting at the completion of the game.\n"
                       "Otherwise Click No but it is recommended that you ask your opponent to turn on 1-Click "
                       "Results for this game."),
        OneClickTitle);
}

} // namespace

void AskOneClickResults(Program& program, Prompter& prompter)
{
    if (!program.app.InternetGuest)
        return;
    qint16& oneClick = program.settings.ComputerMgrAutoClick;
    const bool own = oneClick != 0;
    if (own == program.net.OpponentAutoClick)
        return;
    // A guest with the setting on is asked to turn it off, one with it off to turn it on. An
    // answer other than Yes counts as No.
    const bool yes = prompter.ask(own ? turnOffQuestion() : turnOnQuestion()) == PromptAnswer::Yes;
    // Yes follows the host for this game; No keeps this copy's own setting.
    oneClick = (yes ? !own : own) ? -1 : 0;
}
