// A number of the stored settings as the program can use it, whatever was written into it by hand.
#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

// The stored whole number, brought into low to high. A text that is no number (or a number too
// large for any field) gives `shipped`, and a line naming `name`, the stored text and the value
// used is added to `unreadable`. A Null raises DbError as Value::toInt64 does.
qint64 settingNumber(
    const Value& stored, qint64 shipped, qint64 low, qint64 high, const QString& name, QStringList& unreadable);

// The same for a fraction; a number that is not finite counts as unreadable.
double settingFraction(
    const Value& stored, double shipped, double low, double high, const QString& name, QStringList& unreadable);
