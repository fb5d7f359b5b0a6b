// Sealing a saved-game file with its end record, and checking the seal.
#include "game/save/SavedGameSeal.h"

#include <QCryptographicHash>

namespace {

// Appends a record of line count and SHA-256 to a text, and on reading recomputes both from what
// stands before the last line. Both directions normalize the lines first, so changed line ends or
// an added byte-order mark leave the seal valid. The count is compared before the digest, so lost
// lines are reported as such and not as a bad checksum.
constexpr char EndRecord[] = "TPB-END,";

// The lines as the seal counts them: LF line ends, no byte-order mark.
QByteArray normalized(QByteArray lines)
{
    if (lines.startsWith("\xEF\xBB\xBF"))
        lines.remove(0, 3);
    lines.replace("\r\n", "\n");
    return lines;
}

QByteArray digest(const QByteArray& normalizedLines)
{
    return QCryptographicHash::hash(normalizedLines, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray sealSavedGame(const QByteArray& lines)
{
    const QByteArray counted = normalized(lines);
    return lines + EndRecord + QByteArray::number(counted.count('\n')) + ',' + digest(counted) + "\r\n";
}

SealedLines unsealSavedGame(const QByteArray& bytes)
{
    QByteArray text = bytes;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    // Without an LF lastIndexOf gives -1, so the start is 0 and the whole text is tried as the
    // record.
    const qsizetype lastLineStart = text.lastIndexOf('\n') + 1;
    const QByteArray record = text.mid(lastLineStart);
    if (!record.startsWith(EndRecord))
        return {std::nullopt, QStringLiteral("the file has no end record: it was cut short")};
    // sizeof counts the closing NUL, hence the 1 less: 8 characters are skipped.
    const QList<QByteArray> items = record.mid(qsizetype(sizeof EndRecord) - 1).split(',');
    bool counted = false;
    const qsizetype expectedLines = items.size() == 2 ? items[0].toLongLong(&counted) : -1;
    if (!counted)
        return {std::nullopt, QStringLiteral("its end record \"%1\" is damaged").arg(QString::fromLatin1(record))};
    // Only trailing line ends were chopped from the copy, so the offset fits the original bytes
    // too.
    const QByteArray lines = bytes.left(lastLineStart);
    const QByteArray checked = normalized(lines);
    const qsizetype found = checked.count('\n');
    if (found != expectedLines)
        return {std::nullopt,
            QStringLiteral("it holds %1 lines where its end record counts %2").arg(found).arg(expectedLines)};
    if (digest(checked) != items[1].trimmed().toLower())
        return {std::nullopt, QStringLiteral("its lines were changed after it was saved: the checksum differs")};
    return {lines, {}};
}
