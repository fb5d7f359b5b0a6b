// How the reports write their figures: counts, masks, innings, games behind, numbers typed as
// text, and the order of stored "mm/dd/yyyy" dates. Numbers always have a decimal point,
// whatever the machine's locale.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// A count: decimal digits, "-" when negative, no blanks and no grouping.
QString countText(std::int64_t count);

// The format masks of the reports, as text and as the workbooks' number formats.
enum class Mask {
    None, // a count or a text: no mask
    Rate, // "#.000": .300, 1.000, .000
    RateWithZero, // "#0.000": 0.850
    TwoDecimals, // "#0.00": 0.00, 12.10
    OneDecimal, // "##0.0": 0.0, 712.4
    ShortDecimal, // "#0.0" (workbooks)
    Whole, // "#0" (workbooks)
    Digits, // "#" (workbooks): nothing for 0
};

// The mask's text; empty for Mask::None.
QStringView maskText(Mask mask);

// The value through the mask (formatNumber's rule: half away from zero); a mask of None writes
// the value's shortest text.
QString maskedText(double value, Mask mask);

// Innings pitched of a count of outs: whole innings, then "." and the outs left when 1 or 2;
// "0" below one out. 137 outs give "45.2", 3 give "1".
QString inningsText(int outs);

// The innings text read as a number, as a spreadsheet takes it when typed: 45.2 for 137 outs.
double inningsNumber(int outs);

// Games behind the leader: half of (leaderWins - wins) + (losses - leaderLosses), 0 when that is
// not above 0.
double gamesBehind(int leaderWins, int leaderLosses, int wins, int losses);
// Its shortest text: "0", "4", "1.5".
QString gamesBehindText(double gamesBehind);

// A number written as text ("45.2", "-3", ".300"), read with a decimal point whatever the
// locale; nothing for a text that is no number.
std::optional<double> numberFromText(const QString& text);

// Orders two stored "mm/dd/yyyy" texts by the dates they stand for: below 0 when `a` comes
// first, 0 for the same date, above 0 after. A text that is no date comes after every date,
// texts that are no dates compare as texts.
int compareDateTexts(const QString& a, const QString& b);
