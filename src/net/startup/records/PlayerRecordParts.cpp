/*
 * Holds the steps that batter and pitcher records share: the charts, the defence text, the picture
 * and the real-life link. The chart functions are a pair and must keep the same alternation of
 * cell and colour, 60 fields for 30 cells.
 */
#include "net/startup/records/PlayerRecordParts.h"

#include "state/roster/FieldReads.h"

void writeChart(RecordWriter& w, const std::array<QString, 30>& cells, const std::array<qint32, 30>& colours)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        w.text(cells[i]).integer(colours[i]);
}

void readChart(RecordReader& r, std::array<QString, 30>& cells, std::array<qint32, 30>& colours)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = r.text(kMaxChartCell);
        colours[i] = r.colour();
    }
}

// The body is visible only in this file, so it links just for the sizes instantiated below; a
// position list of another length needs its own line there.
template <std::size_t N>
DefenceSummary defenceSummary(const std::array<QString, N>& positions, const std::array<qint16, N>& ratings,
    const std::array<QString, N>& errors, qint16 catcherI, qint16 catcherO, qint16 useErrorRatings)
{
    DefenceSummary summary;
    for (std::size_t n = 0; n < N; ++n) {
        // A blank slot is passed over without ending the loop, so a filled slot after a gap still
        // counts.
        if (positions[n].trimmed().isEmpty())
            continue;
        summary.text += positions[n] + signedRatingText(ratings[n]);
        // The match needs the padded two-character form; a bare "C" would get no catcher marks.
        if (positions[n] == QLatin1String("C ")) {
            if (catcherI != 0)
                summary.text += QLatin1String(" I");
            if (catcherO != 0)
                summary.text += QLatin1String(" O");
        }
        if (useErrorRatings != 0)
            summary.text += errors[n];
        summary.text += QLatin1String(", ");
        ++summary.count;
    }
    return summary;
}

template DefenceSummary defenceSummary<8>(
    const std::array<QString, 8>&, const std::array<qint16, 8>&, const std::array<QString, 8>&, qint16, qint16, qint16);
template DefenceSummary defenceSummary<4>(
    const std::array<QString, 4>&, const std::array<qint16, 4>&, const std::array<QString, 4>&, qint16, qint16, qint16);

PlayerPicture readPlayerPicture(RecordReader& r, PlayerPictureFolder& pictures)
{
    PlayerPicture picture;
    picture.imageFile = r.fileName();
    // An empty name is not looked up, and a name the folder lacks leaves the path empty as well;
    // neither is an error.
    if (!picture.imageFile.isEmpty())
        picture.imagePath = pictures.find(picture.imageFile).value_or(QString());
    return picture;
}

QString lahmanLinkText(const QString& lahmanPlayerID, bool sendLinks)
{
    return sendLinks ? lahmanPlayerID : QStringLiteral("xyz");
}
