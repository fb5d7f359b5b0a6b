/*
 * Picks addresses of this machine from its network interfaces, and fetches a short text from a web
 * page. interfaceAddresses lists the IPv4 addresses with facts about their interfaces, marking
 * default routes through defaultRouteInterfaces; chooseLocalAddress and chooseVpnAddress work only
 * on the list they are given. HttpAddressEcho::ask stands apart from these: it returns at once and
 * answers through its callback, which needs a running event loop.
 */
#include "platform/net/AddressDiscovery.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

bool isPrivate(const QHostAddress& address)
{
    for (const auto& [network, bits] : {std::pair{QStringLiteral("10.0.0.0"), 8},
             std::pair{QStringLiteral("172.16.0.0"), 12}, std::pair{QStringLiteral("192.168.0.0"), 16}})
        if (address.isInSubnet(QHostAddress(network), bits))
            return true;
    return false;
}

bool isVpn(const QHostAddress& address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("25.0.0.0")), 8);
}

// Lower is what a guest on the same network more likely reaches.
int interfaceRank(const InterfaceAddress& entry)
{
    // Tested first, so a point-to-point interface ranks last even when it carries the default
    // route.
    if (entry.pointToPoint)
        return 3;
    if (entry.defaultRoute)
        return 0;
    return entry.bridge ? 2 : 1;
}

int addressRank(const QHostAddress& address)
{
    if (isPrivate(address))
        return 0;
    return address.isLinkLocal() ? 2 : 1;
}

} // namespace

std::vector<QString> defaultRouteInterfaces(const QByteArray& routeTable)
{
    constexpr unsigned RouteUp = 0x1;
    std::vector<QString> names;
    const QList<QByteArray> lines = routeTable.split('\n');
    // The first line names the columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        // Fields up to index 7 are read below; shorter lines, such as the empty one after the last
        // newline, are skipped.
        if (fields.size() < 8)
            continue;
        bool flagsRead = false;
        const unsigned flags = fields[3].toUInt(&flagsRead, 16);
        // A default route has destination and mask 00000000. toUInt also gives 0 for text it
        // cannot read, so the length of 8 is checked too.
        if (flagsRead && (flags & RouteUp) && fields[1].toUInt(nullptr, 16) == 0 && fields[1].size() == 8
            && fields[7].toUInt(nullptr, 16) == 0 && fields[7].size() == 8)
            names.push_back(QString::fromLocal8Bit(fields[0]));
    }
    return names;
}

std::vector<InterfaceAddress> interfaceAddresses()
{
    std::vector<QString> defaultRoutes;
    QFile routes(QStringLiteral("/proc/net/route"));
    // Where this file cannot be opened, no interface is marked as default route and the ranking
    // goes by the other facts.
    if (routes.open(QIODevice::ReadOnly))
        defaultRoutes = defaultRouteInterfaces(routes.readAll());
    std::vector<InterfaceAddress> addresses;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        InterfaceAddress entry;
        entry.running = flags.testFlag(QNetworkInterface::IsRunning);
        entry.pointToPoint = flags.testFlag(QNetworkInterface::IsPointToPoint);
        entry.bridge = QFileInfo::exists(QStringLiteral("/sys/class/net/%1/bridge").arg(face.name()));
        entry.defaultRoute = std::find(defaultRoutes.begin(), defaultRoutes.end(), face.name()) != defaultRoutes.end();
        for (const QNetworkAddressEntry& address : face.addressEntries()) {
            const QHostAddress ip = address.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback()) {
                // The entry is reused, so two addresses of one interface give two entries with the
                // same flags.
                entry.address = ip;
                addresses.push_back(entry);
            }
        }
    }
    return addresses;
}

QString chooseLocalAddress(const std::vector<InterfaceAddress>& addresses)
{
    const InterfaceAddress* best = nullptr;
    const auto rank = [](const InterfaceAddress& entry) {
        // Pairs compare the interface first: a public address on the default route (0, 1) beats a
        // private one on an ordinary interface (1, 0).
        return std::pair{interfaceRank(entry), addressRank(entry.address)};
    };
    for (const InterfaceAddress& entry : addresses) {
        const QHostAddress& address = entry.address;
        if (!entry.running || address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()
            || isVpn(address))
            continue;
        // Of equal ranks the first in the list stays.
        if (!best || rank(entry) < rank(*best))
            best = &entry;
    }
    return best ? best->address.toString() : QStringLiteral("N/A");
}

QString chooseVpnAddress(const std::vector<InterfaceAddress>& addresses)
{
    for (const InterfaceAddress& entry : addresses)
        if (entry.running && entry.address.protocol() == QAbstractSocket::IPv4Protocol && isVpn(entry.address))
            return entry.address.toString();
    // Empty when there is none, unlike the "N/A" of chooseLocalAddress.
    return QString();
}

bool isWebAddress(const QString& url)
{
    const QUrl page(url.trimmed(), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    return page.isValid() && !page.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

HttpAddressEcho::HttpAddressEcho(int timeoutMs)
    : manager_(std::make_unique<QNetworkAccessManager>())
    , timeoutMs_(timeoutMs)
{
}

HttpAddressEcho::~HttpAddressEcho() = default;

// The callback runs at most once, after ask has returned; it is dropped if this object is
// destroyed first.
void HttpAddressEcho::ask(const QString& url, std::function<void(std::optional<QString>)> answered)
{
    if (!isWebAddress(url)) {
        // Nothing to ask: answered on the next turn, as a fetch would be.
        QTimer::singleShot(0, manager_.get(), [answered = std::move(answered)] { answered(std::nullopt); });
        return;
    }
    QNetworkRequest request(QUrl(url.trimmed(), QUrl::StrictMode));
    request.setTransferTimeout(timeoutMs_);
    // Redirects are followed, except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    // The transfer time-out only ends a page that falls silent; one that sends a byte now and
    // then would keep the host's window waiting for its address for hours.
    QTimer::singleShot(timeoutMs_, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, manager_.get(), [reply](qint64 received, qint64) {
        if (received > kMaxAnswerBytes)
            reply->abort();
    });
    // The reply belongs to the manager, so neither outlives this object.
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), [reply, answered = std::move(answered)] {
        // The reply is still emitting its signal here, so it must not be deleted at once.
        reply->deleteLater();
        // A reply ended by abort() also comes here with an error, so a page that took too long
        // answers nullopt.
        if (reply->error() != QNetworkReply::NoError) {
            answered(std::nullopt);
            return;
        }
        answered(QString::fromUtf8(reply->read(kMaxAnswerBytes)));
    });
}
