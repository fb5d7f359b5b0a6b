// Where the field labels stand so that none covers another: the park's marker places are made
// for narrow markers, and a label as wide as a player's name laid on them can hide its
// neighbour (the shortstop's the second baseman's, a runner's the pitcher's).
#pragma once

#include "game/windows/FieldLabels.h"

#include <QRect>

#include <array>
#include <optional>

// The labels' rectangles in label order; a hidden label is none.
using FieldLabelRects = std::array<std::optional<QRect>, FieldLabelCount>;

// Moves labels apart within `field`, each as little as it can: fielders that overlap step aside
// from each other, each half the way, sideways when they stand more beside each other than one
// above the other (against the labels' width and height), else up and down; then the
// batter's and the runners' labels, which stand where fielders stand, move just above or below
// whatever they would cover. Labels that cover nothing stay where they are. `gap` pixels are
// kept between labels.
FieldLabelRects separateFieldLabels(const FieldLabelRects& placed, const QRect& field, int gap = 2);
