// Reading real-life statistics for the generators: a Null is a missing value, and a value the
// arithmetic needs but the row lacks makes the player's chart impossible to compute.
#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

class Value;

// A player whose statistics cannot give a chart (a missing count, a number out of range); the
// run names him and leaves his row as it was.
class UncomputableStatistics : public std::runtime_error {
public:
    explicit UncomputableStatistics(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

using Statistic = std::optional<double>;

// The value as a number, nothing for a Null.
Statistic statistic(const Value& value);

// The value of a statistic the arithmetic needs; raises UncomputableStatistics naming the field
// when it is missing.
double required(const Statistic& value, const char* field);

// x rounded half to even as a 16-bit count; raises UncomputableStatistics outside -32768..32767.
int wholeCount(double x);
