#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// A sound held in memory as 16-bit PCM, mono or stereo, at its own sample rate
// (devices convert on play). Clips are immutable and shared; they exist only
// behind an AudioClipRef, which lets a device recognise a clip it has seen.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;
    int sampleRate = 0;            // frames per second
    int channels = 0;              // 1 or 2
    std::vector<int16_t> samples;  // interleaved frames

    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float length() const { return sampleRate > 0 ? static_cast<float>(frameCount()) / sampleRate : 0.0f; }

    // For sounds synthesized in code: channels 1 or 2, a positive rate and whole frames, or the code that
    // made them is wrong (an assertion; none in release builds).
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<int16_t> samples);
    // A RIFF/WAVE file of 16-bit PCM, named after the file's stem. A missing or damaged
    // file gives nullptr and a debug-log line with the reason.
    static std::shared_ptr<const AudioClip> loadWav(const std::string& path);
    // An Ogg Vorbis file, mono or stereo, decoded whole; otherwise as loadWav.
    static std::shared_ptr<const AudioClip> loadOgg(const std::string& path);
    // The WAV file at `wavPath` or, where there is none, the same sound encoded beside it as Ogg Vorbis (the
    // stem with .ogg): the browser's download carries only those.
    static std::shared_ptr<const AudioClip> loadWavOrOgg(const std::string& wavPath);

private:
    AudioClip() = default;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Where sound goes: overlapping one-shots plus a single music stream.
// Volumes are 0..1 (clamped).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts a new voice; one-shots overlap. A device may drop it when all its voices are busy.
    void playOneShot(const AudioClip& clip, float volume);
    // Replaces whatever the music stream plays.
    void playMusic(const AudioClip& clip, bool loop, float volume);
    void stopMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    bool musicPlaying() const { return musicStreamActive(); }

    // One-shots asked for (including any the device dropped).
    int oneShotsPlayed() const { return oneShotsPlayed_; }
    // playMusic calls so far: a music source holds the stream only while this
    // still reads the number it saw when it started.
    int musicStarts() const { return musicStarts_; }

private:
    virtual void startOneShot(const AudioClip& clip, float volume) = 0;
    virtual void startMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void haltMusic() = 0;
    virtual void applyMusicVolume(float volume) = 0;
    virtual bool musicStreamActive() const = 0;

    int oneShotsPlayed_ = 0;
    int musicStarts_ = 0;
    float musicVolume_ = 1;
};

// No sound: remembers what would have played, for tests and headless runs.
// Its music plays until stopped (a clip that does not loop never runs out here).
class SilentAudio : public AudioDevice {
public:
    static constexpr size_t kLogLimit = 256;

    SilentAudio();

    // Names of the latest one-shots, oldest first (at most kLogLimit).
    const std::vector<std::string>& played() const { return played_; }
    float lastOneShotVolume() const { return lastOneShotVolume_; }
    // The clip of the music stream now or, once stopped, the last one it played.
    const std::string& musicName() const { return musicName_; }
    bool musicLooping() const { return musicLooping_; }

private:
    void startOneShot(const AudioClip& clip, float volume) override;
    void startMusic(const AudioClip& clip, bool loop, float volume) override;
    void haltMusic() override { musicActive_ = false; }
    void applyMusicVolume(float) override {}
    bool musicStreamActive() const override { return musicActive_; }

    static constexpr size_t kNameReserved = 64;
    std::vector<std::string> played_;
    std::vector<std::string> spareNames_;
    float lastOneShotVolume_ = 0;
    std::string musicName_;
    bool musicLooping_ = false;
    bool musicActive_ = false;
};

}  // namespace host
