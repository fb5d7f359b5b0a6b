// Writes a sound as a 16-bit mono WAV file or as an MP3 file.
#pragma once

#include "Synth.h"

#include <string>

namespace sounds {

// Writes `samples` to `path`, as MP3 when the name ends in ".mp3" and as WAV otherwise. The file
// is written whole beside its place and renamed there. Returns an empty text, or what failed.
std::string writeSoundFile(const std::string& path, const synth::Samples& samples);

} // namespace sounds
