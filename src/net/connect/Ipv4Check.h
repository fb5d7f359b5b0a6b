// The host's address as the guest types it: four dot-separated numbers, none above 255.
#pragma once

#include <QString>

bool Ipv4Check(const QString& text);
