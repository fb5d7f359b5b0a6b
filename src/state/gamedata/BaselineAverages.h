// The baseline averages that the ballpark and year-effect loads write; what ran last wins.
#pragma once

struct BaselineAverages {
    double NormalizeHitAvg = 0;
    double NormalizeSinglesAvg = 0;
    double NormalizeDoublesAvg = 0;
    double NormalizeTriplesAvg = 0;
    double NormalizeHRAvg = 0;
    double NormalizeSOAvg = 0;
    double NormalizeBBAvg = 0;
};
