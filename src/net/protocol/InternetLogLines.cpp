/*
 * Builds the lines of the log from values the caller passes in, the time included, and keeps no
 * state. Message lines run the wire bytes through wireText, add a prefix or a remark, and end in
 * timed; the two game headers share header instead.
 */
#include "net/protocol/InternetLogLines.h"

namespace {

QString timed(const QString& text, const QTime& time)
{
    return text + QStringLiteral("  ") + time.toString(QStringLiteral("HH:mm:ss"));
}

// A peer's bytes go into the log as one line, whatever they hold, and no longer than its first
// kMaxLoggedWireChars characters.
QString wireText(const QByteArray& wire)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray safe;
    // The cut counts wire bytes and comes before escaping, so each control byte kept can still
    // grow to three characters. A multi-byte character split by the cut shows as a replacement
    // character.
    const QByteArray kept = wire.left(kMaxLoggedWireChars);
    safe.reserve(kept.size());
    for (char ch : kept) {
        const auto c = static_cast<unsigned char>(ch);
        // Unlike escapeField, this leaves "%" and "," alone, so fields that were escaped for the
        // wire appear in the log just as they travelled.
        if (c < 0x20 || c == 0x7F)
            safe.append('%').append(digits[c >> 4]).append(digits[c & 0x0F]);
        else
            safe.append(ch);
    }
    return QString::fromUtf8(safe);
}

QString header(const char* opening, const QDateTime& now, const QString& releaseText)
{
    return QLatin1String(opening) + now.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + QStringLiteral(" ==> ")
        + releaseText;
}

} // namespace

QString hostHeaderLine(const QDateTime& now, const QString& releaseText)
{
    return header("Hosting game @ ", now, releaseText);
}

QString guestHeaderLine(const QDateTime& now, const QString& releaseText)
{
    return header("Joining new game @ ", now, releaseText);
}

QString sentLine(const QByteArray& wire, const QTime& time)
{
    return timed(QStringLiteral("S:") + wireText(wire), time);
}

// The result code follows the wire text directly, ahead of the blanks and the time.
QString receivedInPlayLine(const QByteArray& wire, const QTime& time, const QString& resultCode)
{
    return timed(QStringLiteral("R:") + wireText(wire) + resultCode, time);
}

QString receivedLine(const QByteArray& wire, const QTime& time)
{
    return timed(wireText(wire), time);
}

QString invalidCommandLine(const QByteArray& wire, const QTime& time)
{
    return timed(wireText(wire) + QStringLiteral("Received Invalid Command"), time);
}

QString dataArrivalErrorLine(const QByteArray& wire, const QTime& time)
{
    return timed(wireText(wire) + QStringLiteral("Data Arrival Error"), time);
}

QString unexpectedAckLine(const QByteArray& wire, const QTime& time)
{
    return timed(wireText(wire) + QStringLiteral("Unexpected Acknowledgement"), time);
}
