/*
 * Loads, creates and saves ballpark records in the ZOLTBallparks table for editing. A park is read
 * into a BallparkData or begun from defaults, may have its rates derived from averages, and is
 * written back by SaveBallpark, which uses one field-writing routine for new and existing rows.
 * Field markers are handled through the fieldMarkers() table, so reading and writing agree on
 * their column names. A park without an ID is added, and one with an ID must match exactly one
 * row.
 */
#include "settings/parks/BallparkRecords.h"

#include "platform/db/Database.h"
#include "platform/ui/Palette.h"
#include "settings/parks/FieldMarkers.h"

namespace {

const QString ParkNotFound = QStringLiteral("Error reading Ballpark data - contact Tarquel");

// The file name of a picture path, whichever separator it uses.
QString pictureName(const QString& path)
{
    // lastIndexOf gives -1 for a separator that is absent, so a bare name starts at 0 and is
    // returned whole. For "Images\Old/park.jpg" the positions are 6 and 10, and the text from 11
    // on is "park.jpg".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

// The row must already be in edit or add mode, and the caller still has to call update(). The park
// averages are not written, only the rates.
void writePark(Recordset& row, const BallparkData& park)
{
    row.setField(QStringLiteral("Stadium"), park.ParkStadium);
    row.setField(QStringLiteral("LOCATION"), park.ParkLocation);
    row.setField(QStringLiteral("Capacity"), park.ParkCapacity);
    row.setField(QStringLiteral("LFFence"), park.ParkLFFence);
    row.setField(QStringLiteral("CFFence"), park.ParkCFFence);
    row.setField(QStringLiteral("RFFence"), park.ParkRFFence);
    row.setField(QStringLiteral("AlleyLF"), park.ParkAlleyLF);
    row.setField(QStringLiteral("AlleyRF"), park.ParkAlleyRF);
    row.setField(QStringLiteral("yearID"), park.ParkYearID);
    row.setField(QStringLiteral("PitcherTiredAdjustment"), park.ParkPitcherTiredAdjustment);
    row.setField(QStringLiteral("SecondWindAdjustment"), park.ParkSecondWindAdjustment);
    row.setField(QStringLiteral("DefAdjustment"), park.ParkDefAdjustment);
    row.setField(QStringLiteral("SinglesRate"), park.ParkSinglesRate);
    row.setField(QStringLiteral("DoublesRate"), park.ParkDoublesRate);
    row.setField(QStringLiteral("TriplesRate"), park.ParkTriplesRate);
    row.setField(QStringLiteral("HRRate"), park.ParkHRRate);
    row.setField(QStringLiteral("HitRate"), park.ParkHitRate);
    for (const FieldMarker& marker : fieldMarkers()) {
        row.setField(QLatin1String(marker.field) + QStringLiteral("Top"), park.*marker.top);
        row.setField(QLatin1String(marker.field) + QStringLiteral("Left"), park.*marker.left);
    }
    // A full path, when set, wins and is cut down to its file name. Otherwise the stored name is
    // written back, which is why loadBallparkForEditor fills ParkImageLoc.
    row.setField(QStringLiteral("ParkImageLoc"),
        park.ParkImagePath.isEmpty() ? park.ParkImageLoc : pictureName(park.ParkImagePath));
    for (int k = 1; k <= ChartCells; ++k) {
        // Cells count from 1 but the columns start at Roll10, so k = 1 writes Roll10 and
        // Roll10Color.
        const QString field = QStringLiteral("Roll%1").arg(k + 9);
        row.setField(field, park.ParkRoll[k]);
        row.setField(field + QStringLiteral("Color"), park.ParkRollColor[k]);
    }
}

} // namespace

// Adds the picture name exactly as stored to what LoadBallpark returns; a null column becomes an
// empty string. Without a loaded park the empty result is passed on.
std::optional<BallparkLoad> loadBallparkForEditor(Database& common, const QString& dataPath, std::int16_t parkID)
{
    std::optional<BallparkLoad> load = LoadBallpark(common, dataPath, parkID);
    if (load)
        load->park.ParkImageLoc
            = common.scalar(QStringLiteral("SELECT ParkImageLoc FROM ZOLTBallparks WHERE parkID = ?"), {parkID})
                  .orIfNull(QString())
                  .toText();
    return load;
}

BallparkData newBallparkDefaults()
{
    BallparkData park;
    // A rate of 1 is neutral: it is what setOriginalParkFactors gives when a park's average equals
    // the baseline.
    park.ParkHitRate = park.ParkSinglesRate = park.ParkDoublesRate = park.ParkTriplesRate = park.ParkHRRate = 1;
    for (int k = 1; k <= ChartCells; ++k) {
        park.ParkRoll[k] = QStringLiteral(" ");
        park.ParkRollColor[k] = std::int32_t(Palette::Green);
    }
    return park;
}

// A single zero counts as missing. setOriginalParkFactors does not test these averages itself and
// would turn a zero into a rate of 0.
bool hasParkAverages(const BallparkData& park)
{
    return park.ParkHitAvg != 0 && park.ParkSinglesAvg != 0 && park.ParkDoublesAvg != 0 && park.ParkTriplesAvg != 0
        && park.ParkHRAvg != 0;
}

// Each rate is the park's average divided by the baseline, so 0.270 against 0.250 gives 1.08. All
// divisors are tested before the first assignment, so on false the park is unchanged.
bool setOriginalParkFactors(BallparkData& park, const BaselineAverages& baseline)
{
    if (baseline.NormalizeHitAvg == 0 || baseline.NormalizeSinglesAvg == 0 || baseline.NormalizeDoublesAvg == 0
        || baseline.NormalizeTriplesAvg == 0 || baseline.NormalizeHRAvg == 0)
        return false;
    park.ParkHitRate = park.ParkHitAvg / baseline.NormalizeHitAvg;
    park.ParkSinglesRate = park.ParkSinglesAvg / baseline.NormalizeSinglesAvg;
    park.ParkDoublesRate = park.ParkDoublesAvg / baseline.NormalizeDoublesAvg;
    park.ParkTriplesRate = park.ParkTriplesAvg / baseline.NormalizeTriplesAvg;
    park.ParkHRRate = park.ParkHRAvg / baseline.NormalizeHRAvg;
    return true;
}

ParkSaveResult SaveBallpark(Database& common, const BallparkData& park, std::optional<std::int16_t> parkID)
{
    Transaction transaction(common);
    ParkSaveResult result;
    if (parkID) {
        auto rows = common.openTable(
            QStringLiteral("ZOLTBallparks"), {.where = QStringLiteral("parkID = ?"), .params = {*parkID}});
        // Covers both a missing park and a duplicate ID. Returning here skips the commit, and
        // nothing has been written yet.
        if (rows.recordCount() != 1)
            return {0, ParkNotFound};
        rows.edit();
        writePark(rows, park);
        rows.update();
        result.parkID = *parkID;
    } else {
        // The condition 0 matches no row, so the table is opened only for adding.
        auto rows = common.openTable(QStringLiteral("ZOLTBallparks"), {.where = QStringLiteral("0")});
        rows.addNew();
        // The new ID is taken from the pending row, so the caller learns which park was created.
        result.parkID = std::int16_t(rows[QStringLiteral("parkID")].toLong());
        writePark(rows, park);
        rows.update();
    }
    transaction.commit();
    return result;
}

// Offers the marker places of a park that already uses this picture; with several, the lowest
// parkID wins. Only the marker fields are filled, with 0 for null, so the result is not a complete
// park.
std::optional<BallparkData> markerPlacesOfPicture(Database& common, const QString& fileName)
{
    auto rows = common.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTBallparks WHERE ParkImageLoc = ? ORDER BY parkID"), {fileName});
    if (rows.eof())
        return std::nullopt;
    BallparkData places;
    for (const FieldMarker& marker : fieldMarkers()) {
        places.*marker.top = rows[QLatin1String(marker.field) + QStringLiteral("Top")].orIfNull(0).toLong();
        places.*marker.left = rows[QLatin1String(marker.field) + QStringLiteral("Left")].orIfNull(0).toLong();
    }
    return places;
}
