// Whether the internet answers, asked of the address-echo page without blocking the window.
// It is advice only: hosting and joining on a local network need no internet.
#pragma once

#include <QString>

#include <functional>

class AddressEcho;

struct [[nodiscard]] InternetCheck {
    bool answered = false; // the page answered with some text
    QString externalAddress; // the public address it names, or "N/A"
};

// Asks the page at `url` (nothing is asked when it is empty) and calls `done` once with what it found.
void CheckInternet(AddressEcho& echo, const QString& url, std::function<void(const InternetCheck&)> done);
