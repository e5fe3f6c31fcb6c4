/*
 * Plays a one-shot clip when there is a clip, a source and sound switched on, and passes the music
 * chosen for the theme to GameManager.
 */
#include "game/SceneAudio.h"

#include "game/GameSceneAssets.h"
#include "persistence/GameManager.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

void SceneAudio::playAudioClip(const host::AudioClipRef& clip) {
    if (clip && source_ && GameManager::getInstance().isSoundOn()) source_->playOneShot(clip);
}

void SceneAudio::PlayMusic() {
    if (!assets_.music) return;
    GameManager::getInstance().PlayBackgroundMusicIfNotAlreadyPlaying(
        assets_.music(ThemeManager::getInstance().IsSpecialThemeActive()));
}

}  // namespace sharkpack
