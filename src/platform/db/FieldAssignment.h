// What a field of a given type stores when a value is assigned to it, by the original engine's rules.
#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/Value.h"

// The value a field of that type (and size, for Text) stores for the assigned value. Whole-number
// fields take the nearest whole number, a half going to the even one, and raise DbError(Overflow)
// outside their range (Byte 0..255, Integer 16-bit, Long 32-bit); Single keeps single precision;
// Text(n) raises DbError(FieldTooSmall) for text of more than n characters; Yes/No stores 1 or 0.
// Text that is no number raises DbError(TypeMismatch) in a number field. A Null stays a Null.
Value assignedFieldValue(FieldType type, int size, const Value& value);
