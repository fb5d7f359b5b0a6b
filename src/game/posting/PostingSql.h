// The SQL texts of a posting, built once for each table and form instead of at every posting.
#pragma once

#include <QHash>
#include <QString>

// The text `build` makes for `key` (the table and whatever else shapes the text), built the first
// time the calling place asks for that key. Each place that calls it keeps its own texts.
template <class Build> const QString& sqlOnce(const QString& key, Build build)
{
    thread_local QHash<QString, QString> texts;
    auto found = texts.constFind(key);
    if (found == texts.constEnd())
        found = texts.insert(key, build());
    return *found;
}

// A key of a table and up to three things that shape the text.
inline QString sqlKey(const QString& table, bool a = false, bool b = false, bool c = false)
{
    return table + QLatin1Char(char('0' + (a ? 1 : 0) + (b ? 2 : 0) + (c ? 4 : 0)));
}
