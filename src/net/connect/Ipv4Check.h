// The host's address as the guest types it: four dot-separated numbers, none above 255.
#pragma once

#include <QString>

bool Ipv4Check(const QString& text);

// The address of a text that Ipv4Check accepts, each number decimal and without leading zeros:
// "192.168.001.010" is 192.168.1.10, where the socket layer would read 010 as octal, 8.
QString Ipv4Decimal(const QString& text);
