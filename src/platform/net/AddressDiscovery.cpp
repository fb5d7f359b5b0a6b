#include "platform/net/AddressDiscovery.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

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

} // namespace

std::vector<QHostAddress> interfaceAddresses()
{
    std::vector<QHostAddress> addresses;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                addresses.push_back(ip);
        }
    }
    return addresses;
}

QString chooseLocalAddress(const std::vector<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses)
        if (isPrivate(address))
            return address.toString();
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !isVpn(address))
            return address.toString();
    return QStringLiteral("N/A");
}

QString chooseVpnAddress(const std::vector<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol && isVpn(address))
            return address.toString();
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

void HttpAddressEcho::ask(const QString& url, std::function<void(std::optional<QString>)> answered)
{
    if (!isWebAddress(url)) {
        // Nothing to ask: answered on the next turn, as a fetch would be.
        QTimer::singleShot(0, manager_.get(), [answered = std::move(answered)] { answered(std::nullopt); });
        return;
    }
    QNetworkRequest request(QUrl(url.trimmed(), QUrl::StrictMode));
    request.setTransferTimeout(timeoutMs_);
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
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            answered(std::nullopt);
            return;
        }
        answered(QString::fromUtf8(reply->read(kMaxAnswerBytes)));
    });
}
