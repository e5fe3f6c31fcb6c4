/*
 * Plays the opening and then loads the game scene once. Start sets the tweens going, creates the
 * session's two audio sources and either loads at once or begins a fixed wait in GoToGame. Update
 * begins a second, shorter wait when the intro sound falls silent. Both waits end in
 * LoadGameScene, where loading_ lets only the first through.
 */
#include "ui/IntroScript.h"

#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "persistence/GameManager.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr float kTitleY = 4.3f, kTitleSeconds = 1.3f;
constexpr float kSharkY = -4.87f, kSharkSeconds = 1.7f;
constexpr float kLongestWithSound = 3.0f, kWithoutSound = 2.1f;
constexpr float kAfterTheSound = 0.17f;
}  // namespace

void IntroScript::Start() {
    host().mainCamera()->backgroundColor = ThemeManager::getInstance().GetIntroBackgroundColor();
    host::TweenManager& tweens = host().tweens();
    if (refs_.title) tweens.moveY(*refs_.title, kTitleY, kTitleSeconds)->setEase(host::Ease::OutBounce);
    if (refs_.shark) tweens.moveY(*refs_.shark, kSharkY, kSharkSeconds)->setEase(host::Ease::OutQuad);

    GameManager& session = GameManager::getInstance();
    // The skip below may load the game scene at once, so both sources are registered before it.
    session.InitializeGlobalSound(*scene().instantiate(globalSoundObj).get<host::AudioSource>());
    session.InitializeGlobalMusic(*scene().instantiate(globalSoundObj).get<host::AudioSource>());
    if (skipIntro) {
        LoadGameScene();
        return;
    }
    session.playGlobalSound(sharkIntroClip);
    // With sound off nothing plays, and Update would take the silence for the clip's end and cut
    // the wait of 2.1 seconds to 0.17.
    introComplete = !session.isSoundOn();
    GoToGame();
}

void IntroScript::GoToGame() {
    const float wait = GameManager::getInstance().isSoundOn() ? kLongestWithSound : kWithoutSound;
    host().waits().after(object(), wait, [this] { LoadGameScene(); });
}

void IntroScript::Update() {
    if (introComplete || GameManager::getInstance().isPlayingGlobalSound()) return;
    introComplete = true;
    QuickGoToGame();
}

void IntroScript::QuickGoToGame() { host().waits().after(object(), kAfterTheSound, [this] { LoadGameScene(); }); }

void IntroScript::LoadGameScene() {
    if (loading_) return;  // whichever wait ends first
    loading_ = true;
    ThemeManager::getInstance();
    host().loadScene("GameScene");
}

}  // namespace sharkpack
