// The entries of the league organiser's division lists.
#include "league/organiser/Alignment.h"

#include "state/roster/FieldReads.h"

QString teamItemText(const QString& fullName, const QString& teamId)
{
    return trimmedRight(fullName) + QStringLiteral(" (") + trimmedRight(teamId) + QLatin1Char(')');
}
