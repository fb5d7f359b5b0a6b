// Gathering what the result writers read.
#include "game/writers/ResultGame.h"

#include "program/Program.h"
#include "state/game/GameOverState.h"

// Gathers the settings, set-up and playing time that the result writers need into one ResultGame.
// The look is worked out first from the game-over options and the grid colours, and resultGameOf
// then fills in the rest. The game itself is held by pointer, so the Program must outlive the
// result, and later changes to its game show through.
ResultLook resultLookOf(const GameOverOptions& options, const GameSettings& settings)
{
    ResultLook look;
    look.colours = options.UseReportColors;
    look.logos = options.IncludeLogosResults;
    look.condensed = options.CondensedBoxScore;
    const ReportColours colours = reportGridColours(std::uint32_t(settings.ReportGridsBackColor),
        std::uint32_t(settings.ReportGridsForeColor), LoneZero::StaysBlack);
    look.backColor = colours.back;
    look.foreColor = colours.fore;
    return look;
}

QString ResultGame::dateText() const
{
    // Depends on exhibition, gameDate and today being filled in first.
    return (exhibition ? today : gameDate).toString(QStringLiteral("MM/dd/yyyy"));
}

ResultGame resultGameOf(
    const Program& program, const ResultLogos& logos, const QDate& today, const QString& seriesStatusText)
{
    ResultGame result;
    result.game = &program.game;
    result.exhibition = program.pregame.ExhibitionGame;
    result.internetGuest = program.app.InternetGuest;
    result.useDH = program.pregame.UseDH;
    result.tourneyMode = program.rules.TourneyMode != 0;
    result.seriesStatusText = seriesStatusText;
    // This must follow the general assignments above, because it overrides two of them for a
    // guest.
    if (result.internetGuest) {
        // The guest's own season is not the one played: the host's series standing came with the
        // game, "NADA" for a game of no series.
        const QString& sent = program.pregame.SeriesStatusText;
        // The standing that was sent decides tournament mode here, not the guest's own rules: any
        // text but "NADA" turns it on for a non-exhibition game, while an empty text or "NADA"
        // turns it off and clears the standing.
        result.tourneyMode = !result.exhibition && !sent.isEmpty() && sent != QLatin1String("NADA");
        result.seriesStatusText = result.tourneyMode ? sent : QString();
    }
    result.gameDate = program.pregame.GameDate;
    result.today = today;
    result.playTimeHours = program.gameOver.PlayTimeHours;
    result.playTimeMinutes = program.gameOver.PlayTimeMinutes;
    result.playTimeSeconds = program.gameOver.PlayTimeSeconds;
    result.look = resultLookOf(program.gameOver.Options, program.settings);
    result.logos = logos;
    return result;
}
