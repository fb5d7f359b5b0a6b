// The playing time of a finished game split for the box scores.
#pragma once

struct PlayTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const PlayTime&) const = default;
};

// Seconds of play rounded to the nearest whole second (halves to the even one) and split into
// hours, minutes and seconds. The split is made on the rounded time, so 59.6 seconds is a minute.
PlayTime SplitGameTime(double gameSeconds);
