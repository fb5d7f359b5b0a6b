// The layouts of the three Baseball Reference files and tables.
#include "charts/fromstats/BBRefTables.h"

namespace {

using Conv = BBRefConversion;
using Empty = BBRefEmptyItem;

// The base of the number columns. The count mark stays false, so a column built directly from this
// accepts negative numbers unless its conversion is Innings.
BBRefColumn item(const char* name, FieldType type, int item, Conv conversion, Empty empty = Empty::StoresZero)
{
    return {FieldDef{QString::fromLatin1(name), type, 0, {}}, BBRefSource::Item, item, conversion, empty};
}

// The size is both the field's width and the limit convertItem tests. The empty rule given here
// has no effect, because convertItem returns a text before it looks at that rule.
BBRefColumn text(const char* name, int size, int item)
{
    return {FieldDef{QString::fromLatin1(name), FieldType::Text, size, {}}, BBRefSource::Item, item, Conv::Text,
        Empty::StoresZero};
}

// A count kept in an Integer field. The count mark makes convertItem refuse numbers below 0, and
// the Whole conversion refuses fractions.
BBRefColumn whole(const char* name, int at, Empty empty = Empty::StoresZero)
{
    BBRefColumn column = item(name, FieldType::Integer, at, Conv::Whole, empty);
    column.count = true;
    return column;
}

// A count the table keeps as a double.
BBRefColumn decimalCount(const char* name, int at)
{
    // The Decimal conversion lets a fraction such as 2.5 through, while the count mark still
    // refuses -1.
    BBRefColumn column = item(name, FieldType::Double, at, Conv::Decimal);
    column.count = true;
    return column;
}

// Not marked as a count, so values below 0 pass; ratings such as Rtot need that.
BBRefColumn decimal(const char* name, int at, Empty empty = Empty::StoresZero)
{
    return item(name, FieldType::Double, at, Conv::Decimal, empty);
}

// The item number is 0 because these columns read nothing from the record. teamValue goes by the
// source and ignores the conversion and the empty rule.
BBRefColumn team(const char* name, FieldType type, int size, BBRefSource source)
{
    return {FieldDef{QString::fromLatin1(name), type, size, {}}, source, 0, Conv::Text, Empty::StoresZero};
}

// The columns stand in the order of the table, while their numbers give the place in the file, so
// IBB is item 28 although it stands between items 16 and 17. No item number may exceed
// itemsPerRecord, since readRecords checks the length of a record against that alone.
BBRefLayout battingLayout()
{
    BBRefLayout layout;
    layout.kind = BBRefKind::Batting;
    layout.table = QStringLiteral("BaseballReferenceBatting");
    layout.headerMark = QStringLiteral("G");
    layout.itemsPerRecord = 28;
    layout.kindName = QStringLiteral("batting");
    layout.skippedFirstItems = {QStringLiteral("Rk")};
    layout.needsLeague = true;
    layout.onePlayerARecord = true;
    // An empty PlayerID refuses the file; the other number columns read from the file store 0 when
    // empty.
    layout.columns = {
        item("PlayerID", FieldType::Long, 1, Conv::Whole, Empty::FailsFile),
        team("TeamID", FieldType::Text, 3, BBRefSource::TeamID),
        team("LgID", FieldType::Text, 2, BBRefSource::LeagueShortName),
        team("YearID", FieldType::Integer, 0, BBRefSource::YearID),
        text("PlayerName", 50, 3),
        whole("Age", 4),
        text("POS", 2, 2),
        whole("PA", 6),
        whole("G", 5),
        whole("AB", 7),
        whole("R", 8),
        whole("H", 9),
        whole("2B", 10),
        whole("3B", 11),
        whole("HR", 12),
        whole("RBI", 13),
        whole("BB", 16),
        whole("IBB", 28),
        whole("SO", 17),
        whole("HBP", 25),
        decimal("BA", 18),
        decimal("OBP", 19),
        decimal("SLG", 21),
        decimal("OPS", 20),
        decimal("OPS+", 22),
        whole("TB", 23),
        whole("SH", 26),
        whole("SF", 27),
        whole("SB", 14),
        whole("CS", 15),
        whole("GDP", 24),
    };
    return layout;
}

BBRefLayout pitchingLayout()
{
    // Used for the player's number, his age, the counts and the innings. The rates and ERA+ keep
    // the default and store 0, so a pitcher without an ERA can still be imported.
    constexpr Empty Fails = Empty::FailsFile;
    BBRefLayout layout;
    layout.kind = BBRefKind::Pitching;
    layout.table = QStringLiteral("BaseballReferencePitching");
    layout.headerMark = QStringLiteral("W");
    layout.itemsPerRecord = 33;
    layout.kindName = QStringLiteral("pitching");
    layout.skippedFirstItems = {QString(), QStringLiteral("Rk")};
    layout.needsLeague = true;
    layout.onePlayerARecord = true;
    // File order and table order differ here too: WHIP is item 28 but follows ERA, and GF (item
    // 11) comes before GS (item 10). Item 2 is not stored.
    layout.columns = {
        item("PlayerID", FieldType::Long, 1, Conv::Whole, Fails),
        team("TeamID", FieldType::Text, 3, BBRefSource::TeamID),
        team("LgID", FieldType::Text, 2, BBRefSource::LeagueShortName),
        team("YearID", FieldType::Integer, 0, BBRefSource::YearID),
        text("PlayerName", 50, 3),
        whole("Age", 4, Fails),
        whole("W", 5, Fails),
        whole("L", 6, Fails),
        decimal("WLPct", 7),
        decimal("ERA", 8),
        decimal("WHIP", 28),
        whole("G", 9, Fails),
        whole("GF", 11, Fails),
        whole("GS", 10, Fails),
        whole("CG", 12, Fails),
        whole("BF", 26, Fails),
        item("IP", FieldType::Double, 15, Conv::Innings, Fails),
        whole("H", 16, Fails),
        whole("HR", 19, Fails),
        whole("R", 17, Fails),
        whole("ER", 18, Fails),
        whole("BB", 20, Fails),
        whole("IBB", 21, Fails),
        whole("SO", 22, Fails),
        whole("SHO", 13, Fails),
        whole("SV", 14, Fails),
        whole("HBP", 23, Fails),
        whole("BK", 24, Fails),
        whole("WP", 25, Fails),
        item("ERA+", FieldType::Double, 27, Conv::Whole),
        decimal("H/9", 29),
        decimal("HR/9", 30),
        decimal("BB/9", 31),
        decimal("SO/9", 32),
        decimal("SO/BB", 33),
    };
    return layout;
}

BBRefLayout fieldingLayout()
{
    // Used for age and the three game counts. A line with one of these empty is passed over, while
    // the other number columns store 0.
    constexpr Empty Skips = Empty::SkipsRecord;
    BBRefLayout layout;
    layout.kind = BBRefKind::Fielding;
    layout.table = QStringLiteral("BaseballReferenceFielding");
    layout.headerMark = QStringLiteral("CG");
    layout.itemsPerRecord = 25;
    layout.kindName = QStringLiteral("fielding");
    // This also disposes of a repeated header line, which the layout does not list by its first
    // item. Its fifth item is "CG", which is no number where the CG count is expected, so the
    // record is skipped and the file goes on.
    layout.skipsUnconvertible = true;
    // Items 20, 23 and 24 of the record are not stored. POSSummary, the last item, is the one
    // column whose content positionFault checks.
    layout.columns = {
        text("PlayerName", 50, 1),
        team("TeamID", FieldType::Text, 3, BBRefSource::TeamID),
        team("YearID", FieldType::Integer, 0, BBRefSource::YearID),
        whole("Age", 2, Skips),
        whole("G", 3, Skips),
        whole("GS", 4, Skips),
        whole("CG", 5, Skips),
        decimal("Inn", 6),
        whole("CH", 7),
        whole("PO", 8),
        whole("A", 9),
        whole("DP", 11),
        whole("E", 10),
        decimal("FldPct", 12),
        decimal("Rtot", 13),
        decimal("RtotYr", 14),
        decimal("Rdrs", 15),
        decimal("RdrsYr", 16),
        decimal("RF9", 17),
        decimal("RFG", 18),
        decimalCount("PB", 19),
        decimalCount("SB", 21),
        decimalCount("CS", 22),
        text("POSSummary", 50, 25),
    };
    return layout;
}

} // namespace

const BBRefLayout& bbRefLayout(BBRefKind kind)
{
    // The three layouts are built together on the first call and live until the program ends, so
    // callers may keep the reference.
    static const BBRefLayout batting = battingLayout();
    static const BBRefLayout pitching = pitchingLayout();
    static const BBRefLayout fielding = fieldingLayout();
    switch (kind) {
    case BBRefKind::Batting:
        return batting;
    case BBRefKind::Pitching:
        return pitching;
    case BBRefKind::Fielding:
        // Leaves the switch for the return below, which gives the function a result on every path.
        break;
    }
    return fielding;
}

// Built from the same columns that insertSql names, so a table created here has each field the
// insert needs, in the same order.
TableDef bbRefTableDef(BBRefKind kind)
{
    const BBRefLayout& layout = bbRefLayout(kind);
    TableDef table{layout.table, {}};
    for (const BBRefColumn& column : layout.columns)
        table.fields.push_back(column.field);
    return table;
}
