// Numbers as text through the format masks the windows use ("#.000", "#0.00", "##0.0").
#pragma once

#include <QString>
#include <QStringView>

// The value written through a mask of '#' and '0' digit places, a '.' and the '0' places of the
// decimals: as many decimals as the mask has after the point, a half rounded away from zero, and
// at least as many whole digits as the mask has '0's before the point (none for "#", so 0.25
// gives ".250" through "#.000", 1 gives "1.000"; 0 gives "0.00" through "#0.00"). A value that
// rounds to zero has no sign.
QString formatNumber(double value, QStringView mask);
