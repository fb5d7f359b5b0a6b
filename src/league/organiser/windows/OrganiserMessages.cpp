// The league organiser's message boxes: the seasons windows' kinds under the organiser's title.
#include "league/organiser/windows/OrganiserMessages.h"

#include "league/seasons/windows/SeasonMessages.h"

bool organiserQuestion(Program& program, const QString& text)
{
    return seasonQuestion(program, text, QLatin1String(OrganiserTitle));
}

void organiserWarning(Program& program, const QString& text, const QString& title)
{
    seasonWarning(program, text, title);
}

void organiserConfirmation(Program& program, const QString& text)
{
    seasonSuccess(program, text, QLatin1String(OrganiserTitle));
}
