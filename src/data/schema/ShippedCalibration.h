// The calibration by replay of the shipped 1985 year effects: the cells and scales that the
// calibration found for the 1985 season built from the shipped data (ShippedCalibration.cpp,
// written by tools/ship-calibration.py). The shipped rows carry them, so that a first start keeps
// them and replays nothing.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct ShippedCell {
    const char* text;
    std::int64_t colour;
};

struct ShippedScale {
    const char* field; // a ZOLTYears scale field (YearEffectScaleFields)
    double scale;
};

struct ShippedCalibration {
    const char* EraName;
    std::array<ShippedCell, 30> cells; // chart numbers 10 to 39
    std::vector<ShippedScale> scales;
};

std::vector<ShippedCalibration> shippedCalibrations();
