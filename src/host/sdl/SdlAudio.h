#pragma once

#include <memory>

#include "host/Audio.h"

namespace host {

// Sound through SDL2_mixer: 44.1 kHz stereo, 32 mixing channels. Channel 0 is
// reserved for the music stream; one-shots take any other free channel and are
// dropped when all are busy. Each clip is converted to the device format once,
// on its first play. Only one may exist at a time.
class SdlAudio : public AudioDevice {
public:
    // Throws std::runtime_error with SDL's message when the device cannot open
    // (callers fall back to SilentAudio).
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    void startOneShot(const AudioClip& clip, float volume) override;
    void startMusic(const AudioClip& clip, bool loop, float volume) override;
    void haltMusic() override;
    void applyMusicVolume(float volume) override;
    bool musicStreamActive() const override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
