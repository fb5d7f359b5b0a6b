// The save dialog's extension rule.
#include "platform/ui/FileDialogs.h"

#include <QRegularExpression>

namespace {

// The first "*.ext" of a text of patterns, without "*" ("htm"); empty when it names none ("*.*").
QString firstExtension(const QString& patterns)
{
    static const QRegularExpression extension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch found = extension.match(patterns);
    return found.hasMatch() ? found.captured(1) : QString();
}

bool hasExtension(const QString& path)
{
    // "scores.2024" has an extension by this rule, while "scores.backup" has none, its ending
    // being six letters long.
    static const QRegularExpression own(QStringLiteral("\\.[A-Za-z0-9]{1,5}$"));
    const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    return own.match(name).hasMatch();
}

} // namespace

// With an empty type and the filter "Web page (*.htm)|*.htm", "scores" becomes "scores.htm";
// "scores.txt" stays as it is.
QString withTypeExtension(const QString& path, const QString& filter, const QString& type)
{
    if (path.isEmpty() || hasExtension(path))
        return path;
    QString extension = firstExtension(type);
    // A type of "*.*" also lands here, and takes the extension of the filter's first type. Section
    // 1 is the pattern after the first "|".
    if (extension.isEmpty())
        extension = firstExtension(filter.section(QLatin1Char('|'), 1, 1));
    return extension.isEmpty() ? path : path + QLatin1Char('.') + extension;
}

std::optional<QString> FileDialogs::saveFile(const QString& title, const QString& folder, const QString& filter)
{
    const std::optional<SaveChoice> chosen = askSaveFile(title, folder, filter);
    // An empty name counts as a cancel, so callers never get an empty path.
    if (!chosen || chosen->path.isEmpty())
        return std::nullopt;
    return withTypeExtension(chosen->path, filter, chosen->type);
}
