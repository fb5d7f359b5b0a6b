// Paths of the data folder and the program's own files.
#include "platform/sys/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace {

// The documents folder, under the name the desktop gives it (~/.config/user-dirs.dirs). Without
// HOME (a start from cron, a service, `env -i`) Qt takes "/" for the home folder, and the data
// folder would be made in "/Documents"; a relative HOME would put it under the working folder,
// another at each start. Qt is then asked with the home the system's user list gives.
// A documents folder written in user-dirs.dirs without "$HOME/" ("Docs") is taken by Qt as it
// stands, under the working folder; it is a folder of the home, as the desktop's own tools read it.
QString documentsUnder(const QString& home)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || QDir::isAbsolutePath(documents) ? documents : QDir(home).filePath(documents);
}

QString documentsFolder()
{
    const QByteArray home = qgetenv("HOME");
    const passwd* user = home.startsWith('/') ? nullptr : ::getpwuid(::getuid());
    if (!user || !user->pw_dir || !*user->pw_dir)
        return documentsUnder(QDir::homePath());
    const bool homeWasSet = qEnvironmentVariableIsSet("HOME");
    qputenv("HOME", QByteArray(user->pw_dir));
    const QString documents = documentsUnder(QFile::decodeName(user->pw_dir));
    if (homeWasSet)
        qputenv("HOME", home);
    else
        qunsetenv("HOME");
    return documents;
}

} // namespace

std::optional<QString> resolveDataFolder()
{
    const QString overridden = qEnvironmentVariable(DataFolderVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(documents) + QStringLiteral("/Tarquel Baseball Files");
}

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// Appends the Windows-style path to `out` with "/" for each run of separators and the program's
// own folder name spelt one way; `absolute` leads with "/". Built in one pass: the paths of a
// season's files are made for every game.
void appendLocal(QString& out, QStringView path, bool absolute, bool endsInSeparator)
{
    const QLatin1String data08(Data08Folder);
    const qsizetype start = out.size();
    if (absolute)
        out += u'/';
    bool firstPart = true;
    for (qsizetype i = 0; i < path.size();) {
        if (isSeparator(path[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        const QStringView part = path.sliced(i, end - i);
        if (!firstPart)
            out += u'/';
        firstPart = false;
        if (part.compare(data08, Qt::CaseInsensitive) == 0)
            out += data08;
        else
            out += part;
        i = end;
    }
    if (endsInSeparator && (out.size() == start || !out.endsWith(u'/')))
        out += u'/';
}

} // namespace

QString localPath(const QString& windowsPath)
{
    QString joined;
    joined.reserve(windowsPath.size() + 1);
    const bool absolute = !windowsPath.isEmpty() && isSeparator(windowsPath.front());
    const bool endsInSeparator = !windowsPath.isEmpty() && isSeparator(windowsPath.back());
    appendLocal(joined, windowsPath, absolute, endsInSeparator);
    return joined;
}

QString joinPath(const QString& folder, const QString& relative)
{
    // Only the relative part is the program's own spelling: the folder is the user's, and a
    // folder of the user's named "data08" keeps its name.
    QStringView kept(folder);
    while (kept.size() > 1 && kept.endsWith(u'/'))
        kept.chop(1);
    QString joined;
    joined.reserve(kept.size() + relative.size() + 2);
    if (kept != u"/")
        joined += kept;
    appendLocal(joined, relative, true, relative.isEmpty() || isSeparator(relative.back()));
    return joined;
}

std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    // The folder is a path of this system, spelt as the user's disk spells it: it is not
    // rewritten the way the program's own Windows-style paths are.
    const QDir dir(folder);
    // Only a bare name names a file of this folder: "..\x" or "sub/x" would lead out of it.
    const bool bareName = !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
        && fileName != QLatin1String(".") && fileName != QLatin1String("..");
    if (fileName.isEmpty() || !bareName || !dir.exists())
        return std::nullopt;
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const auto& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return std::nullopt;
}

QString fileNamePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return part;
}

QString programFolder()
{
    const QString overridden = qEnvironmentVariable(AssetsFolderVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets");
}
