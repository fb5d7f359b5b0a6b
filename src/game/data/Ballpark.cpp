// The ballpark load: one park row, its picture and markers, and the baseline of its year.
#include "game/data/Ballpark.h"

#include "game/data/FieldReading.h"
#include "platform/db/Database.h"
#include "platform/ui/Palette.h"
#include "state/gamedata/GameDataState.h"

#include "platform/sys/Paths.h"

namespace {

// A park row with this year takes no year baseline, see readYearBaseline.
constexpr std::int16_t AverageParkYear = 9999;
// The colour given to roll cells that are empty in the park row.
constexpr std::int32_t NoEffectColour = Palette::Green;

// An empty fence reads as the usual distance.
std::int16_t fenceOr(const Recordset& rs, const char* field, std::int16_t usual)
{
    // Only a null or empty field takes the usual distance; a stored 0 is kept as 0.
    const Value& value = rs[field];
    return value.isNullOrEmpty() ? usual : value.toInteger();
}

void readMarkers(const Recordset& rs, BallparkData& park)
{
    // The order must match the marker names below: for each marker its Top, then its Left. The 14
    // markers fill these 28 targets, and nothing but the order ties a field to its column.
    std::int32_t* targets[] = {
        &park.ParkPos1Top,
        &park.ParkPos1Left,
        &park.ParkPos2Top,
        &park.ParkPos2Left,
        &park.ParkPos3Top,
        &park.ParkPos3Left,
        &park.ParkPos4Top,
        &park.ParkPos4Left,
        &park.ParkPos5Top,
        &park.ParkPos5Left,
        &park.ParkPos6Top,
        &park.ParkPos6Left,
        &park.ParkPos7Top,
        &park.ParkPos7Left,
        &park.ParkPos8Top,
        &park.ParkPos8Left,
        &park.ParkPos9Top,
        &park.ParkPos9Left,
        &park.ParkPosBatterLTop,
        &park.ParkPosBatterLLeft,
        &park.ParkPosBatterRTop,
        &park.ParkPosBatterRLeft,
        &park.ParkPosRunner1BTop,
        &park.ParkPosRunner1BLeft,
        &park.ParkPosRunner2BTop,
        &park.ParkPosRunner2BLeft,
        &park.ParkPosRunner3BTop,
        &park.ParkPosRunner3BLeft,
    };
    const char* markers[] = {"Pos1", "Pos2", "Pos3", "Pos4", "Pos5", "Pos6", "Pos7", "Pos8", "Pos9", "PosBatterL",
        "PosBatterR", "PosRunner1B", "PosRunner2B", "PosRunner3B"};
    int k = 0;
    // Each marker name gives two columns and moves k on by two: "Pos1" reads "Pos1Top" into the
    // first target and "Pos1Left" into the second. A marker added to one list without its pair of
    // targets in the other would shift the later ones or run past the end.
    for (const char* marker : markers) {
        *targets[k++] = rs[QStringLiteral("%1Top").arg(QLatin1String(marker))].toLong();
        *targets[k++] = rs[QStringLiteral("%1Left").arg(QLatin1String(marker))].toLong();
    }
}

void readPark(const Recordset& rs, const QString& dataPath, BallparkData& park)
{
    park.ParkStadium = rs["Stadium"].toRequiredText();
    park.ParkLocation = rs["LOCATION"].toRequiredText();
    // An empty capacity leaves the field as it was in the park passed in, which LoadBallpark has
    // just created.
    if (!rs["Capacity"].isNullOrEmpty())
        park.ParkCapacity = rs["Capacity"].toLong();
    park.ParkYearID = rs["yearID"].toInteger();
    park.ParkLFFence = fenceOr(rs, "LFFence", 315);
    park.ParkCFFence = fenceOr(rs, "CFFence", 400);
    park.ParkRFFence = fenceOr(rs, "RFFence", 315);
    park.ParkAlleyLF = fenceOr(rs, "AlleyLF", 370);
    park.ParkAlleyRF = fenceOr(rs, "AlleyRF", 370);
    park.ParkHitRate = rs["HitRate"].toDouble();
    park.ParkSinglesRate = rs["SinglesRate"].toDouble();
    park.ParkDoublesRate = rs["DoublesRate"].toDouble();
    park.ParkTriplesRate = rs["TriplesRate"].toDouble();
    park.ParkHRRate = rs["HRRate"].toDouble();
    park.ParkHitAvg = rs["HitAvg"].toDouble();
    park.ParkSinglesAvg = rs["SinglesAvg"].toDouble();
    park.ParkDoublesAvg = rs["DoublesAvg"].toDouble();
    park.ParkTriplesAvg = rs["TriplesAvg"].toDouble();
    park.ParkHRAvg = rs["HRAvg"].toDouble();
    park.ParkDefAdjustment = rs["DefAdjustment"].toInteger();
    park.ParkPitcherTiredAdjustment = rs["PitcherTiredAdjustment"].toInteger();
    park.ParkSecondWindAdjustment = rs["SecondWindAdjustment"].toInteger();
    // The array index runs from 1 to 30 while the columns run from Roll10 to Roll39, so k = 1
    // reads "Roll10" and k = 30 reads "Roll39". An empty cell becomes one blank in the no-effect
    // colour, and its colour column is not read.
    for (int k = 1; k <= 30; ++k) {
        const Value& cell = rs[QStringLiteral("Roll%1").arg(k + 9)];
        if (cell.isNullOrEmpty()) {
            park.ParkRoll[k] = QStringLiteral(" ");
            park.ParkRollColor[k] = NoEffectColour;
        } else {
            park.ParkRoll[k] = cell.toText();
            park.ParkRollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
        }
    }
    // The path is set only when the picture file is found, and the picture's name is stored only
    // then too. A name in the row without a matching file therefore leaves the path empty.
    park.ParkImagePath.clear();
    const Value& picture = rs["ParkImageLoc"];
    if (!picture.isNullOrEmpty()) {
        park.ParkImagePath = ballparkPicturePath(dataPath, picture.toText());
        if (!park.ParkImagePath.isEmpty())
            park.ParkImageLoc = picture.toText();
    }
    readMarkers(rs, park);
}

// The five hit averages of the baseline; strikeouts and walks are the year effect's alone.
void clearHitBaseline(BaselineAverages& baseline)
{
    baseline.NormalizeHitAvg = baseline.NormalizeSinglesAvg = baseline.NormalizeDoublesAvg = 0;
    baseline.NormalizeTriplesAvg = baseline.NormalizeHRAvg = 0;
}

// The year effect named after the park's year: a sign position, the digits, " Combined".
void readYearBaseline(Database& common, const BallparkData& park, BaselineAverages& baseline)
{
    // A park whose five averages are all 0 gets no year baseline; a single average other than 0 is
    // enough to look for one.
    const bool noAverages = park.ParkHitAvg == 0 && park.ParkSinglesAvg == 0 && park.ParkDoublesAvg == 0
        && park.ParkTriplesAvg == 0 && park.ParkHRAvg == 0;
    if (noAverages || park.ParkYearID == AverageParkYear)
        return;
    // The name must match the table's text exactly, so a year that is not negative gets a blank
    // where the minus sign would stand: 1998 looks for " 1998 Combined", and -5 for "-5 Combined".
    const QString year
        = park.ParkYearID < 0 ? QString::number(park.ParkYearID) : QLatin1Char(' ') + QString::number(park.ParkYearID);
    auto rs = common.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTYears WHERE ZOLTYears.EraName = ?"), {year + QStringLiteral(" Combined")});
    // With no matching year, or several, the baseline stays as the caller passed it.
    if (rs.recordCount() != 1)
        return;
    readBaselineHitAverages(rs, baseline);
}

} // namespace

// Reads the park without touching the game's state; useBallpark puts the result in force. The
// answer is empty unless exactly one row has the park's ID.
std::optional<BallparkLoad> LoadBallpark(Database& common, const QString& dataPath, std::int16_t GameParkID)
{
    auto rs = common.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTBallparks WHERE ZOLTBallParks.parkID = ?"), {GameParkID});
    if (rs.recordCount() != 1)
        return std::nullopt;
    BallparkLoad load;
    // The park comes first, because the year lookup uses the year and the hit averages read from
    // its row.
    readPark(rs, dataPath, load.park);
    readYearBaseline(common, load.park, load.yearBaseline);
    return load;
}

void useBallpark(GameDataState& data, const std::optional<BallparkLoad>& load)
{
    // The assignment replaces just the ballpark part of the game data. Without a load the park
    // goes back to its default values, so nothing of the previous park remains.
    static_cast<BallparkData&>(data) = load ? load->park : BallparkData{};
    // Needed when there is no load, as the previous park's year averages would otherwise stay in
    // force.
    clearHitBaseline(data);
    if (load) {
        // The averages are copied one by one rather than as a whole BaselineAverages, which would
        // also overwrite the strikeout and walk figures that do not come from the park.
        const BaselineAverages& year = load->yearBaseline;
        data.NormalizeHitAvg = year.NormalizeHitAvg;
        data.NormalizeSinglesAvg = year.NormalizeSinglesAvg;
        data.NormalizeDoublesAvg = year.NormalizeDoublesAvg;
        data.NormalizeTriplesAvg = year.NormalizeTriplesAvg;
        data.NormalizeHRAvg = year.NormalizeHRAvg;
    }
}

QString ballparkPicturePath(const QString& dataPath, const QString& name)
{
    // The search ignores case, so a name whose capitals differ from the file's still finds it. No
    // match gives an empty path, which readPark tests for.
    return findFileIgnoringCase(joinPath(dataPath, QStringLiteral("\\Ballpark Images")), name).value_or(QString());
}
