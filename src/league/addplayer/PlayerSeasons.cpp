// The season list's texts.
#include "league/addplayer/PlayerSeasons.h"

namespace {

// Builds the display texts of season lines. Year and team name come first, then a chain of figures
// that each bring their own leading comma, so one can be moved or dropped without mending its
// neighbours. Averages and innings pass through their own formatters before they are labelled.
QString labelled(const char* label, const QString& value)
{
    return QStringLiteral(", ") + QLatin1String(label) + value;
}

QString number(qint32 value)
{
    return QString::number(value);
}

} // namespace

QString seasonAverageText(double value)
{
    // Rounding comes before the zero is cut, so 0.9996 turns into "1.000" and keeps its digit,
    // while 0.3124 turns into "0.312" and then ".312".
    QString text = QString::number(value, 'f', 3);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString seasonInningsText(qint32 outs)
{
    if (outs <= 0)
        return QStringLiteral("0");
    QString text = QString::number(outs / 3);
    // The digit after the point counts leftover outs, not tenths: 20 outs are 6 innings and 2
    // outs, "6.2".
    if (outs % 3 > 0)
        text += u'.' + QString::number(outs % 3);
    return text;
}

QString battingLineText(const BattingSeasonLine& line, const QString& teamName)
{
    return QString::number(line.yearID) + u' ' + teamName + labelled("POS: ", line.POS)
        + labelled("AB: ", number(line.AB)) + labelled("R: ", number(line.R)) + labelled("H: ", number(line.H))
        + labelled("HR: ", number(line.HR)) + labelled("RBI: ", number(line.RBI))
        + labelled("AVG: ", seasonAverageText(line.Avg)) + labelled("OBP: ", seasonAverageText(line.OBP))
        + labelled("SB: ", number(line.SB));
}

QString pitchingLineText(const PitchingSeasonLine& line, const QString& teamName)
{
    return QString::number(line.yearID) + u' ' + teamName + labelled("W: ", number(line.W))
        + labelled("L: ", number(line.L)) + labelled("ERA: ", QString::number(line.ERA, 'f', 2))
        + labelled("G: ", number(line.Games)) + labelled("CG: ", number(line.CG)) + labelled("SHO: ", number(line.SHO))
        + labelled("SV: ", number(line.SV)) + labelled("IP: ", seasonInningsText(line.IPOuts))
        + labelled("BB: ", number(line.OppBB)) + labelled("SO: ", number(line.OppSO));
}
