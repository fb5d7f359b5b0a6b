// The defence text reader.
#include "transfer/excel/DefenseText.h"

#include "transfer/excel/WrittenDefenseText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Reads defence texts into positions with ratings and catcher marks, and writes them into a row's
// Pos fields. Scan walks the text by 1-based places; each entry reader adds what it finds to
// parsed_ and returns the place where the next entry should start. Batter and pitcher texts share
// the scan but differ in rating limits, in catcher marks and in what is done with other
// characters. writeDefensePositions stores such a result, while writeWrittenDefense takes its
// positions from readWrittenDefenseText instead.
constexpr int HighestBatterRating = 18;
constexpr int LowestBatterRating = -12;

enum class Variant { Batter, Pitcher };

// A text that reads as a number: digits with an optional sign, decimal point and exponent,
// blanks around it allowed; rounded to the nearest whole number, a half to the even one.
std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    const double value = std::nearbyint(trimmed.toDouble());
    // Keeps the value, and its negative, within the 16 bits that add narrows it to; an overflow to
    // infinity is refused here as well.
    if (!(std::abs(value) < 32768))
        return std::nullopt;
    return int(value);
}

class Scan {
public:
    Scan(const QString& text, Variant variant, CatcherMarks before)
        : text_(text)
        , variant_(variant)
        , marks_(before)
    {
    }

    ParsedDefense run()
    {
        const int length = int(text_.size());
        // The last character never starts an entry, as one needs at least two places. A batter's
        // text of one character is the exception, so that a lone "C" still gives a catcher rated
        // 0.
        const int limit = variant_ == Variant::Batter && length == 1 ? 2 : length;
        int s = 1;
        while (s < limit) {
            // Two-letter codes are tried first; otherwise the "C" of "CF" would be taken for a
            // catcher. Every branch moves s forward, which is what ends the loop.
            if (isTwoLetterCode(s))
                s = twoLetterEntry(s);
            else if (at(s) == QLatin1Char('C'))
                s = catcherEntry(s);
            else if (variant_ == Variant::Batter)
                ++s;
            else
                s = pitcherEntry(s);
        }
        // The result is moved out, so a Scan serves for one run.
        return std::move(parsed_);
    }

private:
    // The character at a 1-based place; a null character past the end.
    QChar at(int place) const { return place >= 1 && place <= text_.size() ? text_.at(place - 1) : QChar(); }
    QString mid(int place, int count) const { return text_.mid(place - 1, count); }
    static bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
    bool markSet() const { return marks_.I || marks_.O; }

    bool isTwoLetterCode(int s) const
    {
        const QString two = mid(s, 2);
        for (const char* code : {"OF", "CF", "1B", "2B", "3B", "SS"})
            if (two == QLatin1String(code))
                return true;
        return false;
    }

    int limited(int rating, QChar sign) const
    {
        // A batter's rating is held to the limit on the side of its sign: "+25" becomes 18 and
        // "-15" becomes -12. A pitcher's is taken as written.
        if (variant_ == Variant::Pitcher)
            return rating;
        if (sign == QLatin1Char('+'))
            return std::min(rating, HighestBatterRating);
        return std::max(rating, LowestBatterRating);
    }

    // The rating after a sign: the two characters that follow it.
    std::optional<int> signedRating(int signPlace) const
    {
        const auto value = wholeNumber(mid(signPlace + 1, 2));
        if (!value)
            return std::nullopt;
        const QChar sign = at(signPlace);
        return limited(sign == QLatin1Char('-') ? -*value : *value, sign);
    }

    void add(const QString& position, int rating) { parsed_.positions.push_back({position, qint16(rating)}); }

    void addCode(const QString& code, int rating)
    {
        // One outfield code makes two entries, and so takes two slots later: "OF+2" gives LF 2 and
        // RF 2.
        if (code == QLatin1String("OF")) {
            add(QStringLiteral("LF"), rating);
            add(QStringLiteral("RF"), rating);
        } else {
            add(code, rating);
        }
    }

    int twoLetterEntry(int s)
    {
        const QString code = mid(s, 2);
        const QChar c = at(s + 2);
        if (!isSign(c)) {
            addCode(code, 0);
            // The steps count on two characters between entries: in "1B  SS" the next code starts
            // at place 5, which is 1 + 4.
            return s + 4;
        }
        const auto rating = signedRating(s + 2);
        if (!rating) {
            addCode(code, 0);
            return s + 6;
        }
        addCode(code, *rating);
        // A blank in the second rating place means one digit. "1B+3  SS" goes on at place 7 and
        // "1B+10  SS" at place 8.
        return at(s + 4) == QLatin1Char(' ') ? s + 6 : s + 7;
    }

    void setMark(QChar mark)
    {
        // marks_ also holds the marks the caller passed in and steers the step lengths; parsed_
        // reports only those found in this text.
        if (mark == QLatin1Char('I')) {
            marks_.I = true;
            parsed_.catcherI = true;
        } else {
            marks_.O = true;
            parsed_.catcherO = true;
        }
    }

    int catcherEntry(int s)
    {
        if (at(s + 1) == QLatin1Char(' ') || at(s + 2).isNull() || !isSign(at(s + 1))) {
            if (mid(s, 3) == QLatin1String("C I"))
                setMark(QLatin1Char('I'));
            else if (mid(s, 3) == QLatin1String("C O"))
                setMark(QLatin1Char('O'));
            add(QStringLiteral("C"), 0);
            // A mark takes two more places: after "C" and two blanks the next entry is at place 4,
            // after "C I" and two blanks at place 6.
            return markSet() ? s + 5 : s + 3;
        }
        if (variant_ == Variant::Batter) {
            if (at(s + 4) == QLatin1Char('I') || at(s + 5) == QLatin1Char('I'))
                setMark(QLatin1Char('I'));
            else if (at(s + 4) == QLatin1Char('O') || at(s + 5) == QLatin1Char('O'))
                setMark(QLatin1Char('O'));
        }
        const auto rating = signedRating(s + 1);
        add(QStringLiteral("C"), rating.value_or(0));
        // "C+3 I  1B" gives 6 here and 8 with the mark's two places added, where "1B" starts. An
        // unreadable rating counts as 0 and steps like a single digit.
        const int next = rating && at(s + 3) != QLatin1Char(' ') ? s + 6 : s + 5;
        if (variant_ == Variant::Pitcher && rating)
            return next;
        return markSet() ? next + 2 : next;
    }

    int pitcherEntry(int s)
    {
        const QChar a = at(s);
        const QChar b = at(s + 1);
        // Characters that cannot begin a pitcher's entry are passed one at a time, without adding
        // a position.
        if (a != QLatin1Char('P') && !isSign(a) && a != QLatin1Char(' '))
            return s + 1;
        if (a == QLatin1Char(' ') || b == QLatin1Char(' ') || b.isNull()) {
            add(QStringLiteral("P"), 0);
            return s + 3;
        }
        if (isSign(a) || isSign(b)) {
            const auto rating = wholeNumber(mid(s, 3));
            add(QStringLiteral("P"), rating.value_or(0));
            return rating ? s + 4 : s + 3;
        }
        // "P" followed by a letter or digit: no entry, the scan moves on.
        return s + 1;
    }

    // Held by reference: the text must outlive the Scan, as it does below, where a temporary Scan
    // is run within a single expression.
    const QString& text_;
    Variant variant_;
    CatcherMarks marks_;
    ParsedDefense parsed_;
};

// Marks are only ever set to true; a missing mark writes nothing, so a value already in the row
// stays.
void setCatcherMarks(ImportedRow& row, bool catcherI, bool catcherO, CatcherMarkFields marks)
{
    if (marks == CatcherMarkFields::None)
        return;
    if (catcherI)
        row.set(QStringLiteral("CatcherIRating"), true);
    if (catcherO)
        row.set(QStringLiteral("CatcherORating"), true);
}

} // namespace

ParsedDefense ParseBatterDefenseText(const QString& text, CatcherMarks before)
{
    return Scan(text, Variant::Batter, before).run();
}

ParsedDefense ParseDefenseText(const QString& text, CatcherMarks before)
{
    return Scan(text, Variant::Pitcher, before).run();
}

void writeDefensePositions(
    ImportedRow& row, const ParsedDefense& defense, int slotCount, SheetCell cell, CatcherMarkFields marks)
{
    // Positions beyond the slots are dropped from the end: five positions with four slots store
    // the first four. With fewer positions the remaining slots are not touched.
    const int written = std::min(int(defense.positions.size()), slotCount);
    for (int slot = 1; slot <= written; ++slot) {
        const ParsedPosition& position = defense.positions[std::size_t(slot - 1)];
        row.set(QStringLiteral("Pos%1").arg(slot), position.Position, cell);
        row.set(QStringLiteral("Pos%1Rating").arg(slot), position.Rating, cell);
    }
    setCatcherMarks(row, defense.catcherI, defense.catcherO, marks);
}

bool writeWrittenDefense(ImportedRow& row, const QString& text, int slotCount, SheetCell cell, CatcherMarkFields marks)
{
    const auto written = readWrittenDefenseText(text);
    // Too many positions are a failure here, not cut short. The test comes before the first write,
    // so a false result leaves the row unchanged.
    if (!written || int(written->positions.size()) > slotCount)
        return false;
    for (std::size_t at = 0; at < written->positions.size(); ++at) {
        const WrittenPosition& position = written->positions[at];
        const int slot = int(at) + 1;
        row.set(QStringLiteral("Pos%1").arg(slot), position.position, cell);
        row.set(QStringLiteral("Pos%1Rating").arg(slot), position.rating, cell);
        // The error field is written only when the text gave a letter; otherwise it keeps what the
        // row had.
        if (position.errorLetter)
            row.set(QStringLiteral("Pos%1ErrorRating").arg(slot), *position.errorLetter, cell);
    }
    setCatcherMarks(row, written->catcherI, written->catcherO, marks);
    return true;
}
