// The team statistics as a workbook sheet.
#include "reports/teamstats/TeamStatsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportFormat.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/kit/XlsxTemplates.h"

namespace {

// Writes one sheet from top to bottom: batting, pitching, the splits against left and right, then
// fielding and its totals, with the logo and title last. A single row counter runs through the
// sections, and each section leaves it where the next one expects it. Rows go through SheetWriter,
// which adds the banner's offset, so the sections count from row 1 with or without a logo. The
// place decides between the window's layout and the export's, which differ in how far colours
// reach, in the masks of some totals and in when the title appears.
constexpr int ColumnZ = 26;
// Rows kept free above the tables when a logo is asked for: the batting heading, row 1 to the code
// below, then lands on sheet row 7.
constexpr int BannerRows = 6;
constexpr int PaintedRows = 500;

// Takes row numbers as if there were no banner and adds the offset itself. Anything written
// straight to the sheet must add it too, unless it belongs in the banner.
class SheetWriter {
public:
    SheetWriter(XlsxOutSheet& sheet, bool windowLayout, const std::optional<ReportColours>& colours, int offset)
        : sheet_(sheet)
        , windowLayout_(windowLayout)
        , colours_(colours)
        , offset_(offset)
    {
    }

    // A template row at the row; in the window's layout it carries the sheet's colours, as the
    // window paints its template rows before copying them.
    void templateRow(Template which, int row)
    {
        // The template goes down before any value of the row, so that texts and numbers written
        // afterwards stand over what it brought.
        copyTemplateRow(sheet_, which, row + offset_);
        if (colours_ && windowLayout_) {
            const TemplateRow& source = ::templateRow(which);
            colourBand(sheet_, {row + offset_, source.firstColumn, row + offset_, source.lastColumn}, *colours_, false);
        }
    }

    // A heading row in the colours reversed: over A to Z in the window's layout (or to
    // `windowLast`), over its template's columns in the export's.
    void heading(Template which, int row, int windowLast = ColumnZ)
    {
        templateRow(which, row);
        if (colours_) {
            // In the export's layout `windowLast` has no effect; the reversed band ends with the
            // template's last column.
            const int last = windowLayout_ ? windowLast : ::templateRow(which).lastColumn;
            // Painted after templateRow, whose plain colours in the window's layout would
            // otherwise cover the reversed ones.
            colourBand(sheet_, {row + offset_, 1, row + offset_, last}, *colours_, true);
        }
    }

    void text(int row, int column, const QString& value, XlsxStyle::Align align = XlsxStyle::Align::General)
    {
        sheet_.setText(row + offset_, column, value);
        if (align != XlsxStyle::Align::General)
            sheet_.style(row + offset_, column).align = align;
    }

    // Sets the alignment only when centred and the format only when a mask is given; otherwise the
    // cell keeps the style it already has, such as the one of a template row.
    void number(int row, int column, double value, Mask mask = Mask::None, bool centred = true)
    {
        sheet_.setNumber(row + offset_, column, value);
        XlsxStyle& style = sheet_.style(row + offset_, column);
        if (centred)
            style.align = XlsxStyle::Align::Center;
        if (mask != Mask::None)
            style.numberFormat = maskText(mask).toString();
    }

    // Numbers from column B on, each with its mask.
    void numbers(int row, const std::vector<std::pair<double, Mask>>& values, bool centred = true)
    {
        // Column A holds the name, so the first value goes to B; the 21 batting values, for
        // example, fill columns 2 to 22.
        int column = 2;
        for (const auto& [value, mask] : values)
            number(row, column++, value, mask, centred);
    }

private:
    XlsxOutSheet& sheet_;
    bool windowLayout_;
    std::optional<ReportColours> colours_;
    int offset_;
};

using Values = std::vector<std::pair<double, Mask>>;

// The order is the column order of the batting heading, and the totals line lists its own figures
// in the same order. A value added or moved here must be moved there as well.
Values battingValues(const BattingLine& b)
{
    return {{b.G, Mask::None}, {b.AB, Mask::None}, {b.R, Mask::None}, {b.H, Mask::None}, {b.Doubles, Mask::None},
        {b.Triples, Mask::None}, {b.HR, Mask::None}, {b.RBI, Mask::None}, {b.BB, Mask::None}, {b.SO, Mask::None},
        {b.Avg, Mask::Rate}, {b.OBP, Mask::Rate}, {b.SLG, Mask::Rate}, {b.OPS, Mask::Rate}, {b.RC, Mask::OneDecimal},
        {b.SB, Mask::None}, {b.CS, Mask::None}, {b.HBP, Mask::None}, {b.SH, Mask::None}, {b.SF, Mask::None},
        {b.GIDP, Mask::None}};
}

// Sixteen values, for columns 2 to 17. Unlike the batting line it has no games, runs, runs batted
// in or steals, so the two lists cannot share a heading.
Values splitValues(const SplitLine& s)
{
    return {{s.AB, Mask::None}, {s.H, Mask::None}, {s.Doubles, Mask::None}, {s.Triples, Mask::None}, {s.HR, Mask::None},
        {s.BB, Mask::None}, {s.SO, Mask::None}, {s.Avg, Mask::Rate}, {s.OBP, Mask::Rate}, {s.SLG, Mask::Rate},
        {s.OPS, Mask::Rate}, {s.RC, Mask::OneDecimal}, {s.HBP, Mask::None}, {s.SH, Mask::None}, {s.SF, Mask::None},
        {s.GIDP, Mask::None}};
}

// The figures from B to U; the batters faced are written apart.
Values pitchingValues(int w, int l, double pct, double era, double whip, int games, int gs, int cg, int sv, int sho,
    int outs, int h, int bb, int so, int r, int er, int hr, int hbp)
{
    // Players and totals both pass through here, which keeps their columns and masks alike.
    // Innings arrive as outs and are turned into a number for the sheet by inningsNumber.
    return {{w, Mask::None}, {l, Mask::None}, {pct, Mask::Rate}, {era, Mask::TwoDecimals}, {whip, Mask::TwoDecimals},
        {games, Mask::None}, {gs, Mask::None}, {cg, Mask::None}, {sv, Mask::None}, {sho, Mask::None},
        {inningsNumber(outs), Mask::ShortDecimal}, {h, Mask::None}, {bb, Mask::None}, {so, Mask::None}, {r, Mask::None},
        {er, Mask::None}, {hr, Mask::None}, {hbp, Mask::None}};
}

} // namespace

void writeTeamStatsXlsx(const TeamStatsModel& model, Place place, const TeamStatsOptions& options,
    const std::optional<ReportColours>& colours, XlsxOutSheet& sheet)
{
    const bool windowLayout = place == Place::Window || place == Place::Guest;
    const int offset = options.includeLogo ? BannerRows : 0;
    sheet.setLandscape(true);
    sheet.setPrintScale(55);
    sheet.setColumnWidth(1, 23.29);
    for (int column = 2; column <= 22; ++column)
        sheet.setColumnWidth(column, 7);
    // The ground colour is laid before anything else, over 500 rows or 506 with the banner, so
    // that the headings' reversed bands come out on top of it.
    if (colours)
        colourBand(sheet, {1, 1, PaintedRows + offset, ColumnZ}, *colours, false);
    SheetWriter w(sheet, windowLayout, colours, offset);
    const TeamTotals& t = model.totals;

    // Ends at column 22 in the window's layout, the last one the 21 batting figures reach, instead
    // of running on to Z.
    w.heading(Template::TeamStatsBatting, 1, 22);
    int row = 2;
    const auto battingLine = [&](const BattingLine& b) {
        w.text(row, 1, b.noLongerWithTeam ? b.name + QLatin1Char('*') : b.name);
        w.numbers(row, battingValues(b));
        ++row;
    };
    for (const BattingLine& b : model.batters)
        battingLine(b);
    // Pitchers' batting lines follow the batters without a heading of their own, and they change
    // only the listed rows: the totals come from the team's own figures.
    if (options.showPitcherBatting)
        for (const BattingLine& p : model.pitcherBatting)
            battingLine(p);
    w.templateRow(Template::TeamStatsBattingTotals, row);
    // Applies only to the last six batting totals, from SB to GIDP; in the export they carry no
    // mask.
    const Mask countMask = windowLayout ? Mask::Digits : Mask::None;
    w.numbers(row,
        {{t.gamesPlayed(), Mask::None}, {t.AB, Mask::None}, {t.RF, Mask::None}, {t.H, Mask::None},
            {t.Doubles, Mask::None}, {t.Triples, Mask::None}, {t.HR, Mask::None}, {t.RBI, Mask::None},
            {t.BB, Mask::None}, {t.SO, Mask::None}, {t.Avg, Mask::Rate}, {t.OBP, Mask::Rate}, {t.SLG, Mask::Rate},
            {t.OPS, Mask::Rate}, {t.RC, Mask::OneDecimal}, {t.SB, countMask}, {t.CS, countMask}, {t.HBP, countMask},
            {t.SH, countMask}, {t.SF, countMask}, {t.GIDP, countMask}},
        false);
    // The counter stood on the totals row, so two steps leave one blank row. With nine batters the
    // lines take rows 2 to 10, the totals row 11 and the pitching heading row 13.
    row += 2;

    w.heading(Template::TeamStatsPitching, row);
    ++row;
    for (const PitchingLine& p : model.pitchers) {
        w.text(row, 1, p.noLongerWithTeam ? p.name + QLatin1Char('*') : p.name);
        w.numbers(row,
            pitchingValues(p.W, p.L, p.Pct, p.ERA, p.WHIP, p.Games, p.GS, p.CG, p.SV, p.SHO, p.IPOuts, p.H, p.BB, p.SO,
                p.R, p.ER, p.HR, p.HBP));
        // The 18 values above end in column 19, so these two follow in 20 and 21.
        w.number(row, 20, p.BF);
        w.number(row, 21, p.AO);
        ++row;
    }
    w.templateRow(Template::TeamStatsPitchingTotals, row);
    w.numbers(row,
        pitchingValues(t.W, t.L, t.Pct, t.ERA, t.WHIP, t.Games, t.GS, t.CG, t.SV, t.SHO, t.IPOuts, t.oppH, t.OppBB,
            t.OppSO, t.RA, t.ER, t.OppHR, t.OppHBP));
    // The team's totals hold no count of batters faced, so dashes stand in the column where the
    // pitchers have theirs.
    w.text(row, 20, QStringLiteral("---"), XlsxStyle::Align::Center);
    w.number(row, 21, t.PitcherAutoOuts);
    row += 2;

    const std::pair<Template, const std::vector<SplitLine>*> splits[]
        = {{Template::TeamStatsVsLeft, &model.vsLeft}, {Template::TeamStatsVsRight, &model.vsRight}};
    // Both splits are written alike, and an empty list still gets its heading. The step after the
    // lines leaves a blank row before whatever follows.
    for (const auto& [which, lines] : splits) {
        w.heading(which, row);
        ++row;
        for (const SplitLine& s : *lines) {
            w.text(row, 1, s.noLongerWithTeam ? s.name + QLatin1Char('*') : s.name);
            w.numbers(row, splitValues(s));
            ++row;
        }
        ++row;
    }

    w.templateRow(Template::TeamStatsTitleCell, row);
    w.text(row, 1, QStringLiteral("Fielding"));
    ++row;
    for (const FieldingGroup& group : model.fielding) {
        // From here on the counter stands on the last row written and is moved before each write,
        // not after. With the title in row 40 the first group's heading is in row 42, and a later
        // group's heading comes directly under the previous group's last line.
        ++row;
        w.heading(Template::TeamStatsFielding, row);
        w.text(row, 1, group.title, XlsxStyle::Align::Left);
        if (!group.catcherLayout) {
            // The template's heading is the catchers'. Other groups have no PB, OppSB and OppCS,
            // so their last two headings move to columns 7 and 8, and single spaces blank out
            // columns 9 to 11.
            const QStringList shortLayout{"Fld Pct", "GDP", " ", " ", " "};
            for (int at = 0; at < shortLayout.size(); ++at)
                w.text(row, 7 + at, shortLayout[at]);
        }
        for (const FieldingLine& f : group.lines) {
            ++row;
            w.text(row, 1, f.name, XlsxStyle::Align::Left);
            Values values{
                {f.G, Mask::None}, {f.PO, Mask::None}, {f.A, Mask::None}, {f.DP, Mask::None}, {f.E, Mask::None}};
            if (group.catcherLayout)
                values.insert(values.end(), {{f.PB, Mask::None}, {f.OppSB, Mask::None}, {f.OppCS, Mask::None}});
            // Added after the optional catcher figures, so the percentage lands in column 10 for
            // catchers and in column 7 for the rest, matching the headings above.
            values.insert(values.end(), {{f.FieldingPct, Mask::Rate}, {f.GDP, Mask::None}});
            w.numbers(row, values);
        }
    }
    ++row;
    // The totals' heading row is never drawn reversed.
    w.templateRow(Template::TeamStatsFielding, row);
    w.text(row, 1, QStringLiteral("Fielding Totals"), XlsxStyle::Align::Left);
    ++row;
    // The totals keep the catchers' ten columns, 2 to 11, so the template's heading above them
    // stays as it is.
    w.numbers(row,
        {{t.gamesPlayed(), Mask::None}, {t.PutOuts, Mask::None}, {t.Assists, Mask::None}, {t.DoublePlays, Mask::None},
            {t.Errors, Mask::None}, {t.PassBalls, Mask::None}, {t.OpponentSB, Mask::None}, {t.OpponentCS, Mask::None},
            {t.FieldingPct, Mask::Rate}, {t.GreatDefensivePlays, Mask::None}});

    if (!options.includeLogo)
        return;
    // Logo and title use the sheet's own row numbers without the offset, because they belong in
    // the six rows kept free above the tables.
    logoPicture(sheet, 1, 1, model.logoPath);
    // The window's sheet has no title when there was no logo to place.
    if (windowLayout && model.logoPath.isEmpty())
        return;
    sheet.setText(3, 5, t.fullName + QStringLiteral(" Team Stats"));
    XlsxStyle& title = sheet.style(3, 5);
    title.align = XlsxStyle::Align::Center;
    title.fontSize = 14;
    title.bold = true;
}
