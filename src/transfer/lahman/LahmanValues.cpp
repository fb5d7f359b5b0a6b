// Plain decimal numbers and missing values.
#include "transfer/lahman/LahmanValues.h"

#include <QVarLengthArray>

#include <charconv>

// Text becomes a number in two steps: a scan admits only an optional sign, ASCII digits and one
// point, then std::from_chars converts what the scan let through. The scan keeps out forms that
// from_chars would take by itself, such as 1e5, inf or nan. The wide overload narrows its text to
// bytes and calls this one, so both follow the same rules.
Value plainNumber(QByteArrayView text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    const char* digitsStart = begin;
    // std::from_chars accepts no leading plus, so the sign is stepped over here and applied to the
    // result.
    if (digitsStart < end && (*digitsStart == '+' || *digitsStart == '-'))
        ++digitsStart;
    bool digits = false;
    bool point = false;
    for (const char* c = digitsStart; c < end; ++c) {
        if (*c >= '0' && *c <= '9')
            digits = true;
        else if (*c == '.' && !point)
            point = true;
        else
            return Value();
    }
    if (!digits)
        return Value();
    const bool negative = *begin == '-';
    if (!point) {
        qint64 whole = 0;
        // A whole number beyond qint64 fails here and falls through to the double below.
        const auto [rest, error] = std::from_chars(digitsStart, end, whole);
        if (error == std::errc() && rest == end)
            return Value(negative ? -whole : whole);
    }
    double number = 0;
    const auto [rest, error] = std::from_chars(digitsStart, end, number);
    if (error != std::errc() || rest != end)
        return Value();
    return Value(negative ? -number : number);
}

Value plainNumber(QStringView text)
{
    QVarLengthArray<char, 32> bytes;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return Value();
        bytes.append(char(c.unicode()));
    }
    return plainNumber(QByteArrayView(bytes.data(), bytes.size()));
}

bool holdsNoValue(QStringView text)
{
    return text.isEmpty() || text == QLatin1String("NA");
}
