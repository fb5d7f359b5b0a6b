// Checks of written HTML pages.
#include "PageChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Searches written pages with regular expressions, not an HTML parser, and returns each fault as a
// line of text, so an empty list means nothing was found. The two link checks share hrefs(), which
// passes each attribute value through shownText() so that escaped characters compare as the real
// file name. markupFaults() and documentFaults() decode the page as Latin-1, where one byte is one
// character, so odd bytes cannot upset their searches. Nothing but the compiled patterns lasts
// between calls, so the checks can run in any order.
QStringList hrefs(const QString& text)
{
    static const QRegularExpression href(
        QStringLiteral("(?:href|src)\\s*=\\s*['\"]([^'\"]*)['\"]"), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto match = href.globalMatch(text); match.hasNext();)
        out << shownText(match.next().captured(1).toUtf8());
    return out;
}

} // namespace

QStringList brokenSiteLinks(const QString& folder)
{
    QStringList broken;
    const QDir dir(folder);
    for (const QString& page : dir.entryList({"*.htm"}, QDir::Files)) {
        QFile file(dir.filePath(page));
        if (!file.open(QIODevice::ReadOnly)) {
            broken << page;
            continue;
        }
        for (const QString& link : hrefs(QString::fromUtf8(file.readAll()))) {
            // Character references were resolved in hrefs(), percent codes are resolved second:
            // "A%20&amp;%20B.htm" becomes "A%20&%20B.htm" and then "A & B.htm".
            const QString target = QUrl::fromPercentEncoding(link.toUtf8());
            // A slash of either kind would lead out of the folder, so such a link is broken even
            // when its file exists.
            if (target.contains('/') || target.contains('\\') || !QFileInfo(dir.filePath(target)).isFile())
                broken << page + " -> " + target;
        }
    }
    return broken;
}

QStringList brokenFileLinks(const QByteArray& page)
{
    QStringList broken;
    for (const QString& link : hrefs(QString::fromUtf8(page))) {
        const QUrl url(link);
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
            broken << link;
    }
    return broken;
}

QStringList markupFaults(const QByteArray& page)
{
    QStringList faults;
    int line = 1;
    for (qsizetype at = 0; at < page.size(); ++at) {
        // Plain char may be signed, and then no byte would reach 128. A two-byte UTF-8 letter such
        // as C3 A9 gives two faults, 195 and 169.
        const auto byte = static_cast<unsigned char>(page[at]);
        if (byte == '\n')
            ++line;
        if (byte >= 128)
            faults << QStringLiteral("line %1: byte %2").arg(line).arg(byte);
    }
    static const QRegularExpression bareAmpersand(
        QStringLiteral("&(?!(?:amp|lt|gt|quot|apos|nbsp|#[0-9]+|#[xX][0-9a-fA-F]+);)"));
    const QString text = QString::fromLatin1(page);
    for (auto match = bareAmpersand.globalMatch(text); match.hasNext();) {
        const qsizetype at = match.next().capturedStart();
        // The line is one more than the line feeds before the match. The excerpt starts 20
        // characters earlier, or at 0 when the match is nearer the start.
        faults << QStringLiteral("line %1: bare & in \"%2\"")
                      .arg(text.left(at).count('\n') + 1)
                      .arg(text.mid(std::max<qsizetype>(0, at - 20), 40));
    }
    return faults;
}

QStringList documentFaults(const QByteArray& page)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    const QString text = QString::fromLatin1(page);
    QStringList faults;
    QStringList open;
    int documents = 0;
    int bodies = 0;
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString name = m.captured(2).toLower();
        const QString where = QStringLiteral("line %1: ").arg(text.left(m.capturedStart()).count('\n') + 1);
        if (name == QLatin1String("br") || name == QLatin1String("img"))
            continue;
        if (m.captured(1).isEmpty()) {
            // The count is raised on the left of ||, so it goes up for each <HTML> whatever is
            // open.
            if (name == QLatin1String("html") && (++documents > 1 || !open.isEmpty()))
                faults << where + QStringLiteral("a second <HTML>");
            if (name == QLatin1String("body") && (++bodies > 1 || open != QStringList{QStringLiteral("html")}))
                faults << where + QStringLiteral("a <BODY> outside the document's one body place");
            if (name != QLatin1String("html") && name != QLatin1String("body") && !open.contains(QLatin1String("body")))
                faults << where + QStringLiteral("<%1> outside the body").arg(name);
            open << name;
        } else if (open.isEmpty() || open.last() != name) {
            // For <b><i></b></i>, the first end tag is reported against i and removes it, the
            // second against b, and nothing is left open.
            faults << where + QStringLiteral("</%1> closes <%2>").arg(name, open.isEmpty() ? QString() : open.last());
            if (!open.isEmpty())
                open.removeLast(); // keep in step, so that each later fault is its own
        } else {
            open.removeLast();
        }
    }
    if (documents == 0)
        faults << QStringLiteral("no <HTML>");
    for (const QString& name : open)
        faults << QStringLiteral("<%1> never closed").arg(name);
    return faults;
}

QString shownText(const QByteArray& page)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|amp|lt|gt|quot|apos|nbsp);"));
    QString text = QString::fromUtf8(page);
    // Tags go before references are resolved. The other way round, "&lt;b&gt;" would turn into a
    // tag and vanish from the text.
    text.remove(tag);
    QString out;
    qsizetype from = 0;
    // A single pass over the unresolved text, so "&amp;lt;" gives "&lt;" and is not resolved
    // again.
    for (auto match = reference.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name.startsWith('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            const char32_t code = char32_t(name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
            out += QString::fromUcs4(&code, 1);
        } else {
            static const QHash<QString, QString> named{
                {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
            out += named.value(name);
        }
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}
