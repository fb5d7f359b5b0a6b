// The chart workbook's defence text, written and read.
#include "transfer/excel/WrittenDefenseText.h"

#include "state/roster/FieldReads.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Trims first, so a padded "C " counts, and compares the whole code, so "CF" does not.
bool isCatcher(const QString& position)
{
    return position.trimmed() == QLatin1String("C");
}

} // namespace

// The three spans run in parallel by slot and positions sets the length: a slot past the end of
// ratings is written as 0, and one past the end of errorLetters gets no letter.
QString writtenDefenseText(std::span<const QString> positions, std::span<const qint16> ratings,
    std::span<const QString> errorLetters, bool catcherI, bool catcherO)
{
    // Slot numbers are collected rather than texts, so that ratings and letters still line up once
    // blank slots are passed over.
    std::vector<std::size_t> filled;
    for (std::size_t slot = 0; slot < positions.size(); ++slot)
        if (!positions[slot].trimmed().isEmpty())
            filled.push_back(slot);
    // With positions "SS" and "C", filled is {0, 1}: marked starts at 0 and moves to 1, the first
    // catcher. The 0 for an empty list is not used, because the loop below then has no entries.
    std::size_t marked = filled.empty() ? 0 : filled.front();
    for (std::size_t slot : filled)
        if (isCatcher(positions[slot])) {
            marked = slot;
            break;
        }
    QStringList entries;
    for (std::size_t slot : filled) {
        // The final true cuts a longer code to two characters, so the rating starts at the third
        // character of each entry, where the reader expects it. "C", -1, catcherI and "A" give "C
        // -1(I)A".
        QString entry = positions[slot].trimmed().leftJustified(2, QLatin1Char(' '), true)
            + signedRatingText(slot < ratings.size() ? ratings[slot] : 0);
        if (slot == marked && catcherI)
            entry += QLatin1String("(I)");
        if (slot == marked && catcherO)
            entry += QLatin1String("(O)");
        if (slot < errorLetters.size())
            entry += errorLetters[slot].left(1);
        entries << entry;
    }
    return entries.join(QLatin1String(", "));
}

// All or nothing: one entry that does not fit rejects the whole text. A trailing comma does so
// too, since it leaves an empty last entry.
std::optional<WrittenDefense> readWrittenDefenseText(const QString& text)
{
    // A two-character position whose first character is a letter or digit, the rating, the marks
    // and an error letter that is no digit.
    static const QRegularExpression entryForm(
        QStringLiteral(R"(^([A-Z0-9][A-Z0-9 ])( |[+-]\d{1,5})(\(I\))?(\(O\))?([^0-9,])?$)"));
    if (text.trimmed().isEmpty())
        return std::nullopt;
    WrittenDefense defense;
    const QStringList entries = text.split(QLatin1Char(','));
    for (qsizetype at = 0; at < entries.size(); ++at) {
        QString entry = entries[at];
        // Drops a single blank. A second one stays and fails the match, because an entry must
        // begin with a letter or digit.
        if (at > 0 && entry.startsWith(QLatin1Char(' ')))
            entry.remove(0, 1);
        const auto match = entryForm.match(entry);
        if (!match.hasMatch())
            return std::nullopt;
        WrittenPosition position;
        position.position = match.captured(1).trimmed();
        const QString rating = match.captured(2);
        if (rating != QLatin1String(" ")) {
            const int value = rating.toInt();
            // Five digits can exceed what a qint16 holds: "+40000" fits the pattern but is above
            // 32767, so the text is refused instead of the number wrapping.
            if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
                return std::nullopt;
            position.rating = qint16(value);
        }
        // The arm marks belong to the player, not the position, so a mark on one entry sets the
        // flag for the whole result.
        defense.catcherI |= match.hasCaptured(3);
        defense.catcherO |= match.hasCaptured(4);
        if (match.hasCaptured(5))
            position.errorLetter = match.captured(5);
        defense.positions.push_back(position);
    }
    return defense;
}
