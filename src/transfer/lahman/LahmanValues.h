// What a value of a Lahman source holds: the rules every reader shares.
#pragma once

#include "platform/db/Value.h"

#include <QByteArrayView>

// The number a text holds when it is wholly a plain decimal number (an optional sign, digits
// with at most one decimal point, blanks around it): a whole number without a point, else a
// double. Null for anything else, an empty text and "NA" included.
Value plainNumber(QByteArrayView text);
Value plainNumber(QStringView text);

// True for the texts that hold no value: the empty text and R's "NA".
bool holdsNoValue(QStringView text);
