#pragma once

#include "host/Audio.h"
#include "host/AudioSource.h"
#include "host/Ref.h"

namespace sharkpack {

struct GameSceneAssets;

// The game scene's sounds: one-shot clips on the controller's own audio source, and the music of the theme.
// Everything plays only while sound is on.
class SceneAudio {
public:
    explicit SceneAudio(const GameSceneAssets& assets) : assets_(assets) {}

    void attach(host::AudioSource* source) { source_ = source; }
    void playAudioClip(const host::AudioClipRef& clip);
    // The theme's music, unless music is already playing.
    void PlayMusic();

private:
    const GameSceneAssets& assets_;
    host::Ref<host::AudioSource> source_;
};

}  // namespace sharkpack
