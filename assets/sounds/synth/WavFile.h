#pragma once

#include <string>

#include "Mastering.h"

namespace soundgen {

// Writes the channels as a 16-bit PCM RIFF/WAVE file at kSampleRate. Throws std::runtime_error when the file
// cannot be written.
void writeWav(const std::string& path, const Channels& channels);

}  // namespace soundgen
