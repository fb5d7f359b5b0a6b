// The host's address as the guest types it: four dot-separated numbers, none above 255.
#pragma once

#include <QString>

bool Ipv4Check(const QString& text);

// The address in a text typed or pasted into the join window: without the blanks, line breaks and
// invisible marks (zero-width spaces, direction marks, a byte-order mark) at its ends, which text
// copied from a chat or a mail carries and the box does not show.
QString hostAddressText(const QString& text);

// The address of a text that Ipv4Check accepts, each number decimal and without leading zeros:
// "192.168.001.010" is 192.168.1.10, where the socket layer would read 010 as octal, 8.
QString Ipv4Decimal(const QString& text);
