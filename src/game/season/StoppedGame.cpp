// The game and club a run stopped at.
#include "game/season/StoppedGame.h"

#include "data/roster/TeamList.h"
#include "program/Program.h"

namespace {

// The club's full name, with its code when `withCode`; a club the list does not hold by its TeamIdx.
QString clubName(const Program& program, qint32 teamIdx, bool withCode)
{
    const TeamListEntry* team = findTeamByIndex(program.roster.TeamList, teamIdx);
    if (!team)
        return withCode ? QStringLiteral("the club of TeamIdx %1").arg(teamIdx)
                        : QStringLiteral("TeamIdx %1").arg(teamIdx);
    return withCode ? QStringLiteral("%1 (%2)").arg(team->fullName, team->teamID) : team->fullName;
}

} // namespace

QString stoppedGameText(const Program& program, std::optional<Side> side)
{
    const GameState& game = program.game;
    QString text = QStringLiteral("game %1 of %2, %3 at %4")
                       .arg(program.pregame.CurrentGameID)
                       .arg(program.pregame.GameDate.toString(QStringLiteral("MM/dd/yyyy")),
                           clubName(program, game.Visitor.TeamIdx, false), clubName(program, game.Home.TeamIdx, false));
    if (side)
        text += QStringLiteral(": %1, the %2 club")
                    .arg(clubName(program, game.side(*side).TeamIdx, true),
                        *side == Side::Visitor ? QStringLiteral("visiting") : QStringLiteral("home"));
    return text;
}
