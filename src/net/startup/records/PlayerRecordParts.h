// What the batter and pitcher records carry alike: the fielding positions, the 30-cell charts
// and the picture, written and read the same way for both.
#pragma once

#include "data/roster/PlayerPictureFolder.h"
#include "net/startup/records/RecordFields.h"

#include <QString>

#include <array>

// The longest chart cell a record may carry; the stored cells are far shorter.
inline constexpr int kMaxChartCell = 32;

template <std::size_t N>
void writePositions(RecordWriter& w, const std::array<QString, N>& positions, const std::array<qint16, N>& ratings,
    const std::array<QString, N>& errors)
{
    for (std::size_t n = 0; n < N; ++n)
        w.fixedText(positions[n], 2).integer(ratings[n]).fixedText(errors[n], 1);
}

template <std::size_t N>
void readPositions(
    RecordReader& r, std::array<QString, N>& positions, std::array<qint16, N>& ratings, std::array<QString, N>& errors)
{
    for (std::size_t n = 0; n < N; ++n) {
        positions[n] = r.fixedText(2);
        ratings[n] = r.integer16();
        errors[n] = r.fixedText(1);
    }
}

void writeChart(RecordWriter& w, const std::array<QString, 30>& cells, const std::array<qint32, 30>& colours);
void readChart(RecordReader& r, std::array<QString, 30>& cells, std::array<qint32, 30>& colours);

// The guest's defence text of a player and the count of his filled slots: for each filled slot in
// order its position, its rating ("+2", "-1", or a blank for 0), for a catcher " I" and " O" as
// his catcher ratings are set, the error letter when the league rates errors, and ", " (the last
// one kept): "C +2 I OB, 1B-1D, ".
struct DefenceSummary {
    QString text;
    quint8 count = 0;
};

template <std::size_t N>
DefenceSummary defenceSummary(const std::array<QString, N>& positions, const std::array<qint16, N>& ratings,
    const std::array<QString, N>& errors, qint16 catcherI, qint16 catcherO, qint16 useErrorRatings);

// The picture's bare name as sent, and its path when the guest's own picture folder holds a file
// of that name (else empty, as the roster loader leaves it).
struct PlayerPicture {
    QString imageFile;
    QString imagePath;
};
PlayerPicture readPlayerPicture(RecordReader& r, PlayerPictureFolder& pictures);

// The real-life link of a player, or "xyz" when the game carries no actual statistics.
QString lahmanLinkText(const QString& lahmanPlayerID, bool sendLinks);

// The longest bunting rating and real-life link a record may carry.
inline constexpr int kMaxRatingText = 10;
inline constexpr int kMaxLahmanLink = 32;
