// The faults that refuse a piece of work, told as one message.
#pragma once

#include <QStringList>

// The heading, then the first `shown` faults one a line, then how many more there are.
QString faultListText(const QString& heading, const QStringList& faults, int shown = 20);
