#pragma once

#include "host/Audio.h"
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Ref.h"
#include "host/Scene.h"

namespace sharkpack {

// The objects of the intro scene that its script moves, filled in by the scene's builder.
struct IntroRefs {
    host::Ref<host::GameObject> title;  // "Title"
    host::Ref<host::GameObject> shark;  // "Shark"
};

// The intro: the title bounces in, a shark glides in, the intro sound plays, then the game scene loads.
// It also creates the two long-lived audio sources of the session.
class IntroScript : public host::Behaviour {
public:
    IntroScript(host::Template globalSound, host::AudioClipRef introClip, bool skip, IntroRefs refs)
        : globalSoundObj(std::move(globalSound)),
          sharkIntroClip(std::move(introClip)),
          skipIntro(skip),
          refs_(std::move(refs)) {}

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

    IntroRefs refs_;
    bool loading_ = false;
};

// Keeps its object, and so the audio source on it, alive across scene changes. It does so as soon as it is
// created: a skipped intro loads the game scene before any new object has started.
class GlobalSound : public host::Behaviour {
public:
    void Awake() override { object().keepAcrossScenes(); }
};

}  // namespace sharkpack
