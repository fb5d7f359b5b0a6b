// Reading fields of the common tables where a Null is an error, not an empty value.
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

// The field as text (a number as its decimal text); raises DbError(NullValue) for a Null.
QString requiredText(const Recordset& rs, const QString& field);

// True when the field holds no value or an empty text.
bool isEmptyField(const Value& value);
