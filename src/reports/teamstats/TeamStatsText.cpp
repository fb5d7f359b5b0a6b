// The team statistics as text lines.
#include "reports/teamstats/TeamStatsWriters.h"

#include "reports/kit/TextLine.h"
#include "reports/teamstats/TeamStatsCells.h"

namespace {

// Writes a team's statistics as tab-separated text lines into the caller's buffer. The block
// helper holds that buffer and the width of the name column, so every row built through it starts
// with a name field of the same rule. The writer goes through the model in a fixed order and takes
// its figures as ready texts, which must stand in the order of the headings given here.
class TextBlock {
public:
    TextBlock(ResultLines& lines, int nameWidth)
        : lines_(lines)
        , nameWidth_(nameWidth)
    {
    }

    // The name field: the blanks are counted from the name alone, so a marked name is one longer.
    QString nameField(const QString& name, bool marked = false) const
    {
        // With a width of 22, "Smith" is padded by 17 blanks; marked, it becomes "Smith*" and the
        // same 17 blanks, 23 characters in all. For a name that fills the field mid() gives
        // nothing, and the mark simply ends it.
        const QString field = padded(name, nameWidth_);
        return marked ? name + QLatin1Char('*') + field.mid(name.size()) : field;
    }

    // Expects a name field that is already padded; the parameter hides the method of the same
    // name.
    void line(const QString& nameField, const QStringList& cells, bool trailingTab)
    {
        lines_.line(tabLine(QStringList{nameField} + cells, trailingTab));
    }

private:
    // Held by reference, so the buffer must outlive the block.
    ResultLines& lines_;
    int nameWidth_;
};

// Built once at the first call and shared by both split blocks, hence the const reference.
const QStringList& splitHeadings()
{
    static const QStringList headings{
        "AB", "H", "2B", "3B", "HR", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "HBP", "SH", "SF", "GIDP"};
    return headings;
}

QStringList fieldingHeadings(bool catcherLayout)
{
    QStringList headings{"G", "PO", "A", "DP", "E"};
    if (catcherLayout)
        headings << "PB"
                 << "Opp SB"
                 << "Opp CS";
    return headings << "Fld Pct"
                    << "GDP";
}

} // namespace

void writeTeamStatsText(const TeamStatsModel& model, Place place, const TeamStatsOptions& options, ResultLines& lines)
{
    const bool windowLayout = place == Place::Window || place == Place::Guest;
    // Guest and window share the narrower name field.
    TextBlock block(lines, windowLayout ? 22 : 29);
    lines.line(model.teamName);
    lines.line(QString());

    block.line(block.nameField("Batters"),
        {"G", "AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC", "SB", "CS", "HBP",
            "SH", "SF", "GIDP"},
        true);
    for (const BattingLine& b : model.batters)
        block.line(block.nameField(b.name, b.noLongerWithTeam), battingTexts(b), true);
    if (options.showPitcherBatting)
        for (const BattingLine& p : model.pitcherBatting)
            block.line(block.nameField(p.name, p.noLongerWithTeam), battingTexts(p), true);
    block.line(block.nameField("Totals"), battingTotalsTexts(model.totals), true);
    lines.line(QString());

    block.line(block.nameField("Pitchers"),
        {"W", "L", "Pct", "ERA", "WHIP", "G", "GS", "CG", "SV", "SHO", "IP", "H", "BB", "SO", "R", "ER", "HR", "HBP",
            "BF", "AO"},
        true);
    for (const PitchingLine& p : model.pitchers)
        block.line(block.nameField(p.name, p.noLongerWithTeam), pitchingTexts(p), true);
    block.line(block.nameField("Totals"), pitchingTotalsTexts(model.totals, "---"), true);

    const std::pair<const char*, const std::vector<SplitLine>*> splits[]
        = {{"Batters vs Left", &model.vsLeft}, {"Batters vs Right", &model.vsRight}};
    for (const auto& [title, splitLines] : splits) {
        // The blank line precedes each split, so the pitching block above ends without one.
        lines.line(QString());
        block.line(block.nameField(title), splitHeadings(), true);
        for (const SplitLine& s : *splitLines)
            block.line(block.nameField(s.name, s.noLongerWithTeam), splitTexts(s), true);
    }

    lines.line(QString());
    lines.line(QStringLiteral("Fielding"));
    lines.line(QString());
    for (const FieldingGroup& group : model.fielding) {
        // The heading is written even for a position without lines. Fielding rows end without the
        // trailing tab that the other blocks have.
        block.line(block.nameField(group.title), fieldingHeadings(group.catcherLayout), false);
        for (const FieldingLine& f : group.lines)
            block.line(block.nameField(f.name), fieldingTexts(f, group.catcherLayout), false);
    }
    block.line(block.nameField("Totals"), fieldingHeadings(true), false);
    // The empty name is padded to the full field, which keeps the totals under the headings of the
    // line before.
    block.line(block.nameField(QString()), fieldingTotalsTexts(model.totals), false);
}
