// The standings as text lines.
#include "reports/standings/StandingsWriters.h"

#include "reports/kit/ReportFormat.h"
#include "reports/kit/TextLine.h"

namespace {

// Turns each standings block into tab-joined lines, with the heading and the team lines built from
// the same eleven fields. The two lists must keep the same order and length, or the values no
// longer stand under their headings.
constexpr int NameWidth = 29;

} // namespace

void writeStandingsText(const StandingsModel& model, ResultLines& lines)
{
    for (const StandingsBlock& block : model.blocks) {
        lines.line(tabLine(
            {padded(block.title, NameWidth), QStringLiteral("Won"), QStringLiteral("Lost"), QStringLiteral("Pct"),
                QStringLiteral("GB"), QStringLiteral("RF"), QStringLiteral("RA"), QStringLiteral("Home"),
                QStringLiteral("Div"), QStringLiteral("Streak"), QStringLiteral("Last10")},
            true));
        for (std::size_t place = 0; place < block.teams.size(); ++place) {
            const StandingsTeam& team = block.teams[place];
            // The lookup goes by place within this block, so it counts again from 0 in the next
            // one.
            const std::optional<double> behind = block.gamesBehindAt(place);
            // A missing games-behind value still fills its field with an empty string; dropping
            // the field would move the runs and records one column left.
            lines.line(tabLine(
                {padded(team.fullName, NameWidth), countText(team.W), countText(team.L),
                    maskedText(team.Pct, Mask::Rate), behind ? gamesBehindText(*behind) : QString(), countText(team.RF),
                    countText(team.RA), team.HomeRecord, team.DivRecord, team.Streak, team.LastTen},
                true));
        }
        lines.line(QString());
    }
}
