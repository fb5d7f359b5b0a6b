// Writing and strictly reading the game export files.
#include "transfer/games/GameExportCodec.h"

#include "transfer/games/GameExportFields.h"

#include "data/ScheduleDates.h"
#include "platform/zip/CGUnzipFiles.h"

#include <QStringDecoder>

#include <stdexcept>
#include <type_traits>

namespace {

// Flags travel bare: readItem compares them letter for letter, so "#true#" and a flag between
// quotes are both refused.
constexpr char TrueItem[] = "#TRUE#";
constexpr char FalseItem[] = "#FALSE#";
// Besides bounding the text, this keeps toLongLong in readItem from overflowing, since 11
// characters always fit 64 bits.
constexpr qsizetype LongestNumber = 11; // "-2147483648"
// Counted in UTF-8 bytes, not characters: a name of 128 two-byte letters makes 256 bytes and is
// refused.
constexpr qsizetype LongestResultFileBytes = 255;

// Covers tab, line breaks, DEL and the range 0x80 to 0x9F, so the bytes Windows-1252 leaves
// undefined are caught here after decodeFile.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

bool holdsControl(const QString& text)
{
    for (QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

// Makes a text survive splitItems: a"b becomes "a""b", and commas need no escape because they
// stand inside the quotes. A control character is refused on writing, since textFault would refuse
// it on reading.
QString quoted(const QString& text, const char* fieldName)
{
    if (holdsControl(text))
        throw std::invalid_argument(std::string("the text of ") + fieldName + " holds a control character");
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Walks the record's field table in order and picks the written form from the member's C++ type,
// not from its ExportItemKind. Ranges and text lengths are not tested here; a score of 300 would
// be written and only refused by readItem, which is why the export run reads its own files back.
template <class Record> QString formatLine(const Record& record)
{
    QString line;
    for (const ExportField<Record>& field : exportFieldsOf<Record>()) {
        // An empty line can stand for "first item" because no item is written as nothing: a number
        // has at least one digit and an empty text still has its two quotes.
        if (!line.isEmpty())
            line += QLatin1Char(',');
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                const T& value = record.*member;
                if constexpr (std::is_same_v<T, QString>)
                    line += quoted(value, field.name);
                else if constexpr (std::is_same_v<T, bool>)
                    line += QLatin1String(value ? TrueItem : FalseItem);
                else
                    line += QString::number(value);
            },
            field.member);
    }
    return line + QLatin1String("\r\n");
}

// The characters 0x80 to 0x9F of Windows-1252; the five it leaves undefined stay control
// characters, which no item accepts.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The encoding is chosen for the file as a whole: a single invalid UTF-8 sequence makes every byte
// be read again as Windows-1252.
QString decodeFile(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text.clear();
        text.reserve(bytes.size());
        for (char byte : bytes) {
            const auto u = static_cast<unsigned char>(byte);
            // Outside 0x80 to 0x9F a Windows-1252 byte equals its Unicode number: 0xE9 stays
            // U+00E9, while 0x80 takes entry 0 of the table, U+20AC.
            text += QChar(u >= 0x80 && u < 0xA0 ? Windows1252High[u - 0x80] : char16_t(u));
        }
    }
    // A byte order mark left in place would stick to the first item and make the game number fail
    // isDecimal.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The quotes themselves are dropped from the text, so the flag is what lets readItem tell "12"
// from 12.
struct Item {
    QString text;
    bool quoted = false;
};

// Splits a line at the commas outside quotes. Returns why it cannot, or nothing.
std::optional<QString> splitItems(const QString& line, std::vector<Item>& items)
{
    items.clear();
    Item item;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            // Inside quotes a comma is plain text, and a quote ends the text unless another
            // follows at once: "a""b" gives a"b. The second quote of the pair is skipped so that
            // it is not looked at again.
            if (c != QLatin1Char('"'))
                item.text += c;
            else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                item.text += c, ++i;
            else
                inQuotes = false;
        } else if (c == QLatin1Char(',')) {
            items.push_back(std::move(item));
            // A fresh item also clears the quoted flag, which would otherwise carry over to the
            // next item.
            item = Item{};
        } else if (c == QLatin1Char('"')) {
            // A quote may open an item only as its first character, so ab"c" is refused, as is a
            // space before the opening quote.
            if (item.quoted || !item.text.isEmpty())
                return QStringLiteral("a double quote outside a text (item %1)").arg(items.size() + 1);
            inQuotes = item.quoted = true;
        } else if (item.quoted) {
            return QStringLiteral("characters after the closing quote of item %1").arg(items.size() + 1);
        } else {
            item.text += c;
        }
    }
    // Lines are cut at LF before they get here, so a text with a line break in it ends up as this
    // fault.
    if (inQuotes)
        return QStringLiteral("a text without its closing quote (item %1)").arg(items.size() + 1);
    // The last item has no comma after it. An empty line therefore gives one empty item and a
    // trailing comma gives one item more, which readFile's count then catches.
    items.push_back(std::move(item));
    return std::nullopt;
}

// Prepares foreign text for a message: cut to 40 characters, with control characters replaced so
// that the message stays on one line.
QString shown(const QString& text)
{
    constexpr qsizetype Longest = 40;
    QString cut = text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text;
    for (QChar& c : cut)
        if (isControl(c))
            c = QChar(0xFFFD);
    return QLatin1Char('"') + cut + QLatin1Char('"');
}

bool isDecimal(const QString& text)
{
    // The index of the first digit, 1 after a minus sign. A lone "-" has size 1 and fails the next
    // test, as does an empty text.
    const qsizetype digits = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= digits || text.size() > LongestNumber)
        return false;
    for (qsizetype i = digits; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    // No leading zeros and no "-0": each number has one spelling.
    if (text[digits] == QLatin1Char('0') && (text.size() > digits + 1 || digits == 1))
        return false;
    return true;
}

// Why a text cannot be the item, or nothing.
std::optional<QString> textFault(ExportItemKind kind, const QString& text)
{
    if (holdsControl(text))
        return QStringLiteral("the text holds a control character");
    switch (kind) {
    case ExportItemKind::Date:
        // Writing the date back and comparing admits only the spelling that scheduleDateText
        // itself gives.
        if (text.size() != 10 || !scheduleDate(text).isValid() || scheduleDateText(scheduleDate(text)) != text)
            return QStringLiteral("a date mm/dd/yyyy was expected, found %1").arg(shown(text));
        return std::nullopt;
    case ExportItemKind::TeamCode:
        if (text.isEmpty() || text.size() > 3)
            return QStringLiteral("a team code of 1 to 3 characters was expected, found %1").arg(shown(text));
        return std::nullopt;
    case ExportItemKind::Position:
        if (text.size() > 2)
            return QStringLiteral("a position of at most 2 characters was expected, found %1").arg(shown(text));
        return std::nullopt;
    case ExportItemKind::InjuryDate:
        // Only the length is tested, so an empty text passes and the content need not be a valid
        // date.
        if (text.size() > 10)
            return QStringLiteral("an injury date of at most 10 characters was expected, found %1").arg(shown(text));
        return std::nullopt;
    case ExportItemKind::ResultFile:
        // An empty name passes, as the record has two result file items and either may be unused.
        if (!text.isEmpty() && (!isBareEntryName(text) || text.toUtf8().size() > LongestResultFileBytes))
            return QStringLiteral("a bare file name was expected, found %1").arg(shown(text));
        return std::nullopt;
    default:
        return QStringLiteral("no text is expected here");
    }
}

// Reads one item into its field; returns why it cannot, or nothing.
template <class Record>
std::optional<QString> readItem(const Item& item, const ExportField<Record>& field, Record& record)
{
    // The member's type decides which form the item must have; the kind then narrows what is
    // allowed. The record is changed only after every test of the item has passed.
    return std::visit(
        [&](auto member) -> std::optional<QString> {
            using T = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                if (!item.quoted)
                    return QStringLiteral("a text in double quotes was expected, found %1").arg(shown(item.text));
                if (auto fault = textFault(field.kind, item.text))
                    return fault;
                record.*member = item.text;
            } else if constexpr (std::is_same_v<T, bool>) {
                if (item.quoted || (item.text != QLatin1String(TrueItem) && item.text != QLatin1String(FalseItem)))
                    return QStringLiteral("#TRUE# or #FALSE# was expected, found %1").arg(shown(item.text));
                record.*member = item.text == QLatin1String(TrueItem);
            } else {
                if (item.quoted || !isDecimal(item.text))
                    return QStringLiteral("a whole number was expected, found %1").arg(shown(item.text));
                const qint64 value = item.text.toLongLong();
                const ExportItemRange range = exportItemRange(field.kind);
                // Both ends are allowed: for a Byte item 255 passes and 256 gives "256 is outside
                // 0 to 255".
                if (value < range.min || value > range.max)
                    return QStringLiteral("%1 is outside %2 to %3").arg(item.text).arg(range.min).arg(range.max);
                // The cast keeps the value only as long as the range of the field's kind fits the
                // member's type, so choose the two together in the field table.
                record.*member = static_cast<T>(value);
            }
            return std::nullopt;
        },
        field.member);
}

// The game, player and club of the line, as far as the items before `faulty` (read already) name
// them: "game 12, player 345 of BOS"; empty when they name no game.
template <class Record>
QString faultSubject(std::span<const ExportField<Record>> fields, const std::vector<Item>& items, std::size_t faulty)
{
    // Looks only at items before the faulty one, because those have passed readItem. In a player
    // state line the club comes before the player, so a bad PlayerID gives "game 12 of BOS".
    const auto itemNamed = [&](const char* name) {
        for (std::size_t i = 0; i < faulty && i < items.size(); ++i)
            if (qstrcmp(fields[i].name, name) == 0)
                return items[i].text;
        return QString();
    };
    const QString game = itemNamed("GameID");
    if (game.isEmpty())
        return {};
    QString subject = QStringLiteral("game %1").arg(game);
    if (const QString player = itemNamed("PlayerID"); !player.isEmpty())
        subject += QStringLiteral(", player %1").arg(player);
    if (const QString team = itemNamed("TeamID"); !team.isEmpty())
        subject += QStringLiteral(" of %1").arg(team);
    return subject;
}

template <class Record> ExportFileRead<Record> readFile(const QByteArray& bytes, const char* fileName)
{
    ExportFileRead<Record> read;
    const auto fields = exportFieldsOf<Record>();
    const QString text = decodeFile(bytes);
    std::vector<Item> items;
    // Drops the records read so far, so a caller never gets part of a file. Items count from 1 and
    // 0 blames the line as a whole, hence the step back by one to index the fields.
    const auto fail = [&](int line, int item, const QString& what) {
        read.records.clear();
        read.fault = ExportFileFault{QString::fromLatin1(fileName), line, item,
            item > 0 ? QString::fromLatin1(fields[std::size_t(item - 1)].name) : QString(), what,
            item > 0 ? faultSubject(fields, items, std::size_t(item - 1)) : QString()};
        return read;
    };

    qsizetype start = 0;
    // An empty file gives no records and no fault. The LF that ends the last line starts no
    // further line, and a last line without LF is still read.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        start = end + 1;
        // One CR before the LF is dropped, so lines ended by LF alone are read too; a second CR
        // stays and is refused below.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.contains(QLatin1Char('\r')))
            return fail(lineNumber, 0, QStringLiteral("a carriage return inside the line"));
        if (auto why = splitItems(line, items))
            return fail(lineNumber, 0, *why);
        // Must come before the loop below, which indexes items by the number of fields.
        if (items.size() != fields.size())
            return fail(lineNumber, 0,
                QStringLiteral("the line has %1 items, %2 were expected").arg(items.size()).arg(fields.size()));
        Record record;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (auto why = readItem(items[i], fields[i], record))
                return fail(lineNumber, int(i + 1), *why);
        // Reached only when each item of the line was accepted, so a half-filled record is never
        // kept.
        read.records.push_back(std::move(record));
    }
    return read;
}

} // namespace

QString exportLine(const ScheduleExportRecord& record)
{
    return formatLine(record);
}

QString exportLine(const BatterExportRecord& record)
{
    return formatLine(record);
}

QString exportLine(const PitcherExportRecord& record)
{
    return formatLine(record);
}

QString exportLine(const PlayerStateExportRecord& record)
{
    return formatLine(record);
}

// A line or item of 0 and an empty subject are left out, so a fault of the file as a whole reads
// as just its name and the reason.
QString ExportFileFault::describe() const
{
    QString where = line > 0 ? QStringLiteral("%1, line %2").arg(file).arg(line) : file;
    if (item > 0)
        where += QStringLiteral(", item %1 (%2)").arg(item).arg(itemName);
    if (!subject.isEmpty())
        where += QStringLiteral(", ") + subject;
    return where + QStringLiteral(": ") + what;
}

ExportFileRead<ScheduleExportRecord> readScheduleExportFile(const QByteArray& bytes)
{
    return readFile<ScheduleExportRecord>(bytes, ScheduleExportFileName);
}

ExportFileRead<BatterExportRecord> readBatterExportFile(const QByteArray& bytes)
{
    return readFile<BatterExportRecord>(bytes, BatterExportFileName);
}

ExportFileRead<PitcherExportRecord> readPitcherExportFile(const QByteArray& bytes)
{
    return readFile<PitcherExportRecord>(bytes, PitcherExportFileName);
}

ExportFileRead<PlayerStateExportRecord> readPlayerStateExportFile(const QByteArray& bytes)
{
    return readFile<PlayerStateExportRecord>(bytes, PlayerStateExportFileName);
}
