/*
 * Plays one-shot sounds and looping music through two sources handed in from outside, and keeps
 * the struggle state in memory. The sound switch is asked of SavedData at each use, so no copy
 * here can go stale. Each struggle event passes the stored pair to a rules function and stores the
 * result through follow().
 */
#include "persistence/GameManager.h"

#include <memory>

#include "host/Singleton.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {
constexpr float kMusicVolume = 0.8f;
}  // namespace

namespace {
host::SingletonSlot<GameManager> slot;
}

GameManager& GameManager::getInstance() {
    return slot.get([] { return std::make_unique<GameManager>(); });
}

void GameManager::resetInstance() { slot.reset(); }

void GameManager::InitializeGlobalSound(host::AudioSource& source) { globalAudio = &source; }

void GameManager::InitializeGlobalMusic(host::AudioSource& source) {
    globalMusic = &source;
    source.loop = true;
    source.volume = kMusicVolume;
}

void GameManager::playGlobalSound(const host::AudioClipRef& clip) {
    if (clip && globalAudio && isSoundOn()) globalAudio->playOneShot(clip);
}

bool GameManager::isPlayingGlobalSound() const {
    return globalAudio && isSoundOn() && globalAudio->isPlaying();
}

bool GameManager::isSoundOn() const { return SavedData::getInstance().isSoundOn(); }

void GameManager::toggleSound() {
    SavedData::getInstance().setSoundOn(!isSoundOn());
    // Reads the value just set. Switching on restarts no music: that takes another call to
    // PlayBackgroundMusicIfNotAlreadyPlaying.
    if (!isSoundOn()) StopBackgroundMusic();
}

void GameManager::PlayBackgroundMusicIfNotAlreadyPlaying(const host::AudioClipRef& musicClip) {
    // While music plays, even a different clip is ignored; changing tracks needs
    // StopBackgroundMusic first.
    if (!musicClip || !globalMusic || !isSoundOn() || globalMusic->isPlaying()) return;
    globalMusic->clip = musicClip;
    globalMusic->play();
}

void GameManager::StopBackgroundMusic() {
    if (globalMusic) globalMusic->stop();
}

void GameManager::NewScore(int val) { follow(rules::afterTurnEnd({numTriesWithoutBasicSuccess, struggleTier}, val)); }

void GameManager::PlayerCaveCovered(int score) {
    follow(rules::afterLoss({numTriesWithoutBasicSuccess, struggleTier}, score));
}

void GameManager::SetStruggleTier() { follow(rules::atGameStart({numTriesWithoutBasicSuccess, struggleTier})); }

void GameManager::follow(rules::Struggle s) {
    numTriesWithoutBasicSuccess = s.triesWithoutBasicSuccess;
    struggleTier = s.tier;
}

}  // namespace sharkpack
