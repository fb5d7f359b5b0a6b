/*
 * Turns the echo's answer into a result: none or an empty one reads "N/A", while text without a
 * usable address still counts as answered.
 */
#include "net/connect/CheckInternet.h"

#include "net/connect/EchoAddress.h"
#include "platform/net/AddressDiscovery.h"

void CheckInternet(AddressEcho& echo, const QString& url, std::function<void(const InternetCheck&)> done)
{
    echo.ask(url, [done = std::move(done)](const std::optional<QString>& answer) {
        InternetCheck check;
        check.answered = answer && !answer->isEmpty();
        check.externalAddress = check.answered ? echoedAddress(*answer) : QStringLiteral("N/A");
        done(check);
    });
}
