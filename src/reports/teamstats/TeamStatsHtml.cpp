// The team statistics as an HTML document.
#include "reports/teamstats/TeamStatsWriters.h"

#include "reports/teamstats/TeamStatsCells.h"

namespace {

// Builds the HTML rows of a team's statistics and appends them to the caller's line buffer. Small
// helpers wrap texts in cells and rows. The main writer passes through the model block by block:
// title, batters, pitchers, the two splits, fielding. Figures arrive as ready texts in column
// order, so headings, values and widths are matched by position alone and have to change together.
// Helpers insert content as it stands, which makes escaping the job of whoever passes a name.
const QString W4 = QStringLiteral("4%");
const QString W6 = QStringLiteral("6%");
const QString W16 = QStringLiteral("16%");

QString cell(const QString& width, const QString& content)
{
    return QStringLiteral("<td width='") + width + QStringLiteral("'>") + content + QStringLiteral("</td>");
}

// The closing text can be replaced so that a caller can put a blank before the end tags; it has to
// close both the bold and the cell opened here.
QString boldCell(const QString& width, const QString& content, const QString& closing = QStringLiteral("</b></td>"))
{
    return QStringLiteral("<td width='") + width + QStringLiteral("'><b>") + content + closing;
}

// A heading cell: plain bold, or in the colours reversed.
QString headingCell(const QString& width, const QString& label, const std::optional<HtmlColours>& colours)
{
    if (!colours)
        return boldCell(width, label);
    // The closing text ends a font element that this function does not open, so it depends on
    // colouredCell to open one.
    return colouredCell(*colours, QStringLiteral("<td width='") + width + QStringLiteral("'  bgcolor=#"),
        QStringLiteral("<b>") + label + QStringLiteral("</b></font></td>"));
}

struct Column {
    QString label;
    QString width;
};

// An empty table opening gives a heading row inside a table that is already open, which is how the
// fielding groups share one table.
QString headingRow(
    const QString& tableOpening, const std::vector<Column>& columns, const std::optional<HtmlColours>& colours)
{
    QString row = tableOpening + QStringLiteral("<tr>");
    for (const Column& column : columns)
        row += headingCell(column.width, column.label, colours);
    return row + QStringLiteral("</tr>");
}

// The title becomes column 0 with its own width and the labels follow from index 1, all with the
// one width given. A list of 21 labels therefore gives 22 columns.
std::vector<Column> columnsOf(const QString& title, const QString& titleWidth, const QStringList& labels,
    const QString& width = QStringLiteral("4%"))
{
    std::vector<Column> columns{{title, titleWidth}};
    for (const QString& label : labels)
        columns.push_back({label, width});
    return columns;
}

// The widths belong to the values, not to the name cell: widths[0] is for the first figure. A
// value beyond the end of the list falls back to 4%, so the batting, pitching and split rows pass
// no list.
QString valueRow(const QString& name, const QStringList& values, const std::vector<QString>& widths = {})
{
    QString row = QStringLiteral("<tr>") + cell(W16, name);
    for (int i = 0; i < values.size(); ++i)
        row += cell(std::size_t(i) < widths.size() ? widths[std::size_t(i)] : W4, values[i]);
    return row + QStringLiteral("</tr>");
}

// spacedCell counts the values from 0, without the "Totals" cell. In the batting order G is 0 and
// BB is 8, so 9 picks SO; -1 matches no cell.
QString totalsRow(const QStringList& values, int spacedCell = -1)
{
    QString row = QStringLiteral("<tr>") + boldCell(W16, QStringLiteral("Totals"));
    for (int i = 0; i < values.size(); ++i)
        row += boldCell(W4, values[i], i == spacedCell ? QStringLiteral(" </b></td>") : QStringLiteral("</b></td>"));
    return row + QStringLiteral("</tr>");
}

// Gives 7 widths, or 10 in the catchers' layout, where the three additional columns stand between
// E and the fielding percentage. The order has to follow fieldingLabels, which branches on the
// same flag.
std::vector<QString> fieldingWidths(bool catcherLayout)
{
    std::vector<QString> widths{W4, W4, W4, W4, W4};
    if (catcherLayout)
        widths.insert(widths.end(), {W6, W6, W6});
    widths.insert(widths.end(), {W6, W4});
    return widths;
}

QStringList fieldingLabels(bool catcherLayout)
{
    QStringList labels{"G", "PO", "A", "DP", "E"};
    if (catcherLayout)
        labels << "PB"
               << "Opp SB"
               << "Opp CS";
    return labels << "Fld Pct"
                  << "GDP";
}

} // namespace

// The type counts only for a tournament source and is compared exactly, so a lower-case "p" or an
// unknown type gets the plain ending.
QString exportPageEnding(Source source, const QString& tourneyType)
{
    if (source == Source::Tournament) {
        if (tourneyType == QLatin1String("P"))
            return QStringLiteral(" Team Stats (Post Season)");
        if (tourneyType == QLatin1String("T") || tourneyType == QLatin1String("D"))
            return QStringLiteral(" Team Stats (Tournament)");
    }
    return QStringLiteral(" Team Stats");
}

void writeTeamStatsHtml(const TeamStatsModel& model, Place place, const TeamStatsOptions& options,
    const TeamStatsPageTitle& title, const std::optional<HtmlColours>& colours, ResultLines& lines)
{
    // The place decides two separate things. The guest's page shares the window's layout, and it
    // is also a whole page, so several teams in one buffer give several complete documents.
    const bool windowLayout = place == Place::Window || place == Place::Guest;
    // Inside the one document of the HTML export a team is a section, not a page of its own.
    const bool wholePage = place != Place::Export;
    if (wholePage) {
        lines.line(QStringLiteral("<HTML>"));
        lines.line(bodyLine(colours));
    }
    QString logo;
    if (title.logoFileName && (windowLayout || !title.logoFileName->isEmpty()))
        logo = QStringLiteral(" <img align ='middle' src='") + hrefRelative(*title.logoFileName)
            + QStringLiteral("' width=90 height=90> ");
    lines.line(QStringLiteral("<H3><CENTER>") + logo + htmlEscaped(model.teamName) + htmlEscaped(title.ending)
        + QStringLiteral("</CENTER></H3>"));
    lines.line(QString());

    lines.line(headingRow(QStringLiteral("<table border='0' width='100%' id='table1'>"),
        columnsOf(QStringLiteral("Batters"), W16,
            {"G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "SB", "CS",
                "HBP", "SH", "SF", "GIDP"}),
        colours));
    // The mark is put on the name before escaping, so the finished cell text is escaped once as a
    // whole.
    for (const BattingLine& b : model.batters)
        lines.line(valueRow(htmlEscaped(markedName(b.name, b.noLongerWithTeam)), battingTexts(b)));
    if (options.showPitcherBatting)
        for (const BattingLine& p : model.pitcherBatting)
            lines.line(valueRow(htmlEscaped(markedName(p.name, p.noLongerWithTeam)), battingTexts(p)));
    // The export's batting totals end their SO cell with a blank.
    lines.line(totalsRow(battingTotalsTexts(model.totals), windowLayout ? -1 : 9));
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));

    lines.line(headingRow(QStringLiteral("<table border='0' width='92%' id='table1'>"),
        columnsOf(QStringLiteral("Pitchers"), W16,
            {"W", "L", "Pct", "ERA", "WHIP", "G", "GS", "CG", "SV", "SHO", "IP", "H", "BB", "SO", "R", "ER", "HR",
                "HBP", "BF", "AO"}),
        colours));
    for (const PitchingLine& p : model.pitchers)
        lines.line(valueRow(htmlEscaped(markedName(p.name, p.noLongerWithTeam)), pitchingTexts(p)));
    lines.line(totalsRow(pitchingTotalsTexts(model.totals, QStringLiteral("---"))));
    lines.line(QStringLiteral("</table>"));
    lines.line(QStringLiteral("<BR>"));

    // The table holds pointers to the model's split lists, so the same loop writes both without
    // copying their lines.
    const std::pair<QString, const std::vector<SplitLine>*> splits[]
        = {{QStringLiteral("Batters vs Left"), &model.vsLeft}, {QStringLiteral("Batters vs Right"), &model.vsRight}};
    for (const auto& [splitTitle, splitLines] : splits) {
        // The coloured heading's first cell is as narrow as the others.
        lines.line(headingRow(QStringLiteral("<table border='0' width='85%' id='table1'>"),
            columnsOf(splitTitle, colours ? W4 : W16,
                {"AB", "H", "2B", "3B", "HR", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "HBP", "SH", "SF", "GIDP"}),
            colours));
        for (const SplitLine& s : *splitLines)
            lines.line(valueRow(htmlEscaped(markedName(s.name, s.noLongerWithTeam)), splitTexts(s)));
        lines.line(QStringLiteral("</table>"));
        lines.line(QStringLiteral("<BR>"));
    }

    // This opens the one table that holds all fielding groups and the totals; it is closed only
    // after the totals row. The title row is built by hand and so stays plain even when colours
    // are given.
    lines.line(QStringLiteral("<table border='0' width='70%' id='table1'><tr>")
        + boldCell(W16, QStringLiteral("Fielding")) + QStringLiteral("</tr>"));
    for (const FieldingGroup& group : model.fielding) {
        lines.line(
            headingRow(QString(), columnsOf(group.title, W16, fieldingLabels(group.catcherLayout), W6), colours));
        // Fielding lines carry no flag for players who left, so their names are escaped without a
        // mark.
        for (const FieldingLine& f : group.lines)
            lines.line(valueRow(
                htmlEscaped(f.name), fieldingTexts(f, group.catcherLayout), fieldingWidths(group.catcherLayout)));
    }
    // The totals use the catchers' layout because they cover passed balls and opponents' steals as
    // well.
    std::vector<Column> totalsHeading = columnsOf(QStringLiteral("Totals"), W16, fieldingLabels(true));
    const std::vector<QString> totalsWidths{W4, W4, W4, W4, W4, W4, W6, W6, W6, W4};
    // Index i + 1 skips the title column, which keeps its 16%. The list may have at most as many
    // entries as there are labels, here 10 for 10.
    for (std::size_t i = 0; i < totalsWidths.size(); ++i)
        totalsHeading[i + 1].width = totalsWidths[i];
    lines.line(headingRow(QString(), totalsHeading, std::nullopt));
    // The row is put together by hand because valueRow would give the blank name cell 16% instead
    // of 4%.
    QString totals = QStringLiteral("<tr>") + cell(W4, QStringLiteral(" "));
    const QStringList values = fieldingTotalsTexts(model.totals);
    const std::vector<QString> valueWidths = fieldingWidths(true);
    // Unlike valueRow, this indexes the widths without a fallback, so the totals may have no more
    // than the 10 texts that the catchers' layout has widths for.
    for (int i = 0; i < values.size(); ++i)
        totals += cell(valueWidths[std::size_t(i)], values[i]);
    lines.line(totals + QStringLiteral("</tr>"));
    lines.line(QStringLiteral("</table>"));
    if (wholePage) {
        lines.line(QStringLiteral("</BODY>"));
        lines.line(QStringLiteral("</HTML>"));
    }
}
