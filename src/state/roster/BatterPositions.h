// Whether a batter lists a fielding position among his own.
#pragma once

#include "state/roster/BatterRecord.h"

#include <QString>

// The position compared without the blanks around it ("C " is "C"); no position is no one's.
bool listsPosition(const BatterRecord& batter, const QString& position);
