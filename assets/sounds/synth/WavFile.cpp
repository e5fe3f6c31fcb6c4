/*
 * Writes channels as a 16-bit PCM WAV file, assembling the header and samples in memory before one
 * write to disk.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundgen {

namespace {

// Low byte first, as WAV requires, whatever the machine's own byte order.
void put16(std::vector<uint8_t>& bytes, uint32_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
void put32(std::vector<uint8_t>& bytes, uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}
void putTag(std::vector<uint8_t>& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

// Clamping comes first because a louder sample would not fit in 16 bits.
int16_t toPcm(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

void writeWav(const std::string& path, const Channels& channels) {
    const uint32_t channelCount = static_cast<uint32_t>(channels.size());
    // The first channel sets the length, so there must be at least one channel and none may be
    // shorter.
    const uint32_t frames = static_cast<uint32_t>(channels.front().size());
    const uint32_t dataBytes = frames * channelCount * 2;
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // The size excludes the tag and this field: 44 header bytes less 8.
    put32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // plain PCM
    put16(bytes, channelCount);
    put32(bytes, kSampleRate);
    put32(bytes, kSampleRate * channelCount * 2);
    put16(bytes, channelCount * 2);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, dataBytes);
    // Samples are interleaved by frame: left, right, left, right for stereo.
    for (uint32_t frame = 0; frame < frames; ++frame)
        for (const Signal& channel : channels) put16(bytes, static_cast<uint16_t>(toPcm(channel[frame])));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
