// Initialisation files in the Windows form, read the way the Windows profile functions read them.
#include "platform/sys/IniFile.h"

#include "platform/sys/TextFiles.h"

#include <QStringList>

IniFile IniFile::load(const QString& path)
{
    IniFile ini;
    const auto text = readTextFile(path);
    if (!text)
        return ini;
    QString section;
    for (const QString& rawLine : text->split(QLatin1Char('\n'))) {
        // Trimming also takes off the carriage return that a Windows line end leaves after the
        // split.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        // Split at the first "=", so "a=b=c" gives key "a" and value "b=c"; a line without "=" or
        // with nothing before it is skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        QString value = line.mid(equals + 1).trimmed();
        // The length check keeps a lone quote from counting as both ends. Blanks inside the quotes
        // stay, as trimming came first.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // emplace keeps the first of two equal keys, also when a section's heading comes twice.
        ini.sections_[section].emplace(key, value);
    }
    return ini;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto found = sections_.find(section.toLower());
    if (found == sections_.end())
        return std::nullopt;
    const auto entry = found->second.find(key.toLower());
    if (entry == found->second.end())
        return std::nullopt;
    return entry->second;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    // The fallback is for a missing key only: "key=" gives an empty text.
    return value(section, key).value_or(fallback);
}
