// This machine's addresses for internet play, and the outside page that echoes the caller's
// public address.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// An IPv4 address of one of this machine's interfaces, with what is known of the interface.
struct InterfaceAddress {
    QHostAddress address;
    // The link has carrier: a cable in, a wireless network joined, a tunnel held open.
    bool running = true;
    // A tunnel to one other end (a VPN's tun device), not a network of computers.
    bool pointToPoint = false;
    // A bridge: mostly the network this machine makes for its own containers or virtual machines
    // ("docker0", "virbr0"), which no other computer reaches.
    bool bridge = false;
    // The interface the main routing table's default route leaves by: the one the router and the
    // rest of the network are reached through.
    bool defaultRoute = false;
};

// The IPv4 addresses of this machine's interfaces that are up, the loopback left out.
std::vector<InterfaceAddress> interfaceAddresses();

// The interfaces named by the default routes of a routing table in the form of /proc/net/route.
std::vector<QString> defaultRouteInterfaces(const QByteArray& routeTable);

// The address a guest on the same network calls: one on an interface with carrier, that of the
// default route's interface first, then one of another interface of the network, then a bridge's,
// then a tunnel's; on each, a private one (10/8, 172.16/12, 192.168/16) before a public one before
// a link-local one (169.254/16). Never the virtual private network's; "N/A" when there is none.
QString chooseLocalAddress(const std::vector<InterfaceAddress>& addresses);

// The address on the virtual private network (25.0.0.0/8), on an interface with carrier; empty
// when there is none.
QString chooseVpnAddress(const std::vector<InterfaceAddress>& addresses);

// Whether `url` is an http or https address with a host: the only pages this program asks or opens.
bool isWebAddress(const QString& url);

// One question to the address-echo page: `answered` gets the page's text, or nothing when the
// page could not be asked or did not answer in time. It is never called after the asker is gone.
class AddressEcho {
public:
    static constexpr int kTimeoutMs = 5000;
    // More of an answer than this is not read.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
    virtual ~AddressEcho() = default;
    virtual void ask(const QString& url, std::function<void(std::optional<QString>)> answered) = 0;
};

// The page fetched over http or https; any other address, an empty one included, is not asked.
// The page has `timeoutMs` to answer in whole, however slowly it keeps sending.
class HttpAddressEcho : public AddressEcho {
public:
    explicit HttpAddressEcho(int timeoutMs = kTimeoutMs);
    ~HttpAddressEcho() override;
    void ask(const QString& url, std::function<void(std::optional<QString>)> answered) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    int timeoutMs_;
};
