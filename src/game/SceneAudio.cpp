#include "game/SceneAudio.h"

#include "game/GameSceneAssets.h"
#include "persistence/GameManager.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

void SceneAudio::playAudioClip(const host::AudioClipRef& clip) {
    if (clip && source_ && GameManager::getInstance().isSoundOn()) source_->playOneShot(clip);
}

void SceneAudio::PlayMusic() {
    GameManager::getInstance().PlayBackgroundMusicIfNotAlreadyPlaying(
        ThemeManager::getInstance().IsSpecialThemeActive() ? assets_.musicSpecialClip : assets_.musicClip);
}

}  // namespace sharkpack
