/*
 * Cuts the address out between two markers and has Ipv4Check confirm it.
 */
#include "net/connect/EchoAddress.h"

#include "net/connect/Ipv4Check.h"

QString echoedAddress(const QString& answer)
{
    const QString notAvailable = QStringLiteral("N/A");
    const qsizetype colon = answer.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return notAvailable;
    // A colon at index 2 starts the rest at 4; past the end it is empty.
    const QString rest = answer.mid(colon + 2);
    const qsizetype markup = rest.indexOf(QLatin1Char('<'));
    if (markup < 0)
        return notAvailable;
    const QString address = rest.left(markup);
    return Ipv4Check(address) ? address : notAvailable;
}
