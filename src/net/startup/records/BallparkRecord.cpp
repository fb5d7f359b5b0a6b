/*
 * Turns the park of a game into one start-up record and back. A record's fields carry no names and
 * are matched by position alone, so encoding and decoding must walk them in the same order, and a
 * field added to one must be added at the same place in the other. The marker places come from one
 * list used in both directions; the other fields are spelled out twice. A field that fails its
 * check while decoding ends the whole read with an error, not a half-filled park.
 */
#include "net/startup/records/BallparkRecord.h"

#include "game/data/Ballpark.h"
#include "net/startup/records/RecordFields.h"

#include <array>

namespace {
// A template, so that a const park gives pointers for writing and a mutable one gives pointers the
// reader can fill. They point into the park itself, which must outlive the list.
template <typename Park> auto markers(Park& p)
{
    return std::array{&p.ParkPos1Top, &p.ParkPos1Left, &p.ParkPos2Top, &p.ParkPos2Left, &p.ParkPos3Top, &p.ParkPos3Left,
        &p.ParkPos4Top, &p.ParkPos4Left, &p.ParkPos5Top, &p.ParkPos5Left, &p.ParkPos6Top, &p.ParkPos6Left,
        &p.ParkPos7Top, &p.ParkPos7Left, &p.ParkPos8Top, &p.ParkPos8Left, &p.ParkPos9Top, &p.ParkPos9Left,
        &p.ParkPosBatterLTop, &p.ParkPosBatterLLeft, &p.ParkPosBatterRTop, &p.ParkPosBatterRLeft, &p.ParkPosRunner1BTop,
        &p.ParkPosRunner1BLeft, &p.ParkPosRunner2BTop, &p.ParkPosRunner2BLeft, &p.ParkPosRunner3BTop,
        &p.ParkPosRunner3BLeft};
}
} // namespace

StartupRecord encodeBallpark(const BallparkData& park)
{
    RecordWriter w(MessageCode::SBP);
    w.text(park.ParkStadium).integer(park.ParkCapacity).integer(park.ParkYearID);
    w.integer(park.ParkLFFence).integer(park.ParkCFFence).integer(park.ParkRFFence);
    w.integer(park.ParkAlleyLF).integer(park.ParkAlleyRF);
    w.integer(park.ParkDefAdjustment).integer(park.ParkPitcherTiredAdjustment).integer(park.ParkSecondWindAdjustment);
    for (int chart = 1; chart <= ChartTexts::size(); ++chart)
        w.text(park.ParkRoll[chart]).integer(park.ParkRollColor[chart]);
    w.text(park.ParkImageLoc);
    for (const std::int32_t* place : markers(park))
        w.integer(*place);
    return w.take();
}

ProtocolResult<BallparkData> decodeBallpark(
    const StartupRecord& record, const BallparkData& kept, const QString& dataPath)
{
    return readRecord<BallparkData>(record, [&](RecordReader& r) {
        BallparkData park = kept;
        park.ParkStadium = r.text();
        park.ParkCapacity = r.integer32();
        park.ParkYearID = r.integer16();
        park.ParkLFFence = r.integer16();
        park.ParkCFFence = r.integer16();
        park.ParkRFFence = r.integer16();
        park.ParkAlleyLF = r.integer16();
        park.ParkAlleyRF = r.integer16();
        park.ParkDefAdjustment = r.integer16();
        park.ParkPitcherTiredAdjustment = r.integer16();
        park.ParkSecondWindAdjustment = r.integer16();
        for (int chart = 1; chart <= ChartTexts::size(); ++chart) {
            // The writer sends the text uncut, so the limit of 32 characters is enforced only on
            // arrival.
            park.ParkRoll[chart] = r.text(32);
            park.ParkRollColor[chart] = r.colour();
        }
        park.ParkImageLoc = r.fileName();
        for (std::int32_t* place : markers(park))
            *place = r.integer32();
        // The path is rebuilt here because it depends on the guest's data folder. An empty name
        // also clears the path carried over from `kept`.
        park.ParkImagePath = park.ParkImageLoc.isEmpty() ? QString() : ballparkPicturePath(dataPath, park.ParkImageLoc);
        return park;
    });
}
