// File choices through Qt's file dialog.
#include "platform/forms/QtFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs, caption then patterns. A last part without a partner is dropped,
    // and an empty filter, split into one empty part, gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // The caption is cut at its first bracket, since the patterns are put in brackets again:
        // "Pictures (*.bmp)|*.bmp;*.jpg" becomes "Pictures (*.bmp *.jpg)".
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i].section(QLatin1Char('('), 0, 0).trimmed() : parts[i])
                + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}

namespace {

std::optional<QString> chosen(const QString& path)
{
    // Qt returns an empty path when the user cancels.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    return chosen(QFileDialog::getOpenFileName(parent_, title, folder, qtFileFilter(filter)));
}

std::optional<FileDialogs::SaveChoice> QtFileDialogs::askSaveFile(
    const QString& title, const QString& folder, const QString& filter)
{
    // The callers ask their own question about a file that exists.
    QString type;
    const QString path = QFileDialog::getSaveFileName(
        parent_, title, folder, qtFileFilter(filter), &type, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    // The type is the entry picked in Qt's form, such as "Text (*.txt)", not in the caller's "|"
    // form.
    return SaveChoice{path, type};
}

std::optional<QString> QtFileDialogs::chooseFolder(const QString& title, const QString& folder)
{
    return chosen(QFileDialog::getExistingDirectory(parent_, title, folder));
}
