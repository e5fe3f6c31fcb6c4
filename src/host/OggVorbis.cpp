/*
 * Turns an Ogg Vorbis stream in memory into interleaved 16-bit samples, or throws. The bytes are
 * first walked page by page, then opened with stb_vorbis, whose channel count and sample rate must
 * be acceptable before decoding starts. Samples are pulled in chunks until none come, and the
 * number of frames is held against the length the stream declares.
 */
#include "host/OggVorbis.h"

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "host/StbVorbis.h"
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace host {

namespace {

// Lets the unique_ptr close the decoder on every way out, the throws after opening included.
struct VorbisCloser {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

constexpr int kMaxSampleRate = 384000;
constexpr int kChunkFrames = 4096;
// The fixed part of a page header. Its last byte, at offset 26, counts the entries of the segment
// table that follows.
constexpr size_t kPageHeader = 27;
constexpr uint8_t kLastPageFlag = 4;

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, no reflection, computed with the checksum field zeroed.
uint32_t pageChecksum(const uint8_t* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // Bytes 22 to 25 are the checksum field itself.
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Reads byte by byte, so the result does not depend on the machine's byte order. The casts come
// before the shifts because a byte promoted to int could be shifted into the sign bit.
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Walks the stream's pages: the decoder stops quietly at damage, so a stream cut short, padded or with a
// changed byte is told here, by its framing and its checksums.
void checkPages(const std::vector<uint8_t>& bytes) {
    bool ended = false;
    for (size_t at = 0; at < bytes.size();) {
        const std::string where = " at byte " + std::to_string(at);
        // This also refuses chained streams, where a second stream follows the last page of the
        // first.
        if (ended) throw OggVorbisError("damaged: data after the last page" + where);
        if (bytes.size() - at < kPageHeader || std::memcmp(&bytes[at], "OggS", 4) != 0)
            throw OggVorbisError("damaged: no Ogg page" + where);
        const size_t segments = bytes[at + 26];
        // The segment table must be complete before the loop below reads it.
        if (bytes.size() - at < kPageHeader + segments) throw OggVorbisError("damaged: cut short" + where);
        size_t size = kPageHeader + segments;
        // Each table entry is the length of one segment, 0 to 255: entries 255 and 10 make a page
        // of 27 + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i) size += bytes[at + kPageHeader + i];
        // Must precede the checksum, which reads the whole page. Subtracting from the size rather
        // than adding to the offset cannot overflow.
        if (bytes.size() - at < size) throw OggVorbisError("damaged: cut short" + where);
        if (pageChecksum(&bytes[at], size) != le32(&bytes[at + 22]))
            throw OggVorbisError("damaged: bad page checksum" + where);
        ended = (bytes[at + 5] & kLastPageFlag) != 0;
        at += size;
    }
    if (!ended) throw OggVorbisError("damaged: cut short before the last page");
}

}  // namespace

DecodedSound decodeOggVorbis(const std::vector<uint8_t>& bytes) {
    // stb_vorbis takes the length as an int, so this keeps the cast below exact.
    if (bytes.size() > INT_MAX) throw OggVorbisError("too large");
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) throw OggVorbisError("not an Ogg stream");
    checkPages(bytes);
    int error = 0;
    std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) throw OggVorbisError("not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2)
        throw OggVorbisError(std::to_string(info.channels) + " channels (mono or stereo only)");
    if (info.sample_rate == 0 || info.sample_rate > kMaxSampleRate)
        throw OggVorbisError("sample rate " + std::to_string(info.sample_rate));

    DecodedSound sound{info.channels, static_cast<int>(info.sample_rate), {}};
    // The last page's position: a damaged or cut stream decodes to fewer frames than this.
    const unsigned declaredFrames = stb_vorbis_stream_length_in_samples(vorbis.get());
    sound.samples.reserve(static_cast<size_t>(declaredFrames) * static_cast<size_t>(info.channels));
    std::vector<short> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    for (;;) {
        // The size passed in counts shorts, while the result counts frames: a stereo chunk has
        // room for 8192 shorts and returns at most 4096 frames.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                     static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    const size_t decodedFrames = sound.samples.size() / static_cast<size_t>(info.channels);
    // A declared length of 0 is refused too, so a sound without samples is an error rather than an
    // empty result.
    if (declaredFrames == 0 || decodedFrames != declaredFrames)
        throw OggVorbisError("damaged: decoded " + std::to_string(decodedFrames) + " of " +
                             std::to_string(declaredFrames) + " frames");
    return sound;
}

}  // namespace host
