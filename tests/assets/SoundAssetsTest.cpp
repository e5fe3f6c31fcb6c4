// The synthesized sounds the build writes into its asset folder: each one the game loads must be there, in the
// layout and length it is made for, loud but never clipping, and free of clicks at its edges or its loop point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/Assets.h"
#include "host/Audio.h"

namespace {

struct Expected {
    const char* name;
    int channels;
    float minSeconds;
    float maxSeconds;
};

// Failures name the sound, not the bytes of its row.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

constexpr int kMono = 1;
constexpr int kStereo = 2;

const Expected kOneShots[] = {
    // The game's effects.
    {"splash", kMono, 0.6f, 1.2f},
    {"sharkup", kMono, 0.2f, 0.5f},
    {"roundOver", kMono, 0.4f, 1.0f},
    {"achieve", kMono, 0.8f, 1.6f},
    {"sharkFloatCollision", kMono, 0.08f, 0.3f},
    {"sharkNonFloatCollision", kMono, 0.05f, 0.25f},
    {"advance", kMono, 0.4f, 1.0f},
    {"shlaunch", kMono, 0.3f, 0.8f},
    {"evilLaugh", kMono, 1.2f, 2.5f},
    {"sharkIntro", kMono, 1.5f, 2.5f},
    {"menuBlip", kMono, 0.1f, 0.3f},
    // The beach-goers' yelps.
    {"guyHey", kMono, 0.25f, 0.9f},
    {"galHey", kMono, 0.25f, 0.9f},
    {"cowboy", kMono, 0.25f, 0.9f},
    {"galCream", kMono, 0.25f, 0.9f},
    {"galCrossleg", kMono, 0.25f, 0.9f},
    {"galNap", kMono, 0.25f, 0.9f},
    {"galRead", kMono, 0.25f, 0.9f},
    {"galTowel", kMono, 0.25f, 0.9f},
    {"guy2", kMono, 0.25f, 0.9f},
    {"guyNap", kMono, 0.25f, 0.9f},
    {"guyRead", kMono, 0.25f, 0.9f},
    {"guySilly", kMono, 0.25f, 0.9f},
    {"galSelfie", kMono, 0.25f, 0.9f},
    {"guyDisgruntled", kMono, 0.25f, 0.9f},
    // The monsters'.
    {"skeleton", kMono, 0.3f, 1.2f},
    {"ghost", kMono, 0.3f, 1.2f},
    {"mummy", kMono, 0.3f, 1.2f},
    {"wolf", kMono, 0.3f, 1.2f},
    {"reaper", kMono, 0.3f, 1.2f},
    {"zombieM", kMono, 0.3f, 1.2f},
    {"pumpkin", kMono, 0.3f, 1.2f},
    {"witch", kMono, 0.3f, 1.2f},
    {"frankenstein", kMono, 0.3f, 1.2f},
    {"vampire", kMono, 0.3f, 1.2f},
    {"clown", kMono, 0.3f, 1.2f},
    {"goblin", kMono, 0.3f, 1.2f},
    {"zombieW", kMono, 0.3f, 1.2f},
    {"nurse", kMono, 0.3f, 1.2f},
};

const Expected kLoops[] = {
    {"music", kStereo, 30, 45},
    {"musicSpecial", kStereo, 30, 45},
};

// The music alone is megabytes: every clip is read once for the whole suite.
host::AudioClipRef clip(const std::string& name) {
    static std::map<std::string, host::AudioClipRef> loaded;
    auto [it, added] = loaded.try_emplace(name);
    if (added) it->second = host::AudioClip::loadWavOrOgg(host::assetPath("sounds/" + name + ".wav"));
    return it->second;
}

float toDb(double amplitude) { return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9) / 32768.0)); }

int peakOf(const host::AudioClip& c) {
    int peak = 0;
    for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// RMS over `count` frames from `first` (all channels).
double rmsOf(const host::AudioClip& c, int first, int count) {
    double energy = 0;
    for (int frame = first; frame < first + count; ++frame)
        for (int ch = 0; ch < c.channels; ++ch) {
            const double s = c.samples[static_cast<size_t>(frame * c.channels + ch)];
            energy += s * s;
        }
    return std::sqrt(energy / (static_cast<double>(count) * c.channels));
}

int16_t sampleAt(const host::AudioClip& c, int frame, int channel) {
    return c.samples[static_cast<size_t>(frame * c.channels + channel)];
}

class SoundAsset : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override {
        loaded_ = clip(GetParam().name);
        ASSERT_NE(loaded_, nullptr) << "the sound " << GetParam().name << " did not load";
    }
    const host::AudioClip& sound() const { return *loaded_; }

private:
    host::AudioClipRef loaded_;
};

TEST_P(SoundAsset, HasItsLayoutAndLength) {
    EXPECT_EQ(sound().sampleRate, 44100);
    EXPECT_EQ(sound().channels, GetParam().channels);
    EXPECT_GE(sound().length(), GetParam().minSeconds);
    EXPECT_LE(sound().length(), GetParam().maxSeconds);
}

// Run with SHARKPACK_ASSETS at the browser's asset tree (tools/web/check-assets.sh), these tests check the
// sounds as the browser gets them, decoded from Ogg Vorbis: a lossy codec moves a peak a little either way.
float codecPeakMargin(const std::string& name) {
    return std::filesystem::exists(host::assetPath("sounds/" + name + ".wav")) ? 0.0f : 0.5f;
}

TEST_P(SoundAsset, PeaksLoudButBelowFullScale) {
    const int peak = peakOf(sound());
    const float margin = codecPeakMargin(GetParam().name);
    EXPECT_LT(peak, 32767);
    EXPECT_GE(toDb(peak), -3.05f - margin) << "too quiet";
    EXPECT_LE(toDb(peak), -0.95f + margin) << "too close to full scale";
}

using SoundAssetOneShot = SoundAsset;

TEST_P(SoundAssetOneShot, StartsAndEndsAtSilence) {
    constexpr int kNearZero = 330;  // 1% of full scale
    const int last = sound().frameCount() - 1;
    EXPECT_LE(std::abs(sampleAt(sound(), 0, 0)), kNearZero);
    EXPECT_LE(std::abs(sampleAt(sound(), last, 0)), kNearZero);
    // Not only the edge samples: the first and last millisecond fade rather than cut in at full level.
    const double oneMs = 0.3 * peakOf(sound());
    EXPECT_LT(rmsOf(sound(), 0, 44), oneMs);
    EXPECT_LT(rmsOf(sound(), last - 43, 44), oneMs);
}

using SoundAssetLoop = SoundAsset;

TEST_P(SoundAssetLoop, JoinsEndToStartWithoutAClickOrAGap) {
    const host::AudioClip& loop = sound();
    const int last = loop.frameCount() - 1;
    for (int ch = 0; ch < loop.channels; ++ch) {
        std::vector<int> steps;
        for (int frame = 0; frame < last; ++frame)
            steps.push_back(std::abs(sampleAt(loop, frame + 1, ch) - sampleAt(loop, frame, ch)));
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const int typicalStep = steps[steps.size() / 2];
        EXPECT_LE(std::abs(sampleAt(loop, 0, ch) - sampleAt(loop, last, ch)), typicalStep) << "channel " << ch;
    }
    const int tenMs = loop.sampleRate / 100;
    const double track = rmsOf(loop, 0, loop.frameCount());
    const double end = rmsOf(loop, loop.frameCount() - tenMs, tenMs);
    const double start = rmsOf(loop, 0, tenMs);
    EXPECT_GT(end, track / 4) << "the loop fades out before its end";
    EXPECT_GT(start, track / 4) << "the loop starts from silence";
    EXPECT_LT(std::max(start, end) / std::min(start, end), 8.0) << "the level jumps at the join";
}

std::string nameOf(const ::testing::TestParamInfo<Expected>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Effects, SoundAsset, ::testing::ValuesIn(kOneShots), nameOf);
INSTANTIATE_TEST_SUITE_P(Music, SoundAsset, ::testing::ValuesIn(kLoops), nameOf);
INSTANTIATE_TEST_SUITE_P(Effects, SoundAssetOneShot, ::testing::ValuesIn(kOneShots), nameOf);
INSTANTIATE_TEST_SUITE_P(Music, SoundAssetLoop, ::testing::ValuesIn(kLoops), nameOf);

// Effects sit at one loudness so none drowns the others out; the music plays under them.
TEST(SoundAssetLevels, EffectsAreEvenAndTheMusicSitsBelowThem) {
    std::vector<float> effects;
    std::vector<float> music;
    auto levelOf = [](const Expected& expected) {
        const host::AudioClipRef c = clip(expected.name);
        return c ? toDb(rmsOf(*c, 0, c->frameCount())) : -200.0f;
    };
    for (const Expected& expected : kOneShots) effects.push_back(levelOf(expected));
    for (const Expected& expected : kLoops) music.push_back(levelOf(expected));
    const auto [quietest, loudest] = std::minmax_element(effects.begin(), effects.end());
    EXPECT_LE(*loudest - *quietest, 6.0f);
    std::nth_element(effects.begin(), effects.begin() + effects.size() / 2, effects.end());
    const float typicalEffect = effects[effects.size() / 2];
    for (float level : music) {
        EXPECT_LE(level, typicalEffect - 3) << "music would cover the effects";
        EXPECT_GE(level, typicalEffect - 10) << "music would be lost under the effects";
    }
}

}  // namespace
