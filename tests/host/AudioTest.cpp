/*
 * Checks sound on its way from a file to the mixer: loading WAV and Ogg Vorbis, building clips
 * from samples, and playing them through sources. The loader tests build small files in a
 * temporary directory, damage copies of them and expect a null clip with one log line giving the
 * reason. The Ogg tests make their files by running oggenc on those WAVs, so the tool must be
 * installed. The source tests play into a silent backend that records names, volumes and counts,
 * and they show that one source at a time owns the music stream. SDL itself is used only in the
 * last test.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Audio.h"
#include "host/AudioSource.h"
#include "host/sdl/SdlAudio.h"
#include "support/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using host::AudioClip;
using host::AudioClipRef;
using host::AudioSource;
using Bytes = std::vector<uint8_t>;

// Copies of `good` with one edit each: the damaged files of a table of cases.
auto editsOf(const Bytes& good) {
    // The returned function keeps a reference to the good bytes, so they must be a named variable
    // that outlives it; each call edits a fresh copy, and no damage carries over to the next case.
    return [&good](const std::function<void(Bytes&)>& edit) {
        Bytes bytes = good;
        edit(bytes);
        return bytes;
    };
}

// Writes in place, low byte first as WAV wants it, so the two bytes must already exist: 0x1234
// becomes 34 12.
void put16(Bytes& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}
// The low half goes first, which keeps the whole number little-endian: 22050 is 0x5622 and becomes
// 22 56 00 00.
void put32(Bytes& bytes, size_t at, uint32_t value) {
    put16(bytes, at, static_cast<uint16_t>(value));
    put16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}
// Adds a chunk's eight-byte header only; the caller adds the body. The tag must have four
// characters, and its closing zero is left out.
void append(Bytes& bytes, const char* tag, uint32_t size) {
    bytes.insert(bytes.end(), tag, tag + 4);
    bytes.resize(bytes.size() + 4);
    put32(bytes, bytes.size() - 4, size);
}

// A 16-bit PCM file laid out the plain way: RIFF header at 0, fmt at 12 (body at 20),
// an optional odd-sized chunk to skip, then data.
Bytes wavFile(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples, bool oddChunk = false) {
    Bytes bytes;
    // The size is not known yet; the last step fills it in.
    append(bytes, "RIFF", 0);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    append(bytes, "fmt ", 16);
    // Always 20 here: 12 bytes of RIFF header and 8 of chunk header. The damaged-file cases below
    // count on these fixed offsets.
    const size_t fmt = bytes.size();
    bytes.resize(fmt + 16);
    // Format 1 is plain PCM.
    put16(bytes, fmt, 1);
    put16(bytes, fmt + 2, channels);
    put32(bytes, fmt + 4, rate);
    // Bytes per second, two for each sample: stereo at 22050 Hz gives 22050 × 2 × 2 = 88200.
    put32(bytes, fmt + 8, rate * channels * 2);
    put16(bytes, fmt + 12, static_cast<uint16_t>(channels * 2));
    put16(bytes, fmt + 14, 16);
    if (oddChunk) {
        // RIFF chunks start on even offsets, so a size of 3 takes up four bytes. A loader that
        // skips just three would look for the data chunk one byte early.
        append(bytes, "LIST", 3);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
    }
    append(bytes, "data", static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) {
        bytes.resize(bytes.size() + 2);
        // The cast keeps the bit pattern of negative samples: −1 is stored as FF FF.
        put16(bytes, bytes.size() - 2, static_cast<uint16_t>(s));
    }
    // The RIFF size leaves out its own tag and size field. Four samples make a file of 44 + 8 = 52
    // bytes, so 44 is written.
    put32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    return bytes;
}

// Collects debug-log lines, keeping them off stderr.
class LogCapture {
public:
    // The listener holds this object's address, so a capture must stay where it was made; the
    // destructor removes the listener before the lines go away.
    LogCapture() : handle_(host::debuglog::listen([this](const std::string& line) { lines.push_back(line); })) {
        host::debuglog::setQuiet(true);
    }
    ~LogCapture() {
        host::debuglog::setQuiet(false);
        host::debuglog::unlisten(handle_);
    }
    std::vector<std::string> lines;

private:
    int handle_;
};

class WavTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("sharkpack-audio-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const Bytes& bytes) {
        const fs::path path = dir / name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a loader opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // Loading `bytes` as the file `fileName` gives null and one debug-log line naming the file and `reason`.
    void expectRejected(AudioClipRef (*load)(const std::string&), const std::string& fileName, const Bytes& bytes,
                        const char* name, const char* reason) {
        // Starts listening before the load, since the log line is written during it.
        LogCapture log;
        const std::string path = write(fileName, bytes);
        EXPECT_EQ(load(path), nullptr) << name;
        // Stops here when there is no line, because the checks below read the first one.
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << name << ": " << log.lines[0];
        EXPECT_NE(log.lines[0].find(reason), std::string::npos) << name << ": " << log.lines[0];
    }
};

TEST_F(WavTest, RoundTripKeepsLayoutAndSamples) {
    struct Case {
        uint16_t channels;
        uint32_t rate;
        std::vector<int16_t> samples;
        bool oddChunk;
    };
    // The first case holds both ends of the 16-bit range, and 258, which is 0x0102 and would read
    // as 513 with its bytes swapped. The last shows that a clip without samples is valid.
    const Case cases[] = {
        {1, 22050, {0, 1, -1, 32767, -32768, 258, -258}, false},
        {2, 44100, {100, -100, 2000, -2000}, true},
        {1, 8000, {}, false},
    };
    for (const Case& c : cases) {
        const std::string path = write("splash.wav", wavFile(c.channels, c.rate, c.samples, c.oddChunk));
        const AudioClipRef clip = AudioClip::loadWav(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, "splash");
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->sampleRate, static_cast<int>(c.rate));
        EXPECT_EQ(clip->samples, c.samples);
        // Length counts frames, not samples: four stereo samples are two frames, 2 / 44100 s.
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples.size()) / c.channels / c.rate);
    }
}

TEST_F(WavTest, DamagedFilesGiveNullAndLogWhy) {
    const Bytes good = wavFile(2, 22050, {1, 2, 3, 4});
    const auto edited = editsOf(good);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // Offsets in the good file: fmt tag 12, its size 16, format 20, channels 22, rate 24, block
    // align 32, bits 34, data tag 36, data size 40, samples from 44. The huge data size also
    // catches 32-bit wrap-around: 44 + 0xFFFFFFF0 would come out as 28, which lies inside the
    // 52-byte file. Three samples over two channels make one and a half frames.
    const Case cases[] = {
        {"empty", {}, "too short"},
        {"header only", Bytes(good.begin(), good.begin() + 8), "too short"},
        {"wrong magic", edited([](Bytes& b) { b[0] = 'X'; }), "not a RIFF/WAVE"},
        {"cut short", Bytes(good.begin(), good.end() - 3), "truncated"},
        {"data size past the end", edited([](Bytes& b) { put32(b, 40, 0xFFFFFFF0u); }), "truncated"},
        {"no fmt", edited([](Bytes& b) { b[12] = 'j'; }), "no fmt chunk"},
        {"no data", edited([](Bytes& b) { b[36] = 'j'; }), "no data chunk"},
        {"short fmt", edited([](Bytes& b) {
             // Takes the second half out of the 16-byte fmt body, then corrects both sizes, so
             // that the file is consistent and the short chunk is the only thing left to reject.
             b.erase(b.begin() + 28, b.begin() + 36);
             put32(b, 16, 8);
             put32(b, 4, static_cast<uint32_t>(b.size() - 8));
         }),
         "fmt chunk too short"},
        {"float samples", edited([](Bytes& b) { put16(b, 20, 3); }), "not PCM"},
        {"three channels", edited([](Bytes& b) { put16(b, 22, 3); }), "channels"},
        {"zero rate", edited([](Bytes& b) { put32(b, 24, 0); }), "sample rate"},
        {"8-bit", edited([](Bytes& b) { put16(b, 34, 8); }), "16-bit only"},
        {"bad block align", edited([](Bytes& b) { put16(b, 32, 3); }), "block align"},
        {"partial frame", wavFile(2, 22050, {1, 2, 3}), "whole frames"},
    };
    for (const Case& c : cases) expectRejected(AudioClip::loadWav, "damaged.wav", c.bytes, c.name, c.reason);
}

TEST_F(WavTest, MissingFileGivesNullAndLogs) {
    LogCapture log;
    EXPECT_EQ(AudioClip::loadWav((dir / "absent.wav").string()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot open"), std::string::npos);
}

// ---- Ogg Vorbis, the form the browser's download carries (tools/web/assets.sh encodes with oggenc). ----

// Two partials under a swell, different per channel, so that a swapped or lost channel shows.
std::vector<int16_t> toneSamples(int channels, int rate, int frames) {
    std::vector<int16_t> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / rate;
        // Half a sine wave over the whole length, so the sound starts from silence and fades out
        // again at the end.
        const double swell = std::sin(3.14159265 * frame / frames);
        for (int ch = 0; ch < channels; ++ch) {
            // 330 Hz in the first channel, 660 in the second, 990 in the third.
            const double f = 330.0 * (ch + 1);
            // The two partials add up to at most 1.5, so the peak stays within 9000 × 1.5 = 13500
            // and cannot overflow 16 bits.
            samples.push_back(static_cast<int16_t>(9000 * swell * (std::sin(6.2831853 * f * t) +
                                                                    0.5 * std::sin(6.2831853 * 2.5 * f * t))));
        }
    }
    return samples;
}

// The RMS of the difference relative to the source's RMS.
double relativeError(const std::vector<int16_t>& source, const std::vector<int16_t>& decoded) {
    double signal = 0, error = 0;
    // Only the part both have is compared, so a caller must check the lengths separately.
    for (size_t i = 0; i < source.size() && i < decoded.size(); ++i) {
        signal += static_cast<double>(source[i]) * source[i];
        error += std::pow(static_cast<double>(source[i]) - decoded[i], 2);
    }
    // For {100, -100} decoded as {90, -100} this is the root of 100 / 20000, about 0.07. The floor
    // of 1 avoids a division by zero for a silent source.
    return std::sqrt(error / std::max(signal, 1.0));
}

class OggTest : public WavTest {
protected:
    // The Ogg Vorbis form of a WAV written here, encoded as the browser's assets are; "" when oggenc fails.
    std::string encoded(const std::string& stem, const Bytes& wav) {
        const std::string wavPath = write(stem + ".wav", wav);
        const std::string oggPath = (dir / (stem + ".ogg")).string();
        // The quotes keep a space in the temporary path from splitting an argument.
        const std::string command = "oggenc -Q -q 4 -o '" + oggPath + "' '" + wavPath + "'";
        // An older result must go first, or its presence would pass for success below.
        fs::remove(oggPath);
        const bool ok = std::system(command.c_str()) == 0 && fs::exists(oggPath);
        // Only the Ogg file stays, which the test of the fallback from WAV to Ogg depends on.
        fs::remove(wavPath);
        return ok ? oggPath : std::string();
    }
    Bytes bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // The braces still choose the constructor from a range, because stream iterators cannot
        // turn into bytes.
        return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(OggTest, DecodesToItsSourceWithItsLayoutAndExactLength) {
    const struct {
        uint16_t channels;
        uint32_t rate;
    } cases[] = {{1, 44100}, {2, 44100}, {1, 22050}};
    for (const auto& c : cases) {
        // A quarter of a second at 44100 Hz, half a second at 22050.
        const std::vector<int16_t> source = toneSamples(c.channels, static_cast<int>(c.rate), 11025);
        const std::string path = encoded("splash", wavFile(c.channels, c.rate, source));
        ASSERT_FALSE(path.empty()) << "oggenc (Debian's vorbis-tools) did not encode";
        const AudioClipRef clip = AudioClip::loadOgg(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, "splash");
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->sampleRate, static_cast<int>(c.rate));
        EXPECT_EQ(clip->samples.size(), source.size()) << "the encoder's padding must not reach the clip";
        // Vorbis is lossy, so the samples cannot match exactly; an error of 5 percent of the
        // signal's strength is allowed.
        EXPECT_LT(relativeError(source, clip->samples), 0.05) << c.channels << " channels at " << c.rate;
        host::SilentAudio audio;
        audio.playOneShot(*clip, 1);
        EXPECT_EQ(audio.played(), std::vector<std::string>{"splash"});
    }
}

TEST_F(OggTest, DamagedFilesGiveNullAndLogWhy) {
    // Long enough that half of it holds whole pages of sound after the codec's setup.
    const std::string goodPath = encoded("good", wavFile(2, 44100, toneSamples(2, 44100, 88200)));
    const std::string threePath = encoded("three", wavFile(3, 22050, toneSamples(3, 22050, 2205)));
    ASSERT_FALSE(goodPath.empty() || threePath.empty()) << "oggenc (Debian's vorbis-tools) did not encode";
    const Bytes good = bytesOf(goodPath);
    const auto edited = editsOf(good);
    // Each Ogg page carries a checksum, so flipping one bit in the middle is enough to be noticed.
    // The three-channel file is undamaged and is refused for its layout alone.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not an Ogg stream"},
        {"a WAV file", wavFile(1, 22050, {1, 2, 3}), "not an Ogg stream"},
        {"cut in half", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "damaged: cut short"},
        {"a byte changed", edited([](Bytes& b) { b[b.size() / 2] ^= 0x10; }), "damaged: bad page checksum"},
        {"trailing bytes", edited([](Bytes& b) { b.push_back(0); }), "damaged: data after the last page"},
        {"three channels", bytesOf(threePath), "3 channels"},
    };
    for (const auto& c : cases) expectRejected(AudioClip::loadOgg, "broken.ogg", c.bytes, c.name, c.reason);
}

TEST_F(OggTest, TheWavIsPreferredAndTheOggTakenWhereThereIsNone) {
    const std::vector<int16_t> wavSamples = {5, -5, 7};
    // Encoding comes before the WAV is written, because encoded() deletes the WAV of the same
    // stem. The tone differs from wavSamples, so the samples tell which file was loaded.
    ASSERT_FALSE(encoded("both", wavFile(1, 22050, toneSamples(1, 22050, 2205))).empty());
    write("both.wav", wavFile(1, 22050, wavSamples));
    ASSERT_FALSE(encoded("encoded", wavFile(2, 44100, toneSamples(2, 44100, 4410))).empty());

    const AudioClipRef both = AudioClip::loadWavOrOgg((dir / "both.wav").string());
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->samples, wavSamples);
    // Asked for under the WAV name, though only encoded.ogg exists.
    const AudioClipRef onlyOgg = AudioClip::loadWavOrOgg((dir / "encoded.wav").string());
    ASSERT_NE(onlyOgg, nullptr);
    EXPECT_EQ(onlyOgg->name, "encoded");
    EXPECT_EQ(onlyOgg->channels, 2);
    EXPECT_EQ(onlyOgg->frameCount(), 4410);

    // Listens only from here. Neither form exists now, and the failure must still give a single
    // line.
    LogCapture log;
    EXPECT_EQ(AudioClip::loadWavOrOgg((dir / "neither.wav").string()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("neither.wav"), std::string::npos) << log.lines[0];
}

TEST(AudioClipTest, FromSamplesRejectsImpossibleLayouts) {
    struct Case {
        int rate, channels;
        std::vector<int16_t> samples;
    };
    // Each layout breaks one rule: a rate of zero or below, no channels, three channels with a
    // whole frame, and three samples that do not fill stereo frames.
    const Case bad[] = {{0, 1, {1}}, {-8000, 1, {1}}, {8000, 0, {1}}, {8000, 3, {1, 2, 3}}, {8000, 2, {1, 2, 3}}};
    // In a debug build the call must abort with the message; in a release build the same statement
    // runs on, and the null result is what gets checked.
    for (const Case& c : bad)
        EXPECT_DEBUG_DEATH(EXPECT_EQ(AudioClip::fromSamples("x", c.rate, c.channels, c.samples), nullptr),
                           "a clip needs")
            << c.rate << " Hz, " << c.channels << " channels";
    // Six samples in two channels are three frames, and at 4 Hz they last 0.75 s.
    EXPECT_FLOAT_EQ(AudioClip::fromSamples("x", 4, 2, {1, 2, 3, 4, 5, 6})->length(), 0.75f);
}

TEST(SilentAudioTest, ClampsVolumesAndKeepsOnlyRecentNames) {
    host::SilentAudio audio;
    const AudioClipRef pop = AudioClip::fromSamples("pop", 8000, 1, {1});
    // Every ordered comparison with NaN is false, so a plain clamp could let it through; it must
    // come out as silence.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float asked, expected;
    } volumes[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {nan, 0}};
    for (const auto& v : volumes) {
        audio.playOneShot(*pop, v.asked);
        EXPECT_EQ(audio.lastOneShotVolume(), v.expected) << v.asked;
        audio.playMusic(*pop, true, v.asked);
        EXPECT_EQ(audio.musicVolume(), v.expected) << v.asked;
    }

    const AudioClipRef last = AudioClip::fromSamples("last", 8000, 1, {1});
    for (size_t i = 0; i < host::SilentAudio::kLogLimit; ++i) audio.playOneShot(*pop, 1);
    audio.playOneShot(*last, 1);
    EXPECT_EQ(audio.played().size(), host::SilentAudio::kLogLimit);
    EXPECT_EQ(audio.played().back(), "last");
    // Four one-shots from the volume table, a full log of pops and the last one: the limit plus 5.
    // The count goes on while the log drops its oldest names, and music is not in it.
    EXPECT_EQ(audio.oneShotsPlayed(), static_cast<int>(host::SilentAudio::kLogLimit) + 5);
}

class AudioSourceTest : public testing_support::HostTest {
protected:
    AudioClipRef pop = AudioClip::fromSamples("pop", 22050, 1, std::vector<int16_t>(100, 1000));
    AudioClipRef theme = AudioClip::fromSamples("theme", 22050, 2, std::vector<int16_t>(200, 500));

    void SetUp() override { load([](host::Scene&) {}); }
    // The scene owns the source, so the reference is good only while its object lives. Without a
    // clip it serves the test of missing clips.
    AudioSource& source(const std::string& name, AudioClipRef clip = nullptr) {
        auto& s = host->scene()->create(name).add<AudioSource>();
        s.clip = std::move(clip);
        s.loop = true;
        return s;
    }
};

TEST_F(AudioSourceTest, OneShotsScaleVolumeAndRespectMuteAndEnabled) {
    AudioSource& s = source("sfx");
    s.volume = 0.5f;
    s.playOneShot(pop, 0.5f);
    s.playOneShot(pop);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"pop", "pop"}));
    // The last call has no scale of its own and gets the source's 0.5; the one before it asked for
    // 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0.5f);

    // Mute, a disabled component and an inactive object are tried one at a time, each undone
    // before the next, so each must block the sound by itself.
    s.mute = true;
    s.playOneShot(pop);
    s.mute = false;
    s.setEnabled(false);
    s.playOneShot(pop);
    s.setEnabled(true);
    s.object().setActive(false);
    s.playOneShot(pop);
    EXPECT_EQ(audio.oneShotsPlayed(), 2);
}

TEST_F(AudioSourceTest, MissingClipsLogAndPlayNothing) {
    LogCapture log;
    AudioSource& s = source("empty");
    s.playOneShot(nullptr);
    s.play();
    // One line for the null argument and one for the source without a clip.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(audio.oneShotsPlayed(), 0);
    EXPECT_EQ(audio.musicStarts(), 0);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayAndStopDriveTheMusicStream) {
    AudioSource& music = source("music", theme);
    music.volume = 0.6f;
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.musicName(), "theme");
    EXPECT_TRUE(audio.musicLooping());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeReachAPlayingStreamByEndOfFrame) {
    AudioSource& music = source("music", theme);
    music.mute = true;
    music.play();
    EXPECT_TRUE(music.isPlaying());  // muted music keeps its place
    EXPECT_EQ(audio.musicVolume(), 0);
    music.mute = false;
    // Set while the stream is playing; the source passes it on during the next frame, so the check
    // has to wait for one.
    music.volume = 0.3f;
    frames(1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
}

TEST_F(AudioSourceTest, ALaterSourceTakesTheStreamOver) {
    AudioSource& first = source("first", theme);
    AudioSource& second = source("second", pop);
    // Differs from the second source's full volume, so the last check would notice if the first
    // still had a hold on the stream.
    first.volume = 0.2f;
    first.play();
    second.play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.stop();  // no longer its stream to stop
    first.mute = true;
    frames(1);  // nor to mute
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(audio.musicName(), "pop");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
}

TEST_F(AudioSourceTest, DestroyingThePlayingSourceStopsTheMusic) {
    AudioSource& music = source("music", theme);
    music.play();
    music.object().destroy();
    frames(1);
    EXPECT_FALSE(audio.musicPlaying());

    // The same must hold when the source goes away with its scene instead of by itself.
    source("next", theme).play();
    host->registerScene("Other", [](host::Scene&) {});
    host->loadScene("Other");
    frames(1);
    EXPECT_FALSE(audio.musicPlaying());
}

// Runs against the real mixer on SDL's dummy driver: no sound reaches a device.
TEST(SdlAudioTest, PlaysConvertedClipsAndShutsDownCleanly) {
    // SDL reads this variable when its audio starts, so it must be set before the constructor
    // runs.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_THROW(host::SdlAudio(), std::runtime_error);  // the app then falls back to silence
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<host::SdlAudio> audio;
    try {
        audio = std::make_unique<host::SdlAudio>();
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
    // Tried while the first mixer is alive, and the first must go on working afterwards.
    EXPECT_THROW(host::SdlAudio(), std::runtime_error);  // one mixer at a time

    std::vector<int16_t> tone(2205);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(8000 * std::sin(0.2 * i));
    const AudioClipRef mono = AudioClip::fromSamples("tone", 22050, 1, tone);
    for (int i = 0; i < 40; ++i) audio->playOneShot(*mono, 0.5f);  // more than the voices: extras drop
    // The count is of requests, so the sounds dropped for want of a voice are in it too.
    EXPECT_EQ(audio->oneShotsPlayed(), 40);
    {
        // Released while it may still play, then swept when the next clip converts.
        const AudioClipRef brief = AudioClip::fromSamples("brief", 44100, 2, std::vector<int16_t>(882, 100));
        audio->playOneShot(*brief, 1);
    }
    // This clip is a temporary and is released as soon as the call returns, so the mixer cannot
    // rely on the caller to keep it.
    audio->playOneShot(*AudioClip::fromSamples("other", 11025, 1, tone), 1);

    audio->playMusic(*mono, true, 0.4f);
    EXPECT_TRUE(audio->musicPlaying());
    audio->setMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.1f);
    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    audio->playMusic(*mono, true, 1);  // left playing: the destructor must halt it
    // Destroyed inside the test, with music playing, so that trouble in the shutdown shows up
    // here.
    audio.reset();
}

}  // namespace
