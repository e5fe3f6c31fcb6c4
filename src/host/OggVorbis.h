#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace host {

struct OggVorbisError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A decoded sound file (the WAV reader yields the same).
struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved frames
};

// Decodes a whole Ogg Vorbis stream held in memory. Throws OggVorbisError naming what is wrong: not Ogg
// Vorbis, more than two channels, or damaged (cut short, a bad page checksum, fewer frames than declared).
DecodedSound decodeOggVorbis(const std::vector<uint8_t>& bytes);

}  // namespace host
