// Reading the name=value lines at the end of a saved game into the game and the saved game.
#include "game/save/SavedExtrasReading.h"

#include "game/save/SaveFileLines.h"
#include "game/save/SavedGameExtras.h"
#include "program/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

namespace {

// A name=value value: a quoted text or a bare number, kept as its text.
struct ExtraValue {
    QString text;
    // Keeps 5 and "5" apart: the number readers refuse a quoted value and the text reader refuses
    // a bare one.
    bool quoted = false;
};

// Reads each field of the extras from the name=value lines; a name not in the file leaves the
// field as it is, and a value of the wrong kind or out of range is a fault.
struct ExtrasReader : ExtraNames {
    // Both members are references, so the map and the line reader must outlive this object, as
    // they do in readSavedExtras.
    const std::map<QString, ExtraValue>& values;
    SaveLineReader& in;

    // The field's type picks the read() below, so a field of a type that none of them takes does
    // not compile.
    template <typename N, typename T> void operator()(const N& name, T& value)
    {
        read(prefix + extraName(name), value);
    }
    template <typename N> void flag(const N& name, bool& value) { read(prefix + extraName(name), value); }

private:
    const ExtraValue* find(const QString& name)
    {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    void read(const QString& name, QString& value)
    {
        if (const ExtraValue* found = find(name)) {
            if (!found->quoted)
                in.fail(QStringLiteral("%1 is not a text").arg(name));
            value = found->text;
        }
    }
    void read(const QString& name, ChartSheet& value)
    {
        if (const ExtraValue* found = find(name)) {
            const std::optional<ChartSheet> sheet = chartSheetOfCode(found->text);
            // fail() must not return here, since the next statement reads *sheet without testing
            // it again.
            if (!found->quoted || !sheet)
                in.fail(QStringLiteral("%1 names no sheet: %2").arg(name, found->text));
            value = *sheet;
        }
    }
    void read(const QString& name, bool& value)
    {
        // Starting from the present value lets a name that is not in the file come back unchanged.
        // Every number but 0 means true, so -1 and 1 read alike.
        std::int16_t number = value ? 1 : 0;
        read(name, number);
        value = number != 0;
    }
    void read(const QString& name, double& value)
    {
        if (const ExtraValue* found = find(name)) {
            bool ok = false;
            const double number = found->text.toDouble(&ok);
            if (found->quoted || !ok || !std::isfinite(number))
                in.fail(QStringLiteral("%1 holds %2").arg(name, found->text));
            value = number;
        }
    }
    template <typename T> void read(const QString& name, T& value) requires std::is_integral_v<T>
    {
        if (const ExtraValue* found = find(name)) {
            bool ok = false;
            const qlonglong number = found->text.toLongLong(&ok);
            // The upper bound is compared unsigned, because the largest value of a 64-bit unsigned
            // T would become -1 as a qlonglong and refuse every positive number. For std::uint8_t,
            // 255 passes while 256 and -1 are faults.
            if (found->quoted || !ok || number < qlonglong(std::numeric_limits<T>::min())
                || (number > 0 && quint64(number) > quint64(std::numeric_limits<T>::max())))
                in.fail(QStringLiteral("%1 holds %2").arg(name, found->text));
            value = T(number);
        }
    }
    // Element names count from 1 like the indexes: with N = 3 a field X is read from X.1, X.2 and
    // X.3, and an element without a line keeps its value.
    template <typename T, int N> void read(const QString& name, OneBased<T, N>& values)
    {
        for (int i = 1; i <= N; ++i)
            read(name + QLatin1Char('.') + QString::number(i), values[i]);
    }
};

// Reads to the end of the file before any value is used, so the order of the lines does not
// matter. When a name comes twice, the later line counts.
std::map<QString, ExtraValue> readExtraLines(SaveLineReader& in)
{
    std::map<QString, ExtraValue> values;
    while (!in.atEnd()) {
        in.nextLine();
        const QString& line = in.lineText();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A position of 0 is an empty name and -1 a line without the sign. Only the first =
        // divides the line: A=b=c gives the name A and the value b=c.
        if (equals < 1)
            in.fail(QStringLiteral("a name=value line was expected"));
        ExtraValue value;
        QString text = line.mid(equals + 1);
        // The size test keeps a lone quote mark, which is its own start and end, from passing as a
        // quoted text. Inside the outer quotes a doubled quote stands for one: "a ""b"" c" becomes
        // a "b" c.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
            text = text.mid(1, text.size() - 2);
            text.replace(QLatin1String("\"\""), QLatin1String("\""));
            value.quoted = true;
        }
        value.text = text;
        values[line.left(equals)] = value;
    }
    return values;
}

// Reads the full unsigned 64-bit range, whose upper half extraNumber would refuse as too large for
// a signed number.
std::optional<std::uint64_t> unsignedValue(
    const std::map<QString, ExtraValue>& values, const QString& name, SaveLineReader& in)
{
    const auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = it->second.text.toULongLong(&ok);
    if (!ok || it->second.quoted)
        in.fail(QStringLiteral("%1 holds %2").arg(name, it->second.text));
    return value;
}

constexpr int MaxChartRows = 10;
constexpr int MaxChartCols = 40;
constexpr int MaxTwips = 100000;

// Both bounds are inclusive. The chart reader also passes the row and column parts of a name
// through here, wrapped as bare values, so a name with a bad index is a fault like a bad value.
std::int64_t extraNumber(
    const ExtraValue& value, const QString& name, std::int64_t min, std::int64_t max, SaveLineReader& in)
{
    bool ok = false;
    const qlonglong number = value.text.toLongLong(&ok);
    if (value.quoted || !ok || number < min || number > max)
        in.fail(QStringLiteral("%1 holds %2").arg(name, value.text));
    return number;
}

// The chart in force: its size, then the cells and widths named "ActiveChart.<what>.<row>.<col>".
std::optional<SavedChart> readChartInForce(const std::map<QString, ExtraValue>& values, SaveLineReader& in)
{
    // The size is looked up ahead of the walk because each cell and width is checked against it,
    // and in the map's order a name such as ActiveChart.Back.0.0 comes before ActiveChart.Cols.
    const auto rows = values.find(QStringLiteral("ActiveChart.Rows"));
    const auto cols = values.find(QStringLiteral("ActiveChart.Cols"));
    if (rows == values.end() || cols == values.end())
        return std::nullopt;
    SavedChart chart;
    chart.rows = int(extraNumber(rows->second, rows->first, 1, MaxChartRows, in));
    chart.cols = int(extraNumber(cols->second, cols->first, 1, MaxChartCols, in));
    if (const auto current = values.find(QStringLiteral("ActiveChart.CurrentRow")); current != values.end())
        chart.currentRow = int(extraNumber(current->second, current->first, 0, chart.rows, in));
    const QLatin1String prefix("ActiveChart.");
    // The map is sorted by name, so the names with this prefix lie side by side and the walk can
    // stop at the first one without it.
    for (auto it = values.lower_bound(prefix); it != values.end() && it->first.startsWith(prefix); ++it) {
        const QStringList parts = it->first.split(QLatin1Char('.'));
        const QString& what = parts[1];
        // ActiveChart.Width.4=900 splits into three parts and gives column 4 a width of 900.
        // Columns count from 0, so a chart of 10 columns takes 0 to 9.
        if (what == QLatin1String("Width") && parts.size() == 3) {
            const int col = int(extraNumber({parts[2], false}, it->first, 0, chart.cols - 1, in));
            chart.widths[col] = int(extraNumber(it->second, it->first, -1, MaxTwips, in));
            continue;
        }
        // Rows, Cols and CurrentRow have two parts and are passed over here.
        if (parts.size() != 4)
            continue;
        const int row = int(extraNumber({parts[2], false}, it->first, 0, chart.rows - 1, in));
        const int col = int(extraNumber({parts[3], false}, it->first, 0, chart.cols - 1, in));
        // Looked up by position, so that the Align, Back, Fore and Text lines of one cell, which
        // the sorted walk meets far apart, fill the same entry.
        SavedChartCell& cell = chart.cells[{row, col}];
        if (what == QLatin1String("Text")) {
            if (!it->second.quoted)
                in.fail(QStringLiteral("%1 is not a text").arg(it->first));
            cell.text = it->second.text;
        } else if (what == QLatin1String("Back")) {
            cell.back = std::uint32_t(extraNumber(it->second, it->first, 0, 0xFFFFFFFF, in));
        } else if (what == QLatin1String("Fore")) {
            cell.fore = std::uint32_t(extraNumber(it->second, it->first, 0, 0xFFFFFFFF, in));
        } else if (what == QLatin1String("Align")) {
            cell.align = int(extraNumber(it->second, it->first, 0, int(GridAlign::General), in));
        }
    }
    return chart;
}

} // namespace

void readSavedExtras(SaveLineReader& in, GameState& game, SavedGame& saved)
{
    const std::map<QString, ExtraValue> values = readExtraLines(in);
    ExtrasReader extras{{}, values, in};
    // Has to run before the mask is derived, which needs EarnedRunsOnPlay. A count of 3 gives the
    // mask 7, the lowest three bits; the clamp to 8 keeps the result within its 8 bits.
    visitGameExtras(extras, game);
    // A file without the mask counted the play's earned runs only: they were its first runs.
    if (!values.contains(QStringLiteral("Play.EarnedRunsMask")))
        game.play.EarnedRunsMask = std::uint8_t((1u << std::clamp<int>(game.play.EarnedRunsOnPlay, 0, 8)) - 1u);
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        const QString prefix = side == Side::Visitor ? QStringLiteral("Visitor.") : QStringLiteral("Home.");
        // The count comes first, because the list must have its final length before the innings
        // past RecordedInnings are read into it. Without a count line the length is
        // RecordedInnings and the loop reads nothing. Index k goes by the name k + 1.
        std::uint8_t innings = RecordedInnings;
        extras(prefix + QStringLiteral("RunsByInningCount"), innings);
        s.RunsByInning.resize(innings);
        for (std::size_t k = RecordedInnings; k < s.RunsByInning.size(); ++k)
            extras(prefix + QStringLiteral("RunsByInning.%1").arg(k + 1), s.RunsByInning[k]);
    }
    std::uint8_t sounds = BetweenInningsSoundCount;
    extras(QStringLiteral("BetweenInningsSoundCount"), sounds);
    game.BetweenInningsSoundPlayed.resize(sounds);
    // A file without the line took the home club's flag for the game's.
    if (const auto dh = values.find(QStringLiteral("UseDH")); dh != values.end())
        saved.UseDH = extraNumber(dh->second, dh->first, -1, 1, in) != 0;
    // A stream position needs both numbers; with one of them absent saved.Random is left as it is.
    const auto seed = unsignedValue(values, QStringLiteral("RandomSeed"), in);
    const auto draws = unsignedValue(values, QStringLiteral("RandomDraws"), in);
    if (seed && draws)
        saved.Random = GameRandomPosition{*seed, *draws};
    saved.Chart = readChartInForce(values, in);
}
