// The game and club a run stopped at.
#include "StoppedGame.h"

#include "data/roster/TeamList.h"
#include "program/Program.h"

namespace {

QString clubName(const Program& program, qint32 teamIdx)
{
    // An index that TeamList does not hold is no error here: the text gives the number in the
    // club's place.
    if (const TeamListEntry* team = findTeamByIndex(program.roster.TeamList, teamIdx))
        return QStringLiteral("%1 (%2)").arg(team->fullName, team->teamID);
    return QStringLiteral("the club of TeamIdx %1").arg(teamIdx);
}

} // namespace

QString stoppedGameText(const Program& program, std::optional<Side> side)
{
    const GameState& game = program.game;
    const auto bareName = [&](qint32 teamIdx) {
        const TeamListEntry* team = findTeamByIndex(program.roster.TeamList, teamIdx);
        return team ? team->fullName : QStringLiteral("TeamIdx %1").arg(teamIdx);
    };
    // The game's ID goes in first; the three-argument arg then fills %2 to %4 in one pass, so a
    // percent sign in a club's name is not taken for a marker.
    QString text = QStringLiteral("game %1 of %2, %3 at %4")
                       .arg(program.pregame.CurrentGameID)
                       .arg(program.pregame.GameDate.toString(QStringLiteral("MM/dd/yyyy")),
                           bareName(game.Visitor.TeamIdx), bareName(game.Home.TeamIdx));
    // Without a side the text ends at the home club's name.
    if (side)
        text += QStringLiteral(": %1, the %2 club")
                    .arg(clubName(program, game.side(*side).TeamIdx),
                        *side == Side::Visitor ? QStringLiteral("visiting") : QStringLiteral("home"));
    return text;
}
