#pragma once

#include "host/Audio.h"
#include "host/Component.h"

namespace host {

// Plays sounds for a game object through the host's audio device.
// One-shots overlap freely. play() puts `clip` on the device's single music
// stream, replacing whatever played there: the game keeps one long-lived music
// source, and a source that starts playing takes the stream over from any other.
// Changes to volume or mute reach a playing stream at the end of the frame.
class AudioSource : public Behaviour {
public:
    AudioClipRef clip;  // what play() plays
    float volume = 1;   // 0..1
    bool mute = false;  // one-shots are skipped; the music stream keeps playing silently
    bool loop = false;

    // Skipped while muted or disabled.
    void playOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    void play();
    // Stops the music stream if this source still holds it.
    void stop();
    // Its music stream plays, or a one-shot it started has not yet played to its end (real time).
    bool isPlaying() const;

    void LateUpdate() override;
    void OnDestroy() override { stop(); }

private:
    float effectiveVolume() const;
    bool holdsStream() const;

    int streamStart_ = 0;  // the device's musicStarts() when this source began playing; 0 before
    float streamVolume_ = 0;
    double oneShotsEnd_ = 0;  // real-time clock when the last of its one-shots ends
};

}  // namespace host
