// The bracket as an HTML table.
#include "reports/bracket/BracketWriters.h"

#include "reports/kit/HtmlText.h"

namespace {

// The grid of sixteen teams, row by row below the heading row: "gap", "blank" (a wide cell with no
// slot), "bar" (the bracket's vertical line), "in" and "out" (the arrows into and out of a series
// text), "T<n>" a first-column slot, "W<column>.<n>" a later slot, "S<column>.<n>" a series text.
// The smaller layouts are its top left corner: 4, 8 and 16 rows of 1, 3 and 5 columns.
const char* const SixteenTeams[] = {
    "gap gap gap gap gap gap gap",
    "T0 gap gap gap gap gap gap",
    "S1.0 out gap gap gap gap gap",
    "T1 bar W2.0 gap gap gap gap",
    "blank in S2.0 out gap gap gap",
    "T2 bar W2.1 bar gap gap gap",
    "S1.1 out gap bar gap gap gap",
    "T3 gap gap bar W3.0 gap gap",
    "gap gap gap in S3.0 out gap",
    "T4 gap gap bar W3.1 bar gap",
    "S1.2 out gap bar gap bar gap",
    "T5 bar W2.2 bar gap bar gap",
    "blank in S2.1 out gap bar gap",
    "T6 bar W2.3 gap gap bar gap",
    "S1.3 out gap gap gap bar gap",
    "T7 gap gap gap gap bar W4.0",
    "gap gap gap gap gap in S4.0",
    "T8 gap gap gap gap bar W4.1",
    "S1.4 out gap gap gap bar gap",
    "T9 bar W2.4 gap gap bar gap",
    "blank in S2.2 out gap bar gap",
    "T10 bar W2.5 bar gap bar gap",
    "S1.5 out gap bar gap bar gap",
    "T11 gap gap bar W3.2 bar gap",
    "gap gap gap in S3.1 out gap",
    "T12 gap gap bar W3.3 gap gap",
    "S1.6 out gap bar gap gap gap",
    "T13 bar W2.6 bar gap gap gap",
    "blank in S2.3 out gap gap gap",
    "T14 bar W2.7 gap gap gap gap",
    "S1.7 out gap gap gap gap gap",
    "T15 gap gap gap gap gap gap",
};

// Four teams in double elimination: the eight-team grid's first 13 rows, then the losers' final's
// second slot.
const char* const FourTeamsDoubleTail[] = {"blank bar W2.3 gap gap"};
// Rows 0 to 12 end with the row of S2.1, so the tail only has to add W2.3, the slot below that
// series.
constexpr int FourTeamsDoubleRows = 13;

// Eight teams in double elimination: the sixteen-team grid's first 25 rows, then the losers'
// bracket's last series in place of the fourth quarter of the first column.
const char* const EightTeamsDoubleTail[] = {
    "blank bar gap bar W3.3 gap gap",
    "blank bar W2.6 bar gap gap gap",
    "blank in S2.3 out gap bar gap",
    "blank bar W2.7 bar W4.2 bar gap",
    "gap gap gap in S4.1 out gap",
    "gap gap gap bar W4.3 bar gap",
};
// Rows 0 to 24 end with the row of S3.1, so the tail opens with W3.3, the slot below that series.
constexpr int EightTeamsDoubleRows = 25;

// The measures of one layout's table. `columns` counts wide and narrow columns together, so three
// rounds make 3 + 2 = 5, and `rows` leaves out the heading row, which is written apart from the
// grid.
struct LayoutTable {
    int width;
    int columns;
    int rows;
    QStringList rounds;
};

// The round names belong to the layout and not to the team count: four teams in double elimination
// are drawn in the eight-team layout, so their first column is headed Quarter Finals.
LayoutTable tableOf(BracketLayout layout)
{
    switch (layout) {
    case BracketLayout::TwoTeams:
        return {325, 1, 4, {"Championship"}};
    case BracketLayout::FourTeams:
        return {650, 3, 8, {"Semi Finals", "Championship"}};
    case BracketLayout::EightTeams:
        return {999, 5, 16, {"Quarter Finals", "Semi Finals", "Championship"}};
    case BracketLayout::SixteenTeams:
        break;
    }
    return {1250, 7, 32, {"First Round", "Quarter Finals", "Semi Finals", "Championship"}};
}

// Builds the rows as token strings in three steps: the rows shared with the sixteen-team grid, cut
// to the layout's width, then for a half-filled first column the tail of its team count. Tail rows
// are written at full width already (5 tokens for four teams, 7 for eight) and are not cut.
QStringList gridOf(const BracketModel& model, const LayoutTable& table)
{
    QStringList rows;
    const bool full = fullFirstColumn(model);
    // fullFirstColumn is false only for 4 or 8 teams in double elimination, so the last branch
    // here can only mean eight.
    const int shared = full ? table.rows : model.teamCount == 4 ? FourTeamsDoubleRows : EightTeamsDoubleRows;
    // With two teams, 4 rows of 1 column give "gap", "T0", "S1.0" and "T1".
    for (int row = 0; row < shared; ++row)
        rows << QString::fromLatin1(SixteenTeams[row]).split(' ').mid(0, table.columns).join(' ');
    if (full)
        return rows;
    if (model.teamCount == 4)
        for (const char* row : FourTeamsDoubleTail)
            rows << QString::fromLatin1(row);
    else
        for (const char* row : EightTeamsDoubleTail)
            rows << QString::fromLatin1(row);
    return rows;
}

// A wide cell without a fill colour, for series texts and blanks; the coloured slots come from
// slotOpen.
const QString WideOpen = QStringLiteral("<td width='20%'><p align='center'>");

// The colour is counted from the last wide column back. With 3 wide columns, column 2 takes fill
// 0, column 1 fill 1 and column 0 fill 2. There are four fills, so a layout with more than four
// wide columns would need more of them.
QString slotOpen(int wideColumn, int wideColumns)
{
    static const char* const fills[] = {"FF9933", "00FF99", "0099CC", "FFFF00"}; // from the championship back
    return QStringLiteral("<td width='20%' bgcolor='#%1'><p align='center'>")
        .arg(QString::fromLatin1(fills[wideColumns - 1 - wideColumn]));
}

// Turns one grid token into one table cell. It keeps references to the model and to the page
// callback, so both must outlive the writer.
class RowWriter {
public:
    RowWriter(const BracketModel& model, const LayoutTable& table, const BracketTeamPage& teamPage, bool whiteLinks)
        : model_(model)
        , wideColumns_((table.columns + 1) / 2)
        , teamPage_(teamPage)
        , whiteLinks_(whiteLinks)
    {
    }

    // `column` is the token's place in its row: even places are the wide round columns, odd ones
    // the narrow columns between them. The word tokens are tested first, and what remains is a T,
    // W or S token that names a text of the model.
    QString cell(const QString& token, int column) const
    {
        const bool wide = column % 2 == 0;
        if (token == QLatin1String("gap"))
            return wide ? QStringLiteral("<td width='20%'> </td>") : QStringLiteral("<td width='5%'>  </td>");
        if (token == QLatin1String("blank"))
            return WideOpen + QStringLiteral(" </td>");
        if (token == QLatin1String("bar"))
            return QStringLiteral("<td width='5%'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; |</td>");
        if (token == QLatin1String("in"))
            return QStringLiteral("<td width='5%'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; &gt;&gt;</td>");
        if (token == QLatin1String("out"))
            return QStringLiteral("<td width='5%'>>>>></td>");
        // Place 4 of a five-column row is wide column 2 of 3, which gets the championship colour.
        const QString open = slotOpen(column / 2, wideColumns_);
        if (token.startsWith('T'))
            return open + teamText(model_.slot(1, token.mid(1).toInt())) + QStringLiteral("</td>");
        // The round is a single digit and the index is all that follows the dot: "W3.2" reads as
        // round 3, index 2. T tokens carry no round, which is why "T10" is read from its second
        // character above.
        const int round = token.mid(1, 1).toInt();
        const int index = token.mid(3).toInt();
        if (token.startsWith('W'))
            return open + htmlEscaped(model_.slot(round, index)) + QStringLiteral("</td>");
        return WideOpen + htmlEscaped(model_.series(round, index)) + QStringLiteral("</td>");
    }

private:
    // The callback gets the caption as it stands in the model, unescaped. It is asked for each
    // first-column slot, role texts such as "Loser Series 1" included, so it has to answer with an
    // empty string for captions that have no page.
    QString teamText(const QString& caption) const
    {
        const QString shown = htmlEscaped(caption);
        // Calling an empty std::function throws, so a missing callback is tested first and treated
        // as no link.
        const QString page = teamPage_ ? teamPage_(caption) : QString();
        if (page.isEmpty())
            return shown;
        const QString link = QStringLiteral("<a href='%1'>").arg(hrefRelative(page));
        // The font element stands inside the link, because a colour set outside it would lose to
        // the link's own colour.
        if (whiteLinks_)
            return link + QStringLiteral("<font color='#FFFFFF'>") + shown + QStringLiteral("</font></a>");
        return link + shown + QStringLiteral("</a>");
    }

    const BracketModel& model_;
    int wideColumns_;
    const BracketTeamPage& teamPage_;
    bool whiteLinks_;
};

} // namespace

void writeBracketHtml(const BracketModel& model, ResultLines& lines, const BracketTeamPage& teamPage)
{
    const std::optional<BracketLayout> layout = bracketLayout(model);
    if (!layout)
        return;
    const LayoutTable table = tableOf(*layout);
    QString heading = QStringLiteral("<table border='0' width='%1' id='table1'><tr>").arg(table.width);
    // The narrow cell comes before each round but the first, so the heading has as many cells as a
    // grid row: three rounds give 3 wide and 2 narrow cells.
    for (int at = 0; at < table.rounds.size(); ++at) {
        if (at > 0)
            heading += QStringLiteral("<td width='5%'><b>  </b></td>");
        heading += QStringLiteral("<td width='20%'><p align='center'><b>%1</b></td>").arg(table.rounds[at]);
    }
    lines.line(heading + QStringLiteral("</tr>"));
    // The layout decides about white links, not the team count, so four teams in double
    // elimination get them too.
    const RowWriter writer(model, table, teamPage, *layout == BracketLayout::EightTeams);
    for (const QString& row : gridOf(model, table)) {
        QString line = QStringLiteral("<tr>");
        const QStringList tokens = row.split(' ');
        // A token's index in the row is its table column, so each grid row must keep one token per
        // column, gaps included.
        for (int column = 0; column < tokens.size(); ++column)
            line += writer.cell(tokens[column], column);
        lines.line(line + QStringLiteral("</tr>"));
    }
    lines.line(QStringLiteral("</table>"));
}
