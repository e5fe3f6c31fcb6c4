/*
 * Loads sound files into shared clips and does the part of playback that is the same for each
 * device. A load reads the whole file, decodes the bytes and hands the samples to
 * AudioClip::fromSamples; an exception on the way ends in loadSoundFile as a log line and a null
 * clip. AudioDevice's public calls do the counting and clamping, then call the virtuals a concrete
 * device implements. SilentAudio implements them by recording what was asked.
 */
#include "host/Audio.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/OggVorbis.h"
#include "host/Platform.h"

namespace host {

namespace {

// NaN and negatives count as silence.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// sampleCount is in single values, not frames: 7 values in stereo are refused, as the last frame
// would lack one side. The channel test comes first and keeps the modulo from dividing by zero.
bool validLayout(int sampleRate, int channels, size_t sampleCount) {
    return sampleRate > 0 && (channels == 1 || channels == 2) && sampleCount % static_cast<size_t>(channels) == 0;
}

// ---- RIFF/WAVE reading. Every field is little-endian; every read is bounds-checked. ----

// Also what reading any sound file throws.
struct WavError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

// Shifts make the result independent of the machine's byte order: bytes 0x44 0xAC give 0xAC44,
// which is 44100. The caller has to have checked that the bytes exist.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return static_cast<uint32_t>(le16(p)) | static_cast<uint32_t>(le16(p + 2)) << 16; }
bool tagIs(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
};

// Each size check precedes the reads it covers: the plain fields end at byte 16, and the
// extensible tag at byte 24 is read only once 40 bytes are known to be there.
WavFormat parseFormat(const uint8_t* body, uint32_t size) {
    if (size < 16) throw WavError("fmt chunk too short");
    uint16_t tag = le16(body);
    if (tag == kFormatExtensible) {
        if (size < 40) throw WavError("extensible fmt chunk too short");
        tag = le16(body + 24);  // first bytes of the sub-format GUID carry the plain format tag
    }
    if (tag != kFormatPcm) throw WavError("not PCM (format " + std::to_string(tag) + ")");
    const int channels = le16(body + 2);
    const uint32_t rate = le32(body + 4);
    const int blockAlign = le16(body + 12);
    const int bits = le16(body + 14);
    if (channels != 1 && channels != 2) throw WavError(std::to_string(channels) + " channels (mono or stereo only)");
    if (bits != 16) throw WavError(std::to_string(bits) + "-bit samples (16-bit only)");
    if (rate == 0 || rate > kMaxSampleRate) throw WavError("sample rate " + std::to_string(rate));
    // Bytes per frame: 2 in mono, 4 in stereo. decodeSamples takes the samples as tightly packed,
    // so padded frames are refused here.
    if (blockAlign != channels * 2) throw WavError("block align " + std::to_string(blockAlign));
    return {channels, static_cast<int>(rate)};
}

std::vector<int16_t> decodeSamples(const uint8_t* body, uint32_t size, int channels) {
    // The size is in bytes: in stereo a frame takes 4, so 10 bytes are refused and 12 become 6
    // samples.
    if (size % (2u * static_cast<uint32_t>(channels)) != 0) throw WavError("data is not whole frames");
    std::vector<int16_t> samples(size / 2);
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(samples.data(), body, size);  // the file's own layout: megabytes of music at once
    else
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(le16(body + 2 * i));
    return samples;
}

DecodedSound parseWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12) throw WavError("too short for a RIFF header");
    if (!tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE")) throw WavError("not a RIFF/WAVE file");
    // The RIFF size leaves out the 8 bytes of its own header. The sum is 64-bit because a size
    // near the 32-bit limit would otherwise wrap round and pass the next check.
    const uint64_t riffEnd = 8ull + le32(bytes.data() + 4);
    if (riffEnd > bytes.size()) throw WavError("truncated: RIFF size exceeds the file");

    const uint8_t* fmt = nullptr;
    uint32_t fmtSize = 0;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    // The walk only notes where the two chunks are and decoding waits until it ends, so they may
    // come in either order. Other chunks are stepped over; of repeated ones the last counts.
    for (uint64_t offset = 12; offset + 8 <= riffEnd;) {
        const uint8_t* header = bytes.data() + offset;
        const uint32_t size = le32(header + 4);
        const uint64_t bodyStart = offset + 8;
        // The loop condition keeps bodyStart within riffEnd, so the subtraction cannot wrap.
        if (size > riffEnd - bodyStart) throw WavError("truncated: a chunk runs past the end");
        if (tagIs(header, "fmt ")) {
            fmt = header + 8;
            fmtSize = size;
        } else if (tagIs(header, "data")) {
            data = header + 8;
            dataSize = size;
        }
        // A 5-byte body starting at 20 puts the next header at 26, not 25.
        offset = bodyStart + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!fmt) throw WavError("no fmt chunk");
    if (!data) throw WavError("no data chunk");
    const WavFormat format = parseFormat(fmt, fmtSize);
    return {format.channels, format.sampleRate, decodeSamples(data, dataSize, format.channels)};
}

// In one read: the music is megabytes, and byte by byte it took a tenth of a second of the start.
std::vector<uint8_t> readFile(const std::string& path) {
    // Opened at its end, so that tellg gives the size; the seek back to 0 has to come before the
    // read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw WavError("cannot open the file");
    const std::streamoff size = in.tellg();
    if (size < 0) throw WavError("read error");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw WavError("read error");
    return bytes;
}

// The clip of a sound file, named after its stem; null with a debug-log line when it cannot be read.
std::shared_ptr<const AudioClip> loadSoundFile(const std::string& path,
                                               DecodedSound (*decode)(const std::vector<uint8_t>&)) {
    // Catches std::exception, not just WavError, so that a failed allocation also ends in a null
    // clip.
    try {
        DecodedSound sound = decode(readFile(path));
        return AudioClip::fromSamples(std::filesystem::path(path).stem().string(), sound.sampleRate,
                                      sound.channels, std::move(sound.samples));
    } catch (const std::exception& e) {
        debuglog::warn("audio: cannot load " + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<int16_t> samples) {
    // Tested outside the assert, which vanishes from release builds; there a bad layout still
    // gives null.
    const bool valid = validLayout(sampleRate, channels, samples.size());
    assert(valid && "a clip needs a rate, one or two channels and whole frames");
    if (!valid) return nullptr;
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::loadWav(const std::string& path) {
    return loadSoundFile(path, parseWav);
}

std::shared_ptr<const AudioClip> AudioClip::loadOgg(const std::string& path) {
    return loadSoundFile(path, decodeOggVorbis);
}

std::shared_ptr<const AudioClip> AudioClip::loadWavOrOgg(const std::string& wavPath) {
    const std::string ogg = std::filesystem::path(wavPath).replace_extension(".ogg").string();
    std::error_code error;
    // With neither file present this falls through to loadWav, whose log line then names the WAV
    // path.
    if (!std::filesystem::exists(wavPath, error) && std::filesystem::exists(ogg, error)) return loadOgg(ogg);
    return loadWav(wavPath);
}

void AudioDevice::playOneShot(const AudioClip& clip, float volume) {
    ++oneShotsPlayed_;
    startOneShot(clip, clampVolume(volume));
}

void AudioDevice::playMusic(const AudioClip& clip, bool loop, float volume) {
    // The first start is number 1, which leaves 0 free for a source that has not played.
    ++musicStarts_;
    musicVolume_ = clampVolume(volume);
    startMusic(clip, loop, musicVolume_);
}

void AudioDevice::stopMusic() { haltMusic(); }

void AudioDevice::setMusicVolume(float volume) {
    // The clamped value is what is kept, so after a request for 1.5 musicVolume() reads 1.
    musicVolume_ = clampVolume(volume);
    applyMusicVolume(musicVolume_);
}

SilentAudio::SilentAudio() {
    played_.reserve(kLogLimit);
    spareNames_.resize(kLogLimit);
    for (auto& name : spareNames_) name.reserve(kNameReserved);
}

// Names go into storage made beforehand, the oldest's once the log is full, so that playing allocates nothing.
void SilentAudio::startOneShot(const AudioClip& clip, float volume) {
    // Below the limit a spare string moves into the log, so the two vectors together hold
    // kLogLimit strings. At the limit the rotation brings the oldest name to the back, where
    // assign overwrites it.
    if (played_.size() == kLogLimit) {
        std::rotate(played_.begin(), played_.begin() + 1, played_.end());
    } else {
        played_.push_back(std::move(spareNames_.back()));
        spareNames_.pop_back();
    }
    played_.back().assign(clip.name);
    lastOneShotVolume_ = volume;
}

void SilentAudio::startMusic(const AudioClip& clip, bool loop, float) {
    musicName_ = clip.name;
    musicLooping_ = loop;
    musicActive_ = true;
}

}  // namespace host
