// A reader of initialisation files: sections in brackets and key=value lines.
#pragma once

#include <QString>

#include <map>
#include <optional>

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    static IniFile load(const QString& path);

    // The value of a key in a section, both found without regard to case; surrounding blanks
    // and a pair of surrounding quotes are removed. Nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback) const;

private:
    std::map<QString, std::map<QString, QString>> sections_; // keys in lower case
};
