// Text files in UTF-8 or Windows-1252.
#include "platform/sys/TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // Windows-1252 is Latin-1 but for 0x80..0x9F; those bytes are rare in our files.
        QStringDecoder latin1(QStringDecoder::Latin1);
        text = latin1.decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool writeTextFile(const QString& path, const QString& text, bool crlf)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString body = text;
    if (crlf) {
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    const QByteArray bytes = body.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
