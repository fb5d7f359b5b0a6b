// The cell texts of the team statistics' lines.
#include "reports/teamstats/TeamStatsCells.h"

namespace {

// Formats the team statistics into lists of finished texts, with one function per kind of line and
// a matching one for the team row where there is such a row. The order of each list is what its
// callers depend on: the grids put it behind a name and under headings written elsewhere, so a
// text added, dropped or moved here shifts the columns after it.
QString rate(double value)
{
    return maskedText(value, Mask::Rate);
}

QString twoDecimals(double value)
{
    return maskedText(value, Mask::TwoDecimals);
}

QString oneDecimal(double value)
{
    return maskedText(value, Mask::OneDecimal);
}

} // namespace

QString markedName(const QString& name, bool noLongerWithTeam)
{
    return noLongerWithTeam ? name + QLatin1Char('*') : name;
}

// Gives 21 texts, in the order battingTotalsTexts must repeat to stand in the same columns.
QStringList battingTexts(const BattingLine& b)
{
    return {countText(b.G), countText(b.AB), countText(b.R), countText(b.H), countText(b.Doubles), countText(b.Triples),
        countText(b.HR), countText(b.RBI), countText(b.BB), countText(b.SO), rate(b.Avg), rate(b.OBP), rate(b.SLG),
        rate(b.OPS), oneDecimal(b.RC), countText(b.SB), countText(b.CS), countText(b.HBP), countText(b.SH),
        countText(b.SF), countText(b.GIDP)};
}

// The games come from gamesPlayed(), since `Games` in the team row counts the pitchers'
// appearances.
QStringList battingTotalsTexts(const TeamTotals& t)
{
    return {countText(t.gamesPlayed()), countText(t.AB), countText(t.RF), countText(t.H), countText(t.Doubles),
        countText(t.Triples), countText(t.HR), countText(t.RBI), countText(t.BB), countText(t.SO), rate(t.Avg),
        rate(t.OBP), rate(t.SLG), rate(t.OPS), oneDecimal(t.RC), countText(t.SB), countText(t.CS), countText(t.HBP),
        countText(t.SH), countText(t.SF), countText(t.GIDP)};
}

// These 16 texts are the batting ones without G, R, RBI, SB and CS. `opsMask` touches the OPS
// alone; the other three rates keep Mask::Rate.
QStringList splitTexts(const SplitLine& s, Mask opsMask)
{
    return {countText(s.AB), countText(s.H), countText(s.Doubles), countText(s.Triples), countText(s.HR),
        countText(s.BB), countText(s.SO), rate(s.Avg), rate(s.OBP), rate(s.SLG), maskedText(s.OPS, opsMask),
        oneDecimal(s.RC), countText(s.HBP), countText(s.SH), countText(s.SF), countText(s.GIDP)};
}

// Innings are held as outs, three to an inning: 20 outs are six full innings and two outs, which
// inningsText puts into words for the cell.
QStringList pitchingTexts(const PitchingLine& p)
{
    return {countText(p.W), countText(p.L), rate(p.Pct), twoDecimals(p.ERA), twoDecimals(p.WHIP), countText(p.Games),
        countText(p.GS), countText(p.CG), countText(p.SV), countText(p.SHO), inningsText(p.IPOuts), countText(p.H),
        countText(p.BB), countText(p.SO), countText(p.R), countText(p.ER), countText(p.HR), countText(p.HBP),
        countText(p.BF), countText(p.AO)};
}

// Parallel to pitchingTexts, with the opponents' figures in the places of the hits, walks and
// strikeouts a pitcher allowed. `battersFaced` goes in unformatted, so a caller can pass a text
// that is no number.
QStringList pitchingTotalsTexts(const TeamTotals& t, const QString& battersFaced)
{
    return {countText(t.W), countText(t.L), rate(t.Pct), twoDecimals(t.ERA), twoDecimals(t.WHIP), countText(t.Games),
        countText(t.GS), countText(t.CG), countText(t.SV), countText(t.SHO), inningsText(t.IPOuts), countText(t.oppH),
        countText(t.OppBB), countText(t.OppSO), countText(t.RA), countText(t.ER), countText(t.OppHR),
        countText(t.OppHBP), battersFaced, countText(t.PitcherAutoOuts)};
}

// Seven texts, or ten in the catchers' layout, where the three extra ones move the fielding
// percentage from sixth to ninth place. The caller must choose its headings by the same flag.
QStringList fieldingTexts(const FieldingLine& f, bool catcherLayout)
{
    QStringList cells{countText(f.G), countText(f.PO), countText(f.A), countText(f.DP), countText(f.E)};
    if (catcherLayout)
        cells << countText(f.PB) << countText(f.OppSB) << countText(f.OppCS);
    cells << rate(f.FieldingPct) << countText(f.GDP);
    return cells;
}

// Has ten texts whatever the groups above it look like, so it needs the catchers' headings.
QStringList fieldingTotalsTexts(const TeamTotals& t)
{
    return {countText(t.gamesPlayed()), countText(t.PutOuts), countText(t.Assists), countText(t.DoublePlays),
        countText(t.Errors), countText(t.PassBalls), countText(t.OpponentSB), countText(t.OpponentCS),
        rate(t.FieldingPct), countText(t.GreatDefensivePlays)};
}
