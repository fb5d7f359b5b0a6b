// The public address that the address-echo page reports: the text after its first ":" and one
// blank, up to the next "<". Anything that is not an IPv4 address there reads "N/A".
#pragma once

#include <QString>

QString echoedAddress(const QString& answer);
