// How Qt rounds a desktop's scale, set before the application object is made.
#pragma once

// The windows are laid out in pixels for text at 96 dots to the inch. A desktop scaled by 125%
// or 150% under a rounding policy (QT_SCALE_FACTOR_ROUNDING_POLICY "Round", "Floor" and the
// like) keeps the windows at the rounded scale and draws their text at the whole one, larger than
// the layouts hold. The scale is taken as it is instead, Qt's own default, so that the text keeps
// to its place and the screen's size is measured at that scale.
void keepScreenScalesUnrounded();
