#pragma once

#include "host/Audio.h"
#include "host/Component.h"
#include "host/Scene.h"

namespace sharkpack {

// The intro: the title bounces in, a shark glides in, the intro sound plays, then the game scene loads.
// It also creates the two long-lived audio sources of the session.
class IntroScript : public host::Behaviour {
public:
    IntroScript(host::Template globalSound, host::AudioClipRef introClip, bool skip)
        : globalSoundObj(std::move(globalSound)), sharkIntroClip(std::move(introClip)), skipIntro(skip) {}

    host::Template globalSoundObj;
    host::AudioClipRef sharkIntroClip;
    bool introComplete = false;
    // Straight on to the game once the audio sources and the theme manager are set up (tests and tools).
    bool skipIntro = false;

    void Start() override;
    void Update() override;
    void LoadGameScene();

private:
    void GoToGame();
    void QuickGoToGame();

    bool loading_ = false;
};

// Keeps its object, and so the audio source on it, alive across scene changes. It does so as soon as it is
// created: a skipped intro loads the game scene before any new object has started.
class GlobalSound : public host::Behaviour {
public:
    void Awake() override { object().keepAcrossScenes(); }
};

}  // namespace sharkpack
