// This machine's addresses for internet play, and the outside page that echoes the caller's
// public address.
#pragma once

#include <QHostAddress>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// The IPv4 addresses of this machine's interfaces that are up, the loopback left out.
std::vector<QHostAddress> interfaceAddresses();

// The address a guest on the same network calls: a private one (10/8, 172.16/12, 192.168/16)
// before any other; "N/A" when there is none.
QString chooseLocalAddress(const std::vector<QHostAddress>& addresses);

// The address on the virtual private network (25.0.0.0/8); empty when there is none.
QString chooseVpnAddress(const std::vector<QHostAddress>& addresses);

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
