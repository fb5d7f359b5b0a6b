/*
 * Looks up the series text of the scheduled game in the season's database, and gives "NADA" when
 * there is nothing to look up or the text found is empty.
 */
#include "net/startup/HostSeriesText.h"

#include "data/TourneyText.h"
#include "program/Program.h"

QString hostSeriesText(Program& program)
{
    const QString none = QStringLiteral("NADA");
    if (program.rules.TourneyMode == 0 || program.pregame.ExhibitionGame || !program.season.SeasonDb)
        return none;
    const std::optional<QString> text = seriesTextOfGame(*program.season.SeasonDb, program.pregame.CurrentGameID);
    return text && !text->isEmpty() ? *text : none;
}
