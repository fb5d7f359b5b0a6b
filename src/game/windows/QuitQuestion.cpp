// The quit button's question.
#include "game/windows/QuitQuestion.h"

// Puts the question together as data and leaves showing it and acting on the answer to the caller.
// An internet guest's prompt is returned at once, whatever the other arguments say; otherwise one
// sentence chosen by the mode goes between a common opening and ending.
Prompt QuitQuestion(bool internetGuest, bool exhibition, bool tourneyMode, const QString& tourneyType)
{
    const QString title = QStringLiteral("Tarquel PC Baseball Game Play");
    if (internetGuest)
        return {QStringLiteral("QuitInternetGame"),
            QStringLiteral("Are you sure that you want to quit the game? The connection with your Internet Opponent "
                           "will be lost.\nClick Yes to quit game.\nClick No to resume game."),
            title, PromptButtons::YesNo, PromptTone::Question};
    QString text = QStringLiteral("Do you want to save the game in progress?\nClick Yes to save game in progress. ");
    // At most one sentence is added. The exhibition flag counts only outside tournament mode, and
    // a tournament type other than D, T or P adds nothing.
    if (!tourneyMode && !exhibition)
        text += QStringLiteral("Saved game must be completed before advancing to next game date from the schedule.");
    else if (tourneyMode && (tourneyType == QLatin1String("D") || tourneyType == QLatin1String("T")))
        text += QStringLiteral("Saved game must be completed before advancing to next game date for the tournament.");
    else if (tourneyMode && tourneyType == QLatin1String("P"))
        text += QStringLiteral("Saved game must be completed before advancing to next game date for the post season.");
    text += QStringLiteral("\nClick No to quit game and do not save game in progress. All game results will be lost."
                           "\nClick Cancel to resume game.\n");
    // Yes saves here but leaves the game in the guest's prompt, so the two carry different names
    // and button sets.
    return {QStringLiteral("QuitSaveGame"), text, title, PromptButtons::YesNoCancel, PromptTone::Question};
}
