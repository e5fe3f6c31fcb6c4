/*
 * Plays clips on the host's audio device and tracks whether the shared music stream is still this
 * source's. play() keeps the device's start count; a later playMusic from elsewhere raises that
 * count, and holdsStream turns false. From then on stop and LateUpdate leave the stream alone.
 */
#include "host/AudioSource.h"

#include <algorithm>

#include "host/GameObject.h"
#include "host/Host.h"

namespace host {

float AudioSource::effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::holdsStream() const { return streamStart_ != 0 && host().audio().musicStarts() == streamStart_; }

void AudioSource::playOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        debuglog::write("audio: " + object().path() + " asked to play a missing one-shot clip");
        return;
    }
    if (mute || !activeAndEnabled()) return;
    host().audio().playOneShot(*oneShot, effectiveVolume() * volumeScale);
    const double ends = host().time().unscaledTime + oneShot->length();
    // A 2 s clip begun at 10 and a 0.5 s one at 11 leave the end at 12, not 11.5.
    oneShotsEnd_ = std::max(oneShotsEnd_, ends);
}

void AudioSource::play() {
    if (!clip) {
        debuglog::write("audio: " + object().path() + " has no clip to play");
        return;
    }
    if (!activeAndEnabled()) return;
    AudioDevice& audio = host().audio();
    streamVolume_ = effectiveVolume();
    audio.playMusic(*clip, loop, streamVolume_);
    // Read after playMusic, which raises the count; an earlier reading would never match.
    streamStart_ = audio.musicStarts();
}

void AudioSource::stop() {
    if (holdsStream()) host().audio().stopMusic();
    streamStart_ = 0;
}

bool AudioSource::isPlaying() const {
    return (holdsStream() && host().audio().musicPlaying()) || host().time().unscaledTime < oneShotsEnd_;
}

void AudioSource::LateUpdate() {
    // Only changes are pushed, so a volume the game sets on the device directly stays until the source changes.
    const float wanted = effectiveVolume();
    if (wanted == streamVolume_ || !holdsStream() || !host().audio().musicPlaying()) return;
    streamVolume_ = wanted;
    host().audio().setMusicVolume(wanted);
}

}  // namespace host
