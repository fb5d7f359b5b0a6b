// The injury report as text lines.
#include "reports/games/InjuryWriters.h"

#include "reports/kit/TextLine.h"

namespace {

// Writes the batters' block and then the pitchers', each with a title, a heading and one
// tab-joined line per player. writeInjuryText picks one width for both blocks from the place and
// parts them with an empty line.
void writeBlock(const QString& title, const std::vector<InjuredPlayer>& players, int width, ResultLines& lines)
{
    lines.line(title);
    lines.line(tabLine(
        {QStringLiteral("Date    "), padded(QStringLiteral("Player"), width), padded(QStringLiteral("Team"), width),
            padded(QStringLiteral("Nbr Days"), width), padded(QStringLiteral("Remaining"), width)}));
    // This is a fixed tail, not padding up to the width: at width 23 it is 21 blanks, so "5" fills
    // 22 characters and "15" fills 23.
    const QString afterDays(width - 2, QLatin1Char(' '));
    for (const InjuredPlayer& player : players)
        lines.line(tabLine({player.InjuryDate, padded(player.playerName, width), padded(player.TeamName, width),
            QString::number(player.InjuredDays) + afterDays, QString::number(player.InjuredDaysRemaining)}));
}

} // namespace

void writeInjuryText(const InjuryModel& model, Place place, ResultLines& lines)
{
    const int width = place == Place::Window ? 23 : 29;
    writeBlock(QStringLiteral("Batters Injury Report"), model.batters, width, lines);
    lines.line(QString());
    writeBlock(QStringLiteral("Pitchers Injury Report"), model.pitchers, width, lines);
}
