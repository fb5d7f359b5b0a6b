// The greeting a resumed game opens its play-by-play with.
#include "game/save/SavedGame.h"

#include "game/setup/GameScreenLoad.h"
#include "program/Program.h"

namespace {

// The ending carries the "and " as well, so the score clause can follow directly: inning 3 gives
// "3" + "rd and ".
QString inningEnding(int inning)
{
    switch (inning) {
    case 1:
        return QStringLiteral("st and ");
    case 2:
        return QStringLiteral("nd and ");
    case 3:
        return QStringLiteral("rd and ");
    default:
        return QStringLiteral("th and ");
    }
}

} // namespace

// Joins park and teams, half-inning, then score into one running text. With the home team ahead 5
// to 2 in the bottom of the 3rd, the end reads "It's the bottom of the 3rd and the ... lead by a
// score of 5 - 2. ".
QString ResumeGreeting(const Program& program)
{
    const GameState& game = program.game;
    const GameSide& visitors = game.Visitor;
    const GameSide& home = game.Home;
    QString text = QStringLiteral("Welcome back to ") + program.gameData.ParkStadium
        + QStringLiteral(" for the resumption of a ballgame between the ") + CutTeamName(visitors.TeamName)
        + QStringLiteral(" and the ") + CutTeamName(home.TeamName) + QStringLiteral(". ");
    text += game.HalfInning == Side::Visitor ? QStringLiteral("It's the top of the ")
                                             : QStringLiteral("It's the bottom of the ");
    text += QString::number(game.Inning) + inningEnding(game.Inning);
    // The leader's runs come first, whichever side leads. Name and runs go into one arg() call, so
    // a "%2" within a team name is not taken for a placeholder.
    if (visitors.Runs > home.Runs)
        text += QStringLiteral("the %1 lead by a score of %2 - %3")
                    .arg(visitors.Team.shortName, QString::number(visitors.Runs), QString::number(home.Runs));
    else if (home.Runs > visitors.Runs)
        text += QStringLiteral("the %1 lead by a score of %2 - %3")
                    .arg(home.Team.shortName, QString::number(home.Runs), QString::number(visitors.Runs));
    else
        text += QStringLiteral("it's all knotted up at %1-%2").arg(visitors.Runs).arg(home.Runs);
    return text + QStringLiteral(". ");
}
