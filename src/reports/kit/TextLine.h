// The lines of the text reports: fields padded to a width and joined by tabs.
#pragma once

#include <QString>
#include <QStringList>

// The text padded with blanks to `width` characters; a longer text as it is, whole.
QString padded(const QString& text, int width);

// The fields joined by one tab each, with a tab after the last when `trailingTab` is set.
QString tabLine(const QStringList& fields, bool trailingTab = false);
